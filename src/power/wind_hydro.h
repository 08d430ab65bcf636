#pragma once
#include <string>
#include <vector>

// Wind turbine and hydroelectric generation.
namespace korvalis::wind_hydro {

// The percent number of a percentage-list entry as text: its characters 2
// to 4 ("%35" gives "35", "%100" gives "100").
std::string PercentDigits(const std::string& entry);

// Wind power from the rotor diameter D (m): the swept area
// A = D² x (pi / 4) and the power (0.625 x A x V³) x (eta / 100) / 1000 in kW.
struct WindPower {
    double area;        // not rounded
    std::string power;  // rounded to 4 decimals
};
WindPower PowerFromDiameter(const std::string& diameter, const std::string& speed, const std::string& efficiency);

// Rotor diameter (m) for a wanted power (W): the power needed before
// efficiency, P x 100 / eta, and the diameter of the area it needs.
struct WindDiameter {
    double requiredPower;  // not rounded
    std::string diameter;  // rounded to 4 decimals
};
WindDiameter DiameterForPower(const std::string& power, const std::string& speed, const std::string& efficiency);

// Hydroelectric power (eta / 100) x 9.81 x H x Q in kW, rounded to 4 decimals.
std::string HydroPower(const std::string& efficiency, const std::string& head, const std::string& flow);

// A river's mean flow: section (m²) x velocity (m/s), not rounded; throws
// CalcError for an overflow.
double Flow(double section, double velocity);

// The rotor diameter of a swept area (m²), rounded to 2 decimals; throws
// CalcError for a negative area.
double RotorDiameter(double area);

// Every function above throws CalcError for a zero divisor, and those that
// read a text for an unreadable one.

// The wind report; `diameterMode` is the power-from-diameter calculation.
// input, efficiencyEntry, speed and result are the boxes' and lists' texts;
// efficiency the stored percent number; stored the swept area or the
// required power of the last calculation.
std::vector<std::string> WindReportLines(bool diameterMode, const std::string& input, const std::string& efficiencyEntry,
                                         const std::string& speed, const std::string& efficiency, double stored,
                                         const std::string& result);

std::vector<std::string> HydroReportLines(const std::string& head, const std::string& flow,
                                          const std::string& efficiencyEntry, const std::string& efficiency,
                                          const std::string& power);

} // namespace korvalis::wind_hydro
