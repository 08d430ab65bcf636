/*
 * Reads the short code printed on a capacitor into a value, a unit and the text a drawing shows,
 * and spreads a value across picofarad, nanofarad, microfarad and farad boxes. ReadCapacitorCode
 * sorts the first three characters by which of them are digits. It sends a letter through
 * letterForm, which refuses alphabet letters, maps unit letters to a unit and marks any other
 * letter as giving no value. Tolerance letters and voltage codes are looked up by list position.
 */
#include "codes/capacitor_code.h"

#include "codes/code_characters.h"
#include "common/checked.h"
#include "common/number_format.h"

#include <algorithm>

namespace korvalis {
namespace {

// The Turkish alphabet without the unit letters n, p, u and the letter r, and the comma.
const char* const kRefused[] = {"a", "b", "c", "ç", "d", "e", "f", "g", "ğ", "h", "ı", "i", "j",
                                "k", "l", "m", "o", "ö", "s", "ş", "t", "ü", "v", "y", "z", ","};

// Each entry is compared as a whole string, and every entry is lowercase, so the code is expected
// in lowercase.
bool refusedLetter(const std::string& c) {
    return std::any_of(std::begin(kRefused), std::end(kRefused), [&](const char* r) { return c == r; });
}

// A point counts as the micro marker, like "u", so "4.7" reads as 4.7 µF. On false, unit is left
// unassigned.
bool unitOf(const std::string& c, CapacitanceUnit& unit) {
    if (c == "p")
        unit = CapacitanceUnit::Pico;
    else if (c == "n")
        unit = CapacitanceUnit::Nano;
    else if (c == "u" || c == ".")
        unit = CapacitanceUnit::Micro;
    else
        return false;
    return true;
}

// The marker as the drawing prints it; a letter-first micro code has a blank before the µ.
std::string markerText(CapacitanceUnit unit, bool letterFirst) {
    switch (unit) {
    case CapacitanceUnit::Pico: return "p";
    case CapacitanceUnit::Nano: return "n";
    case CapacitanceUnit::Micro: return letterFirst ? " µ" : "µ";
    }
    return {};
}

using Reading = CapacitorCodeReading;

Reading refused() { return {Reading::Kind::Refused, {}, {}, {}, {}}; }

// The value of the letter in `letterAt`, spelled by `spell` from the marker
// text; a letter that is neither refused nor a marker gives no value and the
// previous marker on the drawing.
template <class Spell>
Reading letterForm(const std::string& letter, bool letterFirst, const std::string& lastMarker, Spell spell,
                   const std::string& valueText) {
    if (refusedLetter(letter))
        return refused();
    CapacitanceUnit unit;
    // A letter that is neither refused nor a unit, such as "r", gives NoValue and keeps the
    // drawing on the previous marker: "4r7" spells lastMarker between the 4 and the 7.
    if (!unitOf(letter, unit))
        return {Reading::Kind::NoValue, {}, {}, spell(lastMarker), {}};
    const std::string marker = markerText(unit, letterFirst);
    return {Reading::Kind::Value, unit, valueText, spell(marker), marker};
}

} // namespace

CapacitorCodeReading ReadCapacitorCode(const std::string& lowerCode, const std::string& lastMarker) {
    const auto chars = CodeCharacters(lowerCode);
    const std::string c1 = CodeCharacterAt(chars, 0), c2 = CodeCharacterAt(chars, 1), c3 = CodeCharacterAt(chars, 2);
    const bool d1 = IsCodeDigit(c1), d2 = IsCodeDigit(c2), d3 = IsCodeDigit(c3);

    if (d1 && d2 && d3) {
        // A leading zero is refused in the three-digit form.
        if (c1 == "0")
            return refused();
        // Third digit 0-7 a power of ten; 8 and 9 stand for 0.01 and 0.1.
        const int third = CodeDigitValue(c3);
        // For example, "473" gives 47 × 10^3 = 47000 pF and "229" gives 22 × 10^-1 = 2.2 pF. The
        // drawing shows the three digits and the marker stays empty.
        const int exponent = third == 8 ? -2 : third == 9 ? -1 : third;
        const double pf = ScaleByPowerOfTen(CodeDigitValue(c1) * 10 + CodeDigitValue(c2), exponent);
        return {Reading::Kind::Value, CapacitanceUnit::Pico, NumberToText(pf, SourceSymbols()), c1 + c2 + c3, {}};
    }
    // With the letter first, "n47" reads 0.47 nF and draws "n47"; a micro marker here gets a
    // leading blank.
    if (!d1 && d2 && d3)
        return letterForm(c1, true, lastMarker, [&](const std::string& m) { return m + c2 + c3; }, "0." + c2 + c3);
    // With the letter in the middle, "4n7" reads 4.7 nF and draws "4n7".
    if (d1 && !d2 && d3)
        return letterForm(c2, false, lastMarker, [&](const std::string& m) { return c1 + m + c3; }, c1 + "." + c3);
    // Two digits alone, such as "47", are read as 47 pF.
    if (d1 && d2 && c3.empty())
        return {Reading::Kind::Value, CapacitanceUnit::Pico, c1 + c2, c1 + c2, {}};
    if (d1 && c2.empty())
        return {Reading::Kind::Value, CapacitanceUnit::Pico, c1, c1, {}};
    // With a trailing letter, "47n" reads 47 nF, and the value text holds only the two digits.
    if (d1 && d2)
        return letterForm(c3, false, lastMarker, [&](const std::string& m) { return c1 + c2 + m; }, c1 + c2);
    if (!d1 && !d2 && !d3)
        return refused();
    // Any other mix of digits and letters falls through to a default-constructed reading.
    return {};
}

// The box of the given unit keeps valueText as typed, and the other three are computed from its
// leading number: 4.7 nF gives 4700 pF, 0.0047 µF and 4.7e-9 F before they are turned into text.
CapacitanceTexts CapacitanceBoxes(CapacitanceUnit unit, const std::string& valueText) {
    const double v = LeadingNumber(valueText);
    const auto text = [](double x) { return NumberToText(x, SourceSymbols()); };
    switch (unit) {
    case CapacitanceUnit::Pico:
        return {valueText, text(Div(v, 1e3)), text(Div(v, 1e6)), text(Div(v, 1e12))};
    case CapacitanceUnit::Nano:
        return {text(Mul(v, 1e3)), valueText, text(Div(v, 1e3)), text(Div(v, 1e9))};
    case CapacitanceUnit::Micro:
        return {text(Mul(v, 1e6)), text(Mul(v, 1e3)), valueText, text(Div(v, 1e6))};
    }
    return {};
}

const std::vector<CapacitorToleranceLetter>& CapacitorToleranceLetters() {
    // Each letter carries two percents that match its text; only Z has unequal ones.
    static const std::vector<CapacitorToleranceLetter> letters = {
        {"B", "±% 0,1", 0.1, 0.1}, {"C", "±% 0,25", 0.25, 0.25}, {"D", "±% 0,5", 0.5, 0.5},
        {"F", "±% 1", 1, 1},       {"G", "±% 2", 2, 2},          {"J", "±% 5", 5, 5},
        {"K", "±% 10", 10, 10},    {"M", "±% 20", 20, 20},       {"Z", "-%20 +%80", 20, 80}};
    return letters;
}

const std::vector<CapacitorVoltageCode>& CapacitorVoltageCodes() {
    static const std::vector<CapacitorVoltageCode> codes = {{"1H", 50},  {"2A", 100}, {"2T", 150}, {"2D", 200},
                                                            {"2E", 250}, {"2G", 400}, {"2J", 630}};
    return codes;
}

const CapacitorToleranceLetter& CapacitorToleranceLetterAt(int position) {
    const auto& letters = CapacitorToleranceLetters();
    // A position outside the list throws CalcError through TableIndex, as in OfferedColour.
    return letters[static_cast<std::size_t>(TableIndex(position, static_cast<int>(letters.size())))];
}

const CapacitorVoltageCode& CapacitorVoltageCodeAt(int position) {
    const auto& codes = CapacitorVoltageCodes();
    return codes[static_cast<std::size_t>(TableIndex(position, static_cast<int>(codes.size())))];
}

std::string CapacitorToleranceMessage(const std::string& firstLine, double picofarads, double percentBelow,
                                                 double percentAbove) {
    static const ToleranceUnitLine units[] = {{"PikoFarad'ın ", 1, " PikoFarad'dır..."},
                                              {"NanoFarad'ın ", 1e3, " NanoFarad'dır..."},
                                              {"MikroFarad'ın ", 1e6, " MikroFarad'dır..."},
                                              {"Farad'ın ", 1e12, " Farad'dır..."}};
    // The limits are computed once in picofarads. Each unit line then pairs them with its factor
    // of 1, 1e3, 1e6 or 1e12 and receives the maximum before the minimum.
    const ToleranceLimits limits = LimitsOf(picofarads, percentBelow, percentAbove);
    std::vector<std::string> lines{firstLine};
    for (const auto& unit : units)
        lines.push_back(ToleranceRangeLine(unit, limits.maximum, limits.minimum));
    return JoinLines(lines);
}

std::string CapacitorCodeToleranceFirstLine(const std::string& toleranceText) {
    return "Girilen Değerlere Göre Bu Kondansatörün Toleransı " + toleranceText +
           " 'dir. Ve Bu Değer'e Göre Sonuçlar :";
}

} // namespace korvalis
