#pragma once
#include <string>

namespace korvalis {

// Numbers are read and written here, and only here. Two forms of text meet
// these functions:
// - the shown form, what a box, a list, a message or a report holds: numbers
//   written with the decimal symbol in force (NumberToText,
//   FormatWithPattern; so calc code writes the numbers of its messages and
//   report lines) and read back in the form they were written (TextToNumber);
// - the source form of the program's own texts (defaults, list entries,
//   captions, table cells): "." as decimal point under either symbol, no
//   grouping, and a comma only as a decimal comma that stays as it is
//   ("4x2,5"). Calc code hands such texts over as they are, and never
//   turns a text from one form into the other: the controls that show them
//   do (src/ui/controls.h). A list generated from numbers is written in the
//   source form from the numbers (SourceSymbols), never in the shown form
//   and turned back.

// The user's number symbols. The program keeps its own decimal symbol
// ("sDecimal" in its settings); the start routine sets these once.
struct NumberSymbols {
    std::string decimal = ".";
    std::string grouping = ",";
};

const NumberSymbols& numberSymbols();
void setNumberSymbols(const NumberSymbols& s);

// The symbols of the source form: "." as decimal point, no grouping.
const NumberSymbols& SourceSymbols();

// The decimal symbol in force: that of numberSymbols(), or "." while it is
// empty. The one answer to "which symbol": numbers are shown with it, a
// typed "," or "." becomes it, and shown texts are read back with it.
const std::string& DecimalSymbolInForce();

// Reads text in the user's number format: blanks around it, a sign, digits,
// grouping symbols between groups of exactly three integer digits (ignored:
// "1,234,567"), the decimal symbol, an exponent. Throws CalcError for the
// empty text, a lone decimal symbol, a grouping symbol anywhere else ("12,5"
// with "." as decimal symbol: the user meant a decimal comma), a number
// beyond the range of a double, a number not 0 but below the smallest
// full-precision double (DBL_MIN, about 2.2E-308: a double holds "1e-320"
// with other digits, and "1e-400" as 0) and anything else unreadable. So a
// number typed into a box or answered in a prompt is either refused or read
// as given; "0" and "-0" read as 0.
double TextToNumber(const std::string& text);

// What a "," or "." the user types or pastes becomes: the decimal symbol in
// force. Returns the text with every "," and "." written so ("12,5" and
// "12.5" are both "12,5" while "," is in force); nothing else changes. The
// one rule for a typed separator: the key filters, a paste, the number
// prompt and TypedNumber all follow it.
std::string TypedSeparatorsInForce(const std::string& typed);

// Reads a number the user typed into a box that has no key filter, as the
// filter would have taken it: its separators as TypedSeparatorsInForce
// makes them, so a "," and a "." both are the decimal point ("12,5" ->
// 12.5, as a Turkish user writes it), there is no grouping, and a second
// separator makes the text unreadable ("1,234.5" throws CalcError).
// Otherwise as TextToNumber.
double TypedNumber(const std::string& text);

// Reads the leading number of a text with "." as decimal symbol and an
// optional exponent introduced by E or D; blanks, tabs and line feeds are
// skipped anywhere. Never fails: no leading number gives 0; a number beyond
// the range of a double gives +-inf, which the checked helpers then reject,
// and one below full precision is read as a double holds it (none of the
// program's own texts holds such a number). For the program's own texts in
// their source form.
double LeadingNumber(const std::string& text);
// The leading number of a text the user gave (an answer to a prompt) or a
// control shows, read as LeadingNumber reads it but with `decimal` in place
// of "." (an empty one reads as "."), as a value to calculate with: a number
// beyond the range of a double or not 0 but below full precision throws
// CalcError, as TextToNumber's does. No leading number still gives 0. The
// controls read a shown text with the symbol in force.
double LeadingValue(const std::string& text, const std::string& decimal);

// The value as NumberToText writes it and TextToNumber reads it back: x
// rounded to 15 significant digits (24.999999999999996 is 25), under either
// decimal symbol. For comparing a computed value the user sees against a
// table. Throws CalcError for inf and nan; a value that has no written
// digits, one NumberToText refuses as written below full precision, is
// returned as it is.
double RoundToWrittenDigits(double x);

// At most 15 significant digits, no trailing zeros, exponent form ("1E+15",
// "1E-05") unless 1e-4 <= |x| < 1e15 once taken to 15 digits; "0" for zero
// of either sign. Uses the decimal symbol in force, or that of the
// symbols given (SourceSymbols for the source form), never grouping.
// Throws CalcError for what no calculation may show: inf, nan, and a value
// not 0 whose 15 digits stand for a number below the smallest full-precision
// double (DBL_MIN, 2.2250738585072014E-308). Below DBL_MIN a double keeps
// only some digits (1e-320 is held as 9.99988867182683E-321, digits that are
// not the result's), and DBL_MIN itself would be written
// 2.2250738585072E-308, a number below it that the readers refuse. So the
// smallest magnitude written is 2.22507385850721E-308, and every number
// written reads back. A calculation that meets such a value ends in its
// window's or item's warning, as on any failure, with no call of its own.
std::string NumberToText(double x);
std::string NumberToText(double x, const NumberSymbols& symbols);

// Rounds x to n decimals, an exact half going to the even neighbour. A
// value below full precision comes out 0 at the decimals a window shows,
// and 0 is written.
double RoundToDecimals(double x, int n);

// Rounds x to n decimals as RoundToDecimals does, but never to fewer than
// `digits` significant digits: a value that keeps that many at n decimals is
// rounded exactly as RoundToDecimals(x, n); a smaller one is rounded at its
// last kept significant digit instead (4.427e-13 to 12 decimals stays
// 4.427e-13, 1.234567e-7 to 6 decimals becomes 1.23457e-7). Zero stays zero,
// the sign is kept, and a value too large or too small to scale (below
// about 1E-303; one written below full precision a writer then refuses) is
// returned as it is.
double RoundToDecimalsKeepingDigits(double x, int n, int digits = 6);

// A conductor's section or diameter as the calculators show it: rounded to
// `decimals` decimals (ties to even), but never to fewer than two significant
// digits, so that a thin wire's 0.005 mm² is neither 0.01 nor 0. A value that
// keeps two digits at those decimals (0.1 and above for two) is rounded
// exactly as RoundToDecimals rounds it.
constexpr int kConductorSizeDigits = 2;
double RoundConductorSize(double x, int decimals);

// Writes x by a pattern: "#,0.00", "#0.00", "0.00", "#,0", "%#,0" and the
// like. Literal characters before and after the digit part are kept; ","
// inside the digit part asks for grouping; the zeros after "." give the
// number of decimals. The value is first taken to 15 significant digits, then
// rounded half away from zero; a negative that rounds to zero is written
// without a sign ("0.00", never "-0.00").
// In the digit part "0" is a digit always written, "#" one written only when
// needed. Throws CalcError for inf, nan and a value written below full
// precision, as NumberToText does, also where the pattern would write it as
// zero (rounded first with RoundToDecimals, such a value is 0 and written
// so), and std::invalid_argument for a pattern without a digit part. Uses
// the decimal symbol in force and the user's grouping symbol, or the symbols
// given (SourceSymbols for the source form, which groups no digits).
std::string FormatWithPattern(double x, const std::string& pattern);
std::string FormatWithPattern(double x, const std::string& pattern, const NumberSymbols& symbols);

// The 16-bit integer conversion: nearest integer, ties to even; throws
// CalcError outside -32768..32767 or for a non-finite value.
int ToInteger16(double x);

} // namespace korvalis
