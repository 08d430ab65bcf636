#include "shell/power_factor.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

#include <cmath>

namespace korvalis {
namespace {

double Divisor(double voltage, double current, bool threePhase) {
    return threePhase ? Mul(Mul(std::sqrt(3.0), voltage), current) : Mul(voltage, current);
}

std::string Degrees(double d) { return FormatWithPattern(d, "#,0.00"); }

// The angle whose opposite over adjacent is a / b, in degrees to two
// decimals; when b is 0, a right angle on the side of a's sign (a power
// that flows back at full load lies at -90 degrees, not +90).
std::string AngleOf(double a, double b) {
    return b == 0 ? Degrees(std::copysign(90.0, a)) : Degrees(std::atan(Div(a, b)) * kDegreesPerRadian);
}

} // namespace

PowerFactor PowerFactorFromActivePower(double power, double voltage, double current, bool threePhase) {
    const std::string cosine = FormatWithPattern(Div(power, Divisor(voltage, current, threePhase)), "#0.00");
    const double x = TextToNumber(cosine);
    const std::string alpha = AngleOf(x, Sqrt(1 - Mul(x, x)));
    return {cosine, Degrees(90 - TextToNumber(alpha))};
}

PowerFactor PowerFactorFromReactivePower(double power, double voltage, double current, bool threePhase) {
    const std::string sine = FormatWithPattern(Div(power, Divisor(voltage, current, threePhase)), "#0.00");
    const double y = TextToNumber(sine);
    const std::string phase = AngleOf(y, Sqrt(1 - Mul(y, y)));
    // The radians as the program writes them (15 significant digits), under
    // either decimal symbol.
    const double radians = RoundToWrittenDigits(TextToNumber(phase) * kRadiansPerDegree);
    return {NumberToText(std::cos(radians)), phase};
}

std::string PowerFactorFromMeterReadings(double activeReading, double reactiveReading) {
    const std::string phase = Degrees(std::atan(Div(reactiveReading, activeReading)) * kDegreesPerRadian);
    return NumberToText(std::cos(TextToNumber(phase) * kRadiansPerDegree));
}

std::string PowerFactorText(const PowerFactor& result) {
    return "Cosinüs Değeri  " + result.cosine + "\nVe Akım ve Gerilim Arasındaki Faz Farkı " + result.phase +
           " Derecedir...";
}

} // namespace korvalis
