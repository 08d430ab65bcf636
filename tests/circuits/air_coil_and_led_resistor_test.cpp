#include "circuits/air_core_coil.h"
#include "circuits/led_resistor.h"
#include "common/calc_error.h"
#include "common/number_format.h"

#include <gtest/gtest.h>

using namespace korvalis;

namespace {
std::string Shown(double x, int decimals = -1) { return NumberToText(decimals < 0 ? x : RoundToDecimals(x, decimals)); }
}

TEST(LedKindTable, KindsInListOrder) {
    const auto& t = LedKindTable();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_STREQ(t[0].text, "Standard-Standart");
    EXPECT_STREQ(t[1].text, "Low Current-Alçak Akım");
    EXPECT_EQ(t[1].milliamps, 2);
    EXPECT_STREQ(t[3].text, "Super Bright-Süper Parlaklık");
    EXPECT_EQ(t[3].volts, 1.8);
    EXPECT_STREQ(t[5].text, "Standard Blue-Standart Mavi");
    EXPECT_EQ(t[5].volts, 3.3);
    EXPECT_EQ(t[5].milliamps, 30);
}

TEST(LedSeriesResistor, WorkedExamples) {
    struct Case {
        double source, led, milliamps;
        const char* ohms;
        const char* watts;
    };
    const Case cases[] = {
        {12, 2, 20, "500", "0.2"},
        {5, 3.3, 30, "56.6666666666667", "0.051"},
        {1.5, 2, 20, "-25", "-0.01"},  // source below the LED: negative, no failure
    };
    for (const Case& c : cases) {
        const std::string ohms = Shown(LedSeriesResistance(c.source, c.led, c.milliamps));
        EXPECT_EQ(ohms, c.ohms) << c.source;
        // The power is computed from the resistance as the box shows it.
        EXPECT_EQ(Shown(LedResistorPower(c.milliamps, TextToNumber(ohms))), c.watts) << c.source;
    }
    EXPECT_THROW(LedSeriesResistance(12, 2, 0), CalcError);
}

// The whole report is checked byte for byte through the window; here the
// lines that carry the current of the calculation.
TEST(LedSeriesResistor, ReportLinesCarryTheCurrent) {
    const auto lines = LedReportLines({"5", "3.3", "30", "56.6666666666667", "0.051", 0.03});
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[3], "LED'in İhtiyaç Duyduğu Akım: 30 miliAmper = 0.03 Amper'dir.");
    EXPECT_EQ(lines[6], "R = (5 - 3.3) / 0.03");
    EXPECT_EQ(lines[7], "R = 56.6666666666667 Ohm");
    EXPECT_EQ(lines[10], "W = (0.03^2) x 56.6666666666667");
    EXPECT_EQ(lines[11], "W = 0.051 Watt");
}

TEST(NagaokaCoefficientTable, ItemsAndRatios) {
    const auto& t = NagaokaCoefficientTable();
    ASSERT_EQ(t.size(), 59u);
    EXPECT_STREQ(t[0].text, "0,00");
    EXPECT_EQ(t[0].coefficient, 1);
    EXPECT_STREQ(t[25].text, "1,60");  // there is no item for 1.50
    EXPECT_EQ(t[25].coefficient, 0.595);
    EXPECT_STREQ(t[26].text, "1,70");
    EXPECT_EQ(t[26].coefficient, 0.565);
    EXPECT_STREQ(t[58].text, "100,00");
    EXPECT_EQ(t[58].coefficient, 0.035);
    // Ratios read with a decimal comma and strictly rising.
    EXPECT_EQ(NagaokaRatio(t[1]), 0.05);
    EXPECT_EQ(NagaokaRatio(t[58]), 100);
    for (size_t i = 1; i < t.size(); ++i)
        EXPECT_LT(NagaokaRatio(t[i - 1]), NagaokaRatio(t[i])) << t[i].text;
}

TEST(NagaokaCoefficientTable, LookupTakesFirstStrictlyGreaterRatio) {
    struct Case {
        double ratio;
        const char* item;
    };
    const Case cases[] = {
        {0, "0,05"},        // r = 0
        {0.2, "0,25"},      // an equal ratio is passed over
        {0.21, "0,25"},
        {1, "1,10"},
        {1.5, "1,60"},
        {50, "100,00"},
        {99.99, "100,00"},
        {100, "100,00"},    // beyond the table: its last item, never an earlier coil's
        {120, "100,00"},
        {-0.5, "0,00"},
    };
    const auto& t = NagaokaCoefficientTable();
    for (const Case& c : cases)
        EXPECT_STREQ(t.at(size_t(NagaokaIndexFor(c.ratio))).text, c.item) << c.ratio;
}

TEST(AirCoreCoil, SingleLayerWorkedExamples) {
    struct Case {
        double r, l, n;
        const char *nagaoka, *wire, *empirical;
    };
    const Case cases[] = {
        {1, 10, 100, "35.611", "0.1", "36.147"},
        {0, 10, 100, "0", "0.1", "0"},
        {60, 1, 10, "497.448", "0.1", "257.891"},  // ratio 120: the last item, K = 0.035
    };
    const auto& t = NagaokaCoefficientTable();
    for (const Case& c : cases) {
        const double k = t.at(size_t(NagaokaIndexFor(CoilRatio(c.r, c.l)))).coefficient;
        EXPECT_EQ(Shown(NagaokaInductance(k, c.r, c.l, c.n), 3), c.nagaoka) << c.r;
        EXPECT_EQ(Shown(SingleLayerMaxWireDiameter(c.l, c.n), 3), c.wire) << c.r;
        EXPECT_EQ(Shown(SingleLayerEmpiricalInductance(c.r, c.l, c.n), 3), c.empirical) << c.r;
    }
    EXPECT_THROW(CoilRatio(1, 0), CalcError);
    EXPECT_THROW(SingleLayerMaxWireDiameter(10, 0), CalcError);
}

TEST(AirCoreCoil, MultiLayer) {
    EXPECT_EQ(Shown(MultiLayerInductance(2, 1, 0.5, 200), 3), "1938.462");
    EXPECT_EQ(Shown(MultiLayerMaxWireDiameter(1, 0.5, 200), 3), "0.05");
    EXPECT_EQ(Shown(MultiLayerInductance(2, 1, 0.5, 0), 3), "0");
    EXPECT_THROW(MultiLayerMaxWireDiameter(1, 0.5, 0), CalcError);
    EXPECT_THROW(MultiLayerInductance(0, 0, 0, 10), CalcError);
}
