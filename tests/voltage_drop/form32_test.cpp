#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "voltage_drop/report_examples.h"
#include "voltage_drop/section_openers.h"
#include "voltage_drop/emptied_results.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/report.h"
#include "voltage_drop/Form32.h"

#include <QComboBox>
#include <QLabel>

namespace {

using testing_support::dialogs;

const QString kWarning = QStringLiteral("DEĞERLERİ GİRİNİZ...");

// ² is one byte in the Turkish code page too.
std::string reportBytes(const std::vector<std::string>& lines) {
    std::string bytes = wh::turkishBytes(lines);
    for (size_t at; (at = bytes.find("\xC2\xB2")) != std::string::npos;)
        bytes.replace(at, 2, "\xB2");
    return bytes;
}

class Form32Test : public ::testing::Test {
protected:
    void SetUp() override {
        f = ui::form<Form32>();
        tick();
    }
    void tick() {
        f->Timer1->tick();
        f->Timer2->tick();
    }
    // Chooses conductor and supply (each option clears the window), then the
    // inputs, and presses "Hesapla" with the coefficients of that moment.
    void calculate(QRadioButton* conductor, QRadioButton* supply, int section, const char* length, const char* power,
                   const char* cosine = "0.80") {
        ui::press(conductor);
        ui::press(supply);
        list()->setCurrentIndex(section);
        inputs(length, power, cosine);
    }
    // A power of nullptr leaves the box as it is.
    void inputs(const char* length, const char* power, const char* cosine = "0.80") {
        wh::type(f->Text1, length);
        if (power)
            wh::type(f->Text4, power);
        f->Combo1->setCurrentIndex(f->Combo1->findText(QString::fromLatin1(cosine)));
        tick();
        ui::press(f->Command1);
    }
    QComboBox* list() const {
        return f->sectionList(korvalis::cables::OverheadCaseIndex(f->conductor(), f->phase()));
    }
    QString saveReport() { return vd::saveReport(f->Command4, "havai.txt"); }
    testing_support::Shown shownResults() const {
        return testing_support::shown({f->Text6, f->Text3, f->Text2, f->Label12, f->Label6, f->Label9}, {f->Command4});
    }
    static QColor white() { return vd::white(); }
    Form32* f = nullptr;
};

TEST_F(Form32Test, LoadsAluminiumThreePhase) {
    EXPECT_EQ(f->windowTitle(), "Havai Hatlarda Gerilim Düşümü Hesabı");
    EXPECT_TRUE(f->Option4->isChecked());
    EXPECT_TRUE(f->Option6->isChecked());
    EXPECT_EQ(f->Text7->text(), "380");
    EXPECT_FALSE(f->Text7->isEnabled());
    EXPECT_TRUE(f->Label11->isHidden());
    EXPECT_EQ(f->Label4->text(), "Alüminyum İletkenin Kesitini Seçiniz");
    EXPECT_EQ(wh::shownAmong(f, {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7"}), QSet<QString>{"Combo7"});
    EXPECT_EQ(f->Combo7->currentText(), "ROSE");
    EXPECT_EQ(f->Combo1->count(), 101);
    EXPECT_EQ(f->Combo1->currentText(), "0.80");
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->Text1->maxLength(), 5);
    EXPECT_TRUE(f->Text6->isReadOnly());
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command3);
    EXPECT_EQ(f->Command2->geometry(), f->Command5->geometry());
    for (ui::PollingTimer* t : {f->Timer1, f->Timer2}) {
        EXPECT_TRUE(t->isEnabled());
        EXPECT_EQ(t->interval(), 10);
    }
    // Every case holds row 0 of its table.
    EXPECT_EQ(f->Coefficients[0].k, 7.38E-06);
    EXPECT_EQ(f->Coefficients[0].m, 1.49E-06);
    EXPECT_EQ(f->Coefficients[0].iz, 93);
    EXPECT_EQ(f->Coefficients[5].k, 1.957E-06);
    EXPECT_EQ(f->Coefficients[5].iz, 70);
}

TEST_F(Form32Test, OptionsSetTheVoltageAndShowTheCaseList) {
    struct Row {
        QRadioButton* conductor;
        QRadioButton* supply;
        const char* voltage;
        bool editable;
        bool unitShown;
        const char* title;
        const char* list;
    };
    const Row rows[] = {
        {f->Option3, f->Option5, "220", false, true, "Bakır İletkenin Kesitini Seçiniz", "Combo2"},
        {f->Option3, f->Option10, "380", true, true, "Bakır İletkenin Kesitini Seçiniz", "Combo6"},
        {f->Option4, f->Option1, "220", true, false, "Alüminyum İletkenin Kesitini Seçiniz", "Combo3"},
        {f->Option4, f->Option6, "380", false, false, "Alüminyum İletkenin Kesitini Seçiniz", "Combo7"},
        {f->Option7, f->Option5, "220", false, true, "Alpek Kablonun Kesitini Seçiniz", "Combo4"},
        {f->Option7, f->Option10, "380", true, true, "Alpek Kablonun Kesitini Seçiniz", "Combo5"},
    };
    for (const Row& r : rows) {
        ui::press(r.conductor);
        ui::press(r.supply);
        tick();
        SCOPED_TRACE(r.list);
        EXPECT_EQ(f->Text7->text(), QString::fromLatin1(r.voltage));
        EXPECT_EQ(f->Text7->isEnabled(), r.editable);
        EXPECT_EQ(!f->Label11->isHidden(), r.unitShown);
        EXPECT_EQ(f->Label4->text(), QString::fromUtf8(r.title));
        EXPECT_EQ(wh::shownAmong(f, {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7"}),
                  QSet<QString>{QString::fromLatin1(r.list)});
    }
}

TEST_F(Form32Test, AnotherOptionClearsTheWindow) {
    calculate(f->Option3, f->Option5, 1, "100", "5000");
    ASSERT_TRUE(f->Command4->isEnabled());
    f->Combo6->setCurrentIndex(3);
    ui::press(f->Option7);
    for (QLineEdit* box : {f->Text1, f->Text4, f->Text6, f->Text3, f->Text2})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    for (QLabel* l : {f->Label12, f->Label6, f->Label9})
        EXPECT_EQ(l->text(), "");
    EXPECT_TRUE(wh::isWindowColour(f->Text6));
    EXPECT_TRUE(wh::isWindowColour(f->Text2));
    EXPECT_EQ(f->Combo6->currentIndex(), 0);
    EXPECT_EQ(f->Combo2->currentIndex(), 0);
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->Text7->text(), "220");  // the supply option stays
}

// The typed voltage has no key filter: "380,5" is 380.5 V, not 3805 V.
TEST_F(Form32Test, TypedVoltageReadsADecimalComma) {
    QList<QStringList> results;
    for (const char* voltage : {"380.5", "380,5", "3805"}) {
        ui::press(f->Option3);
        ui::press(f->Option10);
        ASSERT_TRUE(f->Text7->isEnabled());
        f->Text7->setText(QString::fromLatin1(voltage));
        list()->setCurrentIndex(1);
        inputs("100", "5000");
        results << QStringList{f->Text6->text(), f->Text3->text(), f->Text2->text()};
    }
    EXPECT_EQ(results[1], results[0]);
    EXPECT_NE(results[1], results[2]);
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST_F(Form32Test, CopperExamplesAndTheirReport) {
    calculate(f->Option3, f->Option5, 1, "100", "5000");
    EXPECT_EQ(f->Text6->text(), "2.85775");
    EXPECT_EQ(f->Text3->text(), "6.28705");
    EXPECT_EQ(f->Text2->text(), "28.41");
    EXPECT_EQ(f->Label12->text(), "%5 Sınırından Küçük Olduğundan Uygun");
    EXPECT_EQ(f->Label9->text(), "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun");
    EXPECT_EQ(f->Label6->text(), "16 mm² Bakır İletkenin Akım Taşıma Kapasitesi 115 Amperdir.");
    EXPECT_TRUE(wh::isGreen(f->Text6));
    EXPECT_TRUE(wh::isGreen(f->Text2));
    EXPECT_EQ(ui::foreColor(f->Label12), ui::vbColor(32768));
    EXPECT_EQ(ui::foreColor(f->Label9), ui::vbColor(32768));
    ASSERT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(dialogs().boxes.empty());

    const QString path = saveReport();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().fileName, "Havai Hatlarda Gerilim Düşümü Hesabı");
    EXPECT_EQ(wh::readBytes(path), reportBytes(vd::CopperSinglePhaseReport()));

    // Three-phase, section "16" of its own list.
    calculate(f->Option3, f->Option6, 1, "100", "5000");
    EXPECT_EQ(f->Text6->text(), "0.480875");
    EXPECT_EQ(f->Text3->text(), "1.827325");
    EXPECT_EQ(f->Text2->text(), "9.5");
}

// The coefficients are per cent of a 220 V (single-phase) or 380 V
// (three-phase) line. On a typed voltage U each box shows its own quantity's
// true value worked from the line's per cent p on the table's voltage B:
// p × B² / U² per cent and p × B² / (100 × U) volts, each rounded once; the
// report shows both as the boxes do. On the table's voltage the volts are the
// shown per cent × 2.2 or 3.8. Copper "16", 100 m, 5000 W, cos 0.80, whose
// per cent on the table's voltage is 2.85775 single-phase and 0.480875
// three-phase:
// - 110 V: 2.85775 × 4 = 11.431 % (above 5), 11.431 × 1.1 = 12.5741 V,
//   I = 5000 / (0.8 × 110) = 56.82 A;
// - 230 V: 2.85775 × 220² / 230² = 1383.151 / 529 = 2.614652173913043… %,
//   shown 2.61465217391304; 2.85775 × 48400 / 23000 = 138315.1 / 23000 =
//   6.0137 V (not the shown per cent × 2.3, 6.01369999999999);
//   I = 5000 / (0.8 × 230) = 27.17 A;
// - 2000 W on 230 V: on 220 V 0.928 + 0.2151 = 1.1431 %, × 48400 / 52900 =
//   1.0458608695652173… %; 55326.04 / 23000 = 2.40548 V; I = 2000 / 184 =
//   10.87 A;
// - 240 V: 138315.1 / 57600 = 2.4013038194444… %; 138315.1 / 24000 =
//   5.7631291666666… V, shown 5.76312916666667; I = 5000 / 192 = 26.04 A;
// - copper "50" (K 1.49E-06), 250 m, cos 1.00 on 127 V: on 220 V 1.8625 %,
//   × 48400 / 16129 = 5.589001178002356… %; 90145 / 12700 =
//   7.0980314960629921… V, shown 7.09803149606299; I = 5000 / 127 = 39.37 A;
// - −1 HP (−736 W) on 230 V keeps its sign in both boxes: on 220 V
//   −0.341504 − 0.0791568 = −0.4206608 %, × 484 / 529 = −203.5998272 / 529 =
//   −0.3848768 %, −203.5998272 / 230 = −0.88521664 V, I = −736 / 184 = −4 A;
// - 190 V three-phase: 0.480875 × 4 = 1.9235 %, × 1.9 = 3.65465 V,
//   I = 5000 / (0.8 × √3 × 190) = 18.99 A;
// - a typed 220 or 380 shows, and reports, what the fixed supply does; so does
//   220.00000000000003, which is written, and taken, as 220;
// - 12000 W on 110 V: on 220 V 5.568 + 1.2906 = 6.8586 %, × 4 = 27.4344 %,
//   × 1.1 = 30.17784 V, I = 12000 / (0.8 × 110) = 136.3636… = 136.36 A, above
//   the 115 A the section carries (on 220 V it would be 68.18 A, below);
// - section "10" (K 7.38E-06, M 1.49E-06), 1000 m, 220 W, cos 0.99 on 100 V:
//   t = √(1 − 0.9801) / 0.99 = 0.142492282623899…, on 220 V 1.6236 + 0.3278 ×
//   t = 1.670308970243782595… %, × 4.84 = 8.08429541597990776… %, shown
//   8.08429541597991, and the volts × 100 / 100 the same;
//   I = 220 / (0.99 × 100) = 2.22 A.
TEST_F(Form32Test, TypedVoltageEntersTheDropAndTheCurrent) {
    const char* const below = "%5 Sınırından Küçük Olduğundan Uygun";
    const char* const above = "%5 Sınırından Büyük Olduğundan Uygun Değil";
    static const char* const carried = "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun";
    const char* const overloaded = "Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil";
    const std::vector<std::string> typed110 = vd::CopperSinglePhaseTypedReport();
    const std::vector<std::string> preset220 = vd::CopperSinglePhaseReport();
    struct Line {
        int section = 1;
        const char *length = "100", *power = "5000", *cosine = "0.80";
        const char* horsepower = nullptr;  // the power through the horsepower item instead
        QRadioButton* conductor = nullptr;  // copper unless told
    };
    struct Row {
        QRadioButton* supply;
        const char* voltage;
        QStringList shown;  // Text6, Text3, Text2
        const char* dropVerdict;
        const std::vector<std::string>* report;
        const char* currentVerdict = carried;
        Line line = {};
        const char* reportHas = nullptr;  // lines of the report, in the code page
    };
    const Row rows[] = {
        {f->Option1, "110", {"11.431", "12.5741", "56.82"}, above, &typed110},
        {f->Option1, "230", {"2.61465217391304", "6.0137", "27.17"}, below, nullptr, carried, {},
         "\r\n%V = 2.61465217391304\r\n"},
        {f->Option1, "230", {"1.04586086956522", "2.40548", "10.87"}, below, nullptr, carried, {1, "100", "2000"},
         "\r\nV = 1.04586086956522 x 230 / 100\r\nV = 2.40548\r\n"},
        {f->Option1, "240", {"2.40130381944444", "5.76312916666667", "26.04"}, below, nullptr},
        {f->Option1, "127", {"5.58900117800236", "7.09803149606299", "39.37"}, above, nullptr, carried,
         {4, "250", "5000", "1.00"}},
        {f->Option1, "230", {"-0.3848768", "-0.88521664", "-4"}, below, nullptr, carried, {1, "100", nullptr, "0.80", "-1"}},
        {f->Option1, "220", {"2.85775", "6.28705", "28.41"}, below, &preset220},
        {f->Option1, "220.00000000000003", {"2.85775", "6.28705", "28.41"}, below, &preset220},
        // Written as the table's voltage, it is the table's: the volts are
        // the shown per cent × 2.2. Copper "16", 1 m, 2 W, cos 0.70:
        // t = √0.51 / 0.7 = 1.02020406122041, 1 × 4.64E-06 × 2 + 2 × t × 1 ×
        // 1.434E-06 = 1.2205945247580127E-05 %, shown 1.22059452475801E-05;
        // × 2.2 = 2.685307954467622E-05 V, shown 2.68530795446762E-05. Worked
        // from the typed double instead, p × 484 / 220.00000000000003 =
        // 2.6853079544676275…E-05 would show …763E-05. I = 2 / 154 = 0.01 A.
        {f->Option1, "220.00000000000003", {"1.22059452475801E-05", "2.68530795446762E-05", "0.01"}, below, nullptr,
         carried, {1, "1", "2", "0.70"}},
        {f->Option10, "190", {"1.9235", "3.65465", "18.99"}, below, nullptr},
        {f->Option10, "380", {"0.480875", "1.827325", "9.5"}, below, nullptr},
        {f->Option1, "110", {"27.4344", "30.17784", "136.36"}, above, nullptr, overloaded, {1, "100", "12000"}},
        {f->Option1, "100", {"8.08429541597991", "8.08429541597991", "2.22"}, above, nullptr, carried,
         {0, "1000", "220", "0.99"}, "\r\nV = 8.08429541597991 x 100 / 100\r\nV = 8.08429541597991\r\n"},
        // The 15th digit decided exactly where the true value lies next to a
        // half-way point. Copper "10" (K 7.38E-06, M 1.49E-06), 28 m,
        // 91 800 W, cos 0.75 on 136.7 V: t = √0.4375 / 0.75, p = 18.969552 +
        // 3.377650787747… = 22.347202787747012 %; × 220² / 136.7² =
        // 57.880397162232749994… %, shown 57.8803971622327; × 484 / 136.7 =
        // 79.122502920772162… V; I = 91800 / (0.75 × 136.7) = 895.39 A.
        {f->Option1, "136.7", {"57.8803971622327", "79.1225029207722", "895.39"}, above, nullptr, overloaded,
         {0, "28", "91800", "0.75"}},
        // Aluminium POPPY three-phase (K 3.7E-07, M 2.21E-07), 528 m,
        // 70 800 W, cos 0.70 on 414.4 V: p = 13.831488 + 8.428426… =
        // 22.25991446189463 %; × 380² / 414.4² = 18.717644342157156… %;
        // × 1444 / 414.4 = 77.565918153899249998… V, shown 77.5659181538992;
        // I = 70800 / (0.7 × √3 × 414.4) = 140.91 A.
        {f->Option10, "414.4", {"18.7176443421572", "77.5659181538992", "140.91"}, above, nullptr, carried,
         {3, "528", "70800", "0.70", nullptr, f->Option4}},
    };
    size_t boxes = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.voltage) + " V, " + (r.line.power ? r.line.power : r.line.horsepower) + " W/HP");
        ui::press(r.line.conductor ? r.line.conductor : f->Option3);
        ui::press(r.supply);
        wh::type(f->Text7, r.voltage);
        list()->setCurrentIndex(r.line.section);
        if (r.line.horsepower) {
            dialogs().answerInput(QString::fromLatin1(r.line.horsepower));
            f->mn_HPtoKW->trigger();
            boxes += 2;  // the prompt and the watts
        }
        inputs(r.line.length, r.line.power, r.line.cosine);
        EXPECT_EQ(wh::texts({f->Text6, f->Text3, f->Text2}), r.shown);
        EXPECT_EQ(f->Label12->text(), QString::fromUtf8(r.dropVerdict));
        EXPECT_EQ(wh::isRed(f->Text6), r.dropVerdict == above);
        EXPECT_EQ(f->Label9->text(), QString::fromUtf8(r.currentVerdict));
        EXPECT_EQ(wh::isRed(f->Text2), r.currentVerdict == overloaded);
        if (r.report) {
            ++boxes;
            EXPECT_EQ(wh::readBytes(saveReport()), reportBytes(*r.report));
        }
        if (r.reportHas) {
            ++boxes;
            EXPECT_NE(wh::readBytes(saveReport()).find(r.reportHas), std::string::npos);
        }
    }
    EXPECT_EQ(dialogs().boxes.size(), boxes);  // the save dialogs and the horsepower item's only
}

TEST_F(Form32Test, AluminiumThreePhaseAndAlpekReports) {
    calculate(f->Option4, f->Option6, 0, "250", "12000");
    EXPECT_EQ(f->Label6->text(), "ROSE Alüminyum İletkenin Akım Taşıma Kapasitesi 140 Amperdir.");
    std::string bytes = wh::readBytes(saveReport());
    EXPECT_NE(bytes.find("\r\nAl\xFCminyum \xDDletken Kesiti: ROSE\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n%V = ((9.4E-07) x 250 x 12000) + (2.41E-07 x 250 x (0.75 x 12000))\r\n"),
              std::string::npos);
    // 12000 / (√3 × 380 × 0.80) = 22.79 A
    EXPECT_NE(bytes.find("\r\nI = 12000 / (1.73 x 380 x 0.80)\r\n"), std::string::npos);

    // ALPEK: the power factor changes the current only; no tangent in the report.
    calculate(f->Option7, f->Option6, 6, "100", "5000", "0.50");
    EXPECT_EQ(f->Text6->text(), "0.9785");
    EXPECT_EQ(f->Text2->text(), "15.19");
    EXPECT_EQ(f->Label6->text(), "3x16+1x16+25 mm² Alpek Kablonun Akım Taşıma Kapasitesi 60 Amperdir.");
    bytes = wh::readBytes(saveReport());
    EXPECT_EQ(bytes.find("Tanjant"), std::string::npos);
    EXPECT_EQ(bytes.find("Reaktif"), std::string::npos);
    EXPECT_NE(bytes.find("Cosin\xFCs: 0.50\r\n\r\n\r\nY\xFCzde(%)"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n%V = 1.957E-06 x 100 x 5000\r\n"), std::string::npos);
}

// ALPEK 3x120, with and without the lighting conductor (K 2.23E-07, Iz 250
// and 220 A), on a typed 400 V three-phase supply, 500 m, 75000 W, cos 0.70:
// on 380 V 500 × 2.23E-07 × 75000 = 8.3625 %, on 400 V × (380 / 400)² =
// × 0.9025: %V = 7.54715625 (above 5), ΔU = 7.54715625 × 4 = 30.188625 V,
// I = 75000 / (0.7 × √3 × 400) = 154.65 A (below Iz).
TEST_F(Form32Test, Alpek120OnATypedVoltage) {
    struct Case { int section; const char* capacity; };
    const Case cases[] = {
        {5, "3x120+95 mm² Alpek Kablonun Akım Taşıma Kapasitesi 250 Amperdir."},
        {11, "3x120+1x16+95 mm² Alpek Kablonun Akım Taşıma Kapasitesi 220 Amperdir."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ui::press(f->Option7);
        ui::press(f->Option10);
        wh::type(f->Text7, "400");
        list()->setCurrentIndex(c.section);
        inputs("500", "75000", "0.70");
        EXPECT_EQ(f->Text6->text(), "7.54715625");
        EXPECT_EQ(f->Text3->text(), "30.188625");
        EXPECT_EQ(f->Text2->text(), "154.65");
        EXPECT_EQ(f->Label6->text(), QString::fromUtf8(c.capacity));
        EXPECT_EQ(f->Label12->text(), "%5 Sınırından Büyük Olduğundan Uygun Değil");
        EXPECT_EQ(f->Label9->text(), "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun");
        const std::string bytes = wh::readBytes(saveReport());
        // ² is one byte in the Turkish code page.
        EXPECT_NE(bytes.find("\r\n%V = 2.23E-07 x 500 x 75000 x (380 / 400)\xB2\r\n%V = 7.54715625\r\n"),
                  std::string::npos);
    }
    EXPECT_EQ(dialogs().boxes.size(), 2u);  // the two save dialogs
}

TEST_F(Form32Test, ValuesAboveTheLimitsAreRed) {
    calculate(f->Option3, f->Option5, 0, "1000", "30000", "1.00");
    EXPECT_EQ(f->Text6->text(), "221.4");
    EXPECT_EQ(f->Text2->text(), "136.36");
    EXPECT_EQ(f->Label12->text(), "%5 Sınırından Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(f->Label9->text(), "Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil");
    EXPECT_TRUE(wh::isRed(f->Text6));
    EXPECT_TRUE(wh::isRed(f->Text2));
    EXPECT_EQ(ui::foreColor(f->Label9), ui::vbColor(255));
}

// A value exactly at its limit gets no verdict: the earlier verdict is not
// left standing beside the new value.
TEST_F(Form32Test, AtTheLimitNoVerdictIsShown) {
    calculate(f->Option3, f->Option5, 1, "100", "5000");
    ASSERT_TRUE(wh::isGreen(f->Text2));
    f->Combo2->setCurrentIndex(0);  // Iz 93
    inputs("100", "20460", "1.00");
    EXPECT_EQ(f->Text2->text(), "93");
    EXPECT_EQ(f->Label9->text(), "");
    EXPECT_EQ(ui::backColor(f->Text2), white());
    EXPECT_TRUE(wh::isRed(f->Text6));  // 15.0995 %
    EXPECT_TRUE(f->Command4->isEnabled());

    calculate(f->Option7, f->Option6, 2, "100", "5000");
    ASSERT_TRUE(wh::isGreen(f->Text6));
    inputs("100", "63856.9604086846");
    EXPECT_EQ(f->Text6->text(), "5");
    EXPECT_EQ(f->Label12->text(), "");
    EXPECT_EQ(ui::backColor(f->Text6), white());
    const std::string bytes = wh::readBytes(saveReport());
    EXPECT_NE(bytes.find("\r\n%V = 5\r\n\r\n\r\nGerilim D\xFC\xFE\xFCm\xFC Hesab\xFD:"), std::string::npos);
}

TEST_F(Form32Test, Failures) {
    struct Row {
        const char *length, *power, *voltage;
        int cosine;  // list index
        QSet<QString> red;
    };
    const Row rows[] = {
        {"", "5000", "220", 20, {"Text1"}},
        {"", "", "220", 20, {"Text1", "Text4"}},
        {"100", "5000", "", 20, {}},       // the voltage box is not painted
        {"100", "5000", "220", 100, {}},   // a cosine of 0
        {".", "5000", "220", 20, {}},      // unreadable, not empty
    };
    ui::press(f->Option3);
    ui::press(f->Option1);
    tick();
    for (const Row& r : rows) {
        wh::type(f->Text1, r.length);
        wh::type(f->Text4, r.power);
        wh::type(f->Text7, r.voltage);
        f->Combo1->setCurrentIndex(r.cosine);
        QSet<QString> red;
        dialogs().whileOpen = [&](const testing_support::Box&) {
            for (QLineEdit* b : {f->Text1, f->Text4, f->Text7})
                if (wh::isRed(b))
                    red.insert(b->objectName());
        };
        ui::press(f->Command1);
        dialogs().whileOpen = nullptr;
        SCOPED_TRACE(r.length);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, kWarning);
        EXPECT_EQ(dialogs().last().title, "UYARI");
        EXPECT_EQ(red, r.red);
        EXPECT_EQ(f->Text6->text(), "");
        EXPECT_TRUE(wh::isWindowColour(f->Text1));
        EXPECT_FALSE(f->Command4->isEnabled());
        dialogs().reset();
    }
}

// A warning never stands beside the results of earlier inputs. Copper,
// "Gerilimi Ben Gireceğim (Monofaze)" at 220 V, section 16 (K 4.64E-06,
// M 1.434E-06, Iz 115), 100 m, 5000 W, cos φ 0.80 (t = 0.75):
// %V = 100 × 4.64E-06 × 5000 + 5000 × 0.75 × 100 × 1.434E-06 = 2.32 + 0.53775
// = 2.85775, ΔU = 2.85775 × 2.2 = 6.28705 V, I = 5000 / (0.8 × 220) = 28.41 A,
// both green. Then 4000 W on a voltage of 0 or below fails at the current,
// after %V = 1.856 + 0.4302 = 2.2862 is written; a cosine of 0 fails before
// anything is written, an empty length too. Each time the window shows
// what a fresh one does, and the inputs stay as typed.
TEST_F(Form32Test, AWarningLeavesNoResultOfEarlierInputs) {
    const testing_support::Shown fresh = shownResults();
    ASSERT_EQ(fresh.texts, QStringList(6, QString()));
    ASSERT_EQ(fresh.enabled, QList<bool>{false});
    struct Failure {
        const char *length, *power, *voltage;
        int cosine;  // list index; 100 is "0.00"
    };
    const Failure failures[] = {
        {"100", "4000", "0", 20}, {"100", "4000", "-220", 20}, {"100", "4000", "220", 100}, {"", "4000", "220", 20}};
    ui::press(f->Option3);
    ui::press(f->Option1);
    f->Combo2->setCurrentIndex(1);
    for (const Failure& bad : failures) {
        SCOPED_TRACE(bad.voltage);
        wh::type(f->Text7, "220");
        inputs("100", "5000");
        ASSERT_EQ(QStringList({f->Text6->text(), f->Text3->text(), f->Text2->text()}),
                  (QStringList{"2.85775", "6.28705", "28.41"}));
        ASSERT_EQ(f->Label9->text(), "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun");
        ASSERT_TRUE(wh::isGreen(f->Text6));
        ASSERT_TRUE(f->Command4->isEnabled());
        ASSERT_TRUE(dialogs().boxes.empty());

        wh::type(f->Text7, bad.voltage);
        f->Combo1->setCurrentIndex(bad.cosine);
        wh::type(f->Text1, bad.length);
        wh::type(f->Text4, bad.power);
        testing_support::expectWarned(f->Command1, kWarning, [&] { EXPECT_EQ(shownResults(), fresh); });
        EXPECT_EQ(wh::texts({f->Text1, f->Text4, f->Text7}), (QStringList{bad.length, bad.power, bad.voltage}));
        dialogs().reset();
        f->Combo1->setCurrentIndex(20);
    }
    // The next good calculation computes as ever.
    wh::type(f->Text7, "220");
    inputs("100", "5000");
    EXPECT_EQ(QStringList({f->Text6->text(), f->Text3->text(), f->Text2->text()}),
              (QStringList{"2.85775", "6.28705", "28.41"}));
    EXPECT_EQ(f->Label6->text(), "16 mm² Bakır İletkenin Akım Taşıma Kapasitesi 115 Amperdir.");
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(dialogs().boxes.empty());
}

// "Temizle" empties the results as a failed calculation does: both give back
// the look of the fresh window, also under a desktop theme whose boxes are
// not white, where the judged boxes take the theme's colour. Before each
// emptying the copper example shows %V 2.85775 and I 28.41 A (below 5 and
// below Iz 115 A), both boxes green.
class Form32UnderATintedTheme : public Form32Test {
protected:
    testing_support::TintedDesktop theme;
};

TEST_F(Form32UnderATintedTheme, ClearAndAFailureBothGiveBackTheFreshLook) {
    const testing_support::Shown fresh = shownResults();
    ASSERT_EQ(ui::backColor(f->Text6), testing_support::TintedDesktop::base());
    ASSERT_EQ(ui::backColor(f->Text2), testing_support::TintedDesktop::base());
    vd::expectClearAndFailureAlike([&] { return shownResults(); }, fresh, [&] {
        calculate(f->Option3, f->Option5, 1, "100", "5000");
        ASSERT_EQ(wh::texts({f->Text6, f->Text3, f->Text2}), (QStringList{"2.85775", "6.28705", "28.41"}));
        ASSERT_TRUE(wh::isGreen(f->Text6) && wh::isGreen(f->Text2));
        ASSERT_TRUE(f->Command4->isEnabled());
    }, f->Command3, [&] { inputs("", "5000"); }, kWarning);
}

TEST_F(Form32Test, NoPowerGivesZeroAndGreen) {
    calculate(f->Option4, f->Option5, 2, "300", "0");
    EXPECT_EQ(f->Text6->text(), "0");
    EXPECT_EQ(f->Text3->text(), "0");
    EXPECT_EQ(f->Text2->text(), "0");
    EXPECT_TRUE(wh::isGreen(f->Text6));
    EXPECT_TRUE(wh::isGreen(f->Text2));
}

TEST_F(Form32Test, EveryListIsLookedUpOnEveryTick) {
    ui::press(f->Option3);
    ui::press(f->Option5);
    f->Combo6->setCurrentIndex(4);  // hidden while single-phase
    f->Combo5->setCurrentIndex(6);
    tick();
    EXPECT_EQ(f->Coefficients[1].k, 2.49E-07);
    EXPECT_EQ(f->Coefficients[1].m, 2.21E-07);
    EXPECT_EQ(f->Coefficients[1].iz, 231);
    EXPECT_EQ(f->Coefficients[5].k, 1.957E-06);
    EXPECT_EQ(f->Coefficients[5].iz, 60);
    // No entry selected keeps the last row.
    f->Combo6->setCurrentIndex(-1);
    tick();
    EXPECT_EQ(f->Coefficients[1].iz, 231);
}

TEST_F(Form32Test, ReportFollowsOnlyTheCalculationItShows) {
    calculate(f->Option3, f->Option5, 1, "100", "5000");
    const auto disarms = [&](const std::function<void()>& change) {
        ui::press(f->Command1);
        EXPECT_TRUE(f->Command4->isEnabled());
        change();
        EXPECT_FALSE(f->Command4->isEnabled());
    };
    disarms([&] { f->Combo2->setCurrentIndex(2); });
    disarms([&] { f->Combo6->setCurrentIndex(2); });
    disarms([&] { f->Combo1->setCurrentIndex(30); });
    disarms([&] { wh::type(f->Text1, "200"); });
    disarms([&] { wh::type(f->Text2, "1"); });
    disarms([&] { ui::press(f->Command3); });
}

TEST_F(Form32Test, ClearKeepsVoltageAndPowerFactor) {
    calculate(f->Option3, f->Option1, 1, "100", "5000", "0.90");
    wh::type(f->Text7, "231");
    ui::press(f->Command1);
    ui::press(f->Command3);
    EXPECT_EQ(f->Text7->text(), "231");
    EXPECT_EQ(f->Combo1->currentText(), "0.90");
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(f->Label12->text(), "");
    EXPECT_FALSE(f->Label12->isHidden());
    EXPECT_FALSE(f->Command4->isEnabled());
}

TEST_F(Form32Test, NoteAndMenuCalculators) {
    ui::press(f->Command6);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "Omik Yüklenmede Cosinüs Değeri 1 Alınır...");
    EXPECT_EQ(dialogs().last().title, "BİLGİ");
    dialogs().reset();

    dialogs().answerInput(QStringLiteral("2"));
    f->mn_HPtoKW->trigger();
    EXPECT_EQ(f->Text4->text(), "1472");
    EXPECT_EQ(dialogs().last().text, "Girdiğiniz Beygirgücü(HP) Değeri 1472 Watt'a Karşılık Gelmektedir.\n"
                                     "Hesapladığınız Watt Değeri Aktarılmıştır...");
    dialogs().answerInput(std::nullopt);
    f->mn_HPtoKW->trigger();
    EXPECT_EQ(dialogs().last().text, kWarning);
    EXPECT_EQ(f->Text4->text(), "1472");
    dialogs().reset();

    // π as 3.14: d = 2 gives 3.14.
    dialogs().answerInput(QStringLiteral("2"));
    f->mn_iletkenkesit->trigger();
    EXPECT_EQ(dialogs().last().text, "Hesaplanan İletkenin Kesiti 3.14 MiliMetreKare(mm²)'dir...");
    EXPECT_EQ(dialogs().last().title, "SONUÇ");
    dialogs().answerInput(QStringLiteral("x"));
    f->mn_iletkenkesit->trigger();
    EXPECT_EQ(dialogs().last().text, "DEĞERİ GİRİNİZ...");
    dialogs().reset();

    f->mn_cos->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_TRUE(dialogs().last().text.startsWith("Seçilen Cosinüs Değeri  0.80\n"));
    dialogs().reset();
    f->Combo1->setCurrentIndex(100);
    f->mn_cos->trigger();
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST_F(Form32Test, CompanionsOpenOnTheirTabsAndCloseOnReturn) {
    f->showWindow();
    struct Item {
        QAction* item;
        const char* window;
        int tab;
    };
    const Item items[] = {{f->mn_güç, "Form10", 5},     {f->mn_akım, "Form10", 3}, {f->mn_uzunluk, "Form12", 0},
                          {f->mn_alan, "Form12", 1},    {f->mn_cokkesıt, "Form25", 12}, {f->mn_GUCC, "Form30", -1}};
    for (const Item& i : items) {
        i.item->trigger();
        ui::Form* c = ui::form(QString::fromLatin1(i.window));
        EXPECT_TRUE(c->isVisible()) << i.window;
        if (i.tab >= 0) {
            EXPECT_EQ(c->findChild<QTabWidget*>("SSTab1")->currentIndex(), i.tab) << i.window;
        }
    }
    EXPECT_TRUE(f->isVisible());
    ui::press(f->Command2);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
    for (const char* w : {"Form10", "Form12", "Form25", "Form30"})
        EXPECT_FALSE(ui::form(QString::fromLatin1(w))->isVisible()) << w;
}

// Companions never opened are loaded by the return and stay hidden.
TEST_F(Form32Test, ReturnLoadsAndHidesCompanionsNeverOpened) {
    vd::returnLoadsAndHidesCompanions(f, f->Command2, {"Form10", "Form12", "Form25", "Form30"});
}

TEST_F(Form32Test, OpensAsASectionFromBothMenusAndReturns) {
    vd::opensFromMenusAndReturns(f, f->Command2, {{"Form1", "mn_havai"}, {"Form23", "Command11"}}, [&] {
        EXPECT_FALSE(f->Command2->isHidden());
        EXPECT_TRUE(f->Command5->isHidden());
    });
    // As a companion it closes itself, resetting nothing.
    wh::type(f->Text1, "123");
    ui::OpenAsCompanion(QStringLiteral("Form32"));
    EXPECT_TRUE(f->Command2->isHidden());
    EXPECT_FALSE(f->Command5->isHidden());
    ui::press(f->Command5);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Text1->text(), "123");
}

TEST_F(Form32Test, EnterCalculatesAndEscClears) {
    f->showWindow();
    ui::press(f->Option3);
    ui::press(f->Option5);
    tick();
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "5000");
    f->Combo2->setCurrentIndex(1);
    tick();
    QTest::keyClick(f->Text4, Qt::Key_Return);
    EXPECT_EQ(f->Text6->text(), "2.85775");
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    EXPECT_EQ(f->Text6->text(), "");
}

} // namespace
