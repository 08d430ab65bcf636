#pragma once
#include <string>

namespace korvalis {

// The user's number symbols. The program keeps its own decimal symbol
// ("sDecimal" in its settings); the start routine sets these once.
struct NumberSymbols {
    std::string decimal = ".";
    std::string grouping = ",";
};

const NumberSymbols& numberSymbols();
void setNumberSymbols(const NumberSymbols& s);

// Reads text in the user's number format: blanks around it, a sign, digits,
// grouping symbols between groups of exactly three integer digits (ignored:
// "1,234,567"), the decimal symbol, an exponent. Throws CalcError for the
// empty text, a lone decimal symbol, a grouping symbol anywhere else ("12,5"
// with "." as decimal symbol: the user meant a decimal comma), a number
// beyond the range of a double and anything else unreadable.
double TextToNumber(const std::string& text);

// Reads a number the user typed into a box that has no key filter, as the
// filter would have taken it: a "," and a "." both are the decimal point
// ("12,5" -> 12.5, as a Turkish user writes it), there is no grouping, and a
// second separator makes the text unreadable ("1,234.5" throws CalcError).
// Otherwise as TextToNumber.
double TypedNumber(const std::string& text);

// Reads the leading number of a text with "." as decimal symbol and an
// optional exponent introduced by E or D; blanks, tabs and line feeds are
// skipped anywhere. Never fails: no leading number gives 0; a number beyond
// the range of a double gives +-inf, which the checked helpers then reject.
// For the program's own fixed texts; a text a control shows is read with
// LeadingShownNumber.
double LeadingNumber(const std::string& text);

// The leading number of a text the program shows (a list entry, a caption,
// an answer to a prompt), read as LeadingNumber reads it but with the
// decimal symbol in force in place of ".": "2,5 mm²" is 2.5 while "," is in
// force, and 2 while "." is, as the program writes neither so.
double LeadingShownNumber(const std::string& text);

// The value as NumberToText writes it and TextToNumber reads it back: x
// taken to 15 significant digits (24.999999999999996 is 25), under either
// decimal symbol. For comparing a computed value the user sees against a
// table. Throws CalcError for inf and nan.
double AsWritten(double x);

// A text of the program as the source writes it, "." as decimal point
// ("0.85", "6.3 kV", "1.1 (Otomatik Sigorta)"), as shown with the decimal
// symbol in force: every "." that stands between two digits becomes it.
// Nothing else changes: no text of the program groups digits, and a comma
// in it is a decimal comma that stays under either symbol ("4x2,5",
// "0,25"). With "." in force the text is unchanged. Not for texts whose
// digits are no number read as such (a version, a norm's name).
std::string WithSymbolsInForce(const std::string& text);

// The other way: a text written with the decimal symbol in force
// (NumberToText, or FormatWithPattern without grouping) in the source's
// form, every decimal symbol between two digits written "." again, so that
// a list filled from it (fillList) shows it as it was written. With "." in
// force the text is unchanged.
std::string InSourceForm(const std::string& text);

// At most 15 significant digits, no trailing zeros, exponent form ("1E+15",
// "1E-05") unless 1e-4 <= |x| < 1e15 once taken to 15 digits; "0" for zero
// of either sign. Uses the decimal symbol of numberSymbols(), never grouping.
// Throws CalcError for inf and nan, which no calculation may show.
std::string NumberToText(double x);

// Rounds x to n decimals, an exact half going to the even neighbour.
double RoundToDecimals(double x, int n);

// Rounds x to n decimals as RoundToDecimals does, but never to fewer than
// `digits` significant digits: a value that keeps that many at n decimals is
// rounded exactly as RoundToDecimals(x, n); a smaller one is rounded at its
// last kept significant digit instead (4.427e-13 to 12 decimals stays
// 4.427e-13, 1.234567e-7 to 6 decimals becomes 1.23457e-7). Zero stays zero,
// the sign is kept, and a value too large or too small to scale is returned
// as it is.
double RoundToDecimalsKeepingDigits(double x, int n, int digits = 6);

// Writes x by a pattern: "#,0.00", "#0.00", "0.00", "#,0", "%#,0" and the
// like. Literal characters before and after the digit part are kept; ","
// inside the digit part asks for grouping; the zeros after "." give the
// number of decimals. The value is first taken to 15 significant digits, then
// rounded half away from zero; a negative that rounds to zero keeps its "-".
// In the digit part "0" is a digit always written, "#" one written only when
// needed. Throws CalcError for inf and nan, std::invalid_argument for a
// pattern without a digit part.
std::string FormatWithPattern(double x, const std::string& pattern);

// The 16-bit integer conversion: nearest integer, ties to even; throws
// CalcError outside -32768..32767 or for a non-finite value.
int ToInteger16(double x);

} // namespace korvalis
