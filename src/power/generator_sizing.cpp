/*
 * Sizes a three-phase generator by formulas computed in one expression each, with the arithmetic
 * routed through the checked helpers Div, Mul and Finite. Brand block-loading ratios and starting
 * methods come from two fixed tables built once on first use. A list position reaches an entry
 * through TableIndex, so the list's order must match the table's.
 */
#include "power/generator_sizing.h"

#include "common/checked.h"

#include <cmath>

namespace korvalis::generator_sizing {
namespace {

// √3 times the line voltage of the three-phase network.
double lineFactor() { return std::sqrt(3.0) * 380; }

} // namespace

const std::vector<BrandRatio>& BrandBlockRatioTable() {
    static const std::vector<BrandRatio> table = {
        {"Cummins => %65", 65},  {"Caterpillar => %65", 65}, {"MTU => %65", 65},      {"Mitsubishi => %65", 65},
        {"Perkins => %55", 55},  {"Volvo => %50", 50},       {"John Deere => %50", 50}, {"Daewoo => %35", 35},
        {"Ricardo => %30", 30},  {"Yang Dong => %30", 30},   {"Wuxi => %30", 30},
    };
    return table;
}

const std::vector<StartingMethod>& StartingMethodTable() {
    static const std::vector<StartingMethod> table = {
        {"Direkt Yol Verme", 7, 0.35},
        {"Yıldız Üçgen Yol Verme", 2.5, 0.4},
        {"Oto Trafo Yol Verme", 4, 0.4},
        {"Elektronik Yumuşak Yol Verme", 3, 0.35},
        {"İnverter Sürücü İle Yol Verme", 1.25, 0.8},
    };
    return table;
}

double BrandBlockRatio(int position) {
    const std::vector<BrandRatio>& table = BrandBlockRatioTable();
    return table[size_t(TableIndex(position, int(table.size())))].ratio;
}

const StartingMethod& StartingMethodAt(int position) {
    const std::vector<StartingMethod>& table = StartingMethodTable();
    return table[size_t(TableIndex(position, int(table.size())))];
}

// Example: S = 100 kVA, cos φ 0.8 and D 0.9 give 80 × 1.25 / 0.95 / 0.9 ≈ 116.96 kW.
double EnginePowerFromDemand(double s, double cosPhi, double derating) {
    return Finite(Div(1, derating) * Mul(s, cosPhi) * 1.25 * (1 / 0.95));
}

double GeneratorPowerFromDemand(double s, double fp, double ft, double fh) {
    return Finite(s * Div(1, Mul(Mul(fp, ft), fh)) * 1.15);
}

double InrushPower(double current, double cosPhi) { return Finite(lineFactor() * current * cosPhi); }

double BlockPower(double power, double ratioPercent) { return Div(Mul(power, 100), ratioPercent); }

// Example: 100 A at cos φ 0.8 gives InrushPower ≈ 52 654 W, and a 65 % ratio gives 52 654 × 100 /
// 65 ≈ 81 007 W, returned as about 81.01 kW.
double InrushEnginePower(double watts, double ratioPercent) { return BlockPower(watts, ratioPercent) / 1000; }

double GeneratorPowerFromEngine(double engineKw) { return Finite(engineKw / 0.8); }

// The line factor cancels out, so the result is powerFactor × currentFactor × P / (η/100) / cos φ.
// Example: 10 kW, 90 %, cos φ 0.85 and direct starting (7, 0.35) give 11.11 / 0.85 × 7 × 0.35 ≈
// 32.03 kW.
double MotorStartingPower(double p, double efficiencyPercent, double cosPhi, const StartingMethod& method) {
    const double input = Div(p, efficiencyPercent / 100);
    const double current = Div(input, cosPhi * lineFactor());
    const double starting = method.currentFactor * current;
    return Finite(method.powerFactor * (starting * lineFactor()));
}

} // namespace korvalis::generator_sizing
