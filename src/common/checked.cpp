/*
 * Arithmetic on values taken from user input that throws CalcError for a bad operand or a result
 * that is inf or nan; most helpers pass their arguments and their result through Finite, after
 * their own range check.
 */
#include "common/checked.h"

#include <cmath>

namespace korvalis {

double Finite(double x)
{
    if (!std::isfinite(x))
        throw CalcError("result out of range");
    return x;
}

double Div(double a, double b)
{
    // Tested before Finite, so a zero divisor, 0/0 included, is reported as a division by zero.
    if (b == 0)
        throw CalcError("division by zero");
    Finite(a);
    Finite(b);
    return Finite(a / b);
}

double Sqrt(double x)
{
    if (x < 0)
        throw CalcError("square root of a negative number");
    return Finite(std::sqrt(Finite(x)));
}

double Ln(double x)
{
    // The negated test also turns away nan.
    if (!(x > 0))
        throw CalcError("logarithm of a number not above zero");
    return Finite(std::log(x));
}

double Pow(double base, double exp)
{
    // pow gives nan for a negative base with a fractional exponent and inf
    // for zero to a negative power; both are failures here.
    return Finite(std::pow(Finite(base), Finite(exp)));
}

double Mul(double a, double b)
{
    return Finite(Finite(a) * Finite(b));
}

double Positive(double x)
{
    if (!(Finite(x) > 0))
        throw CalcError("a value that must be above 0");
    return x;
}

double NotNegative(double x)
{
    if (Finite(x) < 0)
        throw CalcError("a value that must not be below 0");
    return x;
}

double FullPrecision(double x)
{
    // Zero passes; any other value that is not normal is subnormal, as 1e-320 is.
    if (Finite(x) != 0 && !std::isnormal(x))
        throw CalcError("a value below full precision");
    return x;
}

int TableIndex(int index, int count)
{
    // A list with nothing chosen gives -1 and fails here.
    if (index < 0 || index >= count)
        throw CalcError("no such row in the table");
    return index;
}

} // namespace korvalis
