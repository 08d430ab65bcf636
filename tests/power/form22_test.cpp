/*
 * Drives the single-load compensation window. It shows the same results SingleLoad computes:
 * current in Text1, capacitor power in Text7, capacitance in Text8 and delta capacitance in Text9.
 * Text9 and its labels appear only in three-phase. The helper opens the window, picks the phase,
 * types power, current and frequency, picks both cos lists and presses Command1. The tests cover
 * the phase option, warnings, clearing, the saved reports, when the report button Command4 is
 * enabled, and the extra menus with their companion windows.
 */
#include "ac_expected_reports.h"
#include "ac_window_helpers.h"
#include "power/Form22.h"
#include "ui/registry.h"

#include <functional>
#include <gtest/gtest.h>

using testing_support::dialogs;

namespace {

// The cos values and 50 Hz default to the worked example, so most calls give only phase, power and
// current.
Form22* calculate(bool three, const char* p, const char* i, const char* fi = "0.80", const char* teta = "0.99",
                  const char* f = "50") {
    auto* w = wh::openShown<Form22>();
    ui::press(three ? w->Option2 : w->Option1);
    wh::type(w->Text2, p);
    wh::type(w->Text4, i);
    w->Combo1->setCurrentText(QString::fromLatin1(fi));
    w->Combo2->setCurrentText(QString::fromLatin1(teta));
    wh::type(w->Text5, f);
    ui::press(w->Command1);
    return w;
}

// Current, capacitor power, capacitance and delta capacitance, in that order.
QStringList results(Form22* w) { return {w->Text1->text(), w->Text7->text(), w->Text8->text(), w->Text9->text()}; }

} // namespace

TEST(Form22, LoadsSinglePhase) {
    auto* w = wh::openShown<Form22>();
    EXPECT_EQ(w->windowTitle(), "Alternatif Akımda Endüktif Alıcının Güç Katsayısının Düzeltilmesi - Tek Tek "
                                "Kompanzasyon  ");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->Combo1->currentText(), "0.80");
    EXPECT_EQ(w->Combo2->currentText(), "0.99");
    EXPECT_EQ(w->Text5->text(), "50");
    // shownAmong returns the named widgets that are visible; in single phase none of the delta
    // widgets are.
    EXPECT_EQ(wh::shownAmong(w, {"Label9", "Text9", "Label13"}), QSet<QString>());
    EXPECT_EQ(w->Label8->text(), "Endüktif Alıcıya Bağlanacak Kondansatör'ün Kapasitesi");
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(w->defaultButton(), w->Command1);
    EXPECT_EQ(w->cancelButton(), w->Command3);
    EXPECT_EQ(w->findChild<QWidget*>("Image1")->toolTip(), "Cosinüs Fi");
    EXPECT_EQ(w->findChild<QWidget*>("Image2")->toolTip(), "Cosinüs Teta");
    ui::press(w->Option2);
    EXPECT_EQ(wh::shownAmong(w, {"Label9", "Text9", "Label13"}), QSet<QString>({"Label9", "Text9", "Label13"}));
    EXPECT_EQ(w->Label8->text(), "Endüktif Alıcıya YILDIZ Bağlantı Şeklinde Bağlanacak Kondansatörün Kapasitesi");
}

TEST(Form22, WorkedValues) {
    EXPECT_EQ(results(calculate(false, "1000", "5")), QStringList({"2.43", "0.61", "35.16", ""}));
    // Three-phase: no sqrt 3 on the capacitor power; the capacitances follow the rounded 6.08.
    auto* w = calculate(true, "10000", "20");
    EXPECT_EQ(results(w), QStringList({"9.72", "6.08", "134.03", "44.68"}));
    // The window keeps tan phi of cos 0.80, 0.6 / 0.8 = 0.75.
    EXPECT_DOUBLE_EQ(w->TanFi, 0.75);
    EXPECT_TRUE(w->Command4->isEnabled());
    // Single phase renames the capacitance: the three-phase results go, the
    // hidden delta value with them.
    ui::press(w->Option1);
    EXPECT_EQ(w->Text9->text(), "");
    EXPECT_TRUE(w->Text9->isHidden());
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The phase option renames the capacitance box: a single-phase capacitance
// never stands under the star caption, nor a star one under the single-phase
// caption. Worked by hand for 1000 W, 5 A, cos 0.80 -> 0.99 at 50 Hz:
// tan phi = 0.6 / 0.8 = 0.75, tan theta = sqrt(1 - 0.9801) / 0.99 = 0.142492,
// difference 0.607508. Ic = 5 x 0.80 x 0.607508 = 2.43 A; one phase
// C = 2.430031 / (2 pi 220 x 50) = 35.16 uF; Qc = 1000 x 0.607508 / 1000 =
// 0.61 kVAr. Three-phase from the rounded Qc: star 0.61e9 / (2 pi 380^2 x 50)
// = 13.45 uF, delta 0.61e9 / (6 pi 380^2 x 50) = 4.48 uF.
TEST(Form22, ThePhaseOptionEmptiesTheResultsAndKeepsTheInputs) {
    const QStringList single = {"2.43", "0.61", "35.16", ""};
    const QStringList three = {"2.43", "0.61", "13.45", "4.48"};
    auto* w = calculate(false, "1000", "5");
    ASSERT_EQ(results(w), single);
    // Each step switches phase, checks that the results and report are gone but the inputs stay,
    // then recalculates.
    const struct {
        QRadioButton* option;
        const QStringList& next;
        const char* caption;
    } steps[] = {
        {w->Option2, three, "Endüktif Alıcıya YILDIZ Bağlantı Şeklinde Bağlanacak Kondansatörün Kapasitesi"},
        {w->Option1, single, "Endüktif Alıcıya Bağlanacak Kondansatör'ün Kapasitesi"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.caption);
        ui::press(s.option);
        EXPECT_EQ(w->Label8->text(), QString::fromUtf8(s.caption));
        EXPECT_EQ(results(w), QStringList({"", "", "", ""}));
        EXPECT_FALSE(w->Command4->isEnabled());
        EXPECT_EQ(wh::texts({w->Text2, w->Text4, w->Text5}) << w->Combo1->currentText() << w->Combo2->currentText(),
                  QStringList({"1000", "5", "50", "0.80", "0.99"}));
        ui::press(w->Command1);
        EXPECT_EQ(results(w), s.next);
        EXPECT_TRUE(w->Command4->isEnabled());
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form22, FailuresPaintEmptyBoxesAndLeaveNoResult) {
    auto& d = dialogs();
    // A three-phase run first, so the later failing run starts with results in every box.
    calculate(true, "10000", "20");
    // Each flag starts opposite to its expected value, so a hook that never ran fails.
    bool powerRed = false, currentRed = true;
    auto* w = ui::form<Form22>();
    d.whileOpen = [&](const testing_support::Box&) {
        powerRed = wh::isRed(w->Text2);
        currentRed = wh::isRed(w->Text4);
    };
    // The window clears all results on failure, including those SingleLoad wrote before it reached
    // the empty power.
    calculate(false, "", "5");
    EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERLERİ GİRİNİZ...");
    EXPECT_TRUE(powerRed);
    EXPECT_FALSE(currentRed);
    EXPECT_TRUE(wh::isWindowColour(w->Text2));
    // The current and the capacitance written before the power was read go too.
    EXPECT_EQ(results(w), QStringList({"", "", "", ""}));
    EXPECT_FALSE(w->Command4->isEnabled());

    struct Row {
        const char *p, *i, *fi, *teta, *f;
    };
    // A zero frequency, either cos 0.00 and a "." current each give the same warning.
    for (const Row& r : {Row{"1000", "5", "0.80", "0.99", "0"}, Row{"1000", "5", "0.00", "0.99", "50"},
                         Row{"1000", "5", "0.80", "0.00", "50"}, Row{"1000", ".", "0.80", "0.99", "50"}}) {
        d.reset();
        // The colour hook is dropped, so these rows leave the flags checked above alone.
        d.whileOpen = {};
        calculate(false, r.p, r.i, r.fi, r.teta, r.f);
        EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERLERİ GİRİNİZ...") << r.f << r.fi << r.teta;
    }
}

TEST(Form22, ClearKeepsListsAndOption) {
    auto* w = calculate(true, "10000", "20", "0.70", "0.95", "60");
    // Escape clears the boxes but puts the frequency back to 50 and keeps both cos lists and the
    // phase option.
    QTest::keyClick(w->Text2, Qt::Key_Escape);
    for (QLineEdit* b : {w->Text1, w->Text2, w->Text4, w->Text7, w->Text8, w->Text9})
        EXPECT_EQ(b->text(), "");
    EXPECT_EQ(w->Text5->text(), "50");
    EXPECT_EQ(w->Combo1->currentText(), "0.70");
    EXPECT_EQ(w->Combo2->currentText(), "0.95");
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST(Form22, ReportsOfBothPhases) {
    auto* w = calculate(true, "10000", "20");
    // The saved report equals the expected report from the compensation tests, with CRLF line
    // ends.
    EXPECT_EQ(ac_tests::saveReport(w->Command4, "Tek Tek Kompanzasyon Hesabı"),
              ac_tests::crlf(expected::SingleLoadThreePhase()));
    w = calculate(false, "1000", "5");
    EXPECT_EQ(ac_tests::saveReport(w->Command4, "Tek Tek Kompanzasyon Hesabı"),
              ac_tests::crlf(expected::SingleLoadSinglePhase()));
}

TEST(Form22, ReportOnlyWhileTheInputsStand) {
    auto* w = calculate(false, "1000", "5");
    const std::function<void()> changes[] = {
        [w] { w->Combo1->setCurrentText("0.70"); }, [w] { w->Combo2->setCurrentText("0.95"); },
        [w] { ui::press(w->Option2); },             [w] { QTest::keyClicks(w->Text5, "1"); },
        [w] { QTest::keyClicks(w->Text4, "1"); },   [w] { QTest::keyClicks(w->Text2, "1"); },
    };
    // Recalculates before each change, so each change alone must disable the report.
    for (const auto& change : changes) {
        ui::press(w->Command1);
        ASSERT_TRUE(w->Command4->isEnabled());
        change();
        EXPECT_FALSE(w->Command4->isEnabled());
    }
}

TEST(Form22, MenuExtras) {
    auto& d = dialogs();
    auto* w = calculate(false, "1000", "5");
    d.answerInput(QStringLiteral("10"));
    w->mn_HPHesapla->trigger();
    // 10 HP becomes 7360 W, 736 W for each HP, and is written into the power box.
    EXPECT_EQ(w->Text2->text(), "7360");
    EXPECT_EQ(w->Text7->text(), "0.61");  // nothing recomputed
    EXPECT_EQ(d.last().text, "Girdiğiniz Beygirgücü(HP) Değeri 7360 Watt'a Karşılık Gelmektedir.\n"
                             "Hesapladığınız Watt Değeri Aktarılmıştır...");
    d.reset();
    // No answer stands for a cancelled prompt: a warning, and the power box keeps 7360.
    d.answerInput(std::nullopt);
    w->mn_HPHesapla->trigger();
    EXPECT_EQ(d.last().text, "DEĞERİ GİRİNİZ...");
    EXPECT_EQ(w->Text2->text(), "7360");

    d.reset();
    w->Mn_CFİ->trigger();
    w->Mn_CTETA->trigger();
    ASSERT_EQ(d.boxes.size(), 2u);
    EXPECT_TRUE(d.boxes[0].text.startsWith("Seçilen Cosinüs Değeri  0.80\n"));
    EXPECT_TRUE(d.boxes[1].text.startsWith("Seçilen Cosinüs Değeri  0.99\n"));

    wh::checkConverterMenu({{w->mn_akım, 3}, {w->mn_güç, 5}, {w->mn_kondansatör, 1}}, w->Command2);
    // Reopened, because the converter check left the window through Command2.
    wh::openShown<Form22>();
    w->mn_Kapasitif->trigger();
    w->mn_gucc->trigger();
    ui::Form* aux = ui::form("Form25");
    // The capacitive menu opens Form25 on its third tab; the power menu shows Form30.
    EXPECT_EQ(aux->findChild<QTabWidget*>("SSTab1")->currentIndex(), 2);
    EXPECT_TRUE(ui::form("Form30")->isVisible());
    // Returning to the main menu hides both companion windows too.
    ui::press(w->Command2);
    EXPECT_FALSE(aux->isVisible());
    EXPECT_FALSE(ui::form("Form30")->isVisible());
}

TEST(Form22, OpensFromBothMenusAndReturnsToTheMainMenu) {
    ac_tests::checkOpenedFromMenus("mn_GücKat", "Command2", "Form22", "Command2");
}
