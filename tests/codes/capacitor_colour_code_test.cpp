#include "codes/capacitor_colour_code.h"
#include "common/calc_error.h"
#include "common/number_symbols_guard.h"

#include <gtest/gtest.h>

using namespace korvalis;

TEST(CapacitorColourCode, MultipliersAndBoxes) {
    struct Case {
        CapacitorType type;
        CapacitorBandChoice bands;
        const char *pico, *nano, *micro, *farad;
    } cases[] = {
        {CapacitorType::Polyester, {1, 0, 3}, "10000", "10", "0.01", "1E-08"},
        {CapacitorType::Ceramic, {4, 7, 7}, "4.7", "0.0047", "4.7E-06", "4.7E-12"},  // gold x 0.1
        {CapacitorType::Ceramic, {9, 9, 6}, "99000000", "99000", "99", "9.9E-05"},  // blue x 1 000 000
        {CapacitorType::Tantalum, {2, 2, 4}, "220000", "220", "0.22", "2.2E-07"},    // grey x 0.01 µF
        {CapacitorType::Tantalum, {4, 7, 3}, "47000", "47", "0.047", "4.7E-08"},     // violet x 0.001 µF
        {CapacitorType::Tantalum, {1, 0, 2}, "1000000000", "1000000", "1000", "0.001"},
    };
    for (const auto& c : cases) {
        const auto r = ReadCapacitorColours(c.type, 4, c.bands);
        EXPECT_EQ(r.pico, c.pico);
        EXPECT_EQ(r.nano, c.nano);
        EXPECT_EQ(r.micro, c.micro);
        EXPECT_EQ(r.farad, c.farad);
    }
}

namespace {

// A coefficient text in one piece, as its parts stand in the source form.
std::string joined(const std::optional<CapacitorCoefficientText>& t) {
    return t ? t->factor + t->ppm + t->rest : "-";
}

} // namespace

TEST(CapacitorColourCode, BandsInUseByTypeAndCount) {
    const CapacitorBandChoice bands{1, 0, 1, 4, 3, 6};
    auto r = ReadCapacitorColours(CapacitorType::Polyester, 5, bands);
    EXPECT_EQ(r.tolerance.value_or("-"), " ± % 10");
    EXPECT_EQ(r.volts.value_or("-"), "630");
    EXPECT_FALSE(r.temperature);
    r = ReadCapacitorColours(CapacitorType::Ceramic, 5, bands);
    EXPECT_FALSE(r.volts);
    EXPECT_EQ(joined(r.temperature), "-470.10^-6 %C=(-470 PPM)");
    r = ReadCapacitorColours(CapacitorType::DiscCeramic, 5, bands);
    EXPECT_FALSE(r.volts);
    EXPECT_FALSE(r.temperature);
    r = ReadCapacitorColours(CapacitorType::Tantalum, 4, bands);
    EXPECT_FALSE(r.tolerance);
    EXPECT_EQ(r.volts.value_or("-"), "20");
    EXPECT_FALSE(r.temperature);
}

TEST(CapacitorColourCode, PositionsOutsideAListAreRefused) {
    EXPECT_THROW(ReadCapacitorColours(CapacitorType::Polyester, 4, {10, 0, 0, 0, 0, 0}), CalcError);
    EXPECT_THROW(ReadCapacitorColours(CapacitorType::Polyester, 4, {0, -1, 0, 0, 0, 0}), CalcError);
    EXPECT_THROW(ReadCapacitorColours(CapacitorType::Ceramic, 4, {0, 0, 8, 0, 0, 0}), CalcError);
    EXPECT_THROW(ReadCapacitorColours(CapacitorType::Tantalum, 4, {0, 0, 6, 0, 0, 0}), CalcError);
    EXPECT_THROW(ReadCapacitorColours(CapacitorType::Tantalum, 4, {0, 0, 0, 0, 7, 0}), CalcError);
    EXPECT_THROW(CapacitorTemperatureAt(7), CalcError);
    EXPECT_THROW(CapacitorColourToleranceAt(5), CalcError);
}

// Band F of ceramic capacitors: the NP0 and N-type (negative) coefficients.
// Black "Hesapla" writes as 0 ppm and computes with 0.1 ppm.
TEST(CapacitorColourCode, TemperatureBandTextsAndCoefficients) {
    struct Case {
        int position;
        const char* reading;
        const char* computing;
        double ppm;
    } cases[] = {
        {0, "0.10^-6 %C=(0. PPM)", "0.10^-6 %C=(0.1 PPM)", 0.1},
        {1, "-33.10^-6 %C=(-33 PPM)", "-33.10^-6 %C=(-33 PPM)", -33},  // brown, N033
        {2, "-75.10^-6 %C=(-75 PPM)", "-75.10^-6 %C=(-75 PPM)", -75},
        {3, "-150.10^-6 %C=(-150 PPM)", "-150.10^-6 %C=(-150 PPM)", -150},
        {4, "-220.10^-6 %C=(-220 PPM)", "-220.10^-6 %C=(-220 PPM)", -220},
        {5, "-330.10^-6 %C=(-330 PPM)", "-330.10^-6 %C=(-330 PPM)", -330},
        {6, "-470.10^-6 %C=(-470 PPM)", "-470.10^-6 %C=(-470 PPM)", -470},
    };
    for (const auto& c : cases) {
        const auto r = ReadCapacitorColours(CapacitorType::Ceramic, 5, {1, 0, 1, 1, 0, c.position});
        EXPECT_EQ(joined(r.temperature), c.reading) << c.position;
        EXPECT_EQ(joined(CapacitorTemperatureAt(c.position).text), c.computing) << c.position;
        EXPECT_EQ(CapacitorTemperatureAt(c.position).ppmPerDegree, c.ppm) << c.position;
    }
}

class CapacitorColourCodeSymbols : public NumberSymbolsTest {};

// With "," in force the values in the boxes follow the symbol, the
// tantalum 6.3 V among them. The coefficient texts stay in the source form,
// their ppm figure apart from the factor, whose "." is a multiplication dot:
// the window shows the figure alone with the symbol in force.
TEST_F(CapacitorColourCodeSymbols, NumbersShownWithTheDecimalComma) {
    useTurkishSymbols();
    const CapacitorCoefficientText black = CapacitorTemperatureAt(0).text;
    EXPECT_EQ(black.factor, "0.10^-6 %C=(");
    EXPECT_EQ(black.ppm, "0.1");
    EXPECT_EQ(black.rest, " PPM)");
    EXPECT_EQ(ReadCapacitorColours(CapacitorType::Ceramic, 5, {1, 0, 1, 1, 0, 0}).temperature->ppm, "0.");
    const auto r = ReadCapacitorColours(CapacitorType::Tantalum, 4, {2, 2, 4, 0, 1, 0});
    EXPECT_EQ(r.micro, "0,22");
    EXPECT_EQ(r.nano, "220");
    EXPECT_EQ(r.farad, "2,2E-07");
    EXPECT_EQ(r.volts.value_or("-"), "6,3");
}

TEST(CapacitorColourCode, ValueAtTemperature) {
    EXPECT_DOUBLE_EQ(CapacitanceAtTemperature(100, 85, 33), 100.2145);
    // brown band: 100 + (85 - 20) x (100 / 1e6 x -33) = 100 - 0.2145
    EXPECT_DOUBLE_EQ(CapacitanceAtTemperature(100, 85, CapacitorTemperatureAt(1).ppmPerDegree), 99.7855);
    EXPECT_DOUBLE_EQ(CapacitanceAtTemperature(1000, 20, -470), 1000);
    EXPECT_DOUBLE_EQ(CapacitanceAtTemperature(1000, 120, -470), 953);
}
