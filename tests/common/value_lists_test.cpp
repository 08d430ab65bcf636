#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_symbols_guard.h"
#include "common/value_lists.h"

#include <gtest/gtest.h>
#include <limits>

using namespace korvalis;

TEST(CosPhiList, HundredAndOneEntriesEndingInMinusZero)
{
    const auto entries = CosPhiList();
    ASSERT_EQ(entries.size(), 101u);
    EXPECT_EQ(entries[0], "1.00");
    EXPECT_EQ(entries[1], "0.99");
    EXPECT_EQ(entries[kCosPhiDefaultIndex], "0.80");
    EXPECT_EQ(entries[99], "0.01");
    EXPECT_EQ(entries[100], "-0.00");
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

// The fuse by the overcurrent factor 1.1 for a current exactly at a rating
// times 1.1: IB / 1.1 is the rating, so the next rating is due. In binary
// these sixteen quotients fall just below their rating (27.5 / 1.1 =
// 24.999999999999996); compared as written (25) they take the next one.
TEST(OvercurrentFuseIndex, ACurrentAtARatingTimesTheFactorTakesTheNextRating)
{
    struct Case {
        const char* current;
        double rating, next;
    };
    const Case cases[] = {
        {"3.3", 3, 4},       {"6.6", 6, 10},       {"27.5", 25, 32},     {"55", 50, 63},
        {"69.3", 63, 80},    {"110", 100, 125},    {"137.5", 125, 160},  {"220", 200, 225},
        {"247.5", 225, 250}, {"275", 250, 300},    {"440", 400, 500},    {"550", 500, 630},
        {"880", 800, 1000},  {"1100", 1000, 1250}, {"1760", 1600, 2000}, {"2200", 2000, 2500},
    };
    const auto& ratings = FuseRatingSeries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        const double quotient = TextToNumber(c.current) / 1.1;
        EXPECT_LT(quotient, c.rating);  // the binary fault the comparison must not see
        const int i = OvercurrentFuseIndex(ratings, quotient);
        ASSERT_GE(i, 0);
        EXPECT_EQ(ratings[size_t(i)], c.next);
    }
    // The other factor, below, between and beyond the ratings.
    EXPECT_EQ(OvercurrentFuseIndex(ratings, 35 / 1.4), 9);  // 25 -> "32"
    EXPECT_EQ(OvercurrentFuseIndex(ratings, 0.357), 0);
    EXPECT_EQ(OvercurrentFuseIndex(ratings, 2499.9), 29);
    EXPECT_EQ(OvercurrentFuseIndex(ratings, 2750 / 1.1), -1);  // 2500: none above
    EXPECT_THROW(OvercurrentFuseIndex(ratings, std::numeric_limits<double>::infinity()), CalcError);
}

// The quotient is compared as the user sees it, not as a text read back with
// "." alone: under "," its "0,75" once read as 0 and picked the 0.5 rating.
TEST(OvercurrentFuseIndex, SameRatingUnderEitherDecimalSymbol)
{
    const NumberSymbols saved = numberSymbols();
    const std::vector<double> ratings = {0.5, 1, 2, 4};
    for (const bool comma : {false, true}) {
        setNumberSymbols(comma ? NumberSymbols{",", "."} : NumberSymbols{".", ","});
        EXPECT_EQ(OvercurrentFuseIndex(ratings, 0.75), 1) << (comma ? "," : ".");
        EXPECT_EQ(OvercurrentFuseIndex(ratings, 1.65 / 1.1), 2) << (comma ? "," : ".");  // 1.5
        EXPECT_EQ(OvercurrentFuseIndex(FuseRatingSeries(), 27.5 / 1.1), 9) << (comma ? "," : ".");  // 25 -> 32
    }
    setNumberSymbols(saved);
}

// The list's texts are source texts that fillList shows with the symbol in
// force: written with "," they came back "0.80" from the list's conversion.
TEST_F(NumberSymbolsTest, CosPhiListIsSourceTextUnderEitherDecimalSymbol)
{
    useTurkishSymbols();
    const auto entries = CosPhiList();
    EXPECT_EQ(entries[0], "1.00");
    EXPECT_EQ(entries[kCosPhiDefaultIndex], "0.80");
    EXPECT_EQ(entries[100], "-0.00");
}
