/*
 * Holds the fixed NYA conduit table and the fill factors, and turns cable outer diameters into a
 * conduit diameter. The caller keeps the running sum of squared diameters and the last square and
 * passes both to ConduitDiameterMm. The millimetres then go to ConduitInches, and the centimetres
 * are taken from those already rounded inches.
 */
#include "voltage_drop/conduit_size.h"

#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis::voltage_drop {
namespace {

const std::vector<NyaConduitRow> kNyaConduits = {
    {"1.5", {11, 11, 13.5, 16}}, {"2.5", {11, 11, 13.5, 16}}, {"4", {11, 13.5, 16, 21}},
    {"6", {11, 16, 21, 23}},     {"10", {11, 21, 23, 29}},    {"16", {13.5, 23, 29, 29}},
    {"25", {16, 29, 29, 36}},    {"35", {16, 36, 36, 42}},    {"50", {21, 36, 42, 48}},
    {"70", {23, 42, 42, 48}},
};

// Fill factors for 1, 2, 3, 4 and 5 or more cables: unarmoured, armoured.
const double kFill[5][2] = {{0.53, 0.55}, {0.31, 0.3}, {0.4, 0.4}, {0.4, 0.38}, {0.4, 0.35}};

} // namespace

const std::vector<NyaConduitRow>& NyaConduitSizeTable() { return kNyaConduits; }

const std::array<double, 4>& NyaConduitSizes(int sectionIndex) {
    return kNyaConduits[size_t(TableIndex(sectionIndex, int(kNyaConduits.size())))].sizes;
}

std::vector<std::string> NyaSectionItems() {
    std::vector<std::string> items;
    for (const NyaConduitRow& r : kNyaConduits)
        items.emplace_back(r.section);
    return items;
}

double ConduitFillFactor(int cables, bool armoured) {
    // Counts below 1 fall to the one-cable row and counts above 5 to the last row, so 0 cables
    // still gets 0.53 or 0.55.
    const int row = cables < 1 ? 0 : cables > 5 ? 4 : cables - 1;
    return kFill[row][armoured ? 1 : 0];
}

double ConduitDiameterMm(int cables, double lastSquare, double sumOfSquares, bool armoured) {
    const double f = ConduitFillFactor(cables, armoured);
    // Example: two unarmoured cables of 10 and 12 mm give Σd² = 244 and f = 0.31, so √(244 / 0.31)
    // ≈ 28.06 mm.
    return Sqrt(Div(cables == 1 ? lastSquare : sumOfSquares, f));
}

double ConduitInches(double diameterMm) { return RoundToDecimals(Finite(diameterMm * 0.03937), 2); }

double ConduitCentimetres(double inches) { return RoundToDecimals(Finite(inches * 2.54), 2); }

std::string ConduitCableLine(const std::string& diameterText) { return "Kablo Dış Çapı: " + diameterText + " mm"; }

} // namespace korvalis::voltage_drop
