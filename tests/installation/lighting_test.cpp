#include <gtest/gtest.h>

#include <string>

#include "common/calc_error.h"
#include "installation/lighting.h"

using namespace korvalis::lighting;

namespace {

// A second copy of the factor table, generated once from its Markdown rows:
// row number, ceiling, wall and floor bands as written, ten factors.
struct Row {
    int number;
    const char *ceiling, *wall, *floor;
    double factors[10];
};
const Row kTable[] = {
    {1, "≥ 0.7", "≥ 0.5", "≥ 0.3", {0.24, 0.31, 0.36, 0.41, 0.45, 0.51, 0.56, 0.59, 0.63, 0.66}},
    {2, "≥ 0.7", "≥ 0.5", "< 0.3", {0.23, 0.29, 0.33, 0.38, 0.41, 0.46, 0.49, 0.52, 0.55, 0.57}},
    {3, "≥ 0.7", "< 0.5", "≥ 0.3", {0.18, 0.24, 0.29, 0.34, 0.38, 0.45, 0.50, 0.54, 0.58, 0.62}},
    {4, "≥ 0.7", "< 0.5", "< 0.3", {0.18, 0.23, 0.28, 0.32, 0.36, 0.41, 0.45, 0.48, 0.51, 0.54}},
    {5, "> 0.3 and < 0.7", "≥ 0.5", "≥ 0.3", {0.20, 0.25, 0.29, 0.33, 0.36, 0.41, 0.45, 0.47, 0.50, 0.53}},
    {6, "> 0.3 and < 0.7", "≥ 0.5", "< 0.3", {0.19, 0.24, 0.28, 0.31, 0.34, 0.38, 0.41, 0.43, 0.46, 0.48}},
    {7, "> 0.3 and < 0.7", "< 0.5", "≥ 0.3", {0.15, 0.20, 0.24, 0.28, 0.32, 0.37, 0.41, 0.43, 0.47, 0.50}},
    {8, "> 0.3 and < 0.7", "< 0.5", "< 0.3", {0.15, 0.19, 0.23, 0.27, 0.30, 0.35, 0.38, 0.40, 0.44, 0.46}},
    {9, "≤ 0.3", "= 0.1", "≥ 0.3", {0.12, 0.16, 0.20, 0.24, 0.27, 0.31, 0.35, 0.38, 0.41, 0.44}},
    {10, "≤ 0.3", "≥ 0.3", "= 0.1", {0.15, 0.17, 0.20, 0.24, 0.26, 0.30, 0.34, 0.36, 0.39, 0.40}},
};

// A band as written ("≥ 0.7", "> 0.3 and < 0.7", "= 0.1") tested on tenths.
bool inBand(const std::string& band, int tenths) {
    auto bound = [](const std::string& s) { return static_cast<int>(std::stod(s.substr(s.find(' ') + 1)) * 10 + 0.5); };
    if (band.find(" and ") != std::string::npos) {
        const auto cut = band.find(" and ");
        return inBand(band.substr(0, cut), tenths) && inBand(band.substr(cut + 5), tenths);
    }
    const int b = bound(band);
    if (band.rfind("≥", 0) == 0) return tenths >= b;
    if (band.rfind("≤", 0) == 0) return tenths <= b;
    if (band.rfind(">", 0) == 0) return tenths > b;
    if (band.rfind("<", 0) == 0) return tenths < b;
    return tenths == b;
}

TEST(UtilisationFactorTable, EveryFactorMatchesTheSecondCopy) {
    for (const Row& r : kTable)
        for (int c = 0; c < kColumns; ++c)
            EXPECT_EQ(UtilisationFactorTable()[r.number - 1][c], r.factors[c]) << "row " << r.number << " col " << c;
}

TEST(UtilisationFactorTable, EveryReflectanceTripleFindsTheRowItsBandsGive) {
    for (int c = 0; c <= 10; ++c)
        for (int w = 0; w <= 10; ++w)
            for (int f = 0; f <= 10; ++f) {
                int expected = -1;
                for (const Row& r : kTable)
                    if (inBand(r.ceiling, c) && inBand(r.wall, w) && inBand(r.floor, f)) {
                        ASSERT_EQ(expected, -1) << "two rows match";
                        expected = r.number - 1;
                    }
                EXPECT_EQ(RowOf(c, w, f), expected) << c << "/" << w << "/" << f;
            }
}

TEST(UtilisationFactorTable, ColumnsByRoomIndex) {
    const struct {
        double k;
        int column;
    } cases[] = {{-3.4, 0}, {0, 0},  {0.6, 0},  {0.7, 1},  {0.8, 1},  {0.9, 2},   {1.1, 3},
                 {1.3, 3},  {1.4, 4}, {1.6, 5}, {2.1, 5},  {2.2, 6},  {2.7, 7},   {3.4, 7},
                 {3.5, 8},  {4.4, 8}, {4.5, 9}, {12.3, 9}};
    for (const auto& c : cases) EXPECT_EQ(ColumnOf(c.k), c.column) << c.k;
}

TEST(Reflectance, WholeTenthsHalfToEven) {
    const struct {
        const char* entry;
        int tenths;
    } cases[] = {{"%100", 10}, {"%95", 10}, {"%80", 8}, {"%75", 8}, {"%65", 6}, {"%50", 5},
                 {"%35", 4},   {"%30", 3},  {"%25", 2}, {"%10", 1}, {"%5", 0},  {"%1", 0},
                 // typed entries: a fraction is rounded once, far values stay in the top band
                 {"%74.5", 7}, {"%75.5", 8}, {"%75,5", 8}, {"%12,5", 1}, {"%120", 12}, {"%1e12", 100}, {"%1e300", 100}, {"%-20", -2}};
    for (const auto& c : cases) EXPECT_EQ(ReflectanceTenths(c.entry), c.tenths) << c.entry;
    // The band edges the rows are cut at.
    EXPECT_EQ(RowOf(ReflectanceTenths("%100"), 5, 3), 0);
    EXPECT_EQ(RowOf(ReflectanceTenths("%30"), 1, 3), 8);
    EXPECT_EQ(RowOf(ReflectanceTenths("%40"), 5, 3), 4);
    EXPECT_EQ(RowOf(2, 1, 5), 8);   // ceiling 20 %, wall 10 %, floor 50 %
    EXPECT_EQ(RowOf(2, 6, 1), 9);   // ceiling 20 %, wall 60 %, floor 10 %
    EXPECT_EQ(RowOf(2, 5, 3), -1);  // no row
}

TEST(LampCount, SmallestWholeNumberNotBelowTheQuotient) {
    const struct {
        double t, l, z;
    } cases[] = {{1473, 100, 15}, {1420, 100, 15}, {25, 10, 3},  {5, 10, 1},   {1923, 128.2, 15},
                 {49342, 3350, 15}, {0, 3350, 0},  {3350, 3350, 1}, {3351, 3350, 2}};
    for (const auto& c : cases) EXPECT_EQ(LampCount(c.t, c.l), c.z) << c.t << "/" << c.l;
    EXPECT_THROW(LampCount(100, 0), korvalis::CalcError);
}

TEST(Lighting, WorkedExample) {
    const double area = 10 * 5, h = 3.85 - 0.85;
    const double k = RoomIndex(area, 15, h);
    EXPECT_EQ(k, 1.1);
    const double n = UtilisationFactorTable()[RowOf(8, 5, 1)][ColumnOf(k)];
    EXPECT_EQ(n, 0.38);
    const double t = TotalFlux(300, area, 1.25, n);
    EXPECT_EQ(t, 49342);
    EXPECT_EQ(IlluminanceGiven(3350, LampCount(t, 3350), n, 1.25, area), 306);
}

// The room: A = a x b, h = H - h1, k = A / ((a + b) h) to one decimal.
// 10 x 5 m lit from 3.85 m onto 0.85 m: A = 50, h = 3, k = 50 / 45 = 1.11
// -> 1.1. 20 x 12 m from 4.5 m onto 0.5 m: A = 240, h = 4, k = 240 / 128 =
// 1.875 -> 1.9. A light source on or below the plane, or a room too large
// for a double, has none.
TEST(Room, AreaHeightAndIndex) {
    const struct {
        double a, b, H, h1;
        double area, h, k;
    } rooms[] = {{10, 5, 3.85, 0.85, 50, 3, 1.1}, {20, 12, 4.5, 0.5, 240, 4, 1.9}};
    for (const auto& r : rooms) {
        const Room room = RoomOf(r.a, r.b, r.H, r.h1);
        EXPECT_EQ(room.area, r.area) << r.a << " x " << r.b;
        EXPECT_EQ(room.h, r.h) << r.a << " x " << r.b;
        EXPECT_EQ(room.k, r.k) << r.a << " x " << r.b;
    }
    EXPECT_THROW(RoomOf(10, 5, 0.85, 0.85), korvalis::CalcError);
    EXPECT_THROW(RoomOf(10, 5, 0.84, 0.85), korvalis::CalcError);
    EXPECT_THROW(RoomOf(1e200, 1e200, 3, 1), korvalis::CalcError);
}

// The factor of a row in the column of k: row 2 (80 %, 50 %, 10 %) at
// k = 1.1 is 0.38; row 1 at k = 0.6 the first column, 0.24, and at 4.5 and
// beyond the last, 0.66; row 10 at k = 1.9 the column of 1.6, 0.30. No row
// outside the table has one.
TEST(Room, UtilisationFactorOfARowAndAnIndex) {
    const struct {
        int row;
        double k, n;
    } cases[] = {{1, 1.1, 0.38}, {0, 0.6, 0.24}, {0, 4.5, 0.66}, {0, 12.3, 0.66}, {9, 1.9, 0.30}};
    for (const auto& c : cases)
        EXPECT_EQ(UtilisationFactor(c.row, c.k), c.n) << c.row << " at " << c.k;
    EXPECT_THROW(UtilisationFactor(-1, 1.1), korvalis::CalcError);
    EXPECT_THROW(UtilisationFactor(kRows, 1.1), korvalis::CalcError);
}

// A light source on or below the working plane has no room index.
TEST(Lighting, RoomIndexNeedsTheLightAboveThePlane) {
    for (double h : {0.0, -0.0, -0.01, -3.0})
        EXPECT_THROW(RoomIndex(50, 15, h), korvalis::CalcError) << h;
    EXPECT_EQ(RoomIndex(50, 15, 0.01), 333.3);
}

} // namespace
