/*
 * Tests the compensation calculations against worked numbers. SingleLoad hands each result to a
 * callback as soon as it is computed and fills a Tangents. Installation returns its results as
 * texts and fills the same kind of Tangents, and CapacitorFromMeters works from meter readings.
 * The failure tests check what is already written when a CalcError is thrown partway through. The
 * report tests feed window texts to the line builders and compare whole reports, or chosen lines
 * under each decimal symbol the fixture switches to.
 */
#include "common/calc_error.h"
#include "common/number_symbols_guard.h"
#include "ac_expected_reports.h"
#include "power/compensation.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <tuple>

using namespace korvalis::comp;

namespace {

// Everything one SingleLoad run produced, so each check can look at values, order or tangents
// separately.
struct LoadRun {
    // Last text given for each result kind; a kind written twice keeps only its later text here.
    std::map<LoadResult, std::string> out;
    // Each kind in the order the callback saw it, repeats included, so the order checks also catch
    // a result written twice.
    std::vector<LoadResult> order;
    Tangents tangents;
};

// Runs SingleLoad with a callback that captures the run by reference and records both the text and
// the order of every result.
LoadRun load(LoadPhase phase, const LoadInputs& in) {
    LoadRun r;
    SingleLoad(phase, in, r.tangents, [&](LoadResult k, const std::string& t) {
        r.out[k] = t;
        r.order.push_back(k);
    });
    return r;
}

} // namespace

TEST(SingleLoad, WorkedValues) {
    struct Row {
        LoadPhase phase;
        LoadInputs in;
        std::map<LoadResult, std::string> expected;
    };
    // Reversed row: from 0.99 to 0.80 the tangent difference is 0.1425 - 0.75 = -0.6075, so Ic = 5
    // x 0.99 x -0.6075 = -3.01 A, Qc = 1000 x -0.6075 / 1000 = -0.61 kVAr and C = -3.007 / (2 x pi
    // x 50 x 220) = -43.51 uF.
    const Row rows[] = {
        {LoadPhase::Single, {"1000", "5", "0.80", "0.99", "50"},
         {{CapacitorCurrent, "2.43"}, {Capacitance, "35.16"}, {CapacitorPower, "0.61"}}},
        // Three-phase: the capacitor power is P x (tan phi - tan theta), no sqrt 3.
        {LoadPhase::Three, {"10000", "20", "0.80", "0.99", "50"},
         {{CapacitorCurrent, "9.72"}, {CapacitorPower, "6.08"}, {Capacitance, "134.03"}, {DeltaCapacitance, "44.68"}}},
        // A desired factor below the existing one gives negative values.
        {LoadPhase::Single, {"1000", "5", "0.99", "0.80", "50"},
         {{CapacitorCurrent, "-3.01"}, {Capacitance, "-43.51"}, {CapacitorPower, "-0.61"}}},
    };
    // Whole maps are compared, so an extra or a missing result kind fails as well as a wrong text.
    for (const Row& r : rows)
        EXPECT_EQ(load(r.phase, r.in).out, r.expected) << r.in.power;
    // Single phase writes the capacitance before the power.
    EXPECT_EQ(load(LoadPhase::Single, {"1000", "5", "0.80", "0.99", "50"}).order,
              (std::vector<LoadResult>{CapacitorCurrent, Capacitance, CapacitorPower}));
    // Three-phase writes the power before both capacitances, because the capacitances are worked
    // from the rounded Qc.
    EXPECT_EQ(load(LoadPhase::Three, {"10000", "20", "0.80", "0.99", "50"}).order,
              (std::vector<LoadResult>{CapacitorCurrent, CapacitorPower, Capacitance, DeltaCapacitance}));
    // A target of 1.00 gives tan theta = sqrt(1 - 1) / 1, exactly zero, so an exact comparison
    // holds; 0.80 gives 0.6 / 0.8 = 0.75.
    const Tangents t = load(LoadPhase::Single, {"1000", "5", "0.80", "1.00", "50"}).tangents;
    EXPECT_DOUBLE_EQ(t.fi, 0.75);
    EXPECT_EQ(t.teta, 0);
}

// Each row lists the kinds written before the throw, which shows where each input is read. In
// single phase the current and capacitance come before the power, and the capacitance needs the
// frequency. In three-phase the power comes before the capacitances. A bad cos stops the run
// before anything is written.
TEST(SingleLoad, FailureKeepsWhatWasWrittenBefore) {
    struct Row {
        LoadPhase phase;
        LoadInputs in;
        std::vector<LoadResult> written;
    };
    const Row rows[] = {
        {LoadPhase::Single, {"", "5", "0.80", "0.99", "50"}, {CapacitorCurrent, Capacitance}},
        {LoadPhase::Single, {"1000", "5", "0.80", "0.99", ""}, {CapacitorCurrent}},
        {LoadPhase::Single, {"1000", "5", "0.80", "0.99", "0"}, {CapacitorCurrent}},
        {LoadPhase::Single, {"1000", "", "0.80", "0.99", "50"}, {}},
        {LoadPhase::Single, {"1000", "5", "-0.00", "0.99", "50"}, {}},
        {LoadPhase::Three, {"10000", "20", "0.80", "-0.00", "50"}, {}},
        {LoadPhase::Three, {"", "20", "0.80", "0.99", "50"}, {CapacitorCurrent}},
        {LoadPhase::Three, {"10000", "20", "0.80", "0.99", "0"}, {CapacitorCurrent, CapacitorPower}},
        {LoadPhase::Three, {"10000", "20", "0.80", "0.99", "."}, {CapacitorCurrent, CapacitorPower}},
    };
    for (const Row& r : rows) {
        std::vector<LoadResult> written;
        // A fresh Tangents for each row, so one row's values cannot carry into the next.
        Tangents t;
        EXPECT_THROW(SingleLoad(r.phase, r.in, t, [&](LoadResult k, const std::string&) { written.push_back(k); }),
                     korvalis::CalcError);
        // The message names the power, current and frequency texts so a failing row can be told
        // apart.
        EXPECT_EQ(written, r.written) << r.in.power << "/" << r.in.current << "/" << r.in.frequency;
    }
}

TEST(SingleLoad, ReportLines) {
    // Tangents worked from the same cos texts that the report shows, as the window would pass
    // them.
    const Tangents t = TangentsOf("0.80", "0.99");
    const LoadReportTexts three{"10000", "20", "0.80", "0.99", "50", "9.72", "134.03", "6.08", "44.68"};
    const std::vector<std::string> expectedThree = expected::SingleLoadThreePhase();
    EXPECT_EQ(LoadReportLines(LoadPhase::Three, three, t), expectedThree);

    // The last text, the delta capacitance, is empty in single phase because that report has no
    // delta line.
    const LoadReportTexts single{"1000", "5", "0.80", "0.99", "50", "2.43", "35.16", "0.61", ""};
    EXPECT_EQ(LoadReportLines(LoadPhase::Single, single, t), expected::SingleLoadSinglePhase());
}

TEST(Installation, WorkedValues) {
    Tangents t;
    // Without a transformer: Qc = 100 x (1.0202 - 0.1425) = 87.77 kVAr and I = 100 x 1000 / (sqrt
    // 3 x 380 x 0.99) = 153.47 A; both transformer texts stay empty.
    auto none = Installation(Transformer::None, "100", "0.70", "0.99", t);
    EXPECT_EQ(none.capacitorPower, "87.77");
    EXPECT_EQ(none.current, "153.47");
    EXPECT_EQ(none.transformerPower, "");
    EXPECT_EQ(none.fixedCapacitor, "");
    // Installation leaves the tangents of 0.70 and 0.99 in t; TangentText shows them to two
    // decimals.
    EXPECT_EQ(TangentText(t.fi), "1.02");
    EXPECT_EQ(TangentText(t.teta), "0.14");

    // With its own transformer the 100 is apparent power: active power 100 x 0.70 = 70, Qc = 70 x
    // 0.8777 = 61.44, I = 70 x 1000 / (sqrt 3 x 380 x 0.99) = 107.43, fixed capacitor 100 x 0.05 =
    // 5.
    auto own = Installation(Transformer::Own, "100", "0.70", "0.99", t);
    EXPECT_EQ(own.capacitorPower, "61.44");
    EXPECT_EQ(own.current, "107.43");
    EXPECT_EQ(own.fixedCapacitor, "5");
    EXPECT_EQ(own.transformerPower, "70");

    // Compensating to 1.00 takes the whole reactive power; a lower target gives a negative bank.
    EXPECT_EQ(Installation(Transformer::None, "100", "0.80", "1.00", t).capacitorPower, "75");
    // tan phi = sqrt(0.91) / 0.30 = 3.18 and tan theta = sqrt(0.9999) / 0.01 = 100.0, so 100 x
    // (3.18 - 100.0) = -9681.52.
    EXPECT_EQ(Installation(Transformer::None, "100", "0.30", "0.01", t).capacitorPower, "-9681.52");
}

// Empty or "." power and a -0.00 cos on either side must each throw before the tangents are
// written.
TEST(Installation, FailureLeavesTheTangents) {
    for (auto [p, fi, teta] : {std::tuple{"", "0.70", "0.99"}, {".", "0.70", "0.99"}, {"100", "-0.00", "0.99"},
                               {"100", "0.70", "-0.00"}}) {
        // Values no real cos gives, so any write to the tangents shows.
        Tangents t{7, 8};
        EXPECT_THROW(Installation(Transformer::Own, p, fi, teta, t), korvalis::CalcError);
        EXPECT_EQ(t.fi, 7);
        EXPECT_EQ(t.teta, 8);
    }
}

TEST(Installation, FromMeterReadings) {
    // Reactive over active reading gives tan phi = 800 / 1000 = 0.8. Active reading over hours
    // gives the power 1000 / 10 = 100. So Qc = (0.8 - 0.1425) x 100.
    const double expected = (0.8 - std::sqrt(1 - 0.99 * 0.99) / 0.99) * 100;
    EXPECT_DOUBLE_EQ(CapacitorFromMeters(1000, 800, 10, "0.99"), expected);
    EXPECT_NEAR(expected, 65.75, 0.01);
    // A zero active reading, zero hours, an empty target and a -0.00 target each throw.
    for (auto [wp, wq, h, teta] : {std::tuple{0.0, 800.0, 10.0, "0.99"}, {1000.0, 800.0, 0.0, "0.99"},
                                   {1000.0, 800.0, 10.0, ""}, {1000.0, 800.0, 10.0, "-0.00"}})
        EXPECT_THROW(CapacitorFromMeters(wp, wq, h, teta), korvalis::CalcError);
}

TEST(Installation, ReportLines) {
    const Tangents t = TangentsOf("0.70", "0.99");
    // Texts as the window shows them after the own-transformer calculation of the Installation
    // test above.
    const InstallationReportTexts r{"100", "0.70", "0.99", "61.44", "107.43", "70", "5"};

    EXPECT_EQ(InstallationReportLines(Transformer::Own, r, t), expected::InstallationWithTransformer());

    // Without a transformer the transformer-power and fixed-capacitor texts are empty.
    const InstallationReportTexts n{"100", "0.70", "0.99", "87.77", "153.47", "", ""};

    EXPECT_EQ(InstallationReportLines(Transformer::None, n, t), expected::InstallationWithoutTransformer());
}

// The formula lines read as the calculation that the result line below them
// prints: every divisor in brackets, cos phi's value where the transformer's
// power enters, and the constants written with the decimal symbol in force.
// The texts are given as the windows show them under each symbol.
using CompensationFormulaLines = NumberSymbolsTest;

namespace {
using LineTexts = std::vector<std::pair<size_t, std::string>>;  // 0-based index, text

// One report under one decimal symbol: its variant, the window's texts, and
// the lines expected.
template <class Variant, class Texts>
struct ReportRow {
    const char* what;
    // Chooses the decimal symbol the row runs under; the row's texts are written with that symbol.
    bool decimalComma;
    Variant variant;
    Texts texts;
    // Only these lines are checked; the rest of the report is left to the whole-report tests.
    LineTexts lines;
};

void expectLines(const std::vector<std::string>& lines, size_t count, const LineTexts& expected) {
    ASSERT_EQ(lines.size(), count);
    for (const auto& [at, text] : expected)
        EXPECT_EQ(lines[at], text) << "line " << at + 1;
}
} // namespace

TEST_F(CompensationFormulaLines, OneLoadCapacitances) {
    using Row = ReportRow<LoadPhase, LoadReportTexts>;
    // tan phi 0.75 and tan theta 0.1425 (0.80 and 0.99); single phase, 1000 W, 5 A:
    // Ic = 5 × 0.80 × 0.6075 = 2.43 A, C = 2.43 / (2 × π × 50 × 220) F = 35.16 µF;
    // three-phase, Qc 6.08 kVAr: 6.08 × 10⁹ / (2 × π × 50 × 380²) = 134.03 µF in star,
    // a third of it, 44.68 µF, in delta.
    const Row rows[] = {
        {"single phase, decimal point", false, LoadPhase::Single,
         {"1000", "5", "0.80", "0.99", "50", "2.43", "35.16", "0.61", ""},
         {{15, "C = Ic / (2 x Pi x Frekans x Gerilim)"}, {16, "C = 2.43 / (2 x 3.14 x 50 x 220)"},
          {17, "C = 35.16 Mikro Farad"}}},
        {"single phase, decimal comma", true, LoadPhase::Single,
         {"1000", "5", "0,80", "0,99", "50", "2,43", "35,16", "0,61", ""},
         {{11, "Ic = 5 x 0,80 x (0,75 - 0,14)"}, {16, "C = 2,43 / (2 x 3,14 x 50 x 220)"}}},
        {"three-phase, decimal point", false, LoadPhase::Three,
         {"10000", "20", "0.80", "0.99", "50", "9.72", "134.03", "6.08", "44.68"},
         {{20, "C Yıldız = Qc x 1000000000 / (2 x Pi x Frekans x Gerilim^2)"},
          {21, "C Yıldız = 6.08 x 1000000000  / (2 x 3.14 x 50 x 380^2)"},
          {25, "C Üçgen = Qc x 1000000000 / (6 x Pi x Frekans x Gerilim^2)"},
          {26, "C Üçgen = 6.08 x 1000000000  / (6 x 3.14 x 50 x 380^2)"}}},
        {"three-phase, decimal comma", true, LoadPhase::Three,
         {"10000", "20", "0,80", "0,99", "50", "9,72", "134,03", "6,08", "44,68"},
         {{21, "C Yıldız = 6,08 x 1000000000  / (2 x 3,14 x 50 x 380^2)"},
          {26, "C Üçgen = 6,08 x 1000000000  / (6 x 3,14 x 50 x 380^2)"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The symbol is set before TangentsOf runs, so the comma rows hand it "0,80" and "0,99"
        // under the comma symbol.
        useDecimalComma(r.decimalComma);
        // A single-phase report has 24 lines and a three-phase one 29.
        expectLines(LoadReportLines(r.variant, r.texts, TangentsOf(r.texts.cosFi, r.texts.cosTeta)),
                    r.variant == LoadPhase::Single ? 24 : 29, r.lines);
    }
}

TEST_F(CompensationFormulaLines, InstallationPowerAndCurrent) {
    using Row = ReportRow<Transformer, InstallationReportTexts>;
    // 0.70 to 0.95: tan phi 1.0202, tan theta 0.3287. A 400 kVA transformer gives
    // Qc = 400 × 0.70 × (1.0202 - 0.3287) = 193.63 kVAr (not 400 × 0.6915 = 276.6),
    // I = 400 × 0.70 × 1000 / (√3 × 380 × 0.95) = 447.81 A, the fixed capacitor
    // 400 × 0.05 = 20 kVAr; 100 kW without one, I = 100 × 1000 / (√3 × 380 × 0.95) = 159.93 A.
    const Row rows[] = {
        {"own transformer, decimal point", false, Transformer::Own,
         {"400", "0.70", "0.95", "193.63", "447.81", "280", "20"},
         {{9, "Qc = Trafonun Görünür Gücü x Cosinüs fi x (Tanjant fi - Tanjant teta)"},
          {10, "Qc = 400 x 0.70 x (1.02 - 0.33)"},
          {11, "Qc = 193.63 kVAr"},
          {14, "I Tesis = Trafonun Görünür Gücü x Cosinüs fi x 1000 / (Kök(3) x 380 x Cosinüs teta)"},
          {15, "I Tesis = 400 x 0.70 x 1000 / (1.73 x 380 x 0.95)"},
          {16, "I Tesis = 447.81 Amper"},
          {25, "Qc Trafo = 400 x 0.05"}}},
        {"own transformer, decimal comma", true, Transformer::Own,
         {"400", "0,70", "0,95", "193,63", "447,81", "280", "20"},
         {{10, "Qc = 400 x 0,70 x (1,02 - 0,33)"},
          {15, "I Tesis = 400 x 0,70 x 1000 / (1,73 x 380 x 0,95)"},
          {25, "Qc Trafo = 400 x 0,05"}}},
        {"no transformer, decimal point", false, Transformer::None,
         {"100", "0.70", "0.95", "69.15", "159.93", "", ""},
         {{9, "Qc = Tesisteki Alıcıların Toplam Gücü x (Tanjant fi - Tanjant teta)"},
          {14, "I Tesis = Tesisteki Alıcıların Toplam Gücü x 1000 / (Kök(3) x 380 x Cosinüs teta)"},
          {15, "I Tesis = 100 x 1000 / (1.73 x 380 x 0.95)"}}},
        {"no transformer, decimal comma", true, Transformer::None,
         {"100", "0,70", "0,95", "69,15", "159,93", "", ""},
         {{15, "I Tesis = 100 x 1000 / (1,73 x 380 x 0,95)"}}},
    };
    // Runs the calculation itself, so the rows' result texts are known to be what Installation
    // gives for these inputs.
    Tangents t;
    const InstallationResults own = Installation(Transformer::Own, "400", "0.70", "0.95", t);
    EXPECT_EQ(own.capacitorPower, "193.63");
    EXPECT_EQ(own.current, "447.81");
    EXPECT_EQ(own.fixedCapacitor, "20");
    EXPECT_EQ(own.transformerPower, "280");
    EXPECT_EQ(Installation(Transformer::None, "100", "0.70", "0.95", t).current, "159.93");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        useDecimalComma(r.decimalComma);
        expectLines(InstallationReportLines(r.variant, r.texts, TangentsOf(r.texts.cosFi, r.texts.cosTeta)),
                    r.variant == Transformer::Own ? 28 : 18, r.lines);
    }
}
