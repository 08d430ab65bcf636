#include "circuits/air_core_coil.h"

#include "common/checked.h"

#include <numbers>

namespace korvalis {

const std::vector<NagaokaRow>& NagaokaCoefficientTable() {
    static const std::vector<NagaokaRow> table = {
        {"0,00", 0, 1}, {"0,05", 0.05, 0.979}, {"0,10", 0.1, 0.959}, {"0,15", 0.15, 0.939},
        {"0,20", 0.2, 0.92}, {"0,25", 0.25, 0.902}, {"0,30", 0.3, 0.884}, {"0,35", 0.35, 0.867},
        {"0,40", 0.4, 0.85}, {"0,45", 0.45, 0.834}, {"0,50", 0.5, 0.818}, {"0,55", 0.55, 0.803},
        {"0,60", 0.6, 0.789}, {"0,65", 0.65, 0.775}, {"0,70", 0.7, 0.761}, {"0,75", 0.75, 0.748},
        {"0,80", 0.8, 0.735}, {"0,85", 0.85, 0.723}, {"0,90", 0.9, 0.711}, {"0,95", 0.95, 0.7},
        {"1,00", 1, 0.688}, {"1,10", 1.1, 0.667}, {"1,20", 1.2, 0.648}, {"1,30", 1.3, 0.629},
        {"1,40", 1.4, 0.612}, {"1,60", 1.6, 0.58}, {"1,70", 1.7, 0.565}, {"1,80", 1.8, 0.551},
        {"1,90", 1.9, 0.538}, {"2,00", 2, 0.526}, {"2,20", 2.2, 0.503}, {"2,40", 2.4, 0.482},
        {"2,60", 2.6, 0.463}, {"2,80", 2.8, 0.445}, {"3,00", 3, 0.429}, {"3,20", 3.2, 0.415},
        {"3,40", 3.4, 0.401}, {"3,60", 3.6, 0.388}, {"3,80", 3.8, 0.376}, {"4,00", 4, 0.365},
        {"4,50", 4.5, 0.342}, {"5,00", 5, 0.32}, {"5,50", 5.5, 0.301}, {"6,00", 6, 0.285},
        {"6,50", 6.5, 0.271}, {"7,00", 7, 0.258}, {"7,50", 7.5, 0.247}, {"8,00", 8, 0.237},
        {"9,00", 9, 0.219}, {"10,00", 10, 0.203}, {"12,00", 12, 0.179}, {"15,00", 15, 0.153},
        {"20,00", 20, 0.124}, {"25,00", 25, 0.105}, {"30,00", 30, 0.091}, {"40,00", 40, 0.0728},
        {"45,00", 45, 0.0664}, {"50,00", 50, 0.0611}, {"100,00", 100, 0.035},
    };
    return table;
}

double CoilRatio(double radius, double length) { return Div(Finite(radius + radius), length); }

namespace {

// Nagaoka's coefficient of a short, wide coil, (2 / (π x)) (ln 4x - 0.5):
// within 0.01 % of the exact value from a ratio of 50 on. The rows from 40 on
// already follow it (0.0728 at 40, 0.0611 at 50, where it gives 0.061094);
// at 100 it gives 0.03496, next to the row's 0.035.
double flatCoilCoefficient(double ratio) {
    return Mul(Div(2, Mul(std::numbers::pi, ratio)), Finite(Ln(Mul(4, ratio)) - 0.5));
}

} // namespace

NagaokaLookup NagaokaCoefficientFor(double ratio) {
    const auto& table = NagaokaCoefficientTable();
    if (!(ratio > table.front().ratio))
        return {0, table.front().coefficient};
    for (size_t i = 1; i < table.size(); ++i) {
        const double upper = table[i].ratio;
        if (ratio > upper)
            continue;
        if (ratio == upper)
            return {int(i), table[i].coefficient};
        // Between two items. Up to 50 a straight line between the rows stays
        // within 1.5 % of Nagaoka's coefficient; between the last two rows (50
        // and 100) the curve bends too much for one (8.8 % high at 75), so
        // the coefficient is the flat-coil limit there.
        const double lower = table[i - 1].ratio;
        const double t = Div(ratio - lower, upper - lower);
        const double k = i + 1 == table.size()
                             ? flatCoilCoefficient(ratio)
                             : table[i - 1].coefficient + t * (table[i].coefficient - table[i - 1].coefficient);
        return {int(t < 0.5 ? i - 1 : i), k};
    }
    // Flatter than the last row: the coefficient keeps falling along the
    // same limit.
    return {int(table.size()) - 1, flatCoilCoefficient(ratio)};
}

double NagaokaInductance(double coefficient, double radius, double length, double turns) {
    const double a = Mul(Pow(turns, 2), 0.00987);
    const double b = Mul(Mul(Pow(radius, 2), 4), a);
    return Div(Mul(coefficient, b), length);
}

double SingleLayerEmpiricalInductance(double radius, double length, double turns) {
    const double a = Mul(Pow(radius, 2), 0.394);
    const double b = Mul(Pow(turns, 2), a);
    const double d = Finite(Mul(9, radius) + Mul(10, length));
    return Div(b, d);
}

double SingleLayerMaxWireDiameter(double length, double turns) { return Div(length, turns); }

double MultiLayerInductance(double radius, double length, double depth, double turns) {
    const double a = Mul(Pow(radius, 2), 0.315);
    const double b = Mul(Pow(turns, 2), a);
    const double d = Finite(Mul(6, radius) + Mul(9, length) + Mul(10, depth));
    return Div(b, d);
}

double MultiLayerMaxWireDiameter(double length, double depth, double turns) {
    return Sqrt(Div(Mul(depth, length), turns));
}

} // namespace korvalis
