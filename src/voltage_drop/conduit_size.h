#pragma once
#include <array>
#include <string>
#include <vector>

// Protective conduit sizing: the PVC conduit for NYA single-wire conductors
// from a fixed table, and the conduit diameter for a list of cables from
// their outer diameters and a fill factor.
namespace korvalis::voltage_drop {

// NyaConduitSizeTable: by the conductor section's list position (0 for 1.5 mm²
// .. 9 for 70 mm²), the conduit size in mm for one to four conductors.
struct NyaConduitRow {
    const char* section;
    std::array<double, 4> sizes;
};
const std::vector<NyaConduitRow>& NyaConduitSizeTable();
// The four sizes at a list position; throws CalcError outside the table
// (a list with nothing chosen, -1, among them).
const std::array<double, 4>& NyaConduitSizes(int sectionIndex);
std::vector<std::string> NyaSectionItems();

// The fill factor for n cables (n >= 1; five or more share one factor).
double ConduitFillFactor(int cables, bool armoured);

// The conduit's inner diameter in mm: √(d² / f) for one cable, √(Σd² / f)
// for more. Throws CalcError for a factor of 0 or a negative sum.
double ConduitDiameterMm(int cables, double lastSquare, double sumOfSquares, bool armoured);
// Millimetres to inches (× 0.03937), rounded half to even to 2 decimals.
double ConduitInches(double diameterMm);
// Inches to centimetres (× 2.54), rounded to 2 decimals.
double ConduitCentimetres(double inches);

// The list line of an added cable: "Kablo Dış Çapı: <text> mm".
std::string ConduitCableLine(const std::string& diameterText);

} // namespace korvalis::voltage_drop
