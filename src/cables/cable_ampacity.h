#pragma once
#include <optional>
#include <string>
#include <vector>

// Current-carrying capacity, resistance and reactance of the underground
// cables NYY (copper) and NAYY (aluminium), one row per conductor section.
// The 3+1-core and 4-core cables carry the 3-core row's capacities and R;
// the 2-core cable has capacities of its own, in soil never below the 3-core
// cable's. The 2-core aluminium cable has no capacity in air. The 2-core
// cable has the 3-core reactance, that of one conductor: the single-phase drop
// counts go and return by its factor 200, so the printed 2-core loop
// reactance would count the return twice.
namespace korvalis::cables {

enum class Material { Copper, Aluminium };
enum class Cores { Two, Three, ThreePlusOne, Four };

struct AmpacityRow {
    std::string section;                 // as the lists show it: "1.5", "400"
    double r;                            // Ω/km
    std::optional<double> twoSoil;       // A as printed (CableAt: at least threeSoil); none: no 2-core cable
    std::optional<double> twoAir;
    double threeSoil, threeAir, threeX;  // threeX also serves the 2-core cable
    std::string threePlusOne;            // designation; empty where no 3+1 cable exists
    std::optional<double> threePlusOneX;
    double fourX;
};

// Copper: 1.5 to 400 mm² (17 rows); aluminium: 25 to 400 mm² (11 rows).
const std::vector<AmpacityRow>& CableAmpacityTable(Material material);

// One cable as a list entry gives it.
struct CableData {
    std::string designation;     // "2x1.5", "3x16+10", "4x400"
    double soil;                 // A
    std::optional<double> air;   // A; none for the 2-core aluminium cable
    double r, x;                 // Ω/km
};

// The section texts of the list of a cable kind, in ascending order:
// copper 2-core "1.5" to "300", 3+1-core "16" to "400", the others "1.5" to
// "400"; aluminium 2-core "25" to "185", the others "25" to "400".
std::vector<std::string> SectionListItems(Material material, Cores cores);

// The cable at a list index; throws CalcError for an index outside the list
// (no selection).
CableData CableAt(Material material, Cores cores, int index);

} // namespace korvalis::cables
