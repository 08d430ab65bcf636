#include "converters/prefix_conversion.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"


namespace korvalis {
namespace {

const PrefixQuantity kQuantities[kPrefixQuantityCount] = {
    {"Direnç Kavramları Arası Dönüşüm",
     {{"MEGA OHM", 6}, {"KİLO OHM", 3}, {"OHM", 0}, {"MİLİ OHM", -3}, {"MİKRO OHM", -6}},
     true},
    {"Kondansatör Kavramları Arası Dönüşüm",
     {{"FARAD", 0}, {"MİKRO FARAD", -6}, {"NANO FARAD", -9}, {"PİKO FARAD", -12}},
     false},
    {"Bobin Kavramları Arası Dönüşüm", {{"HENRİ", 0}, {"MİLİ HENRİ", -3}, {"MİKRO HENRİ", -6}}, false},
    {"Akım Kavramları Arası Dönüşüm",
     {{"KİLO AMPER", 3}, {"AMPER", 0}, {"MİLİ AMPER", -3}, {"MİKRO AMPER", -6}},
     false},
    {"Gerilim Kavramları Arası Dönüşüm", {{"KİLO VOLT", 3}, {"VOLT", 0}, {"MİLİ VOLT", -3}}, false},
    // The unit names of the power page follow the power kind.
    {"Güç Kavramları Arası Dönüşüm", {{"MEGA WATT", 6}, {"KİLO WATT", 3}, {"WATT", 0}, {"MİLİ WATT", -3}}, false},
};

const double kPowers[] = {1, 1000, 1000000, 1000000000, 1000000000000};
const double kNegativePowers[] = {1, 0.001, 1e-06, 1e-09, 1e-12};

int step(int places) {
    if (places < 0 || places > 12 || places % 3 != 0)
        throw CalcError("no such prefix step");
    return places / 3;
}

} // namespace

const PrefixQuantity& PrefixQuantityAt(int tab) { return kQuantities[tab]; }

const std::vector<PowerKind>& PowerKinds() {
    static const std::vector<PowerKind> kinds = {
        {" Watt(W)", "Aktif Güç", {"MEGA WATT", "KİLO WATT", "WATT", "MİLİ WATT"}},
        {"Volt-Amper(VA)", "Görünür Güç", {"MEGA VOLT-AMPER", "KİLO VOLT-AMPER", "VOLT-AMPER", "MİLİ VOLT-AMPER"}},
        {"Volt-Amper-Reaktif(VAr)",
         "Reaktif Güç",
         {"MEGA VOLT-AMPER-REAKTİF", "KİLO VOLT-AMPER-REAKTİF", "VOLT-AMPER-REAKTİF", "MİLİ VOLT-AMPER-REAKTİF"}},
    };
    return kinds;
}

double PowerOfTen(int places) { return kPowers[step(places)]; }
double NegativePowerOfTen(int places) { return kNegativePowers[step(places)]; }

std::vector<std::string> PrefixResultTexts(const PrefixQuantity& quantity, int chosen, const std::string& input) {
    const int from = quantity.units.at(chosen).exponent;
    std::vector<std::string> texts;
    texts.reserve(quantity.units.size());
    for (const PrefixUnit& row : quantity.units) {
        const int places = from - row.exponent;  // > 0: the row's unit is smaller
        if (places == 0) {
            texts.push_back(input);
            continue;
        }
        const double x = TextToNumber(input);
        double value;
        if (places > 0)
            value = Mul(x, PowerOfTen(places));
        else if (quantity.dividesTowardLarger)
            value = Div(x, PowerOfTen(-places));
        else
            value = Mul(x, NegativePowerOfTen(-places));
        texts.push_back(NumberToText(value));
    }
    return texts;
}

} // namespace korvalis
