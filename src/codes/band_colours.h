#pragma once
#include <optional>
#include <string>
#include <vector>

// The colour vocabulary of every colour-band window: list names, the colour a
// band is drawn in, and what a colour means on a digit, multiplier, tolerance
// and temperature-coefficient band; and the rule that turns a set of chosen
// bands into a nominal value with its tolerance limits.
namespace korvalis {

enum class BandColour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver, None };

struct BandColourRow {
    BandColour colour;
    const char* listName;          // the only text a choice list shows, e.g. "KAHVERENGİ"
    bool drawn;                    // false for "RENKSİZ": the band is left out
    unsigned displayColour;        // toolkit colour number (red in the low byte); 0 when not drawn
    int digit;                     // 0..9, -1 when the colour is no digit
    std::optional<double> multiplier;        // x 1 .. x 1e9, 0.1, 0.01
    std::optional<double> tolerancePercent;  // 1, 2, 3, 4, 5, 10, 20
    const char* toleranceText;               // "±%5"; "" when none
    std::optional<int> temperatureCoefficient;  // ppm/K
    const char* temperatureText;                // "±50*10^-6/K=(50 PPM)"; "" when none
};

// The whole table, one row per colour in BandColour order.
const std::vector<BandColourRow>& BandColourTable();
const BandColourRow& BandColourInfo(BandColour c);

// The colour of a digit 0..9 (also the band colour of the multiplier 10^k);
// nullopt for anything else, so no caller indexes the table unchecked.
std::optional<BandColour> DigitColour(int digit);
std::optional<BandColour> DigitColour(char c);

// What one band position of a window offers, in list order.
enum class BandOffer {
    Digit,                  // the ten digit colours
    ResistorMultiplier,     // the ten digit colours, gold, silver
    FourBandTolerance,      // brown, red, gold, silver, "RENKSİZ"
    PrecisionTolerance,     // brown, red, gold, silver
    TemperatureCoefficient, // brown, red, orange, yellow, blue, violet, white
    CoilMultiplier,         // black, brown, red, orange, yellow, gold, silver
    CoilTolerance,          // black, brown, red, orange, yellow, gold, silver, "RENKSİZ"
};
const std::vector<BandColour>& BandOfferColours(BandOffer offer);
std::vector<std::string> BandOfferNames(BandOffer offer);

// The colour at a list position; throws CalcError for a position the list
// does not hold (TableIndex).
BandColour OfferedColour(BandOffer offer, int position);

// The texts a reader keeps of its last calculation; every number is a text in
// the user's number format, and every later step reads the text back.
struct BandReading {
    std::vector<std::string> digitTexts;  // one character each
    std::string multiplierText;           // "1" .. "1000000000", "0.1", "0.01"
    std::string toleranceText;            // "±%5"
    std::string tolerancePercentText;     // "5"
    std::string nominalText, minimumText, maximumText;
    // The three rows (nominal, minimum, maximum) in the base unit, in
    // thousands and in millions of it: columns[column][row].
    std::string columns[3][3];

    std::string digitsText() const;  // the digit texts joined in band order
};

// Reads a band set: digit bands in band order, the multiplier band, the
// tolerance band. Throws CalcError when a band has no such meaning.
BandReading ReadBandSet(const std::vector<BandColour>& digits, BandColour multiplier, BandColour tolerance);

// The value and its limits formed again from kept texts (digits joined,
// multiplier, tolerance percent) exactly as ReadBandSet forms them. Throws
// CalcError for a text that is no number.
struct BandValues {
    double nominal, minimum, maximum;
};
BandValues BandValuesFromTexts(const std::string& digitsText, const std::string& multiplierText,
                               const std::string& tolerancePercentText);

} // namespace korvalis
