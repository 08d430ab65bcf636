#include "cables/overhead_line_drop.h"
#include "cables/overhead_lines.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include <span>

using namespace korvalis;
using namespace korvalis::cables;

namespace {

// A second copy of the copper and ALPEK coefficients, generated once from
// the published table, to check every cell of the program's copy.
struct TwoPhaseRow {
    int index;
    const char* item;
    double k1, m1, k3, m3;
    int iz;
};
struct AlpekRow {
    int index;
    const char* item;
    double k;
    int iz;
};

// copper: index, item, K1, M1, K3, M3, Iz
const TwoPhaseRow kCopperRows[] = {
    {0, "10", 7.38E-06, 1.49E-06, 1.237E-06, 2.55E-07, 93},
    {1, "16", 4.64E-06, 1.434E-06, 7.78E-07, 2.45E-07, 115},
    {2, "25", 3.04E-06, 1.374E-06, 5.1E-07, 2.37E-07, 151},
    {3, "35", 2.14E-06, 1.336E-06, 3.58E-07, 2.28E-07, 174},
    {4, "50", 1.49E-06, 1.293E-06, 2.49E-07, 2.21E-07, 231},
    {5, "70", 1.12E-06, 1.24E-06, 1.88E-07, 2.11E-07, 282},
    {6, "95", 7.93E-07, 1.19E-06, 1.32E-07, 2.05E-07, 357},
};
const AlpekRow kAlpekSingleRows[] = {
    {0, "1x16+25", 1.0074E-05, 75},
    {1, "1x25+35", 6.359E-06, 100},
    {2, "1x35+50", 4.272E-06, 125},
    {3, "1x16+1x16+25", 1.0074E-05, 70},
};
const AlpekRow kAlpekThreeRows[] = {
    {0, "3x16+25", 1.957E-06, 70},
    {1, "3x25+35", 1.223E-06, 90},
    {2, "3x35+50", 7.83E-07, 115},
    {3, "3x50+70", 5.59E-07, 140},
    {4, "3x70+95", 3.91E-07, 180},
    {5, "3x120+95", 2.23E-07, 250},
    {6, "3x16+1x16+25", 1.957E-06, 60},
    {7, "3x25+1x16+35", 1.223E-06, 80},
    {8, "3x35+1x16+50", 7.83E-07, 95},
    {9, "3x50+1x16+70", 5.59E-07, 120},
    {10, "3x70+1x16+95", 3.91E-07, 155},
    {11, "3x120+1x16+95", 2.23E-07, 220},
};

constexpr int kCuSingle = 0, kCuThree = 1, kAlSingle = 2, kAlThree = 3, kAlpekSingle = 4, kAlpekThree = 5;

void checkTwoPhase(std::span<const TwoPhaseRow> rows, int single, int three) {
    ASSERT_EQ(OverheadLineCoefficientTable(single).size(), rows.size());
    ASSERT_EQ(OverheadLineCoefficientTable(three).size(), rows.size());
    for (const TwoPhaseRow& r : rows) {
        const OverheadLineRow& s = OverheadLineCoefficientTable(single)[size_t(r.index)];
        const OverheadLineRow& t = OverheadLineCoefficientTable(three)[size_t(r.index)];
        EXPECT_STREQ(s.item, r.item);
        EXPECT_STREQ(t.item, r.item);
        EXPECT_EQ(s.k, r.k1) << r.item;
        EXPECT_EQ(s.m, r.m1) << r.item;
        EXPECT_EQ(t.k, r.k3) << r.item;
        EXPECT_EQ(t.m, r.m3) << r.item;
        EXPECT_EQ(s.iz, r.iz) << r.item;
        EXPECT_EQ(t.iz, r.iz) << r.item;
        EXPECT_TRUE(s.hasM && t.hasM);
    }
}

// The aluminium cases come from the conductor table the cross-section window
// reads (its cells are checked with it): each conductor's single-phase set
// goes to the single-phase case, its three-phase set to the three-phase one.
std::vector<TwoPhaseRow> aluminiumConductorRows() {
    std::vector<TwoPhaseRow> rows;
    for (const AacConductor& c : AacConductorTable())
        rows.push_back({int(rows.size()), c.name.c_str(), c.k1, c.m1, c.k3, c.m3, int(c.capacity)});
    return rows;
}

template <size_t N>
void checkAlpek(const AlpekRow (&rows)[N], int c) {
    ASSERT_EQ(OverheadLineCoefficientTable(c).size(), N);
    for (const AlpekRow& r : rows) {
        const OverheadLineRow& row = OverheadLineCoefficientTable(c)[size_t(r.index)];
        EXPECT_STREQ(row.item, r.item);
        EXPECT_EQ(row.k, r.k) << r.item;
        EXPECT_EQ(row.iz, r.iz) << r.item;
        EXPECT_FALSE(row.hasM);
    }
}

} // namespace

TEST(OverheadLineTable, EveryCellMatchesTheSecondCopy) {
    checkTwoPhase(kCopperRows, kCuSingle, kCuThree);
    checkTwoPhase(aluminiumConductorRows(), kAlSingle, kAlThree);
    checkAlpek(kAlpekSingleRows, kAlpekSingle);
    checkAlpek(kAlpekThreeRows, kAlpekThree);
}

TEST(OverheadLineTable, CasesFollowTheListOrder) {
    EXPECT_EQ(OverheadCaseIndex(OverheadConductor::Copper, OverheadPhase::Single), kCuSingle);
    EXPECT_EQ(OverheadCaseIndex(OverheadConductor::Copper, OverheadPhase::Three), kCuThree);
    EXPECT_EQ(OverheadCaseIndex(OverheadConductor::Aluminium, OverheadPhase::Single), kAlSingle);
    EXPECT_EQ(OverheadCaseIndex(OverheadConductor::Aluminium, OverheadPhase::Three), kAlThree);
    EXPECT_EQ(OverheadCaseIndex(OverheadConductor::Alpek, OverheadPhase::Single), kAlpekSingle);
    EXPECT_EQ(OverheadCaseIndex(OverheadConductor::Alpek, OverheadPhase::Three), kAlpekThree);
    EXPECT_EQ(OverheadSectionItems(kAlThree),
              (std::vector<std::string>{"ROSE", "LILY", "PANSY", "POPPY", "ASTER", "PHLOX", "OXLIP"}));
}

TEST(OverheadLineTable, NoSuchCaseIsACalculationError) {
    for (int caseIndex : {-1, kOverheadCaseCount, 1000000}) {
        EXPECT_THROW(OverheadLineCoefficientTable(caseIndex), CalcError) << caseIndex;
        // The list items and the lookup reach the rows through the table.
        EXPECT_THROW(OverheadSectionItems(caseIndex), CalcError) << caseIndex;
        OverheadCoefficients c;
        EXPECT_THROW(LookupOverheadRow(caseIndex, 0, c), CalcError) << caseIndex;
    }
}

TEST(OverheadLineTable, LookupKeepsTheLastRowWhenNothingIsSelected) {
    OverheadCoefficients c;
    LookupOverheadRow(kCuSingle, 0, c);
    EXPECT_EQ(c.k, 7.38E-06);
    EXPECT_EQ(c.m, 1.49E-06);
    EXPECT_EQ(c.iz, 93);
    for (int outside : {-1, 7, 1000})
        EXPECT_THROW(LookupOverheadRow(kCuSingle, outside, c), CalcError) << outside;
    EXPECT_EQ(c.k, 7.38E-06);
    EXPECT_EQ(c.iz, 93);
    // With and without the added lighting conductor: the same K, a lower capacity.
    LookupOverheadRow(kAlpekThree, 6, c);
    EXPECT_EQ(c.k, 1.957E-06);
    EXPECT_EQ(c.iz, 60);
    LookupOverheadRow(kAlpekThree, 0, c);
    EXPECT_EQ(c.k, 1.957E-06);
    EXPECT_EQ(c.iz, 70);
}

// One calculation as the window runs it: the per cent of the line at the
// table's voltage (220 V single-phase, 380 V three-phase), then the per cent
// and the volts at the voltage used.
struct DropCase {
    OverheadConductor conductor;
    OverheadPhase phase;
    int caseIndex, row;
    double length, power, cosPhi, voltage, tangent;
    const char *percent, *volts, *current;
};

class OverheadDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(OverheadDrop, PercentVoltsAndCurrent) {
    const DropCase& c = GetParam();
    const OverheadLineRow& r = OverheadLineCoefficientTable(c.caseIndex)[size_t(c.row)];
    const double atBase = OverheadPercentDrop(c.conductor, c.length, c.power, c.tangent, r.k, r.m);
    const double percent = OverheadPercentAtVoltage(c.phase, c.voltage, atBase);
    EXPECT_EQ(NumberToText(percent), c.percent);
    EXPECT_EQ(NumberToText(OverheadVoltsAtVoltage(c.phase, c.voltage, atBase)), c.volts);
    EXPECT_EQ(NumberToText(OverheadCurrent(c.phase, c.power, c.cosPhi, c.voltage)), c.current);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverheadDrop,
    ::testing::Values(
        // The worked examples: copper "16", 100 m, 5000 W, cos 0.80, on the
        // table's voltage: %V = 100 × 4.64E-06 × 5000 + 5000 × 0.75 × 100 ×
        // 1.434E-06 = 2.32 + 0.53775 = 2.85775, ΔU = 2.85775 × 2.2 = 6.28705 V,
        // I = 5000 / (0.8 × 220) = 28.41 A; three-phase 0.389 + 0.091875 =
        // 0.480875, ΔU = 0.480875 × 3.8 = 1.827325 V, I = 5000 / (0.8 × √3 ×
        // 380) = 9.50 A. A typed 220 or 380 is the same voltage.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 1, 100, 5000, 0.8, 220, 0.75, "2.85775",
                 "6.28705", "28.41"},
        DropCase{OverheadConductor::Copper, OverheadPhase::Three, kCuThree, 1, 100, 5000, 0.8, 380, 0.75, "0.480875",
                 "1.827325", "9.5"},
        // The same lines on half the voltage: the per cent × (220 / 110)² = 4,
        // 2.85775 × 4 = 11.431 %, ΔU = 11.431 × 110 / 100 = 12.5741 V,
        // I = 5000 / (0.8 × 110) = 56.82 A; three-phase 0.480875 × 4 =
        // 1.9235 %, 1.9235 × 1.9 = 3.65465 V, I = 5000 / (0.8 × √3 × 190) =
        // 18.99 A.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 1, 100, 5000, 0.8, 110, 0.75, "11.431",
                 "12.5741", "56.82"},
        DropCase{OverheadConductor::Copper, OverheadPhase::Three, kCuThree, 1, 100, 5000, 0.8, 190, 0.75, "1.9235",
                 "3.65465", "18.99"},
        // A typed 230 V: 2.85775 × 220² / 230² = 1383.151 / 529 =
        // 2.614652173913043… %, shown 2.61465217391304; the volts are their
        // own quantity, 2.85775 × 220² / (100 × 230) = 138315.1 / 23000 =
        // 6.0137 V exactly, never the shown per cent × 2.3
        // (6.013699999999992); I = 5000 / (0.8 × 230) = 27.17 A.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 1, 100, 5000, 0.8, 230, 0.75,
                 "2.61465217391304", "6.0137", "27.17"},
        // 2000 W on 230 V: on 220 V 0.928 + 0.2151 = 1.1431 %, × 48400 /
        // 52900 = 55326.04 / 52900 = 1.0458608695652173… %; 55326.04 / 23000
        // = 2.40548 V; I = 2000 / 184 = 10.869… = 10.87 A.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 1, 100, 2000, 0.8, 230, 0.75,
                 "1.04586086956522", "2.40548", "10.87"},
        // 5000 W on 240 V: 138315.1 / 57600 = 2.4013038194444… %;
        // 138315.1 / 24000 = 5.7631291666666… V, shown 5.76312916666667;
        // I = 5000 / 192 = 26.041… = 26.04 A.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 1, 100, 5000, 0.8, 240, 0.75,
                 "2.40130381944444", "5.76312916666667", "26.04"},
        // A negative power (−1 HP is −736 W) keeps its sign in both boxes:
        // on 220 V 100 × 4.64E-06 × −736 + (−736 × 0.75) × 100 × 1.434E-06 =
        // −0.341504 − 0.0791568 = −0.4206608 %, × 2.2 = −0.92545376 V,
        // I = −736 / 176 = −4.1818… = −4.18 A; on 230 V −0.4206608 × 484 /
        // 529 = −203.5998272 / 529 = −0.3848768 %, −203.5998272 / 230 =
        // −0.88521664 V, I = −736 / 184 = −4 A.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 1, 100, -736, 0.8, 220, 0.75,
                 "-0.4206608", "-0.92545376", "-4.18"},
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 1, 100, -736, 0.8, 230, 0.75,
                 "-0.3848768", "-0.88521664", "-4"},
        // At 100 V the volts are the per cent. Copper "10" (K 7.38E-06,
        // M 1.49E-06), 1000 m, 220 W, cos 0.99: t = √(1 − 0.9801) / 0.99 =
        // 0.142492282623899…, on 220 V 1.6236 + 0.3278 × t =
        // 1.670308970243782595… %, × (220 / 100)² = × 4.84 =
        // 8.08429541597990776… %, shown 8.08429541597991, and × 100 / 100 the
        // same; I = 220 / (0.99 × 100) = 2.22 A.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 0, 1000, 220, 0.99, 100,
                 TangentFromCosine(0.99), "8.08429541597991", "8.08429541597991", "2.22"},
        // Copper "50" (K 1.49E-06), 250 m, 5000 W, cos 1.00 on a typed 127 V:
        // on 220 V 250 × 1.49E-06 × 5000 = 1.8625 %, × 220² / 127² = 90145 /
        // 16129 = 5.589001178002356… %, shown 5.58900117800236; ΔU = 1.8625 ×
        // 48400 / 12700 = 90145 / 12700 = 7.09803149606299212… V, shown
        // 7.09803149606299 (the shown per cent × 1.27 would be
        // 7.0980314960629972, shown 7.098031496063); I = 5000 / 127 = 39.37 A.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 4, 250, 5000, 1, 127, 0,
                 "5.58900117800236", "7.09803149606299", "39.37"},
        // Next to a half-way point the 15th digit is decided exactly. Copper
        // "10", 28 m, 91 800 W, cos 0.75 on 136.7 V: p = 18.969552 +
        // 3.377650787747… = 22.347202787747012 %, × 220² / 136.7² =
        // 57.880397162232749994… %, shown 57.8803971622327; × 484 / 136.7 =
        // 79.122502920772162… V; I = 91800 / 102.525 = 895.39 A.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 0, 28, 91800, 0.75, 136.7,
                 TangentFromCosine(0.75), "57.8803971622327", "79.1225029207722", "895.39"},
        // Aluminium POPPY three-phase (K 3.7E-07, M 2.21E-07), 528 m,
        // 70 800 W, cos 0.70 on 414.4 V: p = 13.831488 + 8.428426… =
        // 22.25991446189463 %, × 380² / 414.4² = 18.717644342157156… %;
        // × 1444 / 414.4 = 77.565918153899249998… V, shown 77.5659181538992;
        // I = 70800 / (0.7 × √3 × 414.4) = 140.91 A.
        DropCase{OverheadConductor::Aluminium, OverheadPhase::Three, kAlThree, 3, 528, 70800, 0.70, 414.4,
                 TangentFromCosine(0.70), "18.7176443421572", "77.5659181538992", "140.91"},
        // A far voltage. Copper "16", 100 m, 0.00001 W, cos 0.75:
        // t = √0.4375 / 0.75 = 0.881917103688196…, on 220 V 4.64E-09 +
        // 1.434E-09 × t = 5.904669126688874302…E-09 %, × 48400 / 1E+300 =
        // 2.8578598573174151623…E-304, shown 2.85785985731742E-304; the volts
        // × 484 / 1E+150 = 2.8578598573174151…E-156, shown
        // 2.85785985731742E-156. I = 0.00001 / (0.75 × U) rounds to 0.
        DropCase{OverheadConductor::Copper, OverheadPhase::Single, kCuSingle, 1, 100, 0.00001, 0.75, 1e150,
                 TangentFromCosine(0.75), "2.85785985731742E-304", "2.85785985731742E-156", "0"},
        // cos 1.00: no reactive term.
        DropCase{OverheadConductor::Aluminium, OverheadPhase::Single, kAlSingle, 0, 100, 5000, 1, 220, 0, "2.79",
                 "6.138", "22.73"},
        // ALPEK: the power factor changes the current, not the percentage.
        DropCase{OverheadConductor::Alpek, OverheadPhase::Three, kAlpekThree, 0, 100, 5000, 0.8, 380, 0.75, "0.9785",
                 "3.7183", "9.5"},
        DropCase{OverheadConductor::Alpek, OverheadPhase::Three, kAlpekThree, 0, 100, 5000, 0.5, 380, 1.73205080756888,
                 "0.9785", "3.7183", "15.19"},
        // ALPEK "1x16+25" (K 1.0074E-05) on a typed 110 V, 100 m, 5000 W:
        // 100 × 1.0074E-05 × 5000 = 5.037, × 4 = 20.148 %, ΔU = 20.148 × 1.1 =
        // 22.1628 V, I = 5000 / (0.8 × 110) = 56.82 A.
        DropCase{OverheadConductor::Alpek, OverheadPhase::Single, kAlpekSingle, 0, 100, 5000, 0.8, 110, 0.75,
                 "20.148", "22.1628", "56.82"},
        // ALPEK 3x120+95 (K 2.23E-07) on a typed 400 V, 500 m, 75000 W, cos 0.70:
        // 500 × 2.23E-07 × 75000 = 8.3625, × (380 / 400)² = × 0.9025 =
        // 7.54715625 %, ΔU = 7.54715625 × 4 = 30.188625 V,
        // I = 75000 / (0.7 × √3 × 400) = 154.65 A.
        DropCase{OverheadConductor::Alpek, OverheadPhase::Three, kAlpekThree, 5, 500, 75000, 0.7, 400,
                 1.02020406122, "7.54715625", "30.188625", "154.65"},
        // No power: all zero.
        DropCase{OverheadConductor::Aluminium, OverheadPhase::Three, kAlThree, 3, 250, 0, 0.8, 380, 0.75, "0", "0",
                 "0"}));

// A number as it is written, read in long double.
long double written(double x) {
    const std::string t = NumberToText(x, SourceSymbols());
    long double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// Whether `shown` writes `value` taken to its 15 significant digits: its
// written digits within half a unit of the 15th digit of the value, worked
// in long double (64 bits tell the digits apart, but for an exact half,
// which rows of their own pin).
::testing::AssertionResult showsTheDigitsOf(double shown, long double value) {
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(value))) - 14);
    if (std::fabs(written(shown) - value) <= unit / 2 + std::fabs(value) * 1e-18L)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows " << NumberToText(shown) << " for "
                                         << double(value) << " (" << double(value - written(shown)) << " off)";
}

// Every row of every table, at several lengths, powers and power factors.
// On the table's voltage the per cent is what the window showed before the
// voltage entered it, and the volts that per cent as written × 2.2 or 3.8,
// digit for digit, as the report's line says. On half that voltage and on
// 100 V each is its own quantity's true value, worked from the line's per
// cent p as computed: p × B² / U² and p × B² / (100 × U), B the table's
// voltage. At half of it the per cent is 4p (× 4 changes only the exponent);
// at 100 V the two are the same number and show the same digits.
TEST(OverheadDrop, EveryRowOnTheTableVoltageOnHalfOfItAndOn100V) {
    struct Phase {
        OverheadPhase phase;
        double base;
    };
    const Phase phases[] = {{OverheadPhase::Single, 220}, {OverheadPhase::Three, 380}};
    for (int caseIndex = 0; caseIndex < kOverheadCaseCount; ++caseIndex) {
        const OverheadConductor conductor = OverheadConductor(caseIndex / 2);
        const Phase& ph = phases[caseIndex % 2];
        const long double b = ph.base;
        for (const OverheadLineRow& r : OverheadLineCoefficientTable(caseIndex))
            for (double length : {1.0, 75.5, 100.0, 333.0, 99999.0})
                for (double power : {1.0, 1234.5, 5000.0, 7777.0, 75000.0})
                    for (double tangent : {0.0, 0.75, 0.484322104837853, 1.33333333333333}) {
                        const double p = OverheadPercentDrop(conductor, length, power, tangent, r.k, r.m);
                        SCOPED_TRACE(NumberToText(p));
                        ASSERT_EQ(OverheadPercentAtVoltage(ph.phase, ph.base, p), p);
                        ASSERT_TRUE(showsTheDigitsOf(OverheadVoltsAtVoltage(ph.phase, ph.base, p),
                                                     written(p) * written(ph.base) / 100));
                        const double half = ph.base / 2;
                        const double atHalf = OverheadPercentAtVoltage(ph.phase, half, p);
                        ASSERT_EQ(NumberToText(atHalf), NumberToText(4 * p));
                        ASSERT_TRUE(showsTheDigitsOf(OverheadVoltsAtVoltage(ph.phase, half, p), p * b * b / (100 * half)));
                        const double at100 = OverheadPercentAtVoltage(ph.phase, 100, p);
                        ASSERT_TRUE(showsTheDigitsOf(at100, p * b * b / 10000));
                        const double volts100 = OverheadVoltsAtVoltage(ph.phase, 100, p);
                        ASSERT_TRUE(showsTheDigitsOf(volts100, p * b * b / 10000));
                        ASSERT_EQ(NumberToText(volts100), NumberToText(at100));
                    }
    }
}

TEST(OverheadDrop, NoVoltageOrResultBeyondADoubleIsAnError) {
    // A supply of no voltage or a negative one gives no current and no drop.
    for (OverheadPhase phase : {OverheadPhase::Single, OverheadPhase::Three})
        for (double voltage : {0.0, -0.01, -220.0}) {
            EXPECT_THROW(OverheadCurrent(phase, 5000, 0.8, voltage), CalcError) << voltage;
            EXPECT_THROW(OverheadPercentAtVoltage(phase, voltage, 2.85775), CalcError) << voltage;
            EXPECT_THROW(OverheadVoltsAtVoltage(phase, voltage, 2.85775), CalcError) << voltage;
        }
    EXPECT_THROW(OverheadPercentDrop(OverheadConductor::Copper, 99999, 1e308, 99.99, 7.38E-06, 1.49E-06), CalcError);
}

// On the table's voltage the volts are the written per cent × 2.2 or 3.8
// rounded once, at their 15th digit, an exact half to the even digit. A
// result a double cannot hold is refused, and so is a line's per cent that
// has lost digits, which a voltage's factor would bring back into sight.
TEST(OverheadDrop, RoundedOnceAndRefusedBeyondADouble) {
    // 3.14159265358975 % × 3.8 = 11.93805208364105 V: a half, to the even 0.
    EXPECT_EQ(NumberToText(OverheadVoltsAtVoltage(OverheadPhase::Three, 380, 3.14159265358975)), "11.938052083641");
    // 3.14159265358925 × 3.8 = 11.93805208363915: to the even 2, up.
    EXPECT_EQ(NumberToText(OverheadVoltsAtVoltage(OverheadPhase::Three, 380, 3.14159265358925)), "11.9380520836392");
    struct Refused {
        double voltage, percent;
    };
    const Refused refused[] = {
        {1e-152, 2.85775},  // 48400 / 1E-304 = 4.84E+308 per cent, beyond a double
        {1e200, 2.85775},   // × 48400 / 1E+400 = 1.38E-395 per cent, held only as 0
        {1e-5, 1e-310},     // a per cent below full precision, × 4.84E+14
    };
    for (const Refused& r : refused)
        EXPECT_THROW(OverheadPercentAtVoltage(OverheadPhase::Single, r.voltage, r.percent), CalcError) << r.voltage;
    const Refused volts[] = {
        {1e-300, 1e300},  // 1E+300 × 484 / 1E-300 = 4.84E+602 V
        {1e300, 1e-300},  // 1E-300 × 484 / 1E+300 = 4.84E-598 V, held only as 0
        {1e300, 1e-20},   // 1E-20 × 484 / 1E+300 = 4.84E-318 V, below full precision
        {1e-5, 1e-310},   // a per cent below full precision
    };
    for (const Refused& r : volts)
        EXPECT_THROW(OverheadVoltsAtVoltage(OverheadPhase::Single, r.voltage, r.percent), CalcError) << r.voltage;
}

TEST(OverheadDrop, VerdictsAndCapacitySentences) {
    EXPECT_EQ(Judge(4.99, 5), Verdict::Below);
    EXPECT_EQ(Judge(5, 5), Verdict::AtLimit);
    EXPECT_EQ(Judge(5.01, 5), Verdict::Above);
    EXPECT_EQ(OverheadDropVerdict(Verdict::Below), "%5 Sınırından Küçük Olduğundan Uygun");
    EXPECT_EQ(OverheadDropVerdict(Verdict::Above), "%5 Sınırından Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(OverheadDropVerdict(Verdict::AtLimit), "");
    EXPECT_EQ(CurrentCapacityVerdict(Verdict::Below), "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun");
    EXPECT_EQ(CurrentCapacityVerdict(Verdict::Above), "Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(CurrentCapacityVerdict(Verdict::AtLimit), "");
    EXPECT_EQ(OverheadCapacitySentence(OverheadConductor::Copper, "16", 115),
              "16 mm² Bakır İletkenin Akım Taşıma Kapasitesi 115 Amperdir.");
    EXPECT_EQ(OverheadCapacitySentence(OverheadConductor::Aluminium, "ROSE", 140),
              "ROSE Alüminyum İletkenin Akım Taşıma Kapasitesi 140 Amperdir.");
    EXPECT_EQ(OverheadCapacitySentence(OverheadConductor::Alpek, "3x16+1x16+25", 60),
              "3x16+1x16+25 mm² Alpek Kablonun Akım Taşıma Kapasitesi 60 Amperdir.");
}
