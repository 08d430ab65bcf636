/*
 * Checks how a current picks a position in the fuse rating series, and which rating that position
 * shows. rating() reads the series at an index and turns a negative index into -1, so "no rating
 * fits" can be compared like any other number. There are three ways to choose: the largest rating
 * not above a capacity, the first not below a load, and the first strictly above an overcurrent
 * value. A last test covers the factor helpers.
 */
#include "common/calc_error.h"
#include "common/value_lists.h"
#include "protection/fuse_rating.h"

#include <gtest/gtest.h>

namespace {

using namespace korvalis::fuse;

// A negative index never reaches the series lookup; -1 stands for no fitting rating.
double rating(int index) { return index < 0 ? -1 : korvalis::FuseRatingSeries()[size_t(index)]; }

TEST(FuseRating, ByCapacityLargestNotAbove) {
    struct Case { double iz; double shown; };
    // Capacities are clamped at both ends: 0.5 and 1.9 still give the smallest rating 1, and 3000
    // or 40000 give the largest 2500. 15.5 drops to 10 because 16 is above it.
    const Case cases[] = {{16, 16}, {15.5, 10}, {20, 20}, {1, 1}, {0.5, 1}, {1.9, 1}, {2, 2},
                          {2499, 2000}, {2500, 2500}, {3000, 2500}, {40000, 2500}};
    for (const auto& c : cases)
        EXPECT_EQ(rating(RatingByCapacity(c.iz)), c.shown) << c.iz;
}

TEST(FuseRating, ByLoadFirstNotBelow) {
    struct Case { double ib; double shown; };
    // 2500.5 is above every rating, so the index is negative (-1), while 0 takes the smallest
    // rating, 1.
    const Case cases[] = {{10, 10}, {14, 16}, {0.5, 1}, {100, 100}, {2500, 2500}, {2500.5, -1}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(rating(RatingByLoad(c.ib)), c.shown) << c.ib;
}

TEST(FuseRating, ByOvercurrentFirstAbove) {
    struct Case { double q; double shown; };
    // The pick must be strictly above the value: exactly 10 moves on to 16, and exactly 2500 finds
    // nothing.
    const Case cases[] = {{10.0 / 1.4, 10}, {10, 16}, {100 / 1.4, 80}, {0.357, 1}, {2499.9, 2500}, {2500, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(rating(korvalis::OvercurrentFuseIndex(korvalis::FuseRatingSeries(), c.q)), c.shown) << c.q;
}

TEST(FuseRating, FactorFromTheListAndDivision) {
    // List index 0 gives 1.1 and index 1 gives 1.4. Index -1 returns the typed factor as it
    // stands, including 0. LoadOverFactor divides, 14/1.4 = 10, and throws on a zero factor.
    EXPECT_EQ(OvercurrentFactor(0, 0), 1.1);
    EXPECT_EQ(OvercurrentFactor(1, 0), 1.4);
    EXPECT_EQ(OvercurrentFactor(-1, 1.1), 1.1);
    EXPECT_EQ(OvercurrentFactor(-1, 0), 0);
    EXPECT_DOUBLE_EQ(LoadOverFactor(14, 1.4), 10);
    EXPECT_THROW(LoadOverFactor(14, 0), korvalis::CalcError);
}

} // namespace
