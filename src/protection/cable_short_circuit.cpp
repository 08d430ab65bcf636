/*
 * Implements the cable short-circuit calculator: the withstand relation Isc² × t = k² × S² solved
 * for the section, the current or the time, and the minimum short-circuit current of a run set
 * against the breaker's magnetic trip current. Each formula is a free function over plain numbers,
 * built from the checked arithmetic helpers and rounded where its result is shown. The two report
 * builders take the texts already in the boxes together with values kept from the last
 * calculation, and lay out the same formulas as printed lines. Nothing is shared between calls
 * apart from the constant tables below.
 */
#include "protection/cable_short_circuit.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"

#include <array>

namespace korvalis::cablesc {

namespace {

// Short formatter for numbers written into report lines, so the printed figures use the same text
// form as the rest of the program.
std::string t(double x) { return NumberToText(x); }

// Ksec by list position: positions 0 to 10 leave the current unchanged, and positions 11 to 15
// lower it from 0.9 down to 0.72.
constexpr std::array<double, 16> kSectionFactors = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.9, 0.85, 0.8, 0.75, 0.72};
// Kpar by list position: position 0 ("Yok") is 1, and each further position raises the factor,
// reaching 3.2 at position 4.
constexpr std::array<double, 5> kParallelFactors = {1, 2, 2.7, 3, 3.2};

// The constants of the minimum short-circuit current, used by the formula and
// printed by its report: the share of the voltage left at the fault, and the
// rise of the conductors' resistance as the fault heats them.
constexpr double kVoltageFactor = 0.8;
// Both constants appear in MinimumCurrentAmperes and, printed through t(), in MinimumReportLines,
// so the formula and its report cannot drift apart.
constexpr double kHotResistanceFactor = 1.5;

} // namespace

// k pairs insulation with conductor: PVC gives 96.4 for copper and 62 for aluminium, and XLPE
// gives 136 for copper and 87 for aluminium.
double ShortCircuitKFactor(Insulation insulation, Conductor conductor) {
    if (insulation == Insulation::Pvc)
        return conductor == Conductor::Copper ? 96.4 : 62;
    // Every insulation other than Pvc is treated as XLPE here and in InsulationName.
    return conductor == Conductor::Copper ? 136 : 87;
}

std::string InsulationName(Insulation insulation) { return insulation == Insulation::Pvc ? "PVC" : "XLPE"; }
std::string ConductorName(Conductor conductor) { return conductor == Conductor::Copper ? "Bakır" : "Alüminyum"; }

double CurrentInAmperes(double kiloAmperes) { return Mul(kiloAmperes, 1000); }

double MinimumSection(double iscAmperes, double seconds, double k) {
    return RoundToDecimals(Div(Sqrt(Mul(Mul(iscAmperes, iscAmperes), seconds)), k), 2);
}

// Rounding to 2 decimals happens in amperes, before the division, so the kA result can carry up to
// 5 decimals. Example: k = 136, S = 95, t = 1 gives 12920 A, shown as 12.92 kA.
double MaximumCurrentKa(double k, double section, double seconds) {
    return RoundToDecimals(Div(Mul(k, section), Sqrt(seconds)), 2) / 1000;
}

// Example: k = 96.4, S = 50, Isc = 10000 A gives a ratio of 0.482, and 0.482² = 0.232 rounds to
// 0.23 s.
double MaximumTime(double k, double section, double iscAmperes) {
    const double ratio = Div(Mul(k, section), iscAmperes);
    return RoundToDecimals(Mul(ratio, ratio), 2);
}

// TableIndex checks the position against the table size before the array is indexed, and
// ParallelFactor does the same.
double SectionFactor(int sectionIndex) {
    return kSectionFactors[size_t(TableIndex(sectionIndex, int(kSectionFactors.size())))];
}

double ParallelFactor(int parallelIndex) {
    return kParallelFactors[size_t(TableIndex(parallelIndex, int(kParallelFactors.size())))];
}

double Resistivity(Conductor conductor) { return conductor == Conductor::Copper ? 0.018 : 0.027; }

// Example: U = 400 V, Ksec = Kpar = 1, ρ = 0.018, L = 100 m, S = 10 mm² gives a numerator of 320
// and a denominator of 1.5 × 0.018 × 20 = 0.54, so 592.59 rounds to 593 A.
double MinimumCurrentAmperes(double volts, double ksec, double kpar, double rho, double lengthM, double section) {
    const double numerator = Mul(Mul(Mul(kVoltageFactor, volts), ksec), kpar);
    const double denominator = Mul(kHotResistanceFactor * rho, Div(Mul(2, lengthM), section));
    return RoundToDecimals(Div(numerator, denominator), 0);
}

// Example: setting 10 on a 250 A breaker gives 2500 A, returned as 2.5 kA.
double MagneticTripCurrentKa(double setting, double breakerAmperes) { return Div(Mul(setting, breakerAmperes), 1000); }

// Above means the calculated current exceeds the trip current, so the cable is protected. Below
// means it does not, and AtLimit gets no caption.
std::string ProtectionCaption(Verdict v) {
    switch (v) {
    case Verdict::Above:
        return "Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Büyük Olduğu İçin Kablo Korunacaktır...";
    case Verdict::Below:
        return "Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Küçük Olduğu İçin Kablo Korunmayacaktır...";
    case Verdict::AtLimit:
        break;
    }
    return "";
}

// Mode::Time breaks out of the switch to the final return, and so does any value outside the three
// cases.
std::string WithstandReportName(Mode mode) {
    switch (mode) {
    case Mode::Section: return "Kısa Devre Akımına Göre Kablonun Kesit Hesabı";
    case Mode::Current: return "Kablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri";
    case Mode::Time: break;
    }
    return "Kablonun Maksimum Dayanacağı Kısa Devre Zamanı";
}

std::vector<std::string> WithstandReportLines(Mode mode, const WithstandReport& r) {
    const std::string insulation = "İzalasyon Seçeneği: " + r.insulation;
    const std::string conductor = "Kablo İletken Çeşidi: " + r.conductor;
    const std::string current = "Kablonun Bağlantı Noktasındaki Oluşabilecek Kısa Devre Akımı: " + r.text1 + " kA";
    const std::string time = "Kablonun Kısa Devreye Maruz Kalma Zamanı: " + r.text2 + " Saniye";
    const std::string section = "Kablonun Kesiti: " + r.section + " mm²";
    // This block converts the typed kA to amperes. Section and Time insert it because their
    // formulas start from the typed current, while Current omits it because it computes Isc
    // instead. The empty strings are blank lines that separate the blocks.
    const std::vector<std::string> amperes = {"", "Amper = kA x 1000", "Amper = " + r.text1 + " x 1000",
                                              "Amper = " + t(r.iscAmperes), ""};
    std::vector<std::string> lines;
    switch (mode) {
    case Mode::Section:
        lines = {"Kısa Devre Akımına Göre Kablonun Minimum Kesit Hesabı:", insulation, conductor, current, time};
        lines.insert(lines.end(), amperes.begin(), amperes.end());
        lines.push_back("S = Karekök(Isc^2 x t) / k");
        lines.push_back("S = Karekök(" + t(r.iscAmperes) + "^2 x " + r.text2 + " ) / " + t(r.k));
        lines.push_back("S = " + r.text3 + " mm²");
        break;
    case Mode::Current:
        lines = {"Kablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri Hesabı:", insulation, conductor, section, time, "",
                 "Isc = k x S / Karekök(t)",
                 "Isc = " + t(r.k) + " x " + r.section + " / Karekök(" + r.text2 + ")",
                 "Isc = " + r.text3 + " kA"};
        break;
    case Mode::Time:
        lines = {"Kablonun Maksimum Dayanacağı Kısa Devre Zamanı:", insulation, conductor, current, section};
        lines.insert(lines.end(), amperes.begin(), amperes.end());
        lines.push_back("t = (k x S / Isc)^2");
        lines.push_back("t = (" + t(r.k) + " x " + r.section + " / " + t(r.iscAmperes) + ")^2");
        lines.push_back("t = " + r.text3 + " Saniye");
        break;
    }
    return lines;
}

std::string MinimumReportName() { return "Minimum Kısa Devre Akımı Hesabı"; }

// The lines follow the order of the inputs, then the Ikmin formula in words, symbols and numbers,
// then the trip current and finally the verdict caption passed in.
std::vector<std::string> MinimumReportLines(const MinimumReport& r) {
    // "Yok" (no parallel cable) is no count of pieces.
    const std::string parallel = r.parallel == "Yok" ? r.parallel : r.parallel + " Adet";
    const std::string v = t(kVoltageFactor), hot = t(kHotResistanceFactor);
    return {
        "Minimum Kısa Devre Akımı Hesabı:",
        "Şebeke Gerilimi: " + r.volts + " Volt",
        "Kablo İletken Çeşidi: " + r.conductor,
        "Kablo İletken Özdirenci: " + t(r.rho) + " Ohm mm²/m",
        "Kablo Uzunluğu: " + r.length + " metre",
        "Kablo Kesiti: " + r.section + " mm²",
        "Parelel Kablo Sayısı: " + parallel,
        "Kompak Şalter Akımı: " + r.breaker + " Amper",
        "Şalter Manyetik Açma Akımı Ayarı: " + r.setting,
        "",
        "Minimum Kısa Devre Akımı = (" + v + " x Şebeke Gerilimi x 95 mm² Büyük Kablolar için Düzeltme Katsayısı x "
        "Parelel Kablolar İçin Düzeltme Katsayısı) / (" + hot + " x Özdirenç x (2 x Kablo Uzunluğu / Kablo Kesiti))",
        "Ikmin = (" + v + " x Ur x Ksec x Kpar) / (" + hot + " x p x (2 x L / S))",
        "Ikmin = (" + v + " x " + r.volts + " x " + t(r.ksec) + " x " + t(r.kpar) + ") / (" + hot + " x " + t(r.rho) +
            " x (2 x " + r.length + " / " + r.section + "))",
        "Ikmin = " + r.ikmin + " kA",
        "",
        "Şalter Manyetik Açma Akımı = Kompak Şalter Akımı x Şalter Manyetik Açma Akımı Ayarı",
        // In x n is in amperes: written divided by 1000 as it is computed, it leads to the kA below.
        "Şalter Manyetik Açma Akımı = " + r.breaker + " x " + r.setting + " / 1000",
        "Şalter Manyetik Açma Akımı = " + t(r.isKa) + " kA",
        "",
        r.verdict,
    };
}

} // namespace korvalis::cablesc
