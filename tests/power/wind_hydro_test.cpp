/*
 * Checks the wind and hydro calculations and their report lines: the percent list's digits, wind
 * power from a rotor diameter and the diameter for a power, hydro power, flow and rotor size, with
 * CalcError on empty or unparsable text and out-of-range numbers. Whole reports are compared with
 * stored expected lines, then single formula lines under each decimal symbol.
 */
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_symbols_guard.h"
#include "common/value_lists.h"
#include "ac_expected_reports.h"
#include "power/wind_hydro.h"

#include <gtest/gtest.h>

using namespace korvalis::wind_hydro;

// The 100 entries run down from 100, so entry 0 gives "100" and entry 99 gives "1".
TEST(WindHydro, PercentDigitsOfEveryEntry) {
    const auto list = korvalis::PercentList();
    ASSERT_EQ(list.size(), 100u);
    for (size_t k = 0; k < list.size(); ++k)
        EXPECT_EQ(PercentDigits(list[k]), std::to_string(100 - k)) << list[k];
}

TEST(WindHydro, WindPowerFromDiameter) {
    struct Row {
        const char *d, *v, *eff, *power, *area;
    };
    // Power scales with efficiency: 29.6881 kW at 35 % becomes 84.823 at 100 % (trailing zero
    // dropped) and 4.2412 at 5 %. For 2 m, 1 m/s and 1 %: 0.625 × π × 1 × 0.01 / 1000 ≈ 0.00002
    // kW, which prints as 0 at four decimals.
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
    EXPECT_THROW(PowerFromDiameter(".", "12", "35"), korvalis::CalcError);
}

TEST(WindHydro, DiameterForPower) {
    // 10000 W at 35 % needs 10000 / 0.35 = 28571.4285714286 W before the diameter is solved.
    const WindDiameter d = DiameterForPower("10000", "12", "35");
    EXPECT_EQ(korvalis::NumberToText(d.requiredPower), "28571.4285714286");
    EXPECT_EQ(d.diameter, "5.8038");
    EXPECT_THROW(DiameterForPower("", "12", "35"), korvalis::CalcError);
}

TEST(WindHydro, HydroFlowAndRotor) {
    EXPECT_EQ(HydroPower("60", "10", "2"), "117.72");
    // 100 % of 12.5 × 1 × 9.81 gives 122.625 kW.
    EXPECT_EQ(HydroPower("100", "12.5", "1"), "122.625");
    for (auto [h, q] : {std::pair{"", "2"}, {"10", ""}, {".", "2"}})
        EXPECT_THROW(HydroPower("60", h, q), korvalis::CalcError);
    EXPECT_EQ(Flow(5, 2.5), 12.5);
    // 1e200 × 1e200 overflows a double to infinity, and Flow throws for it.
    EXPECT_THROW(Flow(1e200, 1e200), korvalis::CalcError);
    // 11.28 matches √(4 × 100 / π) = 11.284 at two decimals.
    EXPECT_EQ(RotorDiameter(100), 11.28);
    EXPECT_THROW(RotorDiameter(-1), korvalis::CalcError);
}

TEST(WindHydro, WindReportLines) {

    const WindPower w = PowerFromDiameter("10", "12", "35");
    // The first argument picks the report: true for power from a diameter, false for the diameter
    // for a power.
    EXPECT_EQ(WindReportLines(true, "10", "%35", "12", "35", w.area, w.power), expected::WindFromDiameter());


    const WindDiameter d = DiameterForPower("10000", "12", "35");
    EXPECT_EQ(WindReportLines(false, "10000", "%35", "12", "35", d.requiredPower, d.diameter), expected::WindForPower());
}

TEST(WindHydro, HydroReportLines) {

    EXPECT_EQ(HydroReportLines("10", "2", "%60", "60", "117.72"), expected::Hydro());
}

// The wind report's formula lines: the power's symbol line divides by 1000 as
// its kW result does, the rotor's size is its diameter D, and every constant
// (0.625 half the air density, 3.14 for π, 9.81 for g) is written with the
// decimal symbol in force, like the numbers beside it.
using WindHydroFormulaLines = NumberSymbolsTest;

TEST_F(WindHydroFormulaLines, WindAndHydroReports) {
    struct Row {
        const char* what;
        bool decimalComma;
        int report;  // 0 power from the diameter, 1 diameter for a power, 2 hydro
        std::vector<std::pair<size_t, std::string>> lines;  // 0-based index, text
    };
    // D 10 m: A = 10² × π / 4 = 78.5398 m²; W = 0.625 × 78.5398 × 12³ × 0.35 = 29688 W
    // = 29.6881 kW. 10000 W at 35 %: 28571.43 W, D = √(28571.43 / (0.625 × 12³) × 4 / π)
    // = 5.8038 m. Hydro: 0.60 × 10 × 2 × 9.81 = 117.72 kW.
    const Row rows[] = {
        {"power, decimal point", false, 0,
         {{8, "A = (3.14 / 4) x 10 ^ 2"},
          {11, "Türbinin Üreteceği Güç = (0.625 x Rotor Süpürme Alanı x Rüzgar Hızı ^ 3) x ( Türbin Verimi / 100) / "
               "1000"},
          {12, "W = (0.625 x A x V ^ 3) x (Türbin Verimi / 100) / 1000"},
          {13, "W = (0.625 x 78.5398163397447 x 12 ^ 3) x (35 / 100) / 1000"},
          {14, "W = 29.6881 Kilowatt"}}},
        {"power, decimal comma", true, 0,
         {{8, "A = (3,14 / 4) x 10 ^ 2"},
          {9, "A = 78,5398163397447"},
          {11, "Türbinin Üreteceği Güç = (0,625 x Rotor Süpürme Alanı x Rüzgar Hızı ^ 3) x ( Türbin Verimi / 100) / "
               "1000"},
          {12, "W = (0,625 x A x V ^ 3) x (Türbin Verimi / 100) / 1000"},
          {13, "W = (0,625 x 78,5398163397447 x 12 ^ 3) x (35 / 100) / 1000"},
          {14, "W = 29,6881 Kilowatt"}}},
        {"diameter, decimal point", false, 1,
         {{11, "Türbinin Rotor Çapı = Karekök (((Türbin Verimine Göre Olması Gereken Güç / (0.625 x (Rüzgar Hızı ^ 3)) "
               "x 4) / Pi))"},
          {12, "D = Karekök (((%W / (0.625 x (Rüzgar Hızı ^ 3)) x 4) / 3.14))"},
          {13, "D = Karekök ((( 28571.4285714286 / ( 0.625 x (12 ^ 3 )) x 4) / 3.14))"},
          {14, "D = 5.8038 Metre"}}},
        {"diameter, decimal comma", true, 1,
         {{9, "%W = 28571,4285714286"},
          {11, "Türbinin Rotor Çapı = Karekök (((Türbin Verimine Göre Olması Gereken Güç / (0,625 x (Rüzgar Hızı ^ 3)) "
               "x 4) / Pi))"},
          {12, "D = Karekök (((%W / (0,625 x (Rüzgar Hızı ^ 3)) x 4) / 3,14))"},
          {13, "D = Karekök ((( 28571,4285714286 / ( 0,625 x (12 ^ 3 )) x 4) / 3,14))"},
          {14, "D = 5,8038 Metre"}}},
        {"hydro, decimal point", false, 2, {{8, "Pe = (60 / 100) x 10 x 2 x 9.81"}}},
        {"hydro, decimal comma", true, 2, {{8, "Pe = (60 / 100) x 10 x 2 x 9,81"}, {9, "Pe = 117,72 Kilowatt"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row sets its own symbol, so a comma row never leaves the comma in force for the
        // next point row.
        useDecimalComma(r.decimalComma);
        std::vector<std::string> lines;
        if (r.report == 0) {
            const WindPower w = PowerFromDiameter("10", "12", "35");
            lines = WindReportLines(true, "10", "%35", "12", "35", w.area, w.power);
        } else if (r.report == 1) {
            const WindDiameter d = DiameterForPower("10000", "12", "35");
            lines = WindReportLines(false, "10000", "%35", "12", "35", d.requiredPower, d.diameter);
        } else {
            lines = HydroReportLines("10", "2", "%60", "60", HydroPower("60", "10", "2"));
        }
        // Wind reports have 15 lines and hydro ones 10; asserting the size first keeps the indexed
        // reads below inside the vector.
        ASSERT_EQ(lines.size(), r.report == 2 ? 10u : 15u);
        // Indexes are 0-based, but the failure message names the 1-based line.
        for (const auto& [at, text] : r.lines)
            EXPECT_EQ(lines[at], text) << "line " << at + 1;
    }
}
