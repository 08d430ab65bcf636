// The scripted dialogs the window tests look at: a test that finds no box
// where it expected one fails alone, and the tests after it still run.
#include "support/fake_dialogs.h"
#include "ui/dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using testing_support::dialogs;

TEST(FakeDialogs, TheLastBoxIsTheOneShownLast) {
    ui::MsgBox(QStringLiteral("Birinci"));
    ui::MsgBox(QStringLiteral("İkinci"), ui::MsgIcon::Exclamation);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("İkinci"));
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
}

// A calculation expected to warn that went through shows no box: asking for
// the last one fails the running test and hands back an empty box instead
// of reading past the end of the record.
TEST(FakeDialogs, TheLastBoxWhenNoneWasShownFailsTheTestAndGoesOn) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs().last().text, QString()), "No box was shown");
    EXPECT_TRUE(dialogs().boxes.empty());
}

} // namespace

// The same for a box read by its place, among all boxes or among the
// messages, where fewer were shown than the test expected.
TEST(FakeDialogs, ABoxReadByItsPlaceThatWasNotShownFailsTheTestAndGoesOn) {
    ui::MsgBox(QStringLiteral("Birinci"));
    EXPECT_EQ(dialogs().boxes[0].text, QStringLiteral("Birinci"));
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs().boxes[1].text, QString()), "No box number 2 was shown");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs().messages()[1].text, QString()), "No box number 2 was shown");
    dialogs().boxes.clear();
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs().boxes.front().text, QString()), "No box number 1 was shown");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs().messages().front().text, QString()), "No box number 1 was shown");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs().boxes.back().text, QString()), "No box was shown");
}
