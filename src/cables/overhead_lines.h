#pragma once
#include <string>
#include <vector>

// Overhead lines: the all-aluminium conductors and the ALPEK twisted aerial
// cables, with the coefficients that give the voltage drop in per cent when
// multiplied by the line length in m and the active power in W (K) or the
// reactive power in var (M), and the current capacity in A. The drop and the
// capacity sentence are the overhead voltage-drop calculation's
// (cables/overhead_line_drop.h), whose rows come from these tables.
namespace korvalis::cables {

struct AacConductor {
    std::string name;
    double k1, m1;  // single-phase
    double k3, m3;  // three-phase
    double capacity;
};
struct AlpekCable {
    std::string item;
    double k;
    double capacity;
    bool lighting = false;  // with an added 1x16 lighting conductor
};

// "ROSE" to "OXLIP", 7 rows.
const std::vector<AacConductor>& AacConductorTable();
// Every ALPEK bundle: "1x16+25" to "1x35+50", then "1x16+1x16+25"
// (single-phase, 4 rows); "3x16+25" to "3x120+95", then the same six with an
// added 1x16 lighting conductor, "3x16+1x16+25" to "3x120+1x16+95"
// (three-phase, 12 rows). A lighting conductor keeps the K of the bundle
// without it and lowers its capacity.
const std::vector<AlpekCable>& AlpekBundleTable(bool threePhase);
// The bundles without a lighting conductor, the first rows of
// AlpekBundleTable: single-phase 3 rows, three-phase 6 rows.
const std::vector<AlpekCable>& AlpekCableTable(bool threePhase);

// The names of AacConductorTable and the items of AlpekCableTable, in order.
std::vector<std::string> AacConductorTableNames();
std::vector<std::string> AlpekCableSizes(bool threePhase);

// The conductor and the aerial cable a computed section takes, by ranges of
// the section in mm²; -1 where no range holds it (a negative section).
// Conductors: up to 21.14 ROSE, 21.15-26.66 LILY, 26.67-42.37 PANSY,
// 42.38-53.49 POPPY, 53.5-67.45 ASTER, 67.46-84.99 PHLOX, from 85 OXLIP.
// Aerial cables: the first bundle of AlpekCableTable whose phase conductors
// (the number after the "x") are at least the section, else the largest:
// single-phase up to 16, up to 25, above 25; three-phase up to 16, 25, 35,
// 50, 70, and 3x120 above.
int AacIndexForSection(double section);
int AlpekIndexForSection(double section, bool threePhase);

// The power worked out from a typed current, rounded to 5 decimals:
// I × U × cos φ, three-phase √3 × U × I × cos φ.
double PowerFromTypedCurrent(bool threePhase, double current, double voltage, double cosPhi);

} // namespace korvalis::cables
