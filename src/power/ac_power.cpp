/*
 * Computes the power triangle and the waveform values of an AC load from the input texts, and
 * builds the printed report from result texts. Calculate returns nothing: it passes each rounded
 * text to the caller's write callback. ReportLines later rebuilds the report only from the texts
 * the caller kept, so the two share no state. CurrentFromWatts stands apart and returns the
 * unrounded current.
 */
#include "power/ac_power.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

namespace korvalis::ac {

namespace {

constexpr double kRmsToPeak = 0.707;    // the peak is rms / 0.707, not rms x sqrt 2
constexpr double kPeakToAverage = 0.636;  // not 2 / pi
constexpr int kDecimals = 5;

// Every result text goes through this, so each box shows at most five decimals.
std::string rounded(double x) { return NumberToText(RoundToDecimals(x, kDecimals)); }

} // namespace

void Calculate(Phase phase, const std::string& voltage, const std::string& current, const std::string& cosine,
               const Write& write) {
    const double u = TextToNumber(voltage);
    const double i = TextToNumber(current);
    const double cosPhi = TextToNumber(cosine);
    // For example, cos phi 0.8 gives sin phi 0.6, which the reactive power and both instantaneous
    // values use.
    const double sinPhi = SineFromCosine(cosPhi);
    // For a single-phase load with U 220 and I 10, s is 2200, so P = 1760 and Q = 1320 at cos 0.8.
    // Three-phase multiplies U by the root of 3 before I.
    const double s = phase == Phase::Three ? (u * Sqrt(3)) * i : u * i;
    write(ActivePower, rounded(s * cosPhi));
    write(ApparentPower, rounded(s));
    write(ReactivePower, rounded(s * sinPhi));

    // Later values build on the rounded texts of earlier ones.
    write(VoltageRms, voltage);
    // The peak is read back from the voltage text rather than taken from u. For 220 it comes to
    // 220 / 0.707, about 311.17397 once rounded.
    const std::string uPeak = rounded(Div(TextToNumber(voltage), kRmsToPeak));
    write(VoltagePeak, uPeak);
    // The average is taken from the rounded peak text, not the full-precision quotient, so the
    // report's "peak x 0.636" line multiplies out to the value shown.
    write(VoltageAverage, rounded(TextToNumber(uPeak) * kPeakToAverage));
    write(CurrentRms, current);
    const std::string iPeak = rounded(Div(TextToNumber(current), kRmsToPeak));
    write(CurrentPeak, iPeak);
    write(CurrentAverage, rounded(TextToNumber(iPeak) * kPeakToAverage));
    // Instantaneous values also start from the rounded peaks, scaled by the unrounded sine.
    write(VoltageInstant, rounded(TextToNumber(uPeak) * sinPhi));
    write(CurrentInstant, rounded(TextToNumber(iPeak) * sinPhi));
}

double CurrentFromWatts(Phase phase, const std::string& watts, const std::string& cosine, const std::string& voltage) {
    const double w = TextToNumber(watts);
    double divisor = TextToNumber(cosine) * TextToNumber(voltage);
    if (phase == Phase::Three)
        divisor *= Sqrt(3);
    return Div(w, divisor);
}

std::vector<std::string> ReportLines(Phase phase, const ReportTexts& t) {
    const bool three = phase == Phase::Three;
    // The sine is recomputed from the cosine of the last calculation, not from the cos list's
    // current text, so it matches the stored results even if the list has changed since.
    const std::string sine = NumberToText(SineFromCosine(TextToNumber(t.lastCosine)));
    // k puts the printed numeral of the root of 3 into the substituted lines, while root puts the
    // symbolic Kök(3) into the formula lines. Both are empty for one phase.
    const std::string k = three ? PrintedRootOfThree() + " x " : "";
    const std::string toPeak = NumberToText(kRmsToPeak), toAverage = NumberToText(kPeakToAverage);
    const std::string root = three ? "Kök(3) x " : "";
    return {
        "Alternatif Akımda Güç Hesabı:",
        three ? "Faz Durumu: Trifaze" : "Faz Durumu: Monofaze",
        "Gerilim: " + t.voltage,
        "Akım: " + t.current,
        "Cosinüs: " + t.cosine,
        "Sinüs: " + sine,
        "",
        "Aktif Güç:",
        "P = " + root + "Gerilim x Akım x Cosinüs",
        "P = " + k + t.voltage + " x " + t.current + " x " + t.cosine,
        "P = " + t.active,
        "",
        "Reaktif Güç:",
        "Q = " + root + "Gerilim x Akım x Sinüs",
        "Q = " + k + t.voltage + " x " + t.current + " x " + sine,
        "Q = " + t.reactive,
        "",
        "Görünür Güç:",
        "S = " + root + "Gerilim x Akım",
        "S = " + k + t.voltage + " x " + t.current,
        "S = " + t.apparent,
        "",
        "Ek Hesaplamalar:",
        "",
        "Gerilimin Etkin Değeri: " + t.voltageRms,
        "Gerilimin Maksimum Değeri: " + t.voltageRms + " / " + toPeak + " = " + t.voltagePeak,
        "Gerilimin Ortalama Değeri: " + t.voltagePeak + " x " + toAverage + " = " + t.voltageAverage,
        "Gerilimin Ani Değeri: " + t.voltagePeak + " x " + sine + " = " + t.voltageInstant,
        "",
        "Akımın Etkin Değeri: " + t.currentRms,
        "Akımın Maksimum Değeri: " + t.currentRms + " / " + toPeak + " = " + t.currentPeak,
        "Akımın Ortalama Değeri: " + t.currentPeak + " x " + toAverage + " = " + t.currentAverage,
        "Akımın Ani Değeri: " + t.currentPeak + " x " + sine + " = " + t.currentInstant,
    };
}

} // namespace korvalis::ac
