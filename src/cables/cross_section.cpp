/*
 * Computes a cable's cross-section and the checks made on it, working on plain doubles, and builds
 * the Turkish captions the window shows. TotalSection gives the section for all parallel cables
 * together, and SectionPerCable divides it by the parallel count. DemandCurrent, HeatingCurrent
 * and CableDropPercent supply the live checks, and the caption functions turn their verdicts into
 * text. Divisions go through Div, which throws CalcError for a zero divisor or a non-finite
 * result. No state is shared between the functions.
 */
#include "cables/cross_section.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis::cables {

namespace {
// Computed once at static initialisation and shared by every three-phase formula below.
const double kRoot3 = std::sqrt(3.0);
}

double TotalSection(Known known, Phase phase, double length, double load, double k, double limit, double voltage,
                    double cosPhi) {
    if (known == Known::Power) {
        // Three-phase uses 100, single-phase and direct current 200. For example, 400 V, L 50 m, P
        // 10000 W, k 56 and e 3 in three-phase give 100×50×10000/(56×3×160000) ≈ 1.86 mm².
        const double factor = phase == Phase::Three ? 100 : 200;
        return Div(Mul(Mul(factor, length), load), Mul(Mul(k, limit), Mul(voltage, voltage)));
    }
    // With the current known, only three-phase brings in √3 and cos φ; single-phase and direct
    // current fall to the last line.
    if (phase == Phase::Three)
        return Div(Mul(Mul(Mul(100 * kRoot3, length), load), cosPhi), Mul(Mul(k, limit), voltage));
    return Div(Mul(Mul(200, length), load), Mul(Mul(k, limit), voltage));
}

double SectionPerCable(Known known, Phase phase, double totalSection, int n) {
    // Only this case rounds before dividing, so S 10 with n 3 gives 3.333… here but 3.33 in every
    // other case.
    if (known == Known::Power && phase == Phase::Direct)
        return Div(RoundToDecimals(totalSection, 2), n);
    return RoundToDecimals(Div(totalSection, n), 2);
}

double DemandCurrent(Phase phase, double power, double voltage, double cosPhi) {
    switch (phase) {
    case Phase::Single: return RoundToDecimals(Div(power, Mul(voltage, cosPhi)), 2);
    case Phase::Three: return RoundToDecimals(Div(power, Mul(Mul(kRoot3, voltage), cosPhi)), 2);
    // Direct current leaves the switch and uses P / U below.
    case Phase::Direct: break;
    }
    return RoundToDecimals(Div(power, voltage), 2);
}

double PowerFromCurrent(Phase phase, double current, double voltage, double cosPhi) {
    // For example, 10 A at 400 V and cos φ 0.8 gives 3200 W, and three-phase about 5542.6 W.
    const double p = Mul(Mul(current, voltage), cosPhi);
    return phase == Phase::Three ? Mul(p, kRoot3) : p;
}

std::string DemandCaption(const std::string& current) {
    return "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım " + current + " Amperdir.";
}

int SectionListIndex(const std::vector<std::string>& items, double section) {
    for (size_t i = 0; i < items.size(); ++i)
        if (LeadingNumber(items[i]) > section)
            return int(i);
    return -1;
}

std::string SelectedSectionCaption(const std::string& designation, int n) {
    if (n <= 1)
        return "Seçilen Kesit " + designation + " mm²'dir.";
    // The count is written by NumberToText ahead of the parenthesised designation.
    return "Seçilen Kesit " + NumberToText(n) + "(" + designation + ") mm²'dir.";
}

std::string CableCapacityCaption(bool inSoil, const std::string& total) {
    return std::string(inSoil ? "Seçilen Kablo Toprakta " : "Seçilen Kablo Havada ") + total +
           " Amper Akım Taşımaktadır.";
}

std::string HeatingVerdictCaption(Verdict v) {
    switch (v) {
    case Verdict::Below: return "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun";
    case Verdict::Above: return "Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil";
    // AtLimit produces no caption, so the empty string is returned.
    case Verdict::AtLimit: break;
    }
    return {};
}

std::string DropVerdictCaption(Verdict v, const std::string& limitText) {
    switch (v) {
    case Verdict::Below: return "%" + limitText + " Sınırından Küçük Olduğundan Uygun";
    case Verdict::Above: return "%" + limitText + " Sınırından Büyük Olduğundan Uygun Değil";
    case Verdict::AtLimit: break;
    }
    return {};
}

double HeatingCurrent(Known known, Phase phase, double load, double voltage, double cosPhi) {
    double current = load;
    // With the current known, the load already is the check current; with the power known it
    // becomes P / (cos φ × U), with √3 added for three-phase.
    if (known == Known::Power) {
        const double denominator = phase == Phase::Three ? Mul(Mul(cosPhi, kRoot3), voltage) : Mul(cosPhi, voltage);
        current = Div(load, denominator);
    }
    // The converted value is discarded, and the unrounded current is what is returned.
    ToInteger16(current);  // the range check only
    return current;
}

double CableDropPercent(Phase phase, double r, double x, double voltage, int n, double length, double power,
                        double tanPhi) {
    // K is 100 for three-phase and 200 otherwise; cR and cX fold K, 1/U² and the parallel count n
    // into one coefficient each.
    const double k = phase == Phase::Three ? 100 : 200;
    const double u2 = Mul(voltage, voltage);
    const double cR = Div(Div(r * k, u2), n);
    const double cX = Div(Div(x * k, u2), n);
    // The power is taken in kW. Finite throws for a non-finite sum before it is rounded.
    const double kw = power / 1000;
    return RoundToDecimals(Finite(cR * length * kw + cX * length * kw * tanPhi), 4);
}

std::vector<std::string> ParallelCableList() { return {"Yok", "2", "3", "4", "5", "6"}; }

} // namespace korvalis::cables
