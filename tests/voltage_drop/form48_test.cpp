/*
 * Tests the conduit-sizing window Form48. Its table tab has a timer tick that copies the conduit
 * sizes for the chosen section into four boxes. Its calculation tab adds each typed cable
 * diameter, squared, into SumOfSquares and shows the conduit diameter in inches and centimetres.
 * The fixture opens the window and ticks once so the boxes already show a row. Helpers read the
 * four size boxes, add a cable, and list the cables. The tests also cover warnings on unreadable
 * diameters, the menu calculators, companion windows and the return to the main window.
 */
#include "common/number_format.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "voltage_drop/section_openers.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"
#include "voltage_drop/Form48.h"

#include <QListWidget>
#include <QSignalSpy>

namespace {

using testing_support::dialogs;

class Form48Test : public ::testing::Test {
protected:
    // One tick is needed because the boxes are filled only by the timer; with Combo1 on "1.5" it
    // gives 11, 11, 13.5 and 16.
    void SetUp() override {
        f = ui::form<Form48>();
        f->Timer1->tick();
    }
    QStringList sizes() const { return {f->Text1->text(), f->Text2->text(), f->Text3->text(), f->Text4->text()}; }
    // The add handler empties Text5 after a successful add, so consecutive calls each type into a
    // blank box.
    void addCable(const char* diameter) {
        wh::type(f->Text5, diameter);
        ui::press(f->Command2);
    }
    QStringList cables() const {
        QStringList out;
        for (int i = 0; i < f->List1->count(); ++i)
            out << f->List1->item(i)->text();
        return out;
    }
    Form48* f = nullptr;
};

TEST_F(Form48Test, LoadsOnTheConduitTable) {
    EXPECT_EQ(f->windowTitle(), "Kablolar İçin Koruyucu Boru Çapı Seçimi/Hesaplama Bölümü");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->tabText(0), "NYA İletkenler İçin PVC Boru Seçimi");
    EXPECT_EQ(f->SSTab1->tabText(1), "Boru Çapı Hesaplama Bölümü");
    EXPECT_EQ(f->Combo1->count(), 10);
    EXPECT_EQ(f->Combo1->currentText(), "1.5");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(sizes(), (QStringList{"11", "11", "13.5", "16"}));
    EXPECT_TRUE(f->Timer1->isEnabled());
    // Each added cable adds its diameter squared, so two 20 mm cables give 400 + 400 = 800.
    EXPECT_EQ(f->SumOfSquares, 0);
}

TEST_F(Form48Test, TheTickShowsTheRowOfTheSection) {
    struct Row {
        int position;
        QStringList sizes;
    };
    // Each position is a Combo1 index, not a section size; index 5 is the 16 mm² row.
    const Row rows[] = {
        {5, {"13.5", "23", "29", "29"}},
        {9, {"23", "42", "42", "48"}},
        {2, {"11", "13.5", "16", "21"}},
    };
    for (const Row& r : rows) {
        f->Combo1->setCurrentIndex(r.position);
        f->Timer1->tick();
        EXPECT_EQ(sizes(), r.sizes) << r.position;
    }
    // No section selected: the boxes keep what they show.
    f->Combo1->setCurrentIndex(-1);
    f->Timer1->tick();
    EXPECT_EQ(sizes(), rows[2].sizes);

    // A tick that changes nothing writes nothing; a typed-over box is set back.
    f->Combo1->setCurrentIndex(5);
    f->Timer1->tick();
    // No textChanged over two ticks shows that the tick compares before writing, yet a typed value
    // is still overwritten on the next tick.
    QSignalSpy spy(f->Text1, &QLineEdit::textChanged);
    f->Timer1->tick();
    f->Timer1->tick();
    EXPECT_EQ(spy.count(), 0);
    f->Text1->setText(QStringLiteral("99"));
    f->Timer1->tick();
    EXPECT_EQ(f->Text1->text(), "13.5");
}

TEST_F(Form48Test, SizesUseTheUsersDecimalSymbol) {
    const korvalis::NumberSymbols saved = korvalis::numberSymbols();
    korvalis::setNumberSymbols({",", "."});
    f->Timer1->tick();
    const QStringList shown = sizes();
    // The symbols are restored before asserting, so a failing check cannot leave the comma setting
    // to later tests.
    korvalis::setNumberSymbols(saved);
    EXPECT_EQ(shown, (QStringList{"11", "11", "13,5", "16"}));
}

TEST_F(Form48Test, CablesAddUpUntilCleared) {
    const auto shownDiameter = [&] { return testing_support::shown({f->Text6, f->Text7}); };
    const testing_support::Shown fresh = shownDiameter();
    addCable("20");
    EXPECT_EQ(f->Text6->text(), "1.08");
    EXPECT_EQ(f->Text7->text(), "2.74");
    EXPECT_EQ(f->Text5->text(), "");
    // Both cable-type options lock once a cable is listed, so one list never mixes fill factors.
    EXPECT_FALSE(f->Option1->isEnabled());
    EXPECT_FALSE(f->Option2->isEnabled());
    addCable("20");
    EXPECT_EQ(f->Text6->text(), "2");
    EXPECT_EQ(f->Text7->text(), "5.08");
    EXPECT_EQ(cables(), (QStringList{"Kablo Dış Çapı: 20 mm", "Kablo Dış Çapı: 20 mm"}));
    EXPECT_EQ(f->SumOfSquares, 800);
    EXPECT_TRUE(dialogs().boxes.empty());

    // Command3 empties the list, both diameter boxes and the sum, and unlocks the cable-type
    // options.
    ui::press(f->Command3);
    EXPECT_TRUE(cables().isEmpty());
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_EQ(f->Text7->text(), "");
    // The comparison covers how the boxes are shown, not just their text, against the freshly
    // opened window.
    EXPECT_EQ(shownDiameter(), fresh);  // as a failed calculation leaves them
    EXPECT_EQ(f->SumOfSquares, 0);
    EXPECT_TRUE(f->Option1->isEnabled());
    EXPECT_TRUE(f->Option2->isEnabled());

    // The cleared cables no longer count.
    addCable("20");
    addCable("20");
    EXPECT_EQ(f->Text6->text(), "2");
    EXPECT_EQ(f->Text7->text(), "5.08");
}

TEST_F(Form48Test, ArmouredCablesUseTheirOwnFillFactors) {
    // Option2 selects armoured cables; sums of 400 and 500 give 1.28 and 1.49 in, not the
    // unarmoured figures.
    ui::press(f->Option2);
    for (int i = 0; i < 4; ++i)
        addCable("10");
    EXPECT_EQ(f->Text6->text(), "1.28");
    EXPECT_EQ(f->Text7->text(), "3.25");
    addCable("10");
    EXPECT_EQ(f->Text6->text(), "1.49");
    EXPECT_EQ(f->Text7->text(), "3.78");
    EXPECT_EQ(f->List1->count(), 5);
    EXPECT_TRUE(f->Option2->isChecked());
}

// A diameter that cannot be read adds no cable and leaves no diameter of the
// cables before it beside the warning: one unarmoured 20 mm cable gives
// D = √(400 / 0.53) = 27.47 mm, 27.47 × 0.03937 = 1.08 in, 1.08 × 2.54 =
// 2.74 cm; after the warning the boxes are empty as on a fresh window, the
// listed cable stays, and a second 20 mm cable gives √(800 / 0.31) = 50.80 mm,
// 2 in, 5.08 cm.
TEST_F(Form48Test, AWarningAddsNoCableAndLeavesNoDiameter) {
    const auto shownDiameter = [&] { return testing_support::shown({f->Text6, f->Text7}); };
    const testing_support::Shown fresh = shownDiameter();
    // Empty boxes on a fresh window give the later comparisons something definite to match.
    ASSERT_EQ(fresh.texts, (QStringList{"", ""}));
    // A cable of 0 mm measures nothing, yet would count as a cable and take
    // the conduit to the two-cable fill factor.
    for (const char* typed : {"", ".", "0", "0.0"}) {
        SCOPED_TRACE(typed);
        // Clearing first makes every pass start from exactly one listed 20 mm cable, whatever the
        // previous pass left.
        ui::press(f->Command3);
        addCable("20");
        ASSERT_EQ(wh::texts({f->Text6, f->Text7}), (QStringList{"1.08", "2.74"}));
        ASSERT_TRUE(dialogs().boxes.empty());
        testing_support::expectWarned([&] { addCable(typed); }, QStringLiteral("DEĞERİ GİRİNİZ..."),
                                      [&] { EXPECT_EQ(shownDiameter(), fresh); },
                                      [&] { EXPECT_EQ(wh::isRed(f->Text5), *typed == '\0'); });
        EXPECT_EQ(dialogs().last().title, "UYARI");
        EXPECT_TRUE(wh::isWindowColour(f->Text5));
        // The rejected text stays in the box and is not added to the list.
        EXPECT_EQ(f->Text5->text(), typed);
        EXPECT_EQ(cables(), QStringList{"Kablo Dış Çapı: 20 mm"});
        EXPECT_FALSE(f->Option1->isEnabled());
        // Clearing the recorded dialogs lets the next check prove the second add raises no
        // warning.
        dialogs().reset();

        addCable("20");
        // The two-cable result shows the rejected entry never counted toward the cable count or
        // the sum.
        EXPECT_EQ(wh::texts({f->Text6, f->Text7}), (QStringList{"2", "5.08"}));
        EXPECT_TRUE(dialogs().boxes.empty());
    }
}

TEST_F(Form48Test, MenuCalculatorsUseTheLongPi) {
    struct Row {
        QAction* item;
        std::optional<QString> answer;
        const char* text;
    };
    const Row rows[] = {
        {f->mn_kesit, QStringLiteral("2"), "İletkenin Kesiti 3.14 mm²'dir."},
        {f->mn_kesit, QStringLiteral("2,5"), "İletkenin Kesiti 4.91 mm²'dir."},
        {f->mn_cap, QStringLiteral("10"), "İletkenin Çapı 3.57 mm'dir."},
        {f->mn_cap, std::nullopt, "DEĞERİ GİRİNİZ..."},
        {f->mn_kesit, QStringLiteral("a"), "DEĞERİ GİRİNİZ..."},
    };
    for (const Row& r : rows) {
        // The queued reply answers the input dialog opened by the next trigger.
        dialogs().answerInput(r.answer);
        r.item->trigger();
        EXPECT_EQ(dialogs().last().text, QString::fromUtf8(r.text));
    }
    // The calculators report only in a dialog and leave the cable box untouched.
    EXPECT_EQ(f->Text5->text(), "");
}

TEST_F(Form48Test, CompanionsOpenAndCloseOnReturn) {
    f->showWindow();
    f->mn_alan->trigger();
    EXPECT_EQ(ui::form("Form12")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 1);
    f->mn_uzunluk->trigger();
    EXPECT_EQ(ui::form("Form12")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
    f->mn_cokkesıt->trigger();
    EXPECT_EQ(ui::form("Form25")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 12);
    EXPECT_TRUE(ui::form("Form25")->isVisible());
    addCable("20");
    // Command1 hides Form48 and both companions and shows Form1, keeping the listed cable.
    ui::press(f->Command1);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    for (const char* w : {"Form48", "Form12", "Form25"})
        EXPECT_FALSE(ui::form(QString::fromLatin1(w))->isVisible()) << w;
    EXPECT_EQ(f->List1->count(), 1);  // nothing is cleared
}

TEST_F(Form48Test, OpensFromTheSubmenuAndReturns) {
    // The shared check opens the window from Form40's Command11 and returns with Command1; the
    // empty lambda adds no further check.
    vd::opensFromMenusAndReturns(f, f->Command1, {{"Form40", "Command11"}}, [] {});
}

} // namespace
