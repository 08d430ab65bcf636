#pragma once
#include "common/verdict.h"

#include <string>

// Earthing resistances: a building's foundation electrode with its
// protection checks, rods, a buried conductor, polygon and mesh areas, and
// the earthing-conductor section by joint type. π is 3.14159265358979;
// every step throws CalcError for a division by zero, a root of a negative
// or a logarithm of a non-positive value.
namespace korvalis::earthing {

constexpr double kPi = 3.14159265358979;

// Foundation electrode, step by step.
double FoundationDiameter(double areaM2);                           // D = 2·√(A/π)
double StripResistance(double rho, double diameter, double stripM); // ρ/(2·D) + ρ/Ls
double RodsResistance(double rho, double rods, double rodM);        // ρ/(n·l)
double ParallelTotal(double strip, double rods);                    // Rs·Rr/(Rs+Rr), 3 decimals
double TripCurrent(double ratedAmperes, double multiple);           // Ia = In·k
double TouchLimit(double volts, double amperes);                    // volts / A, 3 decimals

// The caption of a check of Re against the limit shown in its box
// (Judge(limit, Re)); "" at the limit.
std::string VerdictCaption(Verdict v);

// Rods: (ρ·0.3672/L)·log10(4·L/(d/100))/n, d in cm; 2 decimals.
double RodResistance(double rho, double lengthM, double diameterCm, double rods);

// The equivalent diameters in metres of the buried-conductor list, by its
// index; the round conductor's is twice the strip's.
struct EquivalentDiameterRow {
    const char* item;
    double strip;
    double round;
};
constexpr int kEquivalentDiameterRows = 11;
const EquivalentDiameterRow* EquivalentDiameters();  // kEquivalentDiameterRows rows
// The diameter of a list index for a strip or a round conductor. Throws
// CalcError for an index outside the table (no conductor selected).
double EquivalentDiameter(int index, bool round);
// A typed diameter in cm turned into the equivalent diameter in metres.
double TypedEquivalentDiameter(double typedCm, bool round);

// Buried conductor: ρ·0.3672·log10((2·L)·L/(d·t))/L; 2 decimals.
double BuriedConductorResistance(double rho, double lengthM, double depthM, double diameterM);

// Polygon area: ρ·(1.6/P + 0.6/L); 2 decimals.
double PolygonResistance(double rho, double perimeterM, double lengthM);
// Mesh: r = √(a·b/π); then ρ·(1/(4·r) + 1/L), 2 decimals.
double MeshRadius(double widthM, double lengthM);
double MeshResistance(double rho, double radius, double conductorM);

// Earthing-conductor section for a joint: I·k·√t/1.974, 2 decimals.
constexpr double kCadweld = 6.96, kSoldered = 9.12, kBolted = 11.54;
double JointSection(double kiloAmperes, double seconds, double jointFactor);

} // namespace korvalis::earthing
