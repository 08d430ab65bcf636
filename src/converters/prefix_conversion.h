#pragma once
#include <string>
#include <vector>

// The quantity converter: one electrical quantity per page, its value shown
// in every decimal prefix of its unit.
namespace korvalis {

struct PrefixUnit {
    const char* caption;  // the unit's option caption (UTF-8)
    int exponent;         // place value as a power of ten of the base unit
};

struct PrefixQuantity {
    const char* tabCaption;
    std::vector<PrefixUnit> units;  // largest unit first, as the rows stand
    // Resistance divides by the power of ten toward a larger unit; the other
    // quantities multiply by the negative power of ten instead. The two give
    // different last bits, and the shown numbers keep those of each page.
    bool dividesTowardLarger;
};

constexpr int kPrefixQuantityCount = 6;  // resistance .. power, in tab order
constexpr int kPowerQuantity = 5;

const PrefixQuantity& PrefixQuantityAt(int tab);

// The kinds of power of the power page and the unit captions each gives to
// its four unit rows.
struct PowerKind {
    const char* caption;
    const char* toolTip;
    const char* unitCaptions[4];
};
const std::vector<PowerKind>& PowerKinds();

// The two constant sets behind the rows: 10^3, 10^6, 10^9, 10^12 and the
// doubles 10^-3 .. 10^-12 (index 1..4 = 3..12 decimal places).
double PowerOfTen(int places);
double NegativePowerOfTen(int places);

// Text of every result row for an input typed in unit `chosen`: the row of
// the chosen unit repeats the input as typed, every other row holds the value
// converted with one multiplication or division. Throws CalcError when the
// input does not read as a number or a result leaves the range of a double.
std::vector<std::string> PrefixResultTexts(const PrefixQuantity& quantity, int chosen, const std::string& input);

} // namespace korvalis
