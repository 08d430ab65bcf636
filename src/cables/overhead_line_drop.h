#pragma once
#include "common/verdict.h"
#include <array>
#include <string>
#include <vector>

// Voltage drop and current check of a low-voltage overhead line that feeds one
// load, by the coefficient method %V = K·L·P + M·L·tanφ·P, for bare copper,
// all-aluminium and twisted aerial (ALPEK) conductors, single- or three-phase.
// The overhead-line voltage-drop window and the cross-section window's
// overhead check both judge a line by these rules.
namespace korvalis::cables {

enum class OverheadConductor { Copper, Aluminium, Alpek };
enum class OverheadPhase { Single, Three };

// The six conductor/phase cases, in the order their section lists are looked
// up: copper 1, copper 3, aluminium 1, aluminium 3, ALPEK 1, ALPEK 3.
constexpr int kOverheadCaseCount = 6;
int OverheadCaseIndex(OverheadConductor conductor, OverheadPhase phase);

// One row of a case's section list. K and M in percent per watt and metre,
// Iz in amperes; the ALPEK rows have no M (hasM false, m 0).
struct OverheadLineRow {
    const char* item;
    double k;
    double m;
    bool hasM;
    int iz;
};

// OverheadLineCoefficientTable: the rows of one case, indexed by the list
// position of their item (0 for the first). caseIndex is 0..5; any other
// throws CalcError, as do OverheadSectionItems and LookupOverheadRow. The
// aluminium rows are the single- or three-phase set of every conductor of
// AacConductorTable, the ALPEK rows every bundle of AlpekBundleTable, each in
// its table's order.
const std::vector<OverheadLineRow>& OverheadLineCoefficientTable(int caseIndex);
// The items of a case's section list, in list order.
std::vector<std::string> OverheadSectionItems(int caseIndex);

// The coefficients a case holds between ticks.
struct OverheadCoefficients {
    double k = 0;
    double m = 0;
    int iz = 0;
};
// Writes the row at listIndex into `into`; an index outside the table (no
// entry selected) throws CalcError and leaves `into` as it was.
void LookupOverheadRow(int caseIndex, int listIndex, OverheadCoefficients& into);

// %V: copper and aluminium ((L·K)·P) + ((P·t)·(L·M)); ALPEK (L·K)·P, where the
// power factor does not enter. Throws CalcError for a result beyond a double.
double OverheadPercentDrop(OverheadConductor conductor, double length, double power, double tangent, double k, double m);

// The current P / (cosφ·U) single-phase, P / (cosφ·(√3·U)) three-phase,
// rounded half to even to 2 decimals. Throws CalcError for cosφ·U of 0
// and for a voltage below zero.
double OverheadCurrent(OverheadPhase phase, double power, double cosPhi, double voltage);

// The drop in volts is the percentage times the base voltage over 100: 2.2 for
// single-phase, 3.8 for three-phase, whatever voltage the user typed.
double OverheadVoltsFactor(OverheadPhase phase);
double OverheadBaseVoltage(OverheadPhase phase);  // 220 or 380

// "<item> mm² Bakır İletkenin Akım Taşıma Kapasitesi <Iz> Amperdir." and the
// aluminium (no unit: the items are conductor names) and ALPEK forms.
std::string OverheadCapacitySentence(OverheadConductor conductor, const std::string& item, int iz);

// The captions of the two verdicts; "" at the limit.
std::string OverheadDropVerdict(Verdict v);
std::string CurrentCapacityVerdict(Verdict v);

} // namespace korvalis::cables
