#include "common/calc_error.h"
#include "conductors/pull_tables.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace korvalis::conductors;

namespace {

struct Printed {
    int position;
    const char* text;
    double pulls[4];
    double factor;
};

// Generated once from the printed tables: position, text, pulls as printed, factor.
const Printed kLowVoltage[] = {
    {0, "2xR", {140, 200, 294, 296}, 0},
    {1, "3xR", {210, 300, 441, 444}, 0.25},
    {2, "4xR", {280, 400, 588, 592}, 0.4},
    {3, "5xR", {350, 500, 735, 740}, 0.5},
    {4, "6xR", {420, 600, 882, 888}, 0.6},
    {5, "3xP+R/P", {489, 654, 899, 907}, 0.5},
    {6, "3xP+2R/P", {559, 754, 1046, 1055}, 0.6},
    {7, "3xA+R/P", {586, 748, 1025, 1010}, 0.5},
    {8, "3xA+2R/P", {656, 848, 1172, 1158}, 0.6},
    {9, "3xO+R/A", {713, 923, 1223, 1167}, 0.5},
    {10, "3xO+2R/A", {783, 1023, 1370, 1315}, 0.6},
    {11, "1x16+25 AER", {300, 300, 300, 300}, 0},
    {12, "1x16+1x16+25 AER", {300, 300, 300, 300}, 0},
    {13, "3x16+25 AER", {300, 300, 300, 300}, 0},
    {14, "3x16+1x16+25 AER", {300, 300, 300, 300}, 0},
    {15, "1x25+35 AER", {420, 420, 420, 420}, 0},
    {16, "3x25+35 AER", {420, 420, 420, 420}, 0},
    {17, "3x25+1x16+35 AER", {420, 420, 420, 420}, 0},
    {18, "1x35+50 AER", {600, 600, 600, 600}, 0},
    {19, "3x35+50 AER", {600, 600, 600, 600}, 0},
    {20, "3x35+1x16+50 AER", {600, 600, 600, 600}, 0},
    {21, "3x50+70 AER", {840, 840, 840, 840}, 0},
    {22, "3x50+1x16+70 AER", {840, 840, 840, 840}, 0},
    {23, "3x70+95 AER", {1140, 1140, 1140, 1140}, 0},
    {24, "3x70+1x16+95 AER", {1140, 1140, 1140, 1140}, 0},
    {25, "3x120+95 AER", {1140, 1140, 1140, 1140}, 0},
    {26, "3x120+1x16+95 AER", {1140, 1140, 1140, 1140}, 0},
};
const Printed kCommon[] = {
    {0, "2xR", {113.4, 162, 238.14, 239.76}, 0},
    {1, "3xR", {170.1, 243, 357.21, 359.64}, 0.25},
    {2, "4xR", {226.8, 324, 476.28, 479.52}, 0.4},
    {3, "5xR", {283.5, 405, 595.35, 599.4}, 0.5},
    {4, "6xR", {340.2, 486, 714.42, 719.28}, 0.6},
    {5, "3xP+R/P", {396.09, 529.74, 728.19, 734.67}, 0.5},
    {6, "3xP+2R/P", {452.79, 610.74, 847.26, 854.55}, 0.6},
    {7, "3xA+R/P", {474.66, 605.88, 830.25, 818.1}, 0.5},
    {8, "3xA+2R/P", {531.36, 686.88, 949.32, 937.98}, 0.6},
    {9, "3xO+R/A", {577.53, 747.63, 990.63, 945.27}, 0.5},
    {10, "3xO+2R/A", {634.23, 828.63, 1109.7, 1065.15}, 0.6},
    {11, "1x16+25 AER", {243, 243, 243, 243}, 0},
    {12, "1x16+1x16+25 AER", {243, 243, 243, 243}, 0},
    {13, "3x16+25 AER", {243, 243, 243, 243}, 0},
    {14, "3x16+1x16+25 AER", {243, 243, 243, 243}, 0},
    {15, "1x25+35 AER", {340.2, 340.2, 340.2, 340.2}, 0},
    {16, "3x25+35 AER", {340.2, 340.2, 340.2, 340.2}, 0},
    {17, "3x25+1x16+35 AER", {340.2, 340.2, 340.2, 340.2}, 0},
    {18, "1x35+50 AER", {486, 486, 486, 486}, 0},
    {19, "3x35+50 AER", {486, 486, 486, 486}, 0},
    {20, "3x35+1x16+50 AER", {486, 486, 486, 486}, 0},
    {21, "3x50+70 AER", {680.4, 680.4, 680.4, 680.4}, 0},
    {22, "3x50+1x16+70 AER", {680.4, 680.4, 680.4, 680.4}, 0},
    {23, "3x70+95 AER", {923.4, 923.4, 923.4, 923.4}, 0},
    {24, "3x70+1x16+95 AER", {923.4, 923.4, 923.4, 923.4}, 0},
    {25, "3x120+95 AER", {923.4, 923.4, 923.4, 923.4}, 0},
    {26, "3x120+1x16+95 AER", {923.4, 923.4, 923.4, 923.4}, 0},
    {27, "3xSWL", {273, 321, 525, 525}, 0.25},
    {28, "3xSWL+3xR", {443, 564, 882, 885}, 0.6},
    {29, "3xSWL+5xR", {557, 726, 1120, 1125}, 0.6},
    {30, "3xSWL+6xR", {613, 807, 1239, 1245}, 0.6},
    {31, "3xSWL+3xP+R/P", {669, 851, 1253, 1253}, 0.6},
    {32, "3xSWL+3xP+2R/P", {726, 932, 1372, 1380}, 0.6},
    {33, "3xSWL+3xA+R/P", {748, 927, 1355, 1343}, 0.6},
    {34, "3xSWL+3xA+2R/P", {804, 1008, 1474, 1463}, 0.6},
    {35, "3xSWL+3xO+R/A", {851, 1068, 1516, 1470}, 0.6},
    {36, "3xSWL+3xO+2R/A", {907, 1147, 1635, 1590}, 0.6},
    {37, "3x1/0", {411, 525, 705, 678}, 0.25},
    {38, "3x1/0+3xR", {581, 788, 1062, 1038}, 0.6},
    {39, "3x1/0+5xR", {695, 930, 1300, 1278}, 0.6},
    {40, "3x1/0+6xR", {751, 1011, 1419, 1398}, 0.6},
    {41, "3x1/0+3xP+R/P", {807, 1055, 1433, 1413}, 0.6},
    {42, "3x1/0+3xP+2R/P", {864, 1136, 1552, 1533}, 0.6},
    {43, "3x1/0+3xA+R/P", {886, 1131, 1535, 1496}, 0.6},
    {44, "3x1/0+3xA+2R/P", {942, 1212, 1654, 1616}, 0.6},
    {45, "3x1/0+3xO+R/A", {989, 1272, 1696, 1623}, 0.6},
    {46, "3x1/0+3xO+2R/A", {1045, 1353, 1815, 1743}, 0.6},
    {47, "3x3/0", {513, 662, 870, 810}, 0.25},
    {48, "3x3/0+3xR", {683, 905, 1227, 1170}, 0.6},
    {49, "3x3/0+5xR", {797, 1067, 1465, 1410}, 0.6},
    {50, "3x3/0+6xR", {853, 1148, 1584, 1530}, 0.6},
    {51, "3x3/0+3xP+R/P", {909, 1192, 1598, 1545}, 0.6},
    {52, "3x3/0+3xP+2R/P", {966, 1273, 1717, 1665}, 0.6},
    {53, "3x3/0+3xA+R/P", {988, 1268, 1700, 1628}, 0.6},
    {54, "3x3/0+3xA+2R/P", {1044, 1349, 1819, 1748}, 0.6},
    {55, "3x3/0+3xO+R/A", {1091, 1409, 1861, 1755}, 0.6},
    {56, "3x3/0+3xO+2R/A", {1147, 1490, 1980, 1875}, 0.6},
    {57, "3x266", {660, 854, 1092, 984}, 0.25},
    {58, "3x266+3xR", {830, 1097, 1449, 1344}, 0.6},
    {59, "3x266+5xR", {944, 1259, 1687, 1584}, 0.6},
    {60, "3x266+6xR", {1000, 1340, 1806, 1704}, 0.6},
    {61, "3x266+3xP+R/P", {1056, 1384, 1820, 1719}, 0.6},
    {62, "3x266+3xP+2R/P", {1113, 1465, 1939, 1839}, 0.6},
    {63, "3x266+3xA+R/P", {1135, 1460, 1922, 1802}, 0.6},
    {64, "3x266+3xA+2R/P", {1191, 1541, 2041, 1922}, 0.6},
    {65, "3x266+3xO+R/A", {1238, 1601, 2083, 1929}, 0.6},
    {66, "3x266+3xO+2R/A", {1294, 1682, 2202, 2049}, 0.6},
    {67, "3x477", {1014, 1218, 1500, 1281}, 0.25},
    {68, "3x477+3xR", {1184, 1461, 1857, 1641}, 0.6},
    {69, "3x477+5xR", {1298, 1623, 2095, 1881}, 0.6},
    {70, "3x477+6xR", {1354, 1704, 2214, 2001}, 0.6},
    {71, "3x477+3xP+R/P", {1410, 1748, 2228, 2016}, 0.6},
    {72, "3x477+3xP+2R/P", {1467, 1829, 2347, 2136}, 0.6},
    {73, "3x477+3xA+R/P", {1489, 1824, 2330, 2099}, 0.6},
    {74, "3x477+3xA+2R/P", {1545, 1905, 2449, 2219}, 0.6},
    {75, "3x477+3xO+R/A", {1592, 1965, 2491, 2226}, 0.6},
    {76, "3x477+3xO+2R/A", {1648, 2046, 2610, 2346}, 0.6},
};

void expectTable(const Printed* printed, size_t n, LineType type) {
    const auto& list = ConductorList(type);
    const auto& table = type == LineType::LowVoltage ? LowVoltagePullTable() : CommonLinePullTable();
    ASSERT_EQ(list.size(), n);
    ASSERT_EQ(table.size(), n);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(printed[i].text);
        EXPECT_EQ(list[i], printed[i].text);
        EXPECT_EQ(table[i].breakFactor, printed[i].factor);
        // The printed products are rounded for reading; the table holds the
        // double product itself.
        for (int z = 0; z < 4; ++z)
            EXPECT_NEAR(table[i].pulls[z], printed[i].pulls[z], 1e-9);
    }
}

}  // namespace

TEST(PullTables, EveryCellAsPrinted) {
    expectTable(kLowVoltage, std::size(kLowVoltage), LineType::LowVoltage);
    expectTable(kCommon, std::size(kCommon), LineType::Common);
}

TEST(PullTables, CommonLowVoltageRowsAreTheDoubleProduct) {
    for (size_t i = 0; i < 27; ++i) {
        EXPECT_EQ(CommonLineConductorList()[i], LowVoltageConductorList()[i]);
        for (int z = 0; z < 4; ++z)
            EXPECT_EQ(CommonLinePullTable()[i].pulls[z], LowVoltagePullTable()[i].pulls[z] * 0.81);
    }
    EXPECT_EQ(CommonLinePullTable()[1].pulls[1], 243.00000000000003);
    EXPECT_EQ(CommonLinePullTable()[4].pulls[1], 486.00000000000006);
    EXPECT_EQ(CommonLinePullTable()[26].pulls[0], 923.4000000000001);
}

TEST(PullTables, Lookup) {
    struct Case {
        LineType type;
        int position, zone;
        std::optional<double> pull;
        double factor;
    } cases[] = {
        {LineType::LowVoltage, 5, 2, 654, 0.5},
        {LineType::LowVoltage, 9, 4, 1167, 0.5},
        {LineType::LowVoltage, 5, 3, 899, 0.5},
        {LineType::LowVoltage, 16, 0, 420, 0},  // cable rows need no zone
        {LineType::LowVoltage, 3, 0, std::nullopt, 0.5},  // no zone: only the factor
        {LineType::Common, 0, 1, 113.4, 0},
        {LineType::Common, 45, 4, 1623, 0.6},
        {LineType::Common, 76, 3, 2610, 0.6},
        {LineType::Common, 76, 4, 2346, 0.6},
        {LineType::Common, 31, 2, 851, 0.6},
        {LineType::Common, 27, 1, 273, 0.25},
        {LineType::Common, 38, 2, 788, 0.6},
    };
    for (const Case& c : cases) {
        const LineValues v = LinePullLookup(c.type, c.position, c.zone);
        EXPECT_EQ(v.pull, c.pull) << c.position;
        EXPECT_EQ(v.breakFactor, c.factor) << c.position;
    }
}

TEST(PullTables, PositionsOutsideTheListThrow) {
    struct Case {
        LineType type;
        int position;
    };
    // low voltage 27 rows, common 77: no selection, one past the last row, far outside
    const Case cases[] = {{LineType::LowVoltage, -1}, {LineType::LowVoltage, 27}, {LineType::LowVoltage, 1000},
                          {LineType::Common, -1},     {LineType::Common, 77},     {LineType::Common, 1000}};
    for (const Case& c : cases)
        EXPECT_THROW(LinePullLookup(c.type, c.position, 2), korvalis::CalcError) << c.position;
}

TEST(PullTables, DefaultsName) {
    EXPECT_EQ(LowVoltageConductorList()[kLowVoltageDefaultPosition], "3xP+R/P");
    EXPECT_EQ(CommonLineConductorList()[kCommonLineDefaultPosition], "3xSWL+3xP+R/P");
}
