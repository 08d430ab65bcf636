#include "circuits/air_core_coil.h"
#include "circuits/led_resistor.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_symbols_guard.h"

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

// A list row outside the table, nothing chosen (-1) among them, is a
// calculation error, never a read past the table.
TEST(LedKindTable, RowOutsideTheTableFails) {
    EXPECT_STREQ(LedKindAt(0).text, "Standard-Standart");
    EXPECT_EQ(LedKindAt(5).volts, 3.3);
    for (int row : {-1, 6})
        EXPECT_THROW(LedKindAt(row), CalcError) << row;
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
    EXPECT_EQ(t[25].coefficient, 0.58);  // Nagaoka's K for 1.6 (0.595 lies between 1.4 and 1.6)
    EXPECT_STREQ(t[26].text, "1,70");
    EXPECT_EQ(t[26].coefficient, 0.565);
    EXPECT_STREQ(t[55].text, "40,00");
    EXPECT_EQ(t[55].coefficient, 0.0728);  // Nagaoka's K for 40 (0.0808 is the one for 35)
    EXPECT_STREQ(t[58].text, "100,00");
    EXPECT_EQ(t[58].coefficient, 0.035);
    // Each row's ratio is the number its item spells with a decimal comma,
    // and the ratios rise strictly.
    EXPECT_EQ(t[1].ratio, 0.05);
    EXPECT_EQ(t[21].ratio, 1.1);
    EXPECT_EQ(t[58].ratio, 100);
    for (size_t i = 0; i < t.size(); ++i) {
        std::string spelled = t[i].text;
        for (char& c : spelled)
            if (c == ',')
                c = '.';
        EXPECT_EQ(t[i].ratio, LeadingNumber(spelled)) << t[i].text;
        if (i > 0) {
            EXPECT_LT(t[i - 1].ratio, t[i].ratio) << t[i].text;
        }
    }
}

class NagaokaRatioSymbols : public NumberSymbolsTest {};

// The ratios are numbers of their rows, not the items' texts read back: the
// lookup finds the same row under either symbol.
TEST_F(NagaokaRatioSymbols, SameRowUnderEitherDecimalSymbol) {
    for (bool comma : {false, true}) {
        useDecimalComma(comma);
        EXPECT_EQ(NagaokaCoefficientFor(0.05).item, 1) << comma;
        EXPECT_EQ(NagaokaCoefficientFor(0.2).item, 4) << comma;
        EXPECT_EQ(NagaokaCoefficientFor(100).item, 58) << comma;
    }
}

// A ratio the table holds takes its own row; between two rows the list shows
// the nearer row and the coefficient is interpolated up to 50. Between 50 and
// 100 and beyond the last row K follows the flat-coil limit (2 / (π x))
// (ln 4x - 0.5), which is 0.03496 at 100: ln 400 = 5.991465, less 0.5 is
// 5.491465, times 2 / 100π = 0.0063662 gives 0.0349597, so the row's 0.035
// meets it within 0.12 %; at 50 it gives 0.0063662 x 2 x (ln 200 - 0.5) =
// 0.0127324 x 4.7983174 = 0.0610941, 0.01 % under the row's 0.0611.
TEST(NagaokaCoefficientTable, LookupMatchesOrInterpolates) {
    struct Case {
        double ratio;
        const char* item;
        double coefficient;
    };
    const Case cases[] = {
        {0, "0,00", 1},                 // r = 0
        {0.2, "0,20", 0.92},            // a tabulated ratio is not passed over
        {1, "1,00", 0.688},
        {0.21, "0,20", 0.9164},         // 0.92 - 0.2 x 0.018
        {0.24, "0,25", 0.9056},         // 0.92 - 0.8 x 0.018
        {1.45, "1,40", 0.604},          // 0.612 - 0.25 x 0.032, across the missing 1.50
        {1.5, "1,60", 0.596},           // 0.612 - 0.5 x 0.032; exactly midway: the upper row is shown
        {1.6, "1,60", 0.58},
        {35, "40,00", 0.0819},          // 0.091 - 0.5 x 0.0182, midway between 30 and 40
        {40, "40,00", 0.0728},
        {42.5, "45,00", 0.0696},        // 0.0728 - 0.5 x 0.0064
        {50, "50,00", 0.0611},
        // Between 50 and 100 the flat-coil limit, not the straight line
        // 0.0611 - t x 0.0261 (0.05588 at 60, 0.04805 at 75: 8.8 % high).
        // 50.5: (2 / 50.5π) x (ln 202 - 0.5) = 0.0126063321 x 4.80826770 = 0.0606146195
        {50.5, "50,00", 0.0606146195446},
        // 60: (2 / 60π) x (ln 240 - 0.5) = 0.0106103295 x 4.98063892 = 0.0528462203
        {60, "50,00", 0.0528462202937},
        // 70: (2 / 70π) x (ln 280 - 0.5) = 0.00909456818 x 5.13478960 = 0.0466986941
        {70, "50,00", 0.0466986941189},
        // 75: (2 / 75π) x (ln 300 - 0.5) = 0.00848826363 x 5.20378247 = 0.0441710775;
        // exactly midway the upper row is shown
        {75, "100,00", 0.0441710775262},
        // 99.99: (2 / 99.99π) x (ln 399.96 - 0.5) = 0.00636683441 x 5.49136454 = 0.0349626087
        {99.99, "100,00", 0.0349626087087},
        {100, "100,00", 0.035},
        // Beyond the table: its last row is shown, never an earlier coil's.
        // 120: (2 / 120π) x (ln 480 - 0.5) = 0.00530516477 x 5.67378610 = 0.0301003701
        {120, "100,00", 0.0301003701494},
        // 300: (2 / 300π) x (ln 1200 - 0.5) = 0.00212206591 x 6.59007684 = 0.0139845774,
        // 2.5 times below the row's 0.035
        {300, "100,00", 0.0139845773836},
        {-0.5, "0,00", 1},
    };
    const auto& t = NagaokaCoefficientTable();
    for (const Case& c : cases) {
        const NagaokaLookup k = NagaokaCoefficientFor(c.ratio);
        EXPECT_STREQ(t.at(size_t(k.item)).text, c.item) << c.ratio;
        EXPECT_NEAR(k.coefficient, c.coefficient, 1e-12) << c.ratio;
    }
}

TEST(AirCoreCoil, SingleLayerWorkedExamples) {
    struct Case {
        double r, l, n;
        const char *nagaoka, *wire, *empirical;
    };
    const Case cases[] = {
        {1, 10, 100, "36.322", "0.1", "36.147"},        // ratio 0.2, K = 0.92
        {5, 10, 100, "679.056", "0.1", "679.31"},       // ratio 1, K = 0.688
        {7.25, 10, 100, "1253.401", "0.1", "1253.23"},  // ratio 1.45, K = 0.604: 0.604 x 2075.1675
        {30, 1, 10, "187.773", "0.1", "126.643"},       // ratio 60: 0.0528462203 x 3553.2 = 187.77318
        // ratio 70: 0.0466986941 x 4836.3 = 225.84889 (245.007 with the straight line's 0.05066)
        {35, 1, 10, "225.849", "0.1", "148.508"},
        {0, 10, 100, "0", "0.1", "0"},
        // L = K x N² x 0.00987 x r² x 4 / l; for r 20, l 1, N 10 that is K x 1579.2.
        {20, 1, 10, "114.966", "0.1", "82.947"},        // ratio 40: 0.0728 x 1579.2 = 114.96576
        {0.8, 1, 10, "1.465", "0.1", "1.466"},          // ratio 1.6: 0.58 x 2.52672 = 1.4654976
        {60, 1, 10, "427.811", "0.1", "257.891"},       // ratio 120: 0.0301003701 x 14212.8 = 427.81054
        {150, 1, 10, "1242.25", "0.1", "651.838"},      // ratio 300: 0.0139845774 x 88830 = 1242.25001
    };
    for (const Case& c : cases) {
        const double k = NagaokaCoefficientFor(CoilRatio(c.r, c.l)).coefficient;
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
