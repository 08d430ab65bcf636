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

// The voltage the coefficients are given for: 220 single-phase, 380 three-phase.
double OverheadBaseVoltage(OverheadPhase phase);

// The per cent and the volts of the drop of a line fed at `voltage` U, given
// its per cent p on the table's voltage B (OverheadPercentDrop, as computed,
// never as written), each rounded once to the 15 digits a box shows and
// keeping the sign of p (a negative power):
// - U = B: the per cent is p itself, the volts that per cent as written
//   × B / 100 (2.2 or 3.8), worked exactly in decimal, an exact half to the
//   even digit: 2.85775 % is 6.28705 V.
// - any other U: the per cent is p × B² / U², the volts p × B² / (100 × U),
//   each its own quantity's exact value from p and U as doubles, never the
//   one worked from the other as written: 2.85775 % of a 220 V line is
//   2.61465217391304 % and 6.0137 V at 230 V; at 100 V the two are the same
//   number and show the same digits.
// Both throw CalcError for a voltage of 0 or below, for a per cent p not 0
// but below full precision, and for a result a double cannot hold at full
// precision.
// Why: K and M are per cent of a line at B; at a given power the current,
// and so the drop in volts, goes with 1/U, the drop in per cent with 1/U².
// U is taken as given: the window passes it as written
// (RoundToWrittenDigits), so a voltage written "220" is the table's. A p
// below full precision has lost digits that a small voltage would bring into
// sight. The 15th digit at another voltage is decided exactly
// (QuotientToWrittenDigits): a quotient next to a half-way point goes to its
// own side, where extended precision alone could miss it.
double OverheadPercentAtVoltage(OverheadPhase phase, double voltage, double basePercent);
double OverheadVoltsAtVoltage(OverheadPhase phase, double voltage, double basePercent);

// "<item> mm² Bakır İletkenin Akım Taşıma Kapasitesi <Iz> Amperdir." and the
// aluminium (no unit: the items are conductor names) and ALPEK forms.
std::string OverheadCapacitySentence(OverheadConductor conductor, const std::string& item, int iz);

// The captions of the two verdicts; "" at the limit.
std::string OverheadDropVerdict(Verdict v);
std::string CurrentCapacityVerdict(Verdict v);

} // namespace korvalis::cables
