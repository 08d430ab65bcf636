/*
 * Checks the AC power calculation: Calculate reads the typed voltage, current and cosine texts for
 * a phase and hands each result to a callback as a Result key and its text. The file also checks
 * CurrentFromWatts and checks the report lines against the shared expected reports, including
 * under a decimal comma through the NumberSymbolsTest fixture. Unreadable input must throw
 * CalcError before any result is written.
 */
#include "common/calc_error.h"
#include "common/number_symbols_guard.h"
#include "ac_expected_reports.h"
#include "power/ac_power.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace korvalis::ac;

namespace {

// The map keeps the last text given for each Result, so write order is lost here; the order test
// records it separately.
std::map<Result, std::string> run(Phase phase, const char* u, const char* i, const char* cos) {
    std::map<Result, std::string> out;
    Calculate(phase, u, i, cos, [&](Result r, const std::string& t) { out[r] = t; });
    return out;
}

} // namespace

TEST(AcPower, WorkedValues) {
    struct Row {
        Phase phase;
        const char *u, *i, *cos;
        std::map<Result, std::string> expected;
    };
    // At 220 V, 10 A and cos 0.80: P = 1760, S = 2200 and Q = 2200 × 0.6 = 1320. A cosine of 1
    // makes the sine 0, so both instant values are 0. A cosine of −0.00 makes the sine 1, so each
    // instant value equals its peak.
    const Row rows[] = {
        {Phase::Single, "220", "10", "0.80",
         {{ActivePower, "1760"}, {ApparentPower, "2200"}, {ReactivePower, "1320"}, {VoltageRms, "220"},
          {VoltagePeak, "311.17397"}, {VoltageAverage, "197.90664"}, {VoltageInstant, "186.70438"},
          {CurrentRms, "10"}, {CurrentPeak, "14.14427"}, {CurrentAverage, "8.99576"}, {CurrentInstant, "8.48656"}}},
        {Phase::Three, "380", "10", "0.80",
         {{ActivePower, "5265.43446"}, {ReactivePower, "3949.07584"}, {ApparentPower, "6581.79307"},
          {VoltageRms, "380"}, {VoltagePeak, "537.48232"}, {VoltageAverage, "341.83876"},
          {VoltageInstant, "322.48939"}, {CurrentRms, "10"}, {CurrentPeak, "14.14427"},
          {CurrentAverage, "8.99576"}, {CurrentInstant, "8.48656"}}},
        // cos 1: no reactive power, no instantaneous value; cos 0: all reactive.
        {Phase::Single, "100", "1", "1.00",
         {{ActivePower, "100"}, {ApparentPower, "100"}, {ReactivePower, "0"}, {VoltageRms, "100"},
          {VoltagePeak, "141.44272"}, {VoltageAverage, "89.95757"}, {VoltageInstant, "0"}, {CurrentRms, "1"},
          {CurrentPeak, "1.41443"}, {CurrentAverage, "0.89958"}, {CurrentInstant, "0"}}},
        {Phase::Single, "100", "1", "-0.00",
         {{ActivePower, "0"}, {ApparentPower, "100"}, {ReactivePower, "100"}, {VoltageRms, "100"},
          {VoltagePeak, "141.44272"}, {VoltageAverage, "89.95757"}, {VoltageInstant, "141.44272"},
          {CurrentRms, "1"}, {CurrentPeak, "1.41443"}, {CurrentAverage, "0.89958"}, {CurrentInstant, "1.41443"}}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(run(r.phase, r.u, r.i, r.cos), r.expected) << r.u << " " << r.cos;
}

TEST(AcPower, CopiesTheTypedTextsAndWritesInOrder) {
    std::vector<Result> order;
    std::string rms;
    // "220." is a readable number but not in its printed form. VoltageRms must echo the typed text
    // as it is, and the instant values must arrive last, after the current's average.
    Calculate(Phase::Single, "220.", "5", "0.50", [&](Result r, const std::string& t) {
        order.push_back(r);
        if (r == VoltageRms)
            rms = t;
    });
    EXPECT_EQ(rms, "220.");
    EXPECT_EQ(order, (std::vector<Result>{ActivePower, ApparentPower, ReactivePower, VoltageRms, VoltagePeak,
                                          VoltageAverage, CurrentRms, CurrentPeak, CurrentAverage, VoltageInstant,
                                          CurrentInstant}));
}

TEST(AcPower, UnreadableInputWritesNothing) {
    // Each pair has an unreadable voltage or current: empty, or a lone ".". Zero writes shows that
    // all inputs are parsed before the first callback.
    for (auto [u, i] : {std::pair{"", "10"}, {"220", ""}, {".", "10"}}) {
        int writes = 0;
        EXPECT_THROW(Calculate(Phase::Single, u, i, "0.80", [&](Result, const std::string&) { ++writes; }),
                     korvalis::CalcError);
        EXPECT_EQ(writes, 0);
    }
}

TEST(AcPower, CurrentFromWatts) {
    // Single phase gives W / (cos × U). Three phase gives 1000 / (√3 × 380 × 0.80) = 1.899.
    // Negative watts are not rejected and give a negative current. A cosine of 0, a voltage of 0
    // or an empty text throws.
    EXPECT_DOUBLE_EQ(CurrentFromWatts(Phase::Single, "1000", "0.80", "220"), 1000 / (0.8 * 220));
    EXPECT_NEAR(CurrentFromWatts(Phase::Three, "1000", "0.80", "380"), 1.89917851707114, 1e-14);
    EXPECT_LT(CurrentFromWatts(Phase::Single, "-1000", "0.80", "220"), 0);
    for (auto [w, cos, u] : {std::tuple{"1000", "-0.00", "220"}, {"1000", "0.80", "0"}, {"", "0.80", "220"},
                             {"1000", "0.80", ""}})
        EXPECT_THROW(CurrentFromWatts(Phase::Single, w, cos, u), korvalis::CalcError) << w << cos << u;
}

TEST(AcPower, ReportLines) {
    ReportTexts t{"380", "10", "0.80", "0.80", "5265.43446", "3949.07584", "6581.79307", "380",
                  "537.48232", "341.83876", "322.48939", "10", "14.14427", "8.99576", "8.48656"};
    const std::vector<std::string> three = expected::AcPowerThreePhase();
    EXPECT_EQ(ReportLines(Phase::Three, t), three);

    // The single-phase report has the same 33 lines. Only the formula lines drop the "Kök(3) x"
    // factor; the header, input, result and closing lines match the three-phase report.
    const auto single = ReportLines(Phase::Single, t);
    ASSERT_EQ(single.size(), 33u);
    EXPECT_EQ(single[1], "Faz Durumu: Monofaze");
    EXPECT_EQ(single[8], "P = Gerilim x Akım x Cosinüs");
    EXPECT_EQ(single[9], "P = 380 x 10 x 0.80");
    EXPECT_EQ(single[13], "Q = Gerilim x Akım x Sinüs");
    EXPECT_EQ(single[14], "Q = 380 x 10 x 0.6");
    EXPECT_EQ(single[18], "S = Gerilim x Akım");
    EXPECT_EQ(single[19], "S = 380 x 10");
    for (size_t k : {0u, 2u, 10u, 24u, 32u})
        EXPECT_EQ(single[k], three[k]);

    // The instantaneous values print the sine they were computed with, not
    // its name: 311.17397 × 0.6 = 186.70438 and 14.14427 × 0.6 = 8.48656.
    const ReportTexts at220{"220", "10", "0.80", "0.80", "1760", "1320", "2200", "220",
                            "311.17397", "197.90664", "186.70438", "10", "14.14427", "8.99576", "8.48656"};
    const auto lines = ReportLines(Phase::Single, at220);
    EXPECT_EQ(lines[27], "Gerilimin Ani Değeri: 311.17397 x 0.6 = 186.70438");
    EXPECT_EQ(lines[32], "Akımın Ani Değeri: 14.14427 x 0.6 = 8.48656");
}

// Under a decimal comma the texts of the window arrive with commas; the
// report's own constants (1.73 for the root of 3, the peak factor 0.707 and
// the average factor 0.636) follow them, so that no line mixes two symbols.
using AcPowerReportSymbols = NumberSymbolsTest;
TEST_F(AcPowerReportSymbols, ConstantsFollowTheDecimalSymbolInForce) {
    // With the decimal comma on, every constant and the sine 0.6 must print with a comma, like the
    // typed texts.
    useDecimalComma(true);
    ReportTexts t{"380", "10", "0,80", "0,80", "5265,43446", "3949,07584", "6581,79307", "380",
                  "537,48232", "341,83876", "322,48939", "10", "14,14427", "8,99576", "8,48656"};
    const auto lines = ReportLines(Phase::Three, t);
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[9], "P = 1,73 x 380 x 10 x 0,80");
    EXPECT_EQ(lines[19], "S = 1,73 x 380 x 10");
    EXPECT_EQ(lines[25], "Gerilimin Maksimum Değeri: 380 / 0,707 = 537,48232");
    EXPECT_EQ(lines[26], "Gerilimin Ortalama Değeri: 537,48232 x 0,636 = 341,83876");
    EXPECT_EQ(lines[30], "Akımın Maksimum Değeri: 10 / 0,707 = 14,14427");
    EXPECT_EQ(lines[31], "Akımın Ortalama Değeri: 14,14427 x 0,636 = 8,99576");
    EXPECT_EQ(lines[27], "Gerilimin Ani Değeri: 537,48232 x 0,6 = 322,48939");
    EXPECT_EQ(lines[32], "Akımın Ani Değeri: 14,14427 x 0,6 = 8,48656");
}
