#include "common/calc_error.h"
#include "common/number_format.h"
#include "number_symbols_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace korvalis;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
    double value;
    const char* text;
};

} // namespace

TEST(NumberToText, FifteenSignificantDigitsPlainOrExponent)
{
    const TextCase cases[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {100000000000000, "100000000000000"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // rounding to 15 digits carries into the exponent
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {2.0 / 3 * 1e-5, "6.66666666666667E-06"},
        {-2.5, "-2.5"},
        {-1.5e-7, "-1.5E-07"},
        {1.25e300, "1.25E+300"},
        {4e-300, "4E-300"},
        {1234.5, "1234.5"},
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToText(c.value), c.text) << c.text;
}

TEST(NumberToText, NonFiniteValueCannotBeShown)
{
    EXPECT_THROW(NumberToText(kInf), CalcError);
    EXPECT_THROW(NumberToText(-kInf), CalcError);
    EXPECT_THROW(NumberToText(kNan), CalcError);
}

TEST(RoundToDecimals, HalfGoesToEven)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.125, 2, 0.12},
        {36.8698976458, 2, 36.87},
        {1.005, 2, 1},  // 100.49999999999999 after the multiplication
        {-0.004, 2, 0},
        {7, 3, 7},
        {1e300, 12, 1e300},  // scaling would overflow; nothing is left to round
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToDecimals(c.x, c.n), c.expected) << c.x << " to " << c.n;
    EXPECT_EQ(NumberToText(RoundToDecimals(2.5, 2)), "2.5");
}

TEST(TextToNumber, ReadsTheTextsANumberBoxCanHold)
{
    const TextCase cases[] = {
        {12, "12"},
        {12.5, "12.5"},
        {0.5, ".5"},
        {5, "5."},
        {7, "  7 "},
        {-3, "-3"},
        {3, "+3"},
        {1234.5, "1,234.5"},
        {1234567, "1,234,567"},
        {1500, "1.5E3"},
        {0.02, "2e-2"},
        {0, "-0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, UnreadableTextFails)
{
    for (const char* text : {"", "  ", ".", "-", "+.", "abc", "1.2.3", "12a", "1 2", "1,,2", ",5", "5,",
                             "1e", "1e+", "e5", "1e400", "-1e400", "--1",
                             // a grouping symbol not between groups of three digits is no grouping
                             "12,5", "0,5", "1,23", "1,2345", "1234,567", "1,234,56", "1,23.5", "12,5e3"})
        EXPECT_THROW(TextToNumber(text), CalcError) << '"' << text << '"';
}

TEST_F(NumberSymbolsTest, TurkishSymbolsReadDotAsGrouping)
{
    useTurkishSymbols();
    EXPECT_THROW(TextToNumber("12.5"), CalcError);
    EXPECT_EQ(TextToNumber("12.500"), 12500);
    EXPECT_EQ(TextToNumber("12,5"), 12.5);
    EXPECT_EQ(TextToNumber("1.234,5"), 1234.5);
    EXPECT_EQ(TextToNumber(",5"), 0.5);
    EXPECT_THROW(TextToNumber("."), CalcError);
    EXPECT_THROW(TextToNumber(".5"), CalcError);
}

// A number typed into a box without key filter: both separators are the
// decimal point, whatever the user's symbols.
TEST(TypedNumber, CommaAndPointAreDecimal)
{
    const TextCase cases[] = {
        {12.5, "12,5"}, {12.5, "12.5"}, {0.5, ",5"}, {1, "1,000"}, {-3.25, " -3,25 "}, {380, "380"}, {1500, "1,5E3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedNumber(c.text), c.value) << '"' << c.text << '"';
    for (const char* text : {"", ",", "1,234.5", "1.234,5", "1,2,3", "12 5", "abc"})
        EXPECT_THROW(TypedNumber(text), CalcError) << '"' << text << '"';
}

TEST_F(NumberSymbolsTest, TypedNumberIgnoresTheUserSymbols)
{
    useTurkishSymbols();
    EXPECT_EQ(TypedNumber("12.5"), 12.5);
    EXPECT_EQ(TypedNumber("12,5"), 12.5);
}

TEST_F(NumberSymbolsTest, TurkishSymbolsWriteCommaAsDecimal)
{
    useTurkishSymbols();
    EXPECT_EQ(NumberToText(1234.5), "1234,5");
    EXPECT_EQ(NumberToText(2.0 / 3 * 1e-5), "6,66666666666667E-06");
    EXPECT_EQ(FormatWithPattern(1234.5, "#,0.00"), "1.234,50");
    EXPECT_EQ(FormatWithPattern(0.8, "#,0.00"), "0,80");
}

TEST_F(NumberSymbolsTest, LeadingNumberIgnoresTheUserSymbols)
{
    useTurkishSymbols();
    EXPECT_EQ(LeadingNumber("12.5"), 12.5);
    EXPECT_EQ(LeadingNumber("12,5"), 12);
}

TEST(LeadingNumber, ReadsWhatLeadsAndNeverFails)
{
    const TextCase cases[] = {
        {12.5, "12.5"},
        {123, "  1 2 3"},
        {123, "1\t2\n3"},
        {45.5, "45.5abc"},
        {1000, "1e3"},
        {1000, "1D3"},
        {0.01, "1d-2"},
        {1, "1e"},
        {1, "1E+x"},
        {-5, "-5"},
        {-4, "- 4"},
        {1, "1,5"},
        {1.2, "1.2.3"},
        {0.5, ".5"},
        {0, "."},
        {0, ""},
        {0, "abc"},
        {0, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(LeadingNumber("1e999"), kInf);
}

TEST(FormatWithPattern, FifteenDigitsThenHalfAwayFromZero)
{
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {1234.5, "#,0.00", "1,234.50"},
        {1234.5, "#0.00", "1234.50"},
        {1234567.891, "#,0", "1,234,568"},
        {0.7999999999999998, "#,0.00", "0.80"},
        {-7.5287e-16, "#,0.00", "-0.00"},
        {-0.0, "0.00", "0.00"},
        {0, "#,0.00", "0.00"},
        {2.675, "0.00", "2.68"},    // 2.67499999... in binary, 2.675 at 15 digits
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {999.995, "#,0.00", "1,000.00"},
        {0.05, "0.0", "0.1"},
        {1.0005, "0.000", "1.001"},
        {100, "%#,0", "%100"},
        {5, "%#,0", "%5"},
        {-5, "%#,0", "-%5"},
        {1e20, "#,0", "100,000,000,000,000,000,000"},
        {0.5, "#.00", ".50"},
        {1.5, "0.0#", "1.5"},
        {1.256, "0.0#", "1.26"},
        {12, "0.00 mm", "12.00 mm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatWithPattern(c.value, c.pattern), c.text) << c.value << " by " << c.pattern;
}

TEST(FormatWithPattern, FailsWithoutAWritableNumberOrPattern)
{
    EXPECT_THROW(FormatWithPattern(kInf, "#,0.00"), CalcError);
    EXPECT_THROW(FormatWithPattern(kNan, "#,0.00"), CalcError);
    EXPECT_THROW(FormatWithPattern(1, "abc"), std::invalid_argument);
}

TEST(ToInteger16, NearestWithTiesToEvenInsideTheRange)
{
    EXPECT_EQ(ToInteger16(2.5), 2);
    EXPECT_EQ(ToInteger16(3.5), 4);
    EXPECT_EQ(ToInteger16(-2.5), -2);
    EXPECT_EQ(ToInteger16(2.6), 3);
    EXPECT_EQ(ToInteger16(32767.4), 32767);
    EXPECT_EQ(ToInteger16(-32768.5), -32768);
    for (double x : {32767.5, 32768.0, -32769.0, 1e10, kInf, -kInf, kNan})
        EXPECT_THROW(ToInteger16(x), CalcError) << x;
}
