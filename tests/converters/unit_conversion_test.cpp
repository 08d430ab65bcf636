/*
 * Checks the unit grids, the magnetic pages and the coordinate distance. UnitResultTexts takes a
 * grid from UnitGridAt, the row of the unit typed in and the typed text, and returns one text per
 * unit of the tab. kUnits names those rows so that each case can list, by name, only the rows it
 * checks. The other texts are the input times the grid's constant, while the chosen row keeps the
 * text as typed, as "007" and "5." show. Unreadable or overflowing input throws CalcError in each
 * converter.
 */
#include "common/calc_error.h"
#include "converters/unit_conversion.h"

#include <gtest/gtest.h>

#include <map>

using namespace korvalis;

namespace {

// Row order of each tab: 0 is length, 1 area, 2 volume, 3 mass and 4 energy.
const std::vector<std::vector<std::string>> kUnits = {
    {"nm", "µm", "mm", "cm", "m", "dam", "hm", "km", "in", "ft", "yd", "mi"},
    {"mm²", "cm²", "m²", "km²", "in²", "ft²", "yd²", "mi²", "ha", "acre"},
    {"cm³", "m³", "in³", "ft³", "yd³", "gallon", "ounce", "pint", "dram", "quart"},
    {"µg", "mg", "g", "kg", "Mg"},
    {"Wh", "kWh", "MWh", "hp·h", "J", "cal", "kcal", "BTU"},
};

// An unknown name records a failure and returns row 0, so the test goes on instead of indexing out
// of range.
int unit(int tab, const std::string& name) {
    const auto& names = kUnits[tab];
    for (int i = 0; i < int(names.size()); ++i)
        if (names[i] == name)
            return i;
    ADD_FAILURE() << "no unit " << name;
    return 0;
}

struct Case {
    int tab;
    const char* input;
    const char* from;
    std::map<std::string, std::string> shown;  // unit -> text of its row
};

} // namespace

TEST(UnitConversion, ShownValues) {
    // Products show the constant's digits rather than a rounded value: 12 in gives 12 × 0.08333333
    // = 0.99999996 ft, and 5280 ft gives 5280 × 0.0001893939 = 0.999999792 mi. Some pairs use a
    // constant of their own, so 1 m shows 39.36996 in although 1 / 0.0254 rounds to 39.37008,
    // while 1 nm shows the rule's 3.937008E-08 in.
    const Case cases[] = {
        {0, "0", "nm", {{"nm", "0"}, {"µm", "0"}, {"km", "0"}, {"in", "0"}, {"mi", "0"}}},
        {0, "1", "m", {{"nm", "1000000000"}, {"µm", "1000000"}, {"mm", "1000"}, {"cm", "100"}, {"m", "1"},
                       {"dam", "0.1"}, {"hm", "0.01"}, {"km", "0.001"}, {"in", "39.36996"}, {"ft", "3.28083"},
                       {"yd", "1.09361"}, {"mi", "0.0006213712"}}},
        {0, "1", "nm", {{"m", "1E-09"}, {"km", "1E-12"}, {"in", "3.937008E-08"}}},
        {0, "1", "km", {{"in", "39369.96"}, {"ft", "3280.83"}, {"yd", "1093.613"}, {"mi", "0.6213712"}}},
        {0, "1", "mi", {{"km", "1.609344"}, {"m", "1609.344"}, {"in", "63360"}, {"ft", "5280"}, {"yd", "1760"}}},
        {0, "12", "in", {{"ft", "0.99999996"}}},
        {0, "36", "in", {{"yd", "1.00000008"}}},
        {0, "3", "ft", {{"yd", "0.9999999"}}},
        {0, "5280", "ft", {{"mi", "0.999999792"}}},
        {0, "1000", "ft", {{"km", "0.3048009"}}},
        {0, "2.54", "cm", {{"in", "1.000000032"}}},
        {0, "007", "m", {{"m", "007"}, {"mm", "7000"}}},
        {0, "5.", "m", {{"m", "5."}, {"cm", "500"}}},
        {0, "1", "dam", {{"m", "10"}, {"dam", "1"}, {"yd", "10.9361"}}},
        {1, "1", "mm²", {{"mm²", "1"}, {"cm²", "0.01"}, {"m²", "1E-06"}, {"km²", "1E-12"}, {"in²", "0.001550003"},
                         {"ft²", "1.076391E-05"}}},
        {1, "1", "m²", {{"mm²", "1000000"}, {"cm²", "10000"}, {"in²", "1550.003"}, {"ft²", "10.76391"},
                        {"yd²", "1.19599"}}},
        {1, "1", "acre", {{"ft²", "43560"}, {"m²", "4046.825"}, {"mm²", "4046856000"}, {"in²", "6272591"},
                          {"yd²", "4839.963"}, {"ha", "0.4046863"}}},
        {1, "1", "mi²", {{"acre", "639.9974"}, {"km²", "2.589988"}, {"ft²", "27878400"}, {"yd²", "3097600"},
                         {"in²", "4014490000"}, {"ha", "258.9988"}}},
        {1, "1", "ha", {{"acre", "2.471044"}, {"m²", "10000"}, {"km²", "0.01"}}},
        {1, "9", "ft²", {{"yd²", "0.9999999"}}},
        {1, "144", "in²", {{"ft²", "0.999999936"}}},
        {1, "1296", "in²", {{"yd²", "0.9999999504"}}},
        {1, "640", "acre", {{"mi²", "1"}}},
        {2, "1", "cm³", {{"cm³", "1"}, {"m³", "1E-06"}, {"in³", "0.06102374"}, {"ft³", "3.531467E-05"},
                         {"yd³", "1.307951E-06"}, {"gallon", "0.0002641721"}, {"ounce", "0.03381402"},
                         {"pint", "0.002113376"}, {"dram", "0.2705104"}, {"quart", "0.001056688"}}},
        {2, "1", "dram", {{"cm³", "3.696716"}, {"ounce", "0.1250008"}, {"gallon", "0.0009765691"},
                          {"quart", "0.003906276"}}},
        {2, "8", "dram", {{"ounce", "1.0000064"}}},
        {2, "1", "quart", {{"cm³", "946.3529"}, {"in³", "57.75"}, {"gallon", "0.25"}, {"ounce", "32"},
                           {"pint", "2"}, {"dram", "255.9983"}}},
        {2, "007", "gallon", {{"gallon", "007"}, {"in³", "1617"}, {"pint", "56"}}},
        {3, "1", "µg", {{"µg", "1"}, {"mg", "0.001"}, {"g", "1E-06"}, {"kg", "1E-09"}, {"Mg", "1E-12"}}},
        {3, "2.5", "kg", {{"µg", "2500000000"}, {"mg", "2500000"}, {"g", "2500"}, {"kg", "2.5"}, {"Mg", "0.0025"}}},
        {4, "1", "Wh", {{"Wh", "1"}, {"kWh", "0.001"}, {"MWh", "1E-06"}, {"hp·h", "0.001341022"}, {"J", "3600"},
                        {"cal", "859.8452"}, {"kcal", "0.8598452"}, {"BTU", "3.412142"}}},
        {4, "1", "hp·h", {{"Wh", "745.6999"}, {"J", "2684520"}, {"cal", "641186.5"}, {"BTU", "2544.434"}}},
        {4, "1", "kcal", {{"Wh", "1.163"}, {"J", "4186.8"}, {"cal", "1000"}, {"BTU", "3.968321"}}},
        {4, "1", "kWh", {{"kcal", "859.8452"}}},
    };
    // Each case converts the whole tab once, and only the rows it names are compared.
    for (const Case& c : cases) {
        const std::vector<std::string> rows = UnitResultTexts(UnitGridAt(c.tab), unit(c.tab, c.from), c.input);
        // Checked first because the rows are then indexed by name; ASSERT_EQ ends the test on a
        // wrong count.
        ASSERT_EQ(rows.size(), kUnits[c.tab].size());
        for (const auto& [name, text] : c.shown)
            EXPECT_EQ(rows[unit(c.tab, name)], text) << c.input << " " << c.from << " in " << name;
    }
}

// Square miles to mm² multiplies by about 2.59e12, so 1e300 leaves the double range.
TEST(UnitConversion, UnreadableInputOrOverflowFails) {
    EXPECT_THROW(UnitResultTexts(UnitGridAt(0), 0, "."), CalcError);
    EXPECT_THROW(UnitResultTexts(UnitGridAt(2), 1, "1-5"), CalcError);
    EXPECT_THROW(UnitResultTexts(UnitGridAt(1), 7, "1e300"), CalcError);  // square miles in mm²
}

TEST(UnitConversion, CaptionsAsShown) {
    EXPECT_STREQ(UnitGridAt(0).captions[5], "Dekametre(dam)");  // 10 m, not the decimetre
    EXPECT_STREQ(UnitGridAt(0).captions[8], "İnch(in)-İnç ( \" )");
    EXPECT_STREQ(UnitGridAt(1).captions[4], "İnchKare-İnçKare( \" ²)");
    EXPECT_STREQ(UnitGridAt(2).captions[2], "İnchKüp-İnçKüp ( \" ³)");
    EXPECT_STREQ(UnitGridAt(4).captions[0], " Watt·Saat");  // energies: watt-hours, not watts per hour
    EXPECT_STREQ(UnitGridAt(4).captions[1], "KiloWatt·Saat");
    EXPECT_STREQ(UnitGridAt(4).captions[2], "MegaWatt·Saat");
    EXPECT_STREQ(UnitGridAt(4).captions[3], "At Gücü·Saat");
}

// Each page row converts in one direction only. Flux row 0 multiplies by 1e8 and row 1 by 1e-8;
// density row 0 multiplies by 1e4 and row 1 by 1e-4, so 7000 gives 0.7 and "5." gives 0.0005.
TEST(MagneticConversion, OtherUnitOfThePair) {
    struct Case {
        const MagneticPage& page;
        int row;
        const char* input;
        const char* result;
    };
    const Case cases[] = {
        {MagneticFluxPage(), 0, "1", "100000000"},
        {MagneticFluxPage(), 1, "1", "1E-08"},
        {MagneticFluxDensityPage(), 0, "1", "10000"},
        {MagneticFluxDensityPage(), 1, "7000", "0.7"},
        {MagneticFluxDensityPage(), 1, "5.", "0.0005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MagneticResultText(c.page.rows[c.row], c.input), c.result) << c.input;
    EXPECT_THROW(MagneticResultText(MagneticFluxPage().rows[0], "."), CalcError);
    EXPECT_STREQ(MagneticFluxDensityPage().frameCaption, "Manyetik Akı Yoğunluğunun Cinsini Seçiniz ");
}

// The arguments are the two points as x1, y1, x2, y2, so (−1, −1) to (2, 3) is 3 by 4 and gives 5.
// Exact halves go to the even metre, 2.5 to 2 and 3.5 to 4. A difference of 2e200 has a square
// beyond the largest double and is expected to throw.
TEST(CoordinateDistance, RoundedToWholeMetresHalvesToEven) {
    EXPECT_EQ(CoordinateDistance("0", "0", "3", "4"), 5);
    EXPECT_EQ(CoordinateDistance("0", "0", "0", "2.5"), 2);
    EXPECT_EQ(CoordinateDistance("0", "0", "0", "3.5"), 4);
    EXPECT_EQ(CoordinateDistance("-1", "-1", "2", "3"), 5);
    EXPECT_EQ(CoordinateDistance("1.5", "0", "1.5", "0"), 0);
    EXPECT_THROW(CoordinateDistance("", "0", "3", "4"), CalcError);
    EXPECT_THROW(CoordinateDistance("1e200", "0", "-1e200", "0"), CalcError);
}
