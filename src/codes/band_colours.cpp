/*
 * Holds one row per band colour and the colours each band position may offer, and turns a chosen
 * band set into number texts. ReadBandSet checks each colour against its row and writes the digit,
 * multiplier and tolerance texts. It then forms the value by reading those same texts back through
 * BandValuesFromTexts, so a value re-formed later from kept texts equals the one first shown. A
 * colour that has no meaning at its position, or lies outside the table, throws CalcError.
 */
#include "codes/band_colours.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis {

namespace {
using std::nullopt;

// Rows must stay in BandColour order, because BandColourInfo indexes this vector by the enum's
// value. A nullopt marks a meaning the colour lacks: green through white carry no tolerance, so
// ReadBandSet refuses them on a tolerance band.
const std::vector<BandColourRow> kTable = {
    {BandColour::Black, "SİYAH", true, 0, 0, 1.0, 20.0, "±%20", nullopt, ""},
    {BandColour::Brown, "KAHVERENGİ", true, 16512, 1, 10.0, 1.0, "±%1", 100, "±100*10^-6/K=(100 PPM)"},
    {BandColour::Red, "KIRMIZI", true, 255, 2, 100.0, 2.0, "±%2", 50, "±50*10^-6/K=(50 PPM)"},
    {BandColour::Orange, "TURUNCU", true, 33023, 3, 1000.0, 3.0, "±%3", 15, "±15*10^-6/K=(15 PPM)"},
    {BandColour::Yellow, "SARI", true, 65535, 4, 10000.0, 4.0, "±%4", 25, "±25*10^-6/K=(25 PPM)"},
    {BandColour::Green, "YEŞİL", true, 65280, 5, 100000.0, nullopt, "", nullopt, ""},
    {BandColour::Blue, "MAVİ", true, 16711680, 6, 1000000.0, nullopt, "", 10, "±10*10^-6/K=(10 PPM)"},
    {BandColour::Violet, "MOR", true, 8388736, 7, 10000000.0, nullopt, "", 5, "±5*10^-6/K=(5 PPM)"},
    {BandColour::Grey, "GRİ", true, 8421504, 8, 100000000.0, nullopt, "", nullopt, ""},
    {BandColour::White, "BEYAZ", true, 16777215, 9, 1000000000.0, nullopt, "", 1, "±1*10^-6/K=(1 PPM)"},
    {BandColour::Gold, "ALTIN", true, 49344, -1, 0.1, 5.0, "±%5", nullopt, ""},
    {BandColour::Silver, "GÜMÜŞ", true, 14737632, -1, 0.01, 10.0, "±%10", nullopt, ""},
    {BandColour::None, "RENKSİZ", false, 0, -1, nullopt, 20.0, "±%20", nullopt, ""},
};

using C = BandColour;
// Each colour's position equals its digit value, which DigitColour relies on when it indexes by
// the digit.
const std::vector<BandColour> kDigits = {C::Black, C::Brown, C::Red, C::Orange, C::Yellow,
                                         C::Green, C::Blue, C::Violet, C::Grey, C::White};
const std::vector<BandColour> kResistorMultiplier = {C::Black, C::Brown, C::Red, C::Orange, C::Yellow, C::Green,
                                                     C::Blue, C::Violet, C::Grey, C::White, C::Gold, C::Silver};
const std::vector<BandColour> kFourBandTolerance = {C::Brown, C::Red, C::Gold, C::Silver, C::None};
const std::vector<BandColour> kPrecisionTolerance = {C::Brown, C::Red, C::Gold, C::Silver};
const std::vector<BandColour> kTemperature = {C::Brown, C::Red, C::Orange, C::Yellow, C::Blue, C::Violet, C::White};
const std::vector<BandColour> kCoilMultiplier = {C::Black, C::Brown, C::Red, C::Orange, C::Yellow, C::Gold, C::Silver};
const std::vector<BandColour> kCoilTolerance = {C::Black, C::Brown, C::Red, C::Orange,
                                                C::Yellow, C::Gold, C::Silver, C::None};

// The shared throw for every refused lookup; it is noreturn, so callers need no value after it.
[[noreturn]] void noMeaning() { throw CalcError("band colour has no meaning at this position"); }

} // namespace

const std::vector<BandColourRow>& BandColourTable() { return kTable; }

const BandColourRow& BandColourInfo(BandColour c) {
    const auto i = static_cast<std::size_t>(c);
    // Stops an enum value cast beyond None from reading past the end of the table.
    if (i >= kTable.size())
        noMeaning();
    return kTable[i];
}

std::optional<BandColour> DigitColour(int digit) {
    if (digit < 0 || digit > 9)
        return nullopt;
    return kDigits[static_cast<std::size_t>(digit)];
}

std::optional<BandColour> DigitColour(char c) {
    if (c < '0' || c > '9')
        return nullopt;
    return DigitColour(c - '0');
}

const std::vector<BandColour>& BandOfferColours(BandOffer offer) {
    switch (offer) {
    case BandOffer::Digit: return kDigits;
    case BandOffer::ResistorMultiplier: return kResistorMultiplier;
    case BandOffer::FourBandTolerance: return kFourBandTolerance;
    case BandOffer::PrecisionTolerance: return kPrecisionTolerance;
    case BandOffer::TemperatureCoefficient: return kTemperature;
    case BandOffer::CoilMultiplier: return kCoilMultiplier;
    case BandOffer::CoilTolerance: return kCoilTolerance;
    }
    // Reached only for a value outside the named enumerators, and throws instead of returning a
    // list.
    noMeaning();
}

std::vector<std::string> BandOfferNames(BandOffer offer) {
    std::vector<std::string> names;
    for (BandColour c : BandOfferColours(offer))
        names.emplace_back(BandColourInfo(c).listName);
    return names;
}

BandColour OfferedColour(BandOffer offer, int position) {
    const auto& colours = BandOfferColours(offer);
    // TableIndex checks the position against the list's length before the lookup.
    return colours[static_cast<std::size_t>(TableIndex(position, static_cast<int>(colours.size())))];
}

std::string BandReading::digitsText() const {
    std::string joined;
    for (const auto& d : digitTexts)
        joined += d;
    return joined;
}

BandValues BandValuesFromTexts(const std::string& digitsText, const std::string& multiplierText,
                               const std::string& tolerancePercentText) {
    const double digits = TextToNumber(digitsText);
    const double multiplier = TextToNumber(multiplierText);
    const double percent = TextToNumber(tolerancePercentText);
    BandValues v{};
    v.nominal = Mul(digits, multiplier);
    // The limits start from the nominal value as it is shown.
    const double shown = RoundToWrittenDigits(v.nominal);
    // Only the starting point is rounded; the spread uses the unrounded product. For example,
    // digits "47", multiplier "100" and percent "5" give nominal 4700 and spread 235, so if the
    // shown value stays 4700 the limits are 4465 and 4935.
    const double spread = Div(Mul(Mul(digits, multiplier), percent), 100);
    v.minimum = Finite(shown - spread);
    v.maximum = Finite(shown + spread);
    return v;
}

BandReading ReadBandSet(const std::vector<BandColour>& digits, BandColour multiplier, BandColour tolerance) {
    BandReading r;
    for (BandColour c : digits) {
        const auto& row = BandColourInfo(c);
        // Gold, silver and the no-colour row hold digit -1, so none of them can be a digit band.
        if (row.digit < 0)
            noMeaning();
        // A digit from 0 to 9 becomes a one-character text; brown gives "1".
        r.digitTexts.push_back(std::string(1, static_cast<char>('0' + row.digit)));
    }
    const auto& m = BandColourInfo(multiplier);
    // Only the no-colour row lacks a multiplier.
    if (!m.multiplier)
        noMeaning();
    r.multiplierText = NumberToText(*m.multiplier);
    const auto& t = BandColourInfo(tolerance);
    if (!t.tolerancePercent)
        noMeaning();
    r.toleranceText = t.toleranceText;
    r.tolerancePercentText = NumberToText(*t.tolerancePercent);

    // The value is formed from the texts just written rather than from the table's numbers,
    // matching how a later call re-forms it from kept texts.
    const BandValues v = BandValuesFromTexts(r.digitsText(), r.multiplierText, r.tolerancePercentText);
    r.nominalText = NumberToText(v.nominal);
    r.minimumText = NumberToText(v.minimum);
    r.maximumText = NumberToText(v.maximum);
    // The thousands and millions start from the values as the first column shows them.
    const double shown[3] = {RoundToWrittenDigits(v.nominal), RoundToWrittenDigits(v.minimum), RoundToWrittenDigits(v.maximum)};
    const double scale[3] = {1, 1000, 1000000};
    // Each column divides every row by its scale: a nominal shown as 4700 gives 4700, 4.7 and
    // 0.0047 before they are turned into text.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            r.columns[col][row] = NumberToText(Div(shown[row], scale[col]));
    return r;
}

} // namespace korvalis
