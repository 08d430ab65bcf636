#pragma once
#include "cables/cross_section.h"

#include <string>
#include <vector>

// The text report of the cross-section calculator and the fixed texts of its
// notes. The report computes nothing: every value is a text the window
// already holds (U and n as numbers' texts of the last calculation).
namespace korvalis::cables {

struct CrossSectionReportInput {
    Known known = Known::Power;
    Phase phase = Phase::Three;
    std::string u;        // Gerilim as a number's text
    std::string length;   // Text1
    std::string load;     // Text4
    std::string limit;    // Text3
    std::string cosPhi;   // Combo1
    std::string k;        // Text2
    std::string parallel; // Combo14 as shown: "Yok", "2" ...
    std::string n;        // ParelelSayisi in digits
    std::string section;  // Text5
    std::string current;  // Text12
};

// 21 lines with the power known, 18 with the current known, two fewer for
// direct current.
std::vector<std::string> CrossSectionReportLines(const CrossSectionReportInput& in);

// A formula line of a report in words and with the numbers.
struct ReportFormula {
    std::string words, numbers;
};

// The current a load of a known power draws, I = P / (U x cos φ),
// P / (√3 x U x cos φ) or P / U, as the cable reports print it; the numbers
// are the texts given (cos φ is not printed for direct current).
ReportFormula CurrentFormula(Phase phase, const std::string& power, const std::string& voltage,
                             const std::string& cosPhi);

// The section formula and the current formula (power known only) of this
// report.
ReportFormula SectionFormula(const CrossSectionReportInput& in);
ReportFormula CurrentFormula(const CrossSectionReportInput& in);

// The notes (lines joined with "\n").
std::string LimitNote();          // under the drop limit
std::string PowerFactorNote();    // under the power-factor list
std::string ParallelCableNote();  // beside the parallel-cable list
std::string SectionNote();        // beside the computed section

// The conductivities of eighteen conductor materials, S·m/mm².
struct ConductivityNoteRow {
    std::string material;
    double conductivity;
};
const std::vector<ConductivityNoteRow>& ConductivityNoteTable();
// The heading, the eighteen lines ("Gümüş : 62.5") and the note, joined
// with "\n"; the numbers written with the decimal symbol in force.
std::string ConductivityNote();

} // namespace korvalis::cables
