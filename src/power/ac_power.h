#pragma once
#include <functional>
#include <string>
#include <vector>

// Active, reactive and apparent power of a single- or three-phase load, and
// the rms, peak, average and instantaneous values of its voltage and current.
namespace korvalis::ac {

enum class Phase { Single, Three };

// The result boxes, in the order the calculation writes them.
enum Result {
    ActivePower,     // P, rounded to 5 decimals
    ApparentPower,   // S
    ReactivePower,   // Q
    VoltageRms,      // the voltage text, copied as it stands
    VoltagePeak,     // rms / 0.707
    VoltageAverage,  // peak x 0.636
    CurrentRms,      // the current text, copied
    CurrentPeak,
    CurrentAverage,
    VoltageInstant,  // peak x sin phi
    CurrentInstant,
};

using Write = std::function<void(Result, const std::string&)>;

// Reads U, I and cos phi from their texts (throws CalcError before anything
// is written when one is unreadable or |cos| > 1), then hands each result to
// `write` in the order above. Three-phase multiplies U by the full-precision
// square root of 3. Each waveform value is computed from the rounded text of
// the value before it, as the boxes show them.
void Calculate(Phase phase, const std::string& voltage, const std::string& current, const std::string& cosine,
               const Write& write);

// The current a power in watts draws: W / (cos x U), three-phase also / sqrt 3.
// Not rounded. Throws CalcError for an unreadable text or a zero divisor.
double CurrentFromWatts(Phase phase, const std::string& watts, const std::string& cosine, const std::string& voltage);

// What the report prints: the boxes' texts as they stand.
struct ReportTexts {
    std::string voltage, current, cosine;  // the inputs and the cos list's text
    std::string lastCosine;                // the cos of the last calculation (gives the sine)
    std::string active, reactive, apparent;
    std::string voltageRms, voltagePeak, voltageAverage, voltageInstant;
    std::string currentRms, currentPeak, currentAverage, currentInstant;
};

// The 33 report lines. Throws CalcError when lastCosine is unreadable.
std::vector<std::string> ReportLines(Phase phase, const ReportTexts& t);

} // namespace korvalis::ac
