/*
 * Checks the earthing calculations: the equivalent-diameter table, the foundation electrode worked
 * step by step to a parallel total and touch limits, the verdict captions, and single rod, buried
 * conductor, polygon, mesh and joint section results, with CalcError for rows out of range and
 * zero divisors.
 */
#include "common/calc_error.h"
#include "protection/earthing.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace korvalis::earthing;

TEST(Earthing, EquivalentDiameterTableEveryCell) {
    struct Row { const char* item; double strip; double round; };
    // In every row the round figure is twice the strip figure, such as 0.0045 and 0.009.
    const Row expected[] = {
        {"16 mm2 Dolu Kesit", 0.0045, 0.009},      {"25 mm2 Dolu Kesit", 0.006, 0.012},
        {"35 mm2 Dolu Kesit", 0.0067, 0.0134},     {"50 mm2 Dolu Kesit", 0.008, 0.016},
        {"50 mm2 Örgülü İletken", 0.0095, 0.019},  {"70 mm2 Örgülü İletken", 0.011, 0.022},
        {"95 mm2 Örgülü İletken", 0.0126, 0.0252}, {"120 mm2 Örgülü İletken", 0.014, 0.028},
        {"150 mm2 Örgülü İletken", 0.016, 0.032},  {"185 mm2 Örgülü İletken", 0.0175, 0.035},
        {"240 mm2 Örgülü İletken", 0.0203, 0.0406},
    };
    ASSERT_EQ(kEquivalentDiameterRows, 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_STREQ(EquivalentDiameters()[i].item, expected[i].item);
        EXPECT_EQ(EquivalentDiameter(i, false), expected[i].strip) << i;
        EXPECT_EQ(EquivalentDiameter(i, true), expected[i].round) << i;
    }
    for (int outside : {-1, 11, 1000})
        for (bool round : {false, true})
            EXPECT_THROW(EquivalentDiameter(outside, round), korvalis::CalcError) << outside;
}

TEST(Earthing, FoundationElectrodeStepByStep) {
    const double d = FoundationDiameter(100);
    EXPECT_NEAR(d, 11.28379, 1e-5);
    const double rs = StripResistance(100, d, 40);
    EXPECT_NEAR(rs, 6.93113, 1e-5);
    const double rr = RodsResistance(100, 4, 3);
    EXPECT_NEAR(rr, 8.33333, 1e-5);
    // 3.784 matches rs × rr / (rs + rr) = 57.759 / 15.264 at three decimals.
    EXPECT_EQ(ParallelTotal(rs, rr), 3.784);
    const double ia = TripCurrent(16, 5);
    // 50 / ia = 0.625 puts ia at 80 A, so 230 / 80 = 2.875; likewise 50 / 0.03 = 1666.667.
    EXPECT_EQ(TouchLimit(50, ia), 0.625);
    EXPECT_EQ(TouchLimit(230, ia), 2.875);
    EXPECT_EQ(TouchLimit(50, 0.03), 1666.667);
    EXPECT_EQ(TouchLimit(50, 0.3), 166.667);
    EXPECT_THROW(StripResistance(100, d, 0), korvalis::CalcError);
    EXPECT_THROW(StripResistance(100, FoundationDiameter(0), 40), korvalis::CalcError);
    EXPECT_THROW(RodsResistance(100, 0, 3), korvalis::CalcError);
    EXPECT_THROW(TouchLimit(50, 0), korvalis::CalcError);
}

TEST(Earthing, VerdictsAgainstTheShownLimit) {
    // Judge calls the first value Below the second when smaller, Above when larger and AtLimit
    // when equal; Above gets the "Uygun" caption.
    EXPECT_EQ(korvalis::Judge(1666.667, 1666.8), korvalis::Verdict::Below);
    EXPECT_EQ(korvalis::Judge(1666.667, 3.784), korvalis::Verdict::Above);
    EXPECT_EQ(korvalis::Judge(0.625, 0.625), korvalis::Verdict::AtLimit);
    EXPECT_EQ(VerdictCaption(korvalis::Verdict::Above), "Hesaplanan Topraklama Değerinden Küçük Olduğundan Uygun");
    EXPECT_EQ(VerdictCaption(korvalis::Verdict::Below), "Hesaplanan Topraklama Değerinden Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(VerdictCaption(korvalis::Verdict::AtLimit), "");
}

TEST(Earthing, ElectrodesAndSections) {
    EXPECT_EQ(RodResistance(100, 3, 2, 1), 34);
    // Four rods give a quarter of one rod's 34.
    EXPECT_EQ(RodResistance(100, 3, 2, 4), 8.5);
    EXPECT_EQ(BuriedConductorResistance(100, 20, 0.8, 0.0045), 9.82);
    // Doubling the diameter lowers the result from 9.82 to 9.26.
    EXPECT_EQ(BuriedConductorResistance(100, 20, 0.8, 0.009), 9.26);
    EXPECT_EQ(BuriedConductorResistance(100, 20, 0.8, TypedEquivalentDiameter(1, false)), 9.18);
    EXPECT_EQ(BuriedConductorResistance(100, 20, 0.8, TypedEquivalentDiameter(1, true)), 8.63);
    EXPECT_THROW(BuriedConductorResistance(100, 20, 0, 0.0045), korvalis::CalcError);
    EXPECT_EQ(PolygonResistance(100, 40, 50), 5.2);
    const double r = MeshRadius(10, 10);
    // √(100 / π) = 5.6419.
    EXPECT_NEAR(r, 5.6419, 1e-4);
    EXPECT_EQ(MeshResistance(100, r, 100), 5.43);
    EXPECT_THROW(MeshResistance(100, MeshRadius(0, 10), 100), korvalis::CalcError);
    struct Case { double t; double cadweld, soldered, bolted; };
    // Each section at 0.5 is its figure at 1 times √0.5, such as 35.26 × 0.7071 = 24.93; at 0 all
    // are 0.
    const Case cases[] = {{1, 35.26, 46.2, 58.46}, {0.5, 24.93, 32.67, 41.34}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(JointSection(10, c.t, kCadweld), c.cadweld) << c.t;
        EXPECT_EQ(JointSection(10, c.t, kSoldered), c.soldered) << c.t;
        EXPECT_EQ(JointSection(10, c.t, kBolted), c.bolted) << c.t;
    }
}

} // namespace
