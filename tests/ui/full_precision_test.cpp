// No number a window or a menu item shows or writes is non-zero and below the
// smallest full-precision double (DBL_MIN, about 2.2E-308), where a double
// keeps only some of its digits (1e-320 is held as 9.99988867182683E-321).
// Whether answered in a prompt, typed into a box or computed from numbers of
// full precision, such a number ends in the item's or window's warning, as a
// failed calculation does: the calculation's results are emptied and every
// other box keeps its text, the box an item hands its value to included. A
// real 0 and a small value of full precision are still shown. Nor is a value
// of full precision written whose 15 digits stand below the limit: DBL_MIN
// itself would be written 2.2250738585072E-308. Each row is a worked example
// that succeeds, then the inputs that bring the number below the limit.
#include "support/failed_calculation.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::FailedCalculation;
using testing_support::Step;
using namespace testing_support::steps;

const char* const kValue = "DEĞERİ GİRİNİZ...";
const char* const kValues = "DEĞERLERİ GİRİNİZ...";

// What the box an item writes into holds before the refused answer: the
// refusal must leave it so.
Step holds(const char* window, const char* box, const char* text) {
    return call([=] {
        EXPECT_EQ(ui::control<QLineEdit>(QString::fromLatin1(window), QString::fromLatin1(box))->text(),
                  QString::fromUtf8(text))
            << window << " " << box << " before the refused answer";
    });
}

Step greenAfterTheGoodRun(const char* window, std::initializer_list<const char*> names) {
    return call([window, boxes = std::vector<const char*>(names)] {
        for (const char* box : boxes)
            EXPECT_TRUE(wh::isGreen(ui::control<QLineEdit>(QString::fromLatin1(window), QString::fromLatin1(box))))
                << window << " " << box;
    });
}

Step choose(const char* window, const char* list, int row) {
    return call([=] {
        ui::control<QComboBox>(QString::fromLatin1(window), QString::fromLatin1(list))->setCurrentIndex(row);
    });
}

// The windows' timers look up what the lists show.
Step tick() {
    return call([] { ui::SharedClock::tickAll(); });
}

// A number typed digit by digit, as a number box takes it: "0." and
// `zeros` zeros before a 1, that is 1E-(zeros + 1).
const char* typedPowerOfTen(int zeros) {
    static std::deque<std::string> texts;  // keeps every text where it is
    texts.push_back("0." + std::string(size_t(zeros), '0') + "1");
    return texts.back().c_str();
}

// A menu item: its prompts answered, the number it shows in a box of its
// own; `failing` answers it so that the number falls below the limit.
testing_support::FailingCalculation menuItem(const char* name, const char* window, const char* item,
                                             std::vector<Step> good, std::vector<Step> failing,
                                             testing_support::Warning warning, int goodNotes = 1,
                                             std::vector<Step> prepare = {}) {
    return {.name = name, .window = window, .prepare = std::move(prepare), .good = std::move(good),
            .calculate = item, .results = {}, .failing = std::move(failing), .warning = std::move(warning),
            .goodNotes = goodNotes};
}

// One horsepower is 736 W; 1e-320 HP, held as 9.99988867182683E-321, would
// be 7.35991806246455E-318 W, written into the window's power box.
testing_support::FailingCalculation horsepower(const char* name, const char* window, const char* item,
                                               const char* powerBox, const char* warning = kValue) {
    std::vector<Step> failing;
    if (powerBox)
        failing.push_back(holds(window, powerBox, "736"));
    failing.push_back(answer("1e-320"));
    return menuItem(name, window, item, {answer("1")}, failing, warning);
}

// Worked by hand:
// - Form21, 220 V, cos 0.80: 1760 W / (0.8 × 220) = 10 A. 1e-320 W gives
//   about 5.7E-323 A; on a typed 10000000000 V, 1760 W give 2.2E-07 A and
//   1e-300 W give 1e-300 / (0.8 × 1e10) = 1.25E-310 A.
// - Form13, heat to power: W = heat / (efficiency / 100 × 0.24 × minutes
//   × 60): 86400 cal at 100 % in 5 min is 86400 / 72 = 1200 W; 1e-300 cal in
//   1e10 min is 1e-300 / 1.44e11 = 6.9E-312 W.
// - Form13, water: (80 - 20) °C × 10 l = 600 kcal; a target of
//   20.000000000000004 °C is 3.55E-15 °C above 20, for 1e-300 l 3.55E-315 kcal.
// - Form56: the radians of 1e-320° are 1.7E-322. Form23 writes the answer
//   as typed beside the values of its leading number: 1e-400° is below every
//   double and would be read as 0°.
// - Form11, copper: 0.001 mm gives 0.001² × 3.14 / 4 = 7.85E-07 mm², a small
//   value of full precision, shown; 1e-160 mm gives 7.85E-321.
// - Form9, 12 V and 2 A: P = 24 W, R = 6 Ω. A typed 1E-320 V is refused as
//   typed; 1E-300 V at 1E-10 A gives R = 1E-290 Ω and P = 1E-310 W.
// - Form32, copper 16 (K 4.64E-06, M 1.434E-06, Iz 115 A), typed single
//   phase 220 V, 100 m, cos 0.80 (t = 0.75), 0 W: 0 %, 0 V, 0 A, both
//   verdicts green. At 0.00001 W the per cent on the table's 220 V is
//   100 × 4.64E-06 × 0.00001 + 0.00001 × 0.75 × 100 × 1.434E-06 = 5.7155E-09,
//   on a typed 1e154 V it is taken by (220 / 1e154)² = 4.84E-304:
//   2.766302E-312 %.
// Of full precision, yet written below it: the smallest full-precision double
// DBL_MIN, 2.2250738585072014E-308, and the seven doubles above it (up to
// 2.2250738585072048E-308) have 15 digits 2.22507385850720E-308, a number
// below DBL_MIN, which no writer writes (2.22507385850721E-308 is the least).
// - Form39, section of a diameter (π = 3.14): 2 mm gives 2² × 3.14 / 4 =
//   3.14 mm²; 1.683594069759371E-154 mm gives 1.683594069759371² × 0.785
//   = 2.2250738585072036E-308 mm², 4.5 steps of a double (4.94E-324) above
//   DBL_MIN, whose 15 digits are DBL_MIN's.
// - Form48, the same rounded to two decimals (π = 3.14159265358979): 2 mm
//   gives 3.14159265358979 mm², shown 3.14; 1.683167260437246E-154 mm gives
//   1.683167260437246² × 3.14159265358979 / 4 = 2.22507385850720146E-308,
//   DBL_MIN itself, too small to round.
// - Form47, river flow: 2 m² × 3 m/s = 6 m³/s; DBL_MIN m² × 1 m/s is DBL_MIN.
const testing_support::FailingCalculation kCalculations[] = {
    horsepower("Form22_horsepower", "Form22", "mn_HPHesapla", "Text2"),
    horsepower("Form24_horsepower", "Form24", "mn_HPtoKW", "Text4"),
    horsepower("Form30_horsepower", "Form30", "mn_HPTOW", "Text1"),
    horsepower("Form31_horsepower", "Form31", "mn_HPtoKW", "Text4"),
    horsepower("Form32_horsepower", "Form32", "mn_HPtoKW", "Text4", kValues),
    horsepower("Form34_horsepower", "Form34", "mn_HPTOW", nullptr),
    menuItem("Form21_watts_to_amperes_answered", "Form21", "mn_WtoA", {answer("1760")},
             {holds("Form21", "Text2", "10"), answer("1e-320")}, {kValue, 1}, 2),
    menuItem("Form21_watts_to_amperes_computed", "Form21", "mn_WtoA", {answer("1760")},
             {holds("Form21", "Text2", "2.2E-07"), answer("1e-300")}, {kValue, 1}, 2,
             {press("Option3"), type("Text1", "10000000000")}),
    menuItem("Form13_heat_to_power_answered", "Form13", "mn_güçBul", {answer("86400"), answer("100"), answer("5")},
             {answer("1e-320"), answer("12"), answer("12")}, kValue),
    menuItem("Form13_heat_to_power_computed", "Form13", "mn_güçBul", {answer("86400"), answer("100"), answer("5")},
             {answer("1e-300"), answer("100"), answer("1e10")}, kValue),
    menuItem("Form13_water_heat_computed", "Form13", "mn_kalor", {answer("10"), answer("80")},
             {answer("1e-300"), answer("20.000000000000004")}, kValues),
    menuItem("Form56_angle", "Form56", "mn_trigonometri", {answer("30")}, {answer("1e-320")}, kValue),
    menuItem("Form23_angle", "Form23", "Command5", {answer("30")}, {answer("1e-400")}, kValue),
    menuItem("Form11_section_of_a_diameter", "Form11", "mn_kesit", {answer("0.001")},
             {holds("Form11", "Text2", "7.85E-07"), answer("1e-160")}, "DEĞERİ GİRİNİZ"),
    {.name = "Form9_typed", .window = "Form9", .good = {type("Text1", "12"), type("Text2", "2")},
     .calculate = "Command1", .results = {{"Text3", "12"}, {"Text4", "2"}, {"Text5", "6"}, {"Text6", "24"}},
     .failing = {type("Text1", typedPowerOfTen(319))}, .warning = kValues, .report = "Command4"},
    {.name = "Form9_computed", .window = "Form9", .good = {type("Text1", "12"), type("Text2", "2")},
     .calculate = "Command1", .results = {{"Text3", "12"}, {"Text4", "2"}, {"Text5", "6"}, {"Text6", "24"}},
     .failing = {type("Text1", typedPowerOfTen(299)), type("Text2", "0.0000000001")}, .warning = kValues,
     .report = "Command4"},
    {.name = "Form32_typed_voltage", .window = "Form32",
     .prepare = {press("Option3"), press("Option1"), choose("Form32", "Combo2", 1)},
     .good = {type("Text7", "220"), type("Text1", "100"), type("Text4", "0"), tick()}, .calculate = "Command1",
     .results = {{"Text6", "0"},
                 {"Text3", "0"},
                 {"Text2", "0"},
                 {"Label12", "%5 Sınırından Küçük Olduğundan Uygun"},
                 {"Label9", "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun"},
                 {"Label6", "16 mm² Bakır İletkenin Akım Taşıma Kapasitesi 115 Amperdir."}},
     .failing = {greenAfterTheGoodRun("Form32", {"Text6", "Text2"}), type("Text7", "1e154"), type("Text4", "0.00001"),
                 tick()},
     .warning = kValues, .report = "Command4"},
    menuItem("Form39_section_of_a_diameter_written_below_DBL_MIN", "Form39", "mn_iletkenkesit", {answer("2")},
             {answer("1.683594069759371E-154")}, kValue),
    menuItem("Form48_rounded_section_of_a_diameter_written_below_DBL_MIN", "Form48", "mn_kesit", {answer("2")},
             {answer("1.683167260437246E-154")}, kValue),
    menuItem("Form47_river_flow_written_below_DBL_MIN", "Form47", "mn_Debi", {answer("2"), answer("3")},
             {holds("Form47", "Text5", "6"), answer("2.2250738585072014E-308"), answer("1")}, "DEĞERİ GİRİNİZ"),
};

INSTANTIATE_TEST_SUITE_P(BelowFullPrecision, FailedCalculation, ::testing::ValuesIn(kCalculations),
                         testing_support::CalculationName());

// A report writes the voltage its calculation worked with. Typed as DBL_MIN,
// 0.000...00022250738585072014 with 307 zeros after the point, the voltage is
// read, and at a load of 0 the calculation shows its zeros; but the report
// would write it 2.2250738585072E-308, below DBL_MIN: it ends in the warning
// of a report that cannot be saved, and no file is written. At 220 V the
// same calculation is reported.
struct VoltageReport {
    const char* window;
    std::vector<const char*> options;                         // pressed on the fresh window
    std::vector<std::pair<const char*, const char*>> typed;  // box, text
    const char* voltage;                                      // the box the voltage is typed into
    const char* calculate;
    const char* result;  // a result box, 0 at a load of 0
    const char* report;
};

void PrintTo(const VoltageReport& r, std::ostream* os) { *os << r.window; }

class TypedVoltageReport : public ::testing::TestWithParam<VoltageReport> {};

TEST_P(TypedVoltageReport, NoVoltageWrittenBelowFullPrecision) {
    const VoltageReport& r = GetParam();
    const QString window = QString::fromLatin1(r.window);
    const auto box = [&](const char* name) { return ui::control<QLineEdit>(window, QString::fromLatin1(name)); };
    const auto button = [&](const char* name) {
        return ui::control<QAbstractButton>(window, QString::fromLatin1(name));
    };
    const std::string dblMin = "0." + std::string(307, '0') + "22250738585072014";
    ui::form(window)->showWindow();
    for (const char* option : r.options)
        ui::press(button(option));
    for (const auto& [name, text] : r.typed)
        wh::type(box(name), text);
    for (const bool belowFullPrecision : {false, true}) {
        SCOPED_TRACE(belowFullPrecision ? "DBL_MIN V" : "220 V");
        wh::type(box(r.voltage), belowFullPrecision ? dblMin.c_str() : "220");
        testing_support::dialogs().reset();
        ui::press(button(r.calculate));
        ASSERT_TRUE(testing_support::dialogs().boxes.empty()) << "the calculation warned";
        EXPECT_EQ(box(r.result)->text(), QStringLiteral("0"));
        ASSERT_TRUE(button(r.report)->isEnabled());
        const QString path = testing_support::tempDir() + QLatin1Char('/') + window +
                             (belowFullPrecision ? QStringLiteral("-dblmin.txt") : QStringLiteral("-220.txt"));
        testing_support::dialogs().answerSave(path);
        ui::press(button(r.report));
        if (belowFullPrecision) {
            EXPECT_EQ(testing_support::dialogs().last().text, QStringLiteral("RAPOR KAYDEDİLEMEDİ...\n") + path);
            EXPECT_FALSE(QFile::exists(path));
        } else {
            EXPECT_EQ(testing_support::dialogs().boxes.size(), 1u) << "the Save As dialog alone";
            EXPECT_TRUE(QFile::exists(path));
        }
    }
}

const VoltageReport kVoltageReports[] = {
    // Known current, single phase, copper: 0 A give 0 V and 0 %.
    {"Form24", {"Option2", "Option4", "Option7"}, {{"Text1", "100"}, {"Text4", "0"}}, "Text7", "Command1", "Text6",
     "Command5"},
    // Known current, single phase: 0 A need a section of 0 mm².
    {"Form31", {"Option2", "Option4"}, {{"Text1", "100"}, {"Text4", "0"}}, "Text7", "Command1", "Text5",
     "Command10"},
};

INSTANTIATE_TEST_SUITE_P(BelowFullPrecision, TypedVoltageReport, ::testing::ValuesIn(kVoltageReports),
                         [](const ::testing::TestParamInfo<VoltageReport>& info) {
                             return std::string(info.param.window);
                         });

} // namespace
