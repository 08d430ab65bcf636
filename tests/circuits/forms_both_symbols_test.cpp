// The circuit windows' worked examples under either decimal symbol: the same
// keys give the same numbers, written with the symbol in force.
#include "circuits/air_core_coil.h"
#include "support/worked_example.h"

namespace {

using namespace worked;

// The coil list's items carry a decimal comma under either symbol ("0,20"):
// they read the same in both runs.
QStringList coilRatioItems() {
    QStringList items;
    for (const auto& row : korvalis::NagaokaCoefficientTable())
        items << QString::fromUtf8(row.text);
    return items;
}

const std::vector<Example> kExamples = {
    // 100 m of copper, 1.25 mm²: 0.0178 × 100 / 1.25 = 1.424 Ω. Typed with a
    // comma, "1,250" is 1.25 mm² under either symbol, never 1250.
    {"Form11_typed_comma",
     {press("Form1", "Command4"), type("Form11", "Text1", "100"), type("Form11", "Text2", "1,250"),
      press("Form11", "Command1"), expect("Form11", "Text4", "1,424"), saveAs("form11.txt"),
      press("Form11", "Command2")}},
    // Typed with a point: 2.5 mm² shows "2,5" while "," is in force; 0.0178 ×
    // 100 / 2.5 = 0.712 Ω.
    {"Form11_typed_point",
     {press("Form1", "Command4"), type("Form11", "Text1", "100"), type("Form11", "Text2", "2.5"),
      expect("Form11", "Text2", "2,5"), press("Form11", "Command1"), expect("Form11", "Text4", "0,712")}},
    // The section from a diameter handed into the section box: 1,6 mm gives
    // 1.6² × 3.14 / 4 = 2.0096 mm², and 50 m of copper over it 0.0178 × 50 /
    // 2.0096 = 0.44287420382166 → 0.442874203822 Ω (12 decimals).
    {"Form11_section_from_diameter",
     {press("Form1", "Command4"), answer("1,6"), trigger("Form11", "mn_kesit"), expect("Form11", "Text2", "2,0096"),
      type("Form11", "Text1", "50"), press("Form11", "Command1"), expect("Form11", "Text4", "0,442874203822")}},

    // Case 1, 2,5 V and 0.5 A: P = 0.5 × 2.5 = 1.25 W, R = 2.5 / 0.5 = 5 Ω;
    // the report repeats the typed texts.
    {"Form9_voltage_and_current",
     {press("Form1", "Command2"), type("Form9", "Text1", "2,5"), type("Form9", "Text2", "0.5"),
      press("Form9", "Command1"), expect("Form9", "Text6", "1,25"), expect("Form9", "Text5", "5"),
      saveAs("form9.txt"), press("Form9", "Command4")}},
    // Case 12, 2 W over 1,5 Ω: I = √(2 / 1.5) = 1.1547005... → 1.154701 A (6
    // decimals), then V = 1.5 × 1.154701 from the rounded current.
    {"Form9_power_and_resistance",
     {press("Form1", "Command2"), pick("Form9", "Combo1", 3), pick("Form9", "Combo2", 2),
      type("Form9", "Text1", "2"), type("Form9", "Text2", "1,5"), press("Form9", "Command1"),
      expect("Form9", "Text4", "1,154701")}},
    // The conductance dialogs: 1 / 2,5 Ω = 0.4 S, 1 / 0.25 S = 4 Ω.
    {"Form9_conductance",
     {press("Form1", "Command2"), answer("2,5"), trigger("Form9", "mn_iletkenlik"), answer("0.25"),
      trigger("Form9", "mn_SDenDir")}},

    // Bridge, R4 mode: R4 = R3 × R2 / R1 = 1.5 × 2.5 / 0.5 = 7.5 Ω.
    {"Form8_bridge_r4",
     {trigger("Form1", "mn_DirHesp"), type("Form8", "Text1", "0,5"), type("Form8", "Text2", "2,5"),
      type("Form8", "Text3", "1.5"), press("Form8", "Command1"), expect("Form8", "Text6", "7,5")}},
    // Voltage mode: 12,5 × (300 / 400 − 100 / 200) = 12.5 × 0.25 = 3.125 V.
    {"Form8_bridge_voltage",
     {trigger("Form1", "mn_DirHesp"), press("Form8", "Option2"), type("Form8", "Text1", "100"),
      type("Form8", "Text2", "100"), type("Form8", "Text3", "100"), type("Form8", "Text4", "300"),
      type("Form8", "Text5", "12,5"), press("Form8", "Command1"), expect("Form8", "Text6", "3,125")}},
    // Divider: 4,5 V × 3 / (1,5 + 3) = 3 V; 10 V × 2 / 3 = 6.66666666666667 V.
    {"Form8_divider",
     {trigger("Form1", "mn_DirHesp"), tab("Form8", "SSTab1", 1), type("Form8", "Text7", "4,5"),
      type("Form8", "Text8", "1,5"), type("Form8", "Text9", "3"), press("Form8", "Command5"),
      expect("Form8", "Text10", "3"), type("Form8", "Text7", "10"), type("Form8", "Text8", "1"),
      type("Form8", "Text9", "2"), press("Form8", "Command5"), expect("Form8", "Text10", "6,66666666666667")}},

    // Nickel-chromium, 31,4 m, 2 mm, 220 V: A = 2² × 3.14 / 4 = 3.14 mm²,
    // R = 31.4 / 3.14 × 1.1 = 11 Ω, I = 20 A, P = 4400 W, J = 20 / 3.14 =
    // 6.36942675159236 A/mm²; then the note with the resistivity 1,1.
    {"Form13_heater",
     {trigger("Form1", "Mn_REZ"), type("Form13", "Text6", "31,4"), type("Form13", "Text7", "2"),
      press("Form13", "Command4"), expect("Form13", "Text13", "6,36942675159236"), press("Form13", "Command3")}},
    // The side calculations after the heater example: 2,5 hours at 220 V and
    // 20 A are 11000 Wh, shown as 2,5 hours, 11 kWh and 11000 × 3600 × 0.24 /
    // 1000 = 9504 kcal; 10 litres to 80,5 °C take (80.5 − 20) × 10 = 605
    // kcal; 1000 cal at 50 % over 0,5 minutes are 1000 / (0.5 × 0.24 × 0.5 ×
    // 60) = 1000 / 3.6 = 277.777777777778 W.
    {"Form13_side_calculations",
     {trigger("Form1", "Mn_REZ"), type("Form13", "Text6", "31,4"), type("Form13", "Text7", "2"),
      press("Form13", "Command4"), answer("2,5"), trigger("Form13", "mn_Jul"), answer("10"), answer("80,5"),
      trigger("Form13", "mn_kalor"), answer("1000"), answer("50"), answer("0,5"), trigger("Form13", "mn_güçBul")}},
    // The diameter from a section handed into the diameter box: √(3,14 × 4 /
    // 3.14) = 2 mm; √(0.785 × 4 / 3.14) = 1 mm.
    {"Form13_diameter_from_section",
     {trigger("Form1", "Mn_REZ"), answer("3,14"), trigger("Form13", "mn_ÇapÇ"), expect("Form13", "Text7", "2"),
      answer("0.785"), trigger("Form13", "mn_ÇapÇ"), expect("Form13", "Text7", "1")}},

    // Resistors in series: 2,5 + 0.5 = 3; in parallel: 1 / (1 / 1,5 + 1 / 3)
    // = 1 Ω; capacitors in series: 1 / (1 / 0,2 + 1 / 0,2) = 0.1 µF.
    {"Form14_equivalent",
     {press("Form1", "Command7"), type("Form14", "Text1", "2,5"), press("Form14", "Command3"),
      type("Form14", "Text1", "0.5"), press("Form14", "Command3"), expect("Form14", "Text2", "3"),
      press("Form14", "Command2"), press("Form14", "Option2"), type("Form14", "Text1", "1,5"),
      press("Form14", "Command3"), type("Form14", "Text1", "3"), press("Form14", "Command3"),
      expect("Form14", "Text2", "1"), press("Form14", "Command2"), press("Form14", "Option5"),
      type("Form14", "Text1", "0,2"), press("Form14", "Command3"), type("Form14", "Text1", "0,2"),
      press("Form14", "Command3"), expect("Form14", "Text2", "0,1")}},
    // Two 1 pF capacitors in series typed in farads: 1 / (1e12 + 1e12) =
    // 5E-13 F, kept to six significant digits rather than 12 decimals (0).
    {"Form14_picofarads_in_farads",
     {press("Form1", "Command7"), press("Form14", "Option5"), press("Form14", "Option2"),
      type("Form14", "Text1", "0,000000000001"), press("Form14", "Command3"), expect("Form14", "Text2", "1E-12"),
      type("Form14", "Text1", "0,000000000001"), press("Form14", "Command3"), expect("Form14", "Text2", "5E-13")}},
    // Star to delta, Ra 0,5, Rb 1, Rc 1,5: P = 1.5 × 0.5 + (1 × 1.5 + 1 × 0.5)
    // = 2.75; sides P / Rc = 1.83333333333333, P / Rb = 2.75, P / Ra = 5.5.
    {"Form14_star_to_delta",
     {press("Form1", "Command7"), tab("Form14", "SSTab1", 1), type("Form14", "Text5", "0,5"),
      type("Form14", "Text3", "1"), type("Form14", "Text4", "1,5"), press("Form14", "Command5"),
      expect("Form14", "Text6", "1,83333333333333"), expect("Form14", "Text8", "2,75"),
      expect("Form14", "Text7", "5,5")}},
    // Delta to star, a 1,5, b 0,5, c 1: S = 3; legs a·c / S = 0.5, a·b / S =
    // 0.25, c·b / S = 0.166666666666667.
    {"Form14_delta_to_star",
     {press("Form1", "Command7"), tab("Form14", "SSTab1", 2), type("Form14", "Text10", "1,5"),
      type("Form14", "Text9", "0,5"), type("Form14", "Text11", "1"), press("Form14", "Command6"),
      expect("Form14", "Text14", "0,5"), expect("Form14", "Text12", "0,25"),
      expect("Form14", "Text13", "0,166666666666667")}},

    // Typed LED: (4,5 − 1,8) V / 20 mA × 1000 = 135 Ω, (0.02)² × 135 = 0.054 W;
    // the report shows 20 mA as 0.02 A.
    {"Form15_typed_led",
     {press("Form1", "Command13"), type("Form15", "Text1", "4,5"), type("Form15", "Text2", "1,8"),
      type("Form15", "Text3", "20"), press("Form15", "Command2"), expect("Form15", "Text4", "135"),
      expect("Form15", "Text5", "0,054"), saveAs("form15.txt"), press("Form15", "Command5")}},
    // From the list, "Standard Blue": 3.3 V, 30 mA; (5 − 3.3) / 30 × 1000 =
    // 56.6666666666667 Ω, (0.03)² × 56.6666666666667 = 0.051 W.
    {"Form15_led_from_list",
     {press("Form1", "Command13"), press("Form15", "Option2"), pick("Form15", "Combo1", 5),
      type("Form15", "Text1", "5"), press("Form15", "Command2"), expect("Form15", "Text2", "3,3"),
      expect("Form15", "Text4", "56,6666666666667"), expect("Form15", "Text5", "0,051")}},

    // Single layer, r 0,5 cm, l 5 cm, N 100: 2r/l = 0.2, the row "0,20" with
    // K = 0.92; L = 0.92 × 0.25 × 4 × 100² × 0.00987 / 5 = 18.1608 → 18.161
    // µH; wire 5 / 100 = 0.05 cm; empirical 0.25 × 0.394 × 100² / (4.5 + 50)
    // = 985 / 54.5 = 18.0733... → 18.073 µH.
    {"Form43_single_layer",
     {trigger("Form1", "mn_HAVALIBOBIN"), type("Form43", "Text1", "0,5"), type("Form43", "Text2", "5"),
      type("Form43", "Text3", "100"), press("Form43", "Command1"),
      expect("Form43", "Text4", "18,161"), expect("Form43", "Text5", "0,05"), expect("Form43", "Text6", "18,073")},
     coilRatioItems()},
    // Honeycomb, r 2, l 1, c 0,5, N 200: 4 × 0.315 × 40000 / (12 + 9 + 5) =
    // 50400 / 26 = 1938.4615... → 1938.462 µH; √(0.5 × 1 / 200) = 0.05 cm.
    {"Form43_honeycomb",
     {trigger("Form1", "mn_HAVALIBOBIN"), tab("Form43", "SSTab1", 1), type("Form43", "Text7", "2"),
      type("Form43", "Text8", "1"), type("Form43", "Text9", "0,5"), type("Form43", "Text10", "200"),
      press("Form43", "Command2"), expect("Form43", "Text11", "1938,462"), expect("Form43", "Text12", "0,05")},
     coilRatioItems()},
};

class CircuitWindows : public ::testing::TestWithParam<Example> {};

TEST_P(CircuitWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, CircuitWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
