// The cable windows' worked examples under either decimal symbol: the same
// keys give the same numbers, written with the symbol in force.
#include "support/worked_example.h"

namespace {

using namespace worked;

const std::vector<Example> kExamples = {
    // Power known, single-phase 220 V, 100 m, 10 000 W, copper 56, 3 %:
    // S = 200 × 100 × 10000 / (56 × 3 × 220²) = 24.5966 → 24.6 mm²; the lists
    // take the first section above it, 25. I = 10000 / (220 × 0.80) = 56.82 A.
    // The 2-core 25 mm² cable carries 150 A in soil.
    {"Form31_power_single_phase_and_report",
     {press("Form1", "Command5"), press("Form31", "Option5"), type("Form31", "Text1", "100"),
      type("Form31", "Text4", "10000"), press("Form31", "Command1"), expect("Form31", "Text5", "24,6"),
      expect("Form31", "Label15", "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 56,82 Amperdir."),
      expect("Form31", "Combo2", "25"), expect("Form31", "Label7", "Seçilen Kesit 2x25 mm²'dir."),
      expect("Form31", "Label16", "Seçilen Kablo Toprakta 150 Amper Akım Taşımaktadır."), saveAs("kesit.txt"),
      press("Form31", "Command10")}},
    // Current known, three-phase 380 V, typed with commas: 120.5 m, 32.5 A,
    // cos φ 0.80, two cables: S = 100 × √3 × 120.5 × 32.5 × 0.8 / (56 × 3 ×
    // 380) = 8.5002, 4.25 mm² per cable; the 3-core and 4-core lists take 6,
    // the 3+1-core list its first, 16.
    {"Form31_current_three_phase_typed_comma_and_report",
     {press("Form1", "Command5"), press("Form31", "Option2"), type("Form31", "Text1", "120,5"),
      type("Form31", "Text4", "32,5"), pick("Form31", "Combo14", 1), press("Form31", "Command1"),
      expect("Form31", "Text5", "4,25"), expect("Form31", "Combo5", "6"), expect("Form31", "Combo6", "16"),
      expect("Form31", "Label36", "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 32,5 Amperdir."),
      expect("Form31", "Label39", "Seçilen Kesit 2(3x6) mm²'dir."), saveAs("kesit3.txt"),
      press("Form31", "Command10")}},
    // The smallest copper sections are fractions: 2 m of 2 A single-phase
    // need S = 200 × 2 × 2 / (56 × 3 × 220) = 0.0216 mm², 0.01 mm² for each
    // of three cables, and the lists show their first section, 1.5 mm², in
    // the captions too: three 2-core cables carry 3 × 20 = 60 A in air, three
    // 3-core cables 3 × 18.5 = 55.5 A.
    {"Form31_fractional_sections_in_the_captions",
     {press("Form1", "Command5"), press("Form31", "Option2"), press("Form31", "Option5"),
      type("Form31", "Text1", "2"), type("Form31", "Text4", "2"), pick("Form31", "Combo14", 2),
      press("Form31", "Command1"), expect("Form31", "Text5", "0,01"),
      expect("Form31", "Label7", "Seçilen Kesit 3(2x1,5) mm²'dir."),
      expect("Form31", "Label17", "Seçilen Kablo Havada 60 Amper Akım Taşımaktadır."),
      expect("Form31", "Label22", "Seçilen Kablo Havada 55,5 Amper Akım Taşımaktadır.")}},
    // Overhead line, aluminium 35, 5 %, single-phase: 100 m of 6987.75 W need
    // S = 200 × 100 × 6987.75 / (35 × 5 × 220²) = 16.5 mm²: "ROSE" (up to
    // 21.14) and the aerial cable above 16, "1x25+35".
    {"Form31_overhead_line",
     {press("Form1", "Command5"), press("Form31", "Option12"), press("Form31", "Option5"),
      type("Form31", "Text1", "100"), type("Form31", "Text4", "6987,75"), press("Form31", "Command1"),
      expect("Form31", "Text5", "16,5"), expect("Form31", "Combo15", "ROSE"), expect("Form31", "Combo16", "1x25+35")}},
    // The menu calculators and the notes: 1.5 HP = 1.5 × 736 = 1104 W into the
    // load box; the cosine of the list; the conductivity table (62.5 ... 0.91).
    {"Form31_menu_calculators_and_notes",
     {press("Form1", "Command5"), answer("1,5"), trigger("Form31", "mn_HPtoKW"), expect("Form31", "Text4", "1104"),
      trigger("Form31", "mn_Cos"), press("Form31", "Command7"), press("Form31", "Command4"),
      press("Form31", "Command5"), press("Form31", "Command6"), press("Form31", "Command11")}},
    // Correction factors in air: XLPE at 40 °C (0.91), single layer on a wall
    // with three cables (0.79): 12.5 / (0.91 × 0.79) = 17.39 → 17 A.
    {"Form52_air_typed_comma_and_report",
     {press("Form1", "Command18"), press("Form40", "Command9"), press("Form52", "Option4"),
      pick("Form52", "Combo1", 6), press("Form52", "Option10"), pick("Form52", "Combo3", 2),
      type("Form52", "Text1", "12,5"), press("Form52", "Command1"), expect("Form52", "Text2", "17"),
      saveAs("duzeltme.txt"), press("Form52", "Command5")}},
    // In the ground: PVC at 20 °C (1), soil 1.5 K·m/W (1.1), directly in the
    // ground 0.125 m apart with two cables (0.85): 63 / (0.85 × 1.1) = 67.38
    // → 67 A. The spacings are captions with numbers.
    {"Form52_ground_spacing_and_report",
     {press("Form1", "Command18"), press("Form40", "Command9"), press("Form52", "Option2"),
      pick("Form52", "Combo2", 1), pick("Form52", "Combo3", 1), type("Form52", "Text1", "63"),
      press("Form52", "Command1"), expect("Form52", "Text2", "67"), expect("Form52", "Option18", "0,125 metre"),
      expect("Form52", "Option20", "0,5 metre"), saveAs("toprak.txt"), press("Form52", "Command5"),
      press("Form52", "Option14"), expect("Form52", "Option19", "1,0 metre")}},
    // Sections very different, three cables: 1 / √3 = 0.58; in air, PVC at
    // 30 °C (1): 10 / 0.58 = 17.24 → 17 A.
    {"Form52_different_sections",
     {press("Form1", "Command18"), press("Form40", "Command9"), press("Form52", "Option8"),
      pick("Form52", "Combo3", 2), type("Form52", "Text1", "10"), press("Form52", "Command1"),
      expect("Form52", "Text2", "17"), saveAs("farkli.txt"), press("Form52", "Command5")}},
    // The fuse panel the cross-section window fills in the viewer, for the
    // power example above: 56.82 A; the 2-core 25 mm² cable's 150 A in
    // soil and 118 A in air give 125 A and 100 A (the largest ratings not
    // above them), the demand 63 A (the first not below 56.82), and with
    // "1.4 (NH Sigorta)" 56.82 / 1.4 = 40.59 the first rating above, 50 A,
    // which cannot carry 56.82 A: 63 A.
    {"Form31_fuse_panel_power_single_phase",
     {press("Form1", "Command5"), press("Form31", "Option5"), type("Form31", "Text1", "100"),
      type("Form31", "Text4", "10000"), press("Form31", "Command1"), press("Form31", "Command9"),
      expect("Form35", "Text147", "56,82"), expect("Form35", "Label11", "Seçilen Kesit 2x25 mm²'dir."),
      expect("Form35", "Combo1", "125"), expect("Form35", "Combo2", "100"), expect("Form35", "Combo3", "63"),
      expect("Form35", "Combo4", "63")}},
    // A typed 32.5 A on two 3-core 6 mm² cables (2 × 56 A in soil, 2 × 43 A
    // in air): 100 A and 80 A; the demand 40 A; with "1.1 (Otomatik
    // Sigorta)" 32.5 / 1.1 = 29.55 gives 32 A, which cannot carry 32.5 A: 40 A.
    {"Form31_fuse_panel_typed_comma",
     {press("Form1", "Command5"), press("Form31", "Option2"), type("Form31", "Text1", "120,5"),
      type("Form31", "Text4", "32,5"), pick("Form31", "Combo14", 1), press("Form31", "Command1"),
      pick("Form31", "Combo13", 0), press("Form31", "Command9"), expect("Form35", "Text147", "32,5"),
      expect("Form35", "Label11", "Seçilen Kesit 2(3x6) mm²'dir."), expect("Form35", "Combo1", "100"),
      expect("Form35", "Combo2", "80"), expect("Form35", "Combo3", "40"), expect("Form35", "Combo4", "40")}},
    // The smallest section is a fraction: 2 m of 2 A on one 2-core 1.5 mm²
    // cable (32 A in soil, 20 A in air).
    {"Form31_fuse_panel_fractional_section",
     {press("Form1", "Command5"), press("Form31", "Option2"), press("Form31", "Option5"),
      type("Form31", "Text1", "2"), type("Form31", "Text4", "2"), press("Form31", "Command1"),
      press("Form31", "Command9"), expect("Form35", "Label11", "Seçilen Kesit 2x1,5 mm²'dir."),
      expect("Form35", "Combo1", "32"), expect("Form35", "Combo2", "20")}},
};

class CableWindows : public ::testing::TestWithParam<Example> {};

TEST_P(CableWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, CableWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
