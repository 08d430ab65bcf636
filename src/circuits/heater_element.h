#pragma once
#include <string>

namespace korvalis {

// The heater wire: section from the diameter (d² × 3.14 / 4, mm²), then the
// resistance from the material (conductor_materials.h), and from the applied
// voltage the current, the power and the current density.
double HeaterWireSection(double diameterMm);
double HeaterCurrent(double volts, double ohms);
double HeaterPower(double volts, double ohms);
double HeaterCurrentDensity(double amps, double sectionMm2);

// Heat given off by an energy: Wh × 3600 s/h × 0.24 cal/J / 1000, in kcal.
double HeatOfEnergyKcal(double wattHours);

// The energy over a working time at the heater's voltage and current, and the
// heat it gives off, as the two lines of the result box (joined by "\n").
// The hours are written as entered (2.5, not 2). A working time below zero
// is no time: CalcError (0 hours give 0 kWh).
std::string WorkingEnergyMessage(double hours, double volts, double amps);

// Heat in kcal to warm water from 20 °C to the target: one kcal per litre
// and degree; a target below 20 °C gives a negative heat. A volume below
// zero is no water: CalcError (0 litres need 0 kcal).
double WaterHeatKcal(double litres, double targetCelsius);
std::string WaterHeatMessage(double kcal);

// Power in W of a device that gives off heatCal calories with an efficiency
// in percent over a working time in minutes. A heat, an efficiency or a time
// below zero is no value: CalcError; so is an efficiency or time of 0 (the
// division), while a heat of 0 gives 0 W.
double PowerFromHeatWatts(double heatCal, double efficiencyPercent, double minutes);
std::string PowerFromHeatMessage(double watts);

} // namespace korvalis
