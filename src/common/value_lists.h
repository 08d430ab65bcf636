#pragma once
#include <string>
#include <vector>

namespace korvalis {

// 101 entries "1.00", "0.99", ... "0.01", "0.00": a double stepped from 1 by
// -0.01 while it is not below -0.01, each written "#,0.00".
// Texts in the source form ("." as decimal point) under either symbol, for
// fillList.
std::vector<std::string> CosPhiList();
constexpr int kCosPhiDefaultIndex = 20;  // "0.80"

// The entries of a list built from a series of numbers (a standard series,
// the fuse ratings), written in the source form, "." as the decimal point
// ("1.5"), for ui::fillList, which shows them with the symbol in force: the
// first `count` numbers, or all of them.
std::vector<std::string> SeriesItems(const std::vector<double>& series, size_t count = size_t(-1));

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
