#pragma once

// The small conductor and power conversions the menu calculators offer.
namespace korvalis {

constexpr double kPiShort = 3.14;
constexpr double kPiLong = 3.14159265358979;
constexpr int kWattsPerHorsepower = 736;

// d² (by the general power function) × π / 4, in that order.
double SectionFromDiameter(double diameter, double pi);
// (A × 4 / π) ^ 0.5; throws CalcError for a negative section.
double DiameterFromSection(double section, double pi);
double WattsFromHorsepower(double hp);

// A conductor's section or diameter as the calculators show it: rounded to
// `decimals` decimals (ties to even), but never to fewer than two significant
// digits, so that a thin wire's 0.005 mm² is neither 0.01 nor 0. A value that
// keeps two digits at those decimals (0.1 and above for two) is rounded
// exactly as RoundToDecimals rounds it.
constexpr int kConductorSizeDigits = 2;
double RoundConductorSize(double x, int decimals);

} // namespace korvalis
