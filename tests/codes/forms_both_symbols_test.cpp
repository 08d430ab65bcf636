// The marking-code windows' worked examples under either decimal symbol: the
// same colours, codes and answers give the same values, written with the
// symbol in force.
#include "support/worked_example.h"

namespace {

using namespace worked;

// The capacitor tolerance letters' texts carry a decimal comma under either
// symbol ("±% 0,5"): they read the same in both runs.
const QStringList kToleranceLetterTexts = {QStringLiteral("±% 0,1"), QStringLiteral("±% 0,25"),
                                           QStringLiteral("±% 0,5")};
// In "0.10^-6" the "." is a multiplication dot, no decimal point.
const QStringList kCoefficientPowers = {QStringLiteral("0.10^-6")};

const std::vector<Example> kExamples = {
    // Yellow, violet, gold, gold: 47 × 0.1 = 4.7 Ω, spread 47 × 0.1 × 5 / 100 =
    // 0.235, so 4.465 and 4.935 Ω; 0.0047, 0.004465, 0.004935 kΩ.
    {"Form5_four_bands",
     {trigger("Form1", "mn_DörtBO"), pick("Form5", "Combo1", 4), pick("Form5", "Combo2", 7),
      pick("Form5", "Combo3", 10), pick("Form5", "Combo4", 2), press("Form5", "Command1"),
      expect("Form5", "Text4", "4,7"), expect("Form5", "Text5", "4,465"), expect("Form5", "Text6", "4,935"),
      expect("Form5", "Text7", "0,0047"), expect("Form5", "Text1", "±%5")}},
    // Yellow, white, white, gold, brown: 499 × 0.1 = 49.9 Ω ± 0.499, so 49.401
    // and 50.399 Ω.
    {"Form7_five_bands",
     {trigger("Form1", "mn_BesDO"), pick("Form7", "Combo1", 4), pick("Form7", "Combo2", 9),
      pick("Form7", "Combo3", 9), pick("Form7", "Combo4", 10), pick("Form7", "Combo5", 0),
      press("Form7", "Command1"), expect("Form7", "Text4", "49,9"), expect("Form7", "Text5", "49,401"),
      expect("Form7", "Text6", "50,399"), expect("Form7", "Text8", "0,049401")}},
    // Brown, black, black, black, brown, brown: 100 Ω ±1 %, 100 ppm/K. At
    // 25,5 °C: 100 + 5.5 × (100 / 10^6 × 100) = 100.055 Ω; from the minimum
    // 99 Ω at 70 °C: 99 + 50 × (99 / 10^6 × 100) = 99.495 Ω.
    {"Form26_six_bands_and_temperature",
     {trigger("Form1", "mn_AltıDO"), pick("Form26", "Combo1", 1), press("Form26", "Command1"),
      expect("Form26", "Text4", "100"), expect("Form26", "Text5", "99"), expect("Form26", "Text7", "0,1"),
      answer("25,5"), press("Form26", "Command4"), press("Form26", "Option2"), answer("70"),
      press("Form26", "Command4")}},
    // Yellow, violet, gold (× 0.1 µH), gold (±5 %): 4.7 µH, 4.465 and 4.935
    // µH; 0.0047 mH.
    {"Form16_coil_bands",
     {trigger("Form1", "mn_BOBINRENK"), pick("Form16", "Combo1", 4), pick("Form16", "Combo2", 7),
      pick("Form16", "Combo3", 5), pick("Form16", "Combo4", 5), press("Form16", "Command1"),
      expect("Form16", "Text4", "4,7"), expect("Form16", "Text6", "4,935"), expect("Form16", "Text7", "0,0047")}},
    // The main menu opens the colour finder preset to six bands, ±5 % and 100
    // ppm/K; 4700 Ω paints yellow, violet, black and brown (10^1).
    {"Form6_finder_preset_from_the_main_menu",
     {trigger("Form1", "mn_AltıDB"), type("Form6", "Text1", "4700")}},

    // "4r7" is 4.7 Ω: 0.0047 kΩ, 4.7E-06 MΩ. "68X" is the EIA-96 index 68
    // (499) × 10^-1 = 49.9 Ω at ±1 %: 49.9 ± 0.499 gives 50.399 and 49.401 Ω,
    // 0.050399 and 0.049401 kΩ, 5.0399E-05 and 4.9401E-05 MΩ.
    {"Form55_smd_codes",
     {trigger("Form1", "mn_SMDdirenc"), type("Form55", "Text1", "4r7"), press("Form55", "Command1"),
      expect("Form55", "Text2", "4,7"), expect("Form55", "Text3", "0,0047"), expect("Form55", "Text4", "4,7E-06"),
      type("Form55", "Text1", "68X"), press("Form55", "Command1"), expect("Form55", "Text2", "49,9"),
      press("Form55", "Command4")}},

    // "4n7" is 4.7 nF: 4700 pF, 0.0047 µF, 4.7E-09 F. With "D" (±0.5 %):
    // 4700 ± 23.5 gives 4723.5 and 4676.5 pF, 4.7235 and 4.6765 nF. The code
    // "4.7" (its "." the micro marker, a code letter under either symbol) is
    // 4.7 µF: 4700000 pF, 4700 nF.
    {"Form17_letter_codes",
     {trigger("Form1", "mn_KonRHO"), type("Form17", "Text1", "4n7"), press("Form17", "Command1"),
      expect("Form17", "Text3", "4,7"), expect("Form17", "Text4", "0,0047"), expect("Form17", "Text5", "4,7E-09"),
      pick("Form17", "Combo1", 2), press("Form17", "Command5"), type("Form17", "Text1", "4.7"),
      press("Form17", "Command1"), expect("Form17", "Text4", "4,7"), expect("Form17", "Text3", "4700")},
     kToleranceLetterTexts + QStringList{QStringLiteral("Text1 = 4.7")}},

    // Polyester, 5 bands, yellow, violet, gold, green, red: 47 × 0.1 = 4.7 pF,
    // 0.0047 nF; " ± % 5", 200 V; at ±5 % 4.935 and 4.465 pF.
    {"Form18_polyester",
     {trigger("Form1", "mn_KonRO"), press("Form18", "Option4"), pick("Form18", "Combo1", 4),
      pick("Form18", "Combo2", 7), pick("Form18", "Combo3", 7), pick("Form18", "Combo4", 3),
      pick("Form18", "Combo5", 1), press("Form18", "Command1"), expect("Form18", "Text1", "4,7"),
      expect("Form18", "Text2", "0,0047"), expect("Form18", "Text5", "200"), press("Form18", "Command4")}},
    // Ceramic, 5 bands, brown, black, brown: 10 × 10 = 100 pF; black F is 0.1
    // ppm/°C: at 85,5 °C 100 + 65.5 × (100 / 10^6 × 0.1) = 100.000655 pF, and
    // the coefficient reads "(0,1 PPM)" while "," is in force.
    {"Form18_ceramic_temperature",
     {trigger("Form1", "mn_KonRO"), press("Form18", "Option2"), press("Form18", "Option4"),
      pick("Form18", "Combo1", 1), pick("Form18", "Combo3", 1), pick("Form18", "Combo6", 0),
      press("Form18", "Command1"), expect("Form18", "Text1", "100"), answer("85,5"), press("Form18", "Command5")},
     kCoefficientPowers},
    // Tantalum, red, red, grey (× 0.01 µF), yellow (6.3 V): 0.22 µF, 220 nF,
    // 220000 pF, 2.2E-07 F.
    {"Form18_tantalum",
     {trigger("Form1", "mn_KonRO"), press("Form18", "Option6"), pick("Form18", "Combo1", 2),
      pick("Form18", "Combo2", 2), pick("Form18", "Combo7", 4), pick("Form18", "Combo8", 1),
      press("Form18", "Command1"), expect("Form18", "Text3", "0,22"), expect("Form18", "Text1", "220000"),
      expect("Form18", "Text4", "2,2E-07"), expect("Form18", "Text5", "6,3")}},
};

class CodeWindows : public ::testing::TestWithParam<Example> {};

TEST_P(CodeWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, CodeWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
