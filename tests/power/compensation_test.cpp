#include "common/calc_error.h"
#include "ac_expected_reports.h"
#include "power/compensation.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <tuple>

using namespace korvalis::comp;

namespace {

struct LoadRun {
    std::map<LoadResult, std::string> out;
    std::vector<LoadResult> order;
    Tangents tangents;
};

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
    for (const Row& r : rows)
        EXPECT_EQ(load(r.phase, r.in).out, r.expected) << r.in.power;
    EXPECT_EQ(load(LoadPhase::Single, {"1000", "5", "0.80", "0.99", "50"}).order,
              (std::vector<LoadResult>{CapacitorCurrent, Capacitance, CapacitorPower}));
    EXPECT_EQ(load(LoadPhase::Three, {"10000", "20", "0.80", "0.99", "50"}).order,
              (std::vector<LoadResult>{CapacitorCurrent, CapacitorPower, Capacitance, DeltaCapacitance}));
    const Tangents t = load(LoadPhase::Single, {"1000", "5", "0.80", "1.00", "50"}).tangents;
    EXPECT_DOUBLE_EQ(t.fi, 0.75);
    EXPECT_EQ(t.teta, 0);
}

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
        Tangents t;
        EXPECT_THROW(SingleLoad(r.phase, r.in, t, [&](LoadResult k, const std::string&) { written.push_back(k); }),
                     korvalis::CalcError);
        EXPECT_EQ(written, r.written) << r.in.power << "/" << r.in.current << "/" << r.in.frequency;
    }
}

TEST(SingleLoad, ReportLines) {
    const Tangents t = TangentsOf("0.80", "0.99");
    const LoadReportTexts three{"10000", "20", "0.80", "0.99", "50", "9.72", "134.03", "6.08", "44.68"};
    const std::vector<std::string> expectedThree = expected::SingleLoadThreePhase();
    EXPECT_EQ(LoadReportLines(LoadPhase::Three, three, t), expectedThree);

    const LoadReportTexts single{"1000", "5", "0.80", "0.99", "50", "2.43", "35.16", "0.61", ""};
    EXPECT_EQ(LoadReportLines(LoadPhase::Single, single, t), expected::SingleLoadSinglePhase());
}

TEST(Installation, WorkedValues) {
    Tangents t;
    auto none = Installation(Transformer::None, "100", "0.70", "0.99", t);
    EXPECT_EQ(none.capacitorPower, "87.77");
    EXPECT_EQ(none.current, "153.47");
    EXPECT_EQ(none.transformerPower, "");
    EXPECT_EQ(none.fixedCapacitor, "");
    EXPECT_EQ(TangentText(t.fi), "1.02");
    EXPECT_EQ(TangentText(t.teta), "0.14");

    auto own = Installation(Transformer::Own, "100", "0.70", "0.99", t);
    EXPECT_EQ(own.capacitorPower, "61.44");
    EXPECT_EQ(own.current, "107.43");
    EXPECT_EQ(own.fixedCapacitor, "5");
    EXPECT_EQ(own.transformerPower, "70");

    // Compensating to 1.00 takes the whole reactive power; a lower target gives a negative bank.
    EXPECT_EQ(Installation(Transformer::None, "100", "0.80", "1.00", t).capacitorPower, "75");
    EXPECT_EQ(Installation(Transformer::None, "100", "0.30", "0.01", t).capacitorPower, "-9681.52");
}

TEST(Installation, FailureLeavesTheTangents) {
    for (auto [p, fi, teta] : {std::tuple{"", "0.70", "0.99"}, {".", "0.70", "0.99"}, {"100", "-0.00", "0.99"},
                               {"100", "0.70", "-0.00"}}) {
        Tangents t{7, 8};
        EXPECT_THROW(Installation(Transformer::Own, p, fi, teta, t), korvalis::CalcError);
        EXPECT_EQ(t.fi, 7);
        EXPECT_EQ(t.teta, 8);
    }
}

TEST(Installation, FromMeterReadings) {
    const double expected = (0.8 - std::sqrt(1 - 0.99 * 0.99) / 0.99) * 100;
    EXPECT_DOUBLE_EQ(CapacitorFromMeters("1000", "800", "10", "0.99"), expected);
    EXPECT_NEAR(expected, 65.75, 0.01);
    for (auto [wp, wq, h, teta] : {std::tuple{"0", "800", "10", "0.99"}, {"1000", "800", "0", "0.99"},
                                   {"", "800", "10", "0.99"}, {"1000", "800", "10", "-0.00"}})
        EXPECT_THROW(CapacitorFromMeters(wp, wq, h, teta), korvalis::CalcError);
}

TEST(Installation, ReportLines) {
    const Tangents t = TangentsOf("0.70", "0.99");
    const InstallationReportTexts r{"100", "0.70", "0.99", "61.44", "107.43", "70", "5"};

    EXPECT_EQ(InstallationReportLines(Transformer::Own, r, t), expected::InstallationWithTransformer());

    const InstallationReportTexts n{"100", "0.70", "0.99", "87.77", "153.47", "", ""};

    EXPECT_EQ(InstallationReportLines(Transformer::None, n, t), expected::InstallationWithoutTransformer());
}
