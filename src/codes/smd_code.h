#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace korvalis {

// The E96 series as the two-digit EIA-96 index reads it: entry 0 is index 01 (100).
const std::array<int, 96>& Eia96Series();
// The letter-code series: indexes 01-24 and 25-48 the E24 series, 49-60 the E12 series (x 10).
const std::array<int, 60>& SmdLetterCodeSeries();

struct SmdReading {
    enum class Kind {
        Value,    // a value to show
        Refused,  // "Hatalı SMD Direnç Kodu"
    };
    Kind kind = Kind::Refused;
    // The ohm box's text in source form ("." as decimal point, shown with the
    // symbol in force): a number's text, or the digits around an "R" as they
    // stand ("4R70" is "4.70").
    std::string valueText;
    double ohms = 0;
    std::optional<int> tolerancePercent;  // letter and EIA-96 codes only
};

// Decodes an upper-cased SMD resistor code of three or four characters:
// digits with a power-of-ten digit, "R" as the decimal point, a multiplier
// letter with an E24/E12 index, or an EIA-96 index with a multiplier letter.
// A code that matches no rule is refused like a refused letter, and so is a
// code too short to read (fewer than three characters, the empty box too).
SmdReading ReadSmdCode(const std::string& upperCode);

// "± % 5"
std::string SmdToleranceText(int percent);

// The boxes in kilohms and megohms.
std::string SmdKiloText(double ohms);
std::string SmdMegaText(double ohms);

// The toleranced-values box: four lines.
std::string SmdToleranceMessage(const std::string& toleranceText, double ohms, double percent);

} // namespace korvalis
