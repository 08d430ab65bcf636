#pragma once
#include "common/calc_error.h"

// Checked arithmetic for values derived from user input. A bare "/" or
// std::sqrt would give inf or nan silently; these throw CalcError instead.
namespace korvalis {

// Every helper also throws when an argument or the result is inf or nan.
double Finite(double x);              // returns x; throws if x is inf or nan
double Div(double a, double b);       // throws on b == 0 (0/0 too) or a non-finite quotient
double Sqrt(double x);                // throws on x < 0
double Ln(double x);                  // natural log, throws on x <= 0
double Pow(double base, double exp);  // throws on 0 to a negative power, a negative base
                                      // with a fractional exponent, and overflow
double Mul(double a, double b);       // throws on overflow to inf
double Positive(double x);            // returns x; throws unless x > 0: a length, a time span,
                                      // a resistance, ... that nothing measures at 0 or below
double NotNegative(double x);         // returns x; throws on x < 0: a reading that may be 0
double FullPrecision(double x);       // returns x; throws unless x is 0 or at least the smallest
                                      // full-precision double (DBL_MIN, about 2.2E-308) in size:
                                      // below it a value keeps only a few of its digits (1e-320
                                      // is held as 9.99988867182683E-321). The number readers
                                      // (number_format.h) refuse such a value through it, and
                                      // the writers refuse it with the few values just above
                                      // DBL_MIN whose 15 digits stand below it, so no window
                                      // needs to ask

// A position in a table of `count` rows: returns index, or throws CalcError
// outside 0 .. count - 1, as for a list with nothing chosen (-1).
int TableIndex(int index, int count);

} // namespace korvalis
