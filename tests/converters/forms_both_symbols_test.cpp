// The converter windows' worked examples under either decimal symbol: the
// same keys and answers give the same numbers, written with the symbol in
// force.
#include "support/worked_example.h"

namespace {

using namespace worked;

// The two gauge items whose names carry a decimal comma of their own: a
// size's name, the same under either symbol.
const QStringList kGaugeNames = {QStringLiteral("397,5 MCM"), QStringLiteral("266,8 MCM")};

const std::vector<Example> kExamples = {
    // --- Form10, the quantity prefix converter --------------------------------
    // 4,7 kΩ: 4.7 / 1000 = 0.0047 MΩ, 4.7 × 1000 = 4700 Ω, × 10^6 = 4700000 mΩ;
    // the kΩ row repeats the text as typed.
    {"Form10_resistance",
     {press("Form1", "Command3"), press("Form10", "Option2"), type("Form10", "Text1", "4,7"),
      expect("Form10", "Text2", "0,0047"), expect("Form10", "Text3", "4,7"), expect("Form10", "Text4", "4700"),
      expect("Form10", "Text28", "4700000")}},
    // 100 nF typed, then 2.5 A typed with the point: 100 × 10^-9 = 1E-07 F,
    // 100 × 0.001 = 0.1 µF; 2.5 × 0.001 = 0.0025 kA, × 1000 = 2500 mA.
    {"Form10_capacitance_and_current",
     {press("Form1", "Command3"), tab("Form10", "SSTab1", 1), press("Form10", "Option6"),
      type("Form10", "Text5", "100"), expect("Form10", "Text6", "1E-07"), expect("Form10", "Text7", "0,1"),
      tab("Form10", "SSTab1", 3), type("Form10", "Text14", "2.5"), expect("Form10", "Text14", "2,5"),
      expect("Form10", "Text15", "0,0025"), expect("Form10", "Text16", "2,5"), expect("Form10", "Text17", "2500")}},
    // 0,25 kV = 250 V = 250000 mV; 1,5 kVA on the apparent-power kind =
    // 0.0015 MVA = 1500 VA.
    {"Form10_voltage_and_power",
     {press("Form1", "Command3"), tab("Form10", "SSTab1", 4), press("Form10", "Option15"),
      type("Form10", "Text19", "0,25"), expect("Form10", "Text21", "250"), expect("Form10", "Text22", "250000"),
      tab("Form10", "SSTab1", 5), press("Form10", "Option23"), press("Form10", "Option19"),
      type("Form10", "Text23", "1,5"), expect("Form10", "Text24", "0,0015"), expect("Form10", "Text26", "1500")}},
    // Its cross-link opens the unit converter as a section.
    {"Form10_cross_link",
     {press("Form1", "Command3"), type("Form10", "Text1", "0,5"), press("Form10", "Command3"), look("Form12")}},

    // --- Form12, the unit converter -------------------------------------------
    // 1,5 m: 1.5 × 1000 = 1500 mm, × 100 = 150 cm, 1.5 / 1000 = 0.0015 km.
    {"Form12_length",
     {trigger("Form1", "mn_Çeviri"), press("Form12", "Option5"), type("Form12", "Text1", "1,5"),
      expect("Form12", "Label2", "Metre(m)"), expect("Form12", "Text4", "1500"), expect("Form12", "Text5", "150"),
      expect("Form12", "Text9", "0,0015")}},
    // 2,5 m² = 2500000 mm²; 0,5 kg = 500 g; 1,5 kWh = 1500 Wh; 0,5 T =
    // 5000 Gauss; 2,5 Wb = 250000000 Maxwell.
    {"Form12_other_tabs",
     {trigger("Form1", "mn_Çeviri"), tab("Form12", "SSTab1", 1), press("Form12", "Option15"),
      type("Form12", "Text14", "2,5"), expect("Form12", "Text15", "2500000"), tab("Form12", "SSTab1", 2),
      type("Form12", "Text25", "0.75"), tab("Form12", "SSTab1", 3), press("Form12", "Option36"),
      type("Form12", "Text36", "0,5"), expect("Form12", "Text39", "500"), tab("Form12", "SSTab1", 4),
      press("Form12", "Option39"), type("Form12", "Text44", "1,5"), expect("Form12", "Text45", "1500"),
      tab("Form12", "SSTab1", 5), type("Form12", "Text56", "0,5"), expect("Form12", "Text55", "5000"),
      tab("Form12", "SSTab1", 6), type("Form12", "Text54", "2,5"), expect("Form12", "Text53", "250000000")}},
    // (1,5; 0) to (4.5; 4): √(3² + 4²) = 5 m; the prompts take "," and "."
    // alike.
    {"Form12_coordinates",
     {trigger("Form1", "mn_Çeviri"), answer("1,5"), answer("0"), answer("4.5"), answer("4"),
      trigger("Form12", "mn_KoordinatMesafe")}},
    // (0; 0) to (0; 2,5): 2.5 rounds to the even 2.
    {"Form12_coordinates_half",
     {trigger("Form1", "mn_Çeviri"), answer("0"), answer("0"), answer("0"), answer("2,5"),
      trigger("Form12", "mn_KoordinatMesafe")}},
    // Its cross-link opens the prefix converter as a section.
    {"Form12_cross_link", {trigger("Form1", "mn_Çeviri"), press("Form12", "Command3"), look("Form10")}},

    // --- Form25, the auxiliary calculations -----------------------------------
    // Current density: 10 A / 2,5 mm² = 4 A/mm²; section: 7,5 A / 2,5 A/mm² = 3 mm².
    {"Form25_current_density",
     {trigger("Form1", "mn_elekYard"), type("Form25", "Text1", "10"), type("Form25", "Text2", "2,5"),
      press("Form25", "Command1"), expect("Form25", "Text3", "4"), press("Form25", "Option3"),
      type("Form25", "Text1", "7,5"), type("Form25", "Text2", "2.5"), press("Form25", "Command1"),
      expect("Form25", "Text3", "3")}},
    // X_L = 0,1 H × 2π × 50 Hz = 31.4159265358979... Ω (15 digits: 31.415926535898);
    // X_C of 1 µF at 50 Hz: 1 / (10^-6 × 100π) = 3183.09886183791 Ω.
    {"Form25_reactances",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 1), type("Form25", "Text4", "0,1"),
      press("Form25", "Command6"), expect("Form25", "Text6", "31,415926535898"), press("Form25", "Option5"),
      type("Form25", "Text4", "31,415926535898"), press("Form25", "Command6"), tab("Form25", "SSTab1", 2),
      type("Form25", "Text7", "0,000001"), press("Form25", "Command9"), expect("Form25", "Text9", "3183,09886183791"),
      press("Form25", "Option7"), type("Form25", "Text7", "3183,09886183791"), press("Form25", "Command9")}},
    // Capacitance: 0,002 C / 4 V = 0.0005 F; charge: 0,5 F × 4 V = 2 C;
    // stored energy: 0,5 F × 4² V / 2 = 4 J.
    {"Form25_capacitor",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 3), type("Form25", "Text10", "0,002"),
      type("Form25", "Text11", "4"), press("Form25", "Command12"), expect("Form25", "Text12", "0,0005"),
      press("Form25", "Option9"), type("Form25", "Text10", "0,5"), press("Form25", "Command12"),
      expect("Form25", "Text12", "2"), tab("Form25", "SSTab1", 4), type("Form25", "Text13", "0,5"),
      type("Form25", "Text14", "4"), press("Form25", "Command15"), expect("Form25", "Text15", "4")}},
    // Current law: 7,5 C / 2,5 s = 3 A; resonance of 0,1 H and 0,0001 F:
    // 1 / (2π √10^-5) = 50.3292... Hz; coil energy: 0,5 H × 4² A / 2 = 4 J.
    {"Form25_current_law_resonance_coil",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 5), type("Form25", "Text22", "7,5"),
      type("Form25", "Text23", "2,5"), press("Form25", "Command3"), expect("Form25", "Text24", "3"),
      tab("Form25", "SSTab1", 6), type("Form25", "Text19", "0,1"), type("Form25", "Text20", "0,0001"),
      press("Form25", "Command27"), tab("Form25", "SSTab1", 7), type("Form25", "Text16", "0,5"),
      type("Form25", "Text17", "4"), press("Form25", "Command23"), expect("Form25", "Text18", "4")}},
    // Antenna: 300000 / 1500 kHz = 200 m; 300000 / 2,5 m = 120000 kHz.
    {"Form25_antenna",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 8), type("Form25", "Text25", "1500"),
      press("Form25", "Command8"), expect("Form25", "Text26", "200"), press("Form25", "Option21"),
      type("Form25", "Text25", "2,5"), press("Form25", "Command8"), expect("Form25", "Text26", "120000")}},
    // Plate capacitor in air: 0,5 m² / 0,001 m × 8.854 × 10^-12 F/m = 4.427E-09 F.
    {"Form25_plate_capacitor",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 9), type("Form25", "Text27", "0,5"),
      type("Form25", "Text28", "0,001"), press("Form25", "Command14"), expect("Form25", "Text29", "4,427E-09")}},
    // Coil on 10 V through 5 Ω, 0,5 H: τ = 0,5 / 5 = 0.1 s; after 0,1 s the
    // current has risen to 2 × (1 − e^-1) = 1.264241117657 A (12 decimals)
    // and fallen to 2 × e^-1 = 0.735758882343 A.
    {"Form25_coil_dc",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 10), type("Form25", "Text30", "10"),
      type("Form25", "Text31", "0,5"), type("Form25", "Text32", "5"), type("Form25", "Text33", "0,1"),
      press("Form25", "Command18"), expect("Form25", "Text36", "0,1"), expect("Form25", "Text34", "1,264241117657"),
      expect("Form25", "Text35", "0,735758882343")}},
    // Capacitor on 10 V through 100 Ω, 0,001 F: τ = 0.1 s; after 0,1 s it
    // is charged to 10 × (1 − e^-1) = 6.321205588286 V and discharged to
    // 10 × e^-1 = 3.678794411714 V.
    {"Form25_capacitor_dc",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 11), type("Form25", "Text37", "10"),
      type("Form25", "Text38", "0,001"), type("Form25", "Text39", "100"), type("Form25", "Text40", "0,1"),
      press("Form25", "Command20"), expect("Form25", "Text45", "0,1"), expect("Form25", "Text41", "6,321205588286"),
      expect("Form25", "Text42", "3,678794411714")}},
    // Seven strands of 0,5 mm: 7 × 0,5² / 4 × π = 1.3744... -> 1.37 mm²; one
    // of 0,05 mm: 0.0019635 -> 0.002 mm², its 2 significant digits; a
    // section of 1,5 mm² in seven strands: √(1,5 / 7 × 4 / π) = 0.5223... -> 0.52 mm.
    {"Form25_stranded",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 12), type("Form25", "Text46", "0,5"),
      type("Form25", "Text47", "7"), press("Form25", "Command22"), expect("Form25", "Text48", "1,37"),
      type("Form25", "Text46", "0,05"), type("Form25", "Text47", "1"), press("Form25", "Command22"),
      expect("Form25", "Text48", "0,002"), press("Form25", "Option23"), type("Form25", "Text46", "1,5"),
      type("Form25", "Text47", "7"), press("Form25", "Command22"), expect("Form25", "Text48", "0,52")}},
    // One strand of a 0,1 mm² litz wire of 64 strands: √(4 × 0,1 / (64 × π))
    // = 0.0446... -> 0.045 mm, its 2 significant digits.
    {"Form25_fine_strand_diameter",
     {trigger("Form1", "mn_elekYard"), tab("Form25", "SSTab1", 12), press("Form25", "Option23"),
      type("Form25", "Text46", "0,1"), type("Form25", "Text47", "64"), press("Form25", "Command22"),
      expect("Form25", "Text48", "0,045")}},
    // Susceptance of 0,5 Ω: 2 S; reactance of 0,25 S: 4 Ω; section of a
    // 2,5 mm conductor: 2,5² × 3.14 / 4 = 4.90625 mm²; diameter of 4 mm²:
    // √(4 × 4 / 3.14) = 2.2573305919324 mm; a quarter of 2,4 m is 0.6 m,
    // its radiator 0.6 × 0.95 = 0.57 m.
    {"Form25_menu_calculators",
     {trigger("Form1", "mn_elekYard"), answer("0,5"), trigger("Form25", "mn_BoİletTer"), answer("0,25"),
      trigger("Form25", "mn_EndBul"), answer("2,5"), trigger("Form25", "mn_KesitHesap"), answer("4"),
      trigger("Form25", "mn_CapHesap"), answer("2.4"), trigger("Form25", "mn_Anten")}},
    // Its companions open on their tabs; what the user types there is theirs.
    {"Form25_companions",
     {trigger("Form1", "mn_elekYard"), trigger("Form25", "mn_kondansator"), type("Form10", "Text5", "0,5"),
      trigger("Form25", "mn_alan"), type("Form12", "Text14", "0,5"), press("Form25", "Command4")}},

    // --- Form28, resistance against temperature -------------------------------
    // 10 Ω of copper at 70,5 °C: 10 × (1 + 50.5 × 0.00393) = 11.98465 Ω.
    {"Form28_copper",
     {press("Form1", "Command19"), type("Form28", "Text1", "10"), type("Form28", "Text2", "70,5"),
      press("Form28", "Command1"), expect("Form28", "Text3", "11,98465")}},
    // 2,5 Ω of aluminium at 20 °C stays 2.5 Ω; its companion opens on the
    // resistance tab.
    {"Form28_aluminium_companion",
     {press("Form1", "Command19"), pick("Form28", "Combo1", 3), type("Form28", "Text1", "2.5"),
      type("Form28", "Text2", "20"), press("Form28", "Command1"), expect("Form28", "Text3", "2,5"),
      trigger("Form28", "Mn_Dir"), type("Form10", "Text1", "2,5")}},

    // --- Form30, the power converter ------------------------------------------
    // 1000 VA at cos φ 0,80: 800 W and 1000 × 0.6 = 600 VAr; the report.
    {"Form30_apparent_report",
     {trigger("Form1", "Mn_GUCAC"), type("Form30", "Text1", "1000"), press("Form30", "Command1"),
      expect("Form30", "Combo1", "0,80"), expect("Form30", "Text3", "800"), expect("Form30", "Text4", "600"),
      saveAs("form30.txt"), press("Form30", "Command5")}},
    // 800 W at 0,80: 1000 VA and 600 VAr; 600,5 VAr at 0,60 (sin 0.8):
    // 600.5 / 0.8 = 750.625 VA and 750.625 × 0.6 = 450.375 W.
    {"Form30_active_and_reactive_report",
     {press("Form1", "Command11"), press("Form23", "Command9"), press("Form30", "Option2"),
      type("Form30", "Text1", "800"), press("Form30", "Command1"), expect("Form30", "Text2", "1000"),
      expect("Form30", "Text4", "600"), press("Form30", "Option3"), pick("Form30", "Combo1", 40),
      type("Form30", "Text1", "600,5"), press("Form30", "Command1"), saveAs("form30.txt"),
      press("Form30", "Command5")}},
    // The chosen cosine 0,80 is 36.87 degrees; 1,5 HP = 736 × 1.5 = 1104 W go
    // into the power box as active power and the other powers follow.
    {"Form30_menu_calculators",
     {trigger("Form1", "Mn_GUCAC"), trigger("Form30", "mn_cos"), answer("1,5"), trigger("Form30", "mn_HPTOW"),
      expect("Form30", "Text1", "1104"), expect("Form30", "Text2", "1380")}},
    {"Form30_companion",
     {trigger("Form1", "Mn_GUCAC"), trigger("Form30", "mn_guc"), type("Form10", "Text23", "2,5"),
      press("Form30", "Command3")}},

    // --- Form54, the wire-gauge converter -------------------------------------
    // 397,5 MCM: 201.41 mm², √(4 × 201.41 / π) = 16.0139... -> 16.01 mm,
    // 16.01 × 0.03936996 = 0.6303... -> 0.63 inch.
    {"Form54_gauge_list",
     {trigger("Form1", "mn_AWGtoMetrik"), pick("Form54", "Combo1", 8), expect("Form54", "Text1", "201,41"),
      expect("Form54", "Text2", "16,01"), expect("Form54", "Text3", "0,63"), pick("Form54", "Combo1", 11),
      expect("Form54", "Text1", "134,87")},
     kGaugeNames},
    // AWG 10: 5.26 mm², 2.59 mm, 0.1 inch; 250 MCM: 126.68 mm², 12.7 mm,
    // 0.5 inch; 266,8 MCM: 266.8 × 0.5067 = 135.18756 -> 135.19 mm²; a
    // 2 mm conductor: 2² × 3.14 / 4 = 3.14 mm²; 2,5 mm²: √(2.5 × 4 / 3.14)
    // = 1.7846... -> 1.78 mm.
    {"Form54_menu_calculators",
     {trigger("Form1", "mn_AWGtoMetrik"), answer("10"), trigger("Form54", "mn_AWGtoMetrik"), answer("250"),
      trigger("Form54", "mn_MCMtoMetrik"), answer("266,8"), trigger("Form54", "mn_MCMtoMetrik"), answer("2"),
      trigger("Form54", "mn_kesit"), answer("2,5"), trigger("Form54", "mn_CAPC")},
     kGaugeNames},
    {"Form54_companions",
     {trigger("Form1", "mn_AWGtoMetrik"), trigger("Form54", "mn_uzunluk"), type("Form12", "Text1", "2,5"),
      trigger("Form54", "mn_cokkesit"), type("Form25", "Text46", "0,5"), type("Form25", "Text47", "7"),
      press("Form25", "Command22"), expect("Form25", "Text48", "1,37"), press("Form54", "Command1")},
     kGaugeNames},
};

class ConverterWindows : public ::testing::TestWithParam<Example> {};

TEST_P(ConverterWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, ConverterWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
