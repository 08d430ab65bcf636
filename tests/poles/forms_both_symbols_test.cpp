// The pole windows' worked examples under either decimal symbol: the same
// choices and answers give the same numbers, written with the symbol in force.
#include "support/worked_example.h"

namespace {

using namespace worked;

// Pole names are no numbers read as such: the 9.3 m concrete poles are named
// "9,3/…" and the lightest steel type "6,5U" under either symbol.
const QStringList kPoleNames = {QStringLiteral("9,3/"), QStringLiteral("6,5U")};

const std::vector<Example> kExamples = {
    // One low-voltage line of 3xP+R/P in ice zone 2 pulls 654 kg: both poles
    // take 654 kg, the next standard force is 700 kg, "9,3/7" and "10U". The
    // tables open on 9.3 m and 700 kg: top 225 mm, base 225 + 15 × 9.3 =
    // 364.5 mm, 1110 kg, foundation 1.2 m wide and 1.2 m deep, twin
    // foundations 2.5 m and 3.2 m; the steel "10U" in zone 2 weighs 242 kg and
    // stands 9.99 m.
    {"Form56_one_line_and_its_poles",
     {press("Form1", "Command17"), press("Form40", "Command6"), press("Form56", "Command1"),
      expect("Form56", "Text1", "654"), expect("Form56", "Text4", "654"), expect("Form56", "Combo12", "700"),
      expect("Form56", "Text3", "10U"), press("Form56", "Command4"),
      expect("Form58", "Option1", "9,3"), expect("Form58", "Combo1", "700"), expect("Form58", "Text2", "364,5"),
      expect("Form58", "Text4", "1,2"), expect("Form58", "Text6", "2,5"), expect("Form58", "Text7", "3,2"),
      press("Form56", "Command5"), expect("Form58", "Text9", "242"), expect("Form58", "Text10", "9,99")},
     kPoleNames},
    // A common line of 3xSWL+3xP+R/P (851 kg, factor 0.6) and a second line
    // of 3xR (300 × 0.81 = 243 kg, factor 0.25) at 150°, a broken conductor
    // assumed. Line 2 broken: x = 851 + 60.75 cos 150° = 798.388956…, y =
    // 60.75 sin 150° = 30.375, resultant 798.97 kg, also for the steel pole
    // (two lines at 136° to 225°). Next standard force 800 kg: "11/8" and
    // "12U"". The tables open on 11 m and 800 kg: top 270 mm, base 270 + 165 =
    // 435 mm, foundation 1.2 m wide and 1.5 m deep; "12U"" in zone 2 stands
    // 11.49 m.
    {"Form56_common_line_broken_conductor",
     {press("Form1", "Command17"), press("Form40", "Command6"), press("Form56", "Option8"),
      press("Form56", "Option2"), pick("Form56", "Combo7", 1), pick("Form56", "Combo1", 149),
      press("Form56", "Command1"), expect("Form56", "Text1", "798,97"), expect("Form56", "Text4", "798,97"),
      expect("Form56", "Text2", "11/8"), expect("Form56", "Text3", "12U\""), press("Form56", "Command4"),
      expect("Form58", "Option3", "11"), expect("Form58", "Combo1", "800"), expect("Form58", "Text2", "435"),
      expect("Form58", "Text5", "1,5"), press("Form56", "Command5"), expect("Form58", "Text10", "11,49")},
     kPoleNames},
    // "45,5" and "45.5" are both 45.5 degrees in the pole window's angle tool.
    {"Form56_angle_comma",
     {press("Form1", "Command17"), press("Form40", "Command6"), answer("45,5"), trigger("Form56", "mn_trigonometri")},
     kPoleNames},
    {"Form56_angle_point",
     {press("Form1", "Command17"), press("Form40", "Command6"), answer("45.5"), trigger("Form56", "mn_trigonometri")},
     kPoleNames},
    // The concrete tables from the menu: 10 m and 1300 kg give top 315 mm,
    // base 315 + 150 = 465 mm, 1950 kg, 1.8 m wide and 1.5 m deep, twins
    // 3.4 m and 4 m.
    {"Form58_concrete_tables",
     {press("Form1", "Command17"), press("Form40", "Command12"), press("Form58", "Option2"),
      pick("Form58", "Combo1", 14), expect("Form58", "Option1", "9,3"), expect("Form58", "Text2", "465"),
      expect("Form58", "Text4", "1,8"), expect("Form58", "Text5", "1,5"), expect("Form58", "Text6", "3,4")},
     kPoleNames},
    // The steel tables from the menu: "K3" in zone 3 weighs 578 kg and stands
    // 10.43 m; the transformer pole T25 weighs 887 kg, stands 13.5 m, carries
    // 2500 kg and a 250 kVA transformer on a foundation 210 cm wide, its
    // upper block 140 cm.
    {"Form58_steel_and_transformer_tables",
     {press("Form1", "Command17"), press("Form40", "Command13"), press("Form58", "Option20"),
      press("Form58", "OptionD(9)"), expect("Form58", "Text9", "578"), expect("Form58", "Text10", "10,43"),
      press("Form58", "Option23"), press("Form58", "Option26"), expect("Form58", "Text10", "13,5"),
      expect("Form58", "Text11", "2500"), expect("Form58", "Text13", "210"), expect("Form58", "Text15", "140")},
     kPoleNames},
};

class PoleWindows : public ::testing::TestWithParam<Example> {};

TEST_P(PoleWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, PoleWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
