#pragma once
#include "common/verdict.h"

#include <string>
#include <vector>

// The cable short-circuit calculator: the adiabatic withstand of a cable
// (Isc² × t = k² × S²) solved for the section, the current or the time, and
// the minimum short-circuit current of a cable run against the magnetic trip
// current of its moulded-case breaker; with the lines of their reports.
namespace korvalis::cablesc {

// ShortCircuitKFactor, k by insulation and conductor.
enum class Insulation { Pvc, Xlpe };
enum class Conductor { Copper, Aluminium };
double ShortCircuitKFactor(Insulation insulation, Conductor conductor);
std::string InsulationName(Insulation insulation);  // "PVC", "XLPE"
std::string ConductorName(Conductor conductor);     // "Bakır", "Alüminyum"

// Isc in A from the typed kA.
double CurrentInAmperes(double kiloAmperes);
// √(Isc² × t) / k, rounded to 2 decimals.
double MinimumSection(double iscAmperes, double seconds, double k);
// k × S / √t rounded to 2 decimals (A), then in kA; throws for t = 0.
double MaximumCurrentKa(double k, double section, double seconds);
// (k × S / Isc)², rounded to 2 decimals; throws for Isc = 0.
double MaximumTime(double k, double section, double iscAmperes);

// The minimum short-circuit current of the second tab. The two factors
// throw CalcError for a position outside their list (nothing chosen).
double SectionFactor(int sectionIndex);   // Ksec by the position in 1.5 ... 300 mm²
double ParallelFactor(int parallelIndex); // Kpar by the position in "Yok", "2" ... "5"
double Resistivity(Conductor conductor);  // Ω·mm²/m: 0.018 copper, 0.027 aluminium
// (0.8 × U × Ksec × Kpar) / (1.5 × ρ × (2 × L / S)) in A, rounded to 0
// decimals; throws for L = 0 or S = 0.
double MinimumCurrentAmperes(double volts, double ksec, double kpar, double rho, double lengthM, double section);
// The breaker's magnetic trip current, setting n × In / 1000, in kA (not its
// breaking capacity).
double MagneticTripCurrentKa(double setting, double breakerAmperes);

// The caption of the shown Ikmin judged against the magnetic trip current
// (Judge(Ikmin, Is)): protected when the current is the larger; "" at the limit.
std::string ProtectionCaption(Verdict v);

// Report lines of the first tab: the texts as they stand in the boxes and
// the values kept by the last calculation.
struct WithstandReport {
    std::string insulation, conductor;
    double k = 0, iscAmperes = 0;
    std::string text1, text2, text3, section;
};
enum class Mode { Section, Current, Time };
std::string WithstandReportName(Mode mode);
std::vector<std::string> WithstandReportLines(Mode mode, const WithstandReport& r);

struct MinimumReport {
    std::string conductor;
    double rho = 0, ksec = 0, kpar = 0, isKa = 0;
    std::string volts, length, section, parallel, breaker, setting, ikmin, verdict;
};
std::string MinimumReportName();  // "Minimum Kısa Devre Akımı Hesabı"
std::vector<std::string> MinimumReportLines(const MinimumReport& r);

} // namespace korvalis::cablesc
