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

} // namespace korvalis
