/*
 * Exercises Form47, which has a wind tab and a hydro tab, each with its own result and report
 * button. The wind helper picks the calculation with Option1 or Option2, types Text1, sets
 * efficiency Combo2 and speed Combo1, and presses Command1. Its result lands in Text2 and enables
 * Command8. The hydro helper types head Text3 and flow Text5, sets Combo3, and presses Command6.
 * Its result lands in Text4 and enables Command9. Both helpers reopen the same loaded window, so a
 * result from one call is still there for the next. Menu items ask questions answered in order
 * from the fake dialog queue.
 */
#include "ac_expected_reports.h"
#include "ac_window_helpers.h"
#include "power/Form47.h"
#include "common/number_format.h"
#include "support/drawing_record.h"
#include "ui/registry.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using testing_support::dialogs;

namespace {

// With fromDiameter, Text1 holds the rotor diameter in metres. Otherwise it holds the wanted power
// in watts.
Form47* wind(bool fromDiameter, const char* input, const char* efficiency = "%35", const char* speed = "12") {
    auto* w = wh::openShown<Form47>();
    ui::press(fromDiameter ? w->Option1 : w->Option2);
    wh::type(w->Text1, input);
    w->Combo2->setCurrentText(QString::fromLatin1(efficiency));
    w->Combo1->setCurrentText(QString::fromLatin1(speed));
    ui::press(w->Command1);
    return w;
}

Form47* hydro(const char* head, const char* flow, const char* efficiency = "%60") {
    auto* w = wh::openShown<Form47>();
    wh::type(w->Text3, head);
    wh::type(w->Text5, flow);
    w->Combo3->setCurrentText(QString::fromLatin1(efficiency));
    ui::press(w->Command6);
    return w;
}

} // namespace

TEST(Form47, LoadsOnTheWindTab) {
    auto* w = wh::openShown<Form47>();
    EXPECT_EQ(w->windowTitle(), "Elektrik Üretim Hesaplamaları");
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(w->SSTab1->tabText(0), "Rüzgar Türbin Hesaplama");
    EXPECT_EQ(w->SSTab1->tabText(1), "Hidroelektrik Hesaplama");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(QStringList({w->Label1->text(), w->Label2->text(), w->Label6->text(), w->Label7->text()}),
              QStringList({"Rotor Çapını Giriniz", "m", "Hesaplanan Güç", "kW"}));
    // Efficiencies run down in steps of one, from "%100" at index 0 to "%1" at index 99.
    EXPECT_EQ(w->Combo2->count(), 100);
    EXPECT_EQ(w->Combo2->itemText(0), "%100");
    EXPECT_EQ(w->Combo2->itemText(99), "%1");
    EXPECT_EQ(w->Combo2->currentText(), "%35");
    EXPECT_EQ(w->Combo3->currentText(), "%60");
    EXPECT_EQ(w->Combo1->count(), 20);
    EXPECT_EQ(w->Combo1->itemText(0), "1");
    EXPECT_EQ(w->Combo1->currentText(), "12");
    // The report buttons stay disabled until their tab has a result.
    EXPECT_FALSE(w->Command8->isEnabled());
    EXPECT_FALSE(w->Command9->isEnabled());
    EXPECT_EQ(w->Text5->toolTip(), "Metreküp/Saniye");
    EXPECT_EQ(w->defaultButton(), w->Command1);
    EXPECT_EQ(w->cancelButton(), w->Command4);
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form47, WindBothWays) {
    auto* w = wind(true, "10");
    EXPECT_EQ(w->Text2->text(), "29.6881");
    // The efficiency is kept as the combo text without its percent sign.
    EXPECT_EQ(w->WindEfficiency, "35");
    EXPECT_TRUE(w->Command8->isEnabled());
    // Changing the calculation empties the wind boxes and ends the report.
    ui::press(w->Option2);
    EXPECT_EQ(QStringList({w->Label1->text(), w->Label2->text(), w->Label6->text(), w->Label7->text()}),
              QStringList({"İstenen Gücü Giriniz", " W", "Hesaplanan Rotor Çapı", "m"}));
    EXPECT_EQ(w->Text1->text(), "");
    EXPECT_EQ(w->Text2->text(), "");
    EXPECT_FALSE(w->Command8->isEnabled());
    EXPECT_EQ(w->Combo2->currentText(), "%35");
    // Worked: 10000 W / 0.35 = 28571.43 W needed. The area is 28571.43 / (0.625 x 12³ = 1080) =
    // 26.455 m², and the diameter is sqrt(4 x 26.455 / pi) = 5.8038 m.
    wind(false, "10000");
    EXPECT_EQ(w->Text2->text(), "5.8038");
    EXPECT_EQ(korvalis::NumberToText(w->RequiredPower), "28571.4285714286");
    // At %100, 0.625 x 78.5398 x 1728 / 1000 = 84.823 kW. At %5 it is a seventh of the %35 result,
    // 4.2412.
    EXPECT_EQ(wind(true, "10", "%100")->Text2->text(), "84.823");
    EXPECT_EQ(wind(true, "10", "%5")->Text2->text(), "4.2412");
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form47, WindFailureLeavesNoResult) {
    auto& d = dialogs();
    auto* w = wind(true, "10");
    bool red = false;
    // Captures whether Text1 is red while the warning is open. After it closes, Text1 must have
    // its window colour back.
    d.whileOpen = [&](const testing_support::Box&) { red = wh::isRed(w->Text1); };
    wind(true, "", "%55");
    EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERİ GİRİNİZ...");
    EXPECT_TRUE(red);
    EXPECT_TRUE(wh::isWindowColour(w->Text1));
    EXPECT_EQ(w->Text2->text(), "");
    // The efficiency is stored before the input is checked, so a failed run still updates it.
    EXPECT_EQ(w->WindEfficiency, "55");  // taken before the failure
    EXPECT_FALSE(w->Command8->isEnabled());
}

TEST(Form47, HydroAndItsFailure) {
    auto& d = dialogs();
    auto* w = hydro("10", "2");
    EXPECT_EQ(w->Text4->text(), "117.72");
    EXPECT_EQ(w->HydroEfficiency, "60");
    EXPECT_TRUE(w->Command9->isEnabled());
    // Worked: 1.00 x 9.81 x 12.5 x 1 = 122.625 kW.
    EXPECT_EQ(hydro("12.5", "1", "%100")->Text4->text(), "122.625");
    // headRed starts true, so a false value proves the watch ran and left the filled head box
    // unmarked.
    bool headRed = true, flowRed = false;
    d.whileOpen = [&](const testing_support::Box&) {
        headRed = wh::isRed(w->Text3);
        flowRed = wh::isRed(w->Text5);
    };
    hydro("10", "");
    EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERLERİ GİRİNİZ...");
    EXPECT_FALSE(headRed);
    EXPECT_TRUE(flowRed);
    EXPECT_EQ(w->Text4->text(), "");
    // Command7 empties all three hydro boxes but leaves the efficiency combo alone.
    ui::press(w->Command7);
    EXPECT_EQ(QStringList({w->Text3->text(), w->Text4->text(), w->Text5->text()}), QStringList({"", "", ""}));
    EXPECT_EQ(w->Combo3->currentText(), "%60");
}

// Each tab's calculation has results and a report of its own: what happens
// to one tab leaves the other tab's result and "Rapor Ver" standing. Worked by
// hand: wind, rotor 10 m, %35, 12 m/s: A = 100 x pi / 4 = 78.5398 m²,
// P = 0.625 x 78.5398 x 12^3 x 0.35 / 1000 = 29.6881 kW; hydro, 10 m,
// 2 m³/s, %60: Pe = 0.60 x 9.81 x 10 x 2 = 117.72 kW.
TEST(Form47, EachTabKeepsItsResultAndReportWhateverTheOtherTabDoes) {
    // Each case acts on one tab. The member pointers name the other tab's result box and report
    // button, which must still stand with the given text.
    struct Case {
        const char* what;
        std::function<void(Form47*)> onTheOtherTab;
        bool warns;
        QLineEdit* Form47::*result;
        ui::CommandButton* Form47::*report;
        const char* standing;
    };
    const Case cases[] = {
        {"a failed wind calculation", [](Form47* w) { wh::type(w->Text1, ""); ui::press(w->Command1); }, true,
         &Form47::Text4, &Form47::Command9, "117.72"},
        {"the other wind calculation chosen", [](Form47* w) { ui::press(w->Option2); }, false, &Form47::Text4,
         &Form47::Command9, "117.72"},
        {"a failed hydro calculation", [](Form47* w) { wh::type(w->Text5, ""); ui::press(w->Command6); }, true,
         &Form47::Text2, &Form47::Command8, "29.6881"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh registry gives each case a newly loaded window, with no messages left from the
        // case before.
        ui::Registry::reset();
        dialogs().reset();
        auto* w = wind(true, "10");
        hydro("10", "2");
        ASSERT_EQ(wh::texts({w->Text2, w->Text4}), QStringList({"29.6881", "117.72"}));
        ASSERT_TRUE(w->Command8->isEnabled());
        ASSERT_TRUE(w->Command9->isEnabled());
        c.onTheOtherTab(w);
        // Failed calculations raise exactly one warning. Changing the wind option raises none.
        EXPECT_EQ(dialogs().boxes.size(), c.warns ? 1u : 0u);
        EXPECT_EQ((w->*c.result)->text(), QString::fromLatin1(c.standing));
        EXPECT_TRUE((w->*c.report)->isEnabled());
    }
}

// The names that stand on the water and on the ground of the dam's picture
// stand on a light patch painted just before their letters, so they read
// on the colour.
TEST(Form47, NamesOnColouredGroundStandOnALightPatch) {
    auto* w = wh::openShown<Form47>();
    // The recording keeps fills and texts with their paint order. A patch counts only if it is
    // painted immediately before the text, is light (lightness above 230), and covers the text's
    // ink with 2 px to spare sideways and 1 px above and below.
    const testing_support::Drawing d = testing_support::recordDrawing(w->findChild<QWidget*>(QStringLiteral("Image2")));
    for (const char* name : {"H (Düşü)", "Cebri Boru"}) {
        SCOPED_TRACE(name);
        const auto text = std::find_if(d.texts.begin(), d.texts.end(),
                                       [&](const auto& t) { return t.text == QString::fromUtf8(name); });
        ASSERT_NE(text, d.texts.end());
        const bool onPatch = std::any_of(d.fills.begin(), d.fills.end(), [&](const auto& f) {
            return f.order == text->order - 1 && f.colour.lightness() > 230 &&
                   f.area.boundingRect().contains(text->ink.adjusted(-2, -1, 2, 1));
        });
        EXPECT_TRUE(onPatch);
    }
}

TEST(Form47, TabsChangeEnterAndEsc) {
    auto* w = wh::openShown<Form47>();
    // The hydro tab makes Command6 the default button and Command7 the cancel button, so Return
    // calculates and Escape clears there.
    w->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(w->defaultButton(), w->Command6);
    EXPECT_EQ(w->cancelButton(), w->Command7);
    wh::type(w->Text3, "10");
    wh::type(w->Text5, "2");
    QTest::keyClick(w->Text5, Qt::Key_Return);
    EXPECT_EQ(w->Text4->text(), "117.72");
    QTest::keyClick(w->Text5, Qt::Key_Escape);
    EXPECT_EQ(w->Text4->text(), "");
    w->SSTab1->setCurrentIndex(0);
    EXPECT_EQ(w->defaultButton(), w->Command1);
}

TEST(Form47, Reports) {
    auto* w = wind(true, "10");
    // The saved report is compared with the expected text after it is converted to CR LF line
    // ends.
    EXPECT_EQ(ac_tests::saveReport(w->Command8, "Rüzgar Türbinin Üreteceği Gücü Hesaplama"),
              ac_tests::crlf(expected::WindFromDiameter()));
    w = wind(false, "10000");
    EXPECT_EQ(ac_tests::saveReport(w->Command8, "Rüzgar Türbinin Üreteceği Gücü Hesaplama"),
              ac_tests::crlf(expected::WindForPower()));
    w = hydro("10", "2");
    EXPECT_EQ(ac_tests::saveReport(w->Command9, "Hidroelektrik Gücü Hesaplama"),
              ac_tests::crlf(expected::Hydro()));
}

TEST(Form47, ReportsOnlyWhileTheInputsStand) {
    auto* w = wind(true, "10");
    hydro("10", "2");
    const std::pair<QPushButton*, std::function<void()>> changes[] = {
        {w->Command8, [w] { w->Combo1->setCurrentText("7"); }},
        {w->Command8, [w] { w->Combo2->setCurrentText("%40"); }},
        {w->Command8, [w] { QTest::keyClicks(w->Text1, "1"); }},
        {w->Command9, [w] { w->Combo3->setCurrentText("%70"); }},
        {w->Command9, [w] { QTest::keyClicks(w->Text3, "1"); }},
        {w->Command9, [w] { QTest::keyClicks(w->Text5, "1"); }},
    };
    // Both results are recomputed each round so the report is enabled before the one change under
    // test.
    for (const auto& [report, change] : changes) {
        ui::press(w->Command1);
        ui::press(w->Command6);
        ASSERT_TRUE(report->isEnabled());
        change();
        EXPECT_FALSE(report->isEnabled());
    }
}

TEST(Form47, RotorDiameterWritesOnlyTheDiameterBox) {
    auto& d = dialogs();
    auto* w = wind(true, "10");
    // Worked: an area of 100 m² gives sqrt(4 x 100 / pi) = sqrt(127.32) = 11.28 m. It replaces the
    // diameter in Text1, which invalidates the wind report.
    d.answerInput(QStringLiteral("100"));
    w->mn_ROTOR->trigger();
    EXPECT_EQ(w->Text1->text(), "11.28");
    EXPECT_FALSE(w->Command8->isEnabled());
    EXPECT_EQ(d.last().text, "Rotorun Çapı 11.28 metredir.");
    EXPECT_EQ(d.last().title, "SONUÇ");
    EXPECT_EQ(d.boxes[0].text, "Rotor Kanatlarının Süpürdüğü Alanı MetreKare (m²) Cinsinden Giriniz...");

    // Under the power option the wanted power stays; only the box shows the diameter.
    wind(false, "10000");
    d.reset();
    d.answerInput(QStringLiteral("100"));
    w->mn_ROTOR->trigger();
    EXPECT_EQ(w->Text1->text(), "10000");
    EXPECT_TRUE(w->Command8->isEnabled());
    EXPECT_EQ(d.last().text, "Rotorun Çapı 11.28 metredir.");

    // An area of 0 or below sweeps nothing: refused as an unreadable one.
    for (const char* bad : {"", "-5", "x", "0", "-0,5"}) {
        d.reset();
        d.answerInput(QString::fromLatin1(bad));
        ui::press(w->Option1);
        wh::type(w->Text1, "7");
        w->mn_ROTOR->trigger();
        ASSERT_EQ(d.boxes.size(), 2u) << bad;
        EXPECT_EQ(d.last().text, "DEĞERİ GİRİNİZ...") << bad;
        EXPECT_EQ(d.last().title, "UYARI") << bad;
        EXPECT_EQ(w->Text1->text(), "7");
    }
}

// Worked by hand: 78.54 x 4 / 3.14159265358979 = 100.000234, whose root
// 10.0000117 rounds to 10.00 at two decimals, shown "10".
TEST(Form47, RotorDiameterOfARoundArea) {
    auto& d = dialogs();
    auto* w = wind(true, "7");
    d.reset();
    // A comma decimal is read as a decimal point.
    d.answerInput(QStringLiteral("78,54"));
    w->mn_ROTOR->trigger();
    EXPECT_EQ(w->Text1->text(), "10");
    EXPECT_EQ(d.last().text, "Rotorun Çapı 10 metredir.");
    EXPECT_EQ(d.last().title, "SONUÇ");
}

TEST(Form47, MeanFlowGoesToTheFlowBox) {
    auto& d = dialogs();
    auto* w = hydro("10", "2");
    // Answers are used in the order asked: the first is multiplied by the second, 5 x 2.5 = 12.5.
    // The flow goes into Text5 and disables the hydro report.
    d.answerInput(QStringLiteral("5"));
    d.answerInput(QStringLiteral("2,5"));
    w->mn_Debi->trigger();
    EXPECT_EQ(w->Text5->text(), "12.5");
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(d.last().text, "Akarsuyun Ortalama Debisi 12.5 Metreküp/Saniye'dir.\nHesapladığınız Debi Aktarılmıştır...");
    EXPECT_FALSE(w->Command9->isEnabled());
    d.reset();
    // A cancelled first question still leads to the second, and then to a warning: three boxes in
    // all, with the flow box unchanged.
    d.answerInput(std::nullopt);
    d.answerInput(QStringLiteral("2"));
    w->mn_Debi->trigger();
    ASSERT_EQ(d.boxes.size(), 3u);
    EXPECT_EQ(d.last().text, "DEĞERİ GİRİNİZ");
    EXPECT_EQ(w->Text5->text(), "12.5");
}

// A river's section and speed are above 0: 2 m² at 3 m/s carry 2 x 3 =
// 6 m³/s; a section or a speed of 0 or below is refused after both
// questions, and the flow box keeps what it held.
TEST(Form47, MeanFlowOfARiverOnly) {
    auto& d = dialogs();
    auto* w = wh::openShown<Form47>();
    // The river questions work on a freshly opened window too, with no hydro result beforehand.
    d.answerInput(QStringLiteral("2"));
    d.answerInput(QStringLiteral("3"));
    w->mn_Debi->trigger();
    EXPECT_EQ(w->Text5->text(), "6");
    EXPECT_EQ(d.last().text, "Akarsuyun Ortalama Debisi 6 Metreküp/Saniye'dir.\nHesapladığınız Debi Aktarılmıştır...");
    const std::pair<const char*, const char*> refused[] = {{"-2", "3"}, {"2", "-3"}, {"0", "3"}, {"2", "0"}, {"-2", "-3"}};
    for (const auto& [section, speed] : refused) {
        SCOPED_TRACE(std::string(section) + " x " + speed);
        d.reset();
        d.answerInput(QString::fromLatin1(section));
        d.answerInput(QString::fromLatin1(speed));
        w->mn_Debi->trigger();
        ASSERT_EQ(d.boxes.size(), 3u);
        EXPECT_EQ(d.boxes[1].text, "Akarsuyun Ortalama Hızını Metre/Saniye (m/s) Cinsinden Giriniz...");
        EXPECT_EQ(d.last().text, "DEĞERİ GİRİNİZ");
        EXPECT_EQ(d.last().title, "UYARI");
        EXPECT_EQ(w->Text5->text(), "6");
    }
}

TEST(Form47, NotesAndCompanions) {
    auto& d = dialogs();
    auto* w = wh::openShown<Form47>();
    // Command2 and Command5 each show the normal efficiency range for their tab.
    ui::press(w->Command2);
    ui::press(w->Command5);
    ASSERT_EQ(d.boxes.size(), 2u);
    EXPECT_EQ(d.boxes[0].text, "Normal Seçilmesi gereken aralık %20 - %50 arası");
    EXPECT_EQ(d.boxes[1].text, "Normal Seçilmesi gereken aralık %60 - %70 arası");
    EXPECT_EQ(d.boxes[1].title, "BİLGİ");
    // mn_uzunluk opens Form12 on its first tab.
    w->mn_uzunluk->trigger();
    ui::Form* units = ui::form("Form12");
    EXPECT_TRUE(units->isVisible());
    EXPECT_EQ(units->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
    // Checks mn_guc against Form12's tab 5 with Command3, after which Form12 is no longer visible.
    wh::checkConverterMenu({{w->mn_guc, 5}}, w->Command3);
    EXPECT_FALSE(units->isVisible());
}

TEST(Form47, OpensFromBothMenusAndReturnsToTheMainMenu) {
    // Checks that Form47 opens from menu item mn_ElkURET and from button Command14, and that
    // Command3 leads back to the main menu.
    ac_tests::checkOpenedFromMenus("mn_ElkURET", "Command14", "Form47", "Command3");
}
