#pragma once
#include <cstdint>
#include <initializer_list>

// Results whose 15th digit is decided exactly, for quantities that are an
// exact quotient of doubles (a drop at another voltage: p × B² / U²).
// Extended precision gets almost every such quotient right, but where one
// lies next to a half-way point between two 15-digit numbers its own error
// can put it on the wrong side; these work out which side it really is.
namespace korvalis {

// The product of `numerator` over the product of `denominator`, rounded once
// to the 15 significant digits a box shows (an exact half to the even digit)
// and returned as the double that writes those digits. Every factor is taken
// as the exact value its double holds. A numerator factor of 0 gives 0. Throws
// CalcError for a factor that is inf or nan, a denominator factor of 0, and a
// result a double cannot hold at full precision (beyond its range, or not 0
// but below DBL_MIN).
double QuotientToWrittenDigits(std::initializer_list<double> numerator, std::initializer_list<double> denominator);

// digits × 10^exponent as the double nearest to it (digits of 15 or 16
// figures, as a rounding leaves them). Throws CalcError where that double
// is beyond range or below full precision, as the number readers do.
double DecimalToDouble(std::uint64_t digits, int exponent);

} // namespace korvalis
