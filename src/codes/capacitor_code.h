#pragma once
#include <optional>
#include <string>
#include <vector>

namespace korvalis {

enum class CapacitanceUnit { Pico, Nano, Micro };

struct CapacitorCodeReading {
    enum class Kind {
        Value,    // a value in `unit`
        NoValue,  // holds a digit but fits no form: no value, no message
        Refused,  // "Hatalı Kondansatör Kodu"; nothing of the window changes
    };
    Kind kind = Kind::NoValue;
    CapacitanceUnit unit = CapacitanceUnit::Pico;
    std::string valueText;   // the value in its own unit as the code spells it, in source form ("4.7", "0.40")
    std::optional<std::string> label;  // the value code as printed on the drawing; none: unchanged
    std::string marker;      // unit marker of a letter reading ("p", "n", " µ", "µ"); "" for other readings
};

// Decodes a lower-cased capacitor code of up to three characters: three
// digits (two significant digits and a power of ten, the third digit 8 and
// 9 standing for 0.01 and 0.1), one or two digits alone (picofarads), or
// digits with a unit letter "p", "n", "u"/"." standing where the decimal
// point would be. `lastMarker` is the marker of the previous letter reading,
// shown on the drawing when a letter is no marker.
CapacitorCodeReading ReadCapacitorCode(const std::string& lowerCode, const std::string& lastMarker);

// The four value boxes in picofarads, nanofarads, microfarads and farads, in
// source form ("." as decimal point; the boxes show them with the symbol in
// force); the box of the value's own unit holds the value text as it came.
struct CapacitanceTexts {
    std::string pico, nano, micro, farad;
};
CapacitanceTexts CapacitanceBoxes(CapacitanceUnit unit, const std::string& valueText);

// Tolerance letters of the list, in list order.
struct CapacitorToleranceLetter {
    const char* letter;
    const char* text;
    double percentBelow;
    double percentAbove;
};
const std::vector<CapacitorToleranceLetter>& CapacitorToleranceLetters();
// The letter at a list position; throws CalcError outside the list (TableIndex).
const CapacitorToleranceLetter& CapacitorToleranceLetterAt(int position);

// Working-voltage codes of the list, in list order.
struct CapacitorVoltageCode {
    const char* code;
    double volts;
};
const std::vector<CapacitorVoltageCode>& CapacitorVoltageCodes();
// The code at a list position; throws CalcError outside the list (TableIndex).
const CapacitorVoltageCode& CapacitorVoltageCodeAt(int position);

// The toleranced-values message: the first line, then one line for each of
// pF, nF, µF and F with the maximum and minimum of a value in picofarads.
std::string CapacitorToleranceMessage(const std::string& firstLine, double picofarads, double percentBelow,
                                                 double percentAbove);
std::string CapacitorCodeToleranceFirstLine(const std::string& toleranceText);

} // namespace korvalis
