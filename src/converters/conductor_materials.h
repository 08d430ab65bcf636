#pragma once
#include <optional>
#include <string>
#include <vector>

// The eighteen conductor materials offered by the full material lists, with
// their resistivity and temperature coefficients. One index, 0 to 17, is the
// position of the material in every such list.
namespace korvalis {

constexpr int kConductorMaterialCount = 18;
constexpr int kCopperMaterialIndex = 1;            // "Bakır"
constexpr int kNickelChromiumMaterialIndex = 17;   // "Krom-Nikel(...)"

// The list texts, silver to nickel-chromium, exactly as the lists show them.
const std::vector<std::string>& ConductorMaterialList();

// Resistivity in ohm·mm²/m at 20 °C. Throws CalcError for an index outside
// 0..17 (no list entry selected).
double ResistivityTable(int index);

// alpha in 1/°C and, for thirteen materials, the second-order beta in 1/°C²,
// both referred to 20 °C. A material without beta stays linear. Throws
// CalcError for an index outside 0..17.
struct TemperatureCoefficients {
    double alpha = 0;
    std::optional<double> beta;
};
TemperatureCoefficients TemperatureCoefficientTable(int index);

// The second-order term counts from this temperature upward (itself included).
constexpr double kSecondOrderFromCelsius = 200;

// R = L / A × rho, rounded to 12 decimals. Throws CalcError for A = 0 and
// for a result out of range.
double ConductorResistance(double lengthM, double sectionMm2, double resistivity);

// R(T) = R20 × ((T − 20) × alpha + 1 [+ beta × (T − 20)²]), the beta term
// only from 200 °C and only where the material has one. Not rounded. Throws
// CalcError for a result out of range.
double ResistanceAtTemperature(double r20, double celsius, const TemperatureCoefficients& c);

} // namespace korvalis
