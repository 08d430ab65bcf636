#include "common/checked.h"
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace korvalis;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char* name;
    std::function<double()> call;
};

} // namespace

TEST(Checked, FailuresThrowCalcError)
{
    const Case cases[] = {
        {"1/0", [] { return Div(1, 0); }},
        {"0/0", [] { return Div(0, 0); }},
        {"-1/-0", [] { return Div(-1, -0.0); }},
        {"overflowing quotient", [] { return Div(1e308, 1e-308); }},
        {"nan/1", [] { return Div(kNan, 1); }},
        {"1/inf", [] { return Div(1, kInf); }},
        {"sqrt(-1)", [] { return Sqrt(-1); }},
        {"sqrt(-tiny)", [] { return Sqrt(-1e-300); }},
        {"sqrt(inf)", [] { return Sqrt(kInf); }},
        {"ln(0)", [] { return Ln(0); }},
        {"ln(-1)", [] { return Ln(-1); }},
        {"ln(nan)", [] { return Ln(kNan); }},
        {"0^-1", [] { return Pow(0, -1); }},
        {"(-8)^(1/3)", [] { return Pow(-8, 1.0 / 3); }},
        {"10^400", [] { return Pow(10, 400); }},
        {"1e200*1e200", [] { return Mul(1e200, 1e200); }},
        {"finite(inf)", [] { return Finite(kInf); }},
        {"finite(nan)", [] { return Finite(kNan); }},
        {"positive(0)", [] { return Positive(0); }},
        {"positive(-0)", [] { return Positive(-0.0); }},
        {"positive(-tiny)", [] { return Positive(-1e-300); }},
        {"positive(nan)", [] { return Positive(kNan); }},
        {"positive(inf)", [] { return Positive(kInf); }},
        {"notNegative(-tiny)", [] { return NotNegative(-1e-300); }},
        {"notNegative(nan)", [] { return NotNegative(kNan); }},
        {"fullPrecision(1e-320)", [] { return FullPrecision(1e-320); }},
        {"fullPrecision(-denorm_min)", [] { return FullPrecision(-std::numeric_limits<double>::denorm_min()); }},
        {"fullPrecision(inf)", [] { return FullPrecision(kInf); }},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.call(), CalcError) << c.name;
}

TEST(Checked, DefinedValuesPassThrough)
{
    EXPECT_EQ(Div(1, 4), 0.25);
    EXPECT_EQ(Div(0, -3), 0);
    EXPECT_EQ(Sqrt(0), 0);
    EXPECT_EQ(Sqrt(16), 4);
    EXPECT_EQ(Ln(1), 0);
    EXPECT_DOUBLE_EQ(Ln(std::exp(2.0)), 2);
    EXPECT_EQ(Pow(-2, 3), -8);
    EXPECT_EQ(Pow(0, 0), 1);
    EXPECT_EQ(Pow(2.5, 2), 6.25);
    EXPECT_EQ(Mul(-3, 0.5), -1.5);
    EXPECT_EQ(Finite(-7.5), -7.5);
    EXPECT_EQ(Positive(1e-300), 1e-300);
    EXPECT_EQ(NotNegative(0), 0);
    EXPECT_EQ(NotNegative(2.5), 2.5);
    EXPECT_EQ(FullPrecision(std::numeric_limits<double>::min()), std::numeric_limits<double>::min());
    EXPECT_EQ(FullPrecision(-0.0), 0);
    EXPECT_EQ(FullPrecision(-2.5), -2.5);
}

// Every failure of a checked step is input that cannot be calculated: the
// window's warning, never a fault of the program.
TEST(Checked, EachFailureIsInputThatCannotBeCalculated)
{
    struct FailureCase {
        const char* name;
        std::function<double()> call;
    };
    const FailureCase cases[] = {
        {"1/0", [] { return Div(1, 0); }},
        {"0/0", [] { return Div(0, 0); }},
        {"overflowing quotient", [] { return Div(1e308, 1e-308); }},
        {"sqrt(-1)", [] { return Sqrt(-1); }},
        {"ln(0)", [] { return Ln(0); }},
        {"0^-1", [] { return Pow(0, -1); }},
        {"overflowing product", [] { return Mul(1e308, 10); }},
        {"nan", [] { return Finite(kNan); }},
        {"empty text", [] { return TextToNumber(""); }},
        {"letters", [] { return TextToNumber("abc"); }},
        {"beyond a double", [] { return TextToNumber("1e999"); }},
        {"beyond 16 bits", [] { return double(ToInteger16(32768)); }},
        {"no such row", [] { return double(TableIndex(-1, 3)); }},
    };
    for (const FailureCase& c : cases)
        EXPECT_THROW(c.call(), CalcError) << c.name;
}
