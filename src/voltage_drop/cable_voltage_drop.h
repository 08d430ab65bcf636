#pragma once
#include "cables/cross_section.h"
#include "cables/cross_section_report.h"

#include <string>
#include <vector>

// The voltage drop of a chosen cable line in volts and in per cent of the
// line voltage, and the text report of that calculation.
namespace korvalis::voltage_drop {

using cables::Known;
using cables::Phase;
using cables::ReportFormula;

struct CableDrop {
    double volts;    // ΔU, rounded to 12 decimals
    double percent;  // e, rounded to 12 decimals
};

// With the power P known: ΔU = (2 | 1 | 2) × L × P / (k × S × n × U) and
// e = (200 | 100 | 200) × L × P / (k × S × n × U²) for single-phase,
// three-phase and direct current. With the current I known:
// ΔU = 2 × L × I × cos φ, √3 × L × I × cos φ or 2 × L × I over k × S × n,
// and e = 100 × ΔU / U (before rounding). cos φ is not read for direct
// current. Throws CalcError for a zero divisor or a non-finite result.
CableDrop CableLineDrop(Known known, Phase phase, double length, double load, double k, double section, int n,
                        double voltage, double cosPhi);

// The per-cent verdict against the constant 5 (captioned "%5 Sınırından ..."
// by DropVerdictCaption), or no verdict at exactly 5.
korvalis::Verdict PercentVerdict(double percent);

// "Seçilen Kesit Toprakta " | "Seçilen Kesit Havada " + total + " Amper Akım Taşımaktadır."
std::string SectionCapacityCaption(bool inSoil, const std::string& total);

struct CableDropReportInput {
    Known known = Known::Power;
    Phase phase = Phase::Three;
    std::string u;        // Gerilim as a number's text
    std::string typedU;   // Text7 as it stands (direct current prints this)
    std::string length;   // Text1
    std::string load;     // Text4
    std::string section;  // the text of the section list of the conductor option
    std::string cosPhi;   // Combo1
    std::string k;        // Text2
    std::string parallel; // Combo4 as shown
    std::string n;        // ParelelSayisi
    std::string volts;    // Text5
    std::string percent;  // Text6
    std::string verdict;  // Label12
    std::string current;  // Text3
};

// The report's formula lines; the current formula is the cable reports'
// one, with the typed voltage for direct current.
ReportFormula DropFormula(const CableDropReportInput& in);
ReportFormula PercentFormula(const CableDropReportInput& in);
ReportFormula CurrentFormula(const CableDropReportInput& in);

// 26 lines with the power known, 23 with the current known, two fewer for
// direct current.
std::vector<std::string> CableDropReportLines(const CableDropReportInput& in);

} // namespace korvalis::voltage_drop
