#pragma once
#include <string>
#include <vector>

// The unit converter: a length, area, volume, mass or energy shown in every
// unit of its kind, the two magnetic unit pairs, and the distance between two
// points.
namespace korvalis {

// One page of units: the constant of every ordered pair (from, to) of
// different units. Most pairs multiply by their constant; a few length pairs
// divide by a power of ten instead.
struct UnitGrid {
    std::vector<const char*> captions;  // option captions, top to bottom (UTF-8)
    const double* constants;            // size × size, row = from, column = to
    const unsigned char* divides;       // size × size, or nullptr when no pair divides

    int size() const { return int(captions.size()); }
    double constant(int from, int to) const { return constants[from * size() + to]; }
    bool dividesBy(int from, int to) const { return divides && divides[from * size() + to]; }
};

constexpr int kUnitGridCount = 5;  // length, area, volume, mass, energy: tabs 0..4
const UnitGrid& UnitGridAt(int tab);

// Text of every result row for an input typed in unit `chosen`: the chosen
// unit's row repeats the input as typed, every other row holds the input
// times (or divided by) its pair's constant. Throws CalcError when the input
// does not read as a number or a result leaves the range of a double.
std::vector<std::string> UnitResultTexts(const UnitGrid& grid, int chosen, const std::string& input);

// A magnetic page converts between one MKS and one CGS unit; the chosen
// option names the unit of the input, the result is in the other unit.
struct MagneticRow {
    const char* option;
    const char* inputLabel;
    const char* resultLabel;
    double factor;
};
struct MagneticPage {
    const char* frameCaption;
    MagneticRow rows[2];
};
const MagneticPage& MagneticFluxPage();         // tab 6: weber / maxwell
const MagneticPage& MagneticFluxDensityPage();  // tab 5: tesla / gauss

// Throws CalcError for an input that does not read as a number.
std::string MagneticResultText(const MagneticRow& row, const std::string& input);

// Distance between (x1, y1) and (x2, y2), rounded to whole units (halves to
// even). The texts are read as numbers; throws CalcError when one is
// unreadable or the distance leaves the range of a double.
double CoordinateDistance(const std::string& x1, const std::string& y1, const std::string& x2,
                          const std::string& y2);

} // namespace korvalis
