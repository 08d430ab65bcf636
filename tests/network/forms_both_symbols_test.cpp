// The distribution-network materials windows' worked examples under either
// decimal symbol: the same keys and answers give the same numbers, written
// with the symbol in force.
#include "support/worked_example.h"

namespace {

using namespace worked;

const std::vector<Example> kExamples = {
    // Two painted copper bars 40x10 of 2.5 m at 150.5 TL/kg: 400 mm², 400 ×
    // 0.001 × 8.9 = 3.56 kg/m, 1500 A for two bars; one bar 3.56 × 2.5 =
    // 8.9 kg costing 8.9 × 150.5 = 1339.45 TL, both 17.8 kg and 2678.9 TL; one
    // bar's resistance 2.5 / 400 × 0.0178 = 0.00011125 Ω.
    {"Form53_busbar",
     {press("Form1", "Command8"), pick("Form53", "Combo1", 12), press("Form53", "Option6"),
      type("Form53", "Text4", "2,5"), type("Form53", "Text6", "150.5"), press("Form53", "Command1"),
      expect("Form53", "Text2", "3,56"), expect("Form53", "Text3", "1500"), expect("Form53", "Text7", "1339,45"),
      expect("Form53", "Text9", "2678,9"), expect("Form53", "Text10", "0,00011125")}},
    // A painted aluminium bar 12x2 of the window's 1 m at 1 TL/kg: 24 × 0.001
    // × 2.7 = 0.0648 kg/m (four decimals below 0.1 kg/m), 95 A; the totals at
    // two decimals 0.06; resistance 1 / 24 × 0.0285 = 0.0011875 Ω.
    {"Form53_aluminium_busbar",
     {press("Form1", "Command8"), press("Form53", "Option2"), press("Form53", "Command1"),
      expect("Form53", "Text2", "0,0648"), expect("Form53", "Text3", "95"), expect("Form53", "Text5", "0,06"),
      expect("Form53", "Text10", "0,0011875")}},
    // The menu's calculators answer in their result boxes: 12.5 kg of
    // aluminium do the work of 12.5 × 2.04 = 25.5 kg of copper, 4.9 kg of
    // copper 4.9 × 0.49 = 2.401 → 2.4 kg of aluminium; a copper diameter of
    // 0.5 mm is 0.5 × 1.3 = 0.65 mm of aluminium, an aluminium one of 10.4 mm
    // 10.4 × 0.77 = 8.008 → 8.01 mm of copper; 2.5 mm² of
    // copper over 1000 m weigh 2.5 × 0.001 × 8.9 × 1000 = 22.25 kg and have
    // 1000 / 2.5 × 0.0178 = 7.12 Ω; of aluminium 2.5 × 0.001 × 2.7 × 1000 =
    // 6.75 kg and 1000 / 2.5 × 0.0285 = 11.4 Ω.
    {"Form53_menu_calculations",
     {press("Form1", "Command8"), answer("12,5"), trigger("Form53", "mn_agırlıkAB"), answer("4,9"),
      trigger("Form53", "mn_agırlıkBA"), answer("0.5"), trigger("Form53", "mn_CAPBA"), answer("10,4"),
      trigger("Form53", "mn_CAPAB"), answer("2,5"), answer("1000"), trigger("Form53", "mn_bakıragırlık"),
      answer("2.5"), answer("1000"), trigger("Form53", "mn_alüminyumagırlık")}},
    // A low-voltage line of three wires, two ROSE and one IRIS, spans of
    // 40.5 m, three spans: 40.5 × 0.05915 × 3 = 7.186725 kg a ROSE wire and
    // 40.5 × 0.09284 × 3 = 11.28006 kg the IRIS wire; ROSE 14.37345 kg in all.
    {"Form29_low_voltage_line",
     {press("Form1", "Command17"), press("Form40", "Command8"), press("Form29", "Option3"),
      pick("Form29", "Combo3", 2), type("Form29", "Text1", "40,5"), type("Form29", "Text2", "3"),
      press("Form29", "Command1"), expect("Form29", "Text3", "7,186725"), expect("Form29", "Text5", "11,28006"),
      expect("Form29", "Text8", "14,37345"), expect("Form29", "Text10", "11,28006")}},
    // A medium-voltage line of SWALLOW, spans of 42.5 m, two spans: 42.5 × 3 ×
    // 2 × 0.10996 = 28.0398 kg.
    {"Form29_medium_voltage_line",
     {press("Form1", "Command17"), press("Form40", "Command8"), tab("Form29", "SSTab1", 1),
      type("Form29", "Text11", "42.5"), type("Form29", "Text12", "2"), press("Form29", "Command3"),
      expect("Form29", "Text13", "28,0398")}},
    // Typed dimensions: ((0.455 + 0.65) / 2) × 0.8 = 0.442 m³ a metre, 12.5 m
    // of it 5.525 m³.
    {"Form57_typed_trench",
     {press("Form1", "Command17"), press("Form40", "Command7"), type("Form57", "Text1", "45,5"),
      type("Form57", "Text2", "65"), type("Form57", "Text3", "80"), type("Form57", "Text4", "12,5"),
      press("Form57", "Command1"), expect("Form57", "Text5", "0,442"), expect("Form57", "Text6", "5,525")}},
    // Type 3-A along a road: 60 and 85 cm wide, 110 + 20 = 130 cm deep;
    // ((0.6 + 0.85) / 2) × 1.3 = 0.9425 m³ a metre, 2.5 m of it 2.35625 m³.
    {"Form57_standard_trench",
     {press("Form1", "Command17"), press("Form40", "Command7"), press("Form57", "Option2"),
      press("Form57", "Option4"), pick("Form57", "Combo1", 8), type("Form57", "Text4", "2,5"),
      press("Form57", "Command1"), expect("Form57", "Text3", "130"), expect("Form57", "Text5", "0,9425"),
      expect("Form57", "Text6", "2,35625")}},
};

class NetworkWindows : public ::testing::TestWithParam<Example> {};

TEST_P(NetworkWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, NetworkWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
