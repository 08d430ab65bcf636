#include "codes/Form55.h"
#include "codes/refused_code.h"
#include "support/fake_dialogs.h"
#include "ui/registry.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using testing_support::dialogs;

namespace {

Form55* decode(const QString& code) {
    auto* f = ui::form<Form55>();
    f->Text1->setText(code);
    ui::press(f->Command1);
    return f;
}

QStringList valueBoxes(Form55* f) { return {f->Text2->text(), f->Text3->text(), f->Text4->text()}; }

} // namespace

TEST(Form55, LoadsWithRangeButtonDisabled) {
    auto* f = ui::form<Form55>();
    EXPECT_EQ(f->windowTitle(), "SMD Direnç Okuma");
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->Text1->maxLength(), 4);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
}

TEST(Form55, WorkedExampleAndRange) {
    auto* f = decode("01c");
    EXPECT_EQ(f->Text1->text(), "01C");
    EXPECT_EQ(valueBoxes(f), QStringList({"10000", "10", "0.01"}));
    EXPECT_EQ(f->Text5->text(), "± % 1");
    EXPECT_EQ(f->Label6->text(), "01C");
    ASSERT_TRUE(f->Command4->isEnabled());
    ui::press(f->Command4);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().title, "SONUÇ");
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Information);
    EXPECT_EQ(dialogs().last().text,
              "Girilen Değerlere Göre Bu SMD Direncin Toleransı ± % 1'dir. Ve Bu Değerlere Göre Sonuçlar :\n"
              "Ohm'un Maksimum Tolerans'lı Değeri 10100   Minimum Tolerans'lı Değeri 9900 Ohm'dur...\n"
              "Kilo Ohm'un Maksimum Tolerans'lı Değeri 10.1   Minimum Tolerans'lı Değeri 9.9 Kilo Ohm'dur...\n"
              "Mega Ohm'un Maksimum Tolerans'lı Değeri 0.0101   Minimum Tolerans'lı Değeri 0.0099 Mega Ohm'dur...");
}

TEST(Form55, UpperCasesKeepingTheCaret) {
    auto* f = ui::form<Form55>();
    f->Text1->setText("01c");
    f->Text1->setCursorPosition(1);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), "01C");
    EXPECT_EQ(f->Text1->cursorPosition(), 1);
}

// "i" becomes the dotless capital the refusal list knows; no letter grows into two.
TEST(Form55, TurkishLettersStayOneCharacter) {
    for (const QString& code : {QStringLiteral("i12"), QStringLiteral("ı12"), QStringLiteral("12i")}) {
        dialogs().reset();
        auto* f = decode(code);
        EXPECT_EQ(f->Text1->text().size(), 3) << code.toStdString();
        EXPECT_EQ(f->Text1->text(), code.startsWith(QLatin1String("12")) ? "12I" : "I12");
        ASSERT_EQ(dialogs().boxes.size(), 1u) << code.toStdString();
        EXPECT_EQ(dialogs().last().text, "Hatalı SMD Direnç Kodu");
    }
    auto* f = decode(QStringLiteral("ß12"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("ß12"));
}

namespace {

// What a decoding shows, as the user sees it: the values, the tolerance, the
// code on the drawing and the range button.
testing_support::Shown shownDecoding(Form55* f) {
    return testing_support::shown({f->Text2, f->Text3, f->Text4, f->Text5, f->Label6}, {f->Command4});
}
} // namespace

// A refused code leaves no result of the code before it beside its warning:
// the window shows what a fresh one shows, the code box keeps what was typed.
TEST(Form55, RefusedCodeLeavesNoEarlierResult) {
    // A12: letter A is x 1, index 12 of the E24 table x 10 is 300 ohm, 0.3
    // kilohm, 0.0003 megohm; an index up to 24 carries 2 %.
    const QStringList a12 = {"300", "0.3", "0.0003", "± % 2", "A12"};
    codes_test::expectRefusedCodesLeaveNoResult(
        decode, shownDecoding, "A12", a12, {"000", "0471", "A61", "97A", "H12", "Z12", "ABC", "A00", "4-7", "4AB", "4X7"},
        "Hatalı SMD Direnç Kodu");
    const testing_support::Shown again = shownDecoding(decode("A12"));
    EXPECT_EQ(again.texts, a12);
    EXPECT_EQ(again.enabled, QList<bool>{true});
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form55, CodeWithoutToleranceDisablesTheRangeButton) {
    auto* f = decode("68X");
    EXPECT_EQ(valueBoxes(f), QStringList({"49.9", "0.0499", "4.99E-05"}));
    EXPECT_TRUE(f->Command4->isEnabled());
    decode("4R7");
    EXPECT_EQ(valueBoxes(f), QStringList({"4.7", "0.0047", "4.7E-06"}));
    EXPECT_EQ(f->Text5->text(), "");
    EXPECT_FALSE(f->Command4->isEnabled());
    // Its handler run all the same answers with the warning only.
    f->Command4_Click();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "HESAPLAMA YAPINIZ ÖNCE...");
}

// A code too short to read, the empty box among them, is refused like any
// unreadable code: the warning, and no value of the code before it.
TEST(Form55, TooShortCodeIsRefused) {
    // 01C: EIA-96 index 01 is 100, C is x 100: 10000 ohm, 10 kilohm, 0.01
    // megohm; every EIA-96 code carries 1 %.
    codes_test::expectRefusedCodesLeaveNoResult(decode, shownDecoding, "01C",
                                                {"10000", "10", "0.01", "± % 1", "01C"}, {"47", "4", ""},
                                                "Hatalı SMD Direnç Kodu");
}

TEST(Form55, LargestCodesInFull) {
    EXPECT_EQ(decode("999")->Text2->text(), "99000000000");
    EXPECT_EQ(decode("9999")->Text2->text(), "999000000000");
}

TEST(Form55, ClearEmptiesBoxesAndDisablesRange) {
    auto* f = decode("Y60");
    EXPECT_EQ(f->Text2->text(), "8.2");
    EXPECT_EQ(f->Text5->text(), "± % 10");
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    for (QLineEdit* box : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(f->Label6->text(), "");
    EXPECT_FALSE(f->Command4->isEnabled());
}

TEST(Form55, EnterDecodes) {
    auto* f = ui::form<Form55>();
    QTest::keyClicks(f->Text1, "r47");
    QTest::keyClick(f->Text1, Qt::Key_Return);
    EXPECT_EQ(f->Text1->text(), "R47");
    EXPECT_EQ(f->Text2->text(), "0.47");
}
