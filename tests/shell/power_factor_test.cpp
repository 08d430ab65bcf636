#include "common/calc_error.h"
#include "shell/power_factor.h"

#include <gtest/gtest.h>

namespace {

using namespace korvalis;

struct PowerCase {
    bool active;
    double power, voltage, current;
    bool threePhase;
    const char* cosine;
    const char* phase;
};

class PowerFactorFromPower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerFactorFromPower, CosineAndPhase) {
    const PowerCase& c = GetParam();
    const PowerFactor r = c.active ? PowerFactorFromActivePower(c.power, c.voltage, c.current, c.threePhase)
                                   : PowerFactorFromReactivePower(c.power, c.voltage, c.current, c.threePhase);
    EXPECT_EQ(r.cosine, c.cosine);
    EXPECT_EQ(r.phase, c.phase);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerFactorFromPower,
    ::testing::Values(
        PowerCase{true, 800, 100, 10, false, "0.80", "36.87"},
        PowerCase{true, 1385.64, 100, 10, true, "0.80", "36.87"},
        PowerCase{true, 1000, 100, 10, false, "1.00", "0.00"},
        PowerCase{true, 0, 100, 10, false, "0.00", "90.00"},
        // The cosine is kept to two decimals before the sine is taken.
        PowerCase{true, 1004, 100, 10, false, "1.00", "0.00"},
        PowerCase{true, 500, 100, 10, false, "0.50", "60.00"},
        PowerCase{false, 600, 100, 10, false, "0.799998928148509", "36.87"},
        // A right angle: the cosine of the radian text 1.5707963267949.
        PowerCase{false, 1000, 100, 10, false, "-3.49148133884313E-15", "90.00"},
        PowerCase{false, 0, 100, 10, false, "1", "0.00"}));

struct FailureCase {
    bool active;
    double power, voltage, current;
};

TEST(PowerFactorFromPowerFailures, Throw) {
    const FailureCase cases[] = {
        {true, 1100, 100, 10},  // a cosine above 1
        {true, 800, 0, 10},     // no divisor
        {true, 800, 100, 0},
        {false, 1100, 100, 10},
        {false, 600, 0, 10},
        {true, 1e308, 1e-300, 1e-300},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.power);
        if (c.active)
            EXPECT_THROW(PowerFactorFromActivePower(c.power, c.voltage, c.current, false), CalcError);
        else
            EXPECT_THROW(PowerFactorFromReactivePower(c.power, c.voltage, c.current, false), CalcError);
    }
}

TEST(PowerFactorFromMeterReadings, CosineOfTheRoundedAngle) {
    // The radian value is not passed through text here.
    EXPECT_EQ(PowerFactorFromMeterReadings(1000, 750), "0.799998928148508");
    EXPECT_EQ(PowerFactorFromMeterReadings(1000, 0), "1");
    EXPECT_EQ(PowerFactorFromMeterReadings(1000, 1000), "0.707106781186547");
    EXPECT_THROW(PowerFactorFromMeterReadings(0, 750), CalcError);
}

TEST(PowerFactorText, CosineThenPhase) {
    EXPECT_EQ(PowerFactorText({"0.80", "36.87"}),
              "Cosinüs Değeri  0.80\nVe Akım ve Gerilim Arasındaki Faz Farkı 36.87 Derecedir...");
}

} // namespace
