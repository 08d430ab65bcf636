/*
 * Holds the per-metre weights of AAC and ACSR overhead conductors, each row with its name and the
 * caption of its total. It also gives the conductor masses of spans and adds the masses of many
 * wires up by conductor type.
 */
#include "network/conductor_weights.h"

#include "common/checked.h"

namespace korvalis::conductor_weights {

// Each row holds {name, kg per metre, total caption}, and a row's position is the type index that
// TotalsPerType sums by.
const std::vector<ConductorWeight>& AacWeightPerMetre() {
    static const std::vector<ConductorWeight> rows = {
        {"ROSE (AWG 4)", 0.05915, "TOPLAM KG ROSE"},     {"LILY (AWG 3)", 0.07446, "TOPLAM KG LILY"},
        {"IRIS (AWG 2)", 0.09284, "TOPLAM KG IRIS"},     {"PANSY (AWG 1)", 0.11832, "TOPLAM KG PANSY"},
        {"POPPY (AWG 1/0)", 0.14892, "TOPLAM KG POPPY"}, {"ASTER (AWG 2/0)", 0.18768, "TOPLAM KG ASTER"},
        {"PHLOX (AWG 3/0)", 0.23664, "TOPLAM KG PHLOX"}, {"OXLIP (AWG 4/0)", 0.29886, "TOPLAM KG OXLIP"},
    };
    return rows;
}

const std::vector<ConductorWeight>& AcsrWeightPerMetre() {
    static const std::vector<ConductorWeight> rows = {
        {"SWAN (AWG 4)", 0.08731, "TOPLAM KG SWAN"},
        {"SWALLOW (AWG 3)", 0.10996, "TOPLAM KG SWALLOW"},
        {"SPARROW (AWG 2)", 0.13841, "TOPLAM KG SPARROW"},
        {"ROBIN (AWG 1)", 0.17483, "TOPLAM KG ROBIN"},
        {"RAVEN (AWG 1/0)", 0.22052, "TOPLAM KG RAVEN"},
        {"PIGEON (AWG 3/0)", 0.35078, "TOPLAM KG PIGEON"},
        {"PARTRIDGE (AWG 266800)", 0.55468, "TOPLAM KG PARTRIDGE"},
        {"OSTRICH (AWG 300000)", 0.62516, "TOPLAM KG OSTRICH"},
        {"HAWK (AWG 477000)", 0.99226, "TOPLAM KG HAWK"},
    };
    return rows;
}

const ConductorWeight& ConductorAt(const std::vector<ConductorWeight>& table, int position) {
    return table[size_t(TableIndex(position, int(table.size())))];
}

double WireMass(double span, double kgPerMetre, double spans) { return Mul(Mul(span, kgPerMetre), spans); }

// Three conductors per span, each step checked. Example: a 50 m span, 10 spans and ROSE give 50 ×
// 3 = 150, × 10 = 1500, × 0.05915 = 88.725 kg.
double ThreeWireMass(double span, double spans, double kgPerMetre) {
    return Mul(Mul(Mul(span, 3), spans), kgPerMetre);
}

namespace {
// Walks the two lists in pairs only up to the shorter one's length, and adds only the masses whose
// type equals type.
double totalOfType(const std::vector<int>& types, const std::vector<double>& masses, int type) {
    double total = 0;
    for (size_t w = 0; w < types.size() && w < masses.size(); ++w)
        if (types[w] == type)
            total = Finite(total + masses[w]);
    return total;
}
} // namespace

std::vector<double> TotalsPerType(const std::vector<int>& types, const std::vector<double>& masses,
                                  const std::function<void(int type, double total)>& summed) {
    // The totals are sized by the AAC table, so only types 0 to 7 are summed; entries of any other
    // type are left out.
    std::vector<double> totals(AacWeightPerMetre().size(), 0.0);
    for (size_t t = 0; t < totals.size(); ++t) {
        totals[t] = totalOfType(types, masses, int(t));
        // The callback, when set, is called for every type in order, including those whose total
        // is 0.
        if (summed)
            summed(int(t), totals[t]);
    }
    return totals;
}

} // namespace korvalis::conductor_weights
