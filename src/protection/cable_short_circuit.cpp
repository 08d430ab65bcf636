#include "protection/cable_short_circuit.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"

#include <array>

namespace korvalis::cablesc {

namespace {

std::string t(double x) { return NumberToText(x); }

constexpr std::array<double, 16> kSectionFactors = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.9, 0.85, 0.8, 0.75, 0.72};
constexpr std::array<double, 5> kParallelFactors = {1, 2, 2.7, 3, 3.2};

} // namespace

double ShortCircuitKFactor(Insulation insulation, Conductor conductor) {
    if (insulation == Insulation::Pvc)
        return conductor == Conductor::Copper ? 96.4 : 62;
    return conductor == Conductor::Copper ? 136 : 87;
}

std::string InsulationName(Insulation insulation) { return insulation == Insulation::Pvc ? "PVC" : "XLPE"; }
std::string ConductorName(Conductor conductor) { return conductor == Conductor::Copper ? "Bakır" : "Alüminyum"; }

double CurrentInAmperes(double kiloAmperes) { return Mul(kiloAmperes, 1000); }

double MinimumSection(double iscAmperes, double seconds, double k) {
    return RoundToDecimals(Div(Sqrt(Mul(Mul(iscAmperes, iscAmperes), seconds)), k), 2);
}

double MaximumCurrentKa(double k, double section, double seconds) {
    return RoundToDecimals(Div(Mul(k, section), Sqrt(seconds)), 2) / 1000;
}

double MaximumTime(double k, double section, double iscAmperes) {
    const double ratio = Div(Mul(k, section), iscAmperes);
    return RoundToDecimals(Mul(ratio, ratio), 2);
}

double SectionFactor(int sectionIndex) {
    if (sectionIndex < 0 || sectionIndex >= int(kSectionFactors.size()))
        throw CalcError("no section chosen");
    return kSectionFactors[size_t(sectionIndex)];
}

double ParallelFactor(int parallelIndex) {
    if (parallelIndex < 0 || parallelIndex >= int(kParallelFactors.size()))
        throw CalcError("no parallel count chosen");
    return kParallelFactors[size_t(parallelIndex)];
}

double Resistivity(Conductor conductor) { return conductor == Conductor::Copper ? 0.018 : 0.027; }

double MinimumCurrentAmperes(double volts, double ksec, double kpar, double rho, double lengthM, double section) {
    const double numerator = Mul(Mul(Mul(0.8, volts), ksec), kpar);
    const double denominator = Mul(1.5 * rho, Div(Mul(2, lengthM), section));
    return RoundToDecimals(Div(numerator, denominator), 0);
}

double CutOffCapacityKa(double setting, double breakerAmperes) { return Div(Mul(setting, breakerAmperes), 1000); }

std::string ProtectionCaption(Verdict v) {
    switch (v) {
    case Verdict::Above:
        return "Hesaplanan Kısa Devre Akımı, Kompak Şalter Kapasitesinden Büyük Olduğu İçin Kablo Korunacaktır...";
    case Verdict::Below:
        return "Hesaplanan Kısa Devre Akımı, Kompak Şalter Kapasitesinden Küçük Olduğu İçin Kablo Korunmayacaktır...";
    case Verdict::AtLimit:
        break;
    }
    return "";
}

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
    const std::string time = "Kablonun Kısa Devreye Maruz Kalma Zamanını Giriniz: " + r.text2 + " Saniye";
    const std::string section = "Kablonun Kesiti: " + r.section + " mm²";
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

std::vector<std::string> MinimumReportLines(const MinimumReport& r) {
    return {
        "Minimum Kısa Devre Akımı Hesabı:",
        "Şebeke Gerilimi: " + r.volts + " Volt",
        "Kablo İletken Çeşidi: " + r.conductor,
        "Kablo İletken Özdirenci: " + t(r.rho) + " Ohm mm²/m",
        "Kablo Uzunluğu: " + r.length + " metre",
        "Kablo Kesiti: " + r.section + " mm²",
        "Parelel Kablo Sayısı: " + r.parallel + " Adet",
        "Kompak Şalter Akımı: " + r.breaker + " Amper",
        "Şalter Kesme Kapasitesi Ayarı: " + r.setting,
        "",
        "Minimum Kısa Devre Akımı = (0,8 x Şebeke Gerilimi x 95 mm² Büyük Kablolar için Düzeltme Katsayısı x Parelel "
        "Kablolar İçin Düzeltme Katsayısı) / (1,5 x Özdirenç x (2 x Kablo Uzunluğu / Kablo Kesiti))",
        "Ikmin = (0,8 x Ur x Ksec x Kpar) / (1,5 x p x (2 x L / S)",
        "Ikmin = (0,8 x " + r.volts + " x " + t(r.ksec) + " x " + t(r.kpar) + ") / (1,5 x " + t(r.rho) + " x (2 x " +
            r.length + " / " + r.section + ")",
        "Ikmin = " + r.ikmin + " kA",
        "",
        "Şalter Kesme Kapasitesi = Kompak Şalter Akımı x Şalter Kesme Kapasitesi Ayarı",
        "Şalter Kesme Kapasitesi = " + r.breaker + " x " + r.setting,
        "Şalter Kesme Kapasitesi = " + t(r.isKa) + " kA",
        "",
        r.verdict,
    };
}

} // namespace korvalis::cablesc
