#include "common/exact_digits.h"

#include "common/calc_error.h"
#include "common/checked.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace korvalis {
namespace {

// A natural number as large as a comparison below needs: a quotient of
// doubles against a half-way point brought to whole numbers is some
// thousands of bits at the ends of a double's range, a few hundred usually.
class Natural {
public:
    explicit Natural(std::uint64_t v) {
        for (; v != 0; v >>= 32)
            limbs_.push_back(std::uint32_t(v));
    }
    // m is never 0 here: a factor of 0 has been answered before.
    void multiply(std::uint64_t m) {
        unsigned __int128 carry = 0;
        for (std::uint32_t& limb : limbs_) {
            carry += static_cast<unsigned __int128>(limb) * m;
            limb = std::uint32_t(carry);
            carry >>= 32;
        }
        for (; carry != 0; carry >>= 32)
            limbs_.push_back(std::uint32_t(carry));
    }
    void multiplyByPowerOfTwo(int n) {
        limbs_.insert(limbs_.begin(), size_t(n / 32), 0);
        if (n % 32 != 0)
            multiply(std::uint64_t(1) << (n % 32));
    }
    void multiplyByPowerOfFive(int n) {
        constexpr std::uint64_t kFiveTo27 = 7'450'580'596'923'828'125;  // the largest power of 5 below 2^64
        for (; n >= 27; n -= 27)
            multiply(kFiveTo27);
        std::uint64_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        multiply(rest);
    }
    // -1, 0 or 1 as a is below, equal to or above b. Neither has a leading
    // zero limb: every factor was above 0.
    friend int compare(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    std::vector<std::uint32_t> limbs_;  // the lowest first
};

// |x| = mantissa × 2^exponent, the mantissa a whole number of at most 53 bits.
struct Binary {
    std::uint64_t mantissa;
    int exponent;
};
Binary binary(double x) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(x), &exponent);
    return {std::uint64_t(std::ldexp(fraction, 53)), exponent - 53};
}

// A quotient of doubles held exactly: top × 2^twos / bottom.
struct ExactQuotient {
    Natural top{1};
    Natural bottom{1};
    int twos = 0;

    // -1, 0 or 1 as the quotient lies below, on or above odd × 10^tens / 2,
    // a half-way point between two numbers of the 10^tens grid. Both sides
    // brought to whole numbers: top × 2^(twos + 1) against
    // bottom × odd × 2^tens × 5^tens, each power on the side where it is
    // not negative.
    int against(std::uint64_t odd, int tens) const {
        Natural left = top;
        Natural right = bottom;
        right.multiply(odd);
        const int two = twos + 1 - tens;
        (two >= 0 ? left : right).multiplyByPowerOfTwo(std::abs(two));
        (tens <= 0 ? left : right).multiplyByPowerOfFive(std::abs(tens));
        return compare(left, right);
    }
};

constexpr std::uint64_t kLowestFifteenDigits = 100'000'000'000'000;  // 10^14

} // namespace

double DecimalToDouble(std::uint64_t digits, int exponent) {
    // At most 20 figures, an "e" and a signed exponent of at most 11.
    char text[40];
    char* const last = text + sizeof text;
    std::to_chars_result written = std::to_chars(text, last, digits);
    if (written.ec == std::errc() && written.ptr != last) {
        *written.ptr = 'e';
        written = std::to_chars(written.ptr + 1, last, exponent);
    }
    if (written.ec != std::errc())
        throw CalcError("number too long to write");
    double value = 0;
    if (std::from_chars(text, written.ptr, value).ec != std::errc())
        throw CalcError("result beyond a double");
    return FullPrecision(Finite(value));
}

double QuotientToWrittenDigits(std::initializer_list<double> numerator, std::initializer_list<double> denominator) {
    // Every factor is checked before a numerator of 0 answers: 0 / 0 and
    // 0 × inf are no value either.
    bool zero = false;
    for (const double x : numerator)
        zero |= Finite(x) == 0;
    for (const double x : denominator)
        if (Finite(x) == 0)
            throw CalcError("division by zero");
    if (zero)
        return 0;

    ExactQuotient exact;
    long double extended = 1;
    bool negative = false;
    for (const double x : numerator) {
        negative ^= std::signbit(x);
        extended *= x;
        const Binary b = binary(x);
        exact.top.multiply(b.mantissa);
        exact.twos += b.exponent;
    }
    for (const double x : denominator) {
        negative ^= std::signbit(x);
        extended /= x;
        const Binary b = binary(x);
        exact.bottom.multiply(b.mantissa);
        exact.twos -= b.exponent;
    }
    extended = std::fabs(extended);
    // Of the doubles a few factors make, none leaves a long double's range.
    if (!std::isfinite(extended) || extended == 0)
        throw CalcError("result beyond a double");

    // The extended quotient's 15 digits: q × 10^unit, at most one unit off
    // the exact quotient's (a long double errs in the 19th digit).
    char text[64];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, extended, std::chars_format::scientific, 14);  // "d.ddddddddddddddde±x"
    if (written.ec != std::errc())
        throw CalcError("result beyond a double");
    std::uint64_t q = 0;
    const char* c = text;
    for (; c != written.ptr && *c != 'e'; ++c)
        if (*c != '.')
            q = q * 10 + std::uint64_t(*c - '0');
    // The exponent: "e", a sign ("+" is not read as one), digits.
    int unit = 0;
    if (c != written.ptr && ++c != written.ptr && *c == '+')
        ++c;
    if (std::from_chars(c, written.ptr, unit).ec != std::errc())
        throw CalcError("result beyond a double");
    unit -= 14;

    // The exact quotient against the half-way points on either side of q;
    // below 10^14 the grid is ten times finer, so the point under 10^14 is
    // that between 999999999999999 and 10^15 of the next exponent down.
    const int aboveUpper = exact.against(2 * q + 1, unit);
    if (aboveUpper > 0 || (aboveUpper == 0 && q % 2 == 1)) {
        ++q;  // 10^15 writes the next power of ten
    } else {
        const bool lowest = q == kLowestFifteenDigits;
        const int belowLower = lowest ? exact.against(20 * kLowestFifteenDigits - 1, unit - 1)
                                      : exact.against(2 * q - 1, unit);
        if (belowLower < 0 || (belowLower == 0 && q % 2 == 1)) {
            if (lowest) {
                q = 10 * kLowestFifteenDigits - 1;
                --unit;
            } else {
                --q;
            }
        }
    }
    const double rounded = DecimalToDouble(q, unit);
    return negative ? -rounded : rounded;
}

} // namespace korvalis
