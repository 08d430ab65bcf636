#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/trigonometry.h"
#include "number_symbols_guard.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvalis;

TEST(CosineAngleReport, UsesTheRoundedAngleAndTheGivenCosine)
{
    // The sine is that of 36.87 degrees, not exactly 0.6; the secant 1/0.8.
    EXPECT_EQ(CosineAngleReport("0.80"),
              "Bu 0.80 Cosinüs Değerinin Açısı 36.87 Derecedir...\n"
              "Yani Akım ve Gerilim Arasındaki Faz Farkı 36.87 Derecedir...\n"
              "Ek Hesaplamalar \n"
              "Bu 36.87 Derecenin Sinüsü          0.600001429132663\n"
              "Bu 36.87 Derecenin Tanjantı       0.750002791280341\n"
              "Bu 36.87 Derecenin CoTanjantı  1.33332837107564\n"
              "Bu 36.87 Derecenin Sekantı         1.25\n"
              "Bu 36.87 Derecenin CoSekantı    1.66666269686317");
}

TEST(CosineAngleReport, HalfCosineIsSixtyDegrees)
{
    const std::string report = CosineAngleReport("0.50");
    EXPECT_EQ(report.substr(0, report.find('\n')), "Bu 0.50 Cosinüs Değerinin Açısı 60.00 Derecedir...");
    EXPECT_NE(report.find("Bu 60.00 Derecenin Sekantı         2\n"), std::string::npos);
}

TEST(CosineAngleReport, CosineOfOneHasNoCotangentOrCosecant)
{
    EXPECT_EQ(CosineAngleReport("1.00"),
              "Bu 1.00 Cosinüs Değerinin Açısı 0.00 Derecedir...\n"
              "Yani Akım ve Gerilim Arasındaki Faz Farkı 0.00 Derecedir...\n"
              "Ek Hesaplamalar \n"
              "Bu 0.00 Derecenin Sinüsü          0\n"
              "Bu 0.00 Derecenin Tanjantı       0\n"
              "Bu 0.00 Derecenin CoTanjantı  Tanımsız\n"
              "Bu 0.00 Derecenin Sekantı         1\n"
              "Bu 0.00 Derecenin CoSekantı    Tanımsız");
    const std::string minusOne = CosineAngleReport("-1");
    EXPECT_EQ(minusOne.substr(0, minusOne.find('\n')), "Bu -1 Cosinüs Değerinin Açısı 180.00 Derecedir...");
    EXPECT_NE(minusOne.find("Bu 180.00 Derecenin Sekantı         -1\n"), std::string::npos);
    EXPECT_NE(minusOne.find("Bu 180.00 Derecenin CoSekantı    Tanımsız"), std::string::npos);
}

TEST(CosineAngleReport, Failures)
{
    EXPECT_THROW(CosineAngleReport("0.00"), CalcError);  // the secant divides by zero
    EXPECT_THROW(CosineAngleReport("1.5"), CalcError);
    EXPECT_THROW(CosineAngleReport(""), CalcError);
    EXPECT_THROW(CosineAngleReport("."), CalcError);
}

TEST_F(NumberSymbolsTest, CosineReportReadsItsAngleBackWithTheUserSymbols)
{
    useTurkishSymbols();
    const std::string report = CosineAngleReport("0,80");
    EXPECT_EQ(report.substr(0, report.find('\n')), "Bu 0,80 Cosinüs Değerinin Açısı 36,87 Derecedir...");
    EXPECT_NE(report.find("Bu 36,87 Derecenin Sinüsü          0,600001429132663\n"), std::string::npos);
}

TEST(AngleTrigReport, PlainLabelsAtRightAngleAndZero)
{
    EXPECT_EQ(AngleTrigReportPlain("1.5707963267949"),
              "\nCosinüsü      0"
              "\nSinüsü           1"
              "\nTanjantı        Tanımsız"
              "\nCoTanjantı   0"
              "\nSekantı          Tanımsız"
              "\nCoSekantı     1");
    EXPECT_EQ(AngleTrigReportPlain("0"),
              "\nCosinüsü      1"
              "\nSinüsü           0"
              "\nTanjantı        0"
              "\nCoTanjantı   Tanımsız"
              "\nSekantı          1"
              "\nCoSekantı     Tanımsız");
}

// Where the sine is zero the cotangent and cosecant have no value, where the
// cosine is zero the tangent and secant; the angle arrives in radians as the
// angle dialogs write it.
TEST(AngleTrigReport, UndefinedFunctionsAtTheAxes)
{
    const struct {
        double degrees;
        const char *tangent, *cotangent, *secant, *cosecant;
    } cases[] = {
        {0, "0", "Tanımsız", "1", "Tanımsız"},
        {90, "Tanımsız", "0", "Tanımsız", "1"},
        {180, "0", "Tanımsız", "-1", "Tanımsız"},
        {270, "Tanımsız", "0", "Tanımsız", "-1"},
        {360, "0", "Tanımsız", "1", "Tanımsız"},
        {-90, "Tanımsız", "0", "Tanımsız", "-1"},
        {450, "Tanımsız", "0", "Tanımsız", "1"},
        {45, "1", "1", "1.4142135623", "1.4142135623"},
        {135, "-1", "-1", "-1.4142135623", "1.4142135623"},
        // Near an axis every function still has its value.
        {0.001, "1.74533E-05", "57295.7549575152", "1.0000000002", "57295.7549575152"},
    };
    const double k = 4 * std::atan(1.0) / 180;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const std::string report = AngleTrigReport(NumberToText(c.degrees * k));
        EXPECT_NE(report.find(std::string("\nTanjantı       ") + c.tangent + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find(std::string("\nCoTanjantı  ") + c.cotangent + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find(std::string("\nSekantı         ") + c.secant + "\n"), std::string::npos) << report;
        EXPECT_TRUE(report.ends_with(std::string("\nCoSekantı    ") + c.cosecant)) << report;
    }
}

TEST(AngleTrigReport, WithHeadingRoundsToTenDecimals)
{
    EXPECT_EQ(AngleTrigReport("0.785398163397448"),
              "\nCosinüsü    0.7071067812"
              "\nEk Hesaplamalar"
              "\nSinüsü          0.7071067812"
              "\nTanjantı       1"
              "\nCoTanjantı  1"
              "\nSekantı         1.4142135623"
              "\nCoSekantı    1.4142135623");
    // 270 degrees: the cosine rounds to 0, so the tangent and secant have no value.
    EXPECT_EQ(AngleTrigReport("4.71238898038469"),
              "\nCosinüsü    0"
              "\nEk Hesaplamalar"
              "\nSinüsü          -1"
              "\nTanjantı       Tanımsız"
              "\nCoTanjantı  0"
              "\nSekantı         Tanımsız"
              "\nCoSekantı    -1");
    EXPECT_THROW(AngleTrigReport(""), CalcError);
}

TEST(AngleTrigBoxText, DegreesBeforeTheReport)
{
    const double radians = 45.5 * (4 * std::atan(1.0) / 180);
    const std::string radiansText = NumberToText(radians);
    EXPECT_EQ(AngleTrigBoxText("45.5", radiansText, true),
              "Bu 45.5 Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar"
                  + AngleTrigReportPlain(radiansText));
    EXPECT_EQ(AngleTrigBoxText("45.5", radiansText, false),
              "Bu 45.5 Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar"
                  + AngleTrigReport(radiansText));
}

TEST(SineAndTangentFromCosine, FormulasAndDomain)
{
    EXPECT_DOUBLE_EQ(SineFromCosine(0.8), 0.6);
    EXPECT_DOUBLE_EQ(TangentFromCosine(0.8), 0.75);
    EXPECT_EQ(SineFromCosine(1), 0);
    EXPECT_EQ(SineFromCosine(0), 1);
    EXPECT_THROW(SineFromCosine(1.1), CalcError);
    EXPECT_THROW(TangentFromCosine(0), CalcError);
    EXPECT_THROW(TangentFromCosine(-1.1), CalcError);
}
