#include "converters/wire_gauge.h"

#include "common/checked.h"
#include "common/menu_formulas.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis {

const std::vector<WireGaugeRow>& WireGaugeTable() {
    // Names are kept letter for letter as the conductor lists spell them.
    static const std::vector<WireGaugeRow> rows{
        {"1272 MCM", 645.08, "PHEASANT, BITTERN, SKYLARK", "NARICSSUS"},
        {"1000 MCM", 507, "", "CAMELIA, HAWKWEED"},
        {"954 MCM", 484.53, "CARDINAL, RAIL, CATBIRD", "GOLDENROD, MAGNOILA"},
        {"795 MCM", 402.56, "MALLARD, CONDOR, TERN, COOT, DRAKE, CUCKOO", "ULAC, ARBUTUS"},
        {"750 MCM", 380, "", "CATTAIL, PETUINA"},
        {"600 MCM", 304, "", "MEADOWSWEET"},
        {"500 MCM", 254, "", "HYACINTH, ZINNIA"},
        {"477 MCM", 241.65, "HEN, HAWK, FLICKER, PALICAN", "SYRINGA, COSMOS"},
        {"397,5 MCM", 201.41, "CHICKADEE, BRANT, IBIS, LARK", "CANNA"},
        {"350 MCM", 178, "", "DAFFRODIL"},
        {"300 MCM", 152, "ORSTRICH", "PEONY"},
        {"266,8 MCM", 134.87, "PARTRIDGE, WAXWING", "LAUREL, DAISY"},
        {"250 MCM", 127, "", "VALERIAN, SNEEZEVVORT"},
        {"4/0 = 0000", 107, "PENGUIN", "OXLlP"},
        {"3/0 = 000", 85, "PIGEON", "PHLOX"},
        {"2/0 = 00", 67.4, "QUAIL", "ASTER"},
        {"1/0 = 0", 53.5, "RAVEN", "POPPY"},
        {"1", 42.4, "ROBIN", "PANSY"},
        {"2", 33.6, "SPARATE, SPARROW", "IRIS"},
        {"3", 26.7, "SWALLOW", "LILY"},
        {"4", 21.1, "SWANATE, SWAN", "ROSE"},
        {"5", 16.8, "", ""},
        {"6", 13.3, "TURKEY", "PEACHBELL"},
        {"7", 10.5, "", ""},
        {"8", 8.36, "", ""},
        {"9", 6.63, "", ""},
        {"10", 5.26, "", ""},
    };
    return rows;
}

const WireGaugeRow& WireGaugeRowAt(int position) {
    const auto& rows = WireGaugeTable();
    return rows[size_t(TableIndex(position, int(rows.size())))];
}

std::vector<std::string> WireGaugeItems() {
    std::vector<std::string> items;
    for (const WireGaugeRow& r : WireGaugeTable())
        items.push_back(r.item);
    return items;
}

namespace {

double unroundedDiameterMm(double sectionMm2) { return Sqrt(Div(Mul(4, sectionMm2), kPiLong)); }

} // namespace

double GaugeDiameterMm(double sectionMm2) { return RoundConductorSize(unroundedDiameterMm(sectionMm2), 2); }

double MmToInches(double diameterMm) { return RoundConductorSize(Mul(diameterMm, 0.03936996), 2); }

double AwgGaugeNumber(const std::string& answer) {
    // k zeros name the gauge k/0, entered as 1 − k: "0" is 1/0 (0), "0000"
    // is 4/0 (−3), and five zeros a gauge the tables do not hold (−4).
    const size_t begin = answer.find_first_not_of(" \t");
    if (begin != std::string::npos) {
        const std::string typed = answer.substr(begin, answer.find_last_not_of(" \t") - begin + 1);
        if (typed.find_first_not_of('0') == std::string::npos)
            return 1 - double(typed.size());
    }
    return TextToNumber(answer);
}

GaugeConversion AwgToMetric(double gauge) {
    if (!(gauge >= kLargestAwg && gauge <= kThinnestAwg))
        throw CalcError("no such wire gauge");
    const double section = Mul(0.012668, Pow(92, Finite(36 - gauge) / 19.5));
    const double mm = Finite(std::exp(2.1104 - Mul(0.11594, gauge)));
    const double inches = Finite(std::exp(-1.12436 - Mul(0.11594, gauge)));
    return {RoundConductorSize(section, 2), RoundConductorSize(mm, 2), RoundConductorSize(inches, 2)};
}

GaugeConversion McmToMetric(double mcm) {
    const double section = RoundConductorSize(Mul(mcm, 0.5067), 2);
    // The inches come from the diameter before it is rounded: from the
    // rounded millimetres a thin size drifts (0.1 kcmil is 10 mil, 0.01 in,
    // where 0.25 mm gives 0.0098 in).
    const double mm = unroundedDiameterMm(section);
    return {section, RoundConductorSize(mm, 2), MmToInches(mm)};
}

std::string GaugeConversionText(const GaugeConversion& c) {
    return "İletkenin Kesiti " + NumberToText(c.sectionMm2) + " mm²'dir.\n" + "İletkenin Çapı " +
           NumberToText(c.diameterMm) + " mm'dir.\n" + "İletkenin Çapı " + NumberToText(c.diameterInches) +
           " İnç'dir.";
}

} // namespace korvalis
