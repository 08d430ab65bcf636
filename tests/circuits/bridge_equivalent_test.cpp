#include "circuits/bridge_divider.h"
#include "circuits/equivalent_circuits.h"
#include "common/calc_error.h"
#include "common/number_format.h"

#include <gtest/gtest.h>

using namespace korvalis;

TEST(Bridge, BalancingR4AndMidpointVoltage) {
    EXPECT_EQ(NumberToText(bridge::BalancingR4(100, 200, 150)), "300");
    EXPECT_THROW(bridge::BalancingR4(0, 200, 150), CalcError);

    struct Row { double r1, r2, r3, r4, v; const char* text; };
    const Row rows[] = {
        {100, 100, 100, 300, 12, "3"},
        {100, 100, 100, 100, 12, "0"},
        {100, 100, 300, 100, 12, "-3"},   // R4 below R3: the left midpoint is higher
        {0, 0, 100, 100, 12, nullptr},    // R1 + R2 = 0
        {100, 100, 0, 0, 12, nullptr},    // R3 + R4 = 0
    };
    for (const Row& r : rows) {
        if (r.text)
            EXPECT_EQ(NumberToText(bridge::MidpointVoltage(r.r1, r.r2, r.r3, r.r4, r.v)), r.text);
        else
            EXPECT_THROW(bridge::MidpointVoltage(r.r1, r.r2, r.r3, r.r4, r.v), CalcError);
    }
}

TEST(Divider, OutputIsUnrounded) {
    EXPECT_EQ(NumberToText(bridge::DividerOutput(12, bridge::DividerRatio(1000, 2000))), "8");
    EXPECT_EQ(NumberToText(bridge::DividerOutput(10, bridge::DividerRatio(1, 2))), "6.66666666666667");
    EXPECT_THROW(bridge::DividerRatio(0, 0), CalcError);
}

TEST(Equivalent, SequencesOfValues) {
    using eq = equivalent::Joining;
    struct Row {
        eq joining;
        std::vector<double> values;
        std::vector<const char*> shown;
    };
    const Row rows[] = {
        {eq::Direct, {100, 100}, {"100", "200"}},
        {eq::Reciprocal, {100, 100}, {"100", "50"}},
        {eq::Reciprocal, {3, 3, 3}, {"3", "1.5", "1"}},
        {eq::Reciprocal, {10, 10}, {"10", "5"}},  // capacitors in series
        // 1 pF in series with 1 pF, typed in farads: 1 / (1e12 + 1e12) =
        // 5e-13 F, which 12 decimals alone would round to 0; six significant
        // digits are kept. 1 / 3e12 = 3.33333e-13 keeps six digits.
        {eq::Reciprocal, {1e-12, 1e-12, 1e-12}, {"1E-12", "5E-13", "3.33333E-13"}},
        // Larger values are rounded to 12 decimals: 1 / 3 of 1 is 0.333333333333.
        {eq::Reciprocal, {1, 1, 1}, {"1", "0.5", "0.333333333333"}},
    };
    for (const Row& r : rows) {
        double sum = 0;
        for (size_t i = 0; i < r.values.size(); ++i) {
            sum = equivalent::AddValue(sum, r.values[i], r.joining);
            EXPECT_EQ(NumberToText(equivalent::EquivalentOf(sum, r.joining)), r.shown[i]);
        }
    }
    // Mixing without clearing: 100 added directly, then 100 as a reciprocal.
    double sum = equivalent::AddValue(0, 100, eq::Direct);
    sum = equivalent::AddValue(sum, 100, eq::Reciprocal);
    EXPECT_EQ(NumberToText(equivalent::EquivalentOf(sum, eq::Reciprocal)), "0.0099990001");
    EXPECT_THROW(equivalent::AddValue(5, 0, eq::Reciprocal), CalcError);
    EXPECT_THROW(equivalent::AddValue(1e308, 1e308, eq::Direct), CalcError);
}

TEST(StarDelta, Conversions) {
    const double p = equivalent::StarProduct(1, 2, 3);  // Ra, Rb, Rc
    EXPECT_EQ(NumberToText(equivalent::DeltaSide(p, 3)), "3.66666666666667");  // left: opposite Rc
    EXPECT_EQ(NumberToText(equivalent::DeltaSide(p, 2)), "5.5");               // right: opposite Rb
    EXPECT_EQ(NumberToText(equivalent::DeltaSide(p, 1)), "11");                // bottom: opposite Ra
    EXPECT_EQ(NumberToText(equivalent::DeltaSide(equivalent::StarProduct(10, 10, 10), 10)), "30");
    EXPECT_THROW(equivalent::DeltaSide(p, 0), CalcError);

    const double s = equivalent::DeltaSum(30, 30, 30);
    EXPECT_EQ(NumberToText(equivalent::StarLeg(30, 30, s)), "10");
    EXPECT_THROW(equivalent::StarLeg(0, 0, equivalent::DeltaSum(0, 0, 0)), CalcError);
}
