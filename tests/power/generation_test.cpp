/*
 * Checks the wind and hydro generation calculations against worked numbers. These are power from a
 * rotor diameter, the diameter for a wanted power, hydro power, river flow and the rotor for a
 * swept area. Powers and diameters come back as text, while area, required power and flow come
 * back as doubles. Empty or unreadable input throws CalcError. The report tests pass a
 * calculation's own results into WindReportLines and HydroReportLines.
 */
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/value_lists.h"
#include "ac_expected_reports.h"
#include "power/generation.h"

#include <gtest/gtest.h>

using namespace korvalis::gen;

// The list runs downward, so entry k gives the digits of 100 − k: entry 0 is "100" and entry 99 is
// "1".
TEST(Generation, PercentDigitsOfEveryEntry) {
    const auto list = korvalis::PercentList();
    ASSERT_EQ(list.size(), 100u);
    for (size_t k = 0; k < list.size(); ++k)
        EXPECT_EQ(PercentDigits(list[k]), std::to_string(100 - k)) << list[k];
}

TEST(Generation, WindPowerFromDiameter) {
    struct Row {
        const char *d, *v, *eff, *power, *area;
    };
    // Power keeps four decimals at most: 29.68805 becomes 29.6881, and 84.8230 is written
    // "84.823". With 2 m at 1 m/s and 1 %, 0.625 × π × 0.01 / 1000 rounds to "0".
    const Row rows[] = {
        {"10", "12", "35", "29.6881", "78.5398163397447"},
        {"10", "12", "100", "84.823", "78.5398163397447"},
        {"10", "12", "5", "4.2412", "78.5398163397447"},
        {"2", "1", "1", "0", "3.14159265358979"},
    };
    for (const Row& r : rows) {
        const WindPower w = PowerFromDiameter(r.d, r.v, r.eff);
        EXPECT_EQ(w.power, r.power) << r.d << " " << r.eff;
        EXPECT_EQ(korvalis::NumberToText(w.area), r.area);
    }
    EXPECT_THROW(PowerFromDiameter("", "12", "35"), korvalis::CalcError);
    // "." has no digits, so it fails like an empty box.
    EXPECT_THROW(PowerFromDiameter(".", "12", "35"), korvalis::CalcError);
}

TEST(Generation, DiameterForPower) {
    const WindDiameter d = DiameterForPower("10000", "12", "35");
    // 10000 / 0.35 is the power the rotor must catch; only the diameter is rounded.
    EXPECT_EQ(korvalis::NumberToText(d.requiredPower), "28571.4285714286");
    EXPECT_EQ(d.diameter, "5.8038");
    EXPECT_THROW(DiameterForPower("", "12", "35"), korvalis::CalcError);
}

TEST(Generation, HydroFlowAndRotor) {
    EXPECT_EQ(HydroPower("60", "10", "2"), "117.72");
    // The first argument is the percent: 1.00 × 9.81 × 12.5 × 1 = 122.625.
    EXPECT_EQ(HydroPower("100", "12.5", "1"), "122.625");
    for (auto [h, q] : {std::pair{"", "2"}, {"10", ""}, {".", "2"}})
        EXPECT_THROW(HydroPower("60", h, q), korvalis::CalcError);
    EXPECT_EQ(Flow("5", "2.5"), 12.5);
    EXPECT_THROW(Flow("", "2.5"), korvalis::CalcError);
    // √(400 / π) = 11.2838 rounds to 11.28. A negative area such as -1 is refused.
    EXPECT_EQ(RotorDiameter("100"), 11.28);
    for (const char* bad : {"", "x", "-1"})
        EXPECT_THROW(RotorDiameter(bad), korvalis::CalcError) << bad;
}

TEST(Generation, WindReportLines) {

    const WindPower w = PowerFromDiameter("10", "12", "35");
    // The true form takes the area and power text from the diameter calculation; the false form
    // takes the required power and diameter.
    EXPECT_EQ(WindReportLines(true, "10", "%35", "12", "35", w.area, w.power), expected::WindFromDiameter());


    const WindDiameter d = DiameterForPower("10000", "12", "35");
    EXPECT_EQ(WindReportLines(false, "10000", "%35", "12", "35", d.requiredPower, d.diameter), expected::WindForPower());
}

TEST(Generation, HydroReportLines) {

    EXPECT_EQ(HydroReportLines("10", "2", "%60", "60", "117.72"), expected::Hydro());
}
