/*
 * Tests the window that reads capacitor codes made of digits and letters. read() types a code into
 * Text1 and presses Command1, and valueBoxes() gathers the pF, nF, µF and F boxes. Tests cover the
 * state after loading, the timer copying the tolerance letter and voltage code into their boxes,
 * decoding and lower-casing of codes, refused codes and letters that give no value, the tolerance
 * result box, clearing with Escape and the two note boxes. Several tests keep using a window after
 * further read() calls, which relies on ui::form returning the same window each time.
 */
#include "codes/Form17.h"
#include "codes/refused_code.h"
#include "support/fake_dialogs.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using testing_support::dialogs;

namespace {

// Only the button press reads the code, so Text1 alone never changes the value boxes.
Form17* read(const QString& code) {
    auto* f = ui::form<Form17>();
    f->Text1->setText(code);
    ui::press(f->Command1);
    return f;
}

// Order is pF, nF, µF, F.
QStringList valueBoxes(Form17* f) { return {f->Text2->text(), f->Text3->text(), f->Text4->text(), f->Text5->text()}; }

} // namespace

TEST(Form17, LoadsWithJAnd2E) {
    auto* f = ui::form<Form17>();
    EXPECT_EQ(f->windowTitle(), "Rakam ve Harf Kodu Bulunan Kondansatörleri Okuma");
    EXPECT_EQ(f->Combo1->currentText(), "J");
    EXPECT_EQ(f->Combo2->currentText(), "2E");
    EXPECT_EQ(f->Combo1->count(), 9);
    EXPECT_EQ(f->Combo2->count(), 7);
    // The tolerance button stays disabled until a code has given a value.
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_EQ(f->Text1->maxLength(), 3);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command3);
    EXPECT_EQ(f->Command3->toolTip(), "Hesabı Sil");
}

// Each tick copies the chosen tolerance text and letter, and the voltage with its code, into their
// boxes; index 8 gives Z with -20 %/+80 % and index 6 gives 2J at 630 V.
TEST(Form17, TimerFollowsTheLists) {
    auto* f = ui::form<Form17>();
    f->Timer1->tick();
    EXPECT_EQ(f->Text6->text(), "±% 5");
    EXPECT_EQ(f->Label12->text(), "J");
    EXPECT_EQ(f->Text7->text(), "250");
    EXPECT_EQ(f->Label17->text(), "2E");
    f->Combo1->setCurrentIndex(8);
    f->Combo2->setCurrentIndex(6);
    // Reaching the timer by its object name checks that "Timer1" is the same object the form
    // member points to.
    f->findChild<ui::PollingTimer*>("Timer1")->tick();
    EXPECT_EQ(f->Text6->text(), "-%20 +%80");
    EXPECT_EQ(f->Label12->text(), "Z");
    EXPECT_EQ(f->Text7->text(), "630");
    EXPECT_EQ(f->Label17->text(), "2J");
    f->Combo1->setCurrentIndex(1);
    f->Timer1->tick();
    EXPECT_EQ(f->Text6->text(), "±% 0,25");
}

// 104 is 10 x 10^4 = 100000 pF, 100 nF, 0.1 µF, 1E-07 F.
TEST(Form17, ThreeDigitCode) {
    auto* f = read("104");
    EXPECT_EQ(valueBoxes(f), QStringList({"100000", "100", "0.1", "1E-07"}));
    EXPECT_EQ(f->Label11->text(), "104");
    EXPECT_TRUE(f->Command5->isEnabled());
}

// A third digit 8 or 9 is a fraction, as capacitors are marked.
TEST(Form17, ThirdDigitEightAndNineAreFractions) {
    EXPECT_EQ(read("109")->Text2->text(), "1");
    EXPECT_EQ(read("478")->Text2->text(), "0.47");
}

// The code is lower-cased in place while the caret keeps position 2.
TEST(Form17, LetterCodeLowerCasedKeepingTheCaret) {
    auto* f = ui::form<Form17>();
    f->Text1->setText("4N7");
    f->Text1->setCursorPosition(2);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), "4n7");
    EXPECT_EQ(f->Text1->cursorPosition(), 2);
    EXPECT_EQ(valueBoxes(f), QStringList({"4700", "4.7", "0.0047", "4.7E-09"}));
    EXPECT_EQ(f->Label11->text(), "4n7");
}

// "I" lowers to the plain "i" the refusal list holds, "İ" too: one character each.
TEST(Form17, TurkishCapitalsLowerToOneCharacter) {
    // Each code gets its own reset, so exactly one warning per code is counted; both capitals
    // become the plain "i", keeping the code three characters long.
    for (const QString& code : {QStringLiteral("4I7"), QStringLiteral("4İ7")}) {
        dialogs().reset();
        auto* f = read(code);
        EXPECT_EQ(f->Text1->text(), "4i7") << code.toStdString();
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, "Hatalı Kondansatör Kodu");
    }
}

// "u" and "." are both the micro marker; a leading marker is drawn as " µ47", a trailing one as
// "47µ".
TEST(Form17, MicroMarkers) {
    auto* f = read("u47");
    EXPECT_EQ(valueBoxes(f), QStringList({"470000", "470", "0.47", "4.7E-07"}));
    EXPECT_EQ(f->Label11->text(), " µ47");
    read(".47");
    EXPECT_EQ(f->Text4->text(), "0.47");
    read("47u");
    EXPECT_EQ(f->Text4->text(), "47");
    EXPECT_EQ(f->Label11->text(), "47µ");
}

// One or two digits alone are picofarads, as the window's note says.
TEST(Form17, DigitsAloneArePicofarads) {
    // 47 with no letter is 47 pF: 0.047 nF, 4.7E-05 µF, 4.7E-11 F.
    auto* f = read("47");
    EXPECT_EQ(valueBoxes(f), QStringList({"47", "0.047", "4.7E-05", "4.7E-11"}));
    EXPECT_EQ(f->Label11->text(), "47");
    EXPECT_TRUE(f->Command5->isEnabled());
    read("4");
    EXPECT_EQ(f->Text2->text(), "4");
}

namespace {

// What a reading shows, as the user sees it: the values, the code on the
// drawing and the range button.
testing_support::Shown shownReading(Form17* f) {
    return testing_support::shown({f->Text2, f->Text3, f->Text4, f->Text5, f->Label11}, {f->Command5});
}
} // namespace

// A refused code leaves no result of the code before it beside its warning:
// the window shows what a fresh one shows, the code box keeps the code.
TEST(Form17, RefusedCodeLeavesNoEarlierResult) {
    // p47: 0.47 pF, / 1000 = 0.00047 nF, / 1e6 = 4.7E-07 uF, / 1e12 = 4.7E-13 F.
    codes_test::expectRefusedCodesLeaveNoResult(read, shownReading, "p47",
                                                {"0.47", "0.00047", "4.7E-07", "4.7E-13", "p47"},
                                                {"047", "a47", "4a7", "47a", "", "pnu"}, "Hatalı Kondansatör Kodu");
    // 104: 10 x 10^4 = 100000 pF, 100 nF, 0.1 uF, 1E-07 F.
    const testing_support::Shown s104 = shownReading(read("104"));
    // After all the refusals a good code still reads in full and opens no box.
    EXPECT_EQ(s104.texts, QStringList({"100000", "100", "0.1", "1E-07", "104"}));
    EXPECT_EQ(s104.enabled, QList<bool>{true});
    EXPECT_TRUE(dialogs().boxes.empty());
}

// A letter that is no unit gives no value, so the tolerance button cannot
// work on the value of the code before it.
TEST(Form17, NoValueLeavesNothingToWorkOn) {
    // Reading 2n2 before each code makes sure there is a value to lose; each letter that is no
    // unit must empty the boxes and disable Command5 without a warning.
    auto* f = read("2n2");
    for (const char* code : {"r47", "4r7", "47r", "p4n"}) {
        read("2n2");
        read(code);
        EXPECT_TRUE(dialogs().boxes.empty()) << code;
        EXPECT_EQ(valueBoxes(f), QStringList({"", "", "", ""})) << code;
        EXPECT_FALSE(f->Command5->isEnabled()) << code;
    }
    read("4r7");
    EXPECT_EQ(f->Label11->text(), "4n7");  // the last marker, as printed before
}

// 101 is 10 x 10 = 100 pF; Z gives 100 x 1.8 = 180 and 100 x 0.2 = 80. The timer is ticked after
// each list change, before the button is pressed.
TEST(Form17, ToleranceValues) {
    auto* f = read("101");
    f->Combo1->setCurrentIndex(8);
    f->Timer1->tick();
    ui::press(f->Command5);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().title, "SONUÇ");
    EXPECT_EQ(dialogs().last().text,
              "Girilen Değerlere Göre Bu Kondansatörün Toleransı -%20 +%80 'dir. Ve Bu Değer'e Göre Sonuçlar :\n"
              "PikoFarad'ın Maksimum Tolerans'lı Değeri 180   Minimum Tolerans'lı Değeri 80 PikoFarad'dır...\n"
              "NanoFarad'ın Maksimum Tolerans'lı Değeri 0.18   Minimum Tolerans'lı Değeri 0.08 NanoFarad'dır...\n"
              "MikroFarad'ın Maksimum Tolerans'lı Değeri 0.00018   Minimum Tolerans'lı Değeri 8E-05 "
              "MikroFarad'dır...\n"
              "Farad'ın Maksimum Tolerans'lı Değeri 1.8E-10   Minimum Tolerans'lı Değeri 8E-11 Farad'dır...");
    dialogs().reset();
    f->Combo1->setCurrentIndex(5);
    f->Timer1->tick();
    ui::press(f->Command5);
    // Index 5 is ±5 %: 105 and 95 pF.
    EXPECT_NE(dialogs().last().text.indexOf("Değeri 105   Minimum Tolerans'lı Değeri 95 PikoFarad"), -1);
}

TEST(Form17, ToleranceWithoutValueWarns) {
    auto* f = ui::form<Form17>();
    // The handler is called directly because Command5 is disabled on a fresh window, which is the
    // case that warns.
    f->Command5_Click();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "DEĞERİ GİRİNİZ...");
}

TEST(Form17, ClearKeepsVoltageAndSelections) {
    auto* f = read("104");
    f->Timer1->tick();
    // Escape in the code box clears the value and tolerance boxes and both drawing labels, but the
    // voltage box and code stay, and the next tick refills the tolerance from the still-selected
    // J.
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    for (QLineEdit* box : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(f->Label11->text(), "");
    EXPECT_EQ(f->Label12->text(), "");
    EXPECT_EQ(f->Text7->text(), "250");
    EXPECT_EQ(f->Label17->text(), "2E");
    EXPECT_FALSE(f->Command5->isEnabled());
    f->Timer1->tick();
    EXPECT_EQ(f->Text6->text(), "±% 5");
}

TEST(Form17, Notes) {
    auto* f = ui::form<Form17>();
    // The two note buttons each open one information box, recorded in the order pressed.
    ui::press(f->Command11);
    ui::press(f->Command2);
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[0].title, "BİLGİ");
    EXPECT_EQ(dialogs().boxes[0].text, "Kod Girişi Yaparken;\nKodlama İçerisindeki harfler şu şekilde giriniz:\np\nn\n"
                                       "µ yerine de . veya u\nŞeklinde Giriniz...");
    EXPECT_EQ(dialogs().boxes[1].text,
              "Eğer Tek veya Çift Rakam Yazıp Başka Bir Şey Yazmıyorsa O Değeri PikoFarad Olarak Okunur");
}
