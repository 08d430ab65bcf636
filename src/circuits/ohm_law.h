#pragma once
#include <array>
#include <string>
#include <vector>

// Ohm's law (V = I x R) and the power law (P = V x I) for a resistive load:
// two known quantities give the two others.
namespace korvalis::ohm {

// Quantities in the order of the window's two choice lists; the same number
// selects the quantity's result box.
enum Quantity { Voltage = 0, Current = 1, Resistance = 2, Power = 3 };

// The four entries of the choice lists: "GERİLİM", "AKIM", "DİRENÇ", "GÜÇ".
const std::vector<std::string>& QuantityEntries();

// The ordered pair of known quantities as a case number 1..12; 0 when the two
// are the same or one is not a quantity.
int CaseOf(int first, int second);

// The result boxes' texts, indexed by Quantity.
using ResultTexts = std::array<std::string, 4>;

// Which quantity formula `step` (0 or 1) of a case computes.
Quantity Target(int caseNo, int step);

// Formula `step` of a case: reads its operands from the typed texts a and b
// and from the result boxes as they stand (a result computed earlier in the
// same run is read back rounded), and returns the new text of the target box:
// the value rounded to 6 decimals, keeping at least six significant digits.
// Throws CalcError for an unreadable operand, a zero divisor, a negative under
// the root or an overflow.
std::string Compute(int caseNo, int step, const std::string& a, const std::string& b, const ResultTexts& boxes);

// The report of a case: eleven lines built from the texts of the two input
// boxes and the four result boxes as they stand. Empty for case 0.
// inputs[0] and inputs[1] are the first and second typed values.
std::vector<std::string> ReportLines(int caseNo, const std::array<std::string, 2>& inputs, const ResultTexts& boxes);

// The two conductance dialogs: the reciprocal of the answer, in words.
std::string ConductanceText(double siemens);      // "Alıcının İletkenliği ... Siemens'dir..."
std::string ResistanceFromConductanceText(double ohm);  // "Alıcının Direnci Değeri ... Ohm'dur..."
double Reciprocal(double x);                      // throws CalcError for 0

} // namespace korvalis::ohm
