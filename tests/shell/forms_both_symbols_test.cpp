// The main menu's and the category menus' number tools under either decimal
// symbol: the same answers give the same numbers, written with the symbol in
// force.
#include "support/worked_example.h"

namespace {

using namespace worked;

const std::vector<Example> kExamples = {
    // "45,5" and "45.5" are both 45.5 degrees: 45.5 × π / 180 = 0.794124809657... rad.
    {"Form1_angle_comma", {answer("45,5"), trigger("Form1", "mn_trigonometri")}},
    {"Form1_angle_point", {answer("45.5"), trigger("Form1", "mn_trigonometri")}},
    // The low-voltage menu's copy shows the degrees as typed: "30,5", read
    // as 30.5 degrees (0.532325421858270 rad), under either symbol.
    {"Form23_angle",
     {press("Form1", "Command11"), press("Form23", "Command6"), answer("30,5"), press("Form23", "Command5")}},
    // P = 800 W, V = 100 V, I = 10 A, one phase: cos = 800 / 1000 = 0.80,
    // the phase difference 90 − atan(0.8 / 0.6) = 36.87 degrees.
    {"Form23_power_factor_active",
     {press("Form1", "Command11"), press("Form23", "Command6"), answer("800"), answer("100"), answer("10"),
      press("Form23", "Command4")}},
    // Three phases with decimals: 1385,64 / (√3 × 100 × 10) = 0.80000 -> 0.80;
    // 0,8 / (1 × 1) = 0.80 as well: an answer "0,8" is 0.8 in every prompt.
    {"Form23_power_factor_three_phase",
     {press("Form1", "Command11"), press("Form23", "Command6"), press("Form23", "Option4"), answer("1385,64"),
      answer("100"), answer("10"), press("Form23", "Command4"), press("Form23", "Option3"), answer("0,8"),
      answer("1"), answer("1.0"), press("Form23", "Command4")}},
    // P = -1 W, V = 220 V, I = 5 A, one phase: cos = -1 / 1100 = -0.000909,
    // which is 0.00 to two decimals and shows without a sign; its sine is
    // √(1 − 0²) = 1, the angle atan(0 / 1) = 0 and the phase difference
    // 90 − 0 = 90.00 degrees.
    {"Form23_power_factor_rounds_to_zero",
     {press("Form1", "Command11"), press("Form23", "Command6"), answer("-1"), answer("220"), answer("5"),
      press("Form23", "Command4"),
      expectMessage("Cosinüs Değeri  0,00\nVe Akım ve Gerilim Arasındaki Faz Farkı 90,00 Derecedir...")}},
    // Q = 600 VAr of 1000 VA: sin 0.60, φ = atan(0.6 / 0.8) = 36.87 degrees,
    // whose cosine is 0.799998928148509.
    {"Form23_power_factor_reactive",
     {press("Form1", "Command11"), press("Form23", "Command6"), press("Form23", "Option2"), answer("600"),
      answer("100"), answer("10"), press("Form23", "Command4")}},
    // Meters 1000 W and 750,0 VAr: φ = atan(0.75) = 36.87 degrees, cosine
    // 0.799998928148508, then its angle report.
    {"Form23_power_factor_meters",
     {press("Form1", "Command11"), press("Form23", "Command6"), answer("1000"), answer("750,0"),
      press("Form23", "Command10")}},
};

class MenuTools : public ::testing::TestWithParam<Example> {};

TEST_P(MenuTools, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, MenuTools, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
