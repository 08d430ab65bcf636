// The overhead-line coefficients cell by cell against a second copy from
// the printed tables, the section ranges at their bounds and the drop.
#include "cables/overhead_line_drop.h"
#include "cables/overhead_lines.h"
#include "common/number_format.h"

#include <gtest/gtest.h>

using namespace korvalis::cables;

namespace {
// Holds one expected row of the aluminium conductor table: its position, name, the single-phase K
// and M, the three-phase K and M, and the capacity in amperes.
struct Aac {
    int index;
    const char* name;
    double k1, m1, k3, m3, capacity;
};
// threePhase chooses which of the two cable tables the row is checked against, and index is its
// position within that table.
struct Alpek {
    bool threePhase;
    int index;
    const char* item;
    double k, capacity;
};
// Each index equals the row's position. EveryCell reads the program's table at e.index, so a
// reordered table fails on the name check.
const Aac kAac[] = {
    {0, "ROSE", 5.58e-6, 1.41e-6, 9.4e-7, 2.41e-7, 140},
    {1, "LILY", 4.43e-6, 1.376e-6, 7.4e-7, 2.36e-7, 160},
    {2, "PANSY", 2.79e-6, 1.322e-6, 4.7e-7, 2.26e-7, 200},
    {3, "POPPY", 2.21e-6, 1.29e-6, 3.7e-7, 2.21e-7, 230},
    {4, "ASTER", 1.75e-6, 1.26e-6, 2.93e-7, 2.16e-7, 260},
    {5, "PHLOX", 1.39e-6, 1.232e-6, 2.33e-7, 2.11e-7, 300},
    {6, "OXLIP", 1.1e-6, 1.2e-6, 1.85e-7, 2.06e-7, 370},
};
const Alpek kAlpek[] = {
    {false, 0, "1x16+25", 1.0074e-5, 75},
    {false, 1, "1x25+35", 6.359e-6, 100},
    {false, 2, "1x35+50", 4.272e-6, 125},
    {true, 0, "3x16+25", 1.957e-6, 70},
    {true, 1, "3x25+35", 1.223e-6, 90},
    {true, 2, "3x35+50", 7.83e-7, 115},
    {true, 3, "3x50+70", 5.59e-7, 140},
    {true, 4, "3x70+95", 3.91e-7, 180},
    {true, 5, "3x120+95", 2.23e-7, 250},
};

} // namespace

TEST(OverheadLineData, EveryCell) {
    const auto& aac = AacConductorTable();
    // This size check runs first. With indices 0 to 6 against seven rows, a shorter table stops
    // the test here rather than at an index past its end.
    ASSERT_EQ(aac.size(), std::size(kAac));
    for (const Aac& e : kAac) {
        const AacConductor& c = aac[e.index];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.name, e.name);
        // The name list is read at the same index, so the list the window shows must keep the
        // table's order.
        EXPECT_EQ(AacConductorTableNames()[e.index], e.name);
        EXPECT_EQ(c.k1, e.k1);
        EXPECT_EQ(c.m1, e.m1);
        EXPECT_EQ(c.k3, e.k3);
        EXPECT_EQ(c.m3, e.m3);
        EXPECT_EQ(c.capacity, e.capacity);
    }
    // Only the combined count of nine is checked here. Each entry's threePhase then picks its own
    // table, and its index the row within it.
    EXPECT_EQ(AlpekCableTable(false).size() + AlpekCableTable(true).size(), std::size(kAlpek));
    for (const Alpek& e : kAlpek) {
        const AlpekCable& c = AlpekCableTable(e.threePhase)[e.index];
        SCOPED_TRACE(e.item);
        EXPECT_EQ(c.item, e.item);
        EXPECT_EQ(AlpekCableSizes(e.threePhase)[e.index], e.item);
        EXPECT_EQ(c.k, e.k);
        EXPECT_EQ(c.capacity, e.capacity);
    }
}

// Three-phase at 380 V, K = 100·R/U², so K·380²/100 is the per-phase
// resistance the table works with; no conductor has less than its 20 °C
// resistance (aluminium, IEC 60228: 16 mm² 1.91, 25 mm² 1.20, 35 mm² 0.868,
// 50 mm² 0.641, 70 mm² 0.443, 120 mm² 0.253 Ω/km).
TEST(OverheadLineData, AerialCableNoLowerThanItsColdConductor) {
    struct Case { const char* item; double coldOhmPerKm; };
    const Case cases[] = {{"3x16+25", 1.91},  {"3x25+35", 1.20},  {"3x35+50", 0.868},
                          {"3x50+70", 0.641}, {"3x70+95", 0.443}, {"3x120+95", 0.253}};
    const auto& table = AlpekCableTable(true);
    // Cases pair with rows by position. The size check and the item check keep each cold
    // resistance on its own cable.
    ASSERT_EQ(table.size(), std::size(cases));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(cases[i].item);
        EXPECT_EQ(table[i].item, cases[i].item);
        // For example, 3x16+25: 1.957e-6 × 144400 / 100 = 0.002826 Ω per metre, × 1000 = 2.826
        // Ω/km, which is at least 1.91.
        EXPECT_GE(table[i].k * 380 * 380 / 100 * 1000, cases[i].coldOhmPerKm);
    }
}

TEST(OverheadLineData, ConductorRangesAtTheirBounds) {
    // Each range's lower bound belongs to the next conductor, so 21.14 stays at ROSE and 21.15
    // moves to LILY. A negative section gives -1, zero gives the first row, and 85 or more gives
    // the last.
    struct Case {
        double s;
        int index;
    } cases[] = {{-0.01, -1}, {0, 0},       {16.5, 0},    {21.14, 0},   {21.15, 1},  {26.66, 1}, {26.67, 2},
                 {42.37, 2},  {42.38, 3},   {53.49, 3},   {53.5, 4},    {67.45, 4},  {67.46, 5}, {84.99, 5},
                 {85, 6},     {1000, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(AacIndexForSection(c.s), c.index) << c.s;
}

TEST(OverheadLineData, AerialCableRangesAtTheirBounds) {
    struct Case {
        double s;
        bool three;
        int index;
    } cases[] = {{-1, false, -1}, {0, false, 0},  {16, false, 0},   {16.01, false, 1}, {16.5, false, 1},
                 {21.15, false, 1}, {25, false, 1}, {25.01, false, 2}, {500, false, 2},   {16, true, 0},
                 {25, true, 1},   {35, true, 2},  {35.01, true, 3}, {50, true, 3},     {70, true, 4},
                 {70.01, true, 5}, {85, true, 5}, {-1, true, -1}};
    // Here the upper bound is inclusive: 16 single-phase stays at index 0 and 16.01 moves to 1.
    // Sizes above the largest bound keep the last index, such as 500 → 2 and 85 → 5, and a
    // negative section gives -1 in either phase.
    for (const Case& c : cases)
        EXPECT_EQ(AlpekIndexForSection(c.s, c.three), c.index) << c.s << " " << c.three;
}

// The cross-section window's overhead check, through the overhead
// voltage-drop rules it reads: the row of the list entry for the phase, the
// drop K × L × P + M × L × P × tan φ (tan φ 0.75 for cos φ 0.80) and the
// capacity sentence.
TEST(OverheadLineData, DropOfTheWorkedExamples) {
    struct Case {
        OverheadConductor conductor;
        OverheadPhase phase;
        int row;
        double length, power;
        const char *drop, *sentence;
    };
    const Case cases[] = {
        // ROSE single-phase, 100 m, 2000 W: 5.58e-6 × 100 × 2000 + 1.41e-6 × 100 × 1500 = 1.116 + 0.2115
        {OverheadConductor::Aluminium, OverheadPhase::Single, 0, 100, 2000, "1.3275",
         "ROSE Alüminyum İletkenin Akım Taşıma Kapasitesi 140 Amperdir."},
        // ROSE three-phase: 9.4e-7 × 100 × 2000 + 2.41e-7 × 100 × 1500 = 0.188 + 0.03615
        {OverheadConductor::Aluminium, OverheadPhase::Three, 0, 100, 2000, "0.22415",
         "ROSE Alüminyum İletkenin Akım Taşıma Kapasitesi 140 Amperdir."},
        // ASTER three-phase, 100 m, 10 kW: 2.93e-7 × 100 × 10000 + 2.16e-7 × 100 × 7500 = 0.293 + 0.162
        {OverheadConductor::Aluminium, OverheadPhase::Three, 4, 100, 10000, "0.455",
         "ASTER Alüminyum İletkenin Akım Taşıma Kapasitesi 260 Amperdir."},
        // 1x16+25: 1.0074e-5 × 100 × 2000, no reactive term
        {OverheadConductor::Alpek, OverheadPhase::Single, 0, 100, 2000, "2.0148",
         "1x16+25 mm² Alpek Kablonun Akım Taşıma Kapasitesi 75 Amperdir."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        OverheadCoefficients row;
        // OverheadCaseIndex turns the conductor and phase into a case number, and
        // LookupOverheadRow fills row with that case's k, m and iz.
        LookupOverheadRow(OverheadCaseIndex(c.conductor, c.phase), c.row, row);
        // All cases pass tan φ 0.75. The Alpek drop still comes to K × L × P alone: 1.0074e-5 ×
        // 100 × 2000 = 2.0148.
        EXPECT_EQ(korvalis::NumberToText(OverheadPercentDrop(c.conductor, c.length, c.power, 0.75, row.k, row.m)),
                  c.drop);
        // The name in the sentence comes from the same list as the row. Alpek sizes depend on the
        // phase, while the aluminium names are shared by both phases.
        const std::vector<std::string> items = c.conductor == OverheadConductor::Alpek
                                                   ? AlpekCableSizes(c.phase == OverheadPhase::Three)
                                                   : AacConductorTableNames();
        EXPECT_EQ(OverheadCapacitySentence(c.conductor, items[size_t(c.row)], row.iz), c.sentence);
    }
}

TEST(OverheadLineData, PowerFromCurrent) {
    // The single-phase power is 10 A × 220 V × 0.8 = 1760 W. The three-phase power adds √3: 10 ×
    // 380 × 0.8 × 1.7320508 ≈ 5265.4345, expected as 5265.43446.
    EXPECT_EQ(korvalis::NumberToText(PowerFromTypedCurrent(false, 10, 220, 0.8)), "1760");
    EXPECT_EQ(korvalis::NumberToText(PowerFromTypedCurrent(true, 10, 380, 0.8)), "5265.43446");
}
