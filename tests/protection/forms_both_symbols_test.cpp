// The short-circuit, earthing and line-parameter windows' worked examples
// under either decimal symbol: the same keys give the same numbers, written
// with the symbol in force.
#include "support/worked_example.h"

namespace {

using namespace worked;

// The earthing window as the main menu opens it.
Step earthing() { return press("Form1", "Command15"); }
// The cable short-circuit window, through the cable category menu.
std::vector<Step> cableShortCircuit(std::vector<Step> then) {
    std::vector<Step> steps = {press("Form1", "Command18"), press("Form40", "Command10")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}
// The low-voltage short-circuit window, from the main menu's item.
Step lowVoltage() { return trigger("Form1", "mn_AGKISADEVRE"); }
// The line-parameter window, from the main menu's item.
Step lineParameters() { return trigger("Form1", "mn_ENHSABIT"); }

// 1000 kVA, 6 %, 10500 W, 100 m of copper, phase 95 mm² and neutral 50 mm²,
// the largest current at the start and the smallest at the end of the line.
std::vector<Step> lowVoltageLine(const char* length, int phase, int neutral) {
    return {lowVoltage(),
            type("Form39", "Text1", "1000"),
            type("Form39", "Text2", "0,4"),
            type("Form39", "Text3", "6"),
            type("Form39", "Text4", "10500"),
            type("Form39", "Text10", length),
            pick("Form39", "Combo2", phase),
            pick("Form39", "Combo3", neutral),
            pick("Form39", "Combo4", 0),
            pick("Form39", "Combo1", 0),
            pick("Form39", "Combo5", 1),
            press("Form39", "Command1")};
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One line added in the line-entry window: its type, the item of its
// conductor or section list, the number of lines, l (km), R′ and X′ or L′.
std::vector<Step> lineEntry(const char* option, int item, int lines, const char* km, const char* r, const char* x) {
    return {press("Form42", option),        pick("Form42", "Combo1", item), pick("Form42", "Combo2", lines - 1),
            type("Form42", "Text2", km),    type("Form42", "Text1", r),     type("Form42", "Text3", x),
            press("Form42", "Command1")};
}

// The medium-voltage network of the window's worked example (34.5 kV,
// 100 MVA, S″k 1000 MVA, 50 MVA 250 kW 12 %, customer 1 MVA 11 kW 6 %) and
// its two lines: three 10 km overhead lines of R′ 1.0742 and X′ 0.4 Ω/km,
// and two 2 km cables of 95 mm², R′ 0.387 Ω/km and L′ 0.4 mH/km. ΣR =
// 10.742/3 + 0.387·2/2 = 3.96766666666667 Ω; ΣX = 4/3 + 0.314159265358979·
// 0.4·2/2 = 1.45899703947692 Ω.
std::vector<Step> mediumVoltageNetwork() {
    const std::vector<Step> network = {
        press("Form1", "Command10"),     press("Form40", "Command2"),    type("Form41", "Text1", "154"),
        type("Form41", "Text2", "34,5"), type("Form41", "Text3", "100"), type("Form41", "Text4", "1000"),
        type("Form41", "Text5", "50"),   type("Form41", "Text6", "250"), type("Form41", "Text7", "12"),
        type("Form41", "Text10", "1"),   type("Form41", "Text9", "11"),  type("Form41", "Text8", "6"),
        press("Form41", "Command1"),     look("Form42")};
    return network + lineEntry("Option1", 0, 3, "10", "1,0742", "0.4") +
           lineEntry("Option2", 2, 2, "2", "0,387", "0,4");
}

const std::vector<Example> kExamples = {
    // Foundation electrode: ρ 100, A 100 m², Ls 40 m, four 3 m rods: D =
    // 11.28379 m, Rs = 100/22.56758 + 100/40 = 6.93113 Ω, Rr = 100/12 =
    // 8.33333 Ω, Re = 3.784 Ω. In 16 A × 5 = 80 A: TT 50/80 = 0.625, TN
    // 230/80 = 2.875; 50/0.03 = 1666.667, 50/0.3 = 166.667.
    {"Form36_foundation",
     {earthing(), type("Form36", "Text21", "100"), type("Form36", "Text22", "40"), type("Form36", "Text23", "3"),
      type("Form36", "Text24", "4"), press("Form36", "Command9"), expect("Form36", "Text25", "3,784"),
      expect("Form36", "Text27", "0,625"), expect("Form36", "Text28", "2,875"), expect("Form36", "Text29", "1666,667"),
      expect("Form36", "Text30", "166,667")}},
    // Rods: (100 × 0.3672 / 3) × log10(4 × 3 / 0.02) / 4 = 12.24 × 2.77815 / 4
    // = 8.50 Ω; joints for 10 kA over 0.5 s: 10 × k × √0.5 / 1.974 = 24.93,
    // 32.67, 41.34 mm²; polygon 100 × (1.6/40 + 0.6/50) = 5.2 Ω; mesh of
    // 10 × 10 m, 100 m: r = 5.6419 m, 100 × (1/22.5676 + 1/100) = 5.43 Ω.
    {"Form36_rods_joints_polygon_mesh",
     {earthing(), tab("Form36", "SSTab1", 1), type("Form36", "Text8", "3"), type("Form36", "Text7", "2"),
      type("Form36", "Text9", "4"), press("Form36", "Command3"), expect("Form36", "Text5", "8,5"),
      tab("Form36", "SSTab1", 2), type("Form36", "Text13", "10"), type("Form36", "Text6", "0,5"),
      press("Form36", "Command6"), expect("Form36", "Text16", "24,93"), expect("Form36", "Text19", "32,67"),
      expect("Form36", "Text20", "41,34"), tab("Form36", "SSTab1", 3), type("Form36", "Text17", "40"),
      type("Form36", "Text18", "50"), press("Form36", "Command5"), expect("Form36", "Text15", "5,2"),
      tab("Form36", "SSTab1", 5), type("Form36", "Text11", "10"), type("Form36", "Text12", "10"),
      type("Form36", "Text10", "100"), press("Form36", "Command4"), expect("Form36", "Text14", "5,43")}},
    // Buried conductor, ρ 100, 20 m at 0.8 m: 100 × 0.3672 × log10(800 /
    // (d × 0.8)) / 20. "16 mm2 Dolu Kesit", strip d 0.0045 m: 9.82 Ω; round
    // d 0.009 m: 9.26 Ω.
    {"Form36_buried_from_the_list",
     {earthing(), tab("Form36", "SSTab1", 4), type("Form36", "Text1", "20"), type("Form36", "Text2", "0,8"),
      pick("Form36", "Combo1", 0), press("Form36", "Option1"), press("Form36", "Command1"),
      expect("Form36", "Text4", "9,82"), press("Form36", "Option2"), press("Form36", "Command1"),
      expect("Form36", "Text4", "9,26")}},
    // A typed strip diameter of 0.5 cm: d 0.005 m, 800 / 0.004 = 200000,
    // 36.72 × 5.30103 / 20 = 9.73 Ω. The box has no key filter: it keeps the
    // keys as typed under either symbol and reads "," and "." alike.
    {"Form36_buried_typed_diameter",
     {earthing(), tab("Form36", "SSTab1", 4), type("Form36", "Text1", "20"), type("Form36", "Text2", "0.8"),
      press("Form36", "Option1"), press("Form36", "Option4"), type("Form36", "Text32", "0,5"),
      press("Form36", "Command1"), expect("Form36", "Text4", "9,73")},
     {"0,5"}},
    // Diameter 2.5 mm: 6.25 × π / 4 = 4.91 mm²; section 1.5 mm²: √(6 / π) =
    // 1.38 mm.
    {"Form36_menu_calculators",
     {earthing(), answer("2,5"), trigger("Form36", "mn_kesit"), answer("1.5"), trigger("Form36", "mn_ÇapÇ")}},

    // PVC, copper (k 96.4), 10 kA for 1 s: √(10000² × 1) / 96.4 = 103.73 mm².
    {"Form37_section_and_report",
     cableShortCircuit({type("Form37", "Text1", "10"), type("Form37", "Text2", "1"), press("Form37", "Command1"),
                        expect("Form37", "Text3", "103,73"), saveAs("section.txt"), press("Form37", "Command4")})},
    // XLPE, aluminium (k 87), 95 mm² for 0.5 s: 87 × 95 / √0.5 = 11688.48 A.
    {"Form37_current_and_report",
     cableShortCircuit({press("Form37", "Option2"), press("Form37", "Option4"), press("Form37", "Option5"),
                        pick("Form37", "Combo1", 10), type("Form37", "Text2", "0,5"), press("Form37", "Command1"),
                        expect("Form37", "Text3", "11,68848"), saveAs("current.txt"), press("Form37", "Command4")})},
    // The first section of the list: PVC, copper, 1.5 mm² for 1 s: 96.4 ×
    // 1.5 / 1 = 144.6 A.
    {"Form37_current_of_the_smallest_section",
     cableShortCircuit({press("Form37", "Option2"), pick("Form37", "Combo1", 0), type("Form37", "Text2", "1"),
                        press("Form37", "Command1"), expect("Form37", "Combo1", "1,5"),
                        expect("Form37", "Text3", "0,1446")})},
    // PVC, copper, 10 kA, 120 mm²: (96.4 × 120 / 10000)² = 1.34 s.
    {"Form37_time_and_report",
     cableShortCircuit({press("Form37", "Option7"), type("Form37", "Text1", "10"), pick("Form37", "Combo1", 11),
                        press("Form37", "Command1"), expect("Form37", "Text3", "1,34"), saveAs("time.txt"),
                        press("Form37", "Command4")})},
    // 400 V, copper (0.018), 2.5 mm², no parallel cable, 16 A set to 10 (Is =
    // 0.16 kA). 100 m: 0.8 × 400 / (1.5 × 0.018 × 200 / 2.5) = 148.148 A, not
    // protected; 50 m: 296.296 A, protected.
    {"Form37_minimum_and_report",
     cableShortCircuit({tab("Form37", "SSTab1", 1), pick("Form37", "Combo2", 1), type("Form37", "Text5", "100"),
                        type("Form37", "Text6", "16"), press("Form37", "Command6"), expect("Form37", "Text7", "0,148"),
                        type("Form37", "Text5", "50"), press("Form37", "Command6"), expect("Form37", "Text7", "0,296"),
                        expect("Form37", "Label20",
                               "Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Büyük Olduğu İçin Kablo "
                               "Korunacaktır..."),
                        expect("Form37", "Combo2", "2,5"), saveAs("minimum.txt"), press("Form37", "Command8")})},
    // Diameter 2.5 mm: 6.25 × π / 4 = 4.91 mm².
    {"Form37_menu_calculator", cableShortCircuit({answer("2,5"), trigger("Form37", "mn_Kesit")})},

    // Sk = 1000 / 0.06 / 1000 = 16.667 MVA; I1 = 1.05 × 16.667 / (√3 × 0.4) =
    // 25.26 kA; the loop Z = 89.86 mΩ gives I2 = 0.95 × 231 / 89.86 = 2.44 kA.
    // Start check, 0.1 s: 115² × 95² = 119355625 > 0.1 × 25260² = 63806760, a
    // tick; end check, 5 s: Smin = 2440 × √5 / 115 = 47.44 < 50 mm², a tick.
    {"Form39_line_and_checks",
     lowVoltageLine("100", 10, 8) + std::vector<Step>{expect("Form39", "Text5", "25,26"),
                                                      expect("Form39", "Text9", "2,44"),
                                                      type("Form39", "Text8", "0,1"), press("Form39", "Command3"),
                                                      type("Form39", "Text11", "5"), press("Form39", "Command4")}},
    // The largest current at the end of the same line takes the conductors
    // at 20 °C: RL = 100 / (95 × 56) × 1000 = 18.80, RN = 100 / (50 × 56) ×
    // 1000 = 35.71 mΩ; Z = 61.6856 mΩ, I2 = 1.05 × 231 / 61.6856 = 3.93 kA.
    {"Form39_largest_end_current_copper",
     lowVoltageLine("100", 10, 8) + std::vector<Step>{pick("Form39", "Combo5", 0), press("Form39", "Command1"),
                                                      expect("Form39", "Text9", "3,93")}},
    // 400 kVA, 4 %, 4600 W, 50 m of aluminium 16/16, the largest current at
    // the end: RL = RN = 50 / (16 × 35) × 1000 = 89.29 mΩ, ZT 16, RT 4.6, XT
    // 15.3245; Z = √(183.18² + 24.3245²) = 184.788 mΩ, I2 = 1.05 × 231 /
    // 184.788 = 1.31 kA. End check, 4 s: Smin = 1310 × 2 / 76 = 34.47 > 16 mm², a cross.
    {"Form39_largest_end_current_aluminium",
     {lowVoltage(), type("Form39", "Text1", "400"), type("Form39", "Text2", "0,4"), type("Form39", "Text3", "4"),
      type("Form39", "Text4", "4600"), type("Form39", "Text10", "50"), pick("Form39", "Combo2", 5),
      pick("Form39", "Combo3", 5), pick("Form39", "Combo4", 1), pick("Form39", "Combo1", 1),
      pick("Form39", "Combo5", 0), press("Form39", "Command1"), expect("Form39", "Text9", "1,31"),
      type("Form39", "Text11", "4"), press("Form39", "Command4")}},
    // 10 kVA, 4 %, 100 W, 10 m of 1.5 mm²: I1 = 1.05 × 0.25 / (√3 × 0.4) =
    // 0.38 kA; for 100 s 115² × 1.5² = 29756.25 < 100 × 380², a cross.
    {"Form39_smallest_section",
     {lowVoltage(), type("Form39", "Text1", "10"), type("Form39", "Text2", "0,4"), type("Form39", "Text3", "4"),
      type("Form39", "Text4", "100"), type("Form39", "Text10", "10"), press("Form39", "Command1"),
      expect("Form39", "Combo2", "1,5"), expect("Form39", "Text5", "0,38"), type("Form39", "Text8", "100"),
      press("Form39", "Command3")}},
    // The length box has no key filter: "100,5" is 100.5 m under either
    // symbol and stays as typed.
    {"Form39_typed_length", lowVoltageLine("100,5", 10, 8), {"100,5"}},
    // 3.14 × 2.5² / 4 = 4.90625 mm², shown unrounded.
    {"Form39_menu_calculator", {lowVoltage(), answer("2,5"), trigger("Form39", "mn_iletkenkesit")}},

    // The line list handed over, then the window's worked example: Z1
    // 4.8379 Ω, Ik1 1.1 × 34.5 / (√3 × 4.8379) = 4.53 kA, Z2 6.9507 Ω, Ik2
    // 3.15 kA, Z3 0.0105 Ω, Ik3 24.19 kA, q 0.47 (green), R/X 1.4333, the
    // breaking power √3 × 34.5 × 4.53 = 270.69 MVA, κ 1.03 and Ip 1.03 × √2
    // × 4.53 = 6.6 kA; κ 1.8 gives 11.53 kA.
    {"Form41_lines_handed_over_and_calculated",
     mediumVoltageNetwork() +
         std::vector<Step>{press("Form42", "Command3"), expect("Form41", "Label13", "3,96766666666667"),
                           expect("Form41", "Label14", "1,45899703947692"), press("Form41", "Command2"),
                           expect("Form41", "Text11", "4,8379"), expect("Form41", "Text12", "4,53"),
                           expect("Form41", "Text13", "6,9507"), expect("Form41", "Text14", "3,15"),
                           expect("Form41", "Text15", "0,0105"), expect("Form41", "Text16", "24,19"),
                           expect("Form41", "Text17", "0,47"), expect("Form41", "Text18", "1,4333"),
                           expect("Form41", "Text20", "270,69"), expect("Form41", "Text21", "1,03"),
                           expect("Form41", "Text19", "6,6"), type("Form41", "Text21", "1,8"),
                           press("Form41", "Command3"), expect("Form41", "Text19", "11,53")},
     // The verdict names its limit as written under either symbol.
     {"0,5'den"}},
    // The voltage typed over after the list was handed over: "34,50" is the
    // list's 34.5 kV and calculates as before; 31.5 kV calculates nothing
    // beside the lines of 34.5 kV, keeps the other inputs, and the next list
    // starts from 31.5 kV.
    {"Form41_voltage_typed_over_after_the_list",
     mediumVoltageNetwork() +
         std::vector<Step>{press("Form42", "Command3"), type("Form41", "Text2", "34,50"), press("Form41", "Command2"),
                           expect("Form41", "Text11", "4,8379"), expect("Form41", "Text12", "4,53"),
                           type("Form41", "Text2", "31,5"), press("Form41", "Command2"),
                           expectMessage("Değerleri Giriniz ve ENH Ekleyiniz..."), expect("Form41", "Text11", ""),
                           expect("Form41", "Text12", ""), expect("Form41", "Text4", "1000"),
                           press("Form41", "Command1"), look("Form42"), expect("Form42", "Label10", "31,5")},
     {"0,5'den"},
     true},
    // A fractional length in a line's entry: 2.5 km of one overhead line,
    // R′ 1.0742 Ω/km, X′ 0.4 Ω/km: ΣR = 2.6855 Ω, ΣX = 1 Ω.
    {"Form42_fractional_length",
     std::vector<Step>{press("Form1", "Command10"), press("Form40", "Command2"), type("Form41", "Text2", "34,5"),
                       type("Form41", "Text3", "100"), press("Form41", "Command1"), look("Form42")} +
         lineEntry("Option1", 0, 1, "2,5", "1,0742", "0,4") +
         std::vector<Step>{press("Form42", "Command3"), expect("Form41", "Label13", "2,6855"),
                           expect("Form41", "Label14", "1")}},

    // Mean distance ∛(100 × 100 × 200) = 125.99 → 126 cm; copper, 1000 m of
    // 50 mm²: 1000 / (50 × 56) = 0.357 Ω, radius √(200 / π) / 2 = 3.99 mm;
    // D 126, r 0.399: lg 2.49940, L = 0.0012, XL = 0.0012 × 314.159 = 0.377,
    // C = 0.0242 / 2.4994 = 0.00968, XC = 1 / (0.00968 × 314.159) = 0.3288;
    // K = (0.357 + 0.75 × 0.377) × 0.08 / 34.5² × 10000 = 0.43, C = 0.357 ×
    // 0.001 / 34.5² × 10⁶ = 0.2999 with the default 34.5 kV.
    {"Form50_all_frames",
     {lineParameters(), press("Form50", "Option2"), type("Form50", "Text1", "100"), type("Form50", "Text2", "100"),
      type("Form50", "Text3", "200"), press("Form50", "Command1"), expect("Form50", "Text8", "126"),
      type("Form50", "Text6", "50"), press("Form50", "Command2"), expect("Form50", "Text7", "0,357"),
      expect("Form50", "Text9", "0,399"), press("Form50", "Command3"), expect("Form50", "Text11", "0,0012"),
      expect("Form50", "Text12", "0,377"), expect("Form50", "Text16", "0,00968"), expect("Form50", "Text17", "0,3288"),
      expect("Form50", "Text20", "34,5"), press("Form50", "Command5"), expect("Form50", "Text21", "0,43"),
      expect("Form50", "Text22", "0,2999"), press("Form50", "Command4"), expect("Form50", "Text20", "34,5")}},
    // Diameter 7.98 mm: 7.98² × π / 4 = 50.01 mm² into the section box;
    // section 50 mm²: radius 3.99 mm, 0.399 cm into the radius box; K 0.43
    // from 34.5 kV to 15.8 kV: 0.43 × 34.5² / 15.8² = 2.0502.
    {"Form50_menu_calculators",
     {lineParameters(), answer("7,98"), trigger("Form50", "mn_kesit"), expect("Form50", "Text6", "50,01"),
      answer("50"), trigger("Form50", "mn_capcevır"), expect("Form50", "Text9", "0,399"), answer("0,43"),
      answer("34,5"), answer("15.8"), trigger("Form50", "mn_KCCevır")}},
};

class ProtectionWindows : public ::testing::TestWithParam<Example> {};

TEST_P(ProtectionWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, ProtectionWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
