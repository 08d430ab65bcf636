#pragma once
#include <string>
#include <vector>

namespace korvalis {

// 101 entries "1.00", "0.99", ... "0.01", "-0.00": a double stepped from 1 by
// -0.01 while it is not below -0.01, each written "#,0.00".
// Texts in the source form ("." as decimal point) under either symbol, for
// fillList.
std::vector<std::string> CosPhiList();
constexpr int kCosPhiDefaultIndex = 20;  // "0.80"

// "%100", "%99", ... "%1"; an entry's value is its digits divided by 100.
std::vector<std::string> PercentList();
double PercentValue(const std::string& entry);  // throws CalcError when unreadable
// The same for an entry the user typed into an editable list, read with
// TypedNumber: "%12,5" is 12.5 %, never 125 %.
double TypedPercentValue(const std::string& entry);

// Conductor cross-sections in mm².
const std::vector<double>& StandardSectionSeries();
// Fuse ratings in A.
const std::vector<double>& FuseRatingSeries();

// The first item strictly greater than value (an equal value selects the
// next one), or -1 when there is none.
int FirstGreaterIndex(const std::vector<double>& items, double value);
// The last item not greater than value, or -1 when there is none.
int LastNotGreaterIndex(const std::vector<double>& items, double value);

// The first rating strictly above the quotient IB / k of the overcurrent
// factor k (the fuse rules, cables/fuse_rating.h, then keep that fuse from
// falling below the load current), a quotient equal to a rating taking the
// next one, or -1 when no rating is above. The quotient is compared as the
// program writes it (RoundToWrittenDigits), whatever the decimal symbol in force:
// 27.5 / 1.1 is 24.999999999999996 in binary but 25 as written, and takes
// 32, not 25. Testing k × rating > IB instead would fail the same way
// (1.1 × 25 > 27.5).
// Throws CalcError for a quotient that is not finite.
int OvercurrentFuseIndex(const std::vector<double>& ratings, double quotient);

struct ConductivityPresets {
    static constexpr double Copper = 56;
    static constexpr double Aluminium = 35;
};
struct VoltagePresets {
    static constexpr double SinglePhase = 220;
    static constexpr double ThreePhase = 380;
    static constexpr double DirectCurrent = 110;
};

// Colours as the toolkit's numbers: low byte red, then green, then blue.
constexpr unsigned VerdictGreen = 32768;
constexpr unsigned VerdictRed = 255;
constexpr unsigned WarningRed = 255;

} // namespace korvalis
