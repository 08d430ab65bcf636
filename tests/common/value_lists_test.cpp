#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_symbols_guard.h"
#include "common/value_lists.h"

#include <gtest/gtest.h>

using namespace korvalis;

TEST(CosPhiList, HundredAndOneEntriesEndingInZero)
{
    const auto entries = CosPhiList();
    ASSERT_EQ(entries.size(), 101u);
    EXPECT_EQ(entries[0], "1.00");
    EXPECT_EQ(entries[1], "0.99");
    EXPECT_EQ(entries[kCosPhiDefaultIndex], "0.80");
    EXPECT_EQ(entries[99], "0.01");
    // The last step lands slightly below zero, and a zero shows no sign.
    EXPECT_EQ(entries[100], "0.00");
    // Every entry reads back as its exact hundredth, the last as 0.
    for (int i = 0; i < 101; ++i)
        EXPECT_EQ(TextToNumber(entries[i]), (100 - i) / 100.0) << entries[i];
}

TEST(PercentList, HundredDownToOne)
{
    const auto entries = PercentList();
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front(), "%100");
    EXPECT_EQ(entries[45], "%55");
    EXPECT_EQ(entries.back(), "%1");
    EXPECT_EQ(PercentValue("%100"), 1);
    EXPECT_EQ(PercentValue("%55"), 0.55);
    EXPECT_EQ(PercentValue("%1"), 0.01);
    EXPECT_THROW(PercentValue("%"), CalcError);
    EXPECT_THROW(PercentValue("abc"), CalcError);
}

TEST(StandardSeries, Contents)
{
    const auto& sections = StandardSectionSeries();
    ASSERT_EQ(sections.size(), 17u);
    EXPECT_EQ(sections.front(), 1.5);
    EXPECT_EQ(sections[5], 16);
    EXPECT_EQ(sections.back(), 400);
    const auto& fuses = FuseRatingSeries();
    ASSERT_EQ(fuses.size(), 30u);
    EXPECT_EQ(fuses.front(), 1);
    EXPECT_EQ(fuses[12], 63);
    EXPECT_EQ(fuses[18], 225);
    EXPECT_EQ(fuses.back(), 2500);
}

TEST(StandardValueLookup, StrictComparisons)
{
    const auto& sections = StandardSectionSeries();
    struct Case {
        double value;
        int firstGreater;
        int lastNotGreater;
    };
    const Case cases[] = {
        {0.5, 0, -1},
        {1.5, 1, 0},   // an equal value selects the next item
        {2.5, 2, 1},
        {3, 2, 1},
        {399.9, 16, 15},
        {400, -1, 16},
        {1000, -1, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstGreaterIndex(sections, c.value), c.firstGreater) << c.value;
        EXPECT_EQ(LastNotGreaterIndex(sections, c.value), c.lastNotGreater) << c.value;
    }
    EXPECT_EQ(FirstGreaterIndex(FuseRatingSeries(), 16), 7);
    EXPECT_EQ(FirstGreaterIndex({}, 1), -1);
    EXPECT_EQ(LastNotGreaterIndex({}, 1), -1);
}

// The list's texts are source texts that fillList shows with the symbol in
// force: written with "," they came back "0.80" from the list's conversion.
TEST_F(NumberSymbolsTest, CosPhiListIsSourceTextUnderEitherDecimalSymbol)
{
    useTurkishSymbols();
    const auto entries = CosPhiList();
    EXPECT_EQ(entries[0], "1.00");
    EXPECT_EQ(entries[kCosPhiDefaultIndex], "0.80");
    EXPECT_EQ(entries[100], "0.00");
}

// Series entries go to a list in the source form, "." as the decimal point,
// under either symbol; the list shows them with the symbol in force.
using SeriesItemsTest = NumberSymbolsTest;
TEST_F(SeriesItemsTest, SeriesEntriesKeepThePointUnderEitherSymbol)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        useDecimalComma(comma);
        EXPECT_EQ(SeriesItems(StandardSectionSeries(), 4), (std::vector<std::string>{"1.5", "2.5", "4", "6"}));
        EXPECT_EQ(SeriesItems({0.0045, 2500}), (std::vector<std::string>{"0.0045", "2500"}));
    }
}
