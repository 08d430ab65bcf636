// The fuse rules of the cross-section window's fuse panel and the fuse value
// window, by their hand-worked ratings.
#include "cables/fuse_rating.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/value_lists.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace korvalis;
using namespace korvalis::fuse;

double rating(int index) { return index < 0 ? -1 : korvalis::FuseRatingSeries()[size_t(index)]; }

TEST(FuseRating, ByCapacityLargestNotAbove) {
    struct Case { double iz; double shown; };
    const Case cases[] = {{16, 16},     {15.5, 10},   {20, 20},     {1, 1},       {0.5, 1},     {1.9, 1},
                          {2, 2},       {2499, 2000}, {2500, 2500}, {3000, 2500}, {40000, 2500},
                          // a cable's capacities: 150 A in soil, 118 A in air, six of 604 A
                          {150, 125},   {118, 100},   {32, 32},     {3624, 2500}};
    for (const auto& c : cases)
        EXPECT_EQ(rating(RatingByCapacity(c.iz)), c.shown) << c.iz;
}

TEST(FuseRating, ByLoadFirstNotBelow) {
    struct Case { double ib; double shown; };
    const Case cases[] = {{10, 10},    {14, 16},     {0.5, 1},     {100, 100}, {2500, 2500}, {2500.5, -1},
                          {0, 1},      {56.82, 63},  {37.98, 40},  {35, 40},   {25, 25},     {2500.01, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(rating(RatingByLoad(c.ib)), c.shown) << c.ib;
}

// The first rating strictly above the quotient, before the load's floor.
TEST(FuseRating, FirstRatingAboveTheQuotient) {
    struct Case { double q; double shown; };
    const Case cases[] = {{10.0 / 1.4, 10}, {10, 16},          {100 / 1.4, 80}, {0.357, 1}, {2499.9, 2500},
                          {2500, -1},       {56.82 / 1.4, 50}, {56.82 / 1.1, 63}, {25, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(rating(OvercurrentFuseIndex(korvalis::FuseRatingSeries(), c.q)), c.shown) << c.q;
}

// The fuse by the overcurrent factor 1.1 for a current exactly at a rating
// times 1.1: IB / 1.1 is the rating, so the next rating is due. In binary
// these sixteen quotients fall just below their rating (27.5 / 1.1 =
// 24.999999999999996); compared as written (25) they take the next one.
TEST(OvercurrentFuseIndex, ACurrentAtARatingTimesTheFactorTakesTheNextRating) {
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
TEST(OvercurrentFuseIndex, SameRatingUnderEitherDecimalSymbol) {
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

// IB <= In: the rating by the factor is raised to the first rating that
// carries the load; where it already does, it stays.
TEST(FuseRating, ByOvercurrentFactorNeverBelowTheLoad) {
    struct Case { double ib, k, shown; };
    const Case cases[] = {
        {20, 1.4, 20},        // 14.29 -> 16, below 20 A: 20
        {56.82, 1.4, 63},     // 40.59 -> 50, below 56.82 A: 63
        {35, 1.4, 40},        // 25 -> 32: 40
        {100, 1.4, 100},      // 71.43 -> 80: 100
        {3000, 1.4, -1},      // 2142.86 -> 2500, yet no rating carries 3000 A
        {56.82, 1.1, 63},     // 51.65 -> 63 already
        {10, 1.4, 10},        // 7.14 -> 10 already
        {14, 1.4, 16},        // 10 exactly steps up to 16 already
        {27.5, 1.1, 32},      // 25 as written steps up to 32 already
        {22, 1.1, 25},        // 20 -> 25 already
        {2200, 1.1, 2500},    // 2000 -> 2500 already
        {0.5, 1.4, 1},
        {0, 1.1, 1},
        {2750, 1.1, -1},      // 2500: none above, none carries it
    };
    for (const auto& c : cases)
        EXPECT_EQ(rating(RatingByOvercurrentFactor(c.ib, c.k)), c.shown) << c.ib << " A, k " << c.k;
    EXPECT_THROW(RatingByOvercurrentFactor(14, 0), korvalis::CalcError);
}

TEST(FuseRating, FactorsOfTheList) {
    EXPECT_EQ(OvercurrentFactorList(), (std::vector<std::string>{"1.1 (Otomatik Sigorta)", "1.4 (NH Sigorta)"}));
    EXPECT_EQ(OvercurrentFactor(0), 1.1);
    EXPECT_EQ(OvercurrentFactor(1), 1.4);
    for (int outside : {-1, 2, 1000})
        EXPECT_THROW(OvercurrentFactor(outside), korvalis::CalcError) << outside;
}

} // namespace
