/*
 * Drives the transformer design window Form3 through its controls and checks what it hands to the
 * results window Form4. The design helper fills the inputs and presses Command1. allResults then
 * reads Form4's boxes in hand-off table order, which is the order kWorked keeps. Reopening a form
 * returns the window already loaded, so state carries from one helper call to the next within a
 * test. The failure test hooks the fake dialogs to look at both windows while the warning is open.
 */
#include "ac_window_helpers.h"
#include "power/Form3.h"
#include "power/Form4.h"
#include "power/transformer_design.h"
#include "ui/registry.h"

#include <gtest/gtest.h>
#include <tuple>

using testing_support::dialogs;

namespace {

// The worked design: 100 W, 220 V to 12 V, 90 %, 3 A/mm², a = 3 cm.
Form3* design(const char* power = "100", const char* efficiency = "90", const char* density = "3",
              const char* leg = "3") {
    // The voltages are fixed at 220 and 12. Every other argument defaults to the worked design,
    // and passing "" leaves that box empty, which is how the failure test sets off the warning.
    auto* f = wh::openShown<Form3>();
    wh::type(f->Text1, power);
    wh::type(f->Text2, "220");
    wh::type(f->Text3, "12");
    wh::type(f->Text6, efficiency);
    wh::type(f->Text8, density);
    wh::type(f->Text10, leg);
    // Command1 runs the design. On success it fills and shows Form4.
    ui::press(f->Command1);
    return f;
}

// One text per hand-off row, looked up by the row's box name in Form4. Its length and order follow
// HandoffRows, and kWorked and the 33-entry empty lists below assume that shape.
QStringList allResults() {
    QStringList out;
    for (const auto& row : korvalis::trafo::HandoffRows())
        out << ui::control<QLineEdit>("Form4", QString::fromLatin1(row.box))->text();
    return out;
}

// Expected texts for the default design in hand-off order. Results are compared as full-precision
// number texts, so a change in formula order or rounding shows up here.
const QStringList kWorked = {
    "15", "52.5", "943.800943800944", "54.054054054054", "0.542979580195788", "2.06236012892921", "90", "85",
    "156.543640129801", "6.02899576768735", "41.2149162542879", "1.24906359538449", "5.0308705328629",
    "3.13828485646406", "13.169155389327", "111.111111111111", "105", "220", "12", "100", "3", "86.3383107786539",
    "11.169155389327", "11.169155389327", "11.169155389327", "33", "55.5", "87", "32", "54.5", "11.169155389327",
    "0.505050505050505", "9.25925925925926"};

} // namespace

// Opening Form3 alone must not load Form4. The known-material options Option1 and Option3 start
// selected, so their default values sit in disabled boxes.
TEST(Form3, LoadsWithTheMaterialDefaults) {
    auto* f = wh::openShown<Form3>();
    EXPECT_EQ(f->windowTitle(), "TRANSFORMATÖR HESABI-DEĞERLERİ GİRİNİZ");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(QStringList({f->Text4->text(), f->Text5->text(), f->Text7->text(), f->Text10->text()}),
              QStringList({"7000", "50", "1.5", "3"}));
    for (QLineEdit* b : {f->Text4, f->Text5, f->Text7})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command4);
    EXPECT_EQ(f->Command4->toolTip(), "Girilen Değerleri Siler");
    EXPECT_EQ(f->Option3->text(), "Sac'ın Kalite Kat Saysını(c) Bilmiyorum");
    EXPECT_FALSE(ui::Registry::isLoaded("Form4"));
}

// Option2 and Option4 enable the boxes with the defaults still in them. Returning to Option1
// writes back 7000 and 50 and disables Text5. Text7 belongs to the other option pair, which still
// has Option4 selected, so it keeps "1.2" and stays enabled.
TEST(Form3, KnownMaterialValuesAreTypedAndForgottenAgain) {
    auto* f = wh::openShown<Form3>();
    ui::press(f->Option2);
    ui::press(f->Option4);
    EXPECT_TRUE(f->Text4->isEnabled());
    EXPECT_EQ(f->Text4->text(), "7000");
    wh::type(f->Text4, "9000");
    wh::type(f->Text5, "60");
    wh::type(f->Text7, "1.2");
    ui::press(f->Option1);
    EXPECT_EQ(f->Text4->text(), "7000");
    EXPECT_EQ(f->Text5->text(), "50");
    EXPECT_FALSE(f->Text5->isEnabled());
    EXPECT_EQ(f->Text7->text(), "1.2");
    EXPECT_TRUE(f->Text7->isEnabled());
}

// Text6 keeps only digits, so both the letter and the dot of "9a.05" are dropped. Text8 holds one
// character. Text1 drops the comma but keeps a single dot.
TEST(Form3, KeyFiltersAndLengths) {
    auto* f = wh::openShown<Form3>();
    wh::type(f->Text6, "9a.05");
    EXPECT_EQ(f->Text6->text(), "905");
    wh::type(f->Text8, "25");
    EXPECT_EQ(f->Text8->text(), "2");
    wh::type(f->Text1, "1,5.5");
    EXPECT_EQ(f->Text1->text(), "1.55");
}

TEST(Form3, HandsAllResultsToTheResultsWindow) {
    design();
    ui::Form* results = ui::form("Form4");
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(allResults(), kWorked);
    // A good design raises no message box.
    EXPECT_TRUE(dialogs().boxes.empty());
    // The design window itself is unchanged.
    EXPECT_EQ(wh::openShown<Form3>()->Text1->text(), "100");
}

// A design that fails leaves no results of the last good one in the results
// window, and does not show it.
TEST(Form3, FailureEmptiesTheResultsWindow) {
    auto& d = dialogs();
    design();
    ui::Form* results = ui::form("Form4");
    // Hidden so that the failed design can be seen not to show the window again.
    results->hide();
    QStringList red, whileWarned;
    auto* f = ui::form<Form3>();
    // Runs while the warning is open. It records which inputs are red and what Form4 holds at that
    // moment, proving the results are emptied before the warning rather than after it.
    const auto watch = [&](const testing_support::Box&) {
        for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text7, f->Text8, f->Text10})
            if (wh::isRed(b))
                red << b->objectName();
        whileWarned = allResults();
    };
    d.whileOpen = watch;
    // Empty power and empty efficiency: exactly these two boxes must turn red.
    design("", "");
    EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(red, QStringList({"Text1", "Text6"}));
    // The red marking is taken back once the warning closes.
    EXPECT_TRUE(wh::isWindowColour(f->Text1));
    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(whileWarned, QStringList(33, QString()));
    EXPECT_EQ(allResults(), QStringList(33, QString()));

    // Zero divisors, a lone ".", a leg too narrow for a winding and an
    // efficiency above 100 % warn without a red box.
    for (auto [efficiency, density, leg] : {std::tuple{"0", "3", "3"}, {"90", "0", "3"}, {"90", ".", "3"},
                                           {"90", "3", "0"}, {"90", "3", "0.1"}, {"90", "3", "0.16"},
                                           {"101", "3", "3"}, {"150", "3", "3"}}) {
        // The good results are restored each round, so any emptying is caused by the failed design
        // that follows.
        design();
        ASSERT_EQ(allResults(), kWorked);
        results->hide();
        d.reset();
        // The watch is set again after the reset.
        d.whileOpen = watch;
        red.clear();
        whileWarned.clear();
        design("100", efficiency, density, leg);
        EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERLERİ GİRİNİZ...");
        // Every box here holds something, only out of range, so no box is marked red.
        EXPECT_TRUE(red.isEmpty());
        EXPECT_FALSE(results->isVisible());
        EXPECT_EQ(whileWarned, QStringList(33, QString()));
        EXPECT_EQ(allResults(), QStringList(33, QString()));
    }
}

TEST(Form3, ClearRestoresTheDefaultsAndLeavesTheResults) {
    auto* f = design();
    // Known-material values are typed and then switched back to the defaults' options before
    // clearing.
    ui::press(f->Option2);
    wh::type(f->Text4, "9000");
    f->Option4->setChecked(true);
    wh::type(f->Text7, "1.1");
    ui::press(f->Option1);
    ui::press(f->Option3);
    // The boxes are emptied with their options still selected: clearing
    // writes the defaults back itself.
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    EXPECT_EQ(QStringList({f->Text1->text(), f->Text2->text(), f->Text3->text(), f->Text6->text(), f->Text8->text()}),
              QStringList({"", "", "", "", ""}));
    EXPECT_EQ(QStringList({f->Text4->text(), f->Text5->text(), f->Text7->text(), f->Text10->text()}),
              QStringList({"7000", "50", "1.5", "3"}));
    EXPECT_FALSE(f->Text4->isEnabled());
    EXPECT_FALSE(f->Text7->isEnabled());
    // Clearing the design leaves Form4's results as they were.
    EXPECT_EQ(allResults(), kWorked);

    // From the typed-value options it selects the defaults' options again.
    ui::press(f->Option2);
    ui::press(f->Option4);
    // Command4 pressed directly, this time with the typed-value options selected.
    ui::press(f->Command4);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(f->Text7->text(), "1.5");
}

TEST(Form3, ReturnLeavesTheResultsOpenAndClosesTheConverters) {
    auto* f = design();
    // Each converter menu item opens its window on a fixed tab: here Form10 on tab 4, then Form12
    // on tab 5.
    f->mn_gerilim->trigger();
    EXPECT_EQ(ui::form("Form10")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 4);
    f->mn_Akı->trigger();
    EXPECT_EQ(ui::form("Form12")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 5);
    // Command3 opens Form25 on its first tab with Command31 visible.
    ui::press(f->Command3);
    ui::Form* aux = ui::form("Form25");
    EXPECT_TRUE(aux->isVisible());
    EXPECT_EQ(aux->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
    EXPECT_FALSE(wh::buttonOf("Form25", "Command31")->isHidden());
    // Command2 returns to Form1 and hides the design window and every helper window it opened, but
    // Form4 stays shown.
    ui::press(f->Command2);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(aux->isVisible());
    EXPECT_FALSE(ui::form("Form10")->isVisible());
    EXPECT_FALSE(ui::form("Form12")->isVisible());
    EXPECT_TRUE(ui::form("Form4")->isVisible());
}

TEST(Form3, OpensFromTheMainMenuAndReturnsToIt) {
    // Checks that menu item mn_trafo opens Form3 and that Command2 brings the main menu back.
    ac_tests::checkOpenedFromMenus("mn_trafo", nullptr, "Form3", "Command2");
}

TEST(Form4, CaptionsUnitsAndButtons) {
    auto* r = wh::openShown<Form4>();
    EXPECT_EQ(r->windowTitle(), "TRANSFORMATÖR HESABI-SONUÇLAR");
    EXPECT_EQ(r->defaultButton(), r->Command1);
    EXPECT_EQ(r->cancelButton(), r->Command2);
    EXPECT_EQ(r->Command1->text(), "Bu Bölümü Kapat");
    EXPECT_EQ(r->Command1->toolTip(), "Sonuç'lar Bölümünü Kapatır");
    EXPECT_EQ(r->Command2->toolTip(), "Sonuç'lar Bölümünün Hesabını Siler");
    // The Text array is indexed from 1 to 33, and every slot must be a read-only box named after
    // its index.
    for (int n = 1; n <= 33; ++n) {
        ASSERT_NE(r->Text[n], nullptr) << n;
        EXPECT_EQ(r->Text[n]->objectName(), QStringLiteral("Text%1").arg(n));
        EXPECT_TRUE(r->Text[n]->isReadOnly()) << n;
    }
    // Each captioned box shows its caption and unit from the hand-off table.
    for (const auto& row : korvalis::trafo::HandoffRows()) {
        const QString box = QString::fromLatin1(row.box);
        auto* caption = r->findChild<QLabel*>("Label_" + box);
        // A row without a caption or unit must have no such label, or an empty one. The label is
        // looked up by the "Label_" or "Unit_" prefix plus the box name.
        EXPECT_EQ(caption ? caption->text() : QString(), row.caption ? QString::fromUtf8(row.caption) : QString()) << row.box;
        auto* unit = r->findChild<QLabel*>("Unit_" + box);
        EXPECT_EQ(unit ? unit->text() : QString(), row.unit ? QString::fromUtf8(row.unit) : QString()) << row.box;
    }
}

TEST(Form4, EnterClosesEscClears) {
    design();
    auto* r = ui::form<Form4>();
    // Converter items work from both windows: Form3's menu, then Form4's own mn_Akım (Form10 tab
    // 3) and mn_alan (Form12 tab 1).
    ui::form<Form3>()->mn_uzunluk->trigger();
    r->mn_Akım->trigger();
    EXPECT_EQ(ui::form("Form10")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 3);
    r->mn_alan->trigger();
    EXPECT_EQ(ui::form("Form12")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 1);
    // Escape in any result box empties all 33 results but keeps the window open.
    QTest::keyClick(r->Text[9], Qt::Key_Escape);
    EXPECT_EQ(allResults(), QStringList(33, QString()));
    EXPECT_TRUE(r->isVisible());
    // Return closes Form4 and the converter windows opened from it.
    QTest::keyClick(r->Text[9], Qt::Key_Return);
    EXPECT_FALSE(r->isVisible());
    EXPECT_FALSE(ui::form("Form10")->isVisible());
    EXPECT_FALSE(ui::form("Form12")->isVisible());
    // A new design brings it back full.
    ui::press(ui::form<Form3>()->Command1);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(allResults(), kWorked);
}
