#pragma once

// Wheatstone bridge and unloaded voltage divider. Values in ohm and volt;
// every function throws CalcError for a zero divisor or an overflow.
namespace korvalis::bridge {

// The R4 that balances the bridge: R1 / R2 = R3 / R4, so R4 = R3 x R2 / R1.
double BalancingR4(double r1, double r2, double r3);

// The voltage between the two midpoints of a bridge fed with v: the R3-R4
// midpoint minus the R1-R2 midpoint, negative when the left one is higher.
double MidpointVoltage(double r1, double r2, double r3, double r4, double v);

// The divider's ratio R2 / (R1 + R2), and its output V1 x ratio.
double DividerRatio(double r1, double r2);
double DividerOutput(double v1, double ratio);

} // namespace korvalis::bridge
