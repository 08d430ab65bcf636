#include "common/calc_error.h"
#include "common/number_format.h"
#include "number_symbols_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Below the smallest full-precision double (DBL_MIN, 2.2250738585072014E-308)
// a double keeps only some of a number's digits (1e-320 is held as
// 9.99988867182683E-321): such a number, of either sign, is neither written
// nor read, under either decimal symbol. DBL_MIN and the next seven doubles
// up to 2.2250738585072048E-308 are read, but their 15 digits round down to
// 2.2250738585072E-308, a number below DBL_MIN: they are not written either.
// The smallest magnitude written is the eighth double above DBL_MIN,
// 2.2250738585072053E-308, written 2.22507385850721E-308, which reads back;
// so does every number written, and 0 of either sign. Rounded to the
// decimals a window shows, a value not written is 0, which is written;
// rounding without decimals leaves it as it is for a writer to refuse.
TEST_F(NumberSymbolsTest, NoNumberBelowFullPrecisionIsWrittenOrRead)
{
    const double kMin = std::numeric_limits<double>::min();
    const auto up = [](double x, int steps) {
        while (steps-- > 0)
            x = std::nextafter(x, 1.0);
        return x;
    };
    const double kLargestRefused = up(kMin, 7);  // 2.2250738585072048E-308
    const double kLeastWritten = up(kMin, 8);    // 2.2250738585072053E-308
    const double kLargestSubnormal = std::nextafter(kMin, 0.0);  // 2.2250738585072009E-308
    const double kDenormMin = std::numeric_limits<double>::denorm_min();  // 4.9406564584124654E-324
    struct Case {
        const char* name;
        double value;
        const char* given;        // a text that gives the value (with "." in force)
        bool read;                // whether the readers take that text
        const char* written;      // NumberToText with "." in force; nullptr: refused
        const char* twoDecimals;  // FormatWithPattern "0.00"; nullptr: refused
    };
    const Case cases[] = {
        {"DBL_MIN", kMin, "2.2250738585072014E-308", true, nullptr, nullptr},
        {"-DBL_MIN", -kMin, "-2.2250738585072014E-308", true, nullptr, nullptr},
        {"largest refused", kLargestRefused, "2.2250738585072048E-308", true, nullptr, nullptr},
        {"least written", kLeastWritten, "2.2250738585072053E-308", true, "2.22507385850721E-308", "0.00"},
        {"-least written", -kLeastWritten, "-2.2250738585072053E-308", true, "-2.22507385850721E-308", "0.00"},
        {"largest subnormal", kLargestSubnormal, "2.2250738585072009E-308", false, nullptr, nullptr},
        {"denorm_min", kDenormMin, "4.9406564584124654E-324", false, nullptr, nullptr},
        {"negative subnormal", -1e-320, "-1E-320", false, nullptr, nullptr},
        {"0", 0.0, "0", true, "0", "0.00"},
        {"-0", -0.0, "-0", true, "0", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool comma : {false, true}) {
            useDecimalComma(comma);
            const auto shown = [comma](std::string text) {
                if (comma)
                    std::replace(text.begin(), text.end(), '.', ',');
                return text;
            };
            if (c.read) {
                EXPECT_EQ(TextToNumber(shown(c.given)), c.value);
                EXPECT_EQ(TypedNumber(c.given), c.value);
                EXPECT_EQ(LeadingValue(shown(c.given), DecimalSymbolInForce()), c.value);
            } else {
                EXPECT_THROW(TextToNumber(shown(c.given)), CalcError);
                EXPECT_THROW(TypedNumber(c.given), CalcError);
                EXPECT_THROW(LeadingValue(shown(c.given), DecimalSymbolInForce()), CalcError);
            }
            if (c.written) {
                EXPECT_EQ(NumberToText(c.value), shown(c.written));
                EXPECT_EQ(NumberToText(c.value, SourceSymbols()), c.written);
                EXPECT_EQ(FormatWithPattern(c.value, "0.00"), shown(c.twoDecimals));
                // What is written reads back, as the value as written.
                EXPECT_EQ(TextToNumber(shown(c.written)), RoundToWrittenDigits(c.value));
                EXPECT_EQ(NumberToText(RoundToWrittenDigits(c.value)), shown(c.written));
            } else {
                EXPECT_THROW(NumberToText(c.value), CalcError);
                EXPECT_THROW(NumberToText(c.value, SourceSymbols()), CalcError);
                EXPECT_THROW(FormatWithPattern(c.value, "0.00"), CalcError);
                EXPECT_EQ(RoundToWrittenDigits(c.value), c.value);
                EXPECT_EQ(RoundToDecimalsKeepingDigits(c.value, 2), c.value);
                EXPECT_EQ(NumberToText(RoundToDecimals(c.value, 2)), "0");
            }
        }
    }
    useDecimalComma(false);
    // Below every double a number reads as 0 where it is read as a double
    // holds it; given as such, it is refused, and a 0 with an exponent is 0.
    for (const char* text : {"1e-400", "-1E-400", "0.1e-323"}) {
        EXPECT_THROW(TextToNumber(text), CalcError) << text;
        EXPECT_THROW(TypedNumber(text), CalcError) << text;
        EXPECT_THROW(LeadingValue(text, "."), CalcError) << text;
    }
    EXPECT_EQ(TextToNumber("0e-400"), 0);
    EXPECT_EQ(TextToNumber("0.000E5"), 0);
    // DBL_MIN's own 15 digits stand for a number below DBL_MIN; the next 15
    // digits up do not.
    EXPECT_THROW(TextToNumber("2.2250738585072E-308"), CalcError);
    EXPECT_GE(TextToNumber("2.22507385850721E-308"), kMin);
    // The program's own texts are read as ever: LeadingNumber never fails.
    EXPECT_EQ(LeadingNumber("1e-400"), 0);
    EXPECT_EQ(LeadingNumber("1e-320"), 1e-320);
    EXPECT_EQ(LeadingValue("abc", "."), 0);
    // A small value of full precision is written, and one a window rounds to
    // its decimals shows as 0.
    EXPECT_EQ(NumberToText(7.85e-7), "7.85E-07");
    EXPECT_EQ(NumberToText(RoundToDecimals(1.25e-159, 2)), "0");
    EXPECT_EQ(FormatWithPattern(1.25e-159, "0.00"), "0.00");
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

// A result rounded to n decimals of its unit keeps at least six significant
// digits: a value that has six at n decimals shows exactly as RoundToDecimals
// shows it, a smaller one is rounded at its sixth significant digit instead
// of vanishing.
TEST(RoundToDecimalsKeepingDigits, NeverFewerThanSixSignificantDigits)
{
    struct Case {
        double x;
        int n;
        const char* text;
        bool asBefore;  // the same double as RoundToDecimals(x, n)
    };
    const Case cases[] = {
        // Six or more significant digits at n decimals: untouched.
        {1.0 / 3, 6, "0.333333", true},
        {-2.0 / 3, 6, "-0.666667", true},
        {9.000009000009, 6, "9.000009", true},
        {123456.7891, 6, "123456.7891", true},
        {3183.09886183791, 12, "3183.09886183791", true},
        {1.0132118364233778e-6, 12, "1.013212E-06", true},   // seven digits at 12 decimals
        {4.5399929762484854e-7, 12, "4.53999E-07", true},    // exactly six at 12 decimals
        {9.99999996e-7, 6, "1E-06", true},                   // 9.99999|996 carries to 1.00000e-6
        {1e300, 12, "1E+300", true},                         // too large to scale
        {0.0, 12, "0", true},
        {-0.0, 6, "0", true},
        // Fewer than six at n decimals: rounded at the sixth digit.
        {0.0123456789, 6, "0.0123457", false},               // 0.012346 has five
        {1e-6 / 10, 6, "1E-07", false},                      // 1 µW / 10 V: not 0
        {3.3 / 1e7, 6, "3.3E-07", false},                    // 3.3 V / 10 MΩ: not 0
        {-3.3 / 1e7, 6, "-3.3E-07", false},
        {5e-7, 6, "5E-07", false},                           // half the 6th decimal: 6 decimals alone give 0
        {1e-4 / 2e-3 * 8.854e-12, 12, "4.427E-13", false},   // 0.05 x 8.854e-12: not 0
        {1 / (1e18 * 39.4784176043574 * 1e-7), 12, "2.53303E-13", false},  // 2.5330295911e-13
        {-1.23456789e-20, 12, "-1.23457E-20", false},
    };
    for (const auto& c : cases) {
        const double rounded = RoundToDecimalsKeepingDigits(c.x, c.n);
        EXPECT_EQ(NumberToText(rounded), c.text) << c.text;
        if (c.asBefore) {
            EXPECT_EQ(rounded, RoundToDecimals(c.x, c.n)) << c.text;
        }
    }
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

// A text a control shows is read with the symbol it was written with, the
// one in force: under "," the point of a fixed table text does not count as
// decimal.
TEST(LeadingValue, ReadsWithTheDecimalSymbolGiven)
{
    struct Case {
        const char* decimal;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {",", "2,5 mm²", 2.5},  {",", "2.5 mm²", 2},     {",", "1,1 (Otomatik Sigorta)", 1.1},
        {",", "1.234,5", 1},    {",", " 4 5,5", 45.5},   {",", "1,5E3", 1500},
        {".", "2.5 mm²", 2.5},  {".", "2,5 mm²", 2},     {".", "1,234.5", 1},
        {",", "abc", 0},        {",", ",", 0},           {",", "", 0},
        {"", "2.5", 2.5},  // no symbol set: the point
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingValue(c.text, c.decimal), c.value) << '"' << c.text << "\" with " << c.decimal;
}

// What the user sees, read back: the same value under either symbol.
TEST_F(NumberSymbolsTest, RoundToWrittenDigitsIsTheShownValue)
{
    for (const bool comma : {false, true}) {
        useDecimalComma(comma);
        EXPECT_EQ(RoundToWrittenDigits(27.5 / 1.1), 25);  // 24.999999999999996 in binary
        EXPECT_EQ(RoundToWrittenDigits(-27.5 / 1.1), -25);
        EXPECT_EQ(RoundToWrittenDigits(0.1 + 0.2), 0.3);
        EXPECT_EQ(RoundToWrittenDigits(2.0 / 3 * 1e-5), 6.66666666666667e-6);
        EXPECT_EQ(RoundToWrittenDigits(0), 0);
        EXPECT_EQ(RoundToWrittenDigits(1.0 / 3), TextToNumber(NumberToText(1.0 / 3)));
        EXPECT_EQ(RoundToWrittenDigits(123456789.123456789), TextToNumber(NumberToText(123456789.123456789)));
    }
    EXPECT_THROW(RoundToWrittenDigits(kInf), CalcError);
    EXPECT_THROW(RoundToWrittenDigits(kNan), CalcError);
}

// A number in the source form is written with "." whatever the symbol in
// force, and never grouped.
TEST_F(NumberSymbolsTest, NumbersWrittenInTheSourceForm)
{
    struct Case {
        double value;
        const char* pattern;  // nullptr: NumberToText
        const char* source;
    };
    const Case cases[] = {
        {0.8, "#,0.00", "0.80"},   {-0.0001, "#,0.00", "0.00"}, {1234.5, "#,0.00", "1234.50"},
        {1.5, nullptr, "1.5"},     {2.0 / 3 * 1e-5, nullptr, "6.66666666666667E-06"},
        {1234567.25, nullptr, "1234567.25"}, {95, nullptr, "95"},
    };
    for (const Case& c : cases) {
        for (const bool comma : {false, true}) {
            useDecimalComma(comma);
            const std::string source = c.pattern ? FormatWithPattern(c.value, c.pattern, SourceSymbols())
                                                 : NumberToText(c.value, SourceSymbols());
            EXPECT_EQ(source, c.source) << (comma ? "with ," : "with .");
        }
    }
}

// What a typed or pasted separator becomes: the decimal symbol in force,
// for a "," and a "." alike; nothing else in the text changes.
TEST_F(NumberSymbolsTest, TypedSeparatorsBecomeTheDecimalSymbolInForce)
{
    struct Case {
        const char* typed;
        const char* point;  // with "." in force
        const char* comma;  // with "," in force
    };
    const Case cases[] = {
        {"12,5", "12.5", "12,5"}, {"12.5", "12.5", "12,5"}, {"1.234,5", "1.234.5", "1,234,5"},
        {",", ".", ","},          {"-3 e", "-3 e", "-3 e"}, {"", "", ""},
    };
    for (const Case& c : cases) {
        useDecimalComma(false);
        EXPECT_EQ(TypedSeparatorsInForce(c.typed), c.point) << c.typed;
        useDecimalComma(true);
        EXPECT_EQ(TypedSeparatorsInForce(c.typed), c.comma) << c.typed;
    }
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
        {1234.5, "#0.00", "1234.50"},
        {1234.5, "#0.00", "1234.50"},
        {1234567.891, "#,0", "1,234,568"},
        {0.7999999999999998, "#,0.00", "0.80"},
        {-7.5287e-16, "#,0.00", "0.00"},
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

// A value whose shown digits are all zero is shown without a sign, by every
// way a number is written to fixed decimals, under either symbol; a value
// that shows a digit other than zero keeps its "-", and NumberToText of a
// value that is not rounded (-0.0009 is not zero) keeps it too.
TEST_F(NumberSymbolsTest, AValueShownAsZeroHasNoSign)
{
    struct Case {
        double value;
        const char* pattern;  // nullptr: NumberToText(RoundToDecimals(value, decimals))
        int decimals;         // -1: NumberToText(value), not rounded
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        {-1.0 / 1100, "#0.00", 0, "0.00", "0,00"},  // a cosine of -1 W / (220 V x 5 A)
        {-0.0049, "#,0.00", 0, "0.00", "0,00"},
        {-0.005, "#,0.00", 0, "-0.01", "-0,01"},  // half away from zero
        {-7.5287e-16, "#,0.00", 0, "0.00", "0,00"},  // the last step of the power-factor list
        {-0.04, "0.0", 0, "0.0", "0,0"},
        {-0.05, "0.0", 0, "-0.1", "-0,1"},
        {-0.4, "#,0", 0, "0", "0"},
        {-0.5, "#,0", 0, "-1", "-1"},
        {-0.4, "%#,0", 0, "%0", "%0"},
        {-0.001, "#.00", 0, ".00", ",00"},
        {-0.0004, "0.00 mm", 0, "0.00 mm", "0,00 mm"},
        {-4e-7, "0.000000", 0, "0.000000", "0,000000"},
        {-999.995, "#,0.00", 0, "-1,000.00", "-1.000,00"},
        {-0.004, nullptr, 2, "0", "0"},
        {-0.006, nullptr, 2, "-0.01", "-0,01"},
        {-0.0009, nullptr, -1, "-0.0009", "-0,0009"},
    };
    for (const Case& c : cases) {
        for (const bool comma : {false, true}) {
            useDecimalComma(comma);
            const std::string shown = c.pattern       ? FormatWithPattern(c.value, c.pattern)
                                      : c.decimals < 0 ? NumberToText(c.value)
                                                       : NumberToText(RoundToDecimals(c.value, c.decimals));
            EXPECT_EQ(shown, comma ? c.comma : c.point)
                << c.value << " by " << (c.pattern ? c.pattern : "NumberToText") << (comma ? " with ," : " with .");
        }
    }
}

// With no decimal symbol set the point is in force, for the writer, the
// reader and the patterns alike, as for a typed separator. A grouping
// symbol that is that point groups nothing: "1.234" is a decimal number
// then, never one thousand two hundred and thirty-four.
TEST_F(NumberSymbolsTest, NoSymbolSetWritesAndReadsThePoint)
{
    const struct {
        const char* grouping;
        const char* grouped;  // 1234.5 written "#,0.00"
        double read;          // "1.234" read
    } cases[] = {
        {",", "1,234.50", 1.234},
        {".", "1234.50", 1.234},
        {"", "1234.50", 1.234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("grouping \"") + c.grouping + "\"");
        korvalis::setNumberSymbols({"", c.grouping});
        EXPECT_EQ(DecimalSymbolInForce(), ".");
        EXPECT_EQ(NumberToText(0.85), "0.85");
        EXPECT_EQ(NumberToText(-12.5), "-12.5");
        EXPECT_EQ(TextToNumber("0.85"), 0.85);
        EXPECT_EQ(FormatWithPattern(0.85, "0.00"), "0.85");
        EXPECT_EQ(TypedNumber("2,5"), 2.5);
        EXPECT_EQ(FormatWithPattern(1234.5, "#,0.00"), c.grouped);
        EXPECT_EQ(TextToNumber("1.234"), c.read);
    }
}
