#include "codes/capacitor_code.h"
#include "common/calc_error.h"
#include "common/number_symbols_guard.h"

#include <gtest/gtest.h>

using namespace korvalis;
using Kind = CapacitorCodeReading::Kind;

struct CapCase {
    const char* code;
    Kind kind;
    const char* pico;  // the four value boxes when kind is Value
    const char* nano;
    const char* micro;
    const char* farad;
    const char* label;  // "-" when the drawing label stays as it was
};

void PrintTo(const CapCase& c, std::ostream* os) { *os << '"' << c.code << '"'; }

class CapacitorCodes : public ::testing::TestWithParam<CapCase> {};

TEST_P(CapacitorCodes, Decode) {
    const CapCase& c = GetParam();
    const CapacitorCodeReading r = ReadCapacitorCode(c.code, "n");
    ASSERT_EQ(r.kind, c.kind);
    if (std::string(c.label) == "-")
        EXPECT_FALSE(r.label);
    else
        EXPECT_EQ(r.label.value_or("?"), c.label);
    if (c.kind != Kind::Value)
        return;
    const CapacitanceTexts t = CapacitanceBoxes(r.unit, r.valueText);
    EXPECT_EQ(t.pico, c.pico);
    EXPECT_EQ(t.nano, c.nano);
    EXPECT_EQ(t.micro, c.micro);
    EXPECT_EQ(t.farad, c.farad);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CapacitorCodes,
    ::testing::Values(
        // three digits: the third a power of ten, 8 and 9 standing for 0.01 and 0.1
        CapCase{"104", Kind::Value, "100000", "100", "0.1", "1E-07", "104"},
        CapCase{"100", Kind::Value, "10", "0.01", "1E-05", "1E-11", "100"},
        CapCase{"107", Kind::Value, "100000000", "100000", "100", "0.0001", "107"},
        CapCase{"109", Kind::Value, "1", "0.001", "1E-06", "1E-12", "109"},
        CapCase{"478", Kind::Value, "0.47", "0.00047", "4.7E-07", "4.7E-13", "478"},
        CapCase{"229", Kind::Value, "2.2", "0.0022", "2.2E-06", "2.2E-12", "229"},
        CapCase{"047", Kind::Refused, "", "", "", "", "-"},
        // one or two digits alone are picofarads
        CapCase{"47", Kind::Value, "47", "0.047", "4.7E-05", "4.7E-11", "47"},
        CapCase{"4", Kind::Value, "4", "0.004", "4E-06", "4E-12", "4"},
        // letter first
        CapCase{"p47", Kind::Value, "0.47", "0.00047", "4.7E-07", "4.7E-13", "p47"},
        CapCase{"p05", Kind::Value, "0.05", "5E-05", "5E-08", "5E-14", "p05"},
        CapCase{"p40", Kind::Value, "0.40", "0.0004", "4E-07", "4E-13", "p40"},
        CapCase{"n15", Kind::Value, "150", "0.15", "0.00015", "1.5E-10", "n15"},
        CapCase{"u47", Kind::Value, "470000", "470", "0.47", "4.7E-07", " µ47"},
        CapCase{".47", Kind::Value, "470000", "470", "0.47", "4.7E-07", " µ47"},
        // letter in the middle
        CapCase{"4p7", Kind::Value, "4.7", "0.0047", "4.7E-06", "4.7E-12", "4p7"},
        CapCase{"4n7", Kind::Value, "4700", "4.7", "0.0047", "4.7E-09", "4n7"},
        CapCase{"2n2", Kind::Value, "2200", "2.2", "0.0022", "2.2E-09", "2n2"},
        CapCase{"4u7", Kind::Value, "4700000", "4700", "4.7", "4.7E-06", "4µ7"},
        CapCase{"4.7", Kind::Value, "4700000", "4700", "4.7", "4.7E-06", "4µ7"},
        // letter last
        CapCase{"47p", Kind::Value, "47", "0.047", "4.7E-05", "4.7E-11", "47p"},
        CapCase{"22n", Kind::Value, "22000", "22", "0.022", "2.2E-08", "22n"},
        CapCase{"47u", Kind::Value, "47000000", "47000", "47", "4.7E-05", "47µ"},
        CapCase{"47.", Kind::Value, "47000000", "47000", "47", "4.7E-05", "47µ"},
        // refused letters, letters that are no marker (the drawing repeats the last marker)
        CapCase{"a47", Kind::Refused, "", "", "", "", "-"}, CapCase{"4a7", Kind::Refused, "", "", "", "", "-"},
        CapCase{"47a", Kind::Refused, "", "", "", "", "-"}, CapCase{"4,7", Kind::Refused, "", "", "", "", "-"},
        CapCase{"4ı7", Kind::Refused, "", "", "", "", "-"}, CapCase{"4i7", Kind::Refused, "", "", "", "", "-"},
        CapCase{"r47", Kind::NoValue, "", "", "", "", "n47"}, CapCase{"4r7", Kind::NoValue, "", "", "", "", "4n7"},
        CapCase{"47r", Kind::NoValue, "", "", "", "", "47n"}, CapCase{"4µ7", Kind::NoValue, "", "", "", "", "4n7"},
        CapCase{"p4n", Kind::NoValue, "", "", "", "", "-"}, CapCase{"4p", Kind::NoValue, "", "", "", "", "-"},
        // no digit at all
        CapCase{"", Kind::Refused, "", "", "", "", "-"}, CapCase{"pnu", Kind::Refused, "", "", "", "", "-"},
        CapCase{"abc", Kind::Refused, "", "", "", "", "-"}));

TEST(CapacitorCodes, BrokenBytesAreNoDigits) {
    EXPECT_EQ(ReadCapacitorCode("\xff\xfe\xfd", "").kind, Kind::Refused);
    EXPECT_EQ(ReadCapacitorCode("4\xc3", "").kind, Kind::NoValue);
}

class CapacitanceBoxSymbols : public NumberSymbolsTest {};

// The four boxes come in source form under either decimal symbol; the boxes
// turn a "." into the symbol in force. p40 is 0.40 pF as spelled: 0.4 / 10^3
// = 0.0004 nF, 4E-07 µF, 4E-13 F. 4n7 is 4.7 nF: 4700 pF, 0.0047 µF, 4.7E-09
// F. 229 is 22 x 0.1 = 2.2 pF.
TEST_F(CapacitanceBoxSymbols, SourceFormUnderEitherSymbol) {
    struct Case {
        const char* code;
        const char *pico, *nano, *micro, *farad;
    };
    for (bool comma : {false, true}) {
        useDecimalComma(comma);
        for (const Case& c : {Case{"p40", "0.40", "0.0004", "4E-07", "4E-13"},
                              Case{"4n7", "4700", "4.7", "0.0047", "4.7E-09"},
                              Case{"229", "2.2", "0.0022", "2.2E-06", "2.2E-12"}}) {
            const CapacitorCodeReading r = ReadCapacitorCode(c.code, "n");
            ASSERT_EQ(r.kind, Kind::Value) << c.code;
            const CapacitanceTexts t = CapacitanceBoxes(r.unit, r.valueText);
            EXPECT_EQ(t.pico, c.pico) << c.code << " comma " << comma;
            EXPECT_EQ(t.nano, c.nano) << c.code << " comma " << comma;
            EXPECT_EQ(t.micro, c.micro) << c.code << " comma " << comma;
            EXPECT_EQ(t.farad, c.farad) << c.code << " comma " << comma;
        }
    }
}

TEST(CapacitorTolerance, LimitsBelowAndAbove) {
    const auto& letters = CapacitorToleranceLetters();
    ASSERT_EQ(letters.size(), 9u);
    EXPECT_STREQ(letters[8].letter, "Z");
    // Below and above differ for "Z".
    const std::string z = CapacitorToleranceMessage("x", 100, 20, 80);
    EXPECT_NE(z.find("x\nPikoFarad'ın Maksimum Tolerans'lı Değeri 180   Minimum Tolerans'lı Değeri 80 PikoFarad"),
              std::string::npos) << z;
}

// A list position outside the letters or the voltage codes (nothing chosen is
// -1) is a calculation error, not a read past the table.
TEST(CapacitorCodeLists, RowsAtTheirPositionsAndNoneOutside) {
    EXPECT_STREQ(CapacitorToleranceLetterAt(0).letter, "B");
    EXPECT_STREQ(CapacitorToleranceLetterAt(8).text, "-%20 +%80");
    EXPECT_EQ(CapacitorToleranceLetterAt(8).percentAbove, 80);
    EXPECT_STREQ(CapacitorVoltageCodeAt(0).code, "1H");
    EXPECT_EQ(CapacitorVoltageCodeAt(6).volts, 630);
    for (int position : {-1, 9})
        EXPECT_THROW(CapacitorToleranceLetterAt(position), CalcError) << position;
    for (int position : {-1, 7})
        EXPECT_THROW(CapacitorVoltageCodeAt(position), CalcError) << position;
}
