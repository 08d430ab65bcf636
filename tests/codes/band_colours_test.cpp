#include "codes/band_colours.h"
#include "common/calc_error.h"
#include "common/number_symbols_guard.h"

#include <gtest/gtest.h>

using namespace korvalis;
using C = BandColour;

TEST(BandColourTable, NamesAndDisplayColours)
{
    struct Row { C colour; const char* name; unsigned display; };
    const Row rows[] = {
        {C::Black, "SİYAH", 0},          {C::Brown, "KAHVERENGİ", 16512}, {C::Red, "KIRMIZI", 255},
        {C::Orange, "TURUNCU", 33023},   {C::Yellow, "SARI", 65535},      {C::Green, "YEŞİL", 65280},
        {C::Blue, "MAVİ", 16711680},     {C::Violet, "MOR", 8388736},     {C::Grey, "GRİ", 8421504},
        {C::White, "BEYAZ", 16777215},   {C::Gold, "ALTIN", 49344},       {C::Silver, "GÜMÜŞ", 14737632},
    };
    for (const auto& r : rows) {
        const auto& info = BandColourInfo(r.colour);
        EXPECT_STREQ(info.listName, r.name);
        EXPECT_EQ(info.displayColour, r.display) << r.name;
        EXPECT_TRUE(info.drawn) << r.name;
    }
    EXPECT_STREQ(BandColourInfo(C::None).listName, "RENKSİZ");
    EXPECT_FALSE(BandColourInfo(C::None).drawn);
    EXPECT_EQ(BandColourTable().size(), 13u);
}

TEST(BandColourTable, DigitColourIsCheckedForAnyCharacter)
{
    for (int d = 0; d <= 9; ++d) {
        ASSERT_TRUE(DigitColour(d).has_value());
        EXPECT_EQ(BandColourInfo(*DigitColour(d)).digit, d);
        EXPECT_EQ(DigitColour(static_cast<char>('0' + d)), DigitColour(d));
    }
    for (int d : {-1, 10, 1000})
        EXPECT_FALSE(DigitColour(d).has_value()) << d;
    for (char c : {'a', '.', ',', ' ', '\0', '/', ':', '\xC4'})
        EXPECT_FALSE(DigitColour(c).has_value()) << int(c);
}

TEST(BandColourTable, OffersInListOrder)
{
    using V = std::vector<std::string>;
    const V digits = {"SİYAH", "KAHVERENGİ", "KIRMIZI", "TURUNCU", "SARI", "YEŞİL", "MAVİ", "MOR", "GRİ", "BEYAZ"};
    V multiplier = digits;
    multiplier.insert(multiplier.end(), {"ALTIN", "GÜMÜŞ"});
    EXPECT_EQ(BandOfferNames(BandOffer::Digit), digits);
    EXPECT_EQ(BandOfferNames(BandOffer::ResistorMultiplier), multiplier);
    EXPECT_EQ(BandOfferNames(BandOffer::FourBandTolerance), (V{"KAHVERENGİ", "KIRMIZI", "ALTIN", "GÜMÜŞ", "RENKSİZ"}));
    EXPECT_EQ(BandOfferNames(BandOffer::PrecisionTolerance), (V{"KAHVERENGİ", "KIRMIZI", "ALTIN", "GÜMÜŞ"}));
    EXPECT_EQ(BandOfferNames(BandOffer::TemperatureCoefficient),
              (V{"KAHVERENGİ", "KIRMIZI", "TURUNCU", "SARI", "MAVİ", "MOR", "BEYAZ"}));
    EXPECT_EQ(BandOfferNames(BandOffer::CoilMultiplier),
              (V{"SİYAH", "KAHVERENGİ", "KIRMIZI", "TURUNCU", "SARI", "ALTIN", "GÜMÜŞ"}));
    EXPECT_EQ(BandOfferNames(BandOffer::CoilTolerance),
              (V{"SİYAH", "KAHVERENGİ", "KIRMIZI", "TURUNCU", "SARI", "ALTIN", "GÜMÜŞ", "RENKSİZ"}));
}

TEST(BandColourTable, PositionOutsideTheListIsRefused)
{
    EXPECT_EQ(OfferedColour(BandOffer::FourBandTolerance, 4), C::None);
    EXPECT_THROW(OfferedColour(BandOffer::FourBandTolerance, 5), CalcError);
    EXPECT_THROW(OfferedColour(BandOffer::Digit, -1), CalcError);
    EXPECT_THROW(OfferedColour(BandOffer::TemperatureCoefficient, 7), CalcError);
}

TEST(BandColourTable, MeaningsOfEachOffer)
{
    // Every offered multiplier, tolerance and coefficient has its meaning.
    for (auto offer : {BandOffer::ResistorMultiplier, BandOffer::CoilMultiplier})
        for (C c : BandOfferColours(offer))
            EXPECT_TRUE(BandColourInfo(c).multiplier.has_value());
    for (auto offer : {BandOffer::FourBandTolerance, BandOffer::PrecisionTolerance, BandOffer::CoilTolerance})
        for (C c : BandOfferColours(offer))
            EXPECT_TRUE(BandColourInfo(c).tolerancePercent.has_value());
    const std::vector<int> ppm = {100, 50, 15, 25, 10, 5, 1};
    const auto& t = BandOfferColours(BandOffer::TemperatureCoefficient);
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(BandColourInfo(t[i]).temperatureCoefficient, ppm[i]);
    EXPECT_STREQ(BandColourInfo(C::Orange).temperatureText, "±15*10^-6/K=(15 PPM)");
    EXPECT_STREQ(BandColourInfo(C::Silver).toleranceText, "±%10");
    EXPECT_STREQ(BandColourInfo(C::Black).toleranceText, "±%20");
}

// The multiplier band's rule: the colour of digit d multiplies by 10^d, gold
// by 0.1, silver by 0.01. Read on brown, black (10 Ω), digit d gives 10^(d+1).
TEST(BandColourTable, MultiplierIsTenToTheDigit)
{
    const auto nominal = [](C multiplier) {
        return ReadBandSet({C::Brown, C::Black}, multiplier, C::Gold).nominalText;
    };
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(nominal(*DigitColour(d)), "1" + std::string(std::size_t(d) + 1, '0'))
            << BandColourInfo(*DigitColour(d)).listName;
    EXPECT_EQ(nominal(C::Gold), "1");
    EXPECT_EQ(nominal(C::Silver), "0.1");
    // Yellow, violet, orange: 47 x 10^3 = 47 kΩ.
    EXPECT_EQ(ReadBandSet({C::Yellow, C::Violet}, C::Orange, C::Gold).nominalText, "47000");
}

struct ReadCase {
    std::vector<C> digits;
    C multiplier, tolerance;
    const char* columns[3][3];
    const char* toleranceText;
};

class ReadBandSetCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadBandSetCases, GridTexts)
{
    const auto& c = GetParam();
    const BandReading r = ReadBandSet(c.digits, c.multiplier, c.tolerance);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(r.columns[col][row], c.columns[col][row]) << "column " << col << " row " << row;
    EXPECT_EQ(r.toleranceText, c.toleranceText);
    EXPECT_EQ(r.nominalText, c.columns[0][0]);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ReadBandSetCases,
    ::testing::Values(
        ReadCase{{C::Red, C::Red}, C::Red, C::Gold,
                 {{"2200", "2090", "2310"}, {"2.2", "2.09", "2.31"}, {"0.0022", "0.00209", "0.00231"}}, "±%5"},
        ReadCase{{C::Yellow, C::Violet}, C::Gold, C::Gold,
                 {{"4.7", "4.465", "4.935"}, {"0.0047", "0.004465", "0.004935"}, {"4.7E-06", "4.465E-06", "4.935E-06"}}, "±%5"},
        ReadCase{{C::Black, C::Black}, C::White, C::None, {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}, "±%20"},
        ReadCase{{C::Black, C::Brown}, C::Silver, C::Brown,
                 {{"0.01", "0.0099", "0.0101"}, {"1E-05", "9.9E-06", "1.01E-05"}, {"1E-08", "9.9E-09", "1.01E-08"}}, "±%1"},
        ReadCase{{C::White, C::White}, C::White, C::Gold,
                 {{"99000000000", "94050000000", "103950000000"}, {"99000000", "94050000", "103950000"}, {"99000", "94050", "103950"}}, "±%5"},
        ReadCase{{C::Green, C::Blue}, C::Yellow, C::None,
                 {{"560000", "448000", "672000"}, {"560", "448", "672"}, {"0.56", "0.448", "0.672"}}, "±%20"},
        ReadCase{{C::Yellow, C::White, C::White}, C::Gold, C::Brown,
                 {{"49.9", "49.401", "50.399"}, {"0.0499", "0.049401", "0.050399"}, {"4.99E-05", "4.9401E-05", "5.0399E-05"}}, "±%1"},
        ReadCase{{C::White, C::White, C::White}, C::White, C::Silver,
                 {{"999000000000", "899100000000", "1098900000000"}, {"999000000", "899100000", "1098900000"}, {"999000", "899100", "1098900"}}, "±%10"},
        ReadCase{{C::Black, C::Brown, C::Black}, C::Black, C::Brown,
                 {{"10", "9.9", "10.1"}, {"0.01", "0.0099", "0.0101"}, {"1E-05", "9.9E-06", "1.01E-05"}}, "±%1"},
        ReadCase{{C::Brown, C::Black}, C::Red, C::Silver,  // coil: microhenries
                 {{"1000", "900", "1100"}, {"1", "0.9", "1.1"}, {"0.001", "0.0009", "0.0011"}}, "±%10"},
        ReadCase{{C::Red, C::Red}, C::Brown, C::Orange, {{"220", "213.4", "226.6"}, {"0.22", "0.2134", "0.2266"}, {"0.00022", "0.0002134", "0.0002266"}}, "±%3"}));

TEST(ReadBandSet, KeepsDigitAndMultiplierTexts)
{
    const BandReading r = ReadBandSet({C::Black, C::Green}, C::Gold, C::Red);
    EXPECT_EQ(r.digitTexts, (std::vector<std::string>{"0", "5"}));
    EXPECT_EQ(r.digitsText(), "05");
    EXPECT_EQ(r.multiplierText, "0.1");
    EXPECT_EQ(r.tolerancePercentText, "2");
    EXPECT_EQ(r.nominalText, "0.5");
    EXPECT_EQ(ReadBandSet({C::Brown, C::Black}, C::White, C::Gold).multiplierText, "1000000000");
}

TEST(ReadBandSet, ColourWithoutThatMeaningIsRefused)
{
    EXPECT_THROW(ReadBandSet({C::Gold, C::Black}, C::Black, C::Gold), CalcError);
    EXPECT_THROW(ReadBandSet({C::Black, C::Black}, C::None, C::Gold), CalcError);
    EXPECT_THROW(ReadBandSet({C::Black, C::Black}, C::Black, C::Green), CalcError);
}

class ReadBandSetSymbols : public NumberSymbolsTest {};

TEST_F(ReadBandSetSymbols, TextsUseTheUsersDecimalSymbol)
{
    useTurkishSymbols();
    const BandReading r = ReadBandSet({C::Yellow, C::Violet}, C::Gold, C::Gold);
    EXPECT_EQ(r.multiplierText, "0,1");
    EXPECT_EQ(r.minimumText, "4,465");
    EXPECT_EQ(r.columns[1][2], "0,004935");
    const BandValues v = BandValuesFromTexts("100", "1", "1");
    EXPECT_EQ(v.minimum, 99);
    EXPECT_EQ(v.maximum, 101);
}
