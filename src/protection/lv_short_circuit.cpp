/*
 * Computes the low-voltage short circuit into one Values record, in stages that must run in order.
 * Factors sets c1, c2, κ and the heat factor. StartOfLine reads c1, Line reads κ and the heat
 * factor, and Loop adds the line's values to the transformer's. The two checks then judge the
 * phase and neutral sections from the rounded currents.
 */
#include "protection/lv_short_circuit.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"
#include "common/value_lists.h"

namespace korvalis::lvsc {

double VoltageFactor(int option) { return option == 0 ? 1.05 : 0.95; }

double ConductorHeatFactor(int option) { return option == 0 ? 1 : 1.55; }

double AdiabaticFactor(int material) { return material == 0 ? kCopper : kAluminium; }

// Only sections strictly above 300 mm² take the lower k, so 300 mm² itself keeps 115 or 76.
double AdiabaticFactor(int material, double section) {
    if (section > kLargeSectionFrom)
        return material == 0 ? kCopperAbove300 : kAluminiumAbove300;
    return AdiabaticFactor(material);
}

double ReactancePerMetre(double section) { return section <= 25 ? 0.09 : 0.08; }

namespace {

// For 100 m, 50 mm², a κ of 56 and f = 1 this gives 100/2800·1000 = 35.71.
double conductorResistance(double length, double section, double kappa, double heat) {
    return RoundToDecimals(Mul(Div(Mul(length, heat), Mul(section, kappa)), 1000), 2);
}

} // namespace

void Factors(int startOption, int material, int endOption, Values& v) {
    v.c1 = VoltageFactor(startOption);
    v.kappa = material == 0 ? ConductivityPresets::Copper : ConductivityPresets::Aluminium;
    v.material = material;
    v.c2 = VoltageFactor(endOption);
    v.heat = ConductorHeatFactor(endOption);
}

void StartOfLine(double transformerKva, double ukPercent, Values& v) {
    // For 630 kVA at 4 %, Sk is 15.75 MVA, so I1 = 1.05·15.75/(√3·0.4) = 23.87 kA.
    v.skMva = Div(Div(transformerKva, Div(ukPercent, 100)), 1000);
    v.i1kA = RoundToDecimals(Div(v.c1 * v.skMva, Sqrt(3) * 0.4), 2);
}

void Line(double lengthM, double phaseSection, double neutralSection, Values& v) {
    // A negative length would take resistance out of the loop and raise the
    // end-of-line current above what the transformer itself gives.
    if (lengthM < 0)
        throw CalcError("cable length below zero");
    v.rl = conductorResistance(lengthM, phaseSection, v.kappa, v.heat);
    v.xl = Mul(lengthM, ReactancePerMetre(phaseSection));
    v.rn = conductorResistance(lengthM, neutralSection, v.kappa, v.heat);
    v.xn = Mul(lengthM, ReactancePerMetre(neutralSection));
}

void Loop(double transformerKva, double ukPercent, double copperLossW, Values& v) {
    v.zt = Mul(Div(400.0 * 400.0, transformerKva), Div(ukPercent, 100));
    v.rt = Div(Mul(copperLossW, Pow(Div(400, transformerKva), 2)), 1000);
    v.xt = Sqrt(Mul(v.zt, v.zt) - Mul(v.rt, v.rt));
    // The loop runs out through the phase and back through the neutral, so both conductors add to
    // the transformer's values. 231 V divided by an impedance in mΩ gives I2 directly in kA.
    v.r = Finite(v.rt + v.rl + v.rn);
    v.x = Finite(v.xt + v.xl + v.xn);
    v.z = Sqrt(Mul(v.r, v.r) + Mul(v.x, v.x));
    v.i2kA = RoundToDecimals(Div(v.c2 * 231, v.z), 2);
}

Verdict StartOfLineCheck(double k, double phaseSection, double i1kA, double seconds) {
    const double withstand = Mul(Mul(k, k), Mul(phaseSection, phaseSection));
    const double current = Mul(1000, i1kA);
    return Judge(withstand, Mul(seconds, Mul(current, current)));
}

Verdict EndOfLineCheck(double k, double neutralSection, double i2kA, double seconds, double& smin) {
    smin = RoundToDecimals(Div(Mul(Mul(i2kA, 1000), Sqrt(seconds)), k), 2);
    return Judge(neutralSection, smin);
}

} // namespace korvalis::lvsc
