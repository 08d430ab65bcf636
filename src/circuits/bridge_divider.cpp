#include "circuits/bridge_divider.h"

#include "common/checked.h"

namespace korvalis::bridge {

double BalancingR4(double r1, double r2, double r3) { return Div(Mul(r3, r2), r1); }

double MidpointVoltage(double r1, double r2, double r3, double r4, double v) {
    const double right = Div(r4, Finite(r3 + r4));
    const double left = Div(r2, Finite(r1 + r2));
    return Mul(v, right - left);
}

double DividerRatio(double r1, double r2) { return Div(r2, Finite(r1 + r2)); }

double DividerOutput(double v1, double ratio) { return Mul(v1, ratio); }

} // namespace korvalis::bridge
