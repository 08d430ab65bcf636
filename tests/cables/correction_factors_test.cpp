// Every cell of the correction-factor tables against a second copy taken
// from the printed tables, and the lookups the window makes by index.
#include "cables/correction_factors.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

using namespace korvalis::cables;

namespace {

// A negative marker no real factor in these tables takes, so comparing a cell against it with ==
// is exact; checkTemperature reads it as the cue to expect an empty optional in the row and a
// CalcError from the lookup.
constexpr double kNone = -1;  // no entry for this insulation

// One expected row of a temperature table: the list text shown for the temperature, then the PVC
// and XLPE factors.
struct TempCell {
    const char* item;
    double pvc, xlpe;
};
// Fifteen rows from 10 to 80 in steps of 5, with both factors 1 at 30; PVC stops after the 60 row,
// so the last four rows carry kNone in that column.
const TempCell kAir[] = {
    {"10", 1.22, 1.15},
    {"15", 1.17, 1.12},
    {"20", 1.12, 1.08},
    {"25", 1.06, 1.04},
    {"30", 1, 1},
    {"35", 0.94, 0.96},
    {"40", 0.87, 0.91},
    {"45", 0.79, 0.87},
    {"50", 0.71, 0.82},
    {"55", 0.61, 0.76},
    {"60", 0.5, 0.71},
    {"65", kNone, 0.65},
    {"70", kNone, 0.58},
    {"75", kNone, 0.5},
    {"80", kNone, 0.41},
};
// Same fifteen temperatures as kAir, but both factors are 1 at 20 rather than 30, and PVC again
// ends at 60.
const TempCell kGround[] = {
    {"10", 1.1, 1.07},
    {"15", 1.05, 1.04},
    {"20", 1, 1},
    {"25", 0.95, 0.96},
    {"30", 0.89, 0.93},
    {"35", 0.84, 0.89},
    {"40", 0.77, 0.85},
    {"45", 0.71, 0.8},
    {"50", 0.63, 0.76},
    {"55", 0.55, 0.71},
    {"60", 0.45, 0.65},
    {"65", kNone, 0.6},
    {"70", kNone, 0.53},
    {"75", kNone, 0.46},
    {"80", kNone, 0.38},
};
struct SoilCell {
    const char* item;
    double factor;
};
// Five resistivity rows in which 2.5 has the factor 1; the rows below it have factors above 1 and
// the row above it one below 1.
const SoilCell kSoil[] = {
    {"1", 1.18},
    {"1.5", 1.1},
    {"2", 1.05},
    {"2.5", 1},
    {"3", 0.96},
};
// Indexed [arrangement][cable count - 1] for four arrangements and one to six cables; the
// one-cable column is 1 in every row.
const double kAirGrouping[4][6] = {
    {1, 0.8, 0.7, 0.65, 0.6, 0.57},
    {1, 0.85, 0.79, 0.75, 0.73, 0.72},
    {1, 0.88, 0.82, 0.77, 0.75, 0.73},
    {1, 0.87, 0.82, 0.8, 0.8, 0.79},
};
// laying and spacing are the two indices GroundGroupingFactor takes, caption is the spacing text
// the row carries, and f holds the factors for one to six cables.
struct GroundCell {
    int laying, spacing;
    const char* caption;
    double f[6];
};
// Thirteen rows: laying 0 has spacings 0 to 4, while layings 1 and 2 stop at spacing 3, so the
// pairs (1, 4) and (2, 4) have no row. Spacing 0 has the same caption under every laying.
const GroundCell kGroundGrouping[] = {
    {0, 0, "Kablolar Bitişik", {1, 0.75, 0.65, 0.6, 0.55, 0.5}},
    {0, 1, "Bir Kablo Çapı Kadar Boşluk Var", {1, 0.8, 0.7, 0.6, 0.55, 0.55}},
    {0, 2, "0.125 metre", {1, 0.85, 0.75, 0.7, 0.65, 0.6}},
    {0, 3, "0.25 metre", {1, 0.9, 0.8, 0.75, 0.7, 0.7}},
    {0, 4, "0.5 metre", {1, 0.9, 0.85, 0.8, 0.8, 0.8}},
    {1, 0, "Kablolar Bitişik", {1, 0.85, 0.75, 0.7, 0.65, 0.6}},
    {1, 1, "0.25 metre", {1, 0.9, 0.85, 0.8, 0.8, 0.8}},
    {1, 2, "0.5 metre", {1, 0.95, 0.9, 0.85, 0.85, 0.8}},
    {1, 3, "1.0 metre", {1, 0.95, 0.95, 0.9, 0.9, 0.9}},
    {2, 0, "Kablolar Bitişik", {1, 0.8, 0.7, 0.65, 0.6, 0.6}},
    {2, 1, "0.25 metre", {1, 0.9, 0.8, 0.75, 0.7, 0.7}},
    {2, 2, "0.5 metre", {1, 0.9, 0.85, 0.8, 0.8, 0.8}},
    {2, 3, "1.0 metre", {1, 0.95, 0.9, 0.9, 0.9, 0.9}},
};

// Taking the expected table as a reference to a 15-element array makes the compiler reject any
// other row count. The ground flag picks which table the lookups read, and the row index doubles
// as the list index the window passes in.
void checkTemperature(const std::vector<TemperatureFactorRow>& rows, const TempCell (&expected)[15], bool ground) {
    // ASSERT rather than EXPECT, so a short vector stops the check before the loop indexes past
    // its end.
    ASSERT_EQ(rows.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].item, expected[i].item);
        // The comparison is exact, so the library must yield these very decimal values; a factor
        // that came out of arithmetic and differed in its last bit would fail.
        EXPECT_EQ(rows[i].xlpe, expected[i].xlpe);
        EXPECT_EQ(TemperatureFactor(ground, Insulation::Xlpe, i), expected[i].xlpe);
        if (expected[i].pvc == kNone) {
            // past the end of the PVC list (60 °C)
            EXPECT_FALSE(rows[i].pvc.has_value());
            // Missing PVC cells behave differently by path: the table row holds an empty optional,
            // while the lookup throws instead of returning a value.
            EXPECT_THROW(TemperatureFactor(ground, Insulation::Pvc, i), korvalis::CalcError);
        } else {
            EXPECT_EQ(rows[i].pvc, expected[i].pvc);
            EXPECT_EQ(TemperatureFactor(ground, Insulation::Pvc, i), expected[i].pvc);
        }
    }
    // -1 lies below the list, 15 is one past its last row, and 1000 is far outside it; each must
    // throw for both insulations.
    for (Insulation ins : {Insulation::Pvc, Insulation::Xlpe})
        for (int outside : {-1, 15, 1000})
            EXPECT_THROW(TemperatureFactor(ground, ins, outside), korvalis::CalcError) << outside;
}

} // namespace

TEST(CorrectionFactorTables, AirTemperatureEveryCell) { checkTemperature(AirTemperatureFactorTable(), kAir, false); }

TEST(CorrectionFactorTables, GroundTemperatureEveryCell) {
    checkTemperature(GroundTemperatureFactorTable(), kGround, true);
}

// The PVC list holds 11 items (10 to 60) and the XLPE list all 15; index 4 is "30" because the
// list starts at 10 and rises in steps of 5 (10, 15, 20, 25, 30).
TEST(CorrectionFactorTables, TemperatureListsFollowTheInsulation) {
    const auto pvc = TemperatureListItems(Insulation::Pvc);
    const auto xlpe = TemperatureListItems(Insulation::Xlpe);
    ASSERT_EQ(pvc.size(), 11u);
    ASSERT_EQ(xlpe.size(), 15u);
    EXPECT_EQ(pvc.front(), "10");
    EXPECT_EQ(pvc.back(), "60");
    EXPECT_EQ(xlpe[4], "30");
    EXPECT_EQ(xlpe.back(), "80");
}

TEST(CorrectionFactorTables, SoilResistivityEveryCell) {
    const auto& rows = SoilResistivityFactorTable();
    ASSERT_EQ(rows.size(), std::size(kSoil));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].item, kSoil[i].item);
        EXPECT_EQ(rows[i].factor, kSoil[i].factor);
        // The lookup takes an int list index, so the size_t loop counter is cast.
        EXPECT_EQ(SoilResistivityFactor(int(i)), kSoil[i].factor);
        EXPECT_EQ(SoilResistivityListItems()[i], kSoil[i].item);
    }
    // Five rows make 5 the first index past the end.
    for (int outside : {-1, 5, 1000})
        EXPECT_THROW(SoilResistivityFactor(outside), korvalis::CalcError) << outside;
    // thermal resistivity: kelvin-metres per watt
    EXPECT_EQ(SoilResistivityTableHeadings().resistivity, "Toprağın Isıl Direnci (K·m/W)");
    // Only the factor heading's presence is pinned here, not its text.
    EXPECT_FALSE(SoilResistivityTableHeadings().factor.empty());
}

TEST(CorrectionFactorTables, AirGroupingEveryCell) {
    const auto& rows = AirGroupingFactorTable();
    ASSERT_EQ(rows.size(), 4u);
    for (int a = 0; a < 4; ++a)
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(testing::Message() << a << "/" << n);
            EXPECT_EQ(rows[a][n - 1], kAirGrouping[a][n - 1]);
            EXPECT_EQ(AirGroupingFactor(a, n), kAirGrouping[a][n - 1]);
        }
    // A cable count outside 1 to 6 yields an empty optional, whereas a bad arrangement index
    // throws.
    EXPECT_FALSE(AirGroupingFactor(0, 0).has_value());
    EXPECT_FALSE(AirGroupingFactor(0, 7).has_value());
    // No arrangement chosen, or one the table has no row for: the table's
    // own check, as for every list index.
    for (int arrangement : {-1, 4})
        EXPECT_THROW(AirGroupingFactor(arrangement, 1), korvalis::CalcError) << arrangement;
}

TEST(CorrectionFactorTables, GroundGroupingEveryCell) {
    const auto& rows = GroundGroupingFactorTable();
    ASSERT_EQ(rows.size(), std::size(kGroundGrouping));
    for (size_t i = 0; i < rows.size(); ++i) {
        const GroundCell& e = kGroundGrouping[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].laying, e.laying);
        EXPECT_EQ(rows[i].spacing, e.spacing);
        EXPECT_EQ(rows[i].spacingCaption, e.caption);
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(rows[i].factors[n - 1], e.f[n - 1]);
            // n is the cable count; the stored factor for it sits at n - 1.
            EXPECT_EQ(GroundGroupingFactor(e.laying, e.spacing, n), e.f[n - 1]);
        }
    }
    // The ducts have no 0.5 m row of the direct laying's fifth spacing.
    EXPECT_FALSE(GroundGroupingFactor(1, 4, 2).has_value());
    EXPECT_FALSE(GroundGroupingFactor(2, 4, 2).has_value());
    // Seven cables lies past the six columns, so no factor is returned.
    EXPECT_FALSE(GroundGroupingFactor(0, 0, 7).has_value());
}

// Each laying offers three captions, and these match that laying's spacings 1 to 3 in
// kGroundGrouping. Spacing 0 is left out, and so is laying 0's fifth spacing.
TEST(CorrectionFactorTables, SpacingCaptionsPerLaying) {
    using C = std::array<std::string, 3>;
    EXPECT_EQ(SpacingCaptions(0), (C{"Bir Kablo Çapı Kadar Boşluk Var", "0.125 metre", "0.25 metre"}));
    EXPECT_EQ(SpacingCaptions(1), (C{"0.25 metre", "0.5 metre", "1.0 metre"}));
    EXPECT_EQ(SpacingCaptions(2), (C{"0.25 metre", "0.5 metre", "1.0 metre"}));
}

TEST(CorrectionFactorTables, DifferentSectionsRule) {
    // The values are 1 / √n rounded to two places: 1/√2 = 0.7071 gives 0.71, 1/√3 = 0.577 gives
    // 0.58, 1/√5 = 0.447 gives 0.45 and 1/√6 = 0.408 gives 0.41.
    const double expected[] = {1, 0.71, 0.58, 0.5, 0.45, 0.41};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(DifferentSectionsGroupingFactor(n), expected[n - 1]) << n;
    EXPECT_FALSE(DifferentSectionsGroupingFactor(0).has_value());
}

// Required capacity is the current divided by the total factor, rounded to a whole number. For 100
// / (0.91 × 0.79) = 100 / 0.7189 = 139.1 the result is 139, and 63 / (0.75 × 1.18) = 71.19 gives
// 71. For 10 / 0.8 = 12.5 the result is 12 rather than 13, which is the half-to-even case. A zero
// total throws.
TEST(CorrectionFactorTables, RequiredCapacityRoundsHalfToEven) {
    struct Case {
        double current, total, expected;
    } cases[] = {
        {100, 1, 100}, {100, 0.91 * 0.79, 139}, {10, 0.8, 12}, {63, 1 * 0.75 * 1.18, 71}, {0, 0.8, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequiredCapacity(c.current, c.total), c.expected) << c.current;
    EXPECT_THROW(RequiredCapacity(10, 0), korvalis::CalcError);
}
