// The unit converter's constants: every grid is regenerated here from the
// seven-digit rule, its departures and its dividing pairs, and must equal the
// table the program carries; every constant quoted for the converter must be
// in that table.
#include "converters/unit_conversion.h"
#include "converters/seven_digit_rule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using namespace korvalis;

namespace {

// One ordered conversion. The value text is read with strtod, so equality is with the nearest
// double to the quoted decimal.
struct Pair {
    const char* from;
    const char* to;
    const char* value;  // as quoted
};

// The rule for one tab. Factors must be in the same order as units, because generate indexes
// factors by row, and every pair must name units of this page.
struct PageRule {
    const char* name;  // of the committed table
    std::vector<const char*> units;
    std::vector<const char*> factors;  // exact decimal size of each unit in a common base
    std::vector<Pair> departures;      // pairs that use a constant of their own
    std::vector<Pair> dividing;        // pairs that divide by the value instead
};

// Factors are in metres. Each departure replaces the rule's constant: m to in is 39.36996 where 1
// / 0.0254 rounds to 39.37008, and ft to km is 0.0003048009 rather than 0.0003048. Each dividing
// pair stores the reciprocal, 1e9 for nm to m, and is flagged to divide.
const PageRule kLength = {
    "kLength",
    {"nm", "µm", "mm", "cm", "m", "dam", "hm", "km", "in", "ft", "yd", "mi"},
    {"1e-9", "1e-6", "0.001", "0.01", "1", "10", "100", "1000", "0.0254", "0.3048", "0.9144", "1609.344"},
    {
        {"µm", "in", "3.936996e-05"}, {"µm", "ft", "3.28083e-06"}, {"µm", "yd", "1.09361e-06"},
        {"mm", "in", "0.03936996"},   {"mm", "ft", "0.00328083"},  {"mm", "yd", "0.00109361"},
        {"cm", "ft", "0.0328083"},    {"cm", "yd", "0.0109361"},
        {"m", "in", "39.36996"},      {"m", "ft", "3.28083"},      {"m", "yd", "1.09361"},
        {"dam", "in", "393.6996"},    {"dam", "ft", "32.8083"},    {"dam", "yd", "10.9361"},
        {"hm", "in", "3936.996"},     {"hm", "ft", "328.083"},     {"hm", "yd", "109.361"},
        {"km", "in", "39369.96"},     {"km", "ft", "3280.83"},
        {"ft", "km", "0.0003048009"}, {"yd", "km", "0.0009144028"},
    },
    {
        {"nm", "µm", "1000"}, {"nm", "mm", "1e6"}, {"nm", "cm", "1e7"}, {"nm", "m", "1e9"},
        {"nm", "dam", "1e10"}, {"nm", "hm", "1e11"}, {"nm", "km", "1e12"},
        {"µm", "m", "1e6"}, {"µm", "dam", "1e7"}, {"µm", "hm", "1e8"}, {"µm", "km", "1e9"},
        {"mm", "m", "1000"}, {"mm", "dam", "1e4"}, {"mm", "hm", "1e5"}, {"mm", "km", "1e6"},
        {"cm", "km", "1e5"},
    },
};

// Factors are in square metres. All nine pairs into acre depart, as do five pairs out of it; for
// example, acre to m² is 4046.825 where the rule gives 4046.856. The other four pairs out of acre
// follow the rule, as acre to ft² = 4046.8564224 / 0.09290304 = 43560 exactly.
const PageRule kArea = {
    "kArea",
    {"mm²", "cm²", "m²", "km²", "in²", "ft²", "yd²", "mi²", "ha", "acre"},
    {"1e-6", "0.0001", "1", "1e6", "0.00064516", "0.09290304", "0.83612736", "2589988.110336", "10000",
     "4046.8564224"},
    {
        {"mm²", "acre", "2.471044e-10"}, {"cm²", "acre", "2.471044e-08"}, {"m²", "acre", "0.0002471044"},
        {"km²", "acre", "247.1044"},     {"in²", "acre", "1.594219e-07"}, {"ft²", "acre", "2.295675e-05"},
        {"yd²", "acre", "0.0002066107"}, {"mi²", "acre", "639.9974"},     {"ha", "acre", "2.471044"},
        {"acre", "m²", "4046.825"},      {"acre", "km²", "0.004046859"},  {"acre", "in²", "6272591"},
        {"acre", "yd²", "4839.963"},     {"acre", "ha", "0.4046863"},
    },
    {},
};

const PageRule kVolume = {
    "kVolume",
    {"cm³", "m³", "in³", "ft³", "yd³", "gallon", "ounce", "pint", "dram", "quart"},
    {"1", "1000000", "16.387064", "28316.846592", "764554.857984", "3785.411784", "29.5735295625", "473.176473",
     "3.6967162", "946.352946"},
    {},
    {},
};

// Factors are in grams, each a thousand times the previous one.
const PageRule kMass = {
    "kMass",
    {"µg", "mg", "g", "kg", "Mg"},
    {"0.000001", "0.001", "1", "1000", "1000000"},
    {},
    {},
};

// Factors are in joules: Wh to hp·h is 3600 / 2684519.54 = 0.001341022.
const PageRule kEnergy = {
    "kEnergy",
    {"Wh", "kWh", "MWh", "hp·h", "J", "cal", "kcal", "BTU"},
    {"3600", "3600000", "3600000000", "2684519.54", "1", "4.1868", "4186.8", "1055.05585"},
    {},
    {},
};

// In tab order, the same order that UnitGridAt and the unit lists of the other tests use.
const PageRule* const kPages[kUnitGridCount] = {&kLength, &kArea, &kVolume, &kMass, &kEnergy};

// An unknown name records a failure and resolves to row 0.
int unitIndex(const PageRule& page, const char* name) {
    for (int i = 0; i < int(page.units.size()); ++i)
        if (std::string(page.units[i]) == name)
            return i;
    ADD_FAILURE() << "no unit " << name << " in " << page.name;
    return 0;
}

// Returns the first pair whose names resolve to these rows, or nullptr; the names are resolved
// again on each call.
const Pair* find(const std::vector<Pair>& pairs, const PageRule& page, int from, int to) {
    for (const Pair& p : pairs)
        if (unitIndex(page, p.from) == from && unitIndex(page, p.to) == to)
            return &p;
    return nullptr;
}

// Both grids are n × n in row-major order, with entry from × n + to. The diagonal stays 0 and is
// skipped by the grid comparison.
struct Generated {
    std::vector<double> constants;
    std::vector<unsigned char> divides;
};

// A departure wins over a dividing entry for the same pair, and either one wins over the rule. A
// dividing pair applies the rule with from and to swapped, so nm to m stores 1 / 1e-9 = 1e9 and
// sets its flag. Any other pair divides from by to, so mi to km gives 1609.344 / 1000 = 1.609344.
Generated generate(const PageRule& page) {
    const int n = int(page.units.size());
    Generated g;
    g.constants.assign(n * n, 0);
    g.divides.assign(n * n, 0);
    for (int from = 0; from < n; ++from)
        for (int to = 0; to < n; ++to) {
            if (from == to)
                continue;
            double& c = g.constants[from * n + to];
            if (const Pair* d = find(page.departures, page, from, to)) {
                // The quoted text is taken as it stands and is not rounded again.
                c = std::strtod(d->value, nullptr);
            } else if (find(page.dividing, page, from, to)) {
                c = seven_digit_rule::roundedQuotient(page.factors[to], page.factors[from]);
                g.divides[from * n + to] = 1;
            } else {
                c = seven_digit_rule::roundedQuotient(page.factors[from], page.factors[to]);
            }
        }
    return g;
}

// The generated grid as the source of the committed table.
std::string asSource(const PageRule& page, const Generated& g) {
    // %.7g restates each constant at the rule's seven significant digits, and each row ends with a
    // comment naming its from unit. The Divides array is written only when some pair divides, so a
    // tab without dividing pairs yields only the constants.
    const int n = int(page.units.size());
    std::ostringstream out;
    char buf[40];
    out << "const double " << page.name << "[] = {\n";
    for (int from = 0; from < n; ++from) {
        out << "    ";
        for (int to = 0; to < n; ++to) {
            std::snprintf(buf, sizeof buf, "%.7g,", g.constants[from * n + to]);
            out << buf << (to + 1 < n ? " " : "");
        }
        out << "  // " << page.units[from] << "\n";
    }
    out << "};\n";
    bool anyDivides = false;
    for (auto d : g.divides)
        anyDivides = anyDivides || d;
    if (anyDivides) {
        out << "const unsigned char " << page.name << "Divides[] = {\n";
        for (int from = 0; from < n; ++from) {
            out << "    ";
            for (int to = 0; to < n; ++to)
                out << int(g.divides[from * n + to]) << "," << (to + 1 < n ? " " : "");
            out << "\n";
        }
        out << "};\n";
    }
    return out.str();
}

} // namespace

// For 2/3, the eighth digit 6 rounds 6666666 up to 6666667. 0.99999995 lies exactly halfway after
// seven digits, so it rounds to 10000000 and is brought back to 1000000 with the exponent raised,
// giving 1. 1609.344 / 1e-9 is 1609344 × 10^6 with no remainder.
TEST(SevenDigitRule, RoundsTheExactQuotientHalvesUp) {
    using seven_digit_rule::roundedQuotientText;
    EXPECT_EQ(roundedQuotientText("1", "3"), "3333333e-7");
    EXPECT_EQ(roundedQuotientText("2", "3"), "6666667e-7");
    EXPECT_EQ(roundedQuotientText("29.5735295625", "16.387064"), "1804688e-6");  // exactly 1.8046875
    EXPECT_EQ(roundedQuotientText("0.99999995", "1"), "1000000e-6");           // carries into an eighth digit
    EXPECT_EQ(roundedQuotientText("1609.344", "1e-9"), "1609344e6");
    EXPECT_EQ(roundedQuotientText("1e-9", "1609.344"), "6213712e-19");
}

// Row counts are asserted first so every later index is in range for both grids. Each differing
// constant or divide flag is reported on its own with both values. The regenerated source is
// printed once for any tab that differs, ready to replace the committed table.
TEST(UnitGrids, CommittedTablesFollowTheRule) {
    for (int tab = 0; tab < kUnitGridCount; ++tab) {
        const PageRule& page = *kPages[tab];
        const UnitGrid& grid = UnitGridAt(tab);
        const int n = int(page.units.size());
        ASSERT_EQ(grid.size(), n) << page.name;
        const Generated g = generate(page);
        bool same = true;
        for (int from = 0; from < n; ++from)
            for (int to = 0; to < n; ++to) {
                if (from == to)
                    continue;
                const bool divides = g.divides[from * n + to] != 0;
                // Constants are compared with != on doubles, so only the exact nearest double to
                // the rule's decimal passes.
                if (grid.constant(from, to) != g.constants[from * n + to] || grid.dividesBy(from, to) != divides) {
                    same = false;
                    ADD_FAILURE() << page.name << " " << page.units[from] << " to " << page.units[to] << ": "
                                  << grid.constant(from, to) << (grid.dividesBy(from, to) ? " (divides)" : "")
                                  << ", the rule gives " << g.constants[from * n + to] << (divides ? " (divides)" : "");
                }
            }
        if (!same)
            std::printf("%s", asSource(page, g).c_str());
    }
}

// Each quoted constant must equal the committed one exactly. For example, in to ft is 0.0254 /
// 0.3048 rounded to 0.08333333, and in to mi is 0.0254 / 1609.344 = 1.578283e-05.
TEST(UnitGrids, QuotedConstants) {
    struct Quoted {
        const PageRule* page;
        Pair pair;
    };
    const Quoted quoted[] = {
        {&kLength, {"m", "mm", "1000"}},           {&kLength, {"m", "dam", "0.1"}},
        {&kLength, {"in", "mm", "25.4"}},          {&kLength, {"in", "m", "0.0254"}},
        {&kLength, {"ft", "in", "12"}},            {&kLength, {"mi", "ft", "5280"}},
        {&kLength, {"mi", "nm", "1609344000000"}}, {&kLength, {"nm", "in", "3.937008e-08"}},
        {&kLength, {"cm", "in", "0.3937008"}},     {&kLength, {"km", "yd", "1093.613"}},
        {&kLength, {"km", "mi", "0.6213712"}},     {&kLength, {"in", "ft", "0.08333333"}},
        {&kLength, {"ft", "yd", "0.3333333"}},     {&kLength, {"in", "mi", "1.578283e-05"}},
        {&kLength, {"yd", "mi", "0.0005681818"}},
        {&kArea, {"cm²", "mm²", "100"}},           {&kArea, {"cm²", "m²", "0.0001"}},
        {&kArea, {"mm²", "km²", "1e-12"}},         {&kArea, {"in²", "mm²", "645.16"}},
        {&kArea, {"ft²", "m²", "0.09290304"}},     {&kArea, {"ft²", "in²", "144"}},
        {&kArea, {"yd²", "ft²", "9"}},             {&kArea, {"mm²", "in²", "0.001550003"}},
        {&kArea, {"m²", "ft²", "10.76391"}},       {&kArea, {"m²", "yd²", "1.19599"}},
        {&kArea, {"m²", "mi²", "3.861022e-07"}},   {&kArea, {"yd²", "m²", "0.8361274"}},
        {&kArea, {"mi²", "m²", "2589988"}},        {&kArea, {"mi²", "in²", "4014490000"}},
        {&kArea, {"in²", "ft²", "0.006944444"}},   {&kArea, {"ft²", "yd²", "0.1111111"}},
        {&kArea, {"acre", "ft²", "43560"}},        {&kArea, {"acre", "mi²", "0.0015625"}},
        {&kArea, {"acre", "mm²", "4046856000"}},   {&kArea, {"acre", "cm²", "40468560"}},
        {&kVolume, {"cm³", "in³", "0.06102374"}},  {&kVolume, {"cm³", "ft³", "3.531467e-05"}},
        {&kVolume, {"cm³", "dram", "0.2705104"}},  {&kVolume, {"in³", "cm³", "16.38706"}},
        {&kVolume, {"in³", "ft³", "0.0005787037"}}, {&kVolume, {"in³", "dram", "4.43287"}},
        {&kVolume, {"ft³", "cm³", "28316.85"}},    {&kVolume, {"ft³", "dram", "7660"}},
        {&kVolume, {"yd³", "dram", "206820"}},     {&kVolume, {"gallon", "cm³", "3785.412"}},
        {&kVolume, {"gallon", "in³", "231"}},      {&kVolume, {"ounce", "in³", "1.804688"}},
        {&kVolume, {"dram", "cm³", "3.696716"}},   {&kVolume, {"quart", "pint", "2"}},
        {&kVolume, {"gallon", "dram", "1023.993"}}, {&kVolume, {"quart", "dram", "255.9983"}},
        {&kVolume, {"pint", "dram", "127.9991"}},  {&kVolume, {"ounce", "dram", "7.999946"}},
        {&kVolume, {"dram", "ounce", "0.1250008"}},
        {&kMass, {"µg", "Mg", "1e-12"}},           {&kMass, {"Mg", "µg", "1e12"}},
        {&kMass, {"kg", "g", "1000"}},             {&kMass, {"mg", "kg", "1e-6"}},
        {&kEnergy, {"Wh", "hp·h", "0.001341022"}}, {&kEnergy, {"Wh", "cal", "859.8452"}},
        {&kEnergy, {"Wh", "BTU", "3.412142"}},     {&kEnergy, {"hp·h", "Wh", "745.6999"}},
        {&kEnergy, {"hp·h", "J", "2684520"}},      {&kEnergy, {"hp·h", "BTU", "2544.434"}},
        {&kEnergy, {"J", "Wh", "0.0002777778"}},   {&kEnergy, {"J", "hp·h", "3.725061e-07"}},
        {&kEnergy, {"J", "BTU", "0.0009478171"}},  {&kEnergy, {"cal", "Wh", "0.001163"}},
        {&kEnergy, {"kcal", "BTU", "3.968321"}},   {&kEnergy, {"BTU", "J", "1055.056"}},
        {&kEnergy, {"BTU", "cal", "251.9958"}},    {&kEnergy, {"MWh", "cal", "859845200"}},
        {&kEnergy, {"kWh", "kcal", "859.8452"}},
    };
    // The tab is the page's position in kPages.
    for (const Quoted& q : quoted) {
        int tab = 0;
        while (kPages[tab] != q.page)
            ++tab;
        const UnitGrid& grid = UnitGridAt(tab);
        const int from = unitIndex(*q.page, q.pair.from), to = unitIndex(*q.page, q.pair.to);
        EXPECT_EQ(grid.constant(from, to), std::strtod(q.pair.value, nullptr))
            << q.page->name << " " << q.pair.from << " to " << q.pair.to;
    }
    // Every departure and dividing pair, as quoted, is in the tables.
    for (int tab = 0; tab < kUnitGridCount; ++tab) {
        const PageRule& page = *kPages[tab];
        for (const Pair& d : page.departures)
            EXPECT_EQ(UnitGridAt(tab).constant(unitIndex(page, d.from), unitIndex(page, d.to)),
                      std::strtod(d.value, nullptr))
                << d.from << " to " << d.to;
        // A dividing pair must carry the flag and hold the quoted divisor, 1e9 for nm to m, not
        // its reciprocal.
        for (const Pair& d : page.dividing) {
            const int from = unitIndex(page, d.from), to = unitIndex(page, d.to);
            EXPECT_TRUE(UnitGridAt(tab).dividesBy(from, to)) << d.from << " to " << d.to;
            EXPECT_EQ(UnitGridAt(tab).constant(from, to), std::strtod(d.value, nullptr)) << d.from << " to " << d.to;
        }
    }
}

// Mass rows are a thousand apart, so each constant is 10^(3 × (from − to)). For example, µg (row
// 0) to Mg (row 4) is 1e-12, compared with the double that strtod reads from "1e-12".
TEST(UnitGrids, MassConstantsArePowersOfTen) {
    const UnitGrid& mass = UnitGridAt(3);
    for (int from = 0; from < mass.size(); ++from)
        for (int to = 0; to < mass.size(); ++to) {
            if (from == to)
                continue;
            EXPECT_EQ(mass.constant(from, to), std::strtod(("1e" + std::to_string(3 * (from - to))).c_str(), nullptr));
        }
}
