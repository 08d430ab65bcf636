/*
 * Sizes power-factor correction capacitors, both for a single inductive load and for a whole
 * installation with or without its own transformer, and builds the matching reports. The
 * calculations hand the tangents they used back through a Tangents out-parameter. The report
 * builders then print those tangents, so each report must follow the calculation whose texts it
 * shows. All result texts are rounded to two decimals.
 */
#include "power/compensation.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

namespace korvalis::comp {

namespace {

// 2 pi x 220, 2 pi x 380² and 6 pi x 380², as decimal constants.
constexpr double kSingleCapacitance = 1382.30076757951;
constexpr double kStarCapacitance = 907291.958356732;
constexpr double kDeltaCapacitance = 2721875.8750702;
// Line voltage used only in the installation current, I = P x 1000 / (root 3 x 380 x cos theta).
constexpr double kLineVoltage = 380;
// Share of the transformer's apparent power connected as a fixed capacitor. It is printed as
// "Yüzde 5".
constexpr double kTransformerCapacitorShare = 0.05;

std::string rounded2(double x) { return NumberToText(RoundToDecimals(x, 2)); }

} // namespace

Tangents TangentsOf(const std::string& cosFi, const std::string& cosTeta) {
    return {TangentFromCosine(TextToNumber(cosFi)), TangentFromCosine(TextToNumber(cosTeta))};
}

std::string TangentText(double tangent) { return rounded2(tangent); }

void SingleLoad(LoadPhase phase, const LoadInputs& in, Tangents& tangents,
                const std::function<void(LoadResult, const std::string&)>& write) {
    // The tangents are stored before anything else so the load report can print tan phi and tan
    // theta.
    tangents = TangentsOf(in.cosFi, in.cosTeta);
    const double diff = tangents.fi - tangents.teta;
    const double ic = (TextToNumber(in.current) * TextToNumber(in.cosFi)) * diff;
    write(CapacitorCurrent, rounded2(ic));
    if (phase == LoadPhase::Single) {
        // Capacitance in farads from Ic, then scaled by a million to microfarads.
        const double c = Div(ic, TextToNumber(in.frequency) * kSingleCapacitance);
        write(Capacitance, rounded2(c * 1000000));
        // P is in watts, so dividing by 1000 gives kVAr. For 1000 W and the diff above, that is
        // 0.42.
        write(CapacitorPower, rounded2((TextToNumber(in.power) * diff) / 1000));
        return;
    }
    // The capacitor power of a three-phase load is P x (tan phi - tan theta)
    // as for one phase: P is already the load's whole power.
    const std::string qc = rounded2((TextToNumber(in.power) * diff) / 1000);
    write(CapacitorPower, qc);
    const double f = TextToNumber(in.frequency);
    const double q = TextToNumber(qc) * 1000000000;
    write(Capacitance, rounded2(Div(q, f * kStarCapacitance)));
    // The delta constant is three times the star one, so the delta capacitance is a third of the
    // star capacitance for the same Qc.
    write(DeltaCapacitance, rounded2(Div(q, f * kDeltaCapacitance)));
}

std::vector<std::string> LoadReportLines(LoadPhase phase, const LoadReportTexts& t, const Tangents& tangents) {
    const bool three = phase == LoadPhase::Three;
    // The tangents come from the last calculation, rounded to two decimals as the report shows
    // them.
    const std::string fi = TangentText(tangents.fi), teta = TangentText(tangents.teta);
    const std::string pi = PrintedPi();
    std::vector<std::string> lines = {
        "Tek Tek Kompanzasyon Hesabı:",
        three ? "Faz Durumu: Trifaze" : "Faz Durumu: Monofaze",
        "Endüktif Alıcının Gücü: " + t.power + " Watt",
        "Endüktif Alıcının Çektiği Akım: " + t.current + " Amper",
        "Endüktif Alıcının Mevcut Güç Katsayısı: " + t.cosFi + " Cosinüs fi",
        "Endüktif Alıcının Mevcut Güç Katsayısı: " + fi + " Tanjant fi",
        "Endüktif Alıcının Olması İstenen Güç Katsayısı: " + t.cosTeta + " Cosinüs teta",
        "Endüktif Alıcının Olması İstenen Güç Katsayısı: " + teta + " Tanjant teta",
        "",
        "Endüktif Alıcıya Bağlancak Kondansatörün Çekeceği Akım:",
        "Ic = Endüktif Alıcının Çektiği Akım x Cosinüs fi x (Tanjant fi - Tanjant teta)",
        "Ic = " + t.current + " x " + t.cosFi + " x (" + fi + " - " + teta + ")",
        "Ic = " + t.capacitorCurrent + " Amper",
        "",
    };
    const std::vector<std::string> power = {
        "Endüktif Alıcıya Parelel Bağlanacak Kondansatörün Gücü:",
        "Qc = Endüktif Alıcının Gücü x (Tanjant fi - Tanjant teta)",
        "Qc = " + t.power + " x (" + fi + " - " + teta + ")",
        "Qc = " + t.capacitorPower + " kVAr",
        "",
    };
    // A single-phase report lists the capacitance before Qc. A three-phase report lists Qc first,
    // then the star and delta capacitances that were derived from it.
    if (!three) {
        lines.insert(lines.end(), {
            "Endüktif Alıcıya Bağlanacak Kondansatör'ün Kapasitesi:",
            "C = Ic / (2 x Pi x Frekans x Gerilim)",
            "C = " + t.capacitorCurrent + " / (2 x " + pi + " x " + t.frequency + " x 220)",
            "C = " + t.capacitance + " Mikro Farad",
            "",
        });
        lines.insert(lines.end(), power.begin(), power.end());
        return lines;
    }
    lines.insert(lines.end(), power.begin(), power.end());
    lines.insert(lines.end(), {
        "Endüktif Alıcıya YILDIZ Bağlantı Şeklinde Bağlanacak Kondansatörün Kapasitesi:",
        "C Yıldız = Qc x 1000000000 / (2 x Pi x Frekans x Gerilim^2)",
        "C Yıldız = " + t.capacitorPower + " x 1000000000  / (2 x " + pi + " x " + t.frequency + " x 380^2)",
        "C Yıldız = " + t.capacitance + " Mikro Farad",
        "",
        "Endüktif Alıcıya ÜÇGEN Bağlantı Şeklinde Bağlanacak Kondansatörün Kapasitesi:",
        "C Üçgen = Qc x 1000000000 / (6 x Pi x Frekans x Gerilim^2)",
        "C Üçgen = " + t.capacitorPower + " x 1000000000  / (6 x " + pi + " x " + t.frequency + " x 380^2)",
        "C Üçgen = " + t.deltaCapacitance + " Mikro Farad",
        "",
    });
    return lines;
}

InstallationResults Installation(Transformer t, const std::string& power, const std::string& cosFi,
                                 const std::string& cosTeta, Tangents& tangents) {
    const Tangents tan = TangentsOf(cosFi, cosTeta);
    const double p = TextToNumber(power);
    const double cosTheta = TextToNumber(cosTeta);
    const double lineFactor = cosTheta * (Sqrt(3) * kLineVoltage);
    InstallationResults r;
    // Without a transformer, the power is the loads' total in kW and enters as it stands. With
    // one, the power is the transformer's kVA, and only its active part S x cos phi is
    // compensated.
    if (t == Transformer::None) {
        r.capacitorPower = rounded2(p * (tan.fi - tan.teta));
        r.current = rounded2(Div(p * 1000, lineFactor));
    } else {
        // For 100 kVA at cos phi 0.8, active is 80 kW, Qc is about 80 x 0.4213 = 33.71 kVAr, and
        // the current is 80000 / (root 3 x 380 x 0.95), about 127.95 A. The fixed capacitor is
        // 5.00 kVAr.
        const double active = p * TextToNumber(cosFi);
        r.capacitorPower = rounded2(active * (tan.fi - tan.teta));
        r.current = rounded2(Div(active * 1000, lineFactor));
        r.fixedCapacitor = rounded2(p * kTransformerCapacitorShare);
        r.transformerPower = rounded2(active);
    }
    // The caller's tangents are replaced only after every result has been computed, so a throw
    // part way leaves the previous ones in place.
    tangents = tan;
    return r;
}

double CapacitorFromMeters(double activeKwh, double reactiveKvarh, double hours, const std::string& cosTeta) {
    // tan phi is measured here as reactive energy over active energy. With 1000 kWh, 750 kVArh,
    // 100 h and cos theta 0.95, it is 0.75, the mean power is 10 kW, and the result is about 4.21
    // kVAr.
    const double tanFi = Div(reactiveKvarh, activeKwh);
    const double tanTeta = TangentFromCosine(TextToNumber(cosTeta));
    return Finite((tanFi - tanTeta) * Div(activeKwh, hours));
}

std::vector<std::string> InstallationReportLines(Transformer t, const InstallationReportTexts& r,
                                                 const Tangents& tangents) {
    // Only Transformer::Own prints the transformer wording and sections. Every other value reports
    // as an installation without a transformer.
    const bool own = t == Transformer::Own;
    const std::string fi = TangentText(tangents.fi), teta = TangentText(tangents.teta);
    std::vector<std::string> lines = {
        "Komple Tesis Kompanzasyon Hesabı:",
        own ? "Tesisin Trafo Durumu: Trafo Var" : "Tesisin Trafo Durumu: Trafo Yok",
        own ? "Trafonun Görünür Gücü: " + r.power + " kVA" : "Tesisteki Tüm Alıcıların Toplam Gücü: " + r.power + " kW",
        "Tesisin Mevcut Güç Katsayısı: " + r.cosFi + " Cosinüs fi",
        "Tesisin Mevcut Güç Katsayısı: " + fi + " Tanjant fi",
        "Tesisin Olması İstenen Güç Katsayısı: " + r.cosTeta + " Cosinüs teta",
        "Tesisin Olması İstenen Güç Katsayısı: " + teta + " Tanjant teta",
        "",
        "Tesise Yapılacak Kompanzasyon Sistemine Bağlanacak Toplam Kondansatör Gücü:",
    };
    // The transformer's power enters through its active part, S x cos phi.
    const std::string whose = own ? "Trafonun Görünür Gücü" : "Tesisteki Alıcıların Toplam Gücü";
    // These add the "x cos phi" factor to both the formula and the substituted line only when a
    // transformer's kVA must be reduced to kW.
    const std::string cosWord = own ? " x Cosinüs fi" : "";
    const std::string cosValue = own ? " x " + r.cosFi : "";
    lines.insert(lines.end(), {
        "Qc = " + whose + cosWord + " x (Tanjant fi - Tanjant teta)",
        "Qc = " + r.power + cosValue + " x (" + fi + " - " + teta + ")",
        "Qc = " + r.capacitorPower + " kVAr",
        "",
        "Tesisin Çektiği Toplam Akım:",
        "I Tesis = " + whose + cosWord + " x 1000 / (Kök(3) x 380 x Cosinüs teta)",
        "I Tesis = " + r.power + cosValue + " x 1000 / (" + PrintedRootOfThree() + " x 380 x " + r.cosTeta + ")",
        "I Tesis = " + r.current + " Amper",
        "",
    });
    // Without a transformer, the report ends after the current, since fixedCapacitor and
    // transformerPower are only set in the transformer case.
    if (!own)
        return lines;
    lines.insert(lines.end(), {
        "Tesisin Trafodan Çektiği Güç:",
        "kW Tesis = Trafonun Görünür Gücü x Cosinüs fi ",
        "kW Tesis = " + r.power + " x " + r.cosFi,
        "kW Tesis = " + r.transformerPower + " kW",
        "",
        "TTrafoda Oluşacak Kayıpları Önlemek için Sabit Olarak Bağlanacak Kondansatör Gücü:",
        "Qc Trafo = Trafonun Görünür Gücü x Yüzde 5 ",
        "Qc Trafo = " + r.power + " x " + NumberToText(kTransformerCapacitorShare),
        "Qc Trafo = " + r.fixedCapacitor + " kVAr",
        "",
    });
    return lines;
}

} // namespace korvalis::comp
