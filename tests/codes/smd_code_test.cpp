#include "codes/smd_code.h"
#include "common/number_symbols_guard.h"

#include <gtest/gtest.h>

using namespace korvalis;

TEST(Eia96Series, StandardValuesByIndex) {
    const auto& s = Eia96Series();
    EXPECT_EQ(s[0], 100);   // 01
    EXPECT_EQ(s[67], 499);  // 68
    EXPECT_EQ(s[95], 976);  // 96
    EXPECT_EQ(s[1], 102);
    EXPECT_EQ(s[2], 105);
    for (std::size_t i = 1; i < s.size(); ++i)
        EXPECT_LT(s[i - 1], s[i]) << i;
}

TEST(SmdLetterCodeSeries, E24TwiceThenE12) {
    const auto& s = SmdLetterCodeSeries();
    EXPECT_EQ(s[0], 100);
    EXPECT_EQ(s[11], 300);
    EXPECT_EQ(s[23], 910);
    EXPECT_EQ(s[24], 100);
    EXPECT_EQ(s[47], 910);
    EXPECT_EQ(s[48], 100);
    EXPECT_EQ(s[59], 820);
}

struct SmdCase {
    const char* code;
    const char* ohmText;  // "" for a refused code
    const char* kilo;
    const char* mega;
    int tolerance;  // 0: none
};

void PrintTo(const SmdCase& c, std::ostream* os) { *os << '"' << c.code << '"'; }

class SmdCodes : public ::testing::TestWithParam<SmdCase> {};

TEST_P(SmdCodes, Decode) {
    const SmdCase& c = GetParam();
    const SmdReading r = ReadSmdCode(c.code);
    if (*c.ohmText == 0) {
        EXPECT_EQ(r.kind, SmdReading::Kind::Refused);
        return;
    }
    ASSERT_EQ(r.kind, SmdReading::Kind::Value);
    EXPECT_EQ(r.valueText, c.ohmText);
    EXPECT_EQ(SmdKiloText(r.ohms), c.kilo);
    EXPECT_EQ(SmdMegaText(r.ohms), c.mega);
    EXPECT_EQ(r.tolerancePercent.value_or(0), c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmdCodes,
    ::testing::Values(
        // digits and a power of ten
        SmdCase{"472", "4700", "4.7", "0.0047", 0}, SmdCase{"1002", "10000", "10", "0.01", 0},
        SmdCase{"999", "99000000000", "99000000", "99000", 0},
        SmdCase{"9999", "999000000000", "999000000", "999000", 0}, SmdCase{"000", "", "", "", 0},
        SmdCase{"0471", "", "", "", 0},
        // "R" as the decimal point, in every letter position
        SmdCase{"R47", "0.47", "0.00047", "4.7E-07", 0}, SmdCase{"R05", "0.05", "5E-05", "5E-08", 0},
        SmdCase{"4R7", "4.7", "0.0047", "4.7E-06", 0}, SmdCase{"47R", "47", "0.047", "4.7E-05", 0},
        SmdCase{"0R1", "0.1", "0.0001", "1E-07", 0}, SmdCase{"R047", "0.047", "4.7E-05", "4.7E-08", 0},
        SmdCase{"4R70", "4.70", "0.0047", "4.7E-06", 0}, SmdCase{"47R5", "47.5", "0.0475", "4.75E-05", 0},
        SmdCase{"470R", "470", "0.47", "0.00047", 0},
        // letter codes: E24 x 2 %, E24 x 5 %, E12 x 10 %
        SmdCase{"A12", "300", "0.3", "0.0003", 2}, SmdCase{"S25", "10", "0.01", "1E-05", 5},
        SmdCase{"Y60", "8.2", "0.0082", "8.2E-06", 10}, SmdCase{"F01", "10000000", "10000", "10", 2},
        // the tolerance edges: index 24 is the last E24 entry of the 2 % run
        // (910), 25 starts the 5 % run again at 100, 48 ends it at 910, 49
        // starts the E12 run of 10 % at 100; A is x 1
        SmdCase{"A24", "910", "0.91", "0.00091", 2}, SmdCase{"A25", "100", "0.1", "0.0001", 5},
        SmdCase{"A48", "910", "0.91", "0.00091", 5}, SmdCase{"A49", "100", "0.1", "0.0001", 10},
        SmdCase{"A61", "", "", "", 0}, SmdCase{"H12", "", "", "", 0}, SmdCase{"Z12", "", "", "", 0},
        // EIA-96
        SmdCase{"01C", "10000", "10", "0.01", 1}, SmdCase{"68X", "49.9", "0.0499", "4.99E-05", 1},
        SmdCase{"96A", "976", "0.976", "0.000976", 1}, SmdCase{"97A", "", "", "", 0},
        SmdCase{"01H", "", "", "", 0}, SmdCase{"01Z", "", "", "", 0},
        // no digit at all
        SmdCase{"ABC", "", "", "", 0}, SmdCase{"RRRR", "", "", "", 0}));

// Codes that pass every refusal list yet match no rule are refused too, never
// shown with an earlier code's value.
TEST(SmdCodes, NoRuleIsRefused) {
    for (const char* code : {"A00", "00C", "4-7", "4 7", "-12", "12-", "4X7", "4AB", "AB1", "1A2B", "47R-", "4RR7",
                             "R4R7", "12345", "\xff" "12", "1\xc3" "2"})
        EXPECT_EQ(ReadSmdCode(code).kind, SmdReading::Kind::Refused) << code;
}

// A code too short to read is as unreadable as any other: no value, no tolerance.
TEST(SmdCodes, ShortCodesAreRefused) {
    for (const char* code : {"", "4", "47", "R4"}) {
        const SmdReading r = ReadSmdCode(code);
        EXPECT_EQ(r.kind, SmdReading::Kind::Refused) << code;
        EXPECT_FALSE(r.tolerancePercent) << code;
    }
}

// Letters outside the basic Latin set are single characters to the decoder.
TEST(SmdCodes, TurkishLettersAreOneCharacterEach) {
    for (const char* code : {"İ12", "Ş12", "12Ü", "1Ç2", "Ö123"})
        EXPECT_EQ(ReadSmdCode(code).kind, SmdReading::Kind::Refused) << code;
}

class SmdValueTextSymbols : public NumberSymbolsTest {};

// The ohm box's text comes in source form under either decimal symbol: the
// box turns its "." into the symbol in force. 4R70 is 470 / 100 = 4.7 Ω as
// spelled, R05 is 5 / 100 = 0.05 Ω, 68X is 499 x 10^-1 = 49.9 Ω.
TEST_F(SmdValueTextSymbols, SourceFormUnderEitherSymbol) {
    struct Case {
        const char* code;
        const char* text;
        double ohms;
    };
    for (bool comma : {false, true}) {
        useDecimalComma(comma);
        for (const Case& c : {Case{"4R70", "4.70", 4.7}, Case{"R05", "0.05", 0.05}, Case{"68X", "49.9", 49.9},
                              Case{"472", "4700", 4700}}) {
            const SmdReading r = ReadSmdCode(c.code);
            EXPECT_EQ(r.valueText, c.text) << c.code << " comma " << comma;
            EXPECT_EQ(r.ohms, c.ohms) << c.code << " comma " << comma;
        }
    }
}

TEST(SmdToleranceMessage, WorkedExample) {
    EXPECT_EQ(SmdToleranceText(1), "± % 1");
    EXPECT_EQ(SmdToleranceMessage("± % 1", 10000, 1),
              "Girilen Değerlere Göre Bu SMD Direncin Toleransı ± % 1'dir. Ve Bu Değerlere Göre Sonuçlar :\n"
              "Ohm'un Maksimum Tolerans'lı Değeri 10100   Minimum Tolerans'lı Değeri 9900 Ohm'dur...\n"
              "Kilo Ohm'un Maksimum Tolerans'lı Değeri 10.1   Minimum Tolerans'lı Değeri 9.9 Kilo Ohm'dur...\n"
              "Mega Ohm'un Maksimum Tolerans'lı Değeri 0.0101   Minimum Tolerans'lı Değeri 0.0099 Mega Ohm'dur...");
}
