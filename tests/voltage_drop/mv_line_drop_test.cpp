/*
 * Checks the medium-voltage line tables and calculations against worked numbers. A second copy of
 * the K, C and Iz tables is compared cell by cell with the program's lookups (MvK, MvC, MvIz,
 * LookupMvCoefficients), and every out-of-range index must throw CalcError. The calculation tests
 * follow the window's order: each result is written with NumberToText, and the next step reads
 * that text back, so rounding carries forward. The report tests run MvLineReport on such written
 * texts and compare its lines with the examples in report_examples.h or with single lines. Tests
 * built on NumberSymbolsTest switch the decimal symbol first, and the expected texts follow it.
 */
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_symbols_guard.h"
#include "voltage_drop/mv_line_drop.h"
#include "voltage_drop/report_examples.h"

#include <functional>
#include <gtest/gtest.h>

using namespace korvalis;
using namespace korvalis::voltage_drop;

namespace {

// A second copy of the coefficient tables, generated once from the published
// tables, to check every cell of the program's copy. Arrangements are numbered
// as the window orders them.
struct ArrangedRow {
    // Operating voltage in kV, turned into a table index by voltageIndex, which needs an exact
    // match.
    double kv;
    // 0-based arrangement, below kMvArrangementCount, in the window's order.
    int arrangement;
    // One value per conductor or cable section, in table order; index c reads values[c].
    std::vector<double> values;
};
// A row for the C tables, which depend on voltage and conductor but not on arrangement.
struct VoltageRow {
    double kv;
    std::vector<double> values;
};

// U, arrangement, values by conductor
const ArrangedRow kOverheadKRows[] = {
    {6.3, 0, {28.568, 16.133, 11.447, 8.397, 6.051}},
    {6.3, 1, {29.021, 16.58, 11.894, 8.843, 6.504}},
    {6.3, 2, {28.694, 16.253, 11.567, 8.523, 6.177}},
    {15.8, 0, {4.542, 2.565, 1.82, 1.335, 0.962}},
    {15.8, 1, {4.614, 2.636, 1.891, 1.406, 1.034}},
    {15.8, 2, {4.562, 2.584, 1.839, 1.355, 0.982}},
    {31.5, 0, {1.143, 0.645, 0.458, 0.336, 0.242}},
    {31.5, 1, {1.161, 0.663, 0.476, 0.354, 0.26}},
    {31.5, 2, {1.148, 0.65, 0.463, 0.341, 0.247}},
    {33, 0, {1.042, 0.588, 0.418, 0.306, 0.221}},
    {33, 1, {1.058, 0.604, 0.434, 0.322, 0.237}},
    {33, 2, {1.046, 0.592, 0.422, 0.31, 0.225}},
    {34.5, 0, {0.953, 0.538, 0.382, 0.28, 0.202}},
    {34.5, 1, {0.968, 0.553, 0.397, 0.295, 0.217}},
    {34.5, 2, {0.957, 0.542, 0.386, 0.284, 0.206}},
};
// Seven cable sections per row, against five overhead conductors in kOverheadKRows.
const ArrangedRow kUndergroundKRows[] = {
    {6.3, 0, {11.29, 8.491, 6.686, 5.711, 4.981, 4.346, 3.742}},
    {6.3, 1, {10.259, 7.453, 5.686, 4.742, 4.019, 3.422, 2.849}},
    {6.3, 2, {10.082, 7.315, 5.548, 4.604, 3.912, 3.315, 2.742}},
    {15.8, 0, {1.795, 1.35, 1.063, 0.908, 0.792, 0.691, 0.595}},
    {15.8, 1, {1.631, 1.185, 0.904, 0.754, 0.639, 0.544, 0.453}},
    {15.8, 2, {1.603, 1.163, 0.882, 0.732, 0.622, 0.527, 0.436}},
    {31.5, 0, {0.455, 0.341, 0.27, 0.23, 0.2, 0.176, 0.151}},
    {31.5, 1, {0.419, 0.307, 0.235, 0.197, 0.169, 0.144, 0.121}},
    {31.5, 2, {0.413, 0.301, 0.23, 0.193, 0.163, 0.139, 0.116}},
    {33, 0, {0.414, 0.31, 0.246, 0.21, 0.183, 0.161, 0.138}},
    {33, 1, {0.381, 0.28, 0.214, 0.179, 0.154, 0.131, 0.11}},
    {33, 2, {0.376, 0.274, 0.21, 0.176, 0.149, 0.127, 0.106}},
    {34.5, 0, {0.379, 0.284, 0.225, 0.192, 0.167, 0.147, 0.126}},
    {34.5, 1, {0.349, 0.256, 0.196, 0.164, 0.141, 0.12, 0.101}},
    {34.5, 2, {0.344, 0.251, 0.192, 0.161, 0.136, 0.116, 0.097}},
};
// Written as whole amperes but held as doubles, so EXPECT_EQ compares them with MvIz's result as
// exact values.
const ArrangedRow kUndergroundIzRows[] = {
    {6.3, 0, {249, 303, 358, 404, 441, 493, 563}},
    {6.3, 1, {249, 303, 358, 404, 441, 493, 563}},
    {6.3, 2, {249, 303, 358, 404, 441, 493, 563}},
    {15.8, 0, {249, 303, 358, 404, 441, 493, 563}},
    {15.8, 1, {220, 269, 321, 364, 405, 457, 528}},
    {15.8, 2, {210, 256, 307, 349, 392, 443, 513}},
    {31.5, 0, {251, 306, 363, 410, 449, 503, 576}},
    {31.5, 1, {226, 276, 329, 373, 415, 468, 541}},
    {31.5, 2, {214, 261, 313, 356, 400, 441, 510}},
    {33, 0, {251, 306, 363, 410, 449, 503, 576}},
    {33, 1, {251, 306, 363, 410, 449, 503, 576}},
    {33, 2, {251, 306, 363, 410, 449, 503, 576}},
    {34.5, 0, {251, 306, 363, 410, 449, 503, 576}},
    {34.5, 1, {226, 276, 329, 373, 415, 468, 541}},
    {34.5, 2, {214, 261, 313, 356, 400, 441, 510}},
};
// Five values per row, one for each overhead conductor.
const VoltageRow kOverheadCRows[] = {
    {6.3, {27.065, 13.51, 8.479, 5.39, 3.006}},
    {15.8, {4.303, 2.148, 1.348, 0.857, 0.478}},
    {31.5, {1.082, 0.54, 0.339, 0.216, 0.12}},
    {33, {0.986, 0.492, 0.309, 0.197, 0.109}},
    {34.5, {0.902, 0.45, 0.283, 0.18, 0.1}},
};
const VoltageRow kUndergroundCRows[] = {
    {6.3, {9.749, 6.755, 4.862, 3.856, 3.126, 2.497, 1.9}},
    {15.8, {1.55, 1.074, 0.773, 0.613, 0.497, 0.397, 0.302}},
    {31.5, {0.39, 0.27, 0.194, 0.155, 0.125, 0.1, 0.076}},
    {33, {0.355, 0.246, 0.177, 0.141, 0.114, 0.091, 0.069}},
    {34.5, {0.325, 0.225, 0.162, 0.129, 0.104, 0.083, 0.063}},
};
// Overhead capacity depends only on the conductor, so this one row is checked against every
// voltage and arrangement.
const int kOverheadIzRow[] = {160, 230, 300, 460, 670};  // SWALLOW, RAVEN, PIGEON, PARTRIDGE, HAWK

// Linear search with exact double equality, so a row's kv must equal the program's MvVoltage value
// to the last bit.
int voltageIndex(double kv) {
    for (int v = 0; v < kMvVoltageCount; ++v)
        if (MvVoltage(v) == kv)
            return v;
    // A non-fatal failure that lets the loop carry on; returning 0 makes that row's cells compare
    // against the 6.3 kV entries, which adds more failures for the same row.
    ADD_FAILURE() << "no voltage " << kv;
    return 0;
}

} // namespace

TEST(MvLineTable, EveryCellMatchesTheSecondCopy) {
    // Counts each compared cell so the total at the end shows no row or conductor was skipped.
    int cells = 0;
    for (const ArrangedRow& r : kOverheadKRows) {
        // ASSERT ends the test before values[c] could read past a short row.
        ASSERT_EQ(r.values.size(), size_t(kMvOverheadConductors));
        for (int c = 0; c < kMvOverheadConductors; ++c, ++cells)
            EXPECT_EQ(MvK(MvLineType::Overhead, voltageIndex(r.kv), r.arrangement, c), r.values[size_t(c)])
                << r.kv << " " << r.arrangement << " " << c;
    }
    for (const VoltageRow& r : kOverheadCRows)
        for (int c = 0; c < kMvOverheadConductors; ++c, ++cells)
            EXPECT_EQ(MvC(MvLineType::Overhead, voltageIndex(r.kv), c), r.values[size_t(c)]) << r.kv << " " << c;
    // ++cells sits on the conductor loop, so this block adds 5 to the count and not 5 × 5 × 3,
    // even though it makes 75 comparisons.
    for (int c = 0; c < kMvOverheadConductors; ++c, ++cells)
        for (int v = 0; v < kMvVoltageCount; ++v)
            for (int a = 0; a < kMvArrangementCount; ++a)
                EXPECT_EQ(MvIz(MvLineType::Overhead, v, a, c), kOverheadIzRow[c]);
    for (const ArrangedRow& r : kUndergroundKRows) {
        ASSERT_EQ(r.values.size(), size_t(kMvCableSections));
        for (int c = 0; c < kMvCableSections; ++c, ++cells)
            EXPECT_EQ(MvK(MvLineType::Underground, voltageIndex(r.kv), r.arrangement, c), r.values[size_t(c)])
                << r.kv << " " << r.arrangement << " " << c;
    }
    for (const VoltageRow& r : kUndergroundCRows)
        for (int c = 0; c < kMvCableSections; ++c, ++cells)
            EXPECT_EQ(MvC(MvLineType::Underground, voltageIndex(r.kv), c), r.values[size_t(c)]) << r.kv << " " << c;
    for (const ArrangedRow& r : kUndergroundIzRows)
        for (int c = 0; c < kMvCableSections; ++c, ++cells)
            EXPECT_EQ(MvIz(MvLineType::Underground, voltageIndex(r.kv), r.arrangement, c), r.values[size_t(c)])
                << r.kv << " " << r.arrangement << " " << c;
    // 15 rows × 5 overhead K, 5 × 5 overhead C, 5 overhead Iz, 15 × 7 underground K, 5 × 7
    // underground C, and 15 × 7 underground Iz: 350 in all.
    EXPECT_EQ(cells, 75 + 25 + 5 + 105 + 35 + 105);
    // The three arranged tables together hold 45 rows; each full table would hold five voltages by
    // three arrangements.
    EXPECT_EQ(std::size(kOverheadKRows) + std::size(kUndergroundKRows) + std::size(kUndergroundIzRows), 45u);
}

// LookupMvCoefficients returns K, C, Iz and the voltage in kV for one choice; each row here is
// traced through the tables above.
TEST(MvLineTable, Lookup) {
    struct Row {
        MvLineType type;
        int voltage, arrangement, conductor;
        // In the order k, c, iz, u.
        MvCoefficients expected;
    };
    const Row rows[] = {
        // The load defaults: 34.5 kV overhead, post insulators, SWALLOW.
        {MvLineType::Overhead, 4, 0, 0, {0.953, 0.902, 160, 34.5}},
        {MvLineType::Underground, 1, 1, 2, {0.904, 0.773, 321, 15.8}},
        {MvLineType::Underground, 3, 2, 6, {0.106, 0.069, 576, 33}},
        {MvLineType::Underground, 0, 0, 0, {11.29, 9.749, 249, 6.3}},
    };
    for (const Row& r : rows) {
        // For example, underground, voltage 1 (15.8), arrangement 1 and section 2 give K 0.904
        // from the 15.8/1 row, C 0.773 and Iz 321.
        const MvCoefficients c = LookupMvCoefficients(r.type, r.voltage, r.arrangement, r.conductor);
        EXPECT_EQ(c.k, r.expected.k);
        EXPECT_EQ(c.c, r.expected.c);
        EXPECT_EQ(c.iz, r.expected.iz);
        EXPECT_EQ(c.u, r.expected.u);
    }
}

// An index outside its table (nothing chosen, -1, or one past the end) is a
// calculation error, whichever lookup meets it.
TEST(MvLineTable, IndexOutsideItsTable) {
    const MvLineType overhead = MvLineType::Overhead, underground = MvLineType::Underground;
    // Sixteen calls, each with exactly one index out of range, and each wrapped so EXPECT_THROW
    // can run it; the message gives the position in this list.
    const std::function<void()> lookups[] = {
        [&] { MvVoltage(-1); },
        [&] { MvVoltage(kMvVoltageCount); },
        [&] { LookupMvCoefficients(overhead, 0, 0, -1); },
        [&] { LookupMvCoefficients(overhead, 0, 0, kMvOverheadConductors); },
        [&] { LookupMvCoefficients(underground, 0, 0, kMvCableSections); },
        [&] { LookupMvCoefficients(underground, kMvVoltageCount, 0, 0); },
        [&] { LookupMvCoefficients(underground, 0, kMvArrangementCount, 0); },
        [&] { MvK(overhead, -1, 0, 0); },
        [&] { MvK(overhead, 0, -1, 0); },
        [&] { MvC(overhead, 0, kMvOverheadConductors); },
        [&] { MvC(underground, kMvVoltageCount, 0); },
        [&] { MvIz(underground, 0, kMvArrangementCount, 0); },
        [&] { MvIz(overhead, 0, 0, -1); },
        [&] { MvArrangementText(overhead, -1); },
        [&] { MvArrangementText(underground, kMvArrangementCount); },
        [&] { MvArrangementCaption(overhead, kMvArrangementCount); },
    };
    for (size_t i = 0; i < std::size(lookups); ++i)
        EXPECT_THROW(lookups[i](), CalcError) << "lookup " << i;
    // The last valid positions still answer.
    EXPECT_EQ(MvIz(underground, kMvVoltageCount - 1, kMvArrangementCount - 1, kMvCableSections - 1), 510);
    // 0.206 is the last cell of the 34.5 kV, arrangement-2 overhead row, and 510 is the matching
    // underground capacity.
    EXPECT_EQ(MvK(overhead, kMvVoltageCount - 1, kMvArrangementCount - 1, kMvOverheadConductors - 1), 0.206);
}

// The voltage options' captions come from the voltages, in the source form
// whatever the decimal symbol in force: the window turns them to the shown
// form.
using MvVoltageCaptions = NumberSymbolsTest;

// Both decimal symbols give the same captions, so the caption text never depends on the number
// symbols in force.
TEST_F(MvVoltageCaptions, WrittenFromTheVoltageInTheSourceForm) {
    const char* const captions[kMvVoltageCount] = {"6.3 kV", "15.8 kV", "31.5 kV", "33 kV", "34.5 kV"};
    for (const char* decimal : {".", ","}) {
        // The grouping symbol is set to the other mark, so the decimal and grouping symbols never
        // coincide.
        setNumberSymbols({decimal, decimal == std::string(".") ? "," : "."});
        for (int v = 0; v < kMvVoltageCount; ++v)
            EXPECT_EQ(MvVoltageCaption(v), captions[v]) << decimal;
    }
    // One past the last voltage throws, as the other lookups do.
    EXPECT_THROW(MvVoltageCaption(kMvVoltageCount), CalcError);
}

// One calculation as the window runs it: each result is written rounded and
// the next step reads it back.
struct MvCase {
    // The line's coefficients and its voltage in kV, taken as numbers.
    double k, c, u;
    // Apparent power and length as typed, read with TextToNumber under the symbols in force.
    const char *s, *l;
    // Each result as the window writes it after rounding.
    const char *drop, *loss, *lossPercent, *current;
};

class MvCalculation : public ::testing::TestWithParam<MvCase> {};

// The loss percentage is worked out from the loss as written, not from the unrounded value. In the
// fourth case 490.0084 / (0.9 × 70000.6) × 100 = 0.7778, which is written 0.78.
TEST_P(MvCalculation, RoundedResults) {
    const MvCase& m = GetParam();
    const double s = TextToNumber(m.s), l = TextToNumber(m.l);
    EXPECT_EQ(NumberToText(MvVoltageDrop(m.k, s, l)), m.drop);
    const std::string loss = NumberToText(MvPowerLoss(m.c, s, l));
    EXPECT_EQ(loss, m.loss);
    EXPECT_EQ(NumberToText(MvLossPercent(TextToNumber(loss), s)), m.lossPercent);
    // The current depends only on S and U. For example, 10000 / (√3 × 34.5) = 167.35.
    EXPECT_EQ(NumberToText(MvCurrent(s, m.u)), m.current);
}

// The loss coefficient is C = 1000 × R / U² (SWALLOW at 6.3 kV: 1000 × 1.0742
// / 6.3² = 27.065), so C × 10⁻⁶ × S² × l is 3 × I² × R × l with I = S / (√3 × U):
// the apparent power is squared, not the active power 0.9 × S.
INSTANTIATE_TEST_SUITE_P(
    Cases, MvCalculation,
    // 0.1 × 10⁻⁶ × 10000² × 10 = 100 kW; 100 / 9000 × 100 = 1.11 %
    ::testing::Values(MvCase{0.202, 0.1, 34.5, "10000", "10", "2.02", "100", "1.11", "167.35"},
                      // 27.065 × 10⁻⁶ × 1000² × 2 = 54.13 kW (3 × 91.64² × 1.0742 × 2 = 54.126 kW);
                      // 54.13 / 900 × 100 = 6.01 %, above the 5 % limit
                      MvCase{28.568, 27.065, 6.3, "1000", "2", "5.7136", "54.13", "6.01", "91.64"},
                      MvCase{0.953, 0.902, 34.5, "1000", "0", "0", "0", "0", "16.73"},
                      // The written drop is rounded up past the limit.
                      // 0.1 × 10⁻⁶ × 70000.6² = 490.0084 kW; 490.0084 / 63000.54 × 100 = 0.78 %
                      MvCase{1, 0.1, 34.5, "70000.6", "1", "7.0001", "490.0084", "0.78", "1171.45"}));

// With S = 0 the drop and the loss are 0, but the percentage divides by the active power 0.9 × 0
// and throws CalcError.
TEST(MvCalculation, NoPowerFailsAtThePercentage) {
    EXPECT_EQ(NumberToText(MvVoltageDrop(0.202, 0, 10)), "0");
    EXPECT_EQ(NumberToText(MvPowerLoss(0.1, 0, 10)), "0");
    EXPECT_THROW(MvLossPercent(0, 0), CalcError);
    // The active power is 0.9 × S, so 10000 kVA gives 9000 kW.
    EXPECT_EQ(MvActivePower(10000), 9000);
}

TEST(MvCalculation, VerdictsAndTexts) {
    EXPECT_EQ(MvDropVerdict(Judge(2.02, 7)), "Yüzde 7'den Küçük Olduğundan Uygun");
    EXPECT_EQ(MvDropVerdict(Judge(7.0001, 7)), "Yüzde 7'den Büyük Olduğundan Uygun Değil");
    // A value exactly at the limit is neither below nor above it, so the verdict is empty.
    EXPECT_EQ(MvDropVerdict(Judge(7, 7)), "");
    EXPECT_EQ(MvLossVerdict(Judge(4.87, 5)), "Yüzde 5'den Küçük Olduğundan Uygun");
    EXPECT_EQ(MvLossVerdict(Judge(5.01, 5)), "Yüzde 5'den Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(MvLossVerdict(Judge(5, 5)), "");
    // The sentence puts two spaces after the conductor's name. Its wording for the material
    // depends on the line type: steel-cored aluminium for overhead lines, copper XLPE for cables.
    EXPECT_EQ(MvCapacitySentence(MvLineType::Overhead, "3x HAWK (AWG 477)", 670),
              "3x HAWK (AWG 477)  Çelik Özlü Alüminyum İletkenin Akım Taşıma Kapasitesi 670 Amperdir.");
    EXPECT_EQ(MvCapacitySentence(MvLineType::Underground, "3x50+16", 214),
              "3x50+16  Bakır İletkenli XLPE Kablonun Akım Taşıma Kapasitesi 214 Amperdir.");
    EXPECT_EQ(MvConductorText(MvLineType::Overhead, "3x HAWK (AWG 477)"), "Çelik Özlü Alüminyum Cinsi: 3x HAWK (AWG 477)");
    EXPECT_EQ(MvConductorText(MvLineType::Underground, "3x(1x95)"), "Bakır İletkenli XLPE Kablonun Cinsi: 3x(1x95)");
    EXPECT_EQ(MvArrangementText(MvLineType::Overhead, 2), "Hat Tertibatı Şekli: Zincir İzolatörlü Bayrak Konsollu");
    EXPECT_EQ(MvArrangementText(MvLineType::Underground, 2), "Kablo Serim Şekli: 3x Kablo Serimi");
    EXPECT_EQ(MvLineTypeText(MvLineType::Underground), "Yeraltı");
}

// The input carries the written results and verdicts, and the report must equal the HAWK example
// line for line.
TEST(MvReport, HawkExample) {
    MvReportInput in;
    in.lineType = "Havai";
    in.arrangement = "Hat Tertibatı Şekli: Mesnet İzolatörlü";
    in.conductor = "Çelik Özlü Alüminyum Cinsi: 3x HAWK (AWG 477)";
    in.u = 34.5;
    in.k = 0.202;
    in.c = 0.1;
    // 9000 = MvActivePower(10000), given here directly.
    in.p = 9000;
    in.s = "10000";
    in.l = "10";
    in.drop = "2.02";
    in.loss = "100";
    in.lossPercent = "1.11";
    in.current = "167.35";
    in.dropVerdict = "Yüzde 7'den Küçük Olduğundan Uygun";
    in.lossVerdict = "Yüzde 5'den Küçük Olduğundan Uygun";
    in.capacity = "3x HAWK (AWG 477)  Çelik Özlü Alüminyum İletkenin Akım Taşıma Kapasitesi 670 Amperdir.";
    in.currentVerdict = "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun";
    EXPECT_EQ(MvLineReport(in), vd::HawkOverheadReport());
}

// The formula lines: L is the line's length (I is the current), the active
// power P that the loss is a share of is worked out before it is used, and
// every constant is written with the decimal symbol in force. The box texts
// are given as the window shows them under each symbol.
using MvReportFormulaLines = NumberSymbolsTest;

TEST_F(MvReportFormulaLines, LengthActivePowerAndDecimalSymbol) {
    struct Row {
        const char* what;
        bool decimalComma;
        double u, k, c;
        const char *s, *l, *drop, *loss, *lossPercent, *current;
        // Only these lines are checked; the rest of the report is left to the HAWK test.
        std::vector<std::pair<size_t, std::string>> lines;  // 0-based index, text
    };
    const Row rows[] = {
        // 34.5 kV, HAWK (K 0.202, C 0.1), 10000 kVA over 10 km: P = 10000 × 0.9 = 9000 kW,
        // ΔP = 0.1 × 10⁻⁶ × 10000² × 10 = 100 kW, 100 / 9000 × 100 = 1.11 %.
        {"decimal comma", true, 34.5, 0.202, 0.1, "10000", "10", "2,02", "100", "1,11", "167,35",
         {{2, "İşletme Gerilimi: 34,5 kV"},
          {9, "e% = 0,0001 x K  x S x L"},
          {10, "e% = 0,0001 x 0,202 x 10000 x 10"},
          {15, "*P = 0,000001 x C x S^2 x L"},
          {16, "*P = 0,000001 x 0,1 x 10000^2 x 10"},
          {19, "Güç Kaybı Hesabı (YÜZDE):"},
          {20, "P = S x 0,9"},
          {21, "P = 10000 x 0,9"},
          {22, "P = 9000 kW"},
          {23, "*P% = (*P / P) x 100"},
          {24, "*P% = ( 100 / 9000 ) x 100"},
          {29, "I = S / ( Kök3 x İşletme Gerilimi )"},
          {30, "I = 10000 / ( 1,73 x 34,5 )"}}},
        // 6.3 kV underground, 3x(1x50) laid flat (K 11.29, C 9.749), 1500.5 kVA over 0.5 km:
        // e = 11.29 × 10⁻⁴ × 1500.5 × 0.5 = 0.847 %, P = 1500.5 × 0.9 = 1350.45 kW,
        // ΔP = 9.749 × 10⁻⁶ × 1500.5² × 0.5 = 10.9749 kW, 10.9749 / 1350.45 × 100 = 0.81 %,
        // I = 1500.5 / (√3 × 6.3) = 137.51 A.
        {"decimal point", false, 6.3, 11.29, 9.749, "1500.5", "0.5", "0.847", "10.9749", "0.81", "137.51",
         {{9, "e% = 0.0001 x K  x S x L"},
          {10, "e% = 0.0001 x 11.29 x 1500.5 x 0.5"},
          {15, "*P = 0.000001 x C x S^2 x L"},
          {16, "*P = 0.000001 x 9.749 x 1500.5^2 x 0.5"},
          {20, "P = S x 0.9"},
          {21, "P = 1500.5 x 0.9"},
          {22, "P = 1350.45 kW"},
          {24, "*P% = ( 10.9749 / 1350.45 ) x 100"},
          {25, "*P% = 0.81"},
          {30, "I = 1500.5 / ( 1.73 x 6.3 )"}}},
        {"decimal comma, the same line", true, 6.3, 11.29, 9.749, "1500,5", "0,5", "0,847", "10,9749", "0,81",
         "137,51",
         {{10, "e% = 0,0001 x 11,29 x 1500,5 x 0,5"},
          {16, "*P = 0,000001 x 9,749 x 1500,5^2 x 0,5"},
          {21, "P = 1500,5 x 0,9"},
          {22, "P = 1350,45 kW"},
          {24, "*P% = ( 10,9749 / 1350,45 ) x 100"},
          {30, "I = 1500,5 / ( 1,73 x 6,3 )"}}},
    };
    for (const Row& r : rows) {
        // Names the row in any failure message.
        SCOPED_TRACE(r.what);
        // Set before the texts are read, since "1500,5" is read as 1500.5 only when the comma is
        // in force.
        useDecimalComma(r.decimalComma);
        const double s = TextToNumber(r.s), l = TextToNumber(r.l);
        EXPECT_EQ(NumberToText(MvVoltageDrop(r.k, s, l)), r.drop);
        EXPECT_EQ(NumberToText(MvPowerLoss(r.c, s, l)), r.loss);
        EXPECT_EQ(NumberToText(MvLossPercent(TextToNumber(r.loss), s)), r.lossPercent);
        EXPECT_EQ(NumberToText(MvCurrent(s, r.u)), r.current);
        MvReportInput in;  // the line's type, arrangement and conductor texts play no part here
        in.u = r.u;
        in.k = r.k;
        in.c = r.c;
        // Worked out from S so that the P lines show 0.9 × S. For example, 1500.5 × 0.9 = 1350.45.
        in.p = MvActivePower(s);
        in.s = r.s;
        in.l = r.l;
        in.drop = r.drop;
        in.loss = r.loss;
        in.lossPercent = r.lossPercent;
        in.current = r.current;
        const std::vector<std::string> lines = MvLineReport(in);
        // The report keeps its 34 lines with the verdict and description texts left unset, and the
        // ASSERT stops the loop before lines[at] could read past a shorter report.
        ASSERT_EQ(lines.size(), 34u);
        for (const auto& [at, text] : r.lines)
            EXPECT_EQ(lines[at], text) << "line " << at + 1;
    }
}
