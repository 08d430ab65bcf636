// The correction-factor window through its controls.
#include "cables/Form52.h"
#include "power/Form35.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "ui/painted_picture.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QButtonGroup>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using testing_support::dialogs;

namespace {

struct Case {
    const char* name;
    bool ground, xlpe, different;
    int temperature;  // Combo1 index
    int soil;         // Combo2 index
    const char* arrangement;  // Option9 .. Option15
    const char* spacing;      // Option16 .. Option20, or nullptr
    int parallel;             // Combo3 index
    const char* current;
    const char* result;
};

QRadioButton* opt(ui::Form* f, const char* name) { return f->findChild<QRadioButton*>(QString::fromLatin1(name)); }

// Leaves a set of options with none of them chosen.
void unchoose(QRadioButton* o) {
    QButtonGroup* set = o->group();
    set->setExclusive(false);
    o->setChecked(false);
    set->setExclusive(true);
}

const char* const kWarning = "DEĞERLERİ GİRİNİZ VE FAKTÖRLERİ SEÇİNİZ...";

} // namespace

TEST(Form52, Loading) {
    auto* f = wh::openShown<Form52>();
    EXPECT_TRUE(f->Option1->isChecked() && f->Option3->isChecked() && f->Option5->isChecked());
    EXPECT_TRUE(f->Option7->isChecked() && f->Option9->isChecked() && f->Option13->isChecked());
    EXPECT_TRUE(f->Option18->isChecked());
    EXPECT_EQ(f->Option18->text(), "0.125 metre");
    EXPECT_EQ(f->Combo1->count(), 11);
    EXPECT_EQ(f->Combo1->currentText(), "30");
    EXPECT_EQ(f->Combo2->currentText(), "2.5");
    EXPECT_EQ(f->Combo3->currentText(), "Yok");
    EXPECT_EQ(f->IzalasyonMaddesi, "PVC");
    EXPECT_EQ(f->Label1->text(), "Ortam Sıcaklığını Seçiniz");
    EXPECT_TRUE(f->Combo2->isHidden());
    EXPECT_FALSE(f->Command5->isEnabled());
    f->Timer1->tick();
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_FALSE(f->Frame6->isVisible());
    EXPECT_EQ(f->Images.size(), 39u);
    EXPECT_EQ(f->Images[17]->toolTip(), "Toprak İçerisine Döşenmiş Tek veya Çok Damarlı Kablo. Mekanik Koruma Yok.");
    EXPECT_EQ(f->Option12->toolTip(), "Kablo Konsolu veya Sehpası Üzerine Açıkta Döşenmiş");
    EXPECT_FALSE(f->Images[2]->isHidden());
    EXPECT_TRUE(f->Images[19]->isHidden());
}

TEST(Form52, WorkedExamples) {
    const Case cases[] = {
        {"air PVC 30 bunched", false, false, false, 4, 3, "Option9", nullptr, 0, "100", "100"},
        {"air XLPE 40 wall n3", false, true, false, 6, 3, "Option10", nullptr, 2, "100", "139"},
        {"half to even", false, false, false, 4, 3, "Option9", nullptr, 1, "10", "12"},
        {"ground touching n2", true, false, false, 2, 0, "Option13", "Option16", 1, "63", "71"},
        {"zero current", false, false, false, 4, 3, "Option9", nullptr, 0, "0", "0"},
        // soil resistivity does not count in air
        {"air ignores soil", false, false, false, 4, 0, "Option9", nullptr, 0, "100", "100"},
        // very different sections: 1/sqrt(5) = 0.45 whatever the arrangement; 100 / 0.45 = 222.2
        {"different n5 air", false, false, true, 4, 3, "Option12", nullptr, 4, "100", "222"},
        {"different n5 ground", true, false, true, 2, 3, "Option14", "Option19", 4, "100", "222"},
        // directly in the ground 0.5 m apart, three cables: 0.85 (20 °C and 2.5 K·m/W give 1);
        // 100 / 0.85 = 117.65
        {"ground direct 0.5 m n3", true, false, false, 2, 3, "Option13", "Option20", 2, "100", "118"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = wh::openShown<Form52>();
        ui::press(f->Command4);
        ui::press(c.ground ? f->Option2 : f->Option1);
        ui::press(c.xlpe ? f->Option4 : f->Option3);
        ui::press(c.different ? f->Option8 : f->Option7);
        f->Combo1->setCurrentIndex(c.temperature);
        f->Combo2->setCurrentIndex(c.soil);
        ui::press(opt(f, c.arrangement));
        if (c.spacing)
            ui::press(opt(f, c.spacing));
        f->Combo3->setCurrentIndex(c.parallel);
        wh::type(f->Text1, c.current);
        ui::press(f->Command1);
        EXPECT_EQ(f->Text2->text(), c.result);
        EXPECT_TRUE(f->Command5->isEnabled());
    }
}

TEST(Form52, MissingCurrent) {
    auto* f = wh::openShown<Form52>();
    wh::type(f->Text1, "100");
    ui::press(f->Command1);
    f->Text1->clear();
    bool red = false;
    dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text1); };
    ui::press(f->Command1);
    EXPECT_TRUE(red);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ VE FAKTÖRLERİ SEÇİNİZ...");
    EXPECT_EQ(dialogs().last().title, "UYARI");
    EXPECT_TRUE(wh::isWindowColour(f->Text1));
    EXPECT_EQ(f->Text2->text(), "");  // no result of the calculation before
    wh::type(f->Text1, ".");
    red = true;
    ui::press(f->Command1);
    EXPECT_FALSE(red);
}

// A "Hesapla" that ends in its warning leaves no result of the one before,
// neither while the warning stands nor after it, and the report withdrawn;
// the next good one computes as before. 100 A in air, XLPE, 40 °C (0.91),
// single layer on a wall (Option10), three cables (0.79):
// 100 / (0.91 × 0.79) = 100 / 0.7189 = 139.1 → 139 A.
TEST(Form52, AFailedCalculationLeavesNoEarlierResult) {
    auto* f = wh::openShown<Form52>();
    const auto shownResult = [&] { return testing_support::shown({f->Text2}, {f->Command5}); };
    const testing_support::Shown fresh = shownResult();
    ASSERT_EQ(fresh.texts, QStringList{""});
    ASSERT_EQ(fresh.enabled, QList<bool>{false});
    ui::press(f->Option4);
    f->Combo1->setCurrentIndex(6);
    ui::press(f->Option10);
    f->Combo3->setCurrentIndex(2);
    wh::type(f->Text1, "100");
    ui::press(f->Command1);
    EXPECT_EQ(f->Text2->text(), "139");
    EXPECT_TRUE(f->Command5->isEnabled());

    wh::type(f->Text1, ".");
    testing_support::expectWarned(f->Command1, "DEĞERLERİ GİRİNİZ VE FAKTÖRLERİ SEÇİNİZ...",
                                  [&] { EXPECT_EQ(shownResult(), fresh); });
    EXPECT_EQ(f->Text1->text(), ".");

    wh::type(f->Text1, "100");
    ui::press(f->Command1);
    EXPECT_EQ(f->Text2->text(), "139");
    EXPECT_TRUE(f->Command5->isEnabled());
}

TEST(Form52, OptionReactions) {
    auto* f = wh::openShown<Form52>();
    ui::press(f->Option2);
    EXPECT_EQ(f->Combo1->currentText(), "20");
    EXPECT_EQ(f->Label1->text(), "Toprak Sıcaklığını Seçiniz");
    EXPECT_FALSE(f->Combo2->isHidden());
    ui::press(f->Option4);
    EXPECT_EQ(f->Combo1->count(), 15);
    EXPECT_EQ(f->Combo1->currentText(), "30");
    f->Combo1->setCurrentIndex(14);
    ui::press(f->Option3);
    EXPECT_EQ(f->Combo1->count(), 11);
    EXPECT_EQ(f->Combo1->currentText(), "30");
    ui::press(f->Option20);
    ui::press(f->Option14);
    EXPECT_TRUE(f->Option17->isChecked());
    EXPECT_EQ(f->Option17->text(), "0.25 metre");
    EXPECT_EQ(f->Option19->text(), "1.0 metre");
    EXPECT_TRUE(f->Option20->isHidden());
    EXPECT_FALSE(f->Option20->isChecked());
    ui::press(f->Option13);
    EXPECT_TRUE(f->Option18->isChecked());
    EXPECT_FALSE(f->Option20->isHidden());
    ui::press(f->Option6);
    EXPECT_TRUE(f->Images[2]->isHidden());
    EXPECT_FALSE(f->Images[19]->isHidden());
    // very different sections hide both panels until close sections come back
    ui::press(f->Option8);
    f->Timer1->tick();
    EXPECT_FALSE(f->Frame5->isVisible() || f->Frame6->isVisible());
    ui::press(f->Option7);
    f->Timer1->tick();
    EXPECT_TRUE(f->Frame6->isVisible());
    EXPECT_FALSE(f->Frame5->isVisible());
}

TEST(Form52, ClearAlwaysEndsInAirWithPvc) {
    auto* f = wh::openShown<Form52>();
    wh::type(f->Text1, "10");
    ui::press(f->Command1);
    f->Combo1->setCurrentIndex(7);
    f->Combo3->setCurrentIndex(3);
    ui::press(f->Command4);
    EXPECT_EQ(f->Combo1->currentText(), "30");
    EXPECT_EQ(f->Combo3->currentIndex(), 0);
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_FALSE(f->Command5->isEnabled());
}

TEST(Form52, ReportAndItsGuard) {
    ui::setReportCharset("ISO-8859-9");
    auto* f = wh::openShown<Form52>();
    wh::type(f->Text1, "100");
    ui::press(f->Command1);
    const QString path = testing_support::tempDir() + QStringLiteral("/duzeltme.txt");
    dialogs().answerSave(path);
    ui::press(f->Command5);
    EXPECT_EQ(dialogs().last().fileName, "Kablo Akım Taşıma Düzeltme");
    const std::string bytes = wh::readBytes(path);
    EXPECT_NE(bytes.find(wh::turkishBytes(
                  {"Seçilen Serim Şekli Açıklama: Havada, Bir Yüzey Üzerinde veya Gömülü Olarak Demetlenmiş veya "
                   "Çevresi Sarılmış ve Katsayısı 1"})),
              std::string::npos);
    EXPECT_NE(bytes.find(wh::turkishBytes({"Kablonun Olması Gereken Akım Taşıma Kapasitesi = 100 / (1 x 1)",
                                           "Kablonun Olması Gereken Akım Taşıma Kapasitesi = 100"})),
              std::string::npos);
    f->Combo3->setCurrentIndex(2);
    EXPECT_FALSE(f->Command5->isEnabled());
    ui::setReportCharset("");
}

// The soil's thermal resistivity is in kelvin-metres per watt: the unit
// label, the list's tooltip and the report line of a ground calculation.
TEST(Form52, SoilResistivityInKelvinMetresPerWatt) {
    ui::setReportCharset("ISO-8859-9");
    auto* f = wh::openShown<Form52>();
    EXPECT_EQ(f->Label5->text(), "K·m/W");
    EXPECT_EQ(f->Combo2->toolTip(), "Toprağın Isıl Direncini Kelvin·Metre/Watt Cinsinden Seçiniz.");
    ui::press(f->Option2);
    f->Combo2->setCurrentIndex(0);
    wh::type(f->Text1, "63");
    ui::press(f->Command1);
    const QString path = testing_support::tempDir() + QStringLiteral("/toprak.txt");
    dialogs().answerSave(path);
    ui::press(f->Command5);
    // "·" is the single byte B7 in the Turkish code page
    EXPECT_NE(wh::readBytes(path).find("Topra\xF0\xFDn Is\xFDl Direnci: 1 K\xB7m/W ve Katsay\xFDs\xFD 1.18\r\n"),
              std::string::npos)
        << wh::readBytes(path);
    ui::setReportCharset("");
}

TEST(Form52, OpensAsSectionAndReturns) {
    ui::form("Form40")->showWindow();
    ui::press(wh::buttonOf("Form40", "Command9"));
    auto* f = ui::form<Form52>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Command3->isHidden());
    EXPECT_TRUE(f->Command6->isHidden());
    wh::checkConverterMenu({{f->mn_akım, 3}}, f->Command3);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
}

TEST(Form52, SoilTableInTheViewer) {
    SKIP_UNLESS_REGISTERED("Form35");
    auto* f = wh::openShown<Form52>();
    ui::press(f->Option2);
    ui::press(f->Command2);
    auto* v = ui::form<Form35>();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), "Toprak Isıl Direnç Tablosu");
    EXPECT_FALSE(v->findChild<QWidget*>(QStringLiteral("Image4"))->isHidden());
    EXPECT_TRUE(v->Frame5->isHidden());
    ui::press(f->Command6);
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(f->isVisible());
}

// The examples a user met, clicked with the mouse, one after the other on the
// window as it opens: a click on the laying or the spacing that is chosen
// already keeps both sets chosen, so every "Hesapla" takes the grouping factor
// of what it shows (once such a click unchose both sets, and the result kept
// the factor of the run before). In the ground with the soil at 2.5 K·m/W
// (factor 1); cables laid directly in the ground:
// - PVC, 20 °C (1), one cable diameter apart: one cable 1, 100 / 1 = 100 A;
//   three cables 0.7, 100 / 0.7 = 142.86 → 143 A;
// - XLPE, 30 °C (0.93), touching: six cables 0.5,
//   120 / (0.93 × 0.5) = 120 / 0.465 = 258.06 → 258 A.
TEST(Form52, ClicksOnTheChosenLayingOrSpacingKeepTheGroupingFactor) {
    using Choice = QRadioButton* Form52::*;
    const struct {
        const char* name;
        std::vector<Choice> choose;
        int cables;  // Combo3 index
        const char* current;
        Choice clickedAgain;
        const char* result;
    } runs[] = {
        {"one cable, one diameter apart", {&Form52::Option2, &Form52::Option17}, 0, "100", nullptr, "100"},
        {"three cables, laying clicked again", {}, 2, "100", &Form52::Option13, "143"},
        {"three cables, spacing clicked again", {}, 2, "100", &Form52::Option17, "143"},
        {"six touching, XLPE, laying clicked again", {&Form52::Option4, &Form52::Option16}, 5, "120",
         &Form52::Option13, "258"},
        {"six touching, XLPE, spacing clicked again", {}, 5, "120", &Form52::Option16, "258"},
    };
    auto* f = wh::openShown<Form52>();
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        for (Choice c : r.choose) {
            wh::clickMark(f->*c);
            f->Timer1->tick();  // the ground's panel comes up within a tick
            ASSERT_TRUE((f->*c)->isChecked());
        }
        f->Combo3->setCurrentIndex(r.cables);
        wh::type(f->Text1, r.current);
        if (r.clickedAgain)
            wh::clickMark(f->*r.clickedAgain);
        EXPECT_TRUE(f->Option13->isChecked());
        EXPECT_TRUE(f->Option16->isChecked() || f->Option17->isChecked());
        ui::press(f->Command1);
        EXPECT_EQ(f->Text2->text(), r.result);
        EXPECT_TRUE(f->Command5->isEnabled());
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

// A set of options or a list with nothing chosen gives no factor: "Hesapla"
// ends in the warning and leaves no result, never one worked with the factor
// of the run before. The run before: 100 A, PVC, three cables; in air at
// 30 °C (1), bunched (0.7): 100 / 0.7 = 142.86 → 143 A; in the ground at
// 20 °C (1), soil 2.5 K·m/W (1), directly in the ground 0.125 m apart
// (0.75): 100 / 0.75 = 133.33 → 133 A. The soil does not count in air: with
// no soil chosen there the result stands as it was.
TEST(Form52, NothingChosenInASetEndsInTheWarning) {
    const struct {
        const char* name;
        bool ground;
        std::function<void(Form52*)> unchoose;
        const char* result;  // nullptr: the warning
    } cases[] = {
        {"air or ground", false, [](Form52* f) { unchoose(f->Option1); }, nullptr},
        {"insulation", false, [](Form52* f) { unchoose(f->Option3); }, nullptr},
        {"sections", true, [](Form52* f) { unchoose(f->Option7); }, nullptr},
        {"arrangement in air", false, [](Form52* f) { unchoose(f->Option9); }, nullptr},
        {"laying", true, [](Form52* f) { unchoose(f->Option13); }, nullptr},
        {"spacing", true, [](Form52* f) { unchoose(f->Option18); }, nullptr},
        {"cable count", false, [](Form52* f) { f->Combo3->setCurrentIndex(-1); }, nullptr},
        {"temperature", true, [](Form52* f) { f->Combo1->setCurrentIndex(-1); }, nullptr},
        {"soil in the ground", true, [](Form52* f) { f->Combo2->setCurrentIndex(-1); }, nullptr},
        {"soil in air", false, [](Form52* f) { f->Combo2->setCurrentIndex(-1); }, "143"},
    };
    auto* f = wh::openShown<Form52>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::press(f->Command4);
        if (c.ground)
            ui::press(f->Option2);
        f->Combo3->setCurrentIndex(2);
        wh::type(f->Text1, "100");
        ui::press(f->Command1);
        ASSERT_EQ(f->Text2->text(), c.ground ? "133" : "143");
        c.unchoose(f);
        if (c.result) {
            ui::press(f->Command1);
            EXPECT_EQ(f->Text2->text(), c.result);
            EXPECT_TRUE(f->Command5->isEnabled());
            continue;
        }
        testing_support::expectWarned(f->Command1, kWarning, [&] {
            EXPECT_EQ(f->Text2->text(), "");
            EXPECT_FALSE(f->Command5->isEnabled());
        });
        EXPECT_EQ(f->Text1->text(), "100");
    }
}

// Choosing the ground renames the temperature list "Toprak Sıcaklığını
// Seçiniz": the result worked with the air's temperature goes with its
// report, the current and the count typed stay, and "Hesapla" works the
// ground's. 100 A, PVC, three cables: in air at 30 °C (1), bunched (0.7):
// 100 / 0.7 = 142.86 → 143 A; in the ground at 20 °C (1), soil 2.5 K·m/W
// (1), directly in the ground 0.125 m apart (0.75): 100 / 0.75 = 133.33 → 133 A.
TEST(Form52, AirOrGroundRenamesTheTemperatureAndEmptiesTheResult) {
    auto* f = wh::openShown<Form52>();
    f->Combo3->setCurrentIndex(2);
    wh::type(f->Text1, "100");
    ui::press(f->Command1);
    ASSERT_EQ(f->Text2->text(), "143");
    wh::clickMark(f->Option2);
    EXPECT_EQ(f->Label1->text(), "Toprak Sıcaklığını Seçiniz");
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_EQ(f->Text1->text(), "100");
    EXPECT_EQ(f->Combo3->currentIndex(), 2);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text2->text(), "133");
    EXPECT_TRUE(f->Command5->isEnabled());
    wh::clickMark(f->Option1);
    EXPECT_EQ(f->Label1->text(), "Ortam Sıcaklığını Seçiniz");
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_FALSE(f->Command5->isEnabled());
}
