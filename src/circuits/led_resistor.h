#pragma once
#include <string>
#include <vector>

namespace korvalis {

// Typical forward voltage and current of the LED kinds the series-resistor
// window offers, in list order.
struct LedKind {
    const char* text;
    double volts;
    double milliamps;
};
const std::vector<LedKind>& LedKindTable();
// The kind at a list position; CalcError for a position outside the table
// (a list with nothing chosen, -1).
const LedKind& LedKindAt(int index);

// No series resistor lights an LED from a source below the LED's voltage;
// from a source of the same voltage it needs none (0 Ω).
bool SourceBelowLed(double sourceVolts, double ledVolts);

// R = (source voltage - LED voltage) / LED current in mA × 1000, in ohms.
// Only the arithmetic: a source below the LED voltage gives a negative value,
// which the window refuses to show (SourceBelowLed).
double LedSeriesResistance(double sourceVolts, double ledVolts, double milliamps);

// P = (current in mA / 1000)² × R, in watts.
double LedResistorPower(double milliamps, double ohms);

double MilliampsToAmps(double milliamps);

// The texts of the window's boxes as they stand and the current of the
// calculation in amperes.
struct LedReportInput {
    std::string source, ledVolts, milliamps, ohms, watts;
    double amps = 0;
};
std::vector<std::string> LedReportLines(const LedReportInput& in);

} // namespace korvalis
