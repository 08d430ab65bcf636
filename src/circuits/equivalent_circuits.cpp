#include "circuits/equivalent_circuits.h"

#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis::equivalent {

double AddValue(double sum, double value, Joining joining) {
    const double term = joining == Joining::Direct ? value : Div(1.0, value);
    return Finite(sum + term);
}

double EquivalentOf(double sum, Joining joining) {
    // Twelve decimals of the unit typed, but never fewer than six significant
    // digits: two 1 pF capacitors in series typed in farads are 5E-13, not 0.
    return RoundToDecimalsKeepingDigits(joining == Joining::Direct ? sum : Div(1.0, sum), 12);
}

double StarProduct(double ra, double rb, double rc) {
    return Finite(Mul(rc, ra) + Finite(Mul(rb, rc) + Mul(rb, ra)));
}

double DeltaSide(double starProduct, double oppositeLeg) { return Div(starProduct, oppositeLeg); }

double DeltaSum(double a, double b, double c) { return Finite(Finite(a + b) + c); }

double StarLeg(double side1, double side2, double deltaSum) { return Div(Mul(side1, side2), deltaSum); }

} // namespace korvalis::equivalent
