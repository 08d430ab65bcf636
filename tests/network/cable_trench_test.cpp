/*
 * Checks the table of standard cable trench types against its printed list and against rules every
 * row must keep, then the trench volume helpers. Each row is rebuilt as one '|'-joined string, so
 * a mismatch in any cell shows the whole row. The other tests cover the lookup by list position,
 * the base depth given by the type code, the cable counts in the brackets, and drawing layers that
 * add up to the base depth. Volumes are compared as NumberToText prints them, not as raw doubles.
 */
#include "common/calc_error.h"
#include "common/number_format.h"
#include "network/cable_trench.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace korvalis::trench;
using korvalis::NumberToText;

// The types as printed: "text|bottom|top|base depth|depth on pavements|depth
// by roads|drawing|drawing size".
const std::vector<std::string> kPrinted = {
    "Tip 1-A (1 AG)|40|60|80|80|100|Image2|370×426",
    "Tip 1-A (2 AG)|40|60|80|80|100|Image3|364×459",
    "Tip 1-B (1 YG)|40|60|80|80|100|Image4|369×463",
    "Tip 1-B (3 AG)|40|60|80|80|100|Image5|364×458",
    "Tip 2-A (4 AG)|40|60|110|110|130|Image6|375×534",
    "Tip 2-B (1 YG + 2 AG)|40|60|110|110|130|Image7|366×540",
    "Tip 2-C (1 YG + 3 AG)|40|60|110|110|130|Image8|375×555",
    "Tip 2-C (2 YG)|40|60|110|110|130|Image9|375×554",
    "Tip 3-A (2 YG + 1 AG)|60|85|110|110|130|Image10|515×538",
    "Tip 4-A (8 AG)|70|96|110|110|130|Image11|559×537",
    "Tip 5-A (3 YG)|100|120|110|110|130|Image12|666×537",
    "Tip 5-B (3 YG + 1 AG)|100|120|110|110|130|Image13|665×536",
    "Tip 5-C (3 YG + 2 AG)|100|120|110|110|130|Image14|666×536",
    "Tip 5-D (4 YG)|100|120|110|110|130|Image15|665×535",
    "Tip 6-A (4 YG + 1 AG)|110|130|110|110|130|Image16|725×576",
    "Tip 7-A (4 YG + 2 AG)|120|140|110|110|130|Image17|768×575",
    "Tip 8-B (5 YG + 1 AG)|100|125|140|140|160|Image18|492×472",
    "Tip 8-C (2 YG + 12 AG)|100|125|140|140|160|Image19|736×707",
    "Tip 8-D (5 YG)|100|125|140|140|160|Image20|663×636",
    "Tip 8-D (6 YG)|100|125|140|140|160|Image21|707×678",
};

TEST(StandardTrenchTypes, EveryCellMatchesThePrintedList) {
    const auto& types = StandardTrenchTypes();
    ASSERT_EQ(types.size(), kPrinted.size());
    for (size_t i = 0; i < types.size(); ++i) {
        const TrenchType& t = types[i];
        // Pavement depth is DepthOf with no extra depth, and road depth is DepthOf with
        // kRoadExtraDepth. The printed rows expect the road depth to be 20 more (80 and 100, 110
        // and 130, 140 and 160). The drawing name is the list position plus two, so the first type
        // is Image2.
        const std::string row = t.text + "|" + std::to_string(t.bottomWidth) + "|" + std::to_string(t.topWidth) +
                                "|" + std::to_string(t.baseDepth) + "|" + NumberToText(DepthOf(t, 0)) + "|" +
                                NumberToText(DepthOf(t, kRoadExtraDepth)) + "|Image" + std::to_string(i + 2) + "|" +
                                std::to_string(t.pixelWidth) + "×" + std::to_string(t.pixelHeight);
        EXPECT_EQ(row, kPrinted[i]);
    }
}

// The base depth follows the type code; the cable counts are those in brackets.
// A list position names its type; no position outside the list does.
TEST(StandardTrenchTypes, TypeAtAListPosition) {
    EXPECT_EQ(TypeAt(0).text, "Tip 1-A (1 AG)");
    EXPECT_EQ(TypeAt(9).text, "Tip 4-A (8 AG)");
    EXPECT_EQ(TypeAt(9).topWidth, 96);
    // Compares addresses, so TypeAt must return a reference into the same table, not a copy.
    EXPECT_EQ(&TypeAt(19), &StandardTrenchTypes().back());
    EXPECT_THROW(TypeAt(-1), korvalis::CalcError);
    // With 20 types, 20 is the first index past the end, and -1 is one before the start; both
    // raise CalcError.
    EXPECT_THROW(TypeAt(20), korvalis::CalcError);
}

TEST(StandardTrenchTypes, DepthByCodeAndCablesByText) {
    for (const TrenchType& t : StandardTrenchTypes()) {
        SCOPED_TRACE(t.text);
        // Character 4 is the digit after "Tip ", so "Tip 8-D (5 YG)" gives code 8 and depth 140;
        // codes 2 to 7 all expect 110.
        const int code = t.text[4] - '0';
        EXPECT_EQ(t.baseDepth, code == 1 ? 80 : code == 8 ? 140 : 110);
        std::string cables;
        if (t.hvCables)
            cables = std::to_string(t.hvCables) + " YG";
        if (t.lvCables)
            cables += (cables.empty() ? "" : " + ") + std::to_string(t.lvCables) + " AG";
        EXPECT_EQ(t.text.substr(t.text.find('(')), "(" + cables + ")");
        EXPECT_LT(t.bottomWidth, t.topWidth);
    }
}

// The layers of every drawing fit its depth and its cables fit its rows.
TEST(StandardTrenchTypes, DrawingLayersAddUpToTheBaseDepth) {
    for (const TrenchType& t : StandardTrenchTypes()) {
        SCOPED_TRACE(t.text);
        const TrenchLayers l = LayersOf(t);
        EXPECT_EQ(l.bedding + l.cover + l.fill, t.baseDepth);
        EXPECT_GT(l.fill, 0);
        // Rows times cables per row must hold every cable, and a kind with no cables must have no
        // rows.
        EXPECT_GE(l.hvRows * l.perRow, t.hvCables);
        EXPECT_GE(l.lvRows * l.perRow, t.lvCables);
        EXPECT_EQ(l.hvRows == 0, t.hvCables == 0);
        EXPECT_EQ(l.lvRows == 0, t.lvCables == 0);
    }
}

TEST(TrenchVolume, TextOfTheVolumes) {
    struct Case { double a, b, h, length; const char* perMetre; const char* total; };
    const Case cases[] = {
        {40, 60, 80, 1, "0.4", "0.4"},
        {70, 96, 130, 25, "1.079", "26.975"},  // not 26.974999999999998
        {60, 85, 110, 12.5, "0.7975", "9.96875"},
        {40, 60, 80, 0, "0.4", "0"},
        {0, 0, 80, 3, "0", "0"},
    };
    for (const Case& c : cases) {
        // The cases fit a trapezoid section in centimetres turned into cubic metres per metre: (40
        // + 60) / 2 x 80 = 4000 cm² gives 0.4, and (70 + 96) / 2 x 130 = 10790 cm² gives 1.079,
        // which times 25 m is 26.975.
        const double v1 = VolumePerMetre(c.a, c.b, c.h);
        EXPECT_EQ(NumberToText(v1), c.perMetre);
        // A zero length or zero widths must print "0", not an empty or negative text.
        EXPECT_EQ(NumberToText(Volume(c.length, v1)), c.total);
    }
    // These products leave the double range, and the helper is expected to raise CalcError instead
    // of returning infinity.
    EXPECT_THROW(VolumePerMetre(1e308, 1e308, 1e308), korvalis::CalcError);
}

} // namespace
