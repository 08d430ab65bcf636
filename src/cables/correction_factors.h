#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

// Correction factors for the current-carrying capacity of cables: the
// ambient or ground temperature, the soil's thermal resistivity and the
// grouping with other circuits. Every table is indexed by the selection index
// of the list or option the window offers for it. A list or option index
// outside its table throws CalcError; a grouping the table has no entry for
// (a number of cables outside 1 to 6, a spacing its laying does not have)
// gives no factor (nullopt), and the caller keeps its previous one.
namespace korvalis::cables {

enum class Insulation { Pvc, Xlpe };

// One temperature row: the list item (°C) and the factor per insulation.
// PVC has no entry above 60 °C.
struct TemperatureFactorRow {
    std::string item;
    std::optional<double> pvc;
    double xlpe;
};

// Cables in air, 10 to 80 °C in steps of 5 (15 rows).
const std::vector<TemperatureFactorRow>& AirTemperatureFactorTable();
// Cables in the ground, 10 to 80 °C in steps of 5 (15 rows).
const std::vector<TemperatureFactorRow>& GroundTemperatureFactorTable();

// The temperature list of an insulation: "10" to "60" for PVC (11 items),
// "10" to "80" for XLPE (15 items).
std::vector<std::string> TemperatureListItems(Insulation insulation);

// The factor at an index of the insulation's temperature list; throws
// CalcError outside that list (for PVC above 60 °C too).
double TemperatureFactor(bool inGround, Insulation insulation, int index);

// The soil thermal resistivity table, as the viewer draws it: two headed
// columns, one row per list item.
struct SoilResistivityRow {
    std::string item;  // K·m/W, as the list shows it ("1.5")
    double factor;
};
struct SoilResistivityHeadings {
    std::string title;
    std::string resistivity;
    std::string factor;
};
const std::vector<SoilResistivityRow>& SoilResistivityFactorTable();
const SoilResistivityHeadings& SoilResistivityTableHeadings();
std::vector<std::string> SoilResistivityListItems();
// Throws CalcError for an index outside the list.
double SoilResistivityFactor(int index);

// Grouping factors for n = 1 to 6 circuits or cables.
using GroupingRow = std::array<double, 6>;

// In air, one row per arrangement option (0: bunched, 1: single layer on a
// wall or floor, 2: single layer on a perforated tray, 3: on brackets).
const std::vector<GroupingRow>& AirGroupingFactorTable();
// Throws CalcError for an arrangement outside 0 to 3; nullopt for n outside
// 1 to 6.
std::optional<double> AirGroupingFactor(int arrangement, int n);

// In the ground: laying 0 (directly in the ground) has five spacings
// (touching, one cable diameter, 0.125 m, 0.25 m, 0.5 m); layings 1 and 2
// (multi-core / single-core cables, each in its own duct) have four
// (touching, 0.25 m, 0.5 m, 1.0 m).
struct GroundGroupingRow {
    int laying;   // 0 to 2
    int spacing;  // 0 to 4
    std::string spacingCaption;
    GroupingRow factors;
};
const std::vector<GroundGroupingRow>& GroundGroupingFactorTable();
std::optional<double> GroundGroupingFactor(int laying, int spacing, int n);
// The captions of the spacing options 1 to 3 for a laying (option 0 is
// "Kablolar Bitişik", option 4 "0.5 metre" exists for laying 0 only).
std::array<std::string, 3> SpacingCaptions(int laying);

// Cables of very different sections: 1 / √n rounded to 2 decimals (half to
// even). nullopt outside 1 to 6.
std::optional<double> DifferentSectionsGroupingFactor(int n);

// The capacity the cable must have: I / total factor, rounded to whole
// amperes (half to even). Throws CalcError for a zero total or an overflow.
double RequiredCapacity(double current, double totalFactor);

} // namespace korvalis::cables
