#include "circuits/heater_element.h"

#include "common/checked.h"
#include "common/menu_formulas.h"
#include "common/number_format.h"

#include <initializer_list>

namespace korvalis {

double HeaterWireSection(double diameterMm) { return SectionFromDiameter(diameterMm, kPiShort); }

double HeaterCurrent(double volts, double ohms) { return Div(volts, ohms); }

double HeaterPower(double volts, double ohms) { return Div(Pow(volts, 2), ohms); }

double HeaterCurrentDensity(double amps, double sectionMm2) { return Div(amps, sectionMm2); }

double HeatOfEnergyKcal(double wattHours) { return Div(Mul(Mul(wattHours, 3600), 0.24), 1000); }

std::string WorkingEnergyMessage(double hours, double volts, double amps) {
    NotNegative(hours);
    // The energy is handed on as it is written; the sentence names the hours
    // the energy was computed for.
    const double wattHours = RoundToWrittenDigits(Mul(hours, Mul(volts, amps)));
    return NumberToText(hours) + " Saat'te  " + NumberToText(Div(wattHours, 1000)) +
           "  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  " + NumberToText(HeatOfEnergyKcal(wattHours)) +
           " KiloKoloridir...";
}

double WaterHeatKcal(double litres, double targetCelsius) {
    NotNegative(litres);
    return Mul(Finite(targetCelsius - 20), litres);
}

std::string WaterHeatMessage(double kcal) {
    return "Girdiğiniz Değerden Su'yu Isıtmak için Gerekli Isı " + NumberToText(kcal) + " KiloKalori'dir.";
}

double PowerFromHeatWatts(double heatCal, double efficiencyPercent, double minutes) {
    // A heat, an efficiency or a working time below zero is no value the
    // user measured; a heat of 0 is one.
    for (double v : {heatCal, efficiencyPercent, minutes})
        NotNegative(v);
    return Div(heatCal, Mul(Mul(Mul(Div(efficiencyPercent, 100), 0.24), minutes), 60));
}

std::string PowerFromHeatMessage(double watts) {
    return "Girdiğiniz Değerlere Göre Bu Cihazın Güç'ü " + NumberToText(watts) + " Watt'tır...";
}

} // namespace korvalis
