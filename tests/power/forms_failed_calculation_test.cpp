// Every calculation of the power windows that ends in a warning leaves no
// result of earlier inputs: while the warning is open and after it, what the
// calculation shows is as on a fresh window, every other box keeps its text
// (the inputs as typed) and the report is withdrawn. The next good
// calculation computes as before.
#include "ac_window_helpers.h"
#include "generator_window_helpers.h"
#include "power/Form34.h"
#include "support/failed_calculation.h"
#include "ui/registry.h"

#include <QLineEdit>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using testing_support::dialogs;

QLineEdit* box(const char* window, const char* name) {
    return ui::control<QLineEdit>(QString::fromLatin1(window), QString::fromLatin1(name));
}
void type(const char* window, const char* name, const char* keys) { wh::type(box(window, name), keys); }
void press(const char* window, const char* button) { ui::press(wh::buttonOf(window, button)); }
void tab(const char* window, int index) {
    ui::form(QString::fromLatin1(window))->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(index);
}

struct Calculation {
    const char* name;
    const char* window;  // where it is typed and started
    std::function<void()> typeGood;  // the inputs of a worked example
    std::function<void()> typeBad;   // then an input it cannot calculate
    std::function<void()> run;       // its calculate button (or menu item)
    const char* resultsWindow;
    QStringList results;  // every box it writes
    std::vector<std::pair<const char*, const char*>> worked;  // box, text worked by hand
    const char* warning;  // "title|text"
    const char* report = nullptr;
    bool goodEnablesReport = true;
    int notesBefore = 0;  // notes the calculation shows before its warning
};

void PrintTo(const Calculation& c, std::ostream* os) { *os << c.name; }

std::function<void()> pressing(const char* window, const char* button) {
    return [=] { press(window, button); };
}

testing_support::Shown shownResults(const Calculation& c) {
    QList<QWidget*> boxes;
    for (const QString& name : c.results)
        boxes << box(c.resultsWindow, qPrintable(name));
    QList<QObject*> report;
    if (c.report)
        report << wh::buttonOf(c.window, c.report);
    return testing_support::shown(boxes, report);
}

// The boxes of both windows that the calculation does not write, with their texts.
QList<std::pair<QLineEdit*, QString>> otherBoxes(const Calculation& c) {
    const QWidget* results = ui::form(QString::fromLatin1(c.resultsWindow));
    QSet<QLineEdit*> boxes;
    for (const char* window : {c.window, c.resultsWindow})
        for (QLineEdit* b : ui::form(QString::fromLatin1(window))->findChildren<QLineEdit*>())
            if (b->objectName().startsWith(QLatin1String("Text")) &&
                !(b->window() == results && c.results.contains(b->objectName())))
                boxes.insert(b);
    QList<std::pair<QLineEdit*, QString>> out;
    for (QLineEdit* b : boxes)
        out << std::pair{b, b->text()};
    return out;
}

void expectWorked(const Calculation& c) {
    for (const auto& [name, text] : c.worked)
        EXPECT_EQ(box(c.resultsWindow, name)->text(), QString::fromUtf8(text)) << name;
    for (const testing_support::Box& b : dialogs().boxes)
        EXPECT_NE(b.title, QStringLiteral("UYARI")) << b.text.toStdString();
    if (c.report && c.goodEnablesReport) {
        EXPECT_TRUE(wh::buttonOf(c.window, c.report)->isEnabled());
    }
}

const QStringList kForm4Boxes = [] {
    QStringList boxes;
    for (int n = 1; n <= 33; ++n)
        boxes << QStringLiteral("Text%1").arg(n);
    return boxes;
}();

const Calculation kCalculations[] = {
    // 220 V, 10 A, cos 0.80 (sin 0.6): P = 2200 x 0.8, Q = 2200 x 0.6; the peak
    // 220 / 0.707 = 311.17397, its average x 0.636 = 197.90664 and its
    // instantaneous x 0.6 = 186.70438; the current's 14.14427, 8.99576, 8.48656.
    {"Form21_AC_power",
     "Form21",
     [] { type("Form21", "Text2", "10"); },
     [] { type("Form21", "Text2", ""); },
     pressing("Form21", "Command1"),
     "Form21",
     {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"},
     {{"Text3", "1760"}, {"Text4", "1320"}, {"Text5", "2200"}, {"Text9", "220"}, {"Text7", "311.17397"},
      {"Text8", "197.90664"}, {"Text6", "186.70438"}, {"Text10", "10"}, {"Text11", "14.14427"},
      {"Text12", "8.99576"}, {"Text13", "8.48656"}},
     "UYARI|DEĞERLERİ GİRİNİZ...",
     "Command4"},
    // One load at 220 V, 1000 W, 5 A, 0.80 to 0.99 at 50 Hz: tan phi 0.75,
    // tan theta 0.142492, difference 0.607508. Ic = 5 x 0.8 x 0.607508 = 2.43 A,
    // C = 2.430031 / (50 x 1382.30077) F = 35.16 uF, Qc = 0.61 kVAr. Without the
    // power, Ic and C are written before the power is read.
    {"Form22_single_phase",
     "Form22",
     [] {
         type("Form22", "Text2", "1000");
         type("Form22", "Text4", "5");
     },
     [] { type("Form22", "Text2", ""); },
     pressing("Form22", "Command1"),
     "Form22",
     {"Text1", "Text7", "Text8", "Text9"},
     {{"Text1", "2.43"}, {"Text8", "35.16"}, {"Text7", "0.61"}},
     "UYARI|DEĞERLERİ GİRİNİZ...",
     "Command4"},
    // Three-phase, 10000 W, 20 A: Ic = 20 x 0.8 x 0.607508 = 9.72 A, Qc = 6.08
    // kVAr; from the rounded 6.08, star 6.08e9 / (50 x 907291.958) = 134.03 uF
    // and delta 6.08e9 / (50 x 2721875.875) = 44.68 uF. At 0 Hz the capacitances
    // divide by zero after Ic and Qc are written.
    {"Form22_three_phase",
     "Form22",
     [] {
         press("Form22", "Option2");
         type("Form22", "Text2", "10000");
         type("Form22", "Text4", "20");
         type("Form22", "Text5", "50");
     },
     [] { type("Form22", "Text5", "0"); },
     pressing("Form22", "Command1"),
     "Form22",
     {"Text1", "Text7", "Text8", "Text9"},
     {{"Text1", "9.72"}, {"Text7", "6.08"}, {"Text8", "134.03"}, {"Text9", "44.68"}},
     "UYARI|DEĞERLERİ GİRİNİZ...",
     "Command4"},
    // Its own 100 kVA transformer, 0.70 to 0.99: tan phi 1.020204, tan theta
    // 0.142492; 70 kW drawn, Qc = 70 x 0.877712 = 61.44 kVAr, I = 70000 /
    // (0.99 x sqrt 3 x 380) = 107.43 A, the fixed capacitor 100 x 0.05 = 5 kVAr.
    {"Form27_installation",
     "Form27",
     [] {
         press("Form27", "Option2");
         type("Form27", "Text1", "100");
     },
     [] { type("Form27", "Text1", ""); },
     pressing("Form27", "Command1"),
     "Form27",
     {"Text2", "Text3", "Text4", "Text5"},
     {{"Text2", "61.44"}, {"Text3", "107.43"}, {"Text4", "70"}, {"Text5", "5"}},
     "UYARI|DEĞERİ GİRİNİZ...",
     "Command5"},
    // The meters: 1000 kWh and 800 kVArh over 2.5 h, for 0.99: tan phi 0.8,
    // (0.8 - 0.142492282622888) x 1000 / 2.5 = 263.003086950845 kVAr, unrounded.
    // It writes the capacitor box of the reported calculation, so it never
    // enables the report. Its note on the readings comes first.
    {"Form27_meter_readings",
     "Form27",
     [] {
         for (const char* answer : {"1000", "800", "2.5"})
             dialogs().answerInput(QString::fromLatin1(answer));
     },
     [] {
         dialogs().answerInput(std::nullopt);
         for (const char* answer : {"800", "2.5"})
             dialogs().answerInput(QString::fromLatin1(answer));
     },
     [] { ui::form("Form27")->findChild<QAction*>(QStringLiteral("Mn_SYCKOM"))->trigger(); },
     "Form27",
     {"Text2"},
     {{"Text2", "263.003086950845"}},
     "UYARI|DEĞERLERİ GİRİNİZ...",
     "Command5",
     false,
     1},
    // 100 W, 220 V to 12 V, 7000 gauss, 50 Hz, 90 %, c 1.5, 3 A/mm², a = 3 cm:
    // core 1.5 x sqrt 100 = 15 cm², stack 15 / 3 x 10 x 1.05 = 52.5 mm (105
    // laminations of 0.5 mm), N1 = 220e8 / (4.44 x 7000 x 15 x 50) = 943.800943800944,
    // window 3 x 3 x 10 = 90 mm, inside 85 mm, P1 = 100 / 0.9 = 111.111111111111 W,
    // I1 = P1 / 220 = 0.505050505050505 A, I2 = P1 / 12 = 9.25925925925926 A.
    {"Form3_transformer_design",
     "Form3",
     [] {
         type("Form3", "Text1", "100");
         type("Form3", "Text2", "220");
         type("Form3", "Text3", "12");
         type("Form3", "Text6", "90");
         type("Form3", "Text8", "3");
     },
     [] { type("Form3", "Text1", ""); },
     pressing("Form3", "Command1"),
     "Form4",
     kForm4Boxes,
     {{"Text9", "15"}, {"Text11", "52.5"}, {"Text26", "105"}, {"Text12", "943.800943800944"}, {"Text16", "90"},
      {"Text17", "85"}, {"Text2", "111.111111111111"}, {"Text32", "0.505050505050505"},
      {"Text33", "9.25925925925926"}, {"Text1", "220"}, {"Text3", "12"}, {"Text4", "100"}, {"Text10", "3"}},
     "UYARI|DEĞERLERİ GİRİNİZ..."},
    // 100 kVA at 0.80 with the factors 1.00, 0.93, 0.96, 0.96: the engine
    // 1 / 1.00 x 100 x 0.8 x 1.25 / 0.95 = 105.26 kW, the generator
    // 100 / (0.93 x 0.96 x 0.96) x 1.15 = 134.18 kVA.
    {"Form34_demand",
     "Form34",
     [] {
         generator_tests::pickWorkedFactors(ui::form<Form34>());
         type("Form34", "Text1", "100");
     },
     [] { type("Form34", "Text1", ""); },
     pressing("Form34", "Command1"),
     "Form34",
     {"Text8", "Text9"},
     {{"Text8", "105.26"}, {"Text9", "134.18"}},
     "UYARI|DEĞERLERİ GİRİNİZ VE TABLOLARDAN FAKTÖRLERİ SEÇİNİZ..."},
    // 100 A inrush at 0.80: sqrt 3 x 380 x 100 x 0.8 = 52654.3 W; taken at 65 %:
    // 52654.3 / 0.65 = 81.01 kW; the generator 81.01 / 0.8 = 101.26 kVA.
    {"Form34_inrush",
     "Form34",
     [] {
         tab("Form34", 1);
         type("Form34", "Text10", "100");
     },
     [] { type("Form34", "Text10", ""); },
     pressing("Form34", "Command5"),
     "Form34",
     {"Text11", "Text12"},
     {{"Text11", "81.01"}, {"Text12", "101.26"}},
     "UYARI|DEĞERİ GİRİNİZ..."},
    // A 10 kW motor, 90 %, 0.80, direct on line (7 x the current, 0.35):
    // 10 / 0.9 / 0.8 x 7 x 0.35 = 34.0278 kW at the start; at 65 %
    // 34.0278 / 0.65 = 52.35 kW, the generator 52.3504 / 0.8 = 65.44 kVA.
    {"Form34_motor_starting",
     "Form34",
     [] {
         tab("Form34", 2);
         type("Form34", "Text6", "10");
     },
     [] { type("Form34", "Text6", ""); },
     pressing("Form34", "Command8"),
     "Form34",
     {"Text13", "Text7"},
     {{"Text13", "52.35"}, {"Text7", "65.44"}},
     "UYARI|DEĞERİ GİRİNİZ..."},
    // A 10 m rotor at 12 m/s and 35 %: A = 100 x pi / 4 = 78.5398 m²,
    // 0.625 x 78.5398 x 1728 x 0.35 / 1000 = 29.68805 kW, to 4 decimals 29.6881.
    {"Form47_wind",
     "Form47",
     [] { type("Form47", "Text1", "10"); },
     [] { type("Form47", "Text1", ""); },
     pressing("Form47", "Command1"),
     "Form47",
     {"Text2"},
     {{"Text2", "29.6881"}},
     "UYARI|DEĞERİ GİRİNİZ...",
     "Command8"},
    // 10 m head, 2 m³/s at 60 %: 0.6 x 9.81 x 10 x 2 = 117.72 kW.
    {"Form47_hydro",
     "Form47",
     [] {
         tab("Form47", 1);
         type("Form47", "Text3", "10");
         type("Form47", "Text5", "2");
     },
     [] { type("Form47", "Text5", ""); },
     pressing("Form47", "Command6"),
     "Form47",
     {"Text4"},
     {{"Text4", "117.72"}},
     "UYARI|DEĞERLERİ GİRİNİZ...",
     "Command9"},
};

class FailedCalculation : public ::testing::TestWithParam<Calculation> {};

TEST_P(FailedCalculation, LeavesNoResultOfEarlierInputs) {
    const Calculation& c = GetParam();
    auto& d = dialogs();
    ui::form(QString::fromLatin1(c.window))->showWindow();

    c.typeGood();
    const testing_support::Shown fresh = shownResults(c);  // the options chosen show their boxes
    c.run();
    expectWorked(c);

    d.reset();
    c.typeBad();
    const auto others = otherBoxes(c);
    const QString warning = QString::fromUtf8(c.warning);
    testing_support::expectWarned(c.run, {warning.section(QLatin1Char('|'), 1), c.notesBefore},
                                  [&] { EXPECT_EQ(shownResults(c), fresh); });
    ASSERT_FALSE(d.boxes.empty());
    EXPECT_EQ(d.last().title + QLatin1Char('|') + d.last().text, warning);
    for (const auto& [other, text] : others)
        EXPECT_EQ(other->text(), text) << other->objectName().toStdString();
    if (c.report) {
        EXPECT_FALSE(wh::buttonOf(c.window, c.report)->isEnabled());
    }

    d.reset();
    c.typeGood();
    c.run();
    expectWorked(c);
}

INSTANTIATE_TEST_SUITE_P(PowerWindows, FailedCalculation, ::testing::ValuesIn(kCalculations),
                         [](const ::testing::TestParamInfo<Calculation>& info) { return std::string(info.param.name); });

} // namespace
