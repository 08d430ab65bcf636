/*
 * Checks the prefix converter: PrefixResultTexts takes a tab's quantity from PrefixQuantityAt, the
 * chosen row and the typed text, and returns one text per row of that quantity. The cases cover
 * scaling between rows, unreadable or overflowing input throwing CalcError, the power-of-ten
 * helpers and the captions of the power kinds.
 */
#include "common/calc_error.h"
#include "converters/prefix_conversion.h"

#include <gtest/gtest.h>

using namespace korvalis;

namespace {

// Declared in tab order, so each enumerator serves as the tab index passed to PrefixQuantityAt.
enum Tab { Resistance, Capacitance, Inductance, Current, Voltage, Power };

struct Case {
    Tab tab;
    int chosen;
    const char* input;
    std::vector<std::string> rows;
};

} // namespace

TEST(PrefixConversion, RowsForAnInputInTheChosenUnit) {
    // Neighbouring rows differ by a factor of 1000, with the larger unit first. For example, 4.7
    // in row 1 of resistance shows 0.0047 one row above and 4700 one row below, and 1 in row 4
    // reaches 1E-12 four rows up.
    const Case cases[] = {
        {Resistance, 1, "4.7", {"0.0047", "4.7", "4700", "4700000", "4700000000"}},
        {Resistance, 2, "0", {"0", "0", "0", "0", "0"}},
        {Resistance, 4, "1", {"1E-12", "1E-09", "1E-06", "0.001", "1"}},
        {Resistance, 0, "1", {"1", "1000", "1000000", "1000000000", "1000000000000"}},
        {Capacitance, 1, "1", {"1E-06", "1", "1000", "1000000"}},
        {Capacitance, 2, "100", {"1E-07", "0.1", "100", "100000"}},
        {Capacitance, 3, "1", {"1E-12", "1E-06", "0.001", "1"}},
        {Inductance, 1, "250", {"0.25", "250", "250000"}},
        {Current, 1, "1", {"0.001", "1", "1000", "1000000"}},
        {Current, 3, "1", {"1E-09", "1E-06", "0.001", "1"}},
        {Voltage, 0, "0.4", {"0.4", "400", "400000"}},
        {Power, 2, "1", {"1E-06", "0.001", "1", "1000"}},
        {Power, 0, "1.5", {"1.5", "1500", "1500000", "1500000000"}},
        // The chosen row repeats the text as typed.
        {Voltage, 1, "5.", {"0.005", "5.", "5000"}},
        {Current, 1, "007", {"0.007", "007", "7000", "7000000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrefixResultTexts(PrefixQuantityAt(c.tab), c.chosen, c.input), c.rows)
            << "tab " << c.tab << " unit " << c.chosen << " input " << c.input;
}

// 1e300 typed in capacitance row 0 becomes 1e312 in the last row, which is past the largest
// double.
TEST(PrefixConversion, UnreadableInputOrOverflowFails) {
    EXPECT_THROW(PrefixResultTexts(PrefixQuantityAt(Resistance), 2, "."), CalcError);
    EXPECT_THROW(PrefixResultTexts(PrefixQuantityAt(Capacitance), 1, "12abc"), CalcError);
    EXPECT_THROW(PrefixResultTexts(PrefixQuantityAt(Capacitance), 0, "1e300"), CalcError);  // pasted, × 10^12
}

// Checked for 0, 3, 6, 9 and 12 places, the prefix steps, against the exact double that strtod
// reads from the same text.
TEST(PrefixConversion, ConstantsArePowersOfTen) {
    for (int places = 0; places <= 12; places += 3) {
        EXPECT_EQ(PowerOfTen(places), std::strtod(("1e" + std::to_string(places)).c_str(), nullptr));
        EXPECT_EQ(NegativePowerOfTen(places), std::strtod(("1e-" + std::to_string(places)).c_str(), nullptr));
    }
}

TEST(PrefixConversion, PowerKindsNameTheUnits) {
    const auto& kinds = PowerKinds();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_STREQ(kinds[0].caption, " Watt(W)");
    EXPECT_STREQ(kinds[1].unitCaptions[2], "VOLT-AMPER");
    EXPECT_STREQ(kinds[2].unitCaptions[0], "MEGA VOLT-AMPER-REAKTİF");
    EXPECT_STREQ(kinds[2].toolTip, "Reaktif Güç");
}
