#pragma once
#include "common/verdict.h"
#include <string>
#include <vector>

// The cable and conductor cross-section calculation: the section that keeps
// the voltage drop within the limit, the demand current, the live checks of
// the chosen cables (heating, voltage drop) and their captions. All numbers
// come in as doubles; helpers that divide throw CalcError for a zero divisor
// or a non-finite result.
namespace korvalis::cables {

enum class Phase { Single, Three, Direct };
enum class Known { Power, Current };

// S, the total section in mm² before the division by n:
//   power:   (200 | 100 | 200) × L × P / (k × e × U²)
//   current: 200 × L × I / (k × e × U), three-phase 100 × √3 × L × I × cos φ / (k × e × U)
double TotalSection(Known known, Phase phase, double length, double load, double k, double limit, double voltage,
                    double cosPhi);
// The section per cable as the window writes it: S / n rounded to 2
// decimals (half to even); with the power known on direct current S is
// rounded first and the quotient is left as it comes.
double SectionPerCable(Known known, Phase phase, double totalSection, int n);

// I = P / (U × cos φ), P / (√3 × U × cos φ) or P / U, rounded to 2 decimals.
double DemandCurrent(Phase phase, double power, double voltage, double cosPhi);

// P = I × U × cos φ, three-phase × √3 (multiplied in that order).
double PowerFromCurrent(Phase phase, double current, double voltage, double cosPhi);

// "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım " + current + " Amperdir."
std::string DemandCaption(const std::string& current);

// Section lists: the index of the first item whose number (leading number
// of its text, "." as decimal point: the table's own texts, SectionListItems,
// never a list's shown text) is strictly greater than the computed section;
// -1 when none is (the list keeps its selection).
int SectionListIndex(const std::vector<std::string>& items, double section);

// "Seçilen Kesit " + designation + " mm²'dir."; for n > 1 the count and the
// designation in parentheses: "Seçilen Kesit 3(3x16+10) mm²'dir.".
std::string SelectedSectionCaption(const std::string& designation, int n);
// "Seçilen Kablo Toprakta " | "Seçilen Kablo Havada " + total + " Amper Akım Taşımaktadır."
std::string CableCapacityCaption(bool inSoil, const std::string& total);


// The heating verdict captions; empty for no verdict.
std::string HeatingVerdictCaption(Verdict v);
// The verdict on a drop in per cent: "%" + limit text + " Sınırından Küçük
// Olduğundan Uygun" or " Sınırından Büyük Olduğundan Uygun Değil"; empty for
// no verdict. The limit is a percentage, never volts.
std::string DropVerdictCaption(Verdict v, const std::string& limitText);

// The check current of the heating check in amperes, as computed (not
// rounded: 32.4 A overloads a 32 A cable); CalcError when its whole amperes
// lie beyond the 16-bit range.
double HeatingCurrent(Known known, Phase phase, double load, double voltage, double cosPhi);

// Drop of a chosen cable in per cent, rounded to 4 decimals:
// K × L × P × (R + X × tan φ) / (1000 × U² × n), evaluated as
// cR × L × (P / 1000) + cX × L × (P / 1000) × tan φ with cR = R × K / U² / n.
double CableDropPercent(Phase phase, double r, double x, double voltage, int n, double length, double power,
                        double tanPhi);

// The list of the parallel count: "Yok", "2" ... "6".
std::vector<std::string> ParallelCableList();

} // namespace korvalis::cables
