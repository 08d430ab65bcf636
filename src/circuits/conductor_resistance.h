#pragma once
#include <string>
#include <vector>

namespace korvalis {

// The report of the conductor resistance: the boxes' and the list's texts as
// they stand, the resistivity of the calculation written in full.
std::vector<std::string> ConductorResistanceReport(const std::string& lengthText, const std::string& sectionText,
                                                   const std::string& materialText, double resistivity,
                                                   const std::string& resistanceText);

} // namespace korvalis
