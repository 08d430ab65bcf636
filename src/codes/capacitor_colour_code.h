#pragma once
#include <optional>
#include <string>
#include <vector>

namespace korvalis {

enum class CapacitorType { Polyester, Ceramic, DiscCeramic, Tantalum };

// The entries of the band lists, in list order (the names as the lists show them).
std::vector<std::string> CapacitorDigitColourNames();        // A, B
std::vector<std::string> CapacitorMultiplierNames();         // C in picofarads
std::vector<std::string> TantalumMultiplierNames();          // C in microfarads
std::vector<std::string> CapacitorToleranceColourNames();    // D
std::vector<std::string> CapacitorVoltageColourNames();      // E
std::vector<std::string> TantalumVoltageColourNames();       // E of tantalum
std::vector<std::string> CapacitorTemperatureColourNames();  // F

// The list positions chosen for bands A to F; C is the picofarad or the
// tantalum list and E the voltage list of the type.
struct CapacitorBandChoice {
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// A coefficient text of band F in the source form, in three parts: the
// factor up to the bracket ("-33.10^-6 %C=(", its "." a multiplication dot
// under either symbol), the ppm figure, a number written with "." as its
// decimal point ("-33", "0.1", or "0." as "Hesapla" writes black), and the
// rest (" PPM)"). Shown, only the figure takes the decimal symbol in force.
struct CapacitorCoefficientText {
    std::string factor, ppm, rest;
};

// What "Hesapla" shows. A box the type and band count do not use stays
// empty (nullopt).
struct CapacitorColourReading {
    std::string pico, nano, micro, farad;
    std::optional<std::string> tolerance;
    std::optional<std::string> volts;
    std::optional<CapacitorCoefficientText> temperature;
};

// Reads the bands; throws CalcError for a list position that a list does not hold.
CapacitorColourReading ReadCapacitorColours(CapacitorType type, int bandCount, const CapacitorBandChoice& bands);

// Band D: its tolerance text (" ± % 5") and percent.
struct CapacitorColourTolerance {
    std::string text;
    double percent;
};
CapacitorColourTolerance CapacitorColourToleranceAt(int position);

// Band F as the temperature calculation writes and uses it.
struct CapacitorTemperatureBand {
    CapacitorCoefficientText text;
    double ppmPerDegree;
};
CapacitorTemperatureBand CapacitorTemperatureAt(int position);

// The toleranced-values message for a value in picofarads.
std::string CapacitorColourToleranceMessage(const std::string& toleranceText, double picofarads, double percent);

// The value at a temperature: 20 °C is the reference.
double CapacitanceAtTemperature(double picofarads, double celsius, double ppmPerDegree);

// The temperature message: coefficient text, the temperature as typed, the
// value text in picofarads and the value at that temperature.
std::string CapacitorTemperatureMessage(const std::string& coefficientText, const std::string& celsiusText,
                                        const std::string& picofaradText, double atTemperature);

} // namespace korvalis
