/*
 * Reads SMD resistor codes and builds their tolerance message. ReadSmdCode splits the code into
 * characters and sends three- or four-character codes to readThree or readFour, which classify
 * each position as digit or letter and choose a form: plain digits with a power-of-ten digit, "R"
 * as decimal point, or a table code that indexes one of the two static series. Digit codes become
 * a formatted number, "R" codes keep their digits as typed, and table codes also carry a tolerance
 * percent. Any other length, or a pattern no branch accepts, is refused.
 */
#include "codes/smd_code.h"

#include "codes/code_characters.h"
#include "common/checked.h"
#include "common/number_format.h"

#include <algorithm>
#include <cmath>

namespace korvalis {
namespace {

using Chars = std::vector<std::string>;

// Letters that never stand for a multiplier in a three-character table code.
const char* const kRefusedTableLetters[] = {"Ç", "G", "Ğ", "H", "I", "İ", "J", "K", "L", "M", "N", "O",
                                            "Ö", "P", "Ş", "T", "U", "Ü", "V", "Z", "Q", "W", ".", ","};
// Letters refused wherever only "R" can stand.
const char* const kRefusedDecimalLetters[] = {"A", "B", "C", "Ç", "D", "E", "F", "G", "Ğ", "H", "I",
                                              "İ", "J", "K", "L", "M", "N", "O", "Ö", "P", "S", "Ş",
                                              "T", "U", "Ü", "V", "Y", "Z", "Q", "W", ".", ","};

// True when c equals one of the set's strings exactly.
template <std::size_t N>
bool in(const char* const (&set)[N], const std::string& c) {
    return std::any_of(std::begin(set), std::end(set), [&](const char* s) { return c == s; });
}

// The power of ten a multiplier letter stands for.
std::optional<int> multiplierExponent(const std::string& c) {
    // "X" and "S" both stand for 10^-1; a letter not listed has no exponent and its table code is
    // refused.
    static const std::pair<const char*, int> letters[] = {{"A", 0}, {"B", 1},  {"C", 2},  {"D", 3}, {"E", 4},
                                                          {"F", 5}, {"X", -1}, {"S", -1}, {"Y", -2}};
    for (const auto& [letter, exponent] : letters)
        if (c == letter)
            return exponent;
    return std::nullopt;
}

// Index 1-24 gives 2 %, 25-48 gives 5 %, 49-60 gives 10 %, following the three blocks of
// SmdLetterCodeSeries.
int letterCodeTolerance(int index) { return index <= 24 ? 2 : index <= 48 ? 5 : 10; }

std::string joined(const Chars& c, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i)
        s += c[i];
    return s;
}

// A refused reading has empty text, zero ohms and no tolerance.
SmdReading refused() { return {SmdReading::Kind::Refused, {}, 0, std::nullopt}; }

SmdReading numberValue(double ohms, std::optional<int> tolerance = std::nullopt) {
    // The number is written in source form ("." as decimal point).
    return {SmdReading::Kind::Value, NumberToText(ohms, SourceSymbols()), ohms, tolerance};
}

SmdReading textValue(const std::string& sourceText) {
    // Keeps the digits as typed, trailing zeros too, and takes the ohms from the text's leading
    // number.
    return {SmdReading::Kind::Value, sourceText, LeadingNumber(sourceText), std::nullopt};
}

// The digits around an "R": whole part (maybe empty: "0"), a decimal point, the rest.
SmdReading decimalPointValue(const Chars& c, std::size_t r) {
    // "R47" has an empty whole part and becomes "0.47"; "47R" has no fraction and becomes "47".
    std::string whole = joined(c, 0, r);
    std::string fraction = joined(c, r + 1, c.size());
    if (fraction.empty())
        return textValue(whole);
    return textValue((whole.empty() ? "0" : whole) + "." + fraction);
}

// A table code: multiplier letter and two index digits.
SmdReading tableValue(const std::string& letter, const std::string& d1, const std::string& d2, bool eia96) {
    const auto exponent = multiplierExponent(letter);
    // Example "A05": index 5 gives series entry 150, letter A gives 10^0, so 150 ohms at 2 %;
    // EIA-96 "01C" gives 100 × 10^2 = 10000 ohms at 1 %.
    const int index = CodeDigitValue(d1) * 10 + CodeDigitValue(d2);
    const int size = eia96 ? 96 : 60;
    // Index 00, an index past the series, or a letter with no exponent are all refused.
    if (!exponent || index < 1 || index > size)
        return refused();
    const int base = eia96 ? Eia96Series()[index - 1] : SmdLetterCodeSeries()[index - 1];
    return numberValue(ScaleByPowerOfTen(base, *exponent), eia96 ? 1 : letterCodeTolerance(index));
}

SmdReading readThree(const Chars& c) {
    const bool d1 = IsCodeDigit(c[0]), d2 = IsCodeDigit(c[1]), d3 = IsCodeDigit(c[2]);
    if (d1 && d2 && d3) {
        // A leading zero digit is refused rather than read.
        if (c[0] == "0")
            return refused();
        // "472" is 47 × 10^2 = 4700 ohms.
        return numberValue(ScaleByPowerOfTen(CodeDigitValue(c[0]) * 10 + CodeDigitValue(c[1]), CodeDigitValue(c[2])));
    }
    if (!d1 && d2 && d3) {
        // The refused list is checked first; "R" is not in it, so it reaches the decimal-point
        // case.
        if (in(kRefusedTableLetters, c[0]))
            return refused();
        if (c[0] == "R")
            return decimalPointValue(c, 0);
        return tableValue(c[0], c[1], c[2], false);
    }
    // A letter between digits can only be "R".
    if (d1 && !d2 && d3) {
        if (c[1] == "R")
            return decimalPointValue(c, 1);
        return refused();
    }
    if (d1 && d2 && !d3) {
        if (in(kRefusedTableLetters, c[2]))
            return refused();
        if (c[2] == "R")
            return decimalPointValue(c, 2);
        // Digits first and a letter last is an EIA-96 code: the digits index the E96 series.
        return tableValue(c[2], c[0], c[1], true);
    }
    // Two or three letters fit no form.
    return refused();
}

SmdReading readFour(const Chars& c) {
    int letters = 0;
    std::size_t at = 0;
    // Counts the letters and keeps the position of the last one, which matters only when there is
    // exactly one.
    for (std::size_t i = 0; i < 4; ++i)
        if (!IsCodeDigit(c[i])) {
            ++letters;
            at = i;
        }
    if (letters == 0) {
        if (c[0] == "0")
            return refused();
        // "4702" is 470 × 10^2 = 47000 ohms.
        const int significant = CodeDigitValue(c[0]) * 100 + CodeDigitValue(c[1]) * 10 + CodeDigitValue(c[2]);
        return numberValue(ScaleByPowerOfTen(significant, CodeDigitValue(c[3])));
    }
    // One letter: only "R" means something there.
    if (letters == 1 && c[at] == "R")
        return decimalPointValue(c, at);
    // Two or more letters, or one letter that is not "R", fit no four-character form.
    return refused();
}

} // namespace

// Built once and returned by reference; index n reads entry n-1.
const std::array<int, 96>& Eia96Series() {
    static const std::array<int, 96> series = {
        100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
        162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
        261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
        422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
    return series;
}

const std::array<int, 60>& SmdLetterCodeSeries() {
    // The lambda fills the array once: E24 at 0-23 and again at 24-47, E12 at 48-59.
    static const std::array<int, 60> series = [] {
        const int e24[] = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                           330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
        const int e12[] = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
        std::array<int, 60> s{};
        std::copy(std::begin(e24), std::end(e24), s.begin());
        std::copy(std::begin(e24), std::end(e24), s.begin() + 24);
        std::copy(std::begin(e12), std::end(e12), s.begin() + 48);
        return s;
    }();
    return series;
}

SmdReading ReadSmdCode(const std::string& upperCode) {
    // Splitting by UTF-8 character makes a letter such as "Ç" count as one position, so the length
    // checks below count characters, not bytes.
    const Chars c = CodeCharacters(upperCode);
    if (c.size() == 3)
        return readThree(c);
    if (c.size() == 4)
        return readFour(c);
    return refused();
}

std::string SmdToleranceText(int percent) { return "± % " + NumberToText(percent); }

std::string SmdKiloText(double ohms) { return NumberToText(Div(ohms, 1000)); }
std::string SmdMegaText(double ohms) { return NumberToText(Div(ohms, 1000000)); }

std::string SmdToleranceMessage(const std::string& toleranceText, double ohms, double percent) {
    // Divisors 1, 1000 and 1000000 give the ohm, kilohm and megohm lines.
    static const ToleranceUnitLine units[] = {{"Ohm'un ", 1, " Ohm'dur..."},
                                              {"Kilo Ohm'un ", 1000, " Kilo Ohm'dur..."},
                                              {"Mega Ohm'un ", 1000000, " Mega Ohm'dur..."}};
    // The same percent is applied below and above the value.
    const ToleranceLimits limits = LimitsOf(ohms, percent, percent);
    std::vector<std::string> lines{"Girilen Değerlere Göre Bu SMD Direncin Toleransı " + toleranceText +
                                   "'dir. Ve Bu Değerlere Göre Sonuçlar :"};
    for (const auto& unit : units)
        lines.push_back(ToleranceRangeLine(unit, limits.maximum, limits.minimum));
    return JoinLines(lines);
}

} // namespace korvalis
