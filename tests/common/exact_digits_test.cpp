#include "common/exact_digits.h"
#include "common/calc_error.h"
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <limits>

using namespace korvalis;

namespace {

// Two factors whose product is 1 − 2^-104, and three whose quotient is just
// above 1 ((1 + 2^-52)² / (1 + 2^-51) = 1 + 2^-104 / (1 + 2^-51)): a long
// double holds either as 1, so a quotient on a half-way point times them
// reads as on it in extended precision, while the one lies below the point
// and the other above. Whichever way the extended value falls, one of the
// two has to be moved by the exact decision.
constexpr double kUp = 1 + 0x1p-52;
constexpr double kDown = 1 - 0x1p-52;
constexpr double kTwiceUp = 1 + 0x1p-51;

struct Row {
    const char* name;
    std::initializer_list<double> numerator;
    std::initializer_list<double> denominator;
    const char* shown;
};

} // namespace

TEST(QuotientToWrittenDigits, RoundsTheExactQuotientOnceAnExactHalfToEven) {
    const Row rows[] = {
        // 1999999999999999 × 5 / 1E+15 = 9.999999999999995: half-way between
        // 9.99999999999999 and 10, to the even 10; a hair below it goes down
        // to the 15 digits of the decade below, a hair above up to 10.
        {"half-way under a power of ten", {1999999999999999, 5}, {1e15}, "10"},
        {"just below that", {1999999999999999, 5, kUp, kDown}, {1e15}, "9.99999999999999"},
        {"just above that", {1999999999999999, 5, kUp, kUp}, {1e15, kTwiceUp}, "10"},
        // 1234567890123455: half-way between …345 and …346, to the even 6.
        {"half-way, the even above", {1234567890123455}, {1}, "1.23456789012346E+15"},
        {"just below, down", {1234567890123455, kUp, kDown}, {1}, "1.23456789012345E+15"},
        {"just above, up", {1234567890123455, kUp, kUp}, {1, kTwiceUp}, "1.23456789012346E+15"},
        // 1234567890123465: half-way between …346 and …347, to the even 6.
        {"half-way, the even below", {1234567890123465}, {1}, "1.23456789012346E+15"},
        {"just below, stays", {1234567890123465, kUp, kDown}, {1}, "1.23456789012346E+15"},
        {"just above, up to 7", {1234567890123465, kUp, kUp}, {1, kTwiceUp}, "1.23456789012347E+15"},
        // The same with a fraction: 1.234567890123455 is half-way, as a
        // quotient of whole numbers.
        {"a fraction half-way", {1234567890123455}, {1e15}, "1.23456789012346"},
        {"a fraction just below", {1234567890123455, kUp, kDown}, {1e15}, "1.23456789012345"},
        // Signs: the quotient's sign from all factors.
        {"a negative numerator", {-1999999999999999, 5}, {1e15}, "-10"},
        {"a negative denominator", {1234567890123455, kUp, kDown}, {-1e15}, "-1.23456789012345"},
        {"two negatives", {-3}, {-4}, "0.75"},
        // A line's per cent at a voltage with a fraction, next to a
        // half-way point: 22.347202787747012 × 220² / 136.7² =
        // 57.880397162232749994…, which extended precision took up to …328.
        {"a drop on 136.7 V", {22.347202787747012, 220, 220}, {136.7, 136.7}, "57.8803971622327"},
        // 1/3 and the far ends of a double's range.
        {"a third", {1}, {3}, "0.333333333333333"},
        {"near the largest double", {1.7976931348623e308}, {1}, "1.7976931348623E+308"},
        {"the smallest full-precision writing", {2.22507385850721e-308}, {1}, "2.22507385850721E-308"},
        {"a numerator of 0", {0, 5}, {3}, "0"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(NumberToText(QuotientToWrittenDigits(r.numerator, r.denominator)), r.shown) << r.name;
}

TEST(QuotientToWrittenDigits, RefusesWhatNoBoxCanShow) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {"a denominator of 0", {1}, {0}, nullptr},
        {"0 over 0", {0}, {0}, nullptr},
        {"0 times inf", {0, inf}, {1}, nullptr},
        {"a numerator that is inf", {inf}, {1}, nullptr},
        {"a denominator that is nan", {1}, {nan}, nullptr},
        {"beyond the largest double", {1e300, 1e300}, {1}, nullptr},
        {"15 digits above the largest double", {1.7976931348623157e308}, {1}, nullptr},
        {"below full precision", {1e-300}, {1e10}, nullptr},
        {"held only as 0", {1e-300}, {1e300}, nullptr},
    };
    for (const Row& r : rows)
        EXPECT_THROW(QuotientToWrittenDigits(r.numerator, r.denominator), CalcError) << r.name;
}

TEST(DecimalToDouble, ReadsDigitsAndRefusesWhatADoubleCannotHold) {
    EXPECT_EQ(DecimalToDouble(628705, -5), 6.28705);
    EXPECT_EQ(DecimalToDouble(1000000000000000, -14), 10);
    EXPECT_EQ(DecimalToDouble(222507385850721, -322), 2.22507385850721e-308);
    EXPECT_THROW(DecimalToDouble(179769313486232, 294), CalcError);  // above the largest double
    EXPECT_THROW(DecimalToDouble(222507385850720, -322), CalcError);  // below DBL_MIN
    EXPECT_THROW(DecimalToDouble(1, -400), CalcError);
}
