#include "ui/form.h"
#include "ui/key_filters.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct Typing {
    const char* start;     // text in the box before typing
    bool selectAll;        // the whole text selected first
    const char* keys;      // characters typed one by one
    const char* expected;
};

void PrintTo(const Typing& t, std::ostream* os) { *os << '"' << t.start << "\" + \"" << t.keys << '"'; }

class NumericKeyFilterTest : public ::testing::TestWithParam<Typing> {};

TEST_P(NumericKeyFilterTest, TypedCharacters) {
    const Typing& t = GetParam();
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.setText(QString::fromUtf8(t.start));
    box.end(false);
    if (t.selectAll)
        box.selectAll();
    for (const char* k = t.keys; *k; ++k)
        QTest::keyClick(&box, *k);
    EXPECT_EQ(box.text().toStdString(), t.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericKeyFilterTest,
                         ::testing::Values(Typing{"", false, "12", "12"},
                                           Typing{"", false, "a", "."},
                                           Typing{"", false, ",", "."},
                                           Typing{"", false, "-", "."},
                                           Typing{"", false, " ", "."},
                                           Typing{"", false, "1,5", "1.5"},
                                           Typing{"", false, "1.5.", "1.5"},
                                           Typing{"12.5", false, "x", "12.5"},
                                           // a selected "." would be replaced, but the whole text is tested
                                           Typing{"12.5", true, ".", "12.5"},
                                           Typing{"12.5", true, "7", "7"}));

TEST(NumericKeyFilter, BackspaceAlwaysWorks) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.setText(QStringLiteral("1.5"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("1"));
}

TEST(NumericKeyFilter, CtrlVTypesADotInsteadOfPasting) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.setText(QStringLiteral("12"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12."));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12."));
}

TEST(NumericKeyFilter, PasteFromCodeIsNotFiltered) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.insert(QStringLiteral("abc"));
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
}

TEST(DigitKeyFilter, DropsEverythingButDigits) {
    QLineEdit box;
    ui::DigitKeyFilter(&box);
    for (char k : std::string("1a.,-2"))
        QTest::keyClick(&box, k);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
}

} // namespace
