#pragma once
#include "cables/overhead_line_drop.h"

#include <string>
#include <vector>

// The text report of the overhead-line voltage-drop window: the inputs, each
// formula in words and with the numbers put in, the results and the verdicts.
namespace korvalis::voltage_drop {

using cables::OverheadConductor;
using cables::OverheadPhase;

// What the report prints: the texts of the boxes, lists and labels as they
// stand, the voltage of the last calculation and the case's K and M.
struct OverheadReportInput {
    OverheadConductor conductor = OverheadConductor::Copper;
    OverheadPhase phase = OverheadPhase::Single;
    double voltage = 0;        // U of the last calculation
    std::string length;        // Text1
    std::string power;         // Text4
    std::string section;       // the case's list text
    std::string cosPhi;        // Combo1
    std::string percentDrop;   // Text6
    std::string voltsDrop;     // Text3
    std::string current;       // Text2
    std::string dropVerdict;   // Label12
    std::string capacity;      // Label6
    std::string currentVerdict;  // Label9
    double k = 0;
    double m = 0;
};

// The report lines. The tangent is computed anew from the cosine text (copper
// and aluminium only); throws CalcError when that cannot be done.
std::vector<std::string> OverheadLineReport(const OverheadReportInput& in);

} // namespace korvalis::voltage_drop
