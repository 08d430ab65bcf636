/*
 * Helpers shared by the code decoders: splitting typed text into UTF-8 characters, digit tests,
 * exact powers of ten, tolerance limits and the lines of the tolerance messages.
 */
#include "codes/code_characters.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis {

std::vector<std::string> CodeCharacters(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        // The lead byte sets the expected length: C2–DF two bytes, E0–EF three, F0–F4 four,
        // anything else one.
        if (lead >= 0xC2 && lead <= 0xDF)
            len = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            len = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            len = 4;
        // A sequence cut off by the end of the text or with a byte that is not 10xxxxxx falls back
        // to one byte, so the loop always advances.
        bool whole = i + len <= text.size();
        for (std::size_t k = 1; whole && k < len; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole)
            len = 1;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

std::string CodeCharacterAt(const std::vector<std::string>& chars, std::size_t i) {
    return i < chars.size() ? chars[i] : std::string();
}

bool IsCodeDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

int CodeDigitValue(const std::string& c) { return c[0] - '0'; }

// Powers of ten are built from |k| and divided for negative k, rather than multiplied by an
// inexact 10^-k.
double ScaleByPowerOfTen(double x, int k) {
    const double p = std::pow(10.0, std::abs(k));
    return k >= 0 ? Mul(x, p) : Div(x, p);
}

ToleranceLimits LimitsOf(double nominal, double percentBelow, double percentAbove) {
    // Only the maximum goes through Finite; the minimum is taken as computed.
    return {nominal - Div(nominal * percentBelow, 100), Finite(nominal + Div(nominal * percentAbove, 100))};
}

std::string ToleranceRangeLine(const ToleranceUnitLine& unit, double maximum, double minimum) {
    return std::string(unit.head) + "Maksimum Tolerans'lı Değeri " + NumberToText(Div(RoundToWrittenDigits(maximum), unit.divisor)) +
           "   Minimum Tolerans'lı Değeri " + NumberToText(Div(minimum, unit.divisor)) + unit.tail;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

} // namespace korvalis
