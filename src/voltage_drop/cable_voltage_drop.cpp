/*
 * Computes the voltage drop of a cable line in volts and in per cent, and builds the text report
 * of that calculation. CableLineDrop works on numbers through the checked Mul and Div helpers.
 * DropFormula, PercentFormula and CurrentFormula work only on texts the caller has already
 * formatted and place them into formula lines. CableDropReportLines puts the input lines and the
 * formula blocks in a fixed order. It prints the results (volts, per cent, verdict, current) as
 * the input gives them, so the caller must run the calculation and write those texts first.
 */
#include "voltage_drop/cable_voltage_drop.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

#include <cmath>

namespace korvalis::voltage_drop {

CableDrop CableLineDrop(Known known, Phase phase, double length, double load, double k, double section, int n,
                        double voltage, double cosPhi) {
    const double kSn = Mul(Mul(k, section), n);
    double volts = 0, percent = 0;
    if (known == Known::Power) {
        // Only three-phase takes factor 1; single-phase and direct current both take 2. So with
        // the power known, direct current is worked exactly like single-phase.
        const double factor = phase == Phase::Three ? 1 : 2;
        volts = Div(Mul(Mul(factor, length), load), Mul(kSn, voltage));
        // Here the per cent is computed again from the inputs with U², not from volts.
        percent = Div(Mul(Mul(factor * 100, length), load), Mul(kSn, Mul(voltage, voltage)));
    } else {
        double numerator = 0;
        switch (phase) {
        // Only direct current leaves cos φ out of the numerator, so its cosPhi argument is never
        // read.
        case Phase::Single: numerator = Mul(Mul(Mul(2, length), load), cosPhi); break;
        case Phase::Three: numerator = Mul(Mul(Mul(std::sqrt(3.0), length), load), cosPhi); break;
        case Phase::Direct: numerator = Mul(Mul(2, length), load); break;
        }
        volts = Div(numerator, kSn);
        // With the current known, the per cent comes from the unrounded volts, so it agrees with
        // volts × 100 / U before the final rounding.
        percent = Div(Mul(100, volts), voltage);
    }
    // Both values are rounded only here, at the end, so neither formula ever works on a rounded
    // intermediate.
    return {RoundToDecimals(volts, 12), RoundToDecimals(percent, 12)};
}

korvalis::Verdict PercentVerdict(double percent) { return korvalis::Judge(percent, 5); }

std::string SectionCapacityCaption(bool inSoil, const std::string& total) {
    return std::string(inSoil ? "Seçilen Kesit Toprakta " : "Seçilen Kesit Havada ") + total +
           " Amper Akım Taşımaktadır.";
}

namespace {
// The voltage as the formula lines print it: Gerilim, or the typed text for
// direct current.
const std::string& shownVoltage(const CableDropReportInput& in) {
    return in.phase == Phase::Direct ? in.typedU : in.u;
}
// Builds "k x (S x n)" from texts, e.g. "56 x (10 x 1)". It uses n, the count, and not the
// parallel text that the input lines print.
std::string sectionTimesN(const CableDropReportInput& in) { return in.k + " x (" + in.section + " x " + in.n + ")"; }
} // namespace

// Each case returns the formula in words and the same formula with the input texts put in. The
// factors mirror those in CableLineDrop so that the printed working leads to the printed result.
ReportFormula DropFormula(const CableDropReportInput& in) {
    const std::string& L = in.length;
    const std::string& X = in.load;
    const std::string& U = shownVoltage(in);
    const std::string kAn = sectionTimesN(in);
    if (in.known == Known::Power) {
        // With the power known, this two-factor wording serves both single-phase and direct
        // current, matching the factor 2 used for both in the calculation.
        const std::string single = "V = (2 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) "
                                   "x Gerilim)";
        if (in.phase == Phase::Three)
            return {"V = (Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)",
                    "V = (" + L + " x " + X + ") / (" + kAn + " x " + U + ")"};
        return {single, "V = (2 x " + L + " x " + X + ") / (" + kAn + " x " + U + ")"};
    }
    switch (in.phase) {
    case Phase::Single:
        return {"V = (2 x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat))",
                "V = (2 x " + L + " x " + X + " x " + in.cosPhi + ") / (" + kAn + ")"};
    case Phase::Three:
        return {"V = (Kare kök(3) x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel "
                "Hat))",
                "V = (" + PrintedRootOfThree() + " x " + L + " x " + X + " x " + in.cosPhi + ") / (" + kAn + ")"};
    // Direct current leaves the switch and takes the final return, the form without cos φ.
    case Phase::Direct: break;
    }
    return {"V = (2 x Hat Uzunluğu x Akım) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat))",
            "V = (2 x " + L + " x " + X + ") / (" + kAn + ")"};
}

ReportFormula PercentFormula(const CableDropReportInput& in) {
    const std::string& L = in.length;
    const std::string& X = in.load;
    const std::string& U = shownVoltage(in);
    const std::string kAn = sectionTimesN(in);
    if (in.known == Known::Power) {
        // 100 for three-phase and 200 otherwise: the per-cent counterparts of the factors 1 and 2
        // in the volts formula.
        const char* factor = in.phase == Phase::Three ? "100" : "200";
        return {std::string("%V = (") + factor +
                    " x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim^2)",
                std::string("%V = (") + factor + " x " + L + " x " + X + ") / (" + kAn + " x " + U + "^2)"};
    }
    switch (in.phase) {
    case Phase::Single:
        return {"%V = (200 x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x "
                "Gerilim)",
                "%V = (200 x " + L + " x " + X + " x " + in.cosPhi + ") / (" + kAn + " x " + U + ")"};
    case Phase::Three:
        return {"%V = (Kare Kök(3) x 100 x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x (Kablo Kesiti x "
                "Parelel Hat) x Gerilim)",
                "%V = (" + PrintedRootOfThree() + " x 100 x " + L + " x " + X + " x " + in.cosPhi + ") / (" + kAn +
                    " x " + U + ")"};
    case Phase::Direct: break;
    }
    return {"%V = (200 x Hat Uzunluğu x Akım) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)",
            "%V = (200 x " + L + " x " + X + ") / (" + kAn + " x " + U + ")"};
}

ReportFormula CurrentFormula(const CableDropReportInput& in) {
    return cables::CurrentFormula(in.phase, in.load, shownVoltage(in), in.cosPhi);
}

// For direct current, the phase line and the cos φ line are left out, and the voltage line prints
// the typed text with "DC". With the power known, a current formula block closes the report. With
// the current known, the load itself is printed as the needed current.
std::vector<std::string> CableDropReportLines(const CableDropReportInput& in) {
    const bool dc = in.phase == Phase::Direct;
    const bool power = in.known == Known::Power;
    std::vector<std::string> lines{"Kablolu Hatlarda Gerilim Düşümü Hesabı:"};
    if (!dc)
        lines.push_back(in.phase == Phase::Single ? "Faz Durumu: Monofaze" : "Faz Durumu: Trifaze");
    lines.push_back(dc ? "Gerilim: " + in.typedU + " Volt DC" : "Gerilim: " + in.u + " Volt AC");
    lines.push_back("Hat Uzunluğu: " + in.length + " Metre");
    lines.push_back(power ? "Güç: " + in.load + " Watt" : "Akım: " + in.load + " Amper");
    lines.push_back("Kablo Kesiti: " + in.section + " mm²");
    if (!dc)
        lines.push_back("Cosinüs: " + in.cosPhi);
    lines.push_back("Öziletkenlik Sabiti: " + in.k + " Sm/mm²");
    lines.push_back("Parelel Hat Sayısı : " + in.parallel);
    lines.push_back("");
    const ReportFormula drop = DropFormula(in);
    lines.insert(lines.end(), {"Gerilim Düşümü Hesabı:", drop.words, drop.numbers, "V = " + in.volts, ""});
    const ReportFormula percent = PercentFormula(in);
    // The verdict text follows the per-cent result line directly, before the blank separator.
    lines.insert(lines.end(), {"Yüzde Olarak Gerilim Düşümü Hesabı:", percent.words, percent.numbers,
                               "%V = " + in.percent, in.verdict, ""});
    if (power) {
        const ReportFormula current = CurrentFormula(in);
        lines.insert(lines.end(), {"Tesisin İhtiyaç Duyduğu Akım Hesabı:", current.words, current.numbers,
                                   "I = " + in.current,
                                   "Hesaplanan Akım Değerinden Büyük Akım Taşıma Kapasiteli Kablo Seçmeniz "
                                   "gerekmektedir..."});
    } else {
        lines.insert(lines.end(), {"Tesisin İhtiyaç Duyduğu Akım: " + in.load,
                                   "Tesisin İhtiyaç Duyduğu Akım Değerinden Büyük Akım Taşıma Kapasiteli Kablo "
                                   "Seçmeniz gerekmektedir..."});
    }
    return lines;
}

} // namespace korvalis::voltage_drop
