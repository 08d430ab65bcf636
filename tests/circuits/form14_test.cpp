/*
 * Tests the three Form14 tabs: combining components into an equivalent value, star-to-delta
 * conversion and delta-to-star conversion. Each test opens the form shown. The add helper types
 * each value into Text1, presses Command3 and collects Text2 after each press. On the first tab a
 * running total is kept in EquivalentSum. Option1 sums the values; Option2 sums their reciprocals
 * and shows one over that sum. The total survives changes of option and component until a clear.
 * Warnings go through the shared dialogs() recorder, and isRed samples a box's colour while a
 * warning is open.
 */
#include "circuits/Form14.h"
#include "support/fake_dialogs.h"
#include "ui/registry.h"
#include "support/window_helpers.h"

#include <gtest/gtest.h>

using namespace wh;
using testing_support::dialogs;

namespace {

// Adds the values one by one and collects what the equivalent box shows.
QStringList add(Form14* f, std::initializer_list<const char*> values) {
    QStringList shown;
    for (const char* v : values) {
        type(f->Text1, v);
        ui::press(f->Command3);
        // There is one entry per press, showing the equivalent after that value.
        shown << f->Text2->text();
    }
    return shown;
}

} // namespace

TEST(Form14, ComponentCaptions) {
    auto* f = openShown<Form14>();
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    struct Row { QRadioButton* component; const char *o1, *o2, *l1, *l2; };
    // For capacitors the Seri and Parelel captions swap places, so Option2 is always the
    // connection that sums reciprocals.
    const Row rows[] = {
        {f->Option5, "Parelel", "Seri", "Kondansatör Değerlerini Giriniz", "Eş Değer Kondansatör Değeri"},
        {f->Option4, "Seri", "Parelel", "Bobin Değerlerini Giriniz", "Eş Değer Bobin Değeri"},
        {f->Option3, "Seri", "Parelel", "Direnç Değerlerini Giriniz", "Eş Değer Direnç Değeri"},
    };
    for (const Row& r : rows) {
        ui::press(r.component);
        EXPECT_EQ(f->Option1->text(), r.o1);
        EXPECT_EQ(f->Option2->text(), r.o2);
        EXPECT_EQ(f->Label1->text(), r.l1);
        EXPECT_EQ(f->Label2->text(), r.l2);
        EXPECT_TRUE(f->Option1->isChecked());  // the connection stays selected
    }
}

TEST(Form14, AccumulatesUntilCleared) {
    auto* f = openShown<Form14>();
    EXPECT_EQ(add(f, {"100", "100"}), QStringList({"100", "200"}));
    EXPECT_EQ(f->Text1->text(), "");
    // Command2 clears the running total.
    ui::press(f->Command2);
    EXPECT_EQ(add(f, {"100"}), QStringList({"100"}));
    ui::press(f->Command2);
    ui::press(f->Option2);
    // 1 / (1/100 + 1/100) = 50.
    EXPECT_EQ(add(f, {"100", "100"}), QStringList({"100", "50"}));
    ui::press(f->Command2);
    // Three 3 Ω in parallel: 1 / (1/3) = 3, then 1 / (2/3) = 1.5, then 1 / (3/3) = 1.
    EXPECT_EQ(add(f, {"3", "3", "3"}), QStringList({"3", "1.5", "1"}));
    ui::press(f->Command2);
    ui::press(f->Option5);  // capacitors in series are Option2
    EXPECT_EQ(f->Option2->text(), "Seri");
    EXPECT_EQ(add(f, {"10", "10"}), QStringList({"10", "5"}));
    // Changing the component keeps the sum.
    ui::press(f->Option3);
    // The stored reciprocal total 1/10 + 1/10 = 0.2 carries over to resistors, whose Option2 also
    // sums reciprocals. Adding 10 makes it 0.3, and 1 / 0.3 is shown at 12 decimals.
    EXPECT_EQ(add(f, {"10"}), QStringList({"3.333333333333"}));
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form14, MixingConnectionsWithoutClearing) {
    auto* f = openShown<Form14>();
    add(f, {"100"});
    ui::press(f->Option2);
    // With no clear, the series total 100 is taken as a reciprocal total. Adding 1/100 gives
    // 100.01, and the box shows 1 / 100.01 = 0.0099990001.
    EXPECT_EQ(add(f, {"100"}), QStringList({"0.0099990001"}));
}

// Two 1 pF capacitors in series typed in farads: 1 / (1e12 + 1e12) = 5e-13 F
// keeps its significant digits instead of rounding to 0 at 12 decimals.
TEST(Form14, PicofaradsTypedInFaradsKeepTheirDigits) {
    auto* f = openShown<Form14>();
    ui::press(f->Option5);
    ui::press(f->Option2);
    EXPECT_EQ(add(f, {"0.000000000001", "0.000000000001"}), QStringList({"1E-12", "5E-13"}));
}

TEST(Form14, ZeroInReciprocalModeLeavesEverything) {
    auto* f = openShown<Form14>();
    ui::press(f->Option2);
    add(f, {"100"});
    // red starts true, so a false result proves the box was not red while the warning showed.
    bool red = true;
    dialogs().whileOpen = [&](const auto&) { red = isRed(f->Text1); };
    type(f->Text1, "0");
    ui::press(f->Command3);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "DEĞERİ GİRİNİZ...");
    EXPECT_EQ(dialogs().last().title, "UYARI");
    EXPECT_FALSE(red);
    // The refused zero stays in the box and the total is not touched.
    EXPECT_EQ(f->Text1->text(), "0");
    EXPECT_EQ(f->Text2->text(), "100");
    EXPECT_EQ(add(f, {"100"}), QStringList({"50"}));  // the sum was not touched
    // An empty box turns red.
    dialogs().boxes.clear();
    dialogs().whileOpen = [&](const auto&) { red = isRed(f->Text1); };
    // The earlier add emptied Text1, so this press sends an empty box, which is red during the
    // warning, and the result stays 50.
    ui::press(f->Command3);
    EXPECT_TRUE(red);
    EXPECT_EQ(f->Text2->text(), "50");
}

TEST(Form14, StarToDelta) {
    auto* f = openShown<Form14>();
    f->SSTab1->setCurrentIndex(1);
    type(f->Text5, "1");  // top leg Ra
    type(f->Text3, "2");  // lower-left Rb
    type(f->Text4, "3");  // lower-right Rc
    // Each delta side is (Ra·Rb + Rb·Rc + Rc·Ra) divided by one leg: 2 + 6 + 3 = 11. That gives
    // 11/3 (Rc) in Text6, 11/2 (Rb) in Text8 and 11/1 (Ra) in Text7.
    ui::press(f->Command5);
    EXPECT_EQ(f->Text6->text(), "3.66666666666667");
    EXPECT_EQ(f->Text8->text(), "5.5");
    EXPECT_EQ(f->Text7->text(), "11");
    // Longer than its box, the result is shown from its first digit.
    EXPECT_GT(f->Text6->fontMetrics().horizontalAdvance(f->Text6->text()), f->Text6->width());
    EXPECT_EQ(f->Text6->cursorPosition(), 0);

    // Rb 0: the side divided by it fails, and no side stays.
    type(f->Text3, "0");
    type(f->Text4, "2");
    // The sum is now 1·0 + 0·2 + 2·1 = 2. Text6 and Text7 could be 2/2 and 2/1, yet they are
    // emptied along with Text8.
    ui::press(f->Command5);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "HATA:DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(dialogs().last().title, "Korvalis");
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_EQ(f->Text8->text(), "");
    EXPECT_EQ(f->Text7->text(), "");

    // An empty leg: red during the warning.
    type(f->Text3, "2");
    type(f->Text4, "3");
    ui::press(f->Command5);
    ASSERT_EQ(f->Text6->text(), "3.66666666666667");
    dialogs().boxes.clear();
    type(f->Text4, "");
    std::vector<bool> red;
    dialogs().whileOpen = [&](const auto&) { red = {isRed(f->Text3), isRed(f->Text4), isRed(f->Text5)}; };
    ui::press(f->Command5);
    // Only the emptied leg, Text4, is marked.
    EXPECT_EQ(red, std::vector<bool>({false, true, false}));
    EXPECT_EQ(f->Text6->text(), "");
}

TEST(Form14, DeltaToStar) {
    auto* f = openShown<Form14>();
    f->SSTab1->setCurrentIndex(2);
    for (QLineEdit* b : {f->Text9, f->Text10, f->Text11})
        type(b, "30");
    ui::press(f->Command6);
    // With equal sides each star leg is 30·30 / 90 = 10.
    for (QLineEdit* b : {f->Text12, f->Text13, f->Text14})
        EXPECT_EQ(b->text(), "10");
    type(f->Text10, "6");  // left a
    type(f->Text9, "2");   // bottom b
    type(f->Text11, "4");  // right c
    ui::press(f->Command6);
    EXPECT_EQ(f->Text14->text(), "2");    // a.c / 12
    EXPECT_EQ(f->Text12->text(), "1");    // a.b / 12
    EXPECT_EQ(f->Text13->text(), "0.666666666666667");  // c.b / 12
    for (QLineEdit* b : {f->Text9, f->Text10, f->Text11})
        type(b, "0");
    // All-zero sides make the divisor 0, so the conversion warns and empties the star boxes.
    ui::press(f->Command6);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "HATA: DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(dialogs().last().title, "Korvalis");
    EXPECT_EQ(f->Text14->text(), "");
}

TEST(Form14, ClearButtonsAndDefaultButtonsPerTab) {
    auto* f = openShown<Form14>();
    add(f, {"100"});
    f->SSTab1->setCurrentIndex(1);
    // The default and cancel buttons follow the current tab.
    EXPECT_EQ(f->defaultButton(), f->Command5);
    EXPECT_EQ(f->cancelButton(), f->Command7);
    for (QLineEdit* b : {f->Text3, f->Text4, f->Text5})
        type(b, "10");
    QTest::keyClick(f->Text5, Qt::Key_Return);
    // 10·10 three times gives 300, and 300 / 10 = 30.
    EXPECT_EQ(f->Text7->text(), "30");
    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f->defaultButton(), f->Command6);
    EXPECT_EQ(f->cancelButton(), f->Command8);
    for (QLineEdit* b : {f->Text9, f->Text10, f->Text11})
        type(b, "30");
    QTest::keyClick(f->Text9, Qt::Key_Return);
    EXPECT_EQ(f->Text14->text(), "10");
    // Escape on the delta tab clears only its own six boxes. The other tabs' results survive.
    QTest::keyClick(f->Text9, Qt::Key_Escape);
    for (QLineEdit* b : {f->Text9, f->Text10, f->Text11, f->Text12, f->Text13, f->Text14})
        EXPECT_EQ(b->text(), "");
    EXPECT_EQ(f->Text7->text(), "30");
    EXPECT_EQ(f->Text2->text(), "100");
    f->SSTab1->setCurrentIndex(1);
    // Escape on the star tab clears Text7 but leaves the first tab's total at 100.
    QTest::keyClick(f->Text5, Qt::Key_Escape);
    EXPECT_EQ(f->Text7->text(), "");
    EXPECT_EQ(f->Text2->text(), "100");
    EXPECT_EQ(f->EquivalentSum, 100);
    f->SSTab1->setCurrentIndex(0);
    EXPECT_EQ(f->defaultButton(), f->Command3);
    EXPECT_EQ(f->cancelButton(), f->Command2);
    type(f->Text1, "50");
    QTest::keyClick(f->Text1, Qt::Key_Return);
    // The series total 100 + 50 = 150.
    EXPECT_EQ(f->Text2->text(), "150");
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    // Escape on the first tab both empties Text2 and resets EquivalentSum to 0.
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_EQ(f->EquivalentSum, 0);
}

TEST(Form14, ConverterMenuOpensTheCompanion) {
    if (!ui::Registry::has("Form10"))
        GTEST_SKIP() << "the quantity converter is not built into this program";
    auto* f = openShown<Form14>();
    // Each menu item is paired with a tab index of the converter, along with this form's Command1.
    checkConverterMenu({{f->mn_Direnç, 0}, {f->mn_Kondansatör, 1}, {f->mn_Bobin, 2}}, f->Command1);
}
