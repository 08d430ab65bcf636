/*
 * Computes the parameters of a three-conductor line in the order the window uses them: mean
 * distance, DC resistance, conductor radius and distance logarithm, inductance and capacitance
 * with their reactances, and the K and C coefficients. Each step takes plain numbers and rounds
 * its result, and the rounded value is what the next step receives.
 */
#include "protection/line_parameters.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis::lineparam {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717959;

double square(double x) { return Mul(x, x); }

} // namespace

// Example: 3, 3 and 6 m give 54^(1/3) = 3.78, shown as 3.8.
double MeanDistance(double d12, double d23, double d13) {
    return RoundToDecimals(Pow(Mul(Mul(d12, d23), d13), 1.0 / 3.0), 1);
}

// Example: 1000 m of 50 mm² at conductivity 56 gives 1000 / 2800 = 0.357 Ω.
double DcResistance(double lengthM, double sectionMm2, double conductivity) {
    return RoundToDecimals(Div(lengthM, Mul(sectionMm2, conductivity)), 3);
}

// Example: S = 50 mm² gives √(63.66) / 2 = 3.99 mm.
double ConductorRadiusMm(double sectionMm2) { return RoundToDecimals(Sqrt(Div(Mul(4, sectionMm2), kPi)) / 2, 2); }

double DistanceLog(double distance, double radius) { return Div(Ln(Div(distance, radius)), std::log(10.0)); }

// Example: lg = 3 gives 14.3 × 0.0001 = 0.00143. At 50 Hz this yields a reactance of 314.16 ×
// 0.00143 = 0.4492.
double Inductance(double lg) { return RoundToDecimals(Mul(Finite(4.6 * lg + 0.5), 0.0001), 5); }

double InductiveReactance(double hertz, double inductance) {
    return RoundToDecimals(Mul(Mul(hertz, kTwoPi), inductance), 4);
}

double Capacitance(double lg) { return RoundToDecimals(Div(0.0242, lg), 5); }

double CapacitiveReactance(double capacitance, double hertz) {
    return RoundToDecimals(Div(1, Mul(capacitance, Mul(hertz, kTwoPi))), 4);
}

double KCoefficient(double resistance, double reactance, double kv) {
    const double sum = Finite(resistance + 0.75 * reactance);
    return RoundToDecimals(Mul(Div(Mul(sum, 0.08), square(kv)), 10000), 4);
}

double CCoefficient(double resistance, double kv) {
    return RoundToDecimals(Mul(Div(Mul(resistance, 0.001), square(kv)), 1000000), 4);
}

// The coefficient scales with 1/U², so halving the voltage multiplies it by four.
double CoefficientAtVoltage(double coefficient, double presentKv, double wantedKv) {
    return RoundToDecimals(Div(Mul(coefficient, square(presentKv)), square(wantedKv)), 4);
}

} // namespace korvalis::lineparam
