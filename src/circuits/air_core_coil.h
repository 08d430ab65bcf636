#pragma once
#include <string>
#include <vector>

namespace korvalis {

// Nagaoka's coefficient by the coil's diameter-to-length ratio 2r/l. The
// item text is the tabulated ratio with a decimal comma, under either
// decimal symbol: the list shows it as it stands and nothing reads it; the
// ratio is kept beside it as a number.
struct NagaokaRow {
    const char* text;
    double ratio;
    double coefficient;
};
const std::vector<NagaokaRow>& NagaokaCoefficientTable();

// The ratio 2r/l, as (r + r) / l.
double CoilRatio(double radius, double length);

// The coefficient for a ratio x and the item the list shows for it. A ratio
// the table holds takes that item's coefficient; between two items the list
// shows the nearer item (the upper one when x lies exactly midway) and the
// coefficient is interpolated linearly, except between the last two items
// (50 and 100), where it is the short-coil limit (2 / (π x)) (ln 4x - 0.5).
// Below the first item the first one is used. Beyond the last (100) the list
// shows the last one and the coefficient is that limit too, so a coil never
// borrows the coefficient of an earlier one.
struct NagaokaLookup {
    int item;
    double coefficient;
};
NagaokaLookup NagaokaCoefficientFor(double ratio);

// Single-layer coil, lengths in cm, inductance in µH.
double NagaokaInductance(double coefficient, double radius, double length, double turns);
double SingleLayerEmpiricalInductance(double radius, double length, double turns);
// The thickest wire that fits the winding, in cm.
double SingleLayerMaxWireDiameter(double length, double turns);

// Multi-layer (honeycomb) coil with winding depth c.
double MultiLayerInductance(double radius, double length, double depth, double turns);
double MultiLayerMaxWireDiameter(double length, double depth, double turns);

} // namespace korvalis
