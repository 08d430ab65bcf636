#include "common/exact_digits.h"
#include "common/calc_error.h"
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <limits>

using namespace korvalis;

namespace {

// Factors that move a quotient by about 2^-104 of itself, far below what a
// long double holds: (1 + 2^-52)(1 − 2^-52) = 1 − 2^-104,
// (1 + 2^-52)² / (1 + 2^-51) = 1 + 2^-104 / (1 + 2^-51) and
// (1 − 2^-52)² / (1 − 2^-51) = 1 + 2^-104 / (1 − 2^-51). A quotient on a
// half-way point times them lies a hair to one side of it, while the
// extended value, rounded at every factor, lands on the point or about a
// unit of its last bit to either side, whichever side the exact value is.
// Each group says where the extended value's 15 digits fall and which
// comparison with the exact quotient decides: the half-way point above
// those digits, the one below them, or, where they are 100000000000000,
// the point under them on the finer grid of the decade below.
constexpr double kUp = 1 + 0x1p-52;
constexpr double kDown = 1 - 0x1p-52;
constexpr double kTwiceUp = 1 + 0x1p-51;
constexpr double kTwiceDown = 1 - 0x1p-51;

struct Row {
    const char* name;
    std::initializer_list<double> numerator;
    std::initializer_list<double> denominator;
    const char* shown;
};

} // namespace

TEST(QuotientToWrittenDigits, RoundsTheExactQuotientOnceAnExactHalfToEven) {
    const Row rows[] = {
        // 1999999999999999 × 5 / 1E+15 = 9.999999999999995, half-way between
        // 9.99999999999999 and 10. On it and a hair below, the division
        // leaves the extended value just under the point, written
        // 9.99999999999999: on it, the point above finds the tie and takes it
        // to the even 10; a hair below, both points keep it. A hair above,
        // the extended value is over the point and writes 10 itself, and the
        // finer grid's point under 10 keeps that.
        {"half-way under a power of ten", {1999999999999999, 5}, {1e15}, "10"},
        {"just below that", {1999999999999999, 5, kUp, kDown}, {1e15}, "9.99999999999999"},
        {"just above that", {1999999999999999, 5, kUp, kUp}, {1e15, kTwiceUp}, "10"},
        // 1999999999999999 / 2 = 999999999999999.5, the finer grid's point
        // between 999999999999999 and 1E+15. In all three the extended value
        // is that point itself, which writes 1E+15 (a tie, to even), so the
        // exact quotient against that point decides: a hair below, down to
        // the 15 digits of the decade below; on it, the even 1E+15 stays; a
        // hair above, it stays.
        {"down to the decade below", {1999999999999999, kUp, kDown}, {2}, "999999999999999"},
        {"on the point under a power of ten", {1999999999999999}, {2}, "1E+15"},
        {"a hair above that point", {1999999999999999, kUp, kUp}, {2, kTwiceUp}, "1E+15"},
        // 1234567890123455: half-way between …345 and …346. On it and a hair
        // below, the extended value is the point itself, written as the even
        // …346, and the point below decides: on it, the even 6 stays; a hair
        // below, down to 5. A hair above, the extended value is over the point
        // too, and both points keep 6.
        {"half-way, the even above", {1234567890123455}, {1}, "1.23456789012346E+15"},
        {"just below, down", {1234567890123455, kUp, kDown}, {1}, "1.23456789012345E+15"},
        {"just above, up", {1234567890123455, kUp, kUp}, {1, kTwiceUp}, "1.23456789012346E+15"},
        // 1234567890123465: half-way between …346 and …347. On it and a hair
        // below, the extended value is the point, written as the even …346:
        // on it, the point above finds the tie and keeps the even digit; a
        // hair below, both points keep it. A hair above by kUp² / kTwiceUp,
        // the extended value is over the point and writes …347 itself; a
        // hair above by kDown² / kTwiceDown, it falls under the point,
        // written …346, and the point above moves it up. Times
        // 1.879 / 1.879 the quotient is the point exactly, but the extended
        // value lands over it and writes the odd …347: the point below finds
        // the tie and moves it down to the even.
        {"half-way, the even below", {1234567890123465}, {1}, "1.23456789012346E+15"},
        {"just below, stays", {1234567890123465, kUp, kDown}, {1}, "1.23456789012346E+15"},
        {"just above, up to 7", {1234567890123465, kUp, kUp}, {1, kTwiceUp}, "1.23456789012347E+15"},
        {"just above, moved up to 7", {1234567890123465, kDown, kDown}, {kTwiceDown}, "1.23456789012347E+15"},
        {"half-way, extended written odd", {1234567890123465, 1.879}, {1.879}, "1.23456789012346E+15"},
        // The same with a fraction: 1.234567890123455 is half-way, as a
        // quotient of whole numbers. The division by 1E+15 leaves the
        // extended value a hair above it, written …346, so the point below
        // decides: on it, the even 6 stays; a hair below, down to 5.
        {"a fraction half-way", {1234567890123455}, {1e15}, "1.23456789012346"},
        {"a fraction just below", {1234567890123455, kUp, kDown}, {1e15}, "1.23456789012345"},
        // Signs: the quotient's sign from all factors.
        {"a negative numerator", {-1999999999999999, 5}, {1e15}, "-10"},
        {"a negative denominator", {1234567890123455, kUp, kDown}, {-1e15}, "-1.23456789012345"},
        {"two negatives", {-3}, {-4}, "0.75"},
        // A line's per cent at a voltage with a fraction, next to a
        // half-way point: 22.347202787747012 × 220² / 136.7² =
        // 57.880397162232749994…, which the former formula's
        // p × 484 / (U² / 100) took up to …328. Here the extended value
        // writes …327 and both points keep it.
        {"a drop on 136.7 V", {22.347202787747012, 220, 220}, {136.7, 136.7}, "57.8803971622327"},
        // 2^86 = 77 371 252 455 336 267 181 195 264, up to …363. Brought to
        // whole numbers against the point below, it is 2^128 (five 32-bit
        // limbs) and the point's side is under 2^128 (four), so the length
        // alone decides that comparison.
        {"2^86, one limb longer than the point below", {0x1p86}, {1}, "7.73712524553363E+25"},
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
