#pragma once
// The conductor arrangements a pole line can carry, and the pull each one puts
// on the pole for an ice-load zone, with the factor the broken-conductor case
// multiplies it by. Both line types index their table by the position of the
// arrangement in its list; nothing here parses the texts.
#include <optional>
#include <string>
#include <vector>

namespace korvalis::conductors {

enum class LineType { LowVoltage, Common };

// 27 texts; positions 0-26 of the common list are the same texts.
const std::vector<std::string>& LowVoltageConductorList();
// 77 texts: the low-voltage ones, then five medium-voltage heads with ten
// companions each.
const std::vector<std::string>& CommonLineConductorList();
const std::vector<std::string>& ConductorList(LineType type);

// The position each list shows after it is filled.
constexpr int kLowVoltageDefaultPosition = 5;   // "3xP+R/P"
constexpr int kCommonLineDefaultPosition = 31;  // "3xSWL+3xP+R/P"

struct PullRow {
    bool zoneDependent;  // false: pulls[0] serves every zone
    double pulls[4];     // kg, zones 1-4
    double breakFactor;
};

// Rows by list position; the common rows 0-26 are the low-voltage ones times
// 0.81 in double precision (300 * 0.81 is 243.00000000000003, not 243).
const std::vector<PullRow>& LowVoltagePullTable();
const std::vector<PullRow>& CommonLinePullTable();

struct LineValues {
    std::optional<double> pull;  // empty: a zone row with no zone selected keeps its pull
    double breakFactor;
};

// What a line with the arrangement at `position` gets in ice zone `zone`
// (1-4, 0 when none is selected). Throws CalcError when the position is
// outside the list (-1: nothing selected).
LineValues LinePullLookup(LineType type, int position, int zone);

}  // namespace korvalis::conductors
