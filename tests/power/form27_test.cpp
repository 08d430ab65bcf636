/*
 * Tests that drive Form27 only through its widgets, so they check what a user sees. calculate()
 * opens the shown window, picks the load or transformer option, types the power, sets both cos
 * lists and presses Command1. It returns the window so later presses and checks reach the same
 * controls. results() reads the four output boxes as one list for comparison. dialogs() records
 * every message box and input prompt and feeds scripted answers, and tests that count boxes within
 * one test call reset() on it first.
 */
#include "ac_expected_reports.h"
#include "ac_window_helpers.h"
#include "power/Form27.h"
#include "ui/registry.h"

#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using testing_support::dialogs;

namespace {

// fi and teta default to the opening selections 0.70 and 0.99, so calculate(own, "100") reproduces
// the hand-worked case above TheTransformerOptionEmptiesTheResultsAndKeepsTheInputs. own presses
// Option2, the transformer option; otherwise Option1 is pressed.
Form27* calculate(bool own, const char* power, const char* fi = "0.70", const char* teta = "0.99") {
    auto* w = wh::openShown<Form27>();
    ui::press(own ? w->Option2 : w->Option1);
    wh::type(w->Text1, power);
    w->Combo1->setCurrentText(QString::fromLatin1(fi));
    w->Combo2->setCurrentText(QString::fromLatin1(teta));
    ui::press(w->Command1);
    return w;
}

// Text2 holds Qc in kVAr, Text3 the current, Text4 the active power and Text5 the fixed capacitor,
// going by the worked values. Without a transformer the last two are empty strings.
QStringList results(Form27* w) { return {w->Text2->text(), w->Text3->text(), w->Text4->text(), w->Text5->text()}; }

// These widgets show only under the transformer option. shownAmong returns the visible subset, so
// an empty set means all six are hidden.
const std::initializer_list<const char*> kTransformerRows = {"Label6", "Label7", "Text4", "Text5", "Label10", "Label11"};

} // namespace

// The window opens on the load option with no cancel button and the report button Command5
// disabled until a calculation.
TEST(Form27, LoadsWithoutTransformer) {
    auto* w = wh::openShown<Form27>();
    EXPECT_EQ(w->windowTitle(), "Komple Tesis Kompanzasyonu");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->Label1->text(), "Tesisteki Alıcıların Toplam Gücünü Giriniz");
    EXPECT_EQ(w->Label12->text(), "kW");
    EXPECT_EQ(wh::shownAmong(w, kTransformerRows), QSet<QString>());
    EXPECT_EQ(w->Combo1->currentText(), "0.70");
    EXPECT_EQ(w->Combo2->currentText(), "0.99");
    EXPECT_FALSE(w->Command5->isEnabled());
    EXPECT_EQ(w->defaultButton(), w->Command1);
    EXPECT_EQ(w->cancelButton(), nullptr);
    EXPECT_EQ(w->Command2->toolTip(), "Hesabı Sil");
    ui::press(w->Option2);
    EXPECT_EQ(w->Label1->text(), "Trafonun Görünür Gücünü Giriniz");
    EXPECT_EQ(w->Label12->text(), "kVA");
    // After pressing Option2, all six transformer rows are shown.
    EXPECT_EQ(wh::shownAmong(w, kTransformerRows).size(), 6);
}

TEST(Form27, WorkedValues) {
    EXPECT_EQ(results(calculate(false, "100")), QStringList({"87.77", "153.47", "", ""}));
    auto* w = calculate(true, "100");
    EXPECT_EQ(results(w), QStringList({"61.44", "107.43", "70", "5"}));
    EXPECT_TRUE(w->Command5->isEnabled());
    // Without a transformer the power box names another power: the
    // transformer rows go with the other results, hidden.
    ui::press(w->Option1);
    ui::press(w->Command1);
    EXPECT_EQ(results(w), QStringList({"87.77", "153.47", "", ""}));
    EXPECT_TRUE(w->Text4->isHidden());
    // A target cos below the present one gives negative compensation: tan(acos 0.80) = 0.75,
    // tan(acos 0.70) = 1.020204, and 100 x (0.75 - 1.020204) = -27.02.
    EXPECT_EQ(results(calculate(false, "100", "0.80", "0.70")).first(), "-27.02");
    // None of these calculations raised a warning.
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The transformer option renames the power box (the loads' kW or the
// transformer's kVA): no result of the other quantity stands. Worked by hand
// for 100 with cos 0.70 -> 0.99: tan phi = sqrt(0.51) / 0.7 = 1.020204,
// tan theta = 0.142492, difference 0.877712. Without a transformer
// Qc = 100 x 0.877712 = 87.77 kVAr and I = 100000 / (0.99 x sqrt 3 x 380) =
// 153.47 A; with one, P = 100 x 0.70 = 70 kW, Qc = 70 x 0.877712 = 61.44 kVAr,
// I = 70000 / (0.99 x sqrt 3 x 380) = 107.43 A, fixed capacitor 100 x 0.05 = 5.
TEST(Form27, TheTransformerOptionEmptiesTheResultsAndKeepsTheInputs) {
    const QStringList none = {"87.77", "153.47", "", ""};
    const QStringList own = {"61.44", "107.43", "70", "5"};
    auto* w = calculate(false, "100");
    ASSERT_EQ(results(w), none);
    const struct {
        QRadioButton* option;
        // next refers to the lists declared above, which outlive the loop.
        const QStringList& next;
        const char *caption, *unit;
    } steps[] = {
        {w->Option2, own, "Trafonun Görünür Gücünü Giriniz", "kVA"},
        {w->Option1, none, "Tesisteki Alıcıların Toplam Gücünü Giriniz", "kW"},
    };
    // The first step starts from a load-option result and the second from the transformer result
    // computed in the first. Each switch must therefore empty all four boxes and disable the
    // report, yet keep the power and both factors.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.caption);
        ui::press(s.option);
        EXPECT_EQ(w->Label1->text(), QString::fromUtf8(s.caption));
        EXPECT_EQ(w->Label12->text(), QString::fromUtf8(s.unit));
        EXPECT_EQ(results(w), QStringList({"", "", "", ""}));
        EXPECT_FALSE(w->Command5->isEnabled());
        EXPECT_EQ(wh::texts({w->Text1}) << w->Combo1->currentText() << w->Combo2->currentText(),
                  QStringList({"100", "0.70", "0.99"}));
        ui::press(w->Command1);
        EXPECT_EQ(results(w), s.next);
        EXPECT_TRUE(w->Command5->isEnabled());
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form27, FailureLeavesNoResult) {
    auto& d = dialogs();
    auto* w = calculate(true, "100");
    bool red = false;
    // whileOpen runs while the warning is on screen, so it sees Text1's colour during the warning,
    // not after it.
    d.whileOpen = [&](const testing_support::Box&) { red = wh::isRed(w->Text1); };
    calculate(true, "");
    EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERİ GİRİNİZ...");
    EXPECT_TRUE(red);
    // After the box closes, Text1 returns to the window colour.
    EXPECT_TRUE(wh::isWindowColour(w->Text1));
    // A lone "." and a zero cos in either list fail with the same warning. Only the empty power
    // box is painted red.
    for (auto [p, fi, teta] : {std::tuple{".", "0.70", "0.99"}, {"50", "0.00", "0.99"}, {"50", "0.70", "0.00"}}) {
        d.reset();
        // The callback is installed again after each reset.
        d.whileOpen = [&](const testing_support::Box&) { red = wh::isRed(w->Text1); };
        calculate(false, p, fi, teta);
        EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERİ GİRİNİZ...");
        EXPECT_FALSE(red);
    }
    // The failing runs also emptied the results filled by the first, successful call.
    EXPECT_EQ(results(w), QStringList({"", "", "", ""}));
}

// Clear restores 0.70 and 0.99 rather than the picked 0.50 and 0.90, but keeps the transformer
// option. The recalculation with 100 then matches the worked transformer values, which proves the
// defaults are back.
TEST(Form27, ClearSelectsTheOpeningFactors) {
    auto* w = calculate(true, "100", "0.50", "0.90");
    ui::press(w->Command2);
    EXPECT_EQ(w->Combo1->currentText(), "0.70");
    EXPECT_EQ(w->Combo2->currentText(), "0.99");
    EXPECT_EQ(results(w), QStringList({"", "", "", ""}));
    EXPECT_EQ(w->Text1->text(), "");
    EXPECT_FALSE(w->Command5->isEnabled());
    EXPECT_TRUE(w->Option2->isChecked());
    wh::type(w->Text1, "100");
    ui::press(w->Command1);
    EXPECT_EQ(results(w), QStringList({"61.44", "107.43", "70", "5"}));
}

// saveReport presses Command5 under the given save caption and returns the written text. crlf
// gives the expected reports CRLF line ends.
TEST(Form27, ReportsOfBothStates) {
    auto* w = calculate(false, "100");
    EXPECT_EQ(ac_tests::saveReport(w->Command5, "Komple Tesis Kompanzasyon Hesabı"),
              ac_tests::crlf(expected::InstallationWithoutTransformer()));
    w = calculate(true, "100");
    EXPECT_EQ(ac_tests::saveReport(w->Command5, "Komple Tesis Kompanzasyon Hesabı"),
              ac_tests::crlf(expected::InstallationWithTransformer()));
}

TEST(Form27, ReportOnlyWhileTheInputsStand) {
    auto* w = calculate(true, "100");
    // The last change clears the box and types the same "100" back. The report still goes, so any
    // edit counts, not only a different value.
    const std::function<void()> changes[] = {
        [w] { w->Combo1->setCurrentText("0.60"); }, [w] { w->Combo2->setCurrentText("0.95"); },
        [w] { ui::press(w->Option1); }, [w] { QTest::keyClicks(w->Text1, "1"); },
        [w] { ui::press(w->Command2); wh::type(w->Text1, "100"); },
    };
    for (const auto& change : changes) {
        ui::press(w->Command1);
        // Each round recalculates first so that the report is enabled again.
        ASSERT_TRUE(w->Command5->isEnabled());
        change();
        EXPECT_FALSE(w->Command5->isEnabled());
    }
}

TEST(Form27, CompensationFromMeterReadings) {
    auto& d = dialogs();
    auto* w = calculate(true, "100");
    // The three answers are queued before the trigger and are taken by the prompts in order.
    for (const char* a : {"1000", "800", "10"})
        d.answerInput(QString::fromLatin1(a));
    w->Mn_SYCKOM->trigger();
    // Five boxes: the information box, the three prompts (the third asks for the time) and the
    // confirmation.
    ASSERT_EQ(d.boxes.size(), 5u);
    EXPECT_EQ(d.boxes[0].title, "Korvalis");
    EXPECT_EQ(d.boxes[0].icon, ui::MsgIcon::Information);
    EXPECT_TRUE(d.boxes[0].text.endsWith("\n\nNot: Cosinüsü Yükseltmek İstediğiniz Değeri Form Üzerindeki Cos "
                                         "teta'dan Seçiniz"));
    EXPECT_EQ(d.boxes[3].text, "Zamanı Saat Cinsinden Giriniz\nSayaçlardan Alınan Değerlerin Zaman Aralığı");
    EXPECT_EQ(d.last().text, "Hesaplanan Değerler Forma Aktarılmıştır...");
    EXPECT_TRUE(w->Text2->text().startsWith("65.75"));
    // The meter path writes Qc unrounded, unlike Command1's two-decimal results.
    EXPECT_GT(w->Text2->text().size(), 8);  // not rounded
    EXPECT_EQ(w->Text3->text(), "107.43");
    // The capacitor box no longer belongs to the reported calculation.
    EXPECT_FALSE(w->Command5->isEnabled());

    // A cancelled first answer: all three prompts, then the warning; the
    // capacitor box shows no earlier result, and the report goes with it.
    d.reset();
    ui::press(w->Command1);
    // A cancelled first prompt does not stop the other two; the warning comes after all three.
    d.answerInput(std::nullopt);
    d.answerInput(QStringLiteral("800"));
    d.answerInput(QStringLiteral("10"));
    w->Mn_SYCKOM->trigger();
    ASSERT_EQ(d.boxes.size(), 5u);
    EXPECT_EQ(d.last().text, "DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(d.last().title, "UYARI");
    EXPECT_EQ(w->Text2->text(), "");
    // The current from the earlier Command1 run stays.
    EXPECT_EQ(w->Text3->text(), "107.43");
    EXPECT_FALSE(w->Command5->isEnabled());
}

TEST(Form27, NoteCosInformationAndCompanions) {
    auto& d = dialogs();
    auto* w = wh::openShown<Form27>();
    ui::press(w->Command4);
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_EQ(d.last().title, "BİLGİ");
    EXPECT_TRUE(d.last().text.startsWith("Elektrik Sayaçlarınızı Sürekli Kontrol Ederek Aktif Sayacın %33'ünden"));
    EXPECT_TRUE(d.last().text.endsWith("Sürekli Cosinüsü Ölçüp Otomatik Olarak Sistemi Ayarlıyor..."));
    // The note is one line with no line breaks.
    EXPECT_FALSE(d.last().text.contains('\n'));
    d.reset();
    w->Mn_CFİ->trigger();
    w->Mn_CTETA->trigger();
    ASSERT_EQ(d.boxes.size(), 2u);
    // Each cos menu item reports its own list's current selection.
    EXPECT_TRUE(d.boxes[0].text.startsWith("Seçilen Cosinüs Değeri  0.70\n"));
    EXPECT_TRUE(d.boxes[1].text.startsWith("Seçilen Cosinüs Değeri  0.99\n"));
    wh::checkConverterMenu({{w->mn_guc, 5}, {w->Mn_AKIM, 3}, {w->Mn_Farad, 1}}, w->Command3);
    wh::openShown<Form27>();
    w->mn_gucc->trigger();
    // The power converter opens Form30, and the window's return button Command3 hides it as well.
    EXPECT_TRUE(ui::form("Form30")->isVisible());
    ui::press(w->Command3);
    EXPECT_FALSE(ui::form("Form30")->isVisible());
}

TEST(Form27, OpensFromBothMenusAndReturnsToTheMainMenu) {
    // The window must open from both the mn_TesKom menu and Command8, and Command3 must return to
    // the main menu.
    ac_tests::checkOpenedFromMenus("mn_TesKom", "Command8", "Form27", "Command3");
}
