#pragma once
#include "common/verdict.h"

#include <string>

// Medium-voltage three-phase short circuit: network, power transformer,
// power lines and customer transformer, with the currents at the
// distribution centre, at the end of the customer's line and on the
// low-voltage busbar; and the power lines' impedances that the line-entry
// window sums. Results are rounded as their boxes show them; every step
// throws CalcError for a division by zero or a root of a negative.
namespace korvalis::mvsc {

// Z_Q = 1.1 × U² / S″k, the network taken as a reactance (Ω).
double NetworkReactance(double kv, double initialMva);
// √(ΣR² + (ΣX + Z_Q)²), 4 decimals.
double CentreImpedance(double sumR, double sumX, double zq);
// Ik = 1.1 × U / (√3 × Z) in kA, 2 decimals; throws for U = 0.
double FaultCurrentKa(double kv, double impedance);

// A transformer referred to the medium voltage.
struct Transformer {
    double uR = 0, uX = 0;  // resistive and reactive voltage, %
    double r = 0, x = 0;    // Ω at U
};
// u_R = P_Cu / (S × 10), u_X = √(u_k² − u_R²), R = U²·u_R/(S·100), X = U²·u_X/(S·100).
Transformer TransformerAt(double kv, double mva, double copperLossKw, double ukPercent);
// Seen from the end of the customer's line, Z2 = √((ΣR + R_T)² + (ΣX + Z_Q + X_T)²),
// 4 decimals: the customer transformer lies beyond that point.
double LineEndImpedance(double sumR, double sumX, double zq, const Transformer& power);
// Through the customer transformer as well, at the medium voltage:
// √((ΣR + R_T + R_T2)² + (ΣX + Z_Q + X_T + X_T2)²), 4 decimals.
double BusbarPathImpedance(double sumR, double sumX, double zq, const Transformer& power, const Transformer& customer);
// That whole path referred to 0.4 kV: 0.16 × Z / U², 4 decimals.
double BusbarImpedance(double busbarPath, double kv);
// (1.1 × 0.4) / (Z3 × √3) in kA, 2 decimals.
double BusbarCurrentKa(double z3);
// Z_Q / (ΣX + Z_Q), 2 decimals.
double FarFromGeneratorRatio(double zq, double sumX);
// ΣR / (ΣX + Z_Q), 4 decimals.
double ResistanceToReactance(double sumR, double sumX, double zq);
// √3 × U × Ik1 in MVA, 2 decimals.
double BreakingPower(double kv, double ik1);
// κ = 1.02 + 0.98 × e^(−3 × ΣR / (ΣX + Z_Q)), 2 decimals.
double PeakFactor(double sumR, double sumX, double zq);
// Ip = (κ × √2) × Ik1, 2 decimals.
double ImpulseCurrentKa(double kappa, double ik1);

Verdict FarFromGenerator(double q);  // Judge(0.5, q)
std::string FarFromGeneratorCaption(Verdict v);  // "" at 0.5

// One power line of the entry window.
constexpr double kMilliHenryToOhm = 0.314159265358979;  // 2π × 50 Hz / 1000
struct LineImpedance {
    double r = 0, x = 0;
};
// Overhead: R′·l/n, X′·l/n, with R′ and X′ of one conductor per km (Ω/km)
// and n parallel lines; throws for n = 0.
LineImpedance OverheadLine(double ohmPerKm, double reactancePerKm, double km, double count);
// Cable: X′ = 0.314159265358979 × L′; R′·l/n, X′·l/n.
LineImpedance CableLine(double ohmPerKm, double milliHenryPerKm, double km, double count);
std::string OverheadEntry(const std::string& km, const std::string& count, const std::string& conductor);
std::string CableEntry(const std::string& km, const std::string& count, const std::string& section);

} // namespace korvalis::mvsc
