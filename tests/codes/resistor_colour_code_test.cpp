/*
 * Tests the resistor colour-code functions with no window involved. FindBands turns typed text and
 * a band count into significant-digit colours and a multiplier colour, or into a TooShort or
 * Unreadable status. FinderMaxLength caps how long that text may be. ResistanceAtTemperature
 * shifts a resistance from 20 °C by a ppm-per-kelvin coefficient and throws CalcError on overflow.
 * TemperatureResultLines writes the four lines of the temperature answer.
 */
#include "codes/resistor_colour_code.h"
#include "common/calc_error.h"
#include "common/number_symbols_guard.h"

#include <gtest/gtest.h>

using namespace korvalis;
using C = BandColour;

// One row of the finder table: the typed text, the band count, the expected status, and the digit
// and multiplier colours checked only when the status is Bands.
struct FinderCase {
    const char* text;
    int bandCount;
    FinderStatus status;
    std::vector<C> digits;
    C multiplier;
};

class FindBandsCases : public ::testing::TestWithParam<FinderCase> {};

TEST_P(FindBandsCases, BandsOfATypedValue)
{
    const auto& c = GetParam();
    const FinderBands r = FindBands(c.text, c.bandCount);
    EXPECT_EQ(r.status, c.status);
    // Only a Bands result is compared colour by colour. For TooShort and Unreadable the rows carry
    // Black as a placeholder multiplier, and the test checks just that no digit colours come back.
    if (c.status == FinderStatus::Bands) {
        EXPECT_EQ(r.digits, c.digits);
        EXPECT_EQ(r.multiplier, c.multiplier);
    } else {
        EXPECT_TRUE(r.digits.empty());
    }
}

// Short aliases so each table row fits on one line.
constexpr auto B = FinderStatus::Bands;
constexpr auto Short = FinderStatus::TooShort;
constexpr auto Bad = FinderStatus::Unreadable;

// Four bands take two significant digits and five or six take three, and the remaining digits set
// the multiplier: "4700" on four bands is 47 × 10^2, yellow, violet, red. The too-short check
// counts characters, not digits of the number. So "00" on five bands is TooShort, yet "000" is
// three black bands. Twelve characters on four bands exceed FinderMaxLength(4) = 11 and are
// Unreadable.
INSTANTIATE_TEST_SUITE_P(
    Finder, FindBandsCases,
    ::testing::Values(
        FinderCase{"4700", 4, B, {C::Yellow, C::Violet}, C::Red},
        FinderCase{"4567", 4, B, {C::Yellow, C::Green}, C::Red},  // truncated, not rounded
        FinderCase{"10", 4, B, {C::Brown, C::Black}, C::Black},
        FinderCase{"4700", 5, B, {C::Yellow, C::Violet, C::Black}, C::Brown},
        FinderCase{"22000", 6, B, {C::Red, C::Red, C::Black}, C::Red},
        FinderCase{"99000000000", 4, B, {C::White, C::White}, C::White},
        FinderCase{"999000000000", 5, B, {C::White, C::White, C::White}, C::White},
        // Leading zeros: the bands of the number itself, black leading bands
        // only where the number has fewer digits than the significant bands.
        FinderCase{"047", 4, B, {C::Yellow, C::Violet}, C::Black},                  // 47
        FinderCase{"0470", 5, B, {C::Yellow, C::Violet, C::Black}, C::Black},       // 470
        FinderCase{"00470", 4, B, {C::Yellow, C::Violet}, C::Brown},                // 47 x 10^1
        FinderCase{"010", 4, B, {C::Brown, C::Black}, C::Black},                    // 10
        FinderCase{"01000", 6, B, {C::Brown, C::Black, C::Black}, C::Brown},        // 100 x 10^1
        FinderCase{"000000000047", 5, B, {C::Black, C::Yellow, C::Violet}, C::Black},  // 047 x 10^0
        FinderCase{"07", 4, B, {C::Black, C::Violet}, C::Black},                    // 7
        FinderCase{"00", 4, B, {C::Black, C::Black}, C::Black},
        FinderCase{"000", 5, B, {C::Black, C::Black, C::Black}, C::Black},
        FinderCase{"000", 6, B, {C::Black, C::Black, C::Black}, C::Black},
        FinderCase{"00", 5, Short, {}, C::Black},
        FinderCase{"", 4, Short, {}, C::Black},
        FinderCase{"0", 4, Short, {}, C::Black},
        FinderCase{"47", 5, Short, {}, C::Black},
        FinderCase{"47", 6, Short, {}, C::Black},
        // Text pasted into the box: anything but digits paints nothing.
        FinderCase{"4k7", 4, Bad, {}, C::Black},
        FinderCase{"4.7", 5, Bad, {}, C::Black},
        FinderCase{" 470", 4, Bad, {}, C::Black},
        FinderCase{"-10", 4, Bad, {}, C::Black},
        FinderCase{"a", 4, Bad, {}, C::Black},
        FinderCase{"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93", 5, Bad, {}, C::Black},  // full-width digits
        FinderCase{"47\n0", 4, Bad, {}, C::Black},
        // Longer than a multiplier band allows.
        FinderCase{"100000000000", 4, Bad, {}, C::Black},
        FinderCase{"1000000000000", 6, Bad, {}, C::Black}));

// Two digits plus nine zeros fill four bands up to a white multiplier: 2 + 9 = 11. Five and six
// bands use three digits: 3 + 9 = 12.
TEST(FinderMaxLength, KeepsTheMultiplierWithinWhite)
{
    EXPECT_EQ(FinderMaxLength(4), 11);
    EXPECT_EQ(FinderMaxLength(5), 12);
    EXPECT_EQ(FinderMaxLength(6), 12);
}

TEST(ResistanceAtTemperature, FromTwentyDegrees)
{
    struct Case { double r0, t, ppm, expected; };
    // R = r0 + (t − 20) × r0 × ppm / 10^6. For example, 99 + 50 × 99 × 100 / 10^6 = 99.495, and
    // 100 at −30 °C loses 0.5. A zero resistance stays zero.
    for (const Case& c : {Case{100, 70, 100, 100.5}, Case{99, 70, 100, 99.495}, Case{101, 70, 100, 101.505},
                          Case{100, 20, 100, 100}, Case{100, -30, 100, 99.5}, Case{0, 70, 100, 0}}) {
        EXPECT_DOUBLE_EQ(ResistanceAtTemperature(c.r0, c.t, c.ppm), c.expected) << c.r0 << " " << c.t;
    }
    // The product of two values near the double limit overflows, and the function reports this as
    // a CalcError rather than returning infinity.
    EXPECT_THROW(ResistanceAtTemperature(1e300, 1e300, 100), CalcError);
}

TEST(TemperatureResultLines, FourLines)
{
    // The coefficient text goes in verbatim. The temperature 25.5 and both resistances are written
    // into their lines with "." as decimal point.
    const auto lines = TemperatureResultLines("±5*10^-6/K=(5 PPM)", 25.5, 1000, 1000.0275);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Seçilen Renklere Göre Bu Direncin Sıcaklık Katsayısı ±5*10^-6/K=(5 PPM) Değeridir.");
    EXPECT_EQ(lines[1], "Girdiğiniz Değere Göre Direncin Sıcaklığı 25.5 °C (Santigrad Derecedir).");
    EXPECT_EQ(lines[2], "Seçtiğiniz Renklere Göre Hesaplanan Direnç Değeri 1000 Ohm'dur.");
    EXPECT_EQ(lines[3], "Direncin Sıcaklığa Bağlı Olarak Olması Gereken Değeri 1000.0275 Ohm'dur...");
}
