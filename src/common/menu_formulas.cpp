/*
 * Converts between a conductor's diameter and its section with a chosen π, and horsepower to watts
 * at 736 per horsepower.
 */
#include "common/menu_formulas.h"

#include "common/checked.h"

namespace korvalis {

double SectionFromDiameter(double diameter, double pi) { return Finite(Pow(diameter, 2) * pi / 4); }

double DiameterFromSection(double section, double pi) { return Pow(Div(section * 4, pi), 0.5); }

double WattsFromHorsepower(double hp) { return Finite(kWattsPerHorsepower * hp); }

} // namespace korvalis
