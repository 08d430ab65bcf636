// Every cell of the cable table against a second copy taken from the
// printed tables, as the ten cable lists and the voltage-drop window's
// three-core lists reach it.
#include "cables/cable_ampacity.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

using namespace korvalis::cables;

namespace {

// Marks cells the printed tables leave blank; the checks test for it before comparing, and a kNo
// two-core soil value keeps a row out of the two-core list.
constexpr double kNo = -1;  // no value

// One row per section: resistance, two-core and three-core soil and air capacities and reactances,
// and the 3+1 designation with its reactance, empty where no 3+1 cable exists.
struct Cell {
    const char* section;
    double r, twoSoil, twoAir, threeSoil, threeAir, threeX;
    const char* threePlusOne;
    double threePlusOneX, fourX;
};
// Indexed in the copper list's order; the aluminium columns are kNo for the sections aluminium
// lacks.
struct ThreeCore {
    const char* section;
    double cuSoil, cuAir, alSoil, alAir;
};

// Rows in list order: 400 mm² has no two-core values, so the copper two-core list has 16 rows, and
// 1.5 to 10 mm² have no 3+1 designation, leaving 12 rows from 16 mm².
const Cell kCopper[] = {
    {"1.5", 12.1, 32, 20, 26, 18.5, 0.108, "", kNo, 0.115},
    {"2.5", 7.41, 42, 27, 34, 25, 0.104, "", kNo, 0.11},
    {"4", 4.61, 54, 37, 44, 34, 0.1, "", kNo, 0.107},
    {"6", 3.08, 68, 48, 56, 43, 0.094, "", kNo, 0.1},
    {"10", 1.83, 90, 66, 75, 60, 0.088, "", kNo, 0.094},
    {"16", 1.15, 116, 89, 98, 80, 0.083, "3x16+10", 0.085, 0.09},
    {"25", 0.727, 150, 118, 128, 106, 0.08, "3x25+16", 0.085, 0.086},
    {"35", 0.524, 181, 145, 157, 131, 0.077, "3x35+16", 0.082, 0.083},
    {"50", 0.387, 215, 176, 185, 159, 0.077, "3x50+25", 0.082, 0.083},
    {"70", 0.268, 264, 224, 228, 202, 0.074, "3x70+35", 0.08, 0.082},
    {"95", 0.193, 317, 271, 275, 244, 0.074, "3x95+50", 0.079, 0.082},
    {"120", 0.153, 360, 314, 313, 282, 0.072, "3x120+70", 0.077, 0.08},
    {"150", 0.124, 406, 361, 353, 324, 0.072, "3x150+70", 0.077, 0.08},
    {"185", 0.0991, 458, 412, 399, 371, 0.072, "3x185+95", 0.077, 0.08},
    {"240", 0.0754, 537, 484, 464, 436, 0.072, "3x240+120", 0.077, 0.079},
    {"300", 0.0601, 604, 556, 524, 481, 0.072, "3x300+150", 0.077, 0.079},
    {"400", 0.047, kNo, kNo, 600, 560, 0.072, "3x400+185", 0.077, 0.079},
};
// The 2-core cable in soil carries at least the 3-core cable: the printed
// 91, 113, 138, 174 and 210 A are in-air ratings, below the 3-core soil
// capacities 99, 118, 142, 176 and 211 A, which it takes instead; from 120 mm²
// up its own values are the larger.
const Cell kAluminium[] = {
    {"25", 1.2, 99, kNo, 99, 83, 0.08, "3x25+16", 0.085, 0.086},
    {"35", 0.868, 118, kNo, 118, 102, 0.077, "3x35+16", 0.082, 0.083},
    {"50", 0.641, 142, kNo, 142, 124, 0.077, "3x50+25", 0.082, 0.083},
    {"70", 0.443, 176, kNo, 176, 158, 0.074, "3x70+35", 0.08, 0.082},
    {"95", 0.32, 211, kNo, 211, 190, 0.074, "3x95+50", 0.079, 0.082},
    {"120", 0.253, 244, kNo, 242, 221, 0.072, "3x120+70", 0.077, 0.08},
    {"150", 0.206, 281, kNo, 270, 252, 0.072, "3x150+70", 0.077, 0.08},
    {"185", 0.164, 320, kNo, 308, 289, 0.072, "3x185+95", 0.077, 0.08},
    {"240", 0.125, kNo, kNo, 363, 339, 0.072, "3x240+120", 0.077, 0.079},
    {"300", 0.1, kNo, kNo, 412, 377, 0.072, "3x300+150", 0.077, 0.079},
    {"400", 0.0778, kNo, kNo, 475, 444, 0.072, "3x400+185", 0.077, 0.079},
};
// the capacities as the voltage-drop window lists them
const ThreeCore kThreeCore[] = {
    {"1.5", 26, 18.5, kNo, kNo},
    {"2.5", 34, 25, kNo, kNo},
    {"4", 44, 34, kNo, kNo},
    {"6", 56, 43, kNo, kNo},
    {"10", 75, 60, kNo, kNo},
    {"16", 98, 80, kNo, kNo},
    {"25", 128, 106, 99, 83},
    {"35", 157, 131, 118, 102},
    {"50", 185, 159, 142, 124},
    {"70", 228, 202, 176, 158},
    {"95", 275, 244, 211, 190},
    {"120", 313, 282, 242, 221},
    {"150", 353, 324, 270, 252},
    {"185", 399, 371, 308, 289},
    {"240", 464, 436, 363, 339},
    {"300", 524, 481, 412, 377},
    {"400", 600, 560, 475, 444},
};

// ASSERT_EQ on the size stops this call before either vector is indexed past its end; after it,
// each row is compared by position, so the list order must match the table order.
void checkList(Material m, Cores cores, const std::vector<const Cell*>& expected) {
    const auto items = SectionListItems(m, cores);
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Cell& e = *expected[i];
        // Material and core kind print as their integer values next to the section, so a failing
        // cell can be found.
        SCOPED_TRACE(testing::Message() << int(m) << "/" << int(cores) << "/" << e.section);
        EXPECT_EQ(items[i], e.section);
        const CableData c = CableAt(m, cores, int(i));
        // EXPECT_EQ compares the doubles exactly, so each table value must come out exactly as the
        // literal written here.
        EXPECT_EQ(c.r, e.r);
        switch (cores) {
        case Cores::Two:
            EXPECT_EQ(c.designation, std::string("2x") + e.section);
            EXPECT_EQ(c.soil, e.twoSoil);
            if (e.twoAir == kNo)
                EXPECT_FALSE(c.air.has_value());
            else
                EXPECT_EQ(c.air, e.twoAir);
            // one conductor's reactance, the 3-core X of the section: the
            // printed 2-core column is the go-and-return loop value, which the
            // single-phase drop's factor 200 counts a second time
            EXPECT_EQ(c.x, e.threeX);
            break;
        case Cores::Three:
            EXPECT_EQ(c.designation, std::string("3x") + e.section);
            EXPECT_EQ(c.soil, e.threeSoil);
            EXPECT_EQ(c.air, e.threeAir);
            EXPECT_EQ(c.x, e.threeX);
            break;
        // The 3+1 and four-core cables take the three-core capacities but have their own
        // reactances, and the 3+1 cable has its own designation.
        case Cores::ThreePlusOne:
            EXPECT_EQ(c.designation, e.threePlusOne);
            EXPECT_EQ(c.soil, e.threeSoil);
            EXPECT_EQ(c.air, e.threeAir);
            EXPECT_EQ(c.x, e.threePlusOneX);
            break;
        case Cores::Four:
            EXPECT_EQ(c.designation, std::string("4x") + e.section);
            EXPECT_EQ(c.soil, e.threeSoil);
            EXPECT_EQ(c.air, e.threeAir);
            EXPECT_EQ(c.x, e.fourX);
            break;
        }
    }
    // no selection, one past the last row, far outside
    for (int outside : {-1, int(expected.size()), 1000})
        EXPECT_THROW(CableAt(m, cores, outside), korvalis::CalcError) << outside;
}

// Keeps pointers into the static arrays in array order, which stay valid for the whole test.
template <size_t N>
std::vector<const Cell*> rows(const Cell (&cells)[N], bool (*keep)(const Cell&)) {
    std::vector<const Cell*> out;
    for (const Cell& c : cells)
        if (keep(c))
            out.push_back(&c);
    return out;
}

bool all(const Cell&) { return true; }
bool hasTwo(const Cell& c) { return c.twoSoil != kNo; }
// An empty designation (first character NUL) means the section has no 3+1 cable.
bool hasThreePlusOne(const Cell& c) { return c.threePlusOne[0] != 0; }

} // namespace

TEST(CableAmpacityTable, CopperEveryCell) {
    checkList(Material::Copper, Cores::Two, rows(kCopper, hasTwo));
    checkList(Material::Copper, Cores::Three, rows(kCopper, all));
    checkList(Material::Copper, Cores::ThreePlusOne, rows(kCopper, hasThreePlusOne));
    checkList(Material::Copper, Cores::Four, rows(kCopper, all));
}

TEST(CableAmpacityTable, AluminiumEveryCell) {
    checkList(Material::Aluminium, Cores::Two, rows(kAluminium, hasTwo));
    checkList(Material::Aluminium, Cores::Three, rows(kAluminium, all));
    checkList(Material::Aluminium, Cores::ThreePlusOne, rows(kAluminium, hasThreePlusOne));
    checkList(Material::Aluminium, Cores::Four, rows(kAluminium, all));
}

TEST(CableAmpacityTable, ListLengths) {
    // The counts follow from the tables: copper two-core lacks only 400, copper 3+1 runs 16 to
    // 400, aluminium two-core ends at 185, and aluminium four-core has all eleven rows.
    EXPECT_EQ(SectionListItems(Material::Copper, Cores::Two).size(), 16u);
    EXPECT_EQ(SectionListItems(Material::Copper, Cores::ThreePlusOne).front(), "16");
    EXPECT_EQ(SectionListItems(Material::Copper, Cores::ThreePlusOne).size(), 12u);
    EXPECT_EQ(SectionListItems(Material::Aluminium, Cores::Two).size(), 8u);
    EXPECT_EQ(SectionListItems(Material::Aluminium, Cores::Two).back(), "185");
    EXPECT_EQ(SectionListItems(Material::Aluminium, Cores::Four).size(), 11u);
}

// The voltage-drop window's capacities are the three-core rows.
TEST(CableAmpacityTable, ThreeCoreRowsOfTheVoltageDropLists) {
    // The aluminium list starts at 25 mm², so its index lags the copper index by six: copper index
    // 6 ("25") pairs with aluminium index 0; the final count of 11 shows every aluminium row was
    // reached.
    int al = 0;
    for (size_t i = 0; i < std::size(kThreeCore); ++i) {
        const ThreeCore& e = kThreeCore[i];
        SCOPED_TRACE(e.section);
        const CableData cu = CableAt(Material::Copper, Cores::Three, int(i));
        EXPECT_EQ(cu.soil, e.cuSoil);
        EXPECT_EQ(cu.air, e.cuAir);
        if (e.alSoil == kNo)
            continue;
        const CableData a = CableAt(Material::Aluminium, Cores::Three, al++);
        EXPECT_EQ(a.designation, std::string("3x") + e.section);
        EXPECT_EQ(a.soil, e.alSoil);
        EXPECT_EQ(a.air, e.alAir);
    }
    EXPECT_EQ(al, 11);
}
