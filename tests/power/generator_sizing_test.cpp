/*
 * Checks the generator sizing formulas: engine and generator power from a demand and factors, from
 * an inrush current and from a motor's start. It also checks the brand and starting-method tables
 * and their position lookups. Results are doubles compared through two, the two-decimal text. A
 * zero divisor or a position outside a table throws CalcError.
 */
#include "common/calc_error.h"
#include "common/number_format.h"
#include "power/generator_sizing.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace korvalis::generator_sizing;
using korvalis::CalcError;

// Rounds to two decimals and writes without trailing zeros, so 12.9954 becomes "13".
std::string two(double x) { return korvalis::NumberToText(korvalis::RoundToDecimals(x, 2)); }

TEST(GeneratorSizing, DemandPowerAndFactors) {
    // 100 × 0.8 × 1.25 / 0.95 / 1.0 = 105.26, and 100 / (0.93 × 0.96 × 0.96) × 1.15 = 134.18.
    EXPECT_EQ(two(EnginePowerFromDemand(100, 0.8, 1.0)), "105.26");
    EXPECT_EQ(two(GeneratorPowerFromDemand(100, 0.93, 0.96, 0.96)), "134.18");
    // A demand handed over with more decimals enters unchanged.
    EXPECT_EQ(two(EnginePowerFromDemand(12.3456, 0.8, 1.0)), "13");
}

TEST(GeneratorSizing, InrushCurrentChainsTheWrittenEnginePower) {
    // √3 × 380 × 100 × 0.8 = 52654.3 W, and 52654.3 / 0.65 gives 81.006 kW.
    const double engine = InrushEnginePower(InrushPower(100, 0.8), 65);
    EXPECT_EQ(two(engine), "81.01");
    // The generator is sized from the written 81.01 read back as a number: 81.01 / 0.8 = 101.2625,
    // shown as 101.26.
    EXPECT_EQ(two(GeneratorPowerFromEngine(korvalis::TextToNumber(two(engine)))), "101.26");
}

TEST(GeneratorSizing, MotorStarting) {
    struct Case {
        double p, eff, cos;
        int method;
        double ratio;
        const char* engine;
        const char* generator;
    };
    const Case cases[] = {
        {10, 90, 0.80, 0, 65, "52.35", "65.44"},
        {15, 90, 0.85, 1, 50, "39.22", "49.02"},
    };
    for (const Case& c : cases) {
        const double engine = BlockPower(MotorStartingPower(c.p, c.eff, c.cos, StartingMethodTable()[size_t(c.method)]), c.ratio);
        EXPECT_EQ(two(engine), c.engine);
        EXPECT_EQ(two(GeneratorPowerFromEngine(engine)), c.generator);
    }
}

TEST(GeneratorSizing, ZeroFactorsAndRatiosFail) {
    // Each of these zeros is a divisor somewhere in its formula.
    EXPECT_THROW(EnginePowerFromDemand(100, 0.8, 0), CalcError);
    EXPECT_THROW(GeneratorPowerFromDemand(100, 0.93, 0, 0.96), CalcError);
    EXPECT_THROW(InrushEnginePower(1000, 0), CalcError);
    EXPECT_THROW(MotorStartingPower(10, 0, 0.8, StartingMethodTable()[0]), CalcError);
    EXPECT_THROW(MotorStartingPower(10, 90, 0, StartingMethodTable()[0]), CalcError);
}

TEST(GeneratorSizing, BrandAndMethodTables) {
    // The percent inside each entry text must agree with the ratio beside it, and
    // BrandBlockRatio(i) returns row i's ratio.
    const std::pair<const char*, double> brands[] = {
        {"Cummins => %65", 65}, {"Caterpillar => %65", 65}, {"MTU => %65", 65}, {"Mitsubishi => %65", 65},
        {"Perkins => %55", 55}, {"Volvo => %50", 50}, {"John Deere => %50", 50}, {"Daewoo => %35", 35},
        {"Ricardo => %30", 30}, {"Yang Dong => %30", 30}, {"Wuxi => %30", 30},
    };
    ASSERT_EQ(BrandBlockRatioTable().size(), std::size(brands));
    for (size_t i = 0; i < std::size(brands); ++i) {
        EXPECT_STREQ(BrandBlockRatioTable()[i].entry, brands[i].first);
        EXPECT_EQ(BrandBlockRatioTable()[i].ratio, brands[i].second);
        EXPECT_EQ(BrandBlockRatio(int(i)), brands[i].second);
    }
    struct Method {
        const char* entry;
        double current, power;
    };
    const Method methods[] = {
        {"Direkt Yol Verme", 7, 0.35}, {"Yıldız Üçgen Yol Verme", 2.5, 0.4}, {"Oto Trafo Yol Verme", 4, 0.4},
        {"Elektronik Yumuşak Yol Verme", 3, 0.35}, {"İnverter Sürücü İle Yol Verme", 1.25, 0.8},
    };
    ASSERT_EQ(StartingMethodTable().size(), std::size(methods));
    for (size_t i = 0; i < std::size(methods); ++i) {
        EXPECT_STREQ(StartingMethodTable()[i].entry, methods[i].entry);
        EXPECT_EQ(StartingMethodTable()[i].currentFactor, methods[i].current);
        EXPECT_EQ(StartingMethodTable()[i].powerFactor, methods[i].power);
        // StartingMethodAt hands back the table's own row, not a copy, so the addresses match.
        EXPECT_EQ(&StartingMethodAt(int(i)), &StartingMethodTable()[i]);
    }
}

// A list position outside a table, nothing chosen (-1) included, is the
// lookup's own error.
TEST(GeneratorSizing, PositionsOutsideTheTablesFail) {
    // One past the end and a far position fail the same way as -1.
    for (int position : {-1, int(BrandBlockRatioTable().size()), 1000})
        EXPECT_THROW(BrandBlockRatio(position), CalcError) << position;
    for (int position : {-1, int(StartingMethodTable().size()), 1000})
        EXPECT_THROW(StartingMethodAt(position), CalcError) << position;
}

} // namespace
