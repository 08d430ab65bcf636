/*
 * Holds the overhead-line tables and the lookups the calculators run on them. Each table is a
 * function-local static built on the first call, so the references returned stay valid for the
 * rest of the run. The filtered ALPEK tables are derived once from the full ones. The section
 * lookups return indices into AacConductorTable and AlpekCableTable, so the row order of those
 * tables is part of their contract.
 */
#include "cables/overhead_lines.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis::cables {

// Row i is the conductor that range i of AacIndexForSection selects, so the seven rows and the
// seven ranges must stay in step. Down the rows K and M fall in both phase sets and the capacity
// rises.
const std::vector<AacConductor>& AacConductorTable() {
    static const std::vector<AacConductor> rows = {
        {"ROSE", 5.58e-6, 1.41e-6, 9.4e-7, 2.41e-7, 140},      {"LILY", 4.43e-6, 1.376e-6, 7.4e-7, 2.36e-7, 160},
        {"PANSY", 2.79e-6, 1.322e-6, 4.7e-7, 2.26e-7, 200},    {"POPPY", 2.21e-6, 1.29e-6, 3.7e-7, 2.21e-7, 230},
        {"ASTER", 1.75e-6, 1.26e-6, 2.93e-7, 2.16e-7, 260},    {"PHLOX", 1.39e-6, 1.232e-6, 2.33e-7, 2.11e-7, 300},
        {"OXLIP", 1.1e-6, 1.2e-6, 1.85e-7, 2.06e-7, 370},
    };
    return rows;
}

// K of a three-phase bundle at 380 V is 100·R/U², R the phase conductor's
// resistance per metre when hot: 1.26 to 1.48 times its 20 °C value (IEC
// 60228). 3x120 takes 1.27, as 3x50 and 3x70 do: 1.27 × 0.253 Ω/km =
// 0.3213 Ω/km, K = 2.23e-7.
const std::vector<AlpekCable>& AlpekBundleTable(bool threePhase) {
    // The fields are item, K and capacity, then lighting, which is false when left out. The rows
    // without lighting must rise in phase section, because AlpekIndexForSection takes the first
    // one that is large enough.
    static const std::vector<AlpekCable> single = {
        {"1x16+25", 1.0074e-5, 75},
        {"1x25+35", 6.359e-6, 100},
        {"1x35+50", 4.272e-6, 125},
        {"1x16+1x16+25", 1.0074e-5, 70, true},
    };
    static const std::vector<AlpekCable> three = {
        {"3x16+25", 1.957e-6, 70},
        {"3x25+35", 1.223e-6, 90},
        {"3x35+50", 7.83e-7, 115},
        {"3x50+70", 5.59e-7, 140},
        {"3x70+95", 3.91e-7, 180},
        {"3x120+95", 2.23e-7, 250},
        {"3x16+1x16+25", 1.957e-6, 60, true},
        {"3x25+1x16+35", 1.223e-6, 80, true},
        {"3x35+1x16+50", 7.83e-7, 95, true},
        {"3x50+1x16+70", 5.59e-7, 120, true},
        {"3x70+1x16+95", 3.91e-7, 155, true},
        {"3x120+1x16+95", 2.23e-7, 220, true},
    };
    return threePhase ? three : single;
}

namespace {
// Copies the rows whose lighting is false and keeps their order, so index i of the result is the
// i-th plain bundle.
std::vector<AlpekCable> withoutLighting(const std::vector<AlpekCable>& bundles) {
    std::vector<AlpekCable> rows;
    for (const AlpekCable& c : bundles)
        if (!c.lighting)
            rows.push_back(c);
    return rows;
}
} // namespace

const std::vector<AlpekCable>& AlpekCableTable(bool threePhase) {
    static const std::vector<AlpekCable> single = withoutLighting(AlpekBundleTable(false));
    static const std::vector<AlpekCable> three = withoutLighting(AlpekBundleTable(true));
    return threePhase ? three : single;
}

std::vector<std::string> AacConductorTableNames() {
    std::vector<std::string> names;
    for (const AacConductor& c : AacConductorTable())
        names.push_back(c.name);
    return names;
}

std::vector<std::string> AlpekCableSizes(bool threePhase) {
    std::vector<std::string> items;
    for (const AlpekCable& c : AlpekCableTable(threePhase))
        items.push_back(c.item);
    return items;
}

int AacIndexForSection(double s) {
    struct Range {
        double from, to;  // both inclusive
    };
    static const Range ranges[] = {{0, 21.14},     {21.15, 26.66}, {26.67, 42.37}, {42.38, 53.49},
                                   {53.5, 67.45},  {67.46, 84.99}, {85, 1e308}};
    // A section of 30 falls in the third range and gives 2, PANSY. A NaN section matches no range
    // and gives -1.
    for (int i = 0; i < int(std::size(ranges)); ++i)
        if (s >= ranges[i].from && s <= ranges[i].to)
            return i;
    return -1;
}

namespace {
// The section of a bundle's phase conductors, the number after the "x" of
// its item: 120 for "3x120+95".
double phaseSection(const AlpekCable& c) { return LeadingNumber(c.item.substr(c.item.find('x') + 1)); }
} // namespace

int AlpekIndexForSection(double s, bool threePhase) {
    if (s < 0)
        return -1;
    const std::vector<AlpekCable>& bundles = AlpekCableTable(threePhase);
    const int largest = int(bundles.size()) - 1;
    // The last bundle is never compared, so any section above the second-largest phase section
    // takes it. Three-phase s = 40 passes 16, 25 and 35 and stops at 3x50+70, index 3; s = 200
    // gives 5, 3x120+95.
    for (int i = 0; i < largest; ++i)
        if (s <= phaseSection(bundles[size_t(i)]))
            return i;
    return largest;
}

double PowerFromTypedCurrent(bool threePhase, double current, double voltage, double cosPhi) {
    // The factors are multiplied in a fixed order. Three-phase, 10 A at 380 V and cos φ 0.8 gives
    // 658.179… × 10 × 0.8 = 5265.434455…, rounded to 5265.43446. Single-phase, 10 × 220 × 0.8
    // gives 1760.
    const double p = threePhase ? Mul(Mul(Mul(std::sqrt(3.0), voltage), current), cosPhi)
                                : Mul(Mul(current, voltage), cosPhi);
    return RoundToDecimals(p, 5);
}

} // namespace korvalis::cables
