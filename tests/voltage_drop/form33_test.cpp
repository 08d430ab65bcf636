/*
 * Checks the medium-voltage drop window by driving its widgets the way a user would. The fixture
 * loads the form and ticks its two polling timers, types the demand S (kVA) and length l (km), and
 * presses the calculate button. The line type, arrangement, voltage and conductor choices set
 * `Coefficients`. A calculation fills four result boxes, colours three judged ones with verdict
 * labels, and enables the report button. The tests cover defaults, the coefficient table, number
 * formatting under both decimal symbols, emptying after a warning or a clear, input filtering and
 * the companion windows.
 */
#include "common/number_format.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "voltage_drop/report_examples.h"
#include "voltage_drop/section_openers.h"
#include "voltage_drop/emptied_results.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"
#include "ui/report.h"
#include "ui/twips.h"
#include "voltage_drop/Form33.h"

#include <QLabel>

namespace {

using testing_support::dialogs;

// The controls among `names` that would be seen with the window: those in a
// hidden frame are not, whatever their own state.
QSet<QString> visibleAmong(ui::Form* window, std::initializer_list<const char*> names) {
    // A name with no matching child is skipped, so a misspelt name counts as hidden rather than
    // failing the lookup.
    QSet<QString> seen;
    for (const char* n : names)
        if (auto* w = window->findChild<QWidget*>(QString::fromLatin1(n)); w && w->isVisibleTo(window))
            seen.insert(QString::fromLatin1(n));
    return seen;
}

class Form33Test : public ::testing::Test {
protected:
    // The first tick runs before any test body, so the defaults have reached `Coefficients` and
    // the frames' visibility by the time they are read.
    void SetUp() override {
        f = ui::form<Form33>();
        tick();
    }
    // Tests that change a selection call this before reading coefficients, texts or visibility,
    // because those are checked only after both timers have run.
    void tick() {
        f->Timer1->tick();
        f->Timer2->tick();
    }
    // The tick between typing and pressing makes the calculation use coefficients that match the
    // current selection and inputs.
    void calculate(const char* s, const char* l) {
        wh::type(f->Text1, s);
        wh::type(f->Text2, l);
        tick();
        ui::press(f->Command1);
    }
    // Order is drop %, loss in kW, loss %, current in A. In the HAWK example that is 2.02, 100,
    // 1.11, 167.35.
    QStringList results() const {
        return {f->Text3->text(), f->Text4->text(), f->Text5->text(), f->Text6->text()};
    }
    // Saves through the report button under the name og.txt and returns the path, which the tests
    // read back as raw bytes.
    QString saveReport() { return vd::saveReport(f->Command4, "og.txt"); }
    // Snapshots the texts of the four result boxes and four verdict labels, plus whether the
    // report button is enabled. A fresh window has eight empty texts and a disabled button.
    testing_support::Shown shownResults() const {
        return testing_support::shown(
            {f->Text3, f->Text4, f->Text5, f->Text6, f->Label11, f->Label12, f->Label13, f->Label14}, {f->Command4});
    }
    static QColor white() { return vd::white(); }
    Form33* f = nullptr;
};

TEST_F(Form33Test, LoadsOnAnOverheadLineAt34_5kV) {
    EXPECT_EQ(f->windowTitle(), "Orta Gerilimde Gerilim Düşümü Hesaplama");
    for (QRadioButton* o : {f->Option1, f->Option4, f->Option5, f->Option10})
        EXPECT_TRUE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_EQ(f->Combo1->currentText(), "3x SWALLOW (AWG 3)");
    EXPECT_EQ(f->Combo2->currentText(), "3x(1x50)");
    EXPECT_EQ(f->Combo3->currentText(), "3x50+16");
    // With the overhead type and the `Option5` arrangement, only `Frame3` and `Frame5`, the
    // overhead list `Combo1` and its drawing `Image2` are visible.
    EXPECT_EQ(visibleAmong(f, {"Frame3", "Frame4", "Frame5", "Frame6", "Label1", "Label2", "Combo1", "Combo2",
                               "Combo3", "Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}),
              (QSet<QString>{"Frame3", "Frame5", "Label1", "Combo1", "Image2"}));
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->Coefficients.k, 0.953);
    EXPECT_EQ(f->Coefficients.c, 0.902);
    EXPECT_EQ(f->Coefficients.iz, 160);
    EXPECT_EQ(f->Coefficients.u, 34.5);
    EXPECT_EQ(*f->LineTypeText, "Havai");
    EXPECT_EQ(*f->ArrangementText, "Hat Tertibatı Şekli: Mesnet İzolatörlü");
    for (QLabel* l : {f->Label11, f->Label12, f->Label13, f->Label14})
        EXPECT_EQ(l->text(), "");
    // The window is loaded as a section, so no `Command5` child exists at all.
    EXPECT_EQ(f->findChild<QPushButton*>("Command5"), nullptr);  // a section only
    for (ui::PollingTimer* t : {f->Timer1, f->Timer2})
        EXPECT_TRUE(t->isEnabled());
}

TEST_F(Form33Test, EachArrangementShowsItsDrawingAndList) {
    struct Row {
        QRadioButton *type, *arrangement;
        const char *image, *list, *text;
    };
    const Row rows[] = {
        {f->Option1, f->Option6, "Image6", "Combo1", "Hat Tertibatı Şekli: Zincir İzolatörlü Düz Tertip"},
        {f->Option1, f->Option7, "Image5", "Combo1", "Hat Tertibatı Şekli: Zincir İzolatörlü Bayrak Konsollu"},
        {f->Option1, f->Option5, "Image2", "Combo1", "Hat Tertibatı Şekli: Mesnet İzolatörlü"},
        {f->Option2, f->Option10, "Image4", "Combo2", "Kablo Serim Şekli: Yan Yana Yatay Dizilim"},
        {f->Option2, f->Option9, "Image3", "Combo2", "Kablo Serim Şekli: Üçgen Şeklinde Dizilim"},
        {f->Option2, f->Option8, "Image1", "Combo3", "Kablo Serim Şekli: 3x Kablo Serimi"},
    };
    for (const Row& r : rows) {
        // The type is pressed before the arrangement, and the tick comes after both, so the checks
        // see the state the timers derive from the final pair.
        ui::press(r.type);
        ui::press(r.arrangement);
        tick();
        SCOPED_TRACE(r.image);
        // `Frame3` belongs to the overhead type, while `Frame4`, `Frame6` and `Label2` belong to
        // the underground type, so each is hidden exactly when the other type is chosen.
        const bool overhead = r.type == f->Option1;
        EXPECT_EQ(f->Frame3->isHidden(), !overhead);
        EXPECT_EQ(f->Frame4->isHidden(), overhead);
        EXPECT_EQ(f->Frame6->isHidden(), overhead);
        EXPECT_EQ(f->Label2->isHidden(), overhead);
        EXPECT_EQ(visibleAmong(f, {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}),
                  QSet<QString>{QString::fromLatin1(r.image)});
        // Exactly one of the three conductor lists is shown, and it follows the arrangement:
        // `Option8` uses `Combo3`, the other underground layings use `Combo2`.
        EXPECT_EQ(wh::shownAmong(f, {"Combo1", "Combo2", "Combo3"}), QSet<QString>{QString::fromLatin1(r.list)});
        EXPECT_EQ(*f->ArrangementText, r.text);
        EXPECT_EQ(*f->LineTypeText, overhead ? "Havai" : "Yeraltı");
    }
    // The overhead selection comes back with the line type.
    ui::press(f->Option1);
    tick();
    EXPECT_TRUE(f->Option5->isChecked());
    EXPECT_EQ(*f->ArrangementText, "Hat Tertibatı Şekli: Mesnet İzolatörlü");
}

TEST_F(Form33Test, CoefficientsFollowTheSelection) {
    ui::press(f->Option2);
    ui::press(f->Option3);
    ui::press(f->Option9);
    // Index 2 of the underground single-core list at 15.8 kV in triangle laying gives K 0.904, C
    // 0.773 and Iz 321.
    f->Combo2->setCurrentIndex(2);
    tick();
    EXPECT_EQ(f->Coefficients.k, 0.904);
    EXPECT_EQ(f->Coefficients.c, 0.773);
    EXPECT_EQ(f->Coefficients.iz, 321);
    EXPECT_EQ(f->Coefficients.u, 15.8);

    ui::press(f->Option12);
    ui::press(f->Option8);
    f->Combo3->setCurrentIndex(6);
    tick();
    EXPECT_EQ(f->Coefficients.k, 0.106);
    EXPECT_EQ(f->Coefficients.c, 0.069);
    EXPECT_EQ(f->Coefficients.iz, 576);
    EXPECT_EQ(f->Coefficients.u, 33);

    ui::press(f->Option1);
    ui::press(f->Option13);
    ui::press(f->Option10);
    f->Combo2->setCurrentIndex(0);
    tick();
    // With the overhead type re-chosen, K is 28.568, the SWALLOW value at 6.3 kV that also drives
    // the first row of the calculation test. Going back to `Option2` gives the cable's own 11.29,
    // so K follows the line type as well as the list.
    EXPECT_EQ(f->Coefficients.k, 28.568);
    ui::press(f->Option2);
    tick();
    EXPECT_EQ(f->Coefficients.k, 11.29);
    EXPECT_EQ(f->Coefficients.iz, 249);

    // No cable chosen: the voltage follows its option, K, C and Iz keep the
    // values of the last cable (6.3 kV, flat laying, 3x(1x50)).
    f->Combo2->setCurrentIndex(-1);
    ui::press(f->Option4);
    tick();
    EXPECT_EQ(f->Coefficients.u, 34.5);
    EXPECT_EQ(f->Coefficients.k, 11.29);
    EXPECT_EQ(f->Coefficients.c, 9.749);
    EXPECT_EQ(f->Coefficients.iz, 249);
}

// Each voltage option, in its place, says the voltage the calculation then uses.
TEST_F(Form33Test, EachVoltageOptionCarriesItsVoltage) {
    struct Case {
        QRadioButton* option;
        const char* caption;
        double kv;
        int left, top;
    };
    // The options sit in two columns, left 180 and 1800 twips, with rows at 300, 570 and 840
    // twips.
    const Case cases[] = {
        {f->Option13, "6.3 kV", 6.3, 180, 300}, {f->Option3, "15.8 kV", 15.8, 180, 570},
        {f->Option11, "31.5 kV", 31.5, 180, 840}, {f->Option12, "33 kV", 33, 1800, 300},
        {f->Option4, "34.5 kV", 34.5, 1800, 570},
    };
    for (const Case& c : cases) {
        ui::press(c.option);
        tick();
        EXPECT_EQ(c.option->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.option->parentWidget(), f->Frame2);
        // Positions are given in twips and converted with `ui::tw`, so any move of an option in
        // the layout fails here.
        EXPECT_EQ(c.option->pos(), QPoint(ui::tw(c.left), ui::tw(c.top))) << c.caption;
        EXPECT_EQ(f->Coefficients.u, c.kv) << c.caption;
    }
}

TEST_F(Form33Test, HawkExampleAndItsReport) {
    // Index 4 of the overhead list is HAWK, with Iz 670 A and K 0.202: 0.0001 × 0.202 × 10000 × 10
    // = 2.02 %.
    f->Combo1->setCurrentIndex(4);
    calculate("10000", "10");
    // ΔP = 0.1 × 10⁻⁶ × 10000² × 10 = 100 kW, 100 / 9000 × 100 = 1.11 %
    EXPECT_EQ(results(), (QStringList{"2.02", "100", "1.11", "167.35"}));
    EXPECT_EQ(f->Label11->text(), "Yüzde 7'den Küçük Olduğundan Uygun");
    EXPECT_EQ(f->Label12->text(), "Yüzde 5'den Küçük Olduğundan Uygun");
    EXPECT_EQ(f->Label13->text(), "3x HAWK (AWG 477)  Çelik Özlü Alüminyum İletkenin Akım Taşıma Kapasitesi 670 Amperdir.");
    EXPECT_EQ(f->Label14->text(), "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun");
    for (QLineEdit* box : {f->Text3, f->Text5, f->Text6})
        EXPECT_TRUE(wh::isGreen(box)) << box->objectName().toStdString();
    for (QLabel* l : {f->Label11, f->Label12, f->Label14})
        EXPECT_EQ(ui::foreColor(l), ui::vbColor(32768));
    // `P` is S × 0.9 = 9000 kW, the base of the loss percentage. `I` holds the rounded 167.35 that
    // the report prints.
    EXPECT_EQ(f->P, 9000);
    EXPECT_EQ(f->I, 167.35);
    ASSERT_TRUE(f->Command4->isEnabled());
    // A successful calculation opens no message box.
    EXPECT_TRUE(dialogs().boxes.empty());

    const QString path = saveReport();
    EXPECT_EQ(dialogs().last().fileName, "Orta Gerilimde Gerilim Düşümü Hesabı");
    // The saved file is compared byte for byte with the expected report after both pass through
    // the same Turkish encoding.
    EXPECT_EQ(wh::readBytes(path), wh::turkishBytes(vd::HawkOverheadReport()));
}

TEST_F(Form33Test, ReportUnderTheDecimalComma) {
    // The HAWK example with the Turkish decimal comma: every constant of the
    // formula lines takes the comma of the numbers beside it.
    korvalis::setNumberSymbols({",", "."});
    f->Combo1->setCurrentIndex(4);
    calculate("10000", "10");
    EXPECT_EQ(results(), (QStringList{"2,02", "100", "1,11", "167,35"}));
    const std::string bytes = wh::readBytes(saveReport());
    // P = 10000 kVA × 0.9 = 9000 kW; ΔP = 0.1 × 10⁻⁶ × 10000² × 10 = 100 kW, 100 / 9000 × 100 = 1.11 %;
    // I = 10000 / (√3 × 34.5) = 167.35 A.
    for (const std::vector<std::string>& block : std::vector<std::vector<std::string>>{
             {"İşletme Gerilimi: 34,5 kV"},
             {"e% = 0,0001 x K  x S x L", "e% = 0,0001 x 0,202 x 10000 x 10", "e% = 2,02"},
             {"*P = 0,000001 x C x S^2 x L", "*P = 0,000001 x 0,1 x 10000^2 x 10", "*P = 100 kW"},
             {"P = S x 0,9", "P = 10000 x 0,9", "P = 9000 kW", "*P% = (*P / P) x 100", "*P% = ( 100 / 9000 ) x 100",
              "*P% = 1,11"},
             {"I = 10000 / ( 1,73 x 34,5 )", "I = 167,35"}})
        EXPECT_NE(bytes.find("\r\n" + wh::turkishBytes(block)), std::string::npos) << block.front();
}

TEST_F(Form33Test, CalculationsThroughTheWindow) {
    struct Row {
        QRadioButton *type, *voltage, *arrangement;
        QComboBox* list;
        int conductor;
        const char *s, *l;
        QStringList results;
        bool dropRed, lossRed, currentRed;
        const char* conductorText;
    };
    // ΔP = C × 10⁻⁶ × S² × l, the loss of 3 × I² × R × l (C = 1000 × R / U²).
    const Row rows[] = {
        // 27.065 × 10⁻⁶ × 1000² × 2 = 54.13 kW (3 × 91.64² × 1.0742 Ω/km × 2 km),
        // 54.13 / 900 × 100 = 6.01 %: above 5 %
        {f->Option1, f->Option13, f->Option5, f->Combo1, 0, "1000", "2", {"5.7136", "54.13", "6.01", "91.64"}, false,
         true, false, "Çelik Özlü Alüminyum Cinsi: 3x SWALLOW (AWG 3)"},
        {f->Option1, f->Option4, f->Option5, f->Combo1, 0, "1000", "0", {"0", "0", "0", "16.73"}, false, false, false,
         "Çelik Özlü Alüminyum Cinsi: 3x SWALLOW (AWG 3)"},
        // The written drop 7.0001 is judged, not the 7.00006 computed.
        // 0.902 × 10⁻⁶ × 73452.9² = 4866.5863 kW, / 66107.61 × 100 = 7.36 %
        {f->Option1, f->Option4, f->Option5, f->Combo1, 0, "73452.9", "1", {"7.0001", "4866.5863", "7.36", "1229.22"},
         true, true, true, "Çelik Özlü Alüminyum Cinsi: 3x SWALLOW (AWG 3)"},
        // 0.155 × 10⁻⁶ × 5000² × 3 = 11.625 kW, / 4500 × 100 = 0.26 %
        {f->Option2, f->Option11, f->Option8, f->Combo3, 3, "5000", "3", {"0.2895", "11.625", "0.26", "91.64"}, false,
         false, false, "Bakır İletkenli XLPE Kablonun Cinsi: 3x120+16"},
    };
    for (const Row& r : rows) {
        ui::press(r.type);
        ui::press(r.voltage);
        ui::press(r.arrangement);
        r.list->setCurrentIndex(r.conductor);
        calculate(r.s, r.l);
        SCOPED_TRACE(r.s);
        // The first row's drop 28.568 × 0.0001 × 1000 × 2 = 5.7136 stays below 7, so only the
        // loss, 6.01 % against 5, is red.
        EXPECT_EQ(results(), r.results);
        EXPECT_EQ(wh::isRed(f->Text3), r.dropRed);
        EXPECT_EQ(wh::isRed(f->Text5), r.lossRed);
        EXPECT_EQ(wh::isRed(f->Text6), r.currentRed);
        EXPECT_EQ(f->ConductorText, r.conductorText);
        EXPECT_TRUE(f->Command4->isEnabled());
    }
    // `Label13` shows only the conductor of the last row, so each calculation rewrites it.
    EXPECT_EQ(f->Label13->text(), "3x120+16  Bakır İletkenli XLPE Kablonun Akım Taşıma Kapasitesi 356 Amperdir.");
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Exactly at a limit no verdict is shown, and the earlier one does not stay.
TEST_F(Form33Test, AtTheLimitsNoVerdictIsShown) {
    struct Row {
        const char* s;
        QLineEdit* judged;
        QLabel* verdict;
        const char* value;
    };
    const Row rows[] = {
        {"73452.26", f->Text3, f->Label11, "7"},
        // 0.902 × 10⁻⁶ × 49889² = 2244.9989 kW, / 44900.1 × 100 = 4.99999 %, written 5
        {"49889", f->Text5, f->Label12, "5"},
        {"9560.92", f->Text6, f->Label14, "160"},
    };
    for (const Row& r : rows) {
        // A clear calculation first turns the judged box green, so the later white background
        // shows the colour was reset rather than left untouched.
        calculate("1000", "1");
        ASSERT_TRUE(wh::isGreen(r.judged));
        calculate(r.s, "1");
        SCOPED_TRACE(r.s);
        EXPECT_EQ(r.judged->text(), r.value);
        EXPECT_EQ(r.verdict->text(), "");
        EXPECT_FALSE(r.verdict->isHidden());
        // At a limit the judged box becomes white, unlike a clear or a failure, which give back
        // the theme's colour.
        EXPECT_EQ(ui::backColor(r.judged), white());
        EXPECT_TRUE(f->Command4->isEnabled());
    }
}

// A warning never stands beside the results of earlier inputs. SWALLOW at
// 34.5 kV (K 0.953, C 0.902, Iz 160), 10000 kVA over 10 km:
// e = 0.953 × 0.0001 × 10000 × 10 = 9.53 % (above 7),
// ΔP = 0.902 × 10⁻⁶ × 10000² × 10 = 902 kW, 902 / 9000 × 100 = 10.02 % (above 5),
// I = 10000 / (√3 × 34.5) = 167.348 -> 167.35 A (above 160): three red verdicts.
// A demand of 0 fails at the loss percentage (0 / 0), an empty length before
// anything is written; either way the window shows what a fresh one does.
TEST_F(Form33Test, AWarningLeavesNoResultOfEarlierInputs) {
    const testing_support::Shown fresh = shownResults();
    ASSERT_EQ(fresh.texts, QStringList(8, QString()));
    ASSERT_EQ(fresh.enabled, QList<bool>{false});
    struct Failure {
        const char *s, *l;
    };
    // The failures are a zero demand, an empty length and a lone decimal point, each after the red
    // results of 10000 kVA over 10 km.
    const Failure failures[] = {{"0", "10"}, {"10000", ""}, {".", "10"}};
    for (const Failure& bad : failures) {
        SCOPED_TRACE(bad.s);
        calculate("10000", "10");
        ASSERT_EQ(results(), (QStringList{"9.53", "902", "10.02", "167.35"}));
        EXPECT_EQ(f->Label11->text(), "Yüzde 7'den Büyük Olduğundan Uygun Değil");
        EXPECT_EQ(f->Label12->text(), "Yüzde 5'den Büyük Olduğundan Uygun Değil");
        EXPECT_EQ(f->Label14->text(), "Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil");
        for (QLineEdit* box : {f->Text3, f->Text5, f->Text6})
            EXPECT_TRUE(wh::isRed(box)) << box->objectName().toStdString();
        ASSERT_TRUE(f->Command4->isEnabled());
        ASSERT_TRUE(dialogs().boxes.empty());

        // Runs the failing calculation, expects exactly this warning text, and compares the window
        // with the fresh snapshot through the third callback.
        testing_support::expectWarned([&] { calculate(bad.s, bad.l); }, QStringLiteral("DEĞERLERİ GİRİNİZ..."),
                                      [&] { EXPECT_EQ(shownResults(), fresh); });
        EXPECT_EQ(results(), (QStringList{"", "", "", ""}));
        EXPECT_EQ(f->Text1->text(), bad.s);  // the inputs stay as typed
        EXPECT_EQ(f->Text2->text(), bad.l);
        // The captured boxes are cleared so the next iteration's check that no box opened starts
        // from nothing.
        dialogs().reset();
    }
    // The next good calculation computes as ever.
    calculate("10000", "10");
    EXPECT_EQ(results(), (QStringList{"9.53", "902", "10.02", "167.35"}));
    EXPECT_EQ(f->Label13->text(), "3x SWALLOW (AWG 3)  Çelik Özlü Alüminyum İletkenin Akım Taşıma Kapasitesi 160 Amperdir.");
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(dialogs().boxes.empty());
}

// "Temizle" empties the results as a failed calculation does: both give back
// the look of the fresh window (verdicts empty where they stand, the judged
// boxes in the theme's colour, not white). Before each emptying the 34.5 kV
// SWALLOW line (K 0.953, C 0.902, Iz 160) with S = 10000 kVA, l = 10 km shows
// e = 0.953 × 0.0001 × 10000 × 10 = 9.53 %, ΔP = 0.902 × 10⁻⁶ × 10000² × 10
// = 902 kW, 902 / 9000 × 100 = 10.02 % and I = 10000 / (√3 × 34.5) =
// 167.35 A, all three judged red.
class Form33UnderATintedTheme : public Form33Test {
protected:
    // Gtest constructs fixture members before `SetUp` runs, so the tinted theme is already in
    // place when the form is loaded.
    testing_support::TintedDesktop theme;
};

TEST_F(Form33UnderATintedTheme, ClearAndAFailureBothGiveBackTheFreshLook) {
    const testing_support::Shown fresh = shownResults();
    for (QLineEdit* box : {f->Text3, f->Text5, f->Text6})
        ASSERT_EQ(ui::backColor(box), testing_support::TintedDesktop::base()) << box->objectName().toStdString();
    // The helper gets the snapshot getter and the fresh look, a setup that leaves red results, the
    // clear button `Command3`, a failing calculation with an empty length, and the warning text
    // expected for it.
    vd::expectClearAndFailureAlike([&] { return shownResults(); }, fresh, [&] {
        calculate("10000", "10");
        ASSERT_EQ(results(), (QStringList{"9.53", "902", "10.02", "167.35"}));
        for (QLineEdit* box : {f->Text3, f->Text5, f->Text6})
            ASSERT_TRUE(wh::isRed(box)) << box->objectName().toStdString();
        ASSERT_TRUE(f->Command4->isEnabled());
    }, f->Command3, [&] { calculate("10000", ""); }, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
}

TEST_F(Form33Test, MissingInputs) {
    struct Row {
        const char *s, *l;
        QSet<QString> red;
    };
    const Row rows[] = {
        {"1000", "", {"Text2"}},
        {"", "", {"Text1", "Text2"}},
        {".", "2", {}},
    };
    for (const Row& r : rows) {
        QSet<QString> red;
        // The hook runs while the warning box is open, so it records which input boxes are red at
        // that moment. A lone "." marks neither box.
        dialogs().whileOpen = [&](const testing_support::Box&) {
            for (QLineEdit* b : {f->Text1, f->Text2})
                if (wh::isRed(b))
                    red.insert(b->objectName());
        };
        calculate(r.s, r.l);
        // The hook captures the loop-local `red` by reference, so it is removed before that set
        // goes out of scope.
        dialogs().whileOpen = nullptr;
        SCOPED_TRACE(r.s);
        // Each failure shows exactly one message box, leaves the results empty and keeps the
        // report button off.
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(red, r.red);
        EXPECT_EQ(results(), (QStringList{"", "", "", ""}));
        EXPECT_FALSE(f->Command4->isEnabled());
        dialogs().reset();
    }
}

TEST_F(Form33Test, ReportFollowsOnlyTheCalculationItShows) {
    calculate("1000", "2");
    // Pressing calculate again before each change re-enables the report with the current inputs.
    // No tick follows the change, so the report button is disabled by the change itself.
    const auto disarms = [&](const std::function<void()>& change) {
        ui::press(f->Command1);
        EXPECT_TRUE(f->Command4->isEnabled());
        change();
        EXPECT_FALSE(f->Command4->isEnabled());
    };
    disarms([&] { ui::press(f->Option3); });
    disarms([&] { ui::press(f->Option7); });
    // `Option9` is an underground laying while the overhead type is chosen, and pressing it still
    // disables the report.
    disarms([&] { ui::press(f->Option9); });   // a laying of the hidden frame
    disarms([&] { f->Combo3->setCurrentIndex(2); });
    disarms([&] { wh::type(f->Text2, "3"); });
    disarms([&] { ui::press(f->Option2); });
}

TEST_F(Form33Test, ClearRestoresTheDefaults) {
    ui::press(f->Option2);
    ui::press(f->Option13);
    ui::press(f->Option8);
    f->Combo3->setCurrentIndex(3);
    f->Combo1->setCurrentIndex(2);
    calculate("1000", "2");
    // The tick after clearing lets the timers bring the coefficients back to the default SWALLOW
    // value of 0.953.
    ui::press(f->Command3);
    tick();
    EXPECT_EQ(results(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(f->Text2->text(), "");
    for (QLabel* l : {f->Label11, f->Label12, f->Label13, f->Label14})
        EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    for (QLineEdit* box : {f->Text3, f->Text5, f->Text6})
        EXPECT_TRUE(wh::isWindowColour(box)) << box->objectName().toStdString();
    for (QRadioButton* o : {f->Option1, f->Option4, f->Option5, f->Option10})
        EXPECT_TRUE(o->isChecked());
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_EQ(f->Combo3->currentIndex(), 0);
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->Coefficients.k, 0.953);
}

TEST_F(Form33Test, NumberBoxesTakeDigitsAndOnePoint) {
    f->showWindow();
    wh::type(f->Text1, "12a3.4");
    // The letter is dropped, and digits and the single point are kept.
    EXPECT_EQ(f->Text1->text(), "12.34");
    wh::type(f->Text2, "x5");
    EXPECT_EQ(f->Text2->text(), ".5");
}

TEST_F(Form33Test, CompanionsOpenAndCloseOnReturn) {
    f->showWindow();
    f->mn_guc->trigger();
    // The power menu and the current menu open the same companion window at different tabs, 5 and
    // 3.
    EXPECT_EQ(ui::form("Form10")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 5);
    f->mn_akım->trigger();
    EXPECT_EQ(ui::form("Form10")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 3);
    f->mn_uzunluk->trigger();
    EXPECT_EQ(ui::form("Form12")->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
    f->mn_gucc->trigger();
    EXPECT_TRUE(ui::form("Form30")->isVisible());
    // `Form30` opened from here hides its own `Command3`.
    EXPECT_TRUE(wh::buttonOf("Form30", "Command3")->isHidden());
    // The return button shows `Form1` and hides this window and every companion, whether or not it
    // was opened.
    ui::press(f->Command2);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
    for (const char* w : {"Form10", "Form12", "Form30", "Form52"})
        EXPECT_FALSE(ui::form(QString::fromLatin1(w))->isVisible()) << w;
}

// Companions never opened are loaded by the return and stay hidden.
TEST_F(Form33Test, ReturnLoadsAndHidesCompanionsNeverOpened) {
    vd::returnLoadsAndHidesCompanions(f, f->Command2, {"Form10", "Form12", "Form30", "Form52"});
}

TEST_F(Form33Test, CorrectionFactorsOpenAsACompanion) {
    f->showWindow();
    // The menu item must be enabled before it is triggered. The companion then shows its
    // `Command6` and hides `Command3`.
    ASSERT_TRUE(f->mn_akımtasımaduzeltme->isEnabled());
    f->mn_akımtasımaduzeltme->trigger();
    EXPECT_TRUE(ui::form("Form52")->isVisible());
    EXPECT_FALSE(wh::buttonOf("Form52", "Command6")->isHidden());
    EXPECT_TRUE(wh::buttonOf("Form52", "Command3")->isHidden());
    ui::press(f->Command2);
    EXPECT_FALSE(ui::form("Form52")->isVisible());
}

TEST_F(Form33Test, OpensAsASectionFromBothMenusAndReturns) {
    // The window must open from the `mn_OGGERD` menu of `Form1` and from `Command1` of `Form40`,
    // and return through `Command2`.
    vd::opensFromMenusAndReturns(f, f->Command2, {{"Form1", "mn_OGGERD"}, {"Form40", "Command1"}}, [] {});
}

} // namespace
