#pragma once
#include <string>

// The power-factor tools of the low-voltage menu: a cosine and a phase
// difference from a power, a voltage and a current, or from the readings of
// an active and a reactive energy meter. Every failure (division by zero, a
// ratio above 1) throws CalcError.
namespace korvalis {

struct PowerFactor {
    std::string cosine;  // as shown
    std::string phase;   // degrees, "#,0.00"
};

// The active power known: cos = P / (V × I), or P / (√3 × V × I) for three
// phases, kept to two decimals ("#0.00") before the angle is taken from it.
PowerFactor PowerFactorFromActivePower(double power, double voltage, double current, bool threePhase);

// The reactive power known: sin = Q / (V × I) (√3 for three phases), kept to
// two decimals; the cosine shown is that of the angle rounded to two decimals
// and passed through its radian text.
PowerFactor PowerFactorFromReactivePower(double power, double voltage, double current, bool threePhase);

// The meter readings: the angle whose tangent is reactive / active, rounded to
// two decimals, and its cosine as text.
std::string PowerFactorFromMeterReadings(double activeReading, double reactiveReading);

// The result box of the first tool: the cosine and, on a line of its own,
// the phase difference.
std::string PowerFactorText(const PowerFactor& result);

} // namespace korvalis
