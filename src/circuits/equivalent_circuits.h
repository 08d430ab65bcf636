#pragma once

// Equivalent value of resistors, coils or capacitors added one at a time, and
// the star-delta conversions of three resistances. Every function throws
// CalcError for a zero divisor or an overflow.
namespace korvalis::equivalent {

// How a value joins the ones before it: added as it is (resistors and coils
// in series, capacitors in parallel) or as its reciprocal (resistors and
// coils in parallel, capacitors in series).
enum class Joining { Direct, Reciprocal };

// The running sum after one more value.
double AddValue(double sum, double value, Joining joining);

// The equivalent the sum stands for, rounded to 12 decimals but keeping at
// least six significant digits (RoundToDecimalsKeepingDigits): the sum
// itself, or the reciprocal of the sum of reciprocals.
double EquivalentOf(double sum, Joining joining);

// Star to delta: P = Rc.Ra + (Rb.Rc + Rb.Ra); each delta side is P divided
// by the star leg at the corner opposite that side.
double StarProduct(double ra, double rb, double rc);
double DeltaSide(double starProduct, double oppositeLeg);

// Delta to star: S = (a + b) + c; each star leg is the product of the two
// sides that meet at its corner divided by S.
double DeltaSum(double a, double b, double c);
double StarLeg(double side1, double side2, double deltaSum);

} // namespace korvalis::equivalent
