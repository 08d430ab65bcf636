/*
 * Drives the cable short-circuit window's two tabs through their widgets. The withstand tab has
 * three modes chosen by Option1, Option2 and Option7, which compute a section, a current or a
 * time. The minimum-current tab computes Ikmin and judges it against the breaker's magnetic trip
 * current. Helpers enter the worked examples, and saveReport captures a saved report's bytes under
 * a Turkish charset. The tests check mode captions and the movement of the section list, results
 * and verdict colours, byte-exact reports, and navigation from the cable menu. They also check
 * that failures, clears, mode changes and typed-over results withdraw the tab's report button,
 * Command4 or Command8.
 */
#include "protection/Form37.h"
#include "protection/companions.h"
#include "protection/report_bytes.h"
#include "shell/Form1.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/report.h"

namespace {

using testing_support::dialogs;

// The tests read load-time defaults right after this call, so they rely on each window starting in
// its loaded state.
Form37* window() { return wh::openShown<Form37>(); }

// Returns the raw bytes the report button wrote to the named file in the test temp directory.
std::string saveReport(QAbstractButton* button, const char* name) {
    // The charset is set to ISO-8859-9 so the Turkish letters are written as single bytes,
    // matching reportBytes. It is set back to empty after the press.
    ui::setReportCharset("ISO-8859-9");
    const QString path = testing_support::tempDir() + QStringLiteral("/") + QString::fromLatin1(name);
    // answerSave queues the path for the save dialog that the press opens.
    dialogs().answerSave(path);
    ui::press(button);
    ui::setReportCharset("");
    return wh::readBytes(path);
}

// The worked examples of each mode, entered and calculated.
void sectionExample(Form37* f) {  // PVC, copper, 10 kA for 1 s
    // Option1 selects section mode, and Option3 and Option6 select PVC and copper.
    ui::press(f->Option1);
    ui::press(f->Option3);
    ui::press(f->Option6);
    wh::type(f->Text1, "10");
    wh::type(f->Text2, "1");
    ui::press(f->Command1);
}
// Option2 selects current mode, Option4 XLPE and Option5 aluminium. Isc = 87·95/√0.5 =
// 8265/0.70711 = 11688.48 A, shown as 11.68848 kA.
void currentExample(Form37* f) {  // XLPE, aluminium, 95 mm² for 0.5 s
    ui::press(f->Option2);
    ui::press(f->Option4);
    ui::press(f->Option5);
    // Entry 10 of the section list is 95 mm².
    f->Combo1->setCurrentIndex(10);
    wh::type(f->Text2, "0.5");
    ui::press(f->Command1);
}
// Option7 selects time mode. The result is t = (96.4·120/10000)² = 1.34 s.
void timeExample(Form37* f) {  // PVC, copper, 10 kA on 120 mm²
    ui::press(f->Option7);
    ui::press(f->Option3);
    ui::press(f->Option6);
    wh::type(f->Text1, "10");
    // Entry 11 of the section list is 120 mm².
    f->Combo1->setCurrentIndex(11);
    ui::press(f->Command1);
}
// Runs with voltage Text4 and setting Combo4 as they stand, "400" and "10" on a loaded window.
void minimumExample(Form37* f, const char* length) {  // 400 V, copper, 2.5 mm², 16 A set to 10
    wh::type(f->Text5, length);
    // Entry 1 of the second section list is 2.5 mm².
    f->Combo2->setCurrentIndex(1);
    wh::type(f->Text6, "16");
    ui::press(f->Command6);
}

// Section mode is current on load, so the section list is hidden because the section is the
// result. Both report buttons start disabled.
TEST(Form37, LoadsInSectionModeWithItsLists) {
    Form37* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kablonun Dayanacağı Kısa Devre Akımı Hesaplama"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_TRUE(f->Option6->isChecked());
    EXPECT_TRUE(f->Option8->isChecked());
    EXPECT_EQ(f->Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("400"));
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_FALSE(f->Command8->isEnabled());
    // The withstand list runs up to 400 mm² and the minimum-current list up to 300 mm².
    ASSERT_EQ(f->Combo1->count(), 17);
    ASSERT_EQ(f->Combo2->count(), 16);
    EXPECT_EQ(f->Combo1->itemText(16), QStringLiteral("400"));
    EXPECT_EQ(f->Combo2->itemText(15), QStringLiteral("300"));
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("1.5"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("1.5"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("Yok"));
    EXPECT_EQ(f->Combo4->currentText(), QStringLiteral("10"));
    EXPECT_EQ(f->Combo4->count(), 10);
    // The setting times In is the breaker's magnetic trip current, not its breaking capacity.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label17"))->text(),
              QStringLiteral("Şalter Manyetik Açma Akımı Ayarını Seçiniz"));
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Kablo Bağlantı Noktasındaki Oluşabilecek Kısa Devre Akımını Giriniz"));
    EXPECT_EQ(f->Label5->text(), QStringLiteral("Kablonun Minimum Olması Gereken Kesiti"));
    EXPECT_TRUE(f->Combo1->isHidden());
    // The default and cancel buttons follow the tab: Command1 and Command2 here, Command6 and
    // Command7 on tab 1.
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
    f->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f->defaultButton(), f->Command6);
    EXPECT_EQ(f->cancelButton(), f->Command7);
}

TEST(Form37, ModesMoveTheSectionListAndSetTheirCaptions) {
    Form37* f = window();
    // text1, text2 and combo say which inputs are visible. comboLeftPx is where the section list
    // should sit, relative to Text1 at 8. label2 and label6 are the expected input caption and
    // result unit.
    struct Case { QRadioButton* option; bool text1; bool text2; bool combo; int comboLeftPx; const char* label2;
                  const char* label6; };
    // Option1 comes last so the list is also checked moving back and hiding again. In current mode
    // it takes Text1's place, and in time mode it sits beside Text1.
    const Case cases[] = {
        {f->Option2, false, true, true, 8, "Kısa Devreye Maruz Kalma Zamanını Giriniz", "kA"},
        {f->Option7, true, false, true, 280, "Kablonun Kesitini Seçiniz", "s"},
        {f->Option1, true, true, false, 8, "Kısa Devreye Maruz Kalma Zamanını Giriniz", "mm²"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option->objectName().toStdString());
        ui::press(c.option);
        EXPECT_EQ(!f->Text1->isHidden(), c.text1);
        EXPECT_EQ(!f->Text2->isHidden(), c.text2);
        EXPECT_EQ(!f->Combo1->isHidden(), c.combo);
        if (c.combo) {
            // Measured against Text1's position, so the check does not depend on where the group
            // box puts its children.
            EXPECT_EQ(f->Combo1->x() - f->Text1->x(), c.comboLeftPx - 8);
        }
        EXPECT_EQ(f->Label2->text(), QString::fromUtf8(c.label2));
        EXPECT_EQ(f->Label6->text(), QString::fromUtf8(c.label6));
    }
}

// Covers the three withstand modes in turn through the controls, without reports.
TEST(Form37, WithstandThroughTheControls) {
    Form37* f = window();
    sectionExample(f);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("103.73"));
    EXPECT_TRUE(f->Command4->isEnabled());
    // Another insulation changes nothing until the next calculation.
    ui::press(f->Option4);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("103.73"));
    EXPECT_TRUE(f->Command4->isEnabled());

    // A mode change empties the result and disables the report at once, because the result would
    // now name a different quantity.
    ui::press(f->Option2);
    EXPECT_EQ(f->Text3->text(), QString());
    EXPECT_FALSE(f->Command4->isEnabled());
    currentExample(f);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("11.68848"));
    timeExample(f);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("1.34"));
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Another mode names the withstand inputs and result anew: the result of the
// last mode and its report go, while the other tab's stay; the insulation,
// the conductor and the section list keep their choices, and "Hesapla"
// computes the new quantity from them. PVC copper, k 96.4 (the table of k):
// on 120 mm² a 10 kA fault lasts t = (96.4·120/10000)² = 1.34 s; then, for
// the time box's "1" s, Isc = k·S/√t = 96.4·120/√1 = 11568 A = 11.568 kA.
TEST(Form37, AnotherModeEmptiesTheResultAndKeepsTheChoices) {
    Form37* f = window();
    minimumExample(f, "100");
    timeExample(f);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("1.34"));
    ASSERT_TRUE(f->Command4->isEnabled());

    // Going from time mode to current mode swaps the captions and empties the result. Insulation,
    // conductor, the section list and the time box keep their choices.
    ui::press(f->Option2);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Kablonun Kesitini Seçiniz"));
    EXPECT_EQ(f->Label3->text(), QStringLiteral("mm²"));
    EXPECT_EQ(f->Label5->text(), QStringLiteral("Kablonun Maksimum Dayanacağı Kısa Devre Akım Değeri"));
    EXPECT_EQ(f->Label6->text(), QStringLiteral("kA"));
    EXPECT_EQ(f->Text3->text(), QString());
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_TRUE(f->Option6->isChecked());
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("120"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text7->text(), QStringLiteral("0.148"));
    EXPECT_TRUE(f->Command8->isEnabled());

    // Isc is computed from the kept 120 mm² and the time box's 1 s, as worked out above the test.
    ui::press(f->Command1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("11.568"));
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Each tab's "Temizle" leaves that tab's results as the fresh window shows
// them, as a failed calculation does: a verdict's colour goes with its
// caption, and the report is withdrawn.
TEST(Form37, ClearLeavesEachTabsResultsAsTheFreshWindowShowsThem) {
    Form37* f = window();
    // calculate fills and runs the tab. results lists what the clear must restore, report is the
    // tab's report button and clear is its clear button.
    struct Case { const char* tab; void (*calculate)(Form37*); QList<QWidget*> results; QAbstractButton* report;
                  QAbstractButton* clear; };
    const Case cases[] = {
        {"withstand", sectionExample, {f->Text3}, f->Command4, f->Command2},
        // 0.148 kA below the trip current 0.16 kA: the red verdict.
        {"minimum", [](Form37* w) { minimumExample(w, "100"); }, {f->Text7, f->Label20}, f->Command8, f->Command7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // The report button is included so its enabled state is part of the comparison.
        const testing_support::Shown fresh = testing_support::shown(c.results, {c.report});
        c.calculate(f);
        ASSERT_TRUE(c.report->isEnabled());
        ui::press(c.clear);
        // After the clear, text, colour and report state must all equal the load-time snapshot.
        EXPECT_EQ(testing_support::shown(c.results, {c.report}), fresh);
    }
}

// Each failing withstand run must warn, paint exactly the inputs named, empty the result and
// disable the report.
TEST(Form37, WithstandFailuresWarnAndEmptyTheResult) {
    Form37* f = window();
    struct Case { QRadioButton* mode; const char* text1; const char* text2; bool red1; bool red2; };
    const Case cases[] = {
        {f->Option2, "", "0", true, false},   // t = 0; the hidden empty current box is painted
        {f->Option2, "", "", true, true},
        {f->Option7, "0", "1", false, false}, // Isc = 0
    };
    for (const auto& c : cases) {
        ui::press(c.mode);
        // A stale "7" is put in the result first, so the check can see that the failure empties
        // it.
        f->Text3->setText(QStringLiteral("7"));
        dialogs().reset();
        wh::type(f->Text1, c.text1);
        wh::type(f->Text2, c.text2);
        bool red1 = false, red2 = false;
        // Colours are sampled while the warning is open.
        dialogs().whileOpen = [&](const testing_support::Box&) {
            red1 = wh::isRed(f->Text1);
            red2 = wh::isRed(f->Text2);
        };
        ui::press(f->Command1);
        dialogs().whileOpen = nullptr;
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
        EXPECT_EQ(red1, c.red1);
        EXPECT_EQ(red2, c.red2);
        EXPECT_EQ(f->Text3->text(), QString());
        EXPECT_FALSE(f->Command4->isEnabled());
    }
}

// A "Hesapla" of either tab that ends in the warning leaves none of that
// tab's results of the last good run, and its report disabled; the next
// good run computes as before.
//   Tab 0, PVC copper (k 96.4), 10 kA for 1 s: S = √(10000²·1)/96.4 = 103.73 mm².
//   Tab 1, 400 V, copper, 100 m of 2.5 mm², no parallel cable (Ksec 1, Kpar 1):
//     Ikmin = 0.8·400/(1.5·0.018·2·100/2.5) = 320/2.16 = 148 A = 0.148 kA, below
//     the 16 A breaker's magnetic trip current 10·16/1000 = 0.16 kA: not protected.
TEST(Form37, AFailedCalculationLeavesNoResultOfTheLastOne) {
    // results pairs with good element by element. failing is the input cleared to force the
    // warning.
    Form37* f = window();
    struct Case { const char* tab; void (*calculate)(Form37*); QList<QWidget*> results; QStringList good;
                  QAbstractButton* button; QAbstractButton* report; QLineEdit* failing; };
    const Case cases[] = {
        {"withstand", sectionExample, {f->Text3}, {"103.73"}, f->Command1, f->Command4, f->Text1},
        {"minimum", [](Form37* w) { minimumExample(w, "100"); }, {f->Text7, f->Label20},
         {"0.148", "Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Küçük Olduğu İçin Kablo "
                   "Korunmayacaktır..."},
         f->Command6, f->Command8, f->Text6},
    };
    // The report button rides along, so its enabled flag is compared too.
    const auto shownResults = [](const Case& c) { return testing_support::shown(c.results, {c.report}); };
    std::vector<testing_support::Shown> fresh;
    for (const auto& c : cases) {
        fresh.push_back(shownResults(c));
        // On load both tabs show empty results and a disabled report.
        EXPECT_EQ(fresh.back().texts, QStringList(int(c.results.size()), QString()));
        EXPECT_EQ(fresh.back().enabled, QList<bool>{false});
    }
    // The verdict caption's load-time colour. A failed run must put it back, not leave the red of
    // the last run.
    const QColor freshVerdict = ui::foreColor(f->Label20);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tab);
        dialogs().reset();
        c.calculate(f);
        EXPECT_EQ(shownResults(c).texts, c.good);
        EXPECT_TRUE(c.report->isEnabled());

        // Emptying Text1 in section mode removes the fault current. Emptying Text6 in the minimum
        // tab removes the breaker current.
        c.failing->clear();
        testing_support::expectWarned(c.button, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [&] {
            EXPECT_EQ(shownResults(c), fresh[i]);
            EXPECT_EQ(ui::foreColor(f->Label20), freshVerdict);
        });

        // Running the example again after the warning must reproduce the good results and
        // re-enable the report.
        c.calculate(f);
        EXPECT_EQ(shownResults(c).texts, c.good);
        EXPECT_TRUE(c.report->isEnabled());
    }
}

// Each mode's report must match reportBytes byte for byte, and the save dialog is offered a file
// name chosen by mode.
TEST(Form37, WithstandReportsByteForByte) {
    Form37* f = window();
    // S = √(10000²·1)/96.4 = 103.73 mm², which the report spells out step by step.
    sectionExample(f);
    EXPECT_EQ(saveReport(f->Command4, "a.txt"),
              protection_test::reportBytes({
                  "Kısa Devre Akımına Göre Kablonun Minimum Kesit Hesabı:",
                  "İzalasyon Seçeneği: PVC",
                  "Kablo İletken Çeşidi: Bakır",
                  "Kablonun Bağlantı Noktasındaki Oluşabilecek Kısa Devre Akımı: 10 kA",
                  "Kablonun Kısa Devreye Maruz Kalma Zamanı: 1 Saniye",
                  "",
                  "Amper = kA x 1000",
                  "Amper = 10 x 1000",
                  "Amper = 10000",
                  "",
                  "S = Karekök(Isc^2 x t) / k",
                  "S = Karekök(10000^2 x 1 ) / 96.4",
                  "S = 103.73 mm²",
              }));
    EXPECT_EQ(dialogs().last().fileName, QStringLiteral("Kısa Devre Akımına Göre Kablonun Kesit Hesabı"));
    // An edited input withdraws the report of the last calculation.
    wh::type(f->Text1, "12");
    // Typing into an input is enough to disable the report, before any new calculation.
    EXPECT_FALSE(f->Command4->isEnabled());

    currentExample(f);
    EXPECT_EQ(saveReport(f->Command4, "b.txt"),
              protection_test::reportBytes({
                  "Kablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri Hesabı:",
                  "İzalasyon Seçeneği: XLPE",
                  "Kablo İletken Çeşidi: Alüminyum",
                  "Kablonun Kesiti: 95 mm²",
                  "Kablonun Kısa Devreye Maruz Kalma Zamanı: 0.5 Saniye",
                  "",
                  "Isc = k x S / Karekök(t)",
                  "Isc = 87 x 95 / Karekök(0.5)",
                  "Isc = 11.68848 kA",
              }));
    EXPECT_EQ(dialogs().last().fileName, QStringLiteral("Kablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri"));

    // Time mode reports the same conversion of kA to amperes, then the squared formula.
    timeExample(f);
    EXPECT_EQ(saveReport(f->Command4, "c.txt"),
              protection_test::reportBytes({
                  "Kablonun Maksimum Dayanacağı Kısa Devre Zamanı:",
                  "İzalasyon Seçeneği: PVC",
                  "Kablo İletken Çeşidi: Bakır",
                  "Kablonun Bağlantı Noktasındaki Oluşabilecek Kısa Devre Akımı: 10 kA",
                  "Kablonun Kesiti: 120 mm²",
                  "",
                  "Amper = kA x 1000",
                  "Amper = 10 x 1000",
                  "Amper = 10000",
                  "",
                  "t = (k x S / Isc)^2",
                  "t = (96.4 x 120 / 10000)^2",
                  "t = 1.34 Saniye",
              }));
    EXPECT_EQ(dialogs().last().fileName, QStringLiteral("Kablonun Maksimum Dayanacağı Kısa Devre Zamanı"));
}

TEST(Form37, MinimumCurrentAgainstTheBreaker) {
    Form37* f = window();
    f->SSTab1->setCurrentIndex(1);
    // section, parallel and setting are list indices. shown is the expected Ikmin in kA, and
    // colour is the caption colour value expected with it.
    struct Case { bool aluminium; const char* length; int section; int parallel; const char* breaker; int setting;
                  const char* shown; int colour; };
    // Halving the 100 m length doubles Ikmin, from 0.148 to 0.296, which passes the 0.16 kA trip.
    // The two 1000 A cases scale by 58/20 = 2.9, from 9.706 to 28.148, and cross their trip
    // between them.
    const Case cases[] = {
        {false, "100", 1, 0, "16", 6, "0.148", 255},
        {false, "50", 1, 0, "16", 6, "0.296", 32768},
        {false, "58", 10, 0, "1000", 6, "9.706", 255},
        {false, "20", 10, 0, "1000", 6, "28.148", 32768},
        {true, "200", 15, 1, "1000", 0, "8.533", 32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ui::press(c.aluminium ? f->Option9 : f->Option8);
        wh::type(f->Text5, c.length);
        f->Combo2->setCurrentIndex(c.section);
        f->Combo3->setCurrentIndex(c.parallel);
        wh::type(f->Text6, c.breaker);
        f->Combo4->setCurrentIndex(c.setting);
        ui::press(f->Command6);
        EXPECT_EQ(f->Text7->text(), QString::fromLatin1(c.shown));
        // Colour 255 goes with the "not protected" caption and 32768 with the "protected" one, as
        // the next check pairs them.
        EXPECT_EQ(ui::foreColor(f->Label20), ui::vbColor(unsigned(c.colour)));
        // The caption is chosen by the same comparison as the colour.
        EXPECT_EQ(f->Label20->text(),
                  c.colour == 255
                      ? QStringLiteral("Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Küçük Olduğu İçin "
                                       "Kablo Korunmayacaktır...")
                      : QStringLiteral("Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Büyük Olduğu İçin "
                                       "Kablo Korunacaktır..."));
        EXPECT_TRUE(f->Command8->isEnabled());
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form37, MinimumCurrentAtTheCapacityGetsNoVerdict) {
    Form37* f = window();
    minimumExample(f, "100");
    // The shown Ikmin equals the trip current, and the caption stays empty rather than taking
    // either verdict.
    wh::type(f->Text6, "14.8");  // 10 × 14.8 A = 0.148 kA, the current shown
    ui::press(f->Command6);
    EXPECT_EQ(f->Text7->text(), QStringLiteral("0.148"));
    EXPECT_EQ(f->Label20->text(), QString());
}

TEST(Form37, MinimumCurrentFailures) {
    Form37* f = window();
    minimumExample(f, "100");
    // Without a breaker current the new Ikmin is already shown: it goes with
    // the verdict of the last run.
    wh::type(f->Text5, "50");
    // The length has just changed, so the new Ikmin is computed before the missing breaker current
    // stops the run.
    f->Text6->clear();
    bool red = false;
    // Only the missing breaker box is painted. The length box holds a valid 50 and must stay
    // unpainted.
    dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text6) && !wh::isRed(f->Text5); };
    ui::press(f->Command6);
    dialogs().whileOpen = nullptr;
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
    EXPECT_TRUE(red);
    // The new Ikmin, the old verdict and the report all go together.
    EXPECT_EQ(f->Text7->text(), QString());
    EXPECT_EQ(f->Label20->text(), QString());
    EXPECT_FALSE(f->Command8->isEnabled());
    // A length of 0 divides by zero: warned, nothing painted.
    dialogs().reset();
    // With a length of 0 the resistance term becomes 0 and the division has no value.
    wh::type(f->Text5, "0");
    wh::type(f->Text6, "16");
    // The voltage box is included to check that none of the inputs is painted.
    dialogs().whileOpen = [&](const testing_support::Box&) {
        red = wh::isRed(f->Text4) || wh::isRed(f->Text5) || wh::isRed(f->Text6);
    };
    ui::press(f->Command6);
    dialogs().whileOpen = nullptr;
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_FALSE(red);
}

TEST(Form37, MinimumReportByteForByteAndClear) {
    Form37* f = window();
    minimumExample(f, "100");
    // The report spells out the Ikmin and trip-current steps and ends with the verdict caption.
    EXPECT_EQ(saveReport(f->Command8, "m.txt"),
              protection_test::reportBytes({
                  "Minimum Kısa Devre Akımı Hesabı:",
                  "Şebeke Gerilimi: 400 Volt",
                  "Kablo İletken Çeşidi: Bakır",
                  "Kablo İletken Özdirenci: 0.018 Ohm mm²/m",
                  "Kablo Uzunluğu: 100 metre",
                  "Kablo Kesiti: 2.5 mm²",
                  "Parelel Kablo Sayısı: Yok",
                  "Kompak Şalter Akımı: 16 Amper",
                  "Şalter Manyetik Açma Akımı Ayarı: 10",
                  "",
                  "Minimum Kısa Devre Akımı = (0.8 x Şebeke Gerilimi x 95 mm² Büyük Kablolar için Düzeltme Katsayısı x "
                  "Parelel Kablolar İçin Düzeltme Katsayısı) / (1.5 x Özdirenç x (2 x Kablo Uzunluğu / Kablo Kesiti))",
                  "Ikmin = (0.8 x Ur x Ksec x Kpar) / (1.5 x p x (2 x L / S))",
                  "Ikmin = (0.8 x 400 x 1 x 1) / (1.5 x 0.018 x (2 x 100 / 2.5))",
                  "Ikmin = 0.148 kA",
                  "",
                  "Şalter Manyetik Açma Akımı = Kompak Şalter Akımı x Şalter Manyetik Açma Akımı Ayarı",
                  "Şalter Manyetik Açma Akımı = 16 x 10 / 1000",
                  "Şalter Manyetik Açma Akımı = 0.16 kA",
                  "",
                  "Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Küçük Olduğu İçin Kablo Korunmayacaktır...",
              }));
    EXPECT_EQ(dialogs().last().fileName, QStringLiteral("Minimum Kısa Devre Akımı Hesabı"));
    // Command7 clears the minimum tab. Its report is withdrawn along with the result.
    ui::press(f->Command7);
    EXPECT_FALSE(f->Command8->isEnabled());
    // The voltage returns to its load value of 400, while length, breaker and result are emptied.
    EXPECT_EQ(f->Text4->text(), QStringLiteral("400"));
    for (QLineEdit* box : {f->Text5, f->Text6, f->Text7})
        EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(f->Label20->text(), QString());
    // The section list keeps 2.5 mm² rather than going back to its first entry.
    EXPECT_EQ(f->Combo2->currentIndex(), 1);
}

// A result typed over withdraws its tab's report until the tab's next
// calculation: the report would print the typed text beside the values kept
// from the calculation (Ikmin typed as 5 kA above the verdict of 0.148 kA).
TEST(Form37, AResultTypedOverDisablesItsReportUntilTheNextCalculation) {
    Form37* f = window();
    // result is the box typed over, report is the tab's own report, otherReport belongs to the
    // other tab, and shown is the value a rerun must restore.
    struct Case {
        const char* what;
        void (*calculate)(Form37*);
        QLineEdit* result;
        QAbstractButton* report;
        QAbstractButton* otherReport;
        const char* shown;
    };
    // Time mode is run last, so the next case's sectionExample switches back to section mode
    // itself.
    const Case cases[] = {
        {"section", sectionExample, f->Text3, f->Command4, f->Command8, "103.73"},
        {"current", currentExample, f->Text3, f->Command4, f->Command8, "11.68848"},
        {"time", timeExample, f->Text3, f->Command4, f->Command8, "1.34"},
        {"minimum", [](Form37* w) { minimumExample(w, "100"); }, f->Text7, f->Command8, f->Command4, "0.148"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tabs are run first so that both reports start enabled.
        sectionExample(f);
        minimumExample(f, "100");
        c.calculate(f);
        ASSERT_TRUE(c.report->isEnabled());
        ASSERT_TRUE(c.otherReport->isEnabled());
        // typeOver replaces the result's text as a user edit would.
        wh::typeOver(c.result, "5");
        EXPECT_FALSE(c.report->isEnabled());
        // Only the edited tab's report is withdrawn.
        EXPECT_TRUE(c.otherReport->isEnabled());
        // Recalculating overwrites the typed "5" and brings the report back.
        c.calculate(f);
        EXPECT_TRUE(c.report->isEnabled());
        EXPECT_EQ(c.result->text(), QString::fromLatin1(c.shown));
    }
}

// The note button Command5 shows a different text for each mode. The section menu action converts
// a diameter to mm².
TEST(Form37, NotesAndTheSectionCalculator) {
    Form37* f = window();
    const QString notes[] = {
        QStringLiteral("Hesaplanan Kesit Değerine göre uygulamada bir üst kesiti seçiniz"),
        QStringLiteral("Hesaplanan Sonuca göre;\nKablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri\nKablonun Bağlantı "
                       "Yapıldığı yerde Oluşabilecek Kısa Devre Akımı Değerinden Büyük Olmalıdır..."),
        QStringLiteral("Hesaplanan Sonuca göre;\nKabloya Zarar Gelmemesi İçin Koruma Cihazının Bu Zamandan Daha Önce "
                       "Açması İçin Uygun Koruma Cihazının Seçilmesi ve Ayarlanması Gerekmektedir..."),
    };
    // Notes are indexed by mode in the order section, current, time.
    QRadioButton* modes[] = {f->Option1, f->Option2, f->Option7};
    for (int i = 0; i < 3; ++i) {
        ui::press(modes[i]);
        ui::press(f->Command5);
        EXPECT_EQ(dialogs().last().text, notes[i]);
        EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    }
    // The comma is read as a decimal point: π·2.5²/4 = 4.91 mm².
    dialogs().answerInput(QStringLiteral("2,5"));
    f->mn_Kesit->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("İletkenin Kesiti 4.91 mm²'dir."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
    // std::nullopt answers the input dialog as cancelled, which ends in the single-value warning.
    dialogs().answerInput(std::nullopt);
    f->mn_Kesit->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
}

TEST(Form37, OpensFromTheCableMenuAndReturns) {
    ui::Form* menu = ui::form(QStringLiteral("Form40"));
    menu->showWindow();
    // Command10 on the cable menu Form40 opens this window.
    QAbstractButton* opener = wh::buttonOf("Form40", "Command10");
    ASSERT_TRUE(opener->isEnabled());
    ui::press(opener);
    Form37* f = ui::form<Form37>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(menu->isVisible());
    // Each menu action is paired with the form name and number the helper checks it against.
    // Command3 is the button used to return.
    protection_test::checkCompanionsAndReturn(f,
                                              {{f->mn_gerilim, "Form10", 4},
                                               {f->mn_akım, "Form10", 3},
                                               {f->mn_uzunluk, "Form12", 0},
                                               {f->mn_alan, "Form12", 1},
                                               {f->mn_cokkesıt, "Form25", 12}},
                                              f->Command3);
}

} // namespace
