/*
 * Checks the line-parameter formulas as one chain, each result feeding the next call. Exact
 * equality works because each function returns a value already rounded to its shown digits. The
 * second test covers the inputs that throw CalcError, and a negative log that is passed through
 * unchanged.
 */
#include "common/calc_error.h"
#include "protection/line_parameters.h"

#include <gtest/gtest.h>

namespace {

using namespace korvalis::lineparam;

TEST(LineParameters, WorkedExampleFromLeftToRight) {
    EXPECT_EQ(MeanDistance(100, 100, 200), 126);
    // 1000/(50·56) = 0.357; the 3.99 mm radius goes on as 0.399, a tenth of its millimetre value.
    // log10(126/0.399) = log10(315.79) ≈ 2.4994.
    EXPECT_EQ(DcResistance(1000, 50, 56), 0.357);
    EXPECT_EQ(ConductorRadiusMm(50), 3.99);
    const double lg = DistanceLog(126, 0.399);
    EXPECT_NEAR(lg, 2.4994, 1e-4);
    const double l = Inductance(lg);
    EXPECT_EQ(l, 0.0012);
    EXPECT_EQ(InductiveReactance(50, l), 0.377);
    const double c = Capacitance(lg);
    EXPECT_EQ(c, 0.00968);
    EXPECT_EQ(CapacitiveReactance(c, 50), 0.3288);
    EXPECT_EQ(KCoefficient(0.357, 0.377, 34.5), 0.43);
    EXPECT_EQ(CCoefficient(0.357, 34.5), 0.2999);
    EXPECT_EQ(CoefficientAtVoltage(0.43, 34.5, 15.8), 2.0502);
}

TEST(LineParameters, FailuresAndNegativeLogs) {
    // Equal distance and radius give a zero log, which makes Capacitance throw. A distance below
    // the radius gives a negative log, and that capacitance comes back negative instead of being
    // refused.
    EXPECT_EQ(DistanceLog(1, 1), 0);
    EXPECT_THROW(Capacitance(DistanceLog(1, 1)), korvalis::CalcError);
    EXPECT_LT(Capacitance(DistanceLog(0.2, 0.4)), 0);  // D below r: shown as computed
    EXPECT_THROW(DistanceLog(0, 0.4), korvalis::CalcError);
    EXPECT_THROW(KCoefficient(0.357, 0.377, 0), korvalis::CalcError);
    EXPECT_THROW(CoefficientAtVoltage(0.43, 34.5, 0), korvalis::CalcError);
    EXPECT_THROW(DcResistance(1000, 0, 56), korvalis::CalcError);
}

} // namespace
