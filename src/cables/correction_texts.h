#pragma once
#include <string>
#include <vector>

// The texts of the correction-factor window: the arrangement tooltips that
// the calculation copies into its description, the installation pictures
// with their tooltips, and the text report.
namespace korvalis::cables {

// Options 9 to 12 (arrangements in air) and 13 to 15 (layings in the ground).
struct ArrangementTooltip {
    int option;
    std::string tooltip;
};
const std::vector<ArrangementTooltip>& ArrangementTooltips();
std::string TooltipOfArrangement(int option);  // empty for an option without one

// The installation pictures Image2 to Image40: the option they stand beside,
// when they are shown and their tooltip.
enum class Shown { SingleCore, MultiCore, Always };
struct InstallationPicture {
    int image;
    int option;
    Shown shown;
    std::string tooltip;
};
const std::vector<InstallationPicture>& InstallationPictures();

// What the report prints. Factors are numbers written by NumberToText; the
// texts of the boxes and lists as they stand at the press.
struct CorrectionReportInput {
    bool sectionsClose = true;  // Option7, else Option8 (very different)
    bool inGround = false;      // Option2, else Option1 (air)
    std::string current;        // Text1
    std::string result;         // Text2
    std::string temperature;    // Combo1
    std::string soil;           // Combo2
    std::string parallel;       // Combo3
    double temperatureFactor = 0, groupingFactor = 0, soilFactor = 0, cableCount = 0;
    std::string arrangement;    // SerimAciklamasi
    std::string spacing;        // KabloMesafesi
    std::string insulation;     // IzalasyonMaddesi
};
// 14, 16, 17 or 18 lines (close/air, close/ground, different/air, different/ground).
std::vector<std::string> CorrectionReportLines(const CorrectionReportInput& in);

} // namespace korvalis::cables
