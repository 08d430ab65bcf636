/*
 * Computes earthing resistances and the sections they need: a foundation electrode step by step
 * with its touch-voltage check, driven rods, a buried conductor, polygon and mesh areas, and the
 * earthing-conductor section by joint type. Each function is a standalone formula over the checked
 * arithmetic helpers, and most round their shown result. The buried-conductor formula takes its
 * diameter either from the fixed table below, chosen by list index, or from a typed value
 * converted the same way. Base-10 logarithms go through log10ByLn.
 */
#include "protection/earthing.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis::earthing {

namespace {

// In every row the round conductor's diameter is exactly twice the strip's, matching the doubling
// in TypedEquivalentDiameter.
const EquivalentDiameterRow kRows[kEquivalentDiameterRows] = {
    {"16 mm2 Dolu Kesit", 0.0045, 0.009},       {"25 mm2 Dolu Kesit", 0.006, 0.012},
    {"35 mm2 Dolu Kesit", 0.0067, 0.0134},      {"50 mm2 Dolu Kesit", 0.008, 0.016},
    {"50 mm2 Örgülü İletken", 0.0095, 0.019},   {"70 mm2 Örgülü İletken", 0.011, 0.022},
    {"95 mm2 Örgülü İletken", 0.0126, 0.0252},  {"120 mm2 Örgülü İletken", 0.014, 0.028},
    {"150 mm2 Örgülü İletken", 0.016, 0.032},   {"185 mm2 Örgülü İletken", 0.0175, 0.035},
    {"240 mm2 Örgülü İletken", 0.0203, 0.0406},
};

// The common logarithm as ln x / ln 10.
double log10ByLn(double x) { return Div(Ln(x), std::log(10.0)); }

} // namespace

// Example: A = 100 m² gives √(100/π) = 5.642, so D = 11.28 m.
double FoundationDiameter(double areaM2) { return Mul(2, Sqrt(Div(areaM2, kPi))); }

// Example: ρ = 100, D = 11.28, Ls = 40 gives 4.43 + 2.5 = 6.93 Ω. This value is left unrounded.
double StripResistance(double rho, double diameter, double stripM) {
    return Finite(Div(rho, Mul(2, diameter)) + Div(rho, stripM));
}

double RodsResistance(double rho, double rods, double rodM) { return Div(rho, Mul(rods, rodM)); }

// Example: Rs = 6.93 and Rr = 5 give 34.65 / 11.93 = 2.904 Ω.
double ParallelTotal(double strip, double rods) {
    return RoundToDecimals(Div(Mul(strip, rods), Finite(strip + rods)), 3);
}

double TripCurrent(double ratedAmperes, double multiple) { return Mul(ratedAmperes, multiple); }

double TouchLimit(double volts, double amperes) { return RoundToDecimals(Div(volts, amperes), 3); }

std::string VerdictCaption(Verdict v) {
    switch (v) {
    case Verdict::Above: return "Hesaplanan Topraklama Değerinden Küçük Olduğundan Uygun";
    case Verdict::Below: return "Hesaplanan Topraklama Değerinden Büyük Olduğundan Uygun Değil";
    case Verdict::AtLimit: break;
    }
    return "";
}

// Example: ρ = 100, L = 3 m, d = 2 cm gives log10(12 / 0.02) = 2.778, and 12.24 × 2.778 = 34.00 Ω
// for one rod.
double RodResistance(double rho, double lengthM, double diameterCm, double rods) {
    const double g = log10ByLn(Div(Mul(4, lengthM), Div(diameterCm, 100)));
    return RoundToDecimals(Div(Mul(Div(Mul(rho, 0.3672), lengthM), g), rods), 2);
}

const EquivalentDiameterRow* EquivalentDiameters() { return kRows; }

double EquivalentDiameter(int index, bool round) {
    const EquivalentDiameterRow& row = kRows[TableIndex(index, kEquivalentDiameterRows)];
    return round ? row.round : row.strip;
}

// A typed 1 cm becomes 0.02 m for a round conductor and 0.01 m for a strip.
double TypedEquivalentDiameter(double typedCm, bool round) {
    return round ? Div(Mul(2, typedCm), 100) : Div(typedCm, 100);
}

double BuriedConductorResistance(double rho, double lengthM, double depthM, double diameterM) {
    const double g = log10ByLn(Div(Mul(Mul(2, lengthM), lengthM), Mul(diameterM, depthM)));
    return RoundToDecimals(Div(Mul(Mul(rho, 0.3672), g), lengthM), 2);
}

double PolygonResistance(double rho, double perimeterM, double lengthM) {
    return RoundToDecimals(Mul(rho, Finite(Div(1.6, perimeterM) + Div(0.6, lengthM))), 2);
}

double MeshRadius(double widthM, double lengthM) { return Sqrt(Div(Mul(widthM, lengthM), kPi)); }

// Example: a 10 × 10 m mesh has r = 5.642, so with ρ = 100 and L = 100 m the result is 100 ×
// (0.0443 + 0.01) = 5.43 Ω.
double MeshResistance(double rho, double radius, double conductorM) {
    return RoundToDecimals(Mul(rho, Finite(Div(1, Mul(4, radius)) + Div(1, conductorM))), 2);
}

// Example: 10 kA for 1 s with kCadweld gives 69.6 / 1.974 = 35.26 mm².
double JointSection(double kiloAmperes, double seconds, double jointFactor) {
    const double s = Sqrt(seconds);
    return RoundToDecimals(Div(Mul(Mul(kiloAmperes, jointFactor), s), 1.974), 2);
}

} // namespace korvalis::earthing
