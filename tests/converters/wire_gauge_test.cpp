#include "common/calc_error.h"
#include "common/number_format.h"
#include "converters/wire_gauge.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvalis;

TEST(WireGaugeTable, ItemsSectionsAndNames)
{
    const auto& rows = WireGaugeTable();
    ASSERT_EQ(rows.size(), 27u);
    struct Case { size_t index; const char* item; const char* section; const char* acsr; const char* aac; };
    const Case cases[] = {
        {0, "1272 MCM", "645.08", "PHEASANT, BITTERN, SKYLARK", "NARICSSUS"},
        {1, "1000 MCM", "507", "", "CAMELIA, HAWKWEED"},
        {3, "795 MCM", "402.56", "MALLARD, CONDOR, TERN, COOT, DRAKE, CUCKOO", "ULAC, ARBUTUS"},
        {8, "397,5 MCM", "201.41", "CHICKADEE, BRANT, IBIS, LARK", "CANNA"},
        {11, "266,8 MCM", "134.87", "PARTRIDGE, WAXWING", "LAUREL, DAISY"},
        {12, "250 MCM", "127", "", "VALERIAN, SNEEZEVVORT"},
        {13, "4/0 = 0000", "107", "PENGUIN", "OXLlP"},
        {16, "1/0 = 0", "53.5", "RAVEN", "POPPY"},
        {21, "5", "16.8", "", ""},
        {22, "6", "13.3", "TURKEY", "PEACHBELL"},
        {26, "10", "5.26", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(rows[c.index].item, c.item);
        EXPECT_EQ(NumberToText(rows[c.index].sectionMm2), c.section);
        EXPECT_EQ(rows[c.index].acsr, c.acsr);
        EXPECT_EQ(rows[c.index].aac, c.aac);
    }
    EXPECT_EQ(WireGaugeItems().size(), 27u);
    // Sizes fall from the largest to the smallest.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i].sectionMm2, rows[i - 1].sectionMm2) << i;
}

TEST(WireGaugeTable, RowByListPosition)
{
    EXPECT_EQ(WireGaugeRowAt(0).item, "1272 MCM");
    EXPECT_EQ(WireGaugeRowAt(26).item, "10");
    for (int outside : {-1, 27})  // nothing chosen; past the last
        EXPECT_THROW(WireGaugeRowAt(outside), CalcError) << outside;
}

TEST(WireGaugeTable, DiameterInMillimetresAndInches)
{
    struct Case { double section; const char* mm; const char* inches; };
    const Case cases[] = {
        {645.08, "28.66", "1.13"},
        {380, "22", "0.87"},   // 22.00 without decimals
        {5.26, "2.59", "0.1"},
    };
    for (const auto& c : cases) {
        const double mm = GaugeDiameterMm(c.section);
        EXPECT_EQ(NumberToText(mm), c.mm) << c.section;
        EXPECT_EQ(NumberToText(MmToInches(mm)), c.inches) << c.section;
    }
    // An eighth of an inch, just below the half: 3.175 × 0.03936996 =
    // 0.1249996 in, 0.12 (the rounded 0.0393701 in/mm would give 0.1250001,
    // 0.13).
    EXPECT_EQ(NumberToText(MmToInches(3.175)), "0.12");
}

TEST(GaugeCalculators, AwgAndMcm)
{
    struct Case { bool mcm; double value; const char* text; };
    const Case cases[] = {
        {false, 10, "İletkenin Kesiti 5.26 mm²'dir.\nİletkenin Çapı 2.59 mm'dir.\nİletkenin Çapı 0.1 İnç'dir."},
        {false, -3, "İletkenin Kesiti 107.22 mm²'dir.\nİletkenin Çapı 11.68 mm'dir.\nİletkenin Çapı 0.46 İnç'dir."},
        {true, 250, "İletkenin Kesiti 126.68 mm²'dir.\nİletkenin Çapı 12.7 mm'dir.\nİletkenin Çapı 0.5 İnç'dir."},
        {true, 1000, "İletkenin Kesiti 506.7 mm²'dir.\nİletkenin Çapı 25.4 mm'dir.\nİletkenin Çapı 1 İnç'dir."},
        // The inches from the diameter before it is rounded. 0.1 kcmil:
        // S 0.05067 -> 0.051; d = √(4·0.051/π) = 0.2548 -> 0.25 mm, and
        // 0.2548 × 0.03937 = 0.01003 in (10 mil), not 0.25 × 0.03937 = 0.0098.
        {true, 0.1, "İletkenin Kesiti 0.051 mm²'dir.\nİletkenin Çapı 0.25 mm'dir.\nİletkenin Çapı 0.01 İnç'dir."},
        // 42 kcmil (√42000 = 204.9 mil): d = √(4·21.28/π) = 5.2053 -> 5.21 mm,
        // 5.2053 × 0.03937 = 0.2049 -> 0.2 in, not 5.21 × 0.03937 = 0.2051 -> 0.21.
        {true, 42, "İletkenin Kesiti 21.28 mm²'dir.\nİletkenin Çapı 5.21 mm'dir.\nİletkenin Çapı 0.2 İnç'dir."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GaugeConversionText(c.mcm ? McmToMetric(c.value) : AwgToMetric(c.value)), c.text) << c.value;
}

TEST(GaugeCalculators, AnswersToTheAwgPrompt)
{
    // A row of k zeros is the gauge k/0, entered as 1 − k.
    struct Case { const char* answer; double gauge; };
    const Case cases[] = {{"0", 0}, {"00", -1}, {"000", -2}, {"0000", -3}, {"\t000 ", -2}, {"00000", -4},
                          {"10", 10}, {"-3", -3}, {"0.5", 0.5}, {"010", 10}};
    for (const auto& c : cases)
        EXPECT_EQ(AwgGaugeNumber(c.answer), c.gauge) << c.answer;
    for (const char* unreadable : {"", " ", "4/0", "0 0"})
        EXPECT_THROW(AwgGaugeNumber(unreadable), CalcError) << unreadable;
}

TEST(GaugeCalculators, OnlyTheGaugesOfTheTables)
{
    // 4/0 and 56 are the ends of the tables; just past them, no conversion.
    EXPECT_NO_THROW(AwgToMetric(kLargestAwg));
    EXPECT_NO_THROW(AwgToMetric(kThinnestAwg));
    for (double gauge : {-3.01, 56.01, -100.0, 1e300, std::nan("")})
        EXPECT_THROW(AwgToMetric(gauge), CalcError) << gauge;
}

TEST(GaugeCalculators, OutOfRangeThrows)
{
    EXPECT_THROW(McmToMetric(-10), CalcError);       // square root of a negative section
    EXPECT_THROW(AwgToMetric(-1e6), CalcError);      // overflow
    EXPECT_THROW(GaugeDiameterMm(-1), CalcError);
}
