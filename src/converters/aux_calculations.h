#pragma once
#include <string>
#include <vector>

// The thirteen small calculators of the auxiliary calculations window and its
// five one-value menu calculators. Every function takes the numbers as read
// from the boxes and throws CalcError where the window must warn (a division
// by zero, a square root of a negative number, an overflow). A result the
// window shows rounded is returned rounded; "rounded to 12 decimals" below
// always keeps at least six significant digits (RoundToDecimalsKeepingDigits).
namespace korvalis::auxiliary {

// The constants as the calculators write them.
constexpr double kTwoPi = 6.28318530717959;
constexpr double kFourPiSquared = 39.4784176043574;
constexpr double kStrandPi = 3.14159265358979;
constexpr double kWaveSpeed = 300000;  // wavelength in metres = this / frequency in kilohertz
constexpr double kRadiatorFactor = 0.95;
constexpr int kFineDecimals = 12;
constexpr int kSectionDecimals = 2;

// Current density (A, mm², A/mm²).
double CurrentDensity(double current, double section);         // I / A
double CurrentFromDensity(double density, double section);     // A × J
double SectionFromDensity(double current, double density);     // I / J

// Inductive reactance; ω = f × 2π.
double InductiveReactance(double inductance, double frequency);       // L × ω
double InductanceFromReactance(double reactance, double frequency);   // XL / ω

// Capacitive reactance, rounded to 12 decimals.
double CapacitiveReactance(double capacitance, double frequency);     // 1 / (C × ω)
double CapacitanceFromReactance(double reactance, double frequency);  // (1 / XC) / ω

// Charge, capacitance and voltage of a capacitor.
double CapacitanceFromCharge(double charge, double voltage);    // Q / V
double ChargeFromCapacitance(double capacitance, double voltage);  // V × C
double VoltageFromCharge(double charge, double capacitance);    // Q / C

// Energy stored in a capacitor, from two of its three quantities.
double EnergyFromCapacitanceVoltage(double capacitance, double voltage);  // C × 0.5 × V²
double EnergyFromChargeVoltage(double charge, double voltage);            // Q × 0.5 × V
double EnergyFromChargeCapacitance(double charge, double capacitance);    // Q² / C × 0.5

// The current law, rounded to 12 decimals.
double CurrentFromCharge(double charge, double time);   // Q / t
double ChargeFromCurrent(double current, double time);  // t × I
double TimeFromCharge(double charge, double current);   // Q / I

// Resonance of a coil and a capacitor, rounded to 12 decimals.
double ResonanceFrequency(double inductance, double capacitance);  // 1 / (√(L × C) × 2π)
// The inductance from the frequency and the capacitance, or the capacitance
// from the frequency and the inductance: 1 / (f² × 4π² × other).
double ResonancePartner(double frequency, double other);

// Energy stored in a coil: L × 0.5 × I².
double CoilEnergy(double inductance, double current);

// Antenna length (metres) and frequency (kilohertz).
double WavelengthFromFrequency(double kilohertz);  // 300000 / f
double FrequencyFromWavelength(double metres);     // 300000 / λ

// Parallel-plate capacitor.
struct Dielectric {
    const char* name;
    double permittivity;  // F/m
};
// The nine dielectrics of the list, in the list's order.
const std::vector<Dielectric>& DielectricPermittivityTable();
// The permittivity at a position of that list; throws CalcError for a
// position outside it (a list with nothing chosen).
double DielectricPermittivity(int position);
// S / d × ε, rounded to 12 decimals.
double PlateCapacitance(double area, double distance, double permittivity);

// A coil in series with a resistor switched onto a direct voltage; every
// result rounded to 12 decimals.
double CoilTimeConstant(double inductance, double resistance);  // L / R
double CoilRisingCurrent(double voltage, double inductance, double resistance, double time);
double CoilDecayingCurrent(double voltage, double inductance, double resistance, double time);

// A capacitor charged and discharged through a resistor; the later values take
// the time constant as shown (rounded); every result rounded to 12 decimals.
double CapacitorTimeConstant(double resistance, double capacitance);  // R × C
double CapacitorChargingVoltage(double voltage, double timeConstant, double time);
double CapacitorChargingCurrent(double voltage, double resistance, double timeConstant, double time);
double CapacitorDischargingVoltage(double voltage, double timeConstant, double time);
double CapacitorDischargingCurrent(double voltage, double resistance, double timeConstant, double time);

// Stranded conductor, rounded to 2 decimals. Neither result keeps fewer than
// 2 significant digits, so a thin strand does not show as 0 or lose a fifth
// of its size (one strand of 0.05 mm: 0.0019635 -> 0.002 mm²; one strand of
// 0.1 mm² in 64: 0.0446 -> 0.045 mm); from 0.1 mm² and 0.1 mm up that is the
// same as 2 decimals.
double StrandedSection(double strandDiameter, double strands);  // n × (d² / 4) × π
double StrandDiameter(double section, double strands);          // ((S / n) × 4 / π) ^ 0.5

// The one-value menu calculators and the texts of their result boxes.
double Reciprocal(double x);  // susceptance from reactance and back
struct AntennaLengths {
    double quarter;
    double radiator;
};
AntennaLengths QuarterAntenna(double length);
std::string SusceptanceText(double susceptance);
std::string CoilReactanceText(double reactance);
std::string AntennaText(const AntennaLengths& lengths);

// What choosing an option shows for one box: its caption, its tooltip and
// its unit mark; nullptr leaves that part as it is. The unit "Ω" stands for
// the ohm-sign picture.
struct BoxLook {
    const char* caption;
    const char* tooltip;
    const char* unit;
};

// One option of a tab whose option buttons choose the quantity to compute.
struct OptionRow {
    int tab;
    const char* option;   // control name
    const char* text;     // its caption
    BoxLook first, second, result;
    double (*compute)(double first, double second);  // second is 0 on one-input tabs
};

// Every option of the window in the order of its tabs.
const std::vector<OptionRow>& OptionRows();

} // namespace korvalis::auxiliary
