#include "converters/conductor_materials.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <array>

namespace korvalis {
namespace {

struct MaterialRow {
    const char* text;
    double resistivity;
    double alpha;
    std::optional<double> beta;
};

// Handbook resistivities at 20 °C, rising down the list but for platinum
// (0.106, just below tin); manganin and nickelin share 0.43.
// Iron, nickel and tungsten grow more resistive ever faster as they heat up
// (iron about 12 times at 1000 °C), so their beta is positive. Platinum
// follows the thermometer norm (A = 3.9083e-3, B = -5.775e-7 from 0 °C)
// referred to 20 °C. Nickel-chromium heating alloy hardly changes when hot.
const std::array<MaterialRow, kConductorMaterialCount> kMaterials{{
    {"Gümüş", 0.016, 0.0038, 7e-7},
    {"Bakır", 0.0178, 0.00393, 6e-7},
    {"Altın", 0.023, 0.004, 5e-7},
    {"Alüminyum", 0.0285, 0.00377, 3e-7},
    {"Mağnezyum", 0.045, 0.0039, -1e-6},
    {"Wolfram", 0.055, 0.0041, 1e-6},
    {"Çinko", 0.063, 0.0037, -2e-6},
    {"Pirinç", 0.08, 0.0015, std::nullopt},
    {"Nikel", 0.095, 0.0037, 9e-6},
    {"Demir", 0.0971, 0.0045, 6e-6},
    {"Kalay", 0.11, 0.0042, -6e-6},
    {"Platin", 0.106, 0.0036, -5.4e-7},
    {"Kurşun", 0.21, 0.0042, -2e-6},
    {"Manganin(%84 Cu,%4 Ni, %12 Mn)", 0.43, 4e-5, std::nullopt},
    {"Nikelin(%54 Cu,%26 Ni,%20 Zn)", 0.43, 0.00011, std::nullopt},
    {"Konstantan(%54 Cu,%45 Nl,%1 Mn)", 0.5, 3.5e-6, std::nullopt},
    {"Civa", 0.96, 0.00092, -1.2e-6},
    {"Krom-Nikel(%79 Ni,%20 Cr,%1 Mn)", 1.1, 0.0001, std::nullopt},
}};

const MaterialRow& row(int index)
{
    return kMaterials[static_cast<size_t>(TableIndex(index, kConductorMaterialCount))];
}

} // namespace

const std::vector<std::string>& ConductorMaterialList()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> v;
        for (const auto& m : kMaterials)
            v.emplace_back(m.text);
        return v;
    }();
    return texts;
}

double ResistivityTable(int index)
{
    return row(index).resistivity;
}

TemperatureCoefficients TemperatureCoefficientTable(int index)
{
    const MaterialRow& m = row(index);
    return TemperatureCoefficients{m.alpha, m.beta};
}

double ConductorResistance(double lengthM, double sectionMm2, double resistivity)
{
    return RoundToDecimals(Mul(Div(lengthM, sectionMm2), resistivity), 12);
}

double ResistanceAtTemperature(double r20, double celsius, const TemperatureCoefficients& c)
{
    const double rise = Finite(celsius - 20);
    double factor = Finite(Mul(rise, c.alpha) + 1);
    if (celsius >= kSecondOrderFromCelsius && c.beta)
        factor = Finite(factor + Mul(*c.beta, Mul(rise, rise)));
    return Mul(r20, factor);
}

} // namespace korvalis
