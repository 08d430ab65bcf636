#pragma once

// Electrical parameters of a three-conductor power line. Each function is
// one step of its calculation; the window reads the shown (rounded) value of
// one step back as the input of the next. Every step throws CalcError for a
// division by zero, a root of a negative or a logarithm of a non-positive
// ratio.
namespace korvalis::lineparam {

// (d12 × d23 × d13)^(1/3), 1 decimal.
double MeanDistance(double d12, double d23, double d13);
// L / (S × k), 3 decimals.
double DcResistance(double lengthM, double sectionMm2, double conductivity);
// √(4 × S / π) / 2 in mm, 2 decimals.
double ConductorRadiusMm(double sectionMm2);
// log10(D / r) as ln(D / r) / ln 10.
double DistanceLog(double distance, double radius);
// (4.6 × lg + 0.5) × 0.0001, 5 decimals.
double Inductance(double lg);
// (f × 2π) × L, 4 decimals.
double InductiveReactance(double hertz, double inductance);
// 0.0242 / lg, 5 decimals.
double Capacitance(double lg);
// 1 / (C × (f × 2π)), 4 decimals.
double CapacitiveReactance(double capacitance, double hertz);
// (R + 0.75 × X) × 0.08 / U² × 10000, 4 decimals.
double KCoefficient(double resistance, double reactance, double kv);
// R × 0.001 / U² × 1000000, 4 decimals.
double CCoefficient(double resistance, double kv);
// A K or C coefficient for another voltage: k × U1² / U2², 4 decimals.
double CoefficientAtVoltage(double coefficient, double presentKv, double wantedKv);

} // namespace korvalis::lineparam
