/*
 * Checks the conduit sizing against its own copy of the tables: ten NYA section rows with four
 * conduit sizes each, and fill factors by cable count for unarmoured and armoured cables. Rows are
 * looked up by the position a list gives, and a position outside 0 to 9 throws CalcError. The
 * diameter is worked out as cables are added one at a time, then turned into inches, and that inch
 * text is turned into centimetres.
 */
#include "common/calc_error.h"
#include "common/number_format.h"
#include "voltage_drop/conduit_size.h"

#include <gtest/gtest.h>

using namespace korvalis;
using namespace korvalis::voltage_drop;

namespace {

// A second copy of the conduit table and the fill factors, generated once
// from the published tables.
struct NyaRow {
    // Both the list position and the index into the table.
    int position;
    const char* section;
    std::array<double, 4> sizes;
};
struct FillRow {
    int cables;
    double unarmoured, armoured;
};

const NyaRow kNyaRows[] = {
    {0, "1.5", {11, 11, 13.5, 16}},
    {1, "2.5", {11, 11, 13.5, 16}},
    {2, "4", {11, 13.5, 16, 21}},
    {3, "6", {11, 16, 21, 23}},
    {4, "10", {11, 21, 23, 29}},
    {5, "16", {13.5, 23, 29, 29}},
    {6, "25", {16, 29, 29, 36}},
    {7, "35", {16, 36, 36, 42}},
    {8, "50", {21, 36, 42, 48}},
    {9, "70", {23, 42, 42, 48}},
};
const FillRow kFillRows[] = {
    {1, 0.53, 0.55},
    {2, 0.31, 0.3},
    {3, 0.4, 0.4},
    {4, 0.4, 0.38},
    {5, 0.4, 0.35},
};

} // namespace

TEST(ConduitTable, EveryCellMatchesTheSecondCopy) {
    const auto& table = NyaConduitSizeTable();
    ASSERT_EQ(table.size(), std::size(kNyaRows));
    for (const NyaRow& r : kNyaRows) {
        EXPECT_STREQ(table[size_t(r.position)].section, r.section);
        EXPECT_EQ(table[size_t(r.position)].sizes, r.sizes) << r.section;
    }
    for (const FillRow& f : kFillRows) {
        EXPECT_EQ(ConduitFillFactor(f.cables, false), f.unarmoured) << f.cables;
        EXPECT_EQ(ConduitFillFactor(f.cables, true), f.armoured) << f.cables;
    }
    // Five or more cables share the last row.
    EXPECT_EQ(ConduitFillFactor(9, true), 0.35);
    EXPECT_EQ(NyaSectionItems().front(), "1.5");
    EXPECT_EQ(NyaSectionItems().back(), "70");
}

// A list position outside the table (nothing chosen among them) is no row.
TEST(ConduitTable, SizesByListPosition) {
    EXPECT_EQ(NyaConduitSizes(5), (std::array<double, 4>{13.5, 23, 29, 29}));
    EXPECT_EQ(NyaConduitSizes(9), (std::array<double, 4>{23, 42, 42, 48}));
    for (int position : {-1, 10})
        EXPECT_THROW(NyaConduitSizes(position), CalcError) << position;
}

// Cables added one after another, as "Hesapla" adds them: the inches are
// written rounded and the centimetres come from that text.
TEST(ConduitDiameter, CablesAddedOneByOne) {
    struct Step {
        bool armoured;
        double diameter;
        const char *mm, *inches, *cm;
    };
    const std::vector<std::vector<Step>> runs = {
        {{false, 20, "27.47", "1.08", "2.74"}, {false, 20, "50.8", "2", "5.08"}},
        {{true, 10, "", "", ""},
         {true, 10, "", "", ""},
         {true, 10, "", "", ""},
         {true, 10, "32.44", "1.28", "3.25"},
         {true, 10, "37.8", "1.49", "3.78"}},
    };
    for (const auto& run : runs) {
        // sum gathers the squares of all diameters so far, and n counts the cables. The
        // millimetres shown agree with √(sum / fill factor): √(400 / 0.53) = 27.47 for one cable,
        // √(800 / 0.31) = 50.8 for two, and √(500 / 0.35) = 37.8 for five armoured ones.
        double sum = 0;
        int n = 0;
        for (const Step& s : run) {
            const double square = s.diameter * s.diameter;
            sum += square;
            ++n;
            const double d = ConduitDiameterMm(n, square, sum, s.armoured);
            // An empty mm text marks a step whose result is not checked.
            if (!*s.mm)
                continue;
            EXPECT_EQ(NumberToText(RoundToDecimals(d, 2)), s.mm) << n;
            const std::string inches = NumberToText(ConduitInches(d));
            EXPECT_EQ(inches, s.inches) << n;
            // Centimetres come from the rounded inch text, not from the millimetres: 1.08 x 2.54 =
            // 2.743 gives 2.74, where 27.47 / 10 would give 2.75.
            EXPECT_EQ(NumberToText(ConduitCentimetres(TextToNumber(inches))), s.cm) << n;
        }
    }
    EXPECT_EQ(ConduitCableLine("20"), "Kablo Dış Çapı: 20 mm");
}
