#include "common/calc_error.h"
#include "common/number_format.h"
#include "network/busbar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace korvalis::busbar;

// The catalogue as printed: "position|size|section|weight decimals|1 bar|2
// bars|3 bars|4 bars", "-" where a bar count is not offered.
const std::vector<std::string> kPrinted[4] = {
    {
        "0|12x2|24|2|125|250|-|-",
        "1|15x2|30|2|155|270|-|-",
        "2|15x3|45|2|185|330|-|-",
        "3|20x2|40|2|205|350|-|-",
        "4|20x3|60|2|245|425|-|-",
        "5|20x5|100|2|325|550|-|-",
        "6|25x3|75|2|300|510|-|-",
        "7|25x5|125|2|385|670|-|-",
        "8|30x3|90|2|350|600|-|-",
        "9|30x5|150|2|450|780|-|-",
        "10|40x3|120|2|460|780|-|-",
        "11|40x5|200|2|600|1000|-|-",
        "12|40x10|400|2|835|1500|2060|2800",
        "13|50x5|250|2|720|1200|1750|2300",
        "14|50x10|500|2|1025|1800|2450|3330",
        "15|60x5|300|2|825|1400|1980|2650",
        "16|60x10|600|2|1200|2100|2800|3800",
        "17|80x5|400|2|1060|1800|2450|3300",
        "18|80x10|800|2|1540|2600|3300|4600",
        "19|100x5|500|2|1310|2200|2950|3800",
        "20|100x10|1000|2|1880|3100|4000|5400",
        "21|120x10|1200|2|2200|3500|4600|6100",
        "22|160x10|1600|2|2880|4400|5800|7800",
    },
    {
        "0|12x2|24|2|110|220|-|-",
        "1|15x2|30|2|140|240|-|-",
        "2|15x3|45|2|170|300|-|-",
        "3|20x2|40|2|185|315|-|-",
        "4|20x3|60|2|220|380|-|-",
        "5|20x5|100|2|290|495|-|-",
        "6|25x3|75|2|270|460|-|-",
        "7|25x5|125|2|350|600|-|-",
        "8|30x3|90|2|315|540|-|-",
        "9|30x5|150|2|400|700|-|-",
        "10|40x3|120|2|420|710|-|-",
        "11|40x5|200|2|520|900|-|-",
        "12|40x10|400|2|750|1350|1850|2500",
        "13|50x5|250|2|630|1100|1500|2100",
        "14|50x10|500|2|920|1620|2200|3000",
        "15|60x5|300|2|750|1300|1740|2400",
        "16|60x10|600|2|1100|1860|2500|3400",
        "17|80x5|400|2|950|1650|2200|2900",
        "18|80x10|800|2|1400|2300|3100|4200",
        "19|100x5|500|2|1100|2000|2600|3400",
        "20|100x10|1000|2|1700|2700|3600|4800",
        "21|120x10|1200|2|2000|3200|4200|5500",
        "22|160x10|1600|2|2600|3900|5200|7000",
    },
    {
        "0|12x2|24|4|95|170|-|-",
        "1|15x2|30|4|120|205|-|-",
        "2|15x3|45|3|140|250|-|-",
        "3|20x2|40|3|155|265|-|-",
        "4|20x3|60|3|185|325|-|-",
        "5|20x5|100|3|245|420|-|-",
        "6|25x3|75|3|230|390|-|-",
        "7|25x5|125|3|295|510|-|-",
        "8|30x3|90|3|265|455|-|-",
        "9|30x5|150|3|340|595|-|-",
        "10|40x3|120|3|350|600|-|-",
        "11|40x5|200|3|435|760|-|-",
        "12|40x10|400|2|635|1140|1570|2140",
        "13|50x5|250|3|530|920|1330|1760",
        "14|50x10|500|2|780|1370|1860|2530",
        "15|60x5|300|3|635|1140|1570|2140",
        "16|60x10|600|2|910|1600|2170|2890",
        "17|80x5|400|2|835|1430|1900|2470",
        "18|80x10|800|2|1190|2030|2720|3600",
        "19|100x5|500|2|1030|1790|2330|2950",
        "20|100x10|1000|2|1440|2420|3250|4100",
        "21|100x15|1500|2|1760|2900|3800|4900",
        "22|120x10|1200|2|1710|2850|3650|4750",
        "23|120x15|1800|2|2070|3360|4400|5400",
        "24|160x10|1600|2|2200|3600|4750|5900",
        "25|160x15|2400|2|2600|4250|5450|7050",
    },
    {
        "0|12x2|24|2|75|135|-|-",
        "1|15x2|30|2|90|160|-|-",
        "2|15x3|45|2|110|200|-|-",
        "3|20x2|40|2|115|210|-|-",
        "4|20x3|60|2|140|255|-|-",
        "5|20x5|100|2|185|330|-|-",
        "6|25x3|75|2|170|315|-|-",
        "7|25x5|125|2|220|410|-|-",
        "8|30x3|90|2|195|365|-|-",
        "9|30x5|150|2|255|475|-|-",
        "10|40x3|120|2|265|475|-|-",
        "11|40x5|200|2|330|620|-|-",
        "12|40x10|400|2|490|925|1280|1700",
        "13|50x5|250|2|405|740|1070|1430",
        "14|50x10|500|2|595|1090|1520|2050",
        "15|60x5|300|2|490|925|1280|1700",
        "16|60x10|600|2|695|1260|1800|2380",
        "17|80x5|400|2|645|1110|1570|2120",
        "18|80x10|800|2|890|1620|2240|3000",
        "19|100x5|500|2|780|1370|1900|2470",
        "20|100x10|1000|2|1100|1950|2650|3500",
        "21|100x15|1500|2|1400|2400|3200|4200",
        "22|120x10|1200|2|1300|2280|3100|4100",
        "23|120x15|1800|2|1550|2750|3700|4750",
        "24|160x10|1600|2|1650|2850|3950|5050",
        "25|160x15|2400|2|2000|3400|4600|5950",
    },
};

std::string cell(int amps) { return amps ? std::to_string(amps) : "-"; }

TEST(BusbarTable, EveryCellMatchesThePrintedCatalogue) {
    const std::pair<Metal, Finish> blocks[4] = {{Metal::Copper, Finish::Painted},
                                                {Metal::Copper, Finish::Bare},
                                                {Metal::Aluminium, Finish::Painted},
                                                {Metal::Aluminium, Finish::Bare}};
    for (int b = 0; b < 4; ++b) {
        const auto& [metal, finish] = blocks[b];
        const auto& table = BusbarTable(metal, finish);
        const auto& sizes = BusbarSizeList(metal);
        ASSERT_EQ(table.size(), kPrinted[b].size()) << b;
        ASSERT_EQ(sizes.size(), table.size()) << b;
        for (size_t p = 0; p < table.size(); ++p) {
            const BusbarRow& r = table[p];
            const std::string row = std::to_string(p) + "|" + sizes[p] + "|" + std::to_string(r.section) + "|" +
                                    std::to_string(r.weightDecimals) + "|" + cell(r.current[0]) + "|" +
                                    cell(r.current[1]) + "|" + cell(r.current[2]) + "|" + cell(r.current[3]);
            EXPECT_EQ(row, kPrinted[b][p]) << "block " << b;
        }
    }
}

TEST(BusbarTable, SizeListsShareTheirFirstTwentyOnePositions) {
    const auto& cu = BusbarSizeList(Metal::Copper);
    const auto& al = BusbarSizeList(Metal::Aluminium);
    ASSERT_EQ(cu.size(), 23u);
    ASSERT_EQ(al.size(), 26u);
    for (size_t p = 0; p < 21; ++p)
        EXPECT_EQ(cu[p], al[p]);
    EXPECT_EQ(cu[21], "120x10");
    EXPECT_EQ(al[21], "100x15");
    EXPECT_EQ(al[22], "120x10");
    EXPECT_EQ(al[24], "160x10");
}

// Rules every row keeps: the section is width × thickness of its size text,
// rows 0 to 11 offer one or two bars and the later ones four, and the painted
// aluminium weight decimals follow the weight per metre.
TEST(BusbarTable, StructuralRulesHoldInEveryRow) {
    for (Metal metal : {Metal::Copper, Metal::Aluminium})
        for (Finish finish : {Finish::Painted, Finish::Bare}) {
            const auto& table = BusbarTable(metal, finish);
            const auto& sizes = BusbarSizeList(metal);
            const double density = ConstantsOf(metal).density;
            for (size_t p = 0; p < table.size(); ++p) {
                SCOPED_TRACE(sizes[p]);
                const BusbarRow& r = table[p];
                const size_t x = sizes[p].find('x');
                EXPECT_EQ(r.section, std::stoi(sizes[p].substr(0, x)) * std::stoi(sizes[p].substr(x + 1)));
                EXPECT_EQ(OffersFourBars(r), p >= 12);
                EXPECT_EQ(r.current[2] != 0, p >= 12);
                EXPECT_GT(r.current[0], 0);
                EXPECT_GT(r.current[1], 0);
                const double kgPerMetre = r.section * 0.001 * density;
                const int decimals = metal == Metal::Aluminium && finish == Finish::Painted
                                         ? (kgPerMetre < 0.1 ? 4 : kgPerMetre < 1 ? 3 : 2)
                                         : 2;
                EXPECT_EQ(r.weightDecimals, decimals);
            }
        }
}

TEST(BusbarTable, KnownAnomaliesStayAsCatalogued) {
    for (Finish finish : {Finish::Painted, Finish::Bare}) {
        const auto& al = AluminiumBusbarTable(finish);
        EXPECT_EQ(al[15].current, al[12].current);  // "60x5" carries the currents of "40x10"
        EXPECT_EQ(al[15].section, 300);
    }
    EXPECT_EQ(AluminiumBusbarTable(Finish::Bare)[9].current[1], AluminiumBusbarTable(Finish::Bare)[10].current[1]);
}

TEST(BusbarTable, PositionsOutsideTheTableThrow) {
    struct Case {
        Metal metal;
        int outside;
    };
    // copper 23 rows, aluminium 26: no selection, one past the last row, far outside
    const Case cases[] = {{Metal::Copper, -1}, {Metal::Copper, 23}, {Metal::Copper, 1000},
                          {Metal::Aluminium, -1}, {Metal::Aluminium, 26}, {Metal::Aluminium, 1000}};
    for (const Case& c : cases)
        for (Finish f : {Finish::Painted, Finish::Bare})
            EXPECT_THROW(RowAt(BusbarTable(c.metal, f), c.outside), korvalis::CalcError) << c.outside;
    EXPECT_EQ(&RowAt(AluminiumBusbarTable(Finish::Bare), 25), &AluminiumBusbarTable(Finish::Bare)[25]);
}

// The weights that tell a scaled half-to-even rounding from a decimal or a
// half-up one.
TEST(BusbarArithmetic, WeightPerMetreRoundsTheScaledValueHalfToEven) {
    struct Case { double section, density; int decimals; const char* shown; };
    const Case cases[] = {
        {45, 2.7, 3, "0.122"},   // 0.1215
        {75, 2.7, 3, "0.202"},   // 0.2025
        {150, 2.7, 2, "0.4"},    // 0.405
        {24, 2.7, 4, "0.0648"},
        {24, 8.9, 2, "0.21"},    // 0.2136
        {400, 8.9, 2, "3.56"},
        {2400, 2.7, 2, "6.48"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korvalis::NumberToText(WeightPerMetre(c.section, c.density, c.decimals)), c.shown) << c.section;
}

TEST(BusbarArithmetic, ResistanceOfOneBar) {
    struct Case { double length, section, resistivity; const char* shown; };
    const Case cases[] = {
        {3, 400, 0.0178, "0.0001335"},
        {1, 24, 0.0178, "0.000741666667"},
        {1, 1600, 0.0178, "1.1125E-05"},  // below 0.0001: exponent form
        {0, 24, 0.0285, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korvalis::NumberToText(BarResistance(c.length, c.section, c.resistivity)), c.shown) << c.section;
    EXPECT_THROW(BarResistance(1, 0, 0.0178), korvalis::CalcError);
}

TEST(BusbarArithmetic, TotalsRoundToTwoDecimals) {
    EXPECT_EQ(korvalis::NumberToText(Total(3.56, 3)), "10.68");
    EXPECT_EQ(korvalis::NumberToText(Total(10.68, 250)), "2670");
    EXPECT_EQ(korvalis::NumberToText(Total(0.0648, 1)), "0.06");
    EXPECT_THROW(Total(1e300, 1e300), korvalis::CalcError);
}

TEST(BusbarMenu, EquivalentsRoundHalfToEven) {
    struct Case { double value, factor; const char* shown; };
    const Case cases[] = {
        {2.5, 2.04, "5.1"}, {0.5, 0.49, "0.24"}, {0.25, 1.3, "0.32"},
        {10, 1.3, "13"},    {10, 0.77, "7.7"},   {0, 0.77, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korvalis::NumberToText(Equivalent(c.value, c.factor)), c.shown) << c.value << " x " << c.factor;
    // No weight or diameter is negative.
    for (double value : {-10.0, -0.001})
        EXPECT_THROW(Equivalent(value, 0.77), korvalis::CalcError) << value;
}

TEST(BusbarMenu, WeightAndResistanceOfAConductor) {
    const auto cu = ConductorWeight(10, 100, ConstantsOf(Metal::Copper));
    EXPECT_EQ(korvalis::NumberToText(cu.weight), "8.9");
    EXPECT_EQ(korvalis::NumberToText(cu.resistance), "0.178");
    const auto al = ConductorWeight(10, 100, ConstantsOf(Metal::Aluminium));
    EXPECT_EQ(korvalis::NumberToText(al.weight), "2.7");
    EXPECT_EQ(korvalis::NumberToText(al.resistance), "0.285");
    const auto zero = ConductorWeight(10, 0, ConstantsOf(Metal::Copper));
    EXPECT_EQ(korvalis::NumberToText(zero.weight), "0");
    EXPECT_EQ(korvalis::NumberToText(zero.resistance), "0");
    EXPECT_THROW(ConductorWeight(0, 100, ConstantsOf(Metal::Copper)), korvalis::CalcError);
    // Neither a section nor a length is negative.
    for (auto [section, length] : {std::pair{-10.0, 100.0}, {10.0, -100.0}, {-10.0, -100.0}})
        EXPECT_THROW(ConductorWeight(section, length, ConstantsOf(Metal::Aluminium)), korvalis::CalcError)
            << section << " / " << length;
}

} // namespace
