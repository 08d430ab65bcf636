#pragma once
#include <string>
#include <vector>

namespace korvalis {

// The characters of a typed marking code, one UTF-8 character per entry. A
// byte that starts no valid UTF-8 sequence is an entry of its own, so a
// pasted text of any bytes splits without reading past its end.
std::vector<std::string> CodeCharacters(const std::string& text);

// The character at position i (from 0), or "" beyond the end.
std::string CodeCharacterAt(const std::vector<std::string>& chars, std::size_t i);

// "0" to "9" only: other scripts' digits and signs are letters to a code.
bool IsCodeDigit(const std::string& c);
int CodeDigitValue(const std::string& c);  // call only for IsCodeDigit

// x times 10^k, dividing for negative k so that 47 x 10^-2 is exactly the
// double nearest 0.47.
double ScaleByPowerOfTen(double x, int k);

// The minimum and maximum value a tolerance allows: the percents below and
// above the nominal value.
struct ToleranceLimits {
    double minimum;
    double maximum;
};
ToleranceLimits LimitsOf(double nominal, double percentBelow, double percentAbove);

// One line of a toleranced-values message:
// head "Maksimum Tolerans'lı Değeri " max/divisor "   Minimum Tolerans'lı Değeri " min/divisor tail.
// The maximum is divided as it is written (RoundToWrittenDigits), the minimum as it is.
struct ToleranceUnitLine {
    const char* head;
    double divisor;
    const char* tail;
};
std::string ToleranceRangeLine(const ToleranceUnitLine& unit, double maximum, double minimum);

// Lines of a message box, joined by a line feed.
std::string JoinLines(const std::vector<std::string>& lines);

} // namespace korvalis
