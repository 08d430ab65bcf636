/*
 * Tests for the three-tab generator window Form34, its factor viewer Form35 and the demand that
 * the load schedule Form44 hands over. On tab 0 a demand in Text1 and four factors picked from
 * viewer tables into Text2–Text5 give Text8 and Text9 through Command1. On tab 1 an engine power
 * in Text10 gives Text11 and Text12 through Command5 or Return, with a block ratio from Combo4 or
 * from the brand list Combo3, as Option2 or Option1 chooses. Tab 2 does the same for a motor in
 * Text6 through Command8, with Combo8 or Combo9 under Option3 or Option4. Timer1 ticks copy the
 * chosen ratio into blockRatioInrush and blockRatioMotor and switch which list is enabled, and the
 * shared dialogs() recorder catches every message.
 */
#include "generator_window_helpers.h"
#include "installation/Form44.h"
#include "power/Form34.h"
#include "power/Form35.h"
#include "power/widgets/clickable_box.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"

#include <QComboBox>

namespace {

using generator_tests::click;
using generator_tests::pick;
using testing_support::dialogs;

// The tests reach the viewer that a factor box opened through this form lookup.
Form35* viewer() { return ui::form<Form35>(); }

// The demand is typed without pressing Command1, so each caller chooses when to calculate. The
// worked factors are 1.00, 0.93, 0.96 and 0.96.
Form34* tab0Ready(const char* demand) {
    auto* f = wh::openShown<Form34>();
    generator_tests::pickWorkedFactors(f);
    wh::type(f->Text1, demand);
    return f;
}

// Three flats of 10000 W at 45 % without double diversity: 16875 VA.
Form44* scheduleOfThreeFlats() {
    // Each pass types 10000 W, sets Text2 and presses Command1 to add one row, giving three rows.
    // The caller then hands the demand over with Command6.
    auto* schedule = wh::openShown<Form44>();
    schedule->Combo1->setCurrentIndex(1);
    schedule->Option10->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        wh::type(schedule->Text1, "10000");
        schedule->Text2->setText(QStringLiteral("A"));
        ui::press(schedule->Command1);
    }
    return schedule;
}

} // namespace

TEST(Form34, LoadDefaults) {
    // ui::form reaches the window without showing it, so these are the values set at load.
    auto* f = ui::form<Form34>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Trifaze Jeneratör Hesaplama"));
    for (QComboBox* list : {f->Combo1, f->Combo2, f->Combo6}) {
        // The power-factor lists hold 101 entries with 0.80 selected.
        EXPECT_EQ(list->count(), 101);
        EXPECT_EQ(list->currentText(), QStringLiteral("0.80"));
    }
    for (QComboBox* list : {f->Combo4, f->Combo5, f->Combo8}) {
        // The ratio lists run from "100" at index 0 down to "1" at index 99.
        EXPECT_EQ(list->count(), 100);
        EXPECT_EQ(list->itemText(0), QStringLiteral("100"));
        EXPECT_EQ(list->itemText(99), QStringLiteral("1"));
    }
    EXPECT_EQ(f->Combo4->currentText(), QStringLiteral("65"));
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("90"));
    EXPECT_EQ(f->Combo8->currentText(), QStringLiteral("65"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("Cummins => %65"));
    EXPECT_EQ(f->Combo9->count(), 11);
    EXPECT_EQ(f->Combo7->currentText(), QStringLiteral("Direkt Yol Verme"));
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    for (QLineEdit* box : {static_cast<QLineEdit*>(f->Text2), static_cast<QLineEdit*>(f->Text3),
                           static_cast<QLineEdit*>(f->Text4), static_cast<QLineEdit*>(f->Text5)}) {
        EXPECT_EQ(box->text(), QStringLiteral("SEÇMEK İÇİN TIKLA"));
        EXPECT_TRUE(box->isReadOnly());
    }
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command4);
    EXPECT_TRUE(f->Timer1->isEnabled());
    EXPECT_EQ(f->Frame2->toolTip(),
              QStringLiteral("Blok Alma Oranı: Jeneratör İlk Çalışma Anında Üzerine Alabileceği Anlık Gücün Yüzde Oranıdır."));
    // With Option2 checked, the first tick disables the brand list, enables the ratio list and
    // copies its 65 into blockRatioInrush.
    f->Timer1->tick();
    EXPECT_FALSE(f->Combo3->isEnabled());
    EXPECT_TRUE(f->Combo4->isEnabled());
    EXPECT_EQ(f->blockRatioInrush, 65);
    EXPECT_EQ(f->startCurrentFactor, 7);
    EXPECT_EQ(f->startPowerFactor, 0.35);
}

// Each factor box opens its table in the viewer with the viewer's size and
// caption; the picked text lands in that box.
TEST(Form34, FactorBoxesOpenTheirTablesAndTakeThePick) {
    auto* f = wh::openShown<Form34>();
    struct Case {
        power::ClickableBox* box;
        const char* panel;
        int height, width;
        const char* cell;
        const char* text;
    };
    const Case cases[] = {
        {f->Text2, "Frame1", 3345, 8955, "Text115", "0.84"},
        {f->Text3, "Frame2", 1845, 4470, "Text130", "0.80"},
        {f->Text4, "Frame3", 1845, 3990, "Text134", "1.04"},
        {f->Text5, "Frame4", 1845, 4590, "Text155", "1.00"},
    };
    for (const Case& c : cases) {
        click(c.box);
        Form35* v = viewer();
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Faktör Tablosu"));
        // Heights and widths are given in twips, and ui::tw converts them to pixels for comparison
        // with the frame.
        EXPECT_EQ(v->frameGeometry().height(), ui::tw(c.height));
        EXPECT_EQ(v->frameGeometry().width(), ui::tw(c.width));
        for (QWidget* p : v->panels())
            EXPECT_EQ(p->isHidden(), p->objectName() != QLatin1String(c.panel)) << c.panel;
        click(v->cell(QString::fromLatin1(c.cell)));
        // The picked cell's text lands in the box that opened the viewer, and the viewer hides.
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.text));
        EXPECT_FALSE(v->isVisible());
    }
}

TEST(Form34, DemandPowerWithPickedFactors) {
    auto* f = tab0Ready("100");
    ui::press(f->Command1);
    // 100 x 0.8 x 1.25 / 0.95 = 105.26 kW; 100 / (0.93 x 0.96 x 0.96) x 1.15 = 134.18 kVA.
    EXPECT_EQ(f->Text8->text(), QStringLiteral("105.26"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("134.18"));
    EXPECT_TRUE(dialogs().boxes.empty());
}

// An unpicked factor fails the step that reads it: no result stays, not even
// one written before it, and no box turns red for it.
TEST(Form34, UnpickedFactorsGiveTheMessage) {
    const QString message = QStringLiteral("DEĞERLERİ GİRİNİZ VE TABLOLARDAN FAKTÖRLERİ SEÇİNİZ...");
    auto* f = wh::openShown<Form34>();
    wh::type(f->Text1, "100");
    ui::press(f->Command1);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, message);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
    EXPECT_EQ(f->Text8->text(), QString());

    // With one factor picked and three still unpicked, the press still fails. Neither result is
    // written, so no partial output stays.
    pick(f->Text2, "Text37");
    ui::press(f->Command1);
    EXPECT_EQ(f->Text8->text(), QString());
    EXPECT_EQ(f->Text9->text(), QString());
    EXPECT_EQ(dialogs().boxes.size(), 2u);

    // The callback records Text1's colour while each warning is open.
    bool redWhileOpen = true;
    dialogs().whileOpen = [&](const testing_support::Box&) { redWhileOpen = wh::isRed(f->Text1); };
    f->Text1->clear();
    ui::press(f->Command1);
    EXPECT_TRUE(redWhileOpen);
    EXPECT_TRUE(wh::isWindowColour(f->Text1));
    wh::type(f->Text1, ".");
    ui::press(f->Command1);
    // A lone "." fails with the same message, but Text1 is not painted red.
    EXPECT_FALSE(redWhileOpen);
    // Two boxes came from the earlier presses and one from each of these two.
    EXPECT_EQ(dialogs().boxes.size(), 4u);
}

TEST(Form34, InrushCurrentReadsTheWrittenEnginePowerBack) {
    auto* f = wh::openShown<Form34>();
    f->SSTab1->setCurrentIndex(1);
    wh::type(f->Text10, "100");
    // Return in Text10 runs the tab-1 calculation just as Command5 does.
    QTest::keyClick(f->Text10, Qt::Key_Return);
    EXPECT_EQ(f->Text11->text(), QStringLiteral("81.01"));
    // 81.01 x 1.25 = 101.2625, shown as 101.26.
    EXPECT_EQ(f->Text12->text(), QStringLiteral("101.26"));
    f->Text10->clear();
    ui::press(f->Command5);
    // An empty engine power gives the single-value warning.
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
}

// A brand or ratio chosen just before the press counts, tick or no tick.
TEST(Form34, CalculationsUseTheSelectionsAtThePress) {
    auto* f = wh::openShown<Form34>();
    f->Timer1->tick();
    wh::type(f->Text10, "100");
    ui::press(f->Option1);
    // The brand is chosen after the last tick, yet the press reads 55 from it.
    f->Combo3->setCurrentText(QStringLiteral("Perkins => %55"));
    ui::press(f->Command5);
    EXPECT_EQ(f->blockRatioInrush, 55);
    EXPECT_EQ(f->Text11->text(), QStringLiteral("95.74"));
    EXPECT_TRUE(f->Combo3->isEnabled());
    EXPECT_FALSE(f->Combo4->isEnabled());
    ui::press(f->Option2);
    // Back on Option2, a tick restores 65 from Combo4.
    f->Timer1->tick();
    EXPECT_FALSE(f->Combo3->isEnabled());
    EXPECT_EQ(f->blockRatioInrush, 65);

    wh::type(f->Text6, "15");
    f->Combo6->setCurrentText(QStringLiteral("0.85"));
    f->Combo7->setCurrentIndex(1);
    f->Combo8->setCurrentText(QStringLiteral("50"));
    ui::press(f->Command8);
    // These are tab-2 inputs: 15, cos 0.85, the second starting method and ratio 50.
    EXPECT_EQ(f->Text13->text(), QStringLiteral("39.22"));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("49.02"));
}

TEST(Form34, MotorStartingDirect) {
    auto* f = wh::openShown<Form34>();
    f->SSTab1->setCurrentIndex(2);
    // Tab 2 brings its own default and cancel buttons.
    EXPECT_EQ(f->defaultButton(), f->Command8);
    EXPECT_EQ(f->cancelButton(), f->Command10);
    wh::type(f->Text6, "10");
    // Return in Text6 calculates tab 2.
    QTest::keyClick(f->Text6, Qt::Key_Return);
    EXPECT_EQ(f->Text13->text(), QStringLiteral("52.35"));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("65.44"));
    // With the brand list the tick takes the brand's ratio.
    ui::press(f->Option4);
    f->Combo9->setCurrentIndex(7);  // Daewoo => %35
    f->Timer1->tick();
    EXPECT_EQ(f->blockRatioMotor, 35);
    // Under the brand option the ratio list is disabled.
    EXPECT_FALSE(f->Combo8->isEnabled());
}

// Clearing puts "0.80" back in the tab's power-factor list, with the rest of
// that tab's defaults.
TEST(Form34, ClearButtonsRestoreTheirTab) {
    auto* f = tab0Ready("100");
    ui::press(f->Command1);
    f->Combo1->setCurrentText(QStringLiteral("0.50"));
    // Command4, tab 0's cancel button, empties the demand and results and puts the prompt back in
    // the factor boxes.
    ui::press(f->Command4);
    for (QLineEdit* box : {f->Text1, f->Text8, f->Text9})
        EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(f->Text2->text(), QStringLiteral("SEÇMEK İÇİN TIKLA"));
    EXPECT_EQ(f->Text5->text(), QStringLiteral("SEÇMEK İÇİN TIKLA"));
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("0.80"));

    f->SSTab1->setCurrentIndex(1);
    wh::type(f->Text10, "100");
    f->Combo2->setCurrentText(QStringLiteral("0.30"));
    ui::press(f->Option1);
    f->Combo3->setCurrentIndex(4);
    f->Combo4->setCurrentText(QStringLiteral("20"));
    // Escape in Text10 clears tab 1: the brand index goes to 0, the ratio to 65, and Option2 is
    // checked again.
    QTest::keyClick(f->Text10, Qt::Key_Escape);
    EXPECT_EQ(f->Text10->text(), QString());
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("0.80"));
    EXPECT_EQ(f->Combo3->currentIndex(), 0);
    EXPECT_EQ(f->Combo4->currentText(), QStringLiteral("65"));
    EXPECT_TRUE(f->Option2->isChecked());

    f->SSTab1->setCurrentIndex(2);
    wh::type(f->Text6, "10");
    f->Combo5->setCurrentText(QStringLiteral("70"));
    f->Combo6->setCurrentText(QStringLiteral("0.40"));
    f->Combo7->setCurrentIndex(4);
    ui::press(f->Option4);
    f->Combo9->setCurrentIndex(3);
    // Command10 clears tab 2 and checks Option3 again.
    ui::press(f->Command10);
    EXPECT_EQ(f->Text6->text(), QString());
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("90"));
    EXPECT_EQ(f->Combo6->currentText(), QStringLiteral("0.80"));
    EXPECT_EQ(f->Combo7->currentIndex(), 0);
    EXPECT_EQ(f->Combo9->currentIndex(), 0);
    EXPECT_TRUE(f->Option3->isChecked());
}

TEST(Form34, NotesAndMenuExtras) {
    auto* f = wh::openShown<Form34>();
    ui::press(f->Command3);
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Hesaplama Yöntemi Teksan Jeneratörden Alınmıştır.")));
    // The note has exactly two lines.
    EXPECT_EQ(dialogs().last().text.count(QLatin1Char('\n')), 1);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    for (ui::CommandButton* b : {f->Command7, f->Command9}) {
        ui::press(b);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("Çıkan Sonuca göre İlgili Katalogtan bir üst Standart "
                                                        "Stand-by gücünde jeneratör seçilmesi uygundur..."));
    }
    // The scripted answer uses a comma as decimal separator. The converted value shows only in a
    // box and is not written into Text1.
    dialogs().answerInput(QStringLiteral("7,5"));
    f->mn_HPTOW->trigger();
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("5520")));
    EXPECT_EQ(f->Text1->text(), QString());
    dialogs().answerInput(std::nullopt);
    // A cancelled prompt gives the single-value warning.
    f->mn_HPTOW->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));

    f->SSTab1->setCurrentIndex(2);
    f->Combo6->setCurrentText(QStringLiteral("0.50"));
    f->mn_cos->trigger();
    // mn_cos reports tab 2's Combo6.
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Seçilen Cosinüs Değeri  0.50\n")));
    wh::checkConverterMenu({{f->mn_akım, 3}, {f->mn_guc, 5}}, f->Command2);
}

// The generator window's own close leaves the viewer open, and a pick then
// still reaches the hidden window; the return to the main menu closes the
// viewer and the converters.
TEST(Form34, ViewerOutlivesTheCloseButtonButNotTheReturn) {
    auto* f = wh::openShown<Form34>();
    // In the companion look, Command11 closes only this window, not the viewer.
    ui::setCompanionLook(f);
    click(f->Text2);
    ui::press(f->Command11);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(viewer()->isVisible());
    click(viewer()->cell(QStringLiteral("Text36")));
    // The pick still writes into the hidden window's Text2.
    EXPECT_EQ(f->Text2->text(), QStringLiteral("0.94"));
    EXPECT_FALSE(viewer()->isVisible());

    ui::setSectionLook(f);
    f->showWindow();
    click(f->Text3);
    f->mn_gucç->trigger();
    EXPECT_TRUE(ui::form("Form30")->isVisible());
    // In the section look, Command2 returns to the main menu, closing the viewer and Form30 as
    // well.
    ui::press(f->Command2);
    EXPECT_FALSE(viewer()->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(ui::form("Form30")->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
}

TEST(Form34, OpensFromTheMainMenuAndTakesAHandedDemand) {
    ui::form("Form1")->showWindow();
    EXPECT_TRUE(wh::buttonOf("Form1", "Command12")->isEnabled());
    // Opening from the main menu hides Form1 and gives the section look: Command2 shown, Command11
    // hidden.
    auto* f = static_cast<Form34*>(wh::openFromMainMenu("Command12", "Form34"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->Command2->isHidden());
    EXPECT_TRUE(f->Command11->isHidden());

    // Back in the main menu, then as the load schedule hands a demand over:
    // companion look on tab 0.
    ui::press(f->Command2);
    f->SSTab1->setCurrentIndex(2);
    // The window opens as a companion on tab 0 even though tab 2 was current; the default button
    // Command1 shows that tab 0 is selected.
    ui::OpenAsCompanion(QStringLiteral("Form34"), 0);
    f->HandOverDemand(12.3456);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_FALSE(f->Command11->isHidden());
    EXPECT_TRUE(f->Command2->isHidden());
    pick(f->Text2, "Text37");
    pick(f->Text3, "Text131");
    pick(f->Text4, "Text133");
    pick(f->Text5, "Text155");
    ui::press(f->Command1);
    // The handed demand is shown exactly as given, with no rounding.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("12.3456"));
    EXPECT_EQ(f->Text8->text(), QStringLiteral("13"));
}

// Tab 1 reads its written engine power back; tab 2 divides the unrounded one.
TEST(Form34, WhichEnginePowerTheGeneratorPowerFollows) {
    auto* f = wh::openShown<Form34>();
    wh::type(f->Text10, "1.2405");  // 1.00488 kW
    ui::press(f->Command5);
    // 1.2405 gives 1.00488 kW, written as "1"; Text12 uses that written 1, so 1 x 1.25 = 1.25,
    // where the unrounded power would give 1.2561.
    EXPECT_EQ(f->Text11->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("1.25"));  // 1.2561 from the unrounded power
    wh::type(f->Text6, "0.4");  // 2.09402 kW
    ui::press(f->Command8);
    EXPECT_EQ(f->Text13->text(), QStringLiteral("2.09"));
    // Tab 2 uses the unrounded 2.09402 and gets 2.6175, shown as 2.62; the rounded 2.09 would give
    // 2.6125, shown as 2.61.
    EXPECT_EQ(f->Text7->text(), QStringLiteral("2.62"));  // 2.61 from the rounded power
}

// A demand handed over by the load schedule is not the one the results on
// tab 0 were computed from: they go until "Hesapla" computes the new one.
// The user's own typing leaves them.
TEST(Form34, AHandedDemandClearsTheResultsOfTheOldOne) {
    auto* f = tab0Ready("100");  // factors 1.00, 0.93, 0.96, 0.96
    ui::press(f->Command1);
    ASSERT_EQ(f->Text8->text(), QStringLiteral("105.26"));
    // The user's own typing leaves the old results in place.
    wh::typeOver(f->Text1, "90");
    EXPECT_EQ(f->Text8->text(), QStringLiteral("105.26"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("134.18"));

    Form44* schedule = scheduleOfThreeFlats();
    // Command6 hands the 16875 VA over as 16.875 kVA and clears both results, keeping the picked
    // factors.
    ui::press(schedule->Command6);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("16.875"));
    EXPECT_EQ(f->Text8->text(), QString());
    EXPECT_EQ(f->Text9->text(), QString());
    EXPECT_EQ(f->Text2->text(), QStringLiteral("1.00"));  // the picked factors stay

    // 16.875 × 0.8 × 1.25 / 0.95 = 17.76 kW; 16.875 / (0.93 × 0.96 × 0.96) × 1.15 = 22.64 kVA.
    ui::press(f->Command1);
    EXPECT_EQ(f->Text8->text(), QStringLiteral("17.76"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("22.64"));
}

// The schedule's button pressed again with the same demand hands over nothing
// new: the demand box is not written again and the results computed from that
// demand stay.
TEST(Form34, TheSameDemandHandedOverAgainChangesNothing) {
    // The starting demand of 1 differs from the handed one, so the first handover writes Text1.
    auto* f = tab0Ready("1");
    Form44* schedule = scheduleOfThreeFlats();
    ui::press(schedule->Command6);
    ASSERT_EQ(f->Text1->text(), QStringLiteral("16.875"));
    ui::press(f->Command1);
    ASSERT_EQ(f->Text8->text(), QStringLiteral("17.76"));
    int writes = 0;
    // textChanged counts any write to the demand box, even a write of equal text.
    QObject::connect(f->Text1, &QLineEdit::textChanged, [&] { ++writes; });

    // The second press carries the same 16.875, so Text1 is not written and the results computed
    // from it stay.
    ui::press(schedule->Command6);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("16.875"));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(f->Text8->text(), QStringLiteral("17.76"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("22.64"));
}
