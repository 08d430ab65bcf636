#pragma once

// Low-voltage three-phase short circuit of a cable line fed by a
// distribution transformer (0.4 kV, 400 V line, 231 V phase), by the
// impedance method in milliohms, and the adiabatic checks of the phase and
// the neutral conductor with the factor k of the conductor material.
#include "common/verdict.h"

namespace korvalis::lvsc {

// Adiabatic factor k (A·√s/mm²) of a PVC-insulated conductor up to 300 mm²:
// copper 115, aluminium 76. Aluminium with XLPE would stand 94, so 76 is on
// the safe side for either insulation. Above 300 mm² PVC may only reach
// 140 °C instead of 160 °C at the end of the fault: copper 103, aluminium 68.
constexpr double kCopper = 115;
constexpr double kAluminium = 76;
constexpr double kCopperAbove300 = 103;
constexpr double kAluminiumAbove300 = 68;
constexpr double kLargeSectionFrom = 300;  // mm², k drops above it

// Every value the calculation keeps, filled step by step: when a step throws
// CalcError, the values of the steps before it are already written.
struct Values {
    double c1 = 0, c2 = 0, kappa = 0;
    double heat = 0;   // resistance factor of the line's conductors, ConductorHeatFactor
    int material = 0;  // 0 copper, 1 aluminium; copper until a calculation says otherwise
    double skMva = 0;
    double i1kA = 0;  // rounded to 2 decimals
    double rl = 0, xl = 0, rn = 0, xn = 0;
    double zt = 0, rt = 0, xt = 0;
    double r = 0, x = 0, z = 0;
    double i2kA = 0;  // rounded to 2 decimals
};

double VoltageFactor(int option);  // 1.05 for 0, 0.95 otherwise
// The conductors of the end-of-line loop: the largest current (option 0)
// takes them at 20 °C, factor 1; the smallest takes them at the temperature
// they reach at the end of the fault, 1.55 times the resistance (IEC 60909-0).
double ConductorHeatFactor(int option);
double AdiabaticFactor(int material);  // up to 300 mm²: 115 for 0 (copper), 76 otherwise
// k of the material for the section a check judges: above 300 mm² 103 for
// copper and 68 for aluminium, up to and with 300 mm² as above.
double AdiabaticFactor(int material, double section);
// mΩ per metre of a conductor's reactance: 0.09 up to 25 mm², 0.08 above.
double ReactancePerMetre(double section);

// The calculation in its four stages, in this order; each reads only its own
// inputs, so a failing stage leaves the values of the stages before it.
// Options: 0 largest current, 1 smallest; material 0 copper, 1 aluminium,
// which sets both the conductivity κ and the material of the checks' k. The
// end option sets both c2 and the conductors' heat factor.
void Factors(int startOption, int material, int endOption, Values& v);
// Sk in MVA from S (kVA) and uk (%), then I1 in kA; throws for S or uk of 0.
void StartOfLine(double transformerKva, double ukPercent, Values& v);
// RL, XL of the phase and RN, XN of the neutral over L metres, RL = L·f /
// (κ·S)·1000 with the heat factor f, rounded to 2 decimals; throws for a
// length below zero.
void Line(double lengthM, double phaseSection, double neutralSection, Values& v);
// ZT, RT, XT, the loop R, X, Z and I2 in kA; throws when RT exceeds ZT.
void Loop(double transformerKva, double ukPercent, double copperLossW, Values& v);

// Start of the line: k²·S² of the phase section against I1²·t (I1 in kA).
Verdict StartOfLineCheck(double k, double phaseSection, double i1kA, double seconds);
// End of the line: the neutral section against Smin = I2·1000·√t / k,
// rounded to 2 decimals; smin receives Smin.
Verdict EndOfLineCheck(double k, double neutralSection, double i2kA, double seconds, double& smin);

} // namespace korvalis::lvsc
