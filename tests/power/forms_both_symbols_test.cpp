// The AC power, compensation, machine and generation windows' worked
// examples under either decimal symbol: the same keys give the same numbers,
// written with the symbol in force, and the numbers handed from one window
// to another arrive whole.
#include "support/worked_example.h"

namespace {

using namespace worked;
using ui::MsgAnswer;

const std::vector<Example> kExamples = {
    // Single phase at 220 V, 10 A, cos 0.80 (sin 0.6): P = 1760 W, Q = 1320 VAr,
    // S = 2200 VA; peak 220 / 0.707 = 311.17397, average × 0.636 = 197.90664,
    // instantaneous × 0.6 = 186.70438; the current's 14.14427, 8.99576, 8.48656.
    {"Form21_single_phase_and_report",
     {trigger("Form1", "mn_AltGüc"), type("Form21", "Text2", "10"), press("Form21", "Command1"),
      expect("Form21", "Combo1", "0,80"), expect("Form21", "Text3", "1760"), expect("Form21", "Text7", "311,17397"),
      expect("Form21", "Text8", "197,90664"), expect("Form21", "Text6", "186,70438"),
      expect("Form21", "Text13", "8,48656"), saveAs("form21.txt"), press("Form21", "Command4"),
      trigger("Form21", "mn_Cos")}},
    // Three-phase at 380 V, cos 0.80: 1000 W draw 1000 / (0.8 × 380 × √3) =
    // 1.89917851707114 A, which the calculation then takes from the box:
    // P = √3 × 380 × 1.89917851707114 × 0.8 = 1000 W.
    {"Form21_current_from_watts",
     {trigger("Form1", "mn_AltGüc"), press("Form21", "Option2"), answer("1000"), trigger("Form21", "mn_WtoA"),
      expect("Form21", "Text2", "1,89917851707114"), expect("Form21", "Text3", "1000")}},

    // One load at 220 V: 1000 W, 2,5 A, 0.80 to 0.99 at 50 Hz. tan φ = 0.75,
    // tan θ = 0.142492; Ic = 2.5 × 0.8 × 0.607508 = 1.22 A;
    // C = 1.215015 / (50 × 1382.30077) F = 17.58 µF; Qc = 1000 × 0.607508 / 1000 = 0.61 kVAr.
    {"Form22_single_phase_typed_comma",
     {trigger("Form1", "mn_GücKat"), type("Form22", "Text2", "1000"), type("Form22", "Text4", "2,5"),
      press("Form22", "Command1"), expect("Form22", "Combo1", "0,80"), expect("Form22", "Combo2", "0,99"),
      expect("Form22", "Text1", "1,22"), expect("Form22", "Text8", "17,58"), expect("Form22", "Text7", "0,61"),
      saveAs("form22.txt"), press("Form22", "Command4")}},
    // Three-phase, 10000 W and 20 A: Ic = 9.72 A, Qc = 6.08 kVAr, star 134.03 µF and
    // delta 44.68 µF from the rounded 6.08; then 7,5 HP = 5520 W into the power box.
    {"Form22_three_phase_and_horsepower",
     {trigger("Form1", "mn_GücKat"), press("Form22", "Option2"), type("Form22", "Text2", "10000"),
      type("Form22", "Text4", "20"), press("Form22", "Command1"), expect("Form22", "Text1", "9,72"),
      expect("Form22", "Text7", "6,08"), expect("Form22", "Text8", "134,03"), expect("Form22", "Text9", "44,68"),
      saveAs("form22.txt"), press("Form22", "Command4"), answer("7,5"), trigger("Form22", "mn_HPHesapla"),
      expect("Form22", "Text2", "5520"), trigger("Form22", "Mn_CTETA")}},

    // No transformer, 100 kW, 0.70 to 0.99: Qc = 100 × (1.0202 − 0.1425) = 87.77 kVAr,
    // I = 100000 / (0.99 × √3 × 380) = 153.47 A.
    {"Form27_without_transformer",
     {trigger("Form1", "mn_TesKom"), type("Form27", "Text1", "100"), press("Form27", "Command1"),
      expect("Form27", "Combo1", "0,70"), expect("Form27", "Text2", "87,77"), expect("Form27", "Text3", "153,47"),
      saveAs("form27.txt"), press("Form27", "Command5")}},
    // Its own transformer of 100 kVA: 61.44 kVAr, 107.43 A, the fixed 5 kVAr
    // and 70 kW drawn.
    {"Form27_with_transformer",
     {trigger("Form1", "mn_TesKom"), press("Form27", "Option2"), type("Form27", "Text1", "100"),
      press("Form27", "Command1"), expect("Form27", "Text2", "61,44"), expect("Form27", "Text5", "5"),
      saveAs("form27.txt"), press("Form27", "Command5")}},
    // The meters: 1000 kWh and 800 kVArh over 2,5 h, for 0.99: tan φ = 0.8,
    // (0.8 − 0.142492282623) × 1000 / 2.5 = 263.003086950845 kVAr, unrounded.
    {"Form27_meter_readings",
     {trigger("Form1", "mn_TesKom"), answer("1000"), answer("800"), answer("2,5"), trigger("Form27", "Mn_SYCKOM"),
      expect("Form27", "Text2", "263,003086950845")}},

    // The design with the load defaults (B 7000, f 50, c 1,5): A = 1.5 × √100 =
    // 15 cm², b with 5 % = 52.5 mm, N1 = 220e8 / (4.44 × 7000 × 15 × 50) =
    // 943.800943800944; all 33 boxes land in the results window.
    {"Form3_design_into_Form4",
     {trigger("Form1", "mn_trafo"), expect("Form3", "Text7", "1,5"), type("Form3", "Text1", "100"),
      type("Form3", "Text2", "220"), type("Form3", "Text3", "12"), type("Form3", "Text6", "90"),
      type("Form3", "Text8", "3"), press("Form3", "Command1"), look("Form4"), expect("Form4", "Text9", "15"),
      expect("Form4", "Text11", "52,5"), expect("Form4", "Text12", "943,800943800944"),
      expect("Form4", "Text32", "0,505050505050505"), press("Form3", "Command4")},
     {QStringLiteral("0,5mm")}},
    // A typed quality factor: c = 1,2 gives A = 12 cm² and b = 12 / 3 × 10 × 1.05 = 42 mm.
    {"Form3_typed_quality",
     {trigger("Form1", "mn_trafo"), press("Form3", "Option4"), type("Form3", "Text7", "1,2"),
      type("Form3", "Text1", "100"), type("Form3", "Text2", "220"), type("Form3", "Text3", "12"),
      type("Form3", "Text6", "90"), type("Form3", "Text8", "3"), press("Form3", "Command1"),
      expect("Form4", "Text9", "12"), expect("Form4", "Text11", "42")},
     {QStringLiteral("0,5mm")}},

    // Factors picked from the viewer's tables: D 1.00 (0 °C, 0 m), load 0.93
    // (cos 0.7), ambient 0.96 (45 °C), altitude 0.96 (<1500 m). 100 kVA at cos
    // 0.80: 100 × 0.8 × 1.25 / 0.95 = 105.26 kW; 100 / (0.93 × 0.96 × 0.96) × 1.15 = 134.18 kVA.
    {"Form34_factors_from_Form35",
     {press("Form1", "Command12"), type("Form34", "Text1", "100"), click("Form34", "Text2"),
      click("Form35", "Text37"), click("Form34", "Text3"), click("Form35", "Text127"), click("Form34", "Text4"),
      click("Form35", "Text139"), click("Form34", "Text5"), click("Form35", "Text156"),
      expect("Form34", "Text3", "0,93"), expect("Form34", "Combo1", "0,80"), press("Form34", "Command1"),
      expect("Form34", "Text8", "105,26"), expect("Form34", "Text9", "134,18"), trigger("Form34", "mn_cos")}},
    // Inrush 100 A at cos 0.80 and 65 %: √3 × 380 × 100 × 0.8 × 100 / 65 / 1000 =
    // 81.01 kW, and 81.01 / 0.8 = 101.26 kVA.
    {"Form34_inrush_current",
     {press("Form1", "Command12"), tab("Form34", "SSTab1", 1), type("Form34", "Text10", "100"),
      press("Form34", "Command5"), expect("Form34", "Combo2", "0,80"), expect("Form34", "Text11", "81,01"),
      expect("Form34", "Text12", "101,26")}},
    // One motor of 10 kW, 90 %, cos 0.80, direct starting (7 × I at 0.35), 65 %:
    // 52.35 kW and 65.44 kVA from the unrounded power; 7,5 HP shows 5520 W.
    {"Form34_motor_starting",
     {press("Form1", "Command12"), tab("Form34", "SSTab1", 2), type("Form34", "Text6", "10"),
      press("Form34", "Command8"), expect("Form34", "Combo5", "90"), expect("Form34", "Text13", "52,35"),
      expect("Form34", "Text7", "65,44"), answer("7,5"), trigger("Form34", "mn_HPTOW"), press("Form34", "Command10"),
      expect("Form34", "Combo6", "0,80")}},
    // The load schedule hands its demand over: three flats of 10000 W at 45 %
    // with no double diversity make 16875 VA, 16,875 kVA in the generator
    // window, which computes with it: 16.875 × 0.8 × 1.25 / 0.95 = 17.76 kW and
    // 16.875 / (0.93 × 0.96 × 0.96) × 1.15 = 22.64 kVA.
    {"Form44_demand_into_Form34",
     {press("Form1", "Command20"), pick("Form44", "Combo1", 1), press("Form44", "Option10"),
      type("Form44", "Text1", "10000"), type("Form44", "Text2", "A"), press("Form44", "Command1"),
      type("Form44", "Text1", "10000"), type("Form44", "Text2", "A"), press("Form44", "Command1"),
      type("Form44", "Text1", "10000"), type("Form44", "Text2", "A"), press("Form44", "Command1"),
      press("Form44", "Command6"), expect("Form34", "Text1", "16,875"), click("Form34", "Text2"),
      click("Form35", "Text37"), click("Form34", "Text3"), click("Form35", "Text127"), click("Form34", "Text4"),
      click("Form35", "Text139"), click("Form34", "Text5"), click("Form35", "Text156"), press("Form34", "Command1"),
      expect("Form34", "Text8", "17,76"), expect("Form34", "Text9", "22,64")}},

    // The motor powers are fixed texts with decimal commas, the same under
    // either symbol. SIEMENS at 5,5 kW: "3TF41" with 12 A, a 25 A fuse, the
    // relay set 8 - 12,5 A and 4x2,5 cable; star-delta with three 3TF40 of
    // 9 A, a 20 A fuse, the relay 6,3 - 10 A and 2(3x2,5) motor leads.
    {"Form46_motor_powers_as_written",
     {trigger("Form1", "mn_motor"),
      entries("Form46", "Combo1",
              "0,25|0,37|0,55|0,75|1,1|1,5|2,2|3|4|5,5|7,5|11|15|18,5|22|30|37|45|55|70|75|90|95|110|132|160|200|250"),
      pick("Form46", "Combo1", 9), expect("Form46", "Text2", "12 A"),
      expect("Form46", "Text3", "25 A"), expect("Form46", "Text7", "9 A"), expect("Form46", "Text12", "20 A")},
     {QStringLiteral("8 - 12,5 A"), QStringLiteral("4x2,5"), QStringLiteral("6,3 - 10 A"), QStringLiteral("2(3x2,5)")}},

    // Wind, power from a diameter of 10,5 m at 12 m/s and 35 %: A = 10.5² × π / 4 =
    // 86.5901475145686 m², P = 0.625 × A × 12³ × 0.35 / 1000 = 32.7311 kW.
    {"Form47_wind_power",
     {trigger("Form1", "mn_ElkURET"), type("Form47", "Text1", "10,5"), press("Form47", "Command1"),
      expect("Form47", "Text2", "32,7311"), saveAs("form47.txt"), press("Form47", "Command8")}},
    // Wind, the diameter for 10000 W: 28571.4285714286 W needed, 5.8038 m.
    {"Form47_rotor_for_power",
     {trigger("Form1", "mn_ElkURET"), press("Form47", "Option2"), type("Form47", "Text1", "10000"),
      press("Form47", "Command1"), expect("Form47", "Text2", "5,8038"), saveAs("form47.txt"),
      press("Form47", "Command8")}},
    // A swept area of 100 m² is a rotor of √(400 / π) = 11.28 m, written into the
    // diameter box and computed with: 0.625 × 99.9328 × 12³ × 0.35 / 1000 = 37.7746 kW.
    {"Form47_swept_area",
     {trigger("Form1", "mn_ElkURET"), answer("100"), trigger("Form47", "mn_ROTOR"),
      expect("Form47", "Text1", "11,28"), press("Form47", "Command1"), expect("Form47", "Text2", "37,7746")}},
    // The river: 5 m² × 2,5 m/s = 12.5 m³/s into the flow box; with a head of
    // 10 m and 60 %: 0.6 × 9.81 × 10 × 12.5 = 735.75 kW.
    {"Form47_river_flow_and_hydro",
     {trigger("Form1", "mn_ElkURET"), tab("Form47", "SSTab1", 1), answer("5"), answer("2,5"),
      trigger("Form47", "mn_Debi"), expect("Form47", "Text5", "12,5"), type("Form47", "Text3", "10"),
      press("Form47", "Command6"), expect("Form47", "Text4", "735,75"), saveAs("form47.txt"),
      press("Form47", "Command9")}},
};

class PowerWindows : public ::testing::TestWithParam<Example> {};

TEST_P(PowerWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, PowerWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
