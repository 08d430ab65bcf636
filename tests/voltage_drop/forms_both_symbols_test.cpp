// The voltage-drop windows' worked examples under either decimal symbol: the
// same keys give the same numbers, written with the symbol in force.
#include "support/worked_example.h"

namespace {

using namespace worked;

const std::vector<Example> kExamples = {
    // Power known, single-phase 220 V, 12.5 m of copper 2.5 mm², 2000 W:
    // ΔU = 2 × 12.5 × 2000 / (56 × 2.5 × 220) = 1.623376623377 V,
    // e = 200 × 12.5 × 2000 / (56 × 2.5 × 220²) = 0.737898465171 %,
    // I = 2000 / (220 × 0.80) = 11.36 A; the 2.5 mm² cable carries 34 A in soil.
    {"Form24_power_single_phase_and_report",
     {trigger("Form1", "mn_gerDüş"), press("Form24", "Option5"), type("Form24", "Text1", "12,5"),
      type("Form24", "Text4", "2000"), pick("Form24", "Combo2", 1), press("Form24", "Command1"),
      expect("Form24", "Combo2", "2,5"), expect("Form24", "Text5", "1,623376623377"),
      expect("Form24", "Text6", "0,737898465171"),
      expect("Form24", "Label15", "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 11,36 Amperdir."),
      expect("Form24", "Label16", "Seçilen Kesit Toprakta 34 Amper Akım Taşımaktadır."),
      saveAs("kablolu.txt"), press("Form24", "Command5")}},
    // Current known, three-phase 380 V, two aluminium cables of 25 mm²,
    // 50 m, 20.5 A, cos φ 0.80: ΔU = √3 × 50 × 20.5 × 0.8 / (35 × 25 × 2)
    // = 0.811589521261 V, e = 100 × ΔU / 380 = 0.213576189805 %.
    {"Form24_current_three_phase_aluminium_and_report",
     {trigger("Form1", "mn_gerDüş"), press("Form24", "Option2"), press("Form24", "Option8"),
      type("Form24", "Text1", "50"), type("Form24", "Text4", "20,5"), pick("Form24", "Combo4", 1),
      press("Form24", "Command1"), expect("Form24", "Text5", "0,811589521261"),
      expect("Form24", "Text6", "0,213576189805"), saveAs("kablolu3.txt"), press("Form24", "Command5")}},
    // Direct current: the typed voltage is printed as typed.
    {"Form24_direct_current_report",
     {trigger("Form1", "mn_gerDüş"), press("Form24", "Option3"), type("Form24", "Text7", "110,5"),
      type("Form24", "Text1", "20"), type("Form24", "Text4", "1000"), pick("Form24", "Combo2", 1),
      press("Form24", "Command1"), saveAs("kablolu_dc.txt"), press("Form24", "Command5")}},
    // Direct current with the current known: 20 m of copper 2.5 mm², 10 A,
    // 110 V: ΔU = 2 × 20 × 10 / (56 × 2.5) = 400 / 140 = 2.857142857143 V,
    // e = 100 × ΔU / 110 = 2.597402597403 %; only the current line is shown.
    {"Form24_direct_current_with_the_current_known",
     {trigger("Form1", "mn_gerDüş"), press("Form24", "Option2"), press("Form24", "Option3"),
      type("Form24", "Text1", "20"), type("Form24", "Text4", "10"), pick("Form24", "Combo2", 1),
      press("Form24", "Command1"), expect("Form24", "Text7", "110"), expect("Form24", "Text5", "2,857142857143"),
      expect("Form24", "Text6", "2,597402597403"),
      expect("Form24", "Label15", "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 10 Amperdir.")}},
    // The menu calculators and notes: a 1.38 mm wire has 1.38² × 3.14 / 4 =
    // 1.494954 mm²; 2.5 HP = 2.5 × 736 = 1840 W into the load box.
    {"Form24_menu_calculators_and_notes",
     {trigger("Form1", "mn_gerDüş"), answer("1,38"), trigger("Form24", "mn_İletkenKesit"), answer("2,5"),
      trigger("Form24", "mn_HPtoKW"), expect("Form24", "Text4", "1840"), trigger("Form24", "mn_cos"),
      press("Form24", "Command6"), press("Form24", "Command7"), press("Form24", "Command11")}},
    // Copper overhead line, single-phase 220 V, section 16 (K 4.64E-06,
    // M 1.434E-06, Iz 115 A), 100 m, 5000 W, cos φ 0.80 (tan φ 0.75):
    // %V = 4.64E-06 × 100 × 5000 + 5000 × 0.75 × 100 × 1.434E-06 = 2.85775,
    // ΔU = 2.85775 × 2.2 = 6.28705 V, I = 5000 / (0.8 × 220) = 28.41 A.
    {"Form32_copper_single_phase_and_report",
     {trigger("Form1", "mn_havai"), press("Form32", "Option3"), press("Form32", "Option5"),
      pick("Form32", "Combo2", 1), type("Form32", "Text1", "100"), type("Form32", "Text4", "5000"),
      press("Form32", "Command1"), expect("Form32", "Text6", "2,85775"), expect("Form32", "Text3", "6,28705"),
      expect("Form32", "Text2", "28,41"), saveAs("havai.txt"), press("Form32", "Command4")}},
    // Aluminium "PANSY", three-phase with a typed 400 V (K 4.7E-07, M 2.26E-07,
    // Iz 200 A), 250.5 m, 12 500 W: on 380 V 4.7E-07 × 250.5 × 12500 + 12500
    // × 0.75 × 250.5 × 2.26E-07 = 1.4716875 + 0.530746875 = 2.002434375 %, on
    // 400 V × (380 / 400)² = × 0.9025: %V = 1.8071970234375, ΔU = %V × 4 =
    // 7.22878809375 V; I = 12500 / (0.8 × √3 × 400) = 22.55 A.
    {"Form32_aluminium_typed_voltage_and_report",
     {trigger("Form1", "mn_havai"), press("Form32", "Option10"), type("Form32", "Text7", "400"),
      pick("Form32", "Combo7", 2), type("Form32", "Text1", "250,5"), type("Form32", "Text4", "12500"),
      press("Form32", "Command1"), expect("Form32", "Text6", "1,8071970234375"),
      expect("Form32", "Text3", "7,22878809375"), expect("Form32", "Text2", "22,55"),
      saveAs("havai3.txt"), press("Form32", "Command4")}},
    // Copper "10" single-phase with a typed 100 V (K 7.38E-06, M 1.49E-06),
    // 1000 m, 220 W, cos φ 0.99 (tan φ 0.142492282623899…): on 220 V 1.6236 +
    // 0.3278 × tan φ = 1.670308970243782… %, × (220 / 100)² = 8.084295415979907…
    // %, shown 8.08429541597991, and ΔU = %V × 100 / 100, the same digits;
    // I = 220 / (0.99 × 100) = 2.22 A.
    {"Form32_copper_typed_100_V_and_report",
     {trigger("Form1", "mn_havai"), press("Form32", "Option3"), press("Form32", "Option1"),
      type("Form32", "Text7", "100"), pick("Form32", "Combo2", 0), type("Form32", "Text1", "1000"),
      type("Form32", "Text4", "220"), pick("Form32", "Combo1", 1), press("Form32", "Command1"),
      expect("Form32", "Combo1", "0,99"), expect("Form32", "Text6", "8,08429541597991"),
      expect("Form32", "Text3", "8,08429541597991"), expect("Form32", "Text2", "2,22"),
      saveAs("havai_100.txt"), press("Form32", "Command4")}},
    // ALPEK "3x120+95" (K 2.23E-07, Iz 250 A), three-phase with a typed
    // 400 V, 500 m, 75 000 W, cos φ 0.70: on 380 V 500 × 2.23E-07 × 75000 =
    // 8.3625 %, on 400 V × 0.9025: %V = 7.54715625, ΔU = %V × 4 = 30.188625 V,
    // I = 75000 / (0.7 × √3 × 400) = 154.65 A.
    {"Form32_alpek_3x120_typed_voltage_and_report",
     {trigger("Form1", "mn_havai"), press("Form32", "Option7"), press("Form32", "Option10"),
      type("Form32", "Text7", "400"), pick("Form32", "Combo5", 5), type("Form32", "Text1", "500"),
      type("Form32", "Text4", "75000"), pick("Form32", "Combo1", 30), press("Form32", "Command1"),
      expect("Form32", "Combo1", "0,70"), expect("Form32", "Text6", "7,54715625"),
      expect("Form32", "Text3", "30,188625"),
      expect("Form32", "Text2", "154,65"), saveAs("havai_alpek.txt"), press("Form32", "Command4")}},
    // The menu calculators: 1.5 HP = 1104 W into the power box; a 1.38 mm
    // wire with π 3.14 has 1.494954 mm².
    {"Form32_menu_calculators",
     {trigger("Form1", "mn_havai"), answer("1,5"), trigger("Form32", "mn_HPtoKW"), expect("Form32", "Text4", "1104"),
      answer("1,38"), trigger("Form32", "mn_iletkenkesit"), trigger("Form32", "mn_cos"), press("Form32", "Command6")}},
    // 34.5 kV overhead line on post insulators, "3x HAWK (AWG 477)" (K 0.202,
    // C 0.1, Iz 670 A), 10 000 kVA over 10 km: e = 0.0001 × 0.202 × 10000 ×
    // 10 = 2.02 %, ΔP = 0.000001 × 0.1 × 10000² × 10 = 100 kW, 100 / 9000 =
    // 1.11 %, I = 10000 / (34.5 × √3) = 167.35 A.
    {"Form33_overhead_34_5_kV_and_report",
     {trigger("Form1", "mn_OGGERD"), pick("Form33", "Combo1", 4), type("Form33", "Text1", "10000"),
      type("Form33", "Text2", "10"), press("Form33", "Command1"), expect("Form33", "Option4", "34,5 kV"),
      expect("Form33", "Text3", "2,02"), expect("Form33", "Text4", "100"), expect("Form33", "Text5", "1,11"),
      expect("Form33", "Text6", "167,35"), saveAs("og.txt"), press("Form33", "Command4")}},
    // 6.3 kV three-core cables, 250.5 kVA over 1.5 km: I = 250.5 / (6.3 × √3)
    // = 22.96 A.
    {"Form33_underground_6_3_kV_and_report",
     {trigger("Form1", "mn_OGGERD"), press("Form33", "Option2"), press("Form33", "Option13"),
      press("Form33", "Option8"), type("Form33", "Text1", "250,5"), type("Form33", "Text2", "1,5"),
      press("Form33", "Command1"), expect("Form33", "Option13", "6,3 kV"), expect("Form33", "Text6", "22,96"),
      saveAs("og_kablo.txt"), press("Form33", "Command4")}},
    // The NYA table: 16 mm² takes 13.5, 23, 29 and 29 mm conduits.
    {"Form48_nya_table",
     {press("Form1", "Command18"), press("Form40", "Command11"), pick("Form48", "Combo1", 5),
      expect("Form48", "Text1", "13,5"), expect("Form48", "Text2", "23")}},
    // Unarmoured cables: one of 20 mm needs √(400 / 0.53) = 27.47 mm, 1.08
    // in, 2.74 cm; a second of 20 mm √(800 / 0.31) = 50.80 mm, 2 in, 5.08 cm;
    // a third of 12.5 mm √((800 + 156.25) / 0.4) = 48.894 mm, 1.92496 in → 1.92,
    // 1.92 × 2.54 = 4.8768 → 4.88 cm.
    {"Form48_conduit_for_three_cables",
     {press("Form1", "Command18"), press("Form40", "Command11"), tab("Form48", "SSTab1", 1),
      type("Form48", "Text5", "20"), press("Form48", "Command2"), expect("Form48", "Text6", "1,08"),
      expect("Form48", "Text7", "2,74"), type("Form48", "Text5", "20"), press("Form48", "Command2"),
      expect("Form48", "Text6", "2"), expect("Form48", "Text7", "5,08"), type("Form48", "Text5", "12,5"),
      press("Form48", "Command2"), expect("Form48", "Text6", "1,92"), expect("Form48", "Text7", "4,88")}},
    // The menu calculators with the long π: 1.38² × π / 4 = 1.4957 → 1.5 mm²;
    // √(2.5 × 4 / π) = 1.7841 → 1.78 mm.
    {"Form48_menu_calculators",
     {press("Form1", "Command18"), press("Form40", "Command11"), answer("1,38"), trigger("Form48", "mn_kesit"),
      answer("2,5"), trigger("Form48", "mn_cap")}},
};

class VoltageDropWindows : public ::testing::TestWithParam<Example> {};

TEST_P(VoltageDropWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, VoltageDropWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
