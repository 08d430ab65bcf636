#include "common/calc_error.h"
#include "common/number_format.h"
#include "converters/conductor_materials.h"

#include <gtest/gtest.h>

using namespace korvalis;

TEST(ConductorMaterials, EighteenTextsInListOrder)
{
    const std::vector<std::string> expected{
        "Gümüş", "Bakır", "Altın", "Alüminyum", "Mağnezyum", "Wolfram", "Çinko", "Pirinç",
        "Nikel", "Demir", "Kalay", "Platin", "Kurşun", "Manganin(%84 Cu,%4 Ni, %12 Mn)",
        "Nikelin(%54 Cu,%26 Ni,%20 Zn)", "Konstantan(%54 Cu,%45 Nl,%1 Mn)", "Civa",
        "Krom-Nikel(%79 Ni,%20 Cr,%1 Mn)"};
    EXPECT_EQ(ConductorMaterialList(), expected);
    EXPECT_EQ(ConductorMaterialList()[kCopperMaterialIndex], "Bakır");
    EXPECT_EQ(ConductorMaterialList()[kNickelChromiumMaterialIndex], "Krom-Nikel(%79 Ni,%20 Cr,%1 Mn)");
}

TEST(ConductorMaterials, RowsAsStored)
{
    struct Row { int index; double rho; double alpha; std::optional<double> beta; };
    const Row rows[] = {
        {0, 0.016, 0.0038, 7e-7},     {1, 0.0178, 0.00393, 6e-7},   {2, 0.023, 0.004, 5e-7},
        {3, 0.0285, 0.00377, 3e-7},   {4, 0.045, 0.0039, -1e-6},    {5, 0.055, 0.0041, 1e-6},
        {6, 0.063, 0.0037, -2e-6},    {7, 0.08, 0.0015, {}},        {8, 0.095, 0.0037, 9e-6},
        {9, 0.0971, 0.0045, 6e-6},    {10, 0.11, 0.0042, -6e-6},    {11, 0.106, 0.0036, -5.4e-7},
        {12, 0.21, 0.0042, -2e-6},    {13, 0.43, 4e-5, {}},         {14, 0.43, 0.00011, {}},
        {15, 0.5, 3.5e-6, {}},        {16, 0.96, 0.00092, -1.2e-6}, {17, 1.1, 0.0001, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(ResistivityTable(r.index), r.rho);
        const TemperatureCoefficients c = TemperatureCoefficientTable(r.index);
        EXPECT_EQ(c.alpha, r.alpha);
        EXPECT_EQ(c.beta, r.beta);
    }
}

TEST(ConductorMaterials, AnIndexOutsideTheListThrows)
{
    for (int index : {-1, 18, 1000}) {
        EXPECT_THROW(ResistivityTable(index), CalcError) << index;
        EXPECT_THROW(TemperatureCoefficientTable(index), CalcError) << index;
    }
}

TEST(ConductorResistance, WorkedExamples)
{
    struct Case { double l, a; int material; const char* shown; };
    const Case cases[] = {
        {100, 2.5, 1, "0.712"},
        {3, 7, 3, "0.012214285714"},   // 12 decimals
        {100, 2.5, 9, "3.884"},        // iron: 40 x 0.0971
        {100, 2.5, 11, "4.24"},        // platinum: 40 x 0.106
        {0, 1, 17, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToText(ConductorResistance(c.l, c.a, ResistivityTable(c.material))), c.shown)
            << c.l << " / " << c.a << " material " << c.material;
}

TEST(ConductorResistance, ZeroSectionOrOverflowThrows)
{
    EXPECT_THROW(ConductorResistance(100, 0, 0.0178), CalcError);
    EXPECT_THROW(ConductorResistance(0, 0, 0.0178), CalcError);
    EXPECT_THROW(ConductorResistance(1e308, 1e-10, 1.1), CalcError);
}

TEST(ResistanceAtTemperature, WorkedExamples)
{
    struct Case { double r20, t; int material; const char* shown; };
    const Case cases[] = {
        {1, 100, 1, "1.3144"},
        {1, 250, 1, "1.93564"},      // beta term from 200 °C
        {1, 200, 16, "1.12672"},     // 200 itself takes the beta branch
        {1, 200, 17, "1.018"},       // no beta: 1 + 0.0001 x 180
        {1, 199, 16, "1.16468"},     // below 200 no beta: 1 + 0.00092 x 179
        {1, 199, 17, "1.0179"},      // 1 + 0.0001 x 179
        {1, 250, 7, "1.345"},        // brass has no beta
        {2.5, 20, 0, "2.5"},
        {0, 300, 4, "0"},
        // Hot metals, R20 x (1 + alpha x (T - 20) + beta x (T - 20)^2):
        // iron: 1 + 0.0045 x 980 + 6e-6 x 980^2 = 1 + 4.41 + 5.7624
        {1, 1000, 9, "11.1724"},
        // nickel: 1 + 0.0037 x 480 + 9e-6 x 480^2 = 1 + 1.776 + 2.0736
        {1, 500, 8, "4.8496"},
        // tungsten, a 100 W lamp's filament: 40 x (1 + 0.0041 x 2407 + 1e-6 x 2407^2)
        // = 40 x (1 + 9.8687 + 5.793649) = 40 x 16.662349
        {40, 2427, 5, "666.49396"},
        // a Pt100 (107.79 ohm at 20 °C): 107.79 x (1 + 0.0036 x 480 - 5.4e-7 x 480^2)
        // = 107.79 x (1 + 1.728 - 0.124416) = 107.79 x 2.603584
        {107.79, 500, 11, "280.64031936"},
        // below 200 °C platinum stays linear: 107.79 x (1 + 0.0036 x 80)
        {107.79, 100, 11, "138.83352"},
        // nickel-chromium heater wire: 11 x (1 + 0.0001 x 780)
        {11, 800, 17, "11.858"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToText(ResistanceAtTemperature(c.r20, c.t, TemperatureCoefficientTable(c.material))), c.shown)
            << c.r20 << " at " << c.t << " material " << c.material;
}

// Iron, nickel, tungsten and platinum conduct worse the hotter they get, up to
// near their melting points (platinum: the thermometer range to 850 °C).
TEST(ResistanceAtTemperature, RisesWithTemperatureUpToTheMetalsUse)
{
    struct Metal { int material; double upTo; };
    for (const Metal m : {Metal{9, 1500}, Metal{8, 1400}, Metal{5, 3400}, Metal{11, 850}}) {
        const auto c = TemperatureCoefficientTable(m.material);
        double previous = ResistanceAtTemperature(1, 20, c);
        for (double t = 30; t <= m.upTo; t += 10) {
            const double r = ResistanceAtTemperature(1, t, c);
            ASSERT_GT(r, previous) << "material " << m.material << " at " << t;
            previous = r;
        }
    }
}

// The thermometer norm: R(T) = R0 x (1 + A x T + B x T^2), A = 3.9083e-3,
// B = -5.775e-7 from 0 °C. Referred to 20 °C (R0 = 100: R20 = 107.79) the
// table's coefficients stay within 0.2 % of it wherever the second-order term
// counts, 200 to 850 °C.
TEST(ResistanceAtTemperature, PlatinumFollowsTheThermometerNorm)
{
    const auto platinum = TemperatureCoefficientTable(11);
    const auto norm = [](double t) { return 100 * (1 + 3.9083e-3 * t - 5.775e-7 * t * t); };
    for (double t = 200; t <= 850; t += 50) {
        const double r = ResistanceAtTemperature(norm(20), t, platinum);
        EXPECT_NEAR(r / norm(t), 1, 0.002) << t;
    }
}

TEST(ResistanceAtTemperature, TwentyDegreesGivesR20ForEveryMaterial)
{
    for (int i = 0; i < kConductorMaterialCount; ++i)
        EXPECT_EQ(ResistanceAtTemperature(7.25, 20, TemperatureCoefficientTable(i)), 7.25) << i;
}

TEST(ResistanceAtTemperature, OutOfRangeThrows)
{
    const auto copper = TemperatureCoefficientTable(kCopperMaterialIndex);
    EXPECT_THROW(ResistanceAtTemperature(1e308, 1e10, copper), CalcError);
    EXPECT_THROW(ResistanceAtTemperature(1, 1e200, copper), CalcError);
}
