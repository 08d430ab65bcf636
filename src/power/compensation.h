#pragma once
#include <functional>
#include <string>
#include <vector>

// Power-factor correction: the capacitor for one inductive load, and the
// central capacitor bank of a whole installation (also from meter readings).
namespace korvalis::comp {

// tan phi of the existing and tan theta of the desired power factor.
struct Tangents {
    double fi = 0;
    double teta = 0;
};
// Throws CalcError for an unreadable text or a zero cosine.
Tangents TangentsOf(const std::string& cosFi, const std::string& cosTeta);
// A tangent as the reports print it: rounded to 2 decimals.
std::string TangentText(double tangent);

// ---- One load (individual compensation) -------------------------------

enum class LoadPhase { Single, Three };  // 220 V or 380 V, constants of the formulas

// The result boxes of one load.
enum LoadResult {
    CapacitorCurrent,   // Ic, A
    Capacitance,        // single phase: C; three-phase: C per capacitor in star (uF)
    CapacitorPower,     // Qc, kVAr
    DeltaCapacitance,   // three-phase: C per capacitor in delta (uF)
};

struct LoadInputs {
    std::string power, current, cosFi, cosTeta, frequency;
};

// Runs the calculation, handing each result (rounded to 2 decimals) to
// `write` as soon as it is known, so a failure part way keeps the earlier
// ones. The tangents go to `tangents` first. Single phase writes Ic, then C
// (from the unrounded Ic), then Qc; three-phase writes Ic, then
// Qc = P x (tan phi - tan theta) / 1000, then the star and delta capacitances
// from the rounded Qc. Throws CalcError on the first unreadable input or
// zero divisor.
void SingleLoad(LoadPhase phase, const LoadInputs& in, Tangents& tangents,
                const std::function<void(LoadResult, const std::string&)>& write);

struct LoadReportTexts {
    std::string power, current, cosFi, cosTeta, frequency;
    std::string capacitorCurrent, capacitance, capacitorPower, deltaCapacitance;
};
// 24 lines single phase, 29 three-phase; the tangents are those of the
// last calculation.
std::vector<std::string> LoadReportLines(LoadPhase phase, const LoadReportTexts& t, const Tangents& tangents);

// ---- Whole installation --------------------------------------------------

enum class Transformer { None, Own };

struct InstallationResults {
    std::string capacitorPower;     // Qc, kVAr
    std::string current;            // after compensation, A
    std::string fixedCapacitor;     // own transformer: 5 % of its kVA
    std::string transformerPower;   // own transformer: S x cos phi, kW
};

// power: the loads' total in kW (no transformer) or the transformer's kVA.
// Everything is computed before anything is returned; results rounded to 2
// decimals; the last two are empty without a transformer. Throws CalcError.
InstallationResults Installation(Transformer t, const std::string& power, const std::string& cosFi,
                                 const std::string& cosTeta, Tangents& tangents);

// The capacitor power from the readings of the active (kWh) and reactive
// (kVArh) meters over t hours, for the desired cos theta: not rounded.
// Throws CalcError for no active energy or no time.
double CapacitorFromMeters(double activeKwh, double reactiveKvarh, double hours, const std::string& cosTeta);

struct InstallationReportTexts {
    std::string power, cosFi, cosTeta;
    std::string capacitorPower, current, transformerPower, fixedCapacitor;
};
// 18 lines without, 28 with a transformer.
std::vector<std::string> InstallationReportLines(Transformer t, const InstallationReportTexts& r,
                                                 const Tangents& tangents);

} // namespace korvalis::comp
