#include "circuits/conductor_resistance.h"

#include "common/number_format.h"

namespace korvalis {

std::vector<std::string> ConductorResistanceReport(const std::string& lengthText, const std::string& sectionText,
                                                   const std::string& materialText, double resistivity,
                                                   const std::string& resistanceText) {
    const std::string rho = NumberToText(resistivity);
    return {
        "Bir İletkenin Direncini Hesaplama:",
        "İletkenin Uzunluğu: " + lengthText + " metre",
        "İletkenin Kesiti: " + sectionText + " mm²",
        "İletkenin Cinsi: " + materialText,
        materialText + " İletkeninin Özdirenci " + rho + " Ohm·mm²/m",
        "",
        "İletkenin Direnci:",
        "R = (Uzunluk / Kesit) x Özdirenç",
        "R = (" + lengthText + " / " + sectionText + ") x " + rho,
        "R = " + resistanceText + " Ohm",
    };
}

} // namespace korvalis
