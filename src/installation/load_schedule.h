#pragma once
#include <string>
#include <vector>

// The sentences, totals and report of the load schedule and of the dwelling
// window that totals one flat. Texts are UTF-8; numbers go through the shared
// number functions.
namespace korvalis::schedule {

// The kind of a schedule entry, which picks its sentence.
enum class ItemKind {
    Flat,              // a flat without double diversity
    FlatDoubleDiversity,
    DwellingOther,     // "Diğer" of a dwelling building
    DwellingElevator,  // "Asansör" of a dwelling building
    FacilityLighting,
    FacilitySockets,
    FacilityElevators,
    FacilityMotors
};

// One entry of the schedule: name and power as typed, factorText the
// describing text of the rule (for the two dwelling "other" kinds the
// percentage entry), demandText the demand as shown. Ends in " Watt'tır. ".
std::string ItemText(ItemKind kind, const std::string& name, const std::string& powerText,
                     const std::string& factorText, const std::string& demandText);

// The schedule's result boxes after one more load.
struct Totals {
    double installed = 0;  // running sums, unrounded
    double demand = 0;
    std::string installedText;  // sums rounded to 12 decimals
    std::string demandText;
    std::string factorText;     // demand / installed, as shown, rounded to 4
    std::string apparentText;   // demand as shown / cos phi, rounded to 4 (VA)
};

// Adds a load of power p and demand d to the sums and forms every box; the
// factor and the apparent power are formed from the texts of the two sums.
// Throws CalcError when either quotient has a zero divisor (a schedule whose
// installed power is still 0, a cos phi of 0) or a sum overflows.
Totals AddLoad(double installed, double demand, double p, double d, double cosPhi);

// The report of the schedule.
struct ScheduleReport {
    std::string buildingType;  // "Konut" or "Tesis"
    std::string cosText;       // the cos phi entry
    std::vector<std::string> items;
    std::string installed, demand, factor, apparent;  // the four result boxes
};
std::vector<std::string> ScheduleReportLines(const ScheduleReport& r);

// The note of the schedule window.
std::string ScheduleNote();

// --- The dwelling window: one flat's appliances. ---

// The three special circuits a new flat starts with, and their sum.
const std::vector<std::string>& FlatPresetItems();
constexpr double kFlatPresetTotal = 7000;

// name, power and count as typed; linePower written with NumberToText.
std::string ApplianceItemText(const std::string& name, const std::string& powerText, const std::string& countText,
                              double linePower);

// The note of the dwelling window, lines joined with a line feed.
std::string FlatNote();

// The dwelling report: title, list, total (the total box as shown).
std::vector<std::string> FlatReportLines(const std::vector<std::string>& items, const std::string& totalText);

} // namespace korvalis::schedule
