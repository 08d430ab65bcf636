/*
 * Builds the two conductor lists and their pull tables as function-local statics, each filled on
 * its first call, and looks up a row by list position. The common list and table are built from
 * the low-voltage ones: the 27 low-voltage entries first, then five medium-voltage heads of ten
 * entries each. Row i of a table therefore belongs to text i of the matching list. LinePullLookup
 * picks the table by line type, checks the position against that table's size and turns the row
 * into a pull and a break factor.
 */
#include "conductors/pull_tables.h"

#include "common/checked.h"

namespace korvalis::conductors {

namespace {

// Position 27 is the first head alone and 28 to 36 are its companions. Companion 5 comes fourth
// (after 1, 3 and 4), so "3xSWL+3xP+R/P" lands at 31, the common default.
std::vector<std::string> commonList() {
    std::vector<std::string> list = LowVoltageConductorList();
    // The companions a medium-voltage head is combined with: the bare
    // low-voltage arrangements 1, 3 to 10.
    static const int companions[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
    // Each head adds itself and then its nine companions, ten entries per head, giving 27 + 5 × 10
    // = 77 texts. commonTable must add its rows in this same order.
    for (const char* head : {"3xSWL", "3x1/0", "3x3/0", "3x266", "3x477"}) {
        list.emplace_back(head);
        for (int c : companions)
            list.push_back(std::string(head) + "+" + LowVoltageConductorList()[c]);
    }
    return list;
}

// A zone row holds one pull per ice zone, 1 to 4 in slots 0 to 3.
PullRow zoned(double z1, double z2, double z3, double z4, double factor) { return {true, {z1, z2, z3, z4}, factor}; }
// An any-zone row repeats its single pull in all four slots and always gets a break factor of 0.
PullRow anyZone(double pull) { return {false, {pull, pull, pull, pull}, 0}; }

std::vector<PullRow> commonTable() {
    std::vector<PullRow> rows;
    // Each low-voltage row is copied, and all four of its pulls are scaled, the repeated ones of
    // any-zone rows too. Its zone flag and break factor stay as they are.
    for (PullRow row : LowVoltagePullTable()) {
        for (double& p : row.pulls)
            p *= 0.81;
        rows.push_back(row);
    }
    // Medium-voltage rows, whole kilograms: five heads of ten rows each.
    static const double mv[50][4] = {
        {273, 321, 525, 525},     {443, 564, 882, 885},     {557, 726, 1120, 1125},   {613, 807, 1239, 1245},
        {669, 851, 1253, 1253},   {726, 932, 1372, 1380},   {748, 927, 1355, 1343},   {804, 1008, 1474, 1463},
        {851, 1068, 1516, 1470},  {907, 1147, 1635, 1590},  {411, 525, 705, 678},     {581, 788, 1062, 1038},
        {695, 930, 1300, 1278},   {751, 1011, 1419, 1398},  {807, 1055, 1433, 1413},  {864, 1136, 1552, 1533},
        {886, 1131, 1535, 1496},  {942, 1212, 1654, 1616},  {989, 1272, 1696, 1623},  {1045, 1353, 1815, 1743},
        {513, 662, 870, 810},     {683, 905, 1227, 1170},   {797, 1067, 1465, 1410},  {853, 1148, 1584, 1530},
        {909, 1192, 1598, 1545},  {966, 1273, 1717, 1665},  {988, 1268, 1700, 1628},  {1044, 1349, 1819, 1748},
        {1091, 1409, 1861, 1755}, {1147, 1490, 1980, 1875}, {660, 854, 1092, 984},    {830, 1097, 1449, 1344},
        {944, 1259, 1687, 1584},  {1000, 1340, 1806, 1704}, {1056, 1384, 1820, 1719}, {1113, 1465, 1939, 1839},
        {1135, 1460, 1922, 1802}, {1191, 1541, 2041, 1922}, {1238, 1601, 2083, 1929}, {1294, 1682, 2202, 2049},
        {1014, 1218, 1500, 1281}, {1184, 1461, 1857, 1641}, {1298, 1623, 2095, 1881}, {1354, 1704, 2214, 2001},
        {1410, 1748, 2228, 2016}, {1467, 1829, 2347, 2136}, {1489, 1824, 2330, 2099}, {1545, 1905, 2449, 2219},
        {1592, 1965, 2491, 2226}, {1648, 2046, 2610, 2346},
    };
    // Rows 0, 10, 20, 30 and 40 of mv are the heads alone (common positions 27, 37, 47, 57 and 67)
    // and get 0.25. Every head-plus-companion row gets 0.6.
    for (int i = 0; i < 50; ++i)
        rows.push_back(zoned(mv[i][0], mv[i][1], mv[i][2], mv[i][3], i % 10 == 0 ? 0.25 : 0.6));
    return rows;
}

}  // namespace

const std::vector<std::string>& LowVoltageConductorList() {
    static const std::vector<std::string> list = {
        "2xR", "3xR", "4xR", "5xR", "6xR", "3xP+R/P", "3xP+2R/P", "3xA+R/P", "3xA+2R/P",
        "3xO+R/A", "3xO+2R/A", "1x16+25 AER", "1x16+1x16+25 AER", "3x16+25 AER",
        "3x16+1x16+25 AER", "1x25+35 AER", "3x25+35 AER", "3x25+1x16+35 AER", "1x35+50 AER",
        "3x35+50 AER", "3x35+1x16+50 AER", "3x50+70 AER", "3x50+1x16+70 AER", "3x70+95 AER",
        "3x70+1x16+95 AER", "3x120+95 AER", "3x120+1x16+95 AER"};
    return list;
}

// Built by commonList on the first call; every later call returns the same vector.
const std::vector<std::string>& CommonLineConductorList() {
    static const std::vector<std::string> list = commonList();
    return list;
}

const std::vector<std::string>& ConductorList(LineType type) {
    return type == LineType::LowVoltage ? LowVoltageConductorList() : CommonLineConductorList();
}

// Eleven zone rows, then sixteen any-zone rows, one for each text of the low-voltage list and in
// the same order.
const std::vector<PullRow>& LowVoltagePullTable() {
    static const std::vector<PullRow> rows = {
        zoned(140, 200, 294, 296, 0),      zoned(210, 300, 441, 444, 0.25),   zoned(280, 400, 588, 592, 0.4),
        zoned(350, 500, 735, 740, 0.5),    zoned(420, 600, 882, 888, 0.6),    zoned(489, 654, 899, 907, 0.5),
        zoned(559, 754, 1046, 1055, 0.6),  zoned(586, 748, 1025, 1010, 0.5),  zoned(656, 848, 1172, 1158, 0.6),
        zoned(713, 923, 1223, 1167, 0.5),  zoned(783, 1023, 1370, 1315, 0.6),
        anyZone(300), anyZone(300), anyZone(300), anyZone(300),
        anyZone(420), anyZone(420), anyZone(420),
        anyZone(600), anyZone(600), anyZone(600),
        anyZone(840), anyZone(840),
        anyZone(1140), anyZone(1140), anyZone(1140), anyZone(1140),
    };
    return rows;
}

const std::vector<PullRow>& CommonLinePullTable() {
    static const std::vector<PullRow> rows = commonTable();
    return rows;
}

LineValues LinePullLookup(LineType type, int position, int zone) {
    const auto& table = type == LineType::LowVoltage ? LowVoltagePullTable() : CommonLinePullTable();
    // The position passes through TableIndex with this table's size before it is used as a
    // subscript. Any position outside the table, -1 included, throws CalcError instead of
    // indexing.
    const PullRow& row = table[static_cast<size_t>(TableIndex(position, static_cast<int>(table.size())))];
    LineValues v{std::nullopt, row.breakFactor};
    // The break factor is set in every case; only the pull can stay empty. Any-zone rows answer
    // even for zone 0. A zone row with a zone outside 1 to 4 leaves the pull empty.
    if (!row.zoneDependent)
        v.pull = row.pulls[0];
    else if (zone >= 1 && zone <= 4)
        v.pull = row.pulls[zone - 1];
    return v;
}

}  // namespace korvalis::conductors
