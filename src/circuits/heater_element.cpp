#include "circuits/heater_element.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/menu_formulas.h"
#include "common/number_format.h"

#include <initializer_list>

namespace korvalis {

namespace {

// A working time, a heat, an efficiency or a volume of water below zero is
// no value the user measured; 0 is one.
void RefuseBelowZero(std::initializer_list<double> values, const char* what) {
    for (double v : values)
        if (v < 0)
            throw CalcError(what);
}

} // namespace

double HeaterWireSection(double diameterMm) { return SectionFromDiameter(diameterMm, kPiShort); }

double HeaterCurrent(double volts, double ohms) { return Div(volts, ohms); }

double HeaterPower(double volts, double ohms) { return Div(Pow(volts, 2), ohms); }

double HeaterCurrentDensity(double amps, double sectionMm2) { return Div(amps, sectionMm2); }

double HeatOfEnergyKcal(double wattHours) { return Div(Mul(Mul(wattHours, 3600), 0.24), 1000); }

std::string WorkingEnergyMessage(double hours, double volts, double amps) {
    RefuseBelowZero({hours}, "working time below zero");
    // The energy is handed on as it is written; the sentence names the hours
    // the energy was computed for.
    const double wattHours = RoundToWrittenDigits(Mul(hours, Mul(volts, amps)));
    return NumberToText(hours) + " Saat'te  " + NumberToText(Div(wattHours, 1000)) +
           "  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  " + NumberToText(HeatOfEnergyKcal(wattHours)) +
           " KiloKoloridir...";
}

double WaterHeatKcal(double litres, double targetCelsius) {
    RefuseBelowZero({litres}, "volume of water below zero");
    return Mul(Finite(targetCelsius - 20), litres);
}

std::string WaterHeatMessage(double kcal) {
    return "Girdiğiniz Değerden Su'yu Isıtmak için Gerekli Isı " + NumberToText(kcal) + " KiloKalori'dir.";
}

double PowerFromHeatWatts(double heatCal, double efficiencyPercent, double minutes) {
    RefuseBelowZero({heatCal, efficiencyPercent, minutes}, "heat, efficiency or working time below zero");
    return Div(heatCal, Mul(Mul(Mul(Div(efficiencyPercent, 100), 0.24), minutes), 60));
}

std::string PowerFromHeatMessage(double watts) {
    return "Girdiğiniz Değerlere Göre Bu Cihazın Güç'ü " + NumberToText(watts) + " Watt'tır...";
}

} // namespace korvalis
