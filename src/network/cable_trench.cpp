/*
 * Holds the standard trench catalogue and the arithmetic of the trench window: a type by list
 * position, its depth with the road allowance, the trapezoid volume, and the layer thicknesses the
 * drawings paint.
 */
#include "network/cable_trench.h"

#include "common/checked.h"

namespace korvalis::trench {

// Built once on first call; every caller gets the same list, so references into it stay valid.
const std::vector<TrenchType>& StandardTrenchTypes() {
    // {text, bottom width, top width, base depth, drawing width, drawing height, YG, AG}
    static const std::vector<TrenchType> types = {
        {"Tip 1-A (1 AG)", 40, 60, 80, 370, 426, 0, 1},
        {"Tip 1-A (2 AG)", 40, 60, 80, 364, 459, 0, 2},
        {"Tip 1-B (1 YG)", 40, 60, 80, 369, 463, 1, 0},
        {"Tip 1-B (3 AG)", 40, 60, 80, 364, 458, 0, 3},
        {"Tip 2-A (4 AG)", 40, 60, 110, 375, 534, 0, 4},
        {"Tip 2-B (1 YG + 2 AG)", 40, 60, 110, 366, 540, 1, 2},
        {"Tip 2-C (1 YG + 3 AG)", 40, 60, 110, 375, 555, 1, 3},
        {"Tip 2-C (2 YG)", 40, 60, 110, 375, 554, 2, 0},
        {"Tip 3-A (2 YG + 1 AG)", 60, 85, 110, 515, 538, 2, 1},
        {"Tip 4-A (8 AG)", 70, 96, 110, 559, 537, 0, 8},
        {"Tip 5-A (3 YG)", 100, 120, 110, 666, 537, 3, 0},
        {"Tip 5-B (3 YG + 1 AG)", 100, 120, 110, 665, 536, 3, 1},
        {"Tip 5-C (3 YG + 2 AG)", 100, 120, 110, 666, 536, 3, 2},
        {"Tip 5-D (4 YG)", 100, 120, 110, 665, 535, 4, 0},
        {"Tip 6-A (4 YG + 1 AG)", 110, 130, 110, 725, 576, 4, 1},
        {"Tip 7-A (4 YG + 2 AG)", 120, 140, 110, 768, 575, 4, 2},
        {"Tip 8-B (5 YG + 1 AG)", 100, 125, 140, 492, 472, 5, 1},
        {"Tip 8-C (2 YG + 12 AG)", 100, 125, 140, 736, 707, 2, 12},
        {"Tip 8-D (5 YG)", 100, 125, 140, 663, 636, 5, 0},
        {"Tip 8-D (6 YG)", 100, 125, 140, 707, 678, 6, 0},
    };
    return types;
}

const TrenchType& TypeAt(int position) {
    const std::vector<TrenchType>& types = StandardTrenchTypes();
    return types[size_t(TableIndex(position, int(types.size())))];
}

double DepthOf(const TrenchType& type, double extraDepth) { return extraDepth + type.baseDepth; }

// The sum of the widths is checked before the halving, and the product is checked by Mul. Example:
// 100, 120 and 110 cm give (1.0 + 1.2) / 2 × 1.1 = 1.21 m³.
double VolumePerMetre(double bottomCm, double topCm, double heightCm) {
    const double a = bottomCm / 100, b = topCm / 100, h = heightCm / 100;
    return Mul(Finite(a + b) / 2, h);
}

double Volume(double lengthM, double volumePerMetre) { return Mul(lengthM, volumePerMetre); }

TrenchLayers LayersOf(const TrenchType& type) {
    constexpr int kBedding = 10;    // sand under the lowest row
    constexpr int kRowHeight = 10;  // one row of cables with its spacing
    constexpr int kTopSand = 10;    // sand over the highest row
    TrenchLayers l{};
    // The row counts are ceiling divisions by perRow. Example for Tip 8-C: perRow = 100 / 10 − 1 =
    // 9, hvRows = (2 + 8) / 9 = 1, lvRows = (12 + 8) / 9 = 2, cover = 3 × 10 + 10 = 40, fill = 140
    // − 10 − 40 = 90. A group with no cables gets no rows.
    l.perRow = type.bottomWidth / 10 - 1;
    l.hvRows = (type.hvCables + l.perRow - 1) / l.perRow;
    l.lvRows = (type.lvCables + l.perRow - 1) / l.perRow;
    l.bedding = kBedding;
    l.cover = (l.hvRows + l.lvRows) * kRowHeight + kTopSand;
    l.fill = type.baseDepth - l.bedding - l.cover;
    return l;
}

} // namespace korvalis::trench
