#pragma once
#include "codes/band_colours.h"

#include <string>
#include <vector>

namespace korvalis {

// Resistance of a resistor at a temperature, from its value at 20 °C and its
// temperature coefficient in ppm/K: R0 / 1e6 * ppm * (T - 20) + R0, evaluated
// in that order. Throws CalcError for a non-finite result.
double ResistanceAtTemperature(double r0, double celsius, double ppm);

// The lines of the temperature result box.
std::vector<std::string> TemperatureResultLines(const std::string& coefficientText, double celsius, double r0,
                                                double resistance);

// The colour finder: the bands of a value in ohms typed as digits.
enum class FinderStatus {
    TooShort,   // fewer characters than significant digits: nothing to paint
    Bands,      // digits and multiplier found
    Unreadable, // a character other than 0-9, or more digits than a multiplier band allows
};
struct FinderBands {
    FinderStatus status = FinderStatus::TooShort;
    std::vector<BandColour> digits;   // 2 on four-band, 3 on five- and six-band resistors
    BandColour multiplier = BandColour::Black;  // colour of digit k for 10^k
};

// bandCount is 4, 5 or 6. A text shorter than the significant digits finds
// nothing. Otherwise the bands are those of the number without its leading
// zeros ("047" is 47 ohms), written with at least the significant digits
// ("07" on four bands is 0, 7 and 10^0): the value truncated to its
// significant digits, the number of further digits the power of ten, at most 9.
FinderBands FindBands(const std::string& text, int bandCount);

// Longest value the finder takes: 11 characters on four bands, 12 otherwise,
// so the multiplier stays within 10^0..10^9.
int FinderMaxLength(int bandCount);

} // namespace korvalis
