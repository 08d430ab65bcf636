/*
 * Holds the medium-voltage coefficient tables, computes a line's drop, loss and current, and lays
 * out its report. Every table access first passes its index through TableIndex, which throws for
 * an index outside the range. LookupMvCoefficients gathers K, C, Iz and U in one call. The
 * calculation functions combine these with the typed apparent power and length. MvLineReport
 * prints its formula lines with the same kDropFactor, kLossFactor and kPowerFactor the calculation
 * uses, so changing a constant changes both the result and its printed working.
 */
#include "voltage_drop/mv_line_drop.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

#include <cmath>

namespace korvalis::voltage_drop {
namespace {

// The position in this array is the first index of every K, C and Iz table below, so all of them
// must keep this voltage order.
const double kVoltages[kMvVoltageCount] = {6.3, 15.8, 31.5, 33, 34.5};

// Overhead line, K by voltage, arrangement and conductor.
const double kOverheadK[kMvVoltageCount][kMvArrangementCount][kMvOverheadConductors] = {
    {{28.568, 16.133, 11.447, 8.397, 6.051}, {29.021, 16.58, 11.894, 8.843, 6.504}, {28.694, 16.253, 11.567, 8.523, 6.177}},
    {{4.542, 2.565, 1.82, 1.335, 0.962}, {4.614, 2.636, 1.891, 1.406, 1.034}, {4.562, 2.584, 1.839, 1.355, 0.982}},
    {{1.143, 0.645, 0.458, 0.336, 0.242}, {1.161, 0.663, 0.476, 0.354, 0.26}, {1.148, 0.65, 0.463, 0.341, 0.247}},
    {{1.042, 0.588, 0.418, 0.306, 0.221}, {1.058, 0.604, 0.434, 0.322, 0.237}, {1.046, 0.592, 0.422, 0.31, 0.225}},
    {{0.953, 0.538, 0.382, 0.28, 0.202}, {0.968, 0.553, 0.397, 0.295, 0.217}, {0.957, 0.542, 0.386, 0.284, 0.206}},
};
// Overhead line, C by voltage and conductor, whatever the arrangement.
const double kOverheadC[kMvVoltageCount][kMvOverheadConductors] = {
    {27.065, 13.51, 8.479, 5.39, 3.006}, {4.303, 2.148, 1.348, 0.857, 0.478}, {1.082, 0.54, 0.339, 0.216, 0.12},
    {0.986, 0.492, 0.309, 0.197, 0.109}, {0.902, 0.45, 0.283, 0.18, 0.1},
};
// Overhead line, Iz by conductor, whatever the voltage and arrangement.
const int kOverheadIz[kMvOverheadConductors] = {160, 230, 300, 460, 670};

// Underground line, K by voltage, laying and phase cross-section.
const double kUndergroundK[kMvVoltageCount][kMvArrangementCount][kMvCableSections] = {
    {{11.29, 8.491, 6.686, 5.711, 4.981, 4.346, 3.742},
     {10.259, 7.453, 5.686, 4.742, 4.019, 3.422, 2.849},
     {10.082, 7.315, 5.548, 4.604, 3.912, 3.315, 2.742}},
    {{1.795, 1.35, 1.063, 0.908, 0.792, 0.691, 0.595},
     {1.631, 1.185, 0.904, 0.754, 0.639, 0.544, 0.453},
     {1.603, 1.163, 0.882, 0.732, 0.622, 0.527, 0.436}},
    {{0.455, 0.341, 0.27, 0.23, 0.2, 0.176, 0.151},
     {0.419, 0.307, 0.235, 0.197, 0.169, 0.144, 0.121},
     {0.413, 0.301, 0.23, 0.193, 0.163, 0.139, 0.116}},
    {{0.414, 0.31, 0.246, 0.21, 0.183, 0.161, 0.138},
     {0.381, 0.28, 0.214, 0.179, 0.154, 0.131, 0.11},
     {0.376, 0.274, 0.21, 0.176, 0.149, 0.127, 0.106}},
    {{0.379, 0.284, 0.225, 0.192, 0.167, 0.147, 0.126},
     {0.349, 0.256, 0.196, 0.164, 0.141, 0.12, 0.101},
     {0.344, 0.251, 0.192, 0.161, 0.136, 0.116, 0.097}},
};
// Underground line, C by voltage and cross-section, whatever the laying.
const double kUndergroundC[kMvVoltageCount][kMvCableSections] = {
    {9.749, 6.755, 4.862, 3.856, 3.126, 2.497, 1.9},   {1.55, 1.074, 0.773, 0.613, 0.497, 0.397, 0.302},
    {0.39, 0.27, 0.194, 0.155, 0.125, 0.1, 0.076},     {0.355, 0.246, 0.177, 0.141, 0.114, 0.091, 0.069},
    {0.325, 0.225, 0.162, 0.129, 0.104, 0.083, 0.063},
};
// Underground line, Iz by voltage, laying and cross-section.
const int kUndergroundIz[kMvVoltageCount][kMvArrangementCount][kMvCableSections] = {
    {{249, 303, 358, 404, 441, 493, 563}, {249, 303, 358, 404, 441, 493, 563}, {249, 303, 358, 404, 441, 493, 563}},
    {{249, 303, 358, 404, 441, 493, 563}, {220, 269, 321, 364, 405, 457, 528}, {210, 256, 307, 349, 392, 443, 513}},
    {{251, 306, 363, 410, 449, 503, 576}, {226, 276, 329, 373, 415, 468, 541}, {214, 261, 313, 356, 400, 441, 510}},
    {{251, 306, 363, 410, 449, 503, 576}, {251, 306, 363, 410, 449, 503, 576}, {251, 306, 363, 410, 449, 503, 576}},
    {{251, 306, 363, 410, 449, 503, 576}, {226, 276, 329, 373, 415, 468, 541}, {214, 261, 313, 356, 400, 441, 510}},
};

int conductorCount(MvLineType type) { return type == MvLineType::Overhead ? kMvOverheadConductors : kMvCableSections; }

std::string text(double x) { return NumberToText(x); }

// The constants of the formulas, used by the calculation and printed by the
// report: e% per K, kVA and km; kW of loss per C, kVA² and km; and the power
// factor the line is taken to run at.
constexpr double kDropFactor = 0.0001;
constexpr double kLossFactor = 0.000001;
constexpr double kPowerFactor = 0.9;

} // namespace

double MvVoltage(int voltageIndex) { return kVoltages[TableIndex(voltageIndex, kMvVoltageCount)]; }

std::string MvVoltageCaption(int voltageIndex) {
    // Written with SourceSymbols(), unlike text(), which the report uses with the decimal symbol
    // in force. The caption therefore stays the same whatever that symbol is.
    return NumberToText(MvVoltage(voltageIndex), SourceSymbols()) + " kV";
}

double MvK(MvLineType type, int v, int a, int c) {
    // Each index is checked against its own dimension before either table is read. An overhead
    // conductor index of 5 throws here, even though the underground table has room for it.
    v = TableIndex(v, kMvVoltageCount), a = TableIndex(a, kMvArrangementCount), c = TableIndex(c, conductorCount(type));
    return type == MvLineType::Overhead ? kOverheadK[v][a][c] : kUndergroundK[v][a][c];
}

double MvC(MvLineType type, int v, int c) {
    v = TableIndex(v, kMvVoltageCount), c = TableIndex(c, conductorCount(type));
    return type == MvLineType::Overhead ? kOverheadC[v][c] : kUndergroundC[v][c];
}

int MvIz(MvLineType type, int v, int a, int c) {
    v = TableIndex(v, kMvVoltageCount), a = TableIndex(a, kMvArrangementCount), c = TableIndex(c, conductorCount(type));
    // The overhead capacity depends on the conductor only, yet v and a are still checked, so an
    // unselected voltage or arrangement throws for overhead lines too.
    return type == MvLineType::Overhead ? kOverheadIz[c] : kUndergroundIz[v][a][c];
}

MvCoefficients LookupMvCoefficients(MvLineType type, int voltageIndex, int arrangement, int conductor) {
    // All four lookups are evaluated before the braced result is built, so a throw from any of
    // them returns no partly filled MvCoefficients.
    return {MvK(type, voltageIndex, arrangement, conductor), MvC(type, voltageIndex, conductor),
            MvIz(type, voltageIndex, arrangement, conductor), MvVoltage(voltageIndex)};
}

std::vector<std::string> MvOverheadConductorItems() {
    return {"3x SWALLOW (AWG 3)", "3x RAVEN (AWG 1/0)", "3x PIGEON (AWG 3/0)", "3x PARTRIDGE (AWG 266)",
            "3x HAWK (AWG 477)"};
}
std::vector<std::string> MvSingleCoreCableItems() {
    return {"3x(1x50)", "3x(1x70)", "3x(1x95)", "3x(1x120)", "3x(1x150)", "3x(1x185)", "3x(1x240)"};
}
std::vector<std::string> MvThreeCoreCableItems() {
    return {"3x50+16", "3x70+16", "3x95+16", "3x120+16", "3x150+25", "3x185+25", "3x240+25"};
}

// Example: K = 1.82, S = 1000 kVA and l = 10 km give 1.82 × 0.0001 × 1000 × 10 = 1.82 %.
double MvVoltageDrop(double k, double s, double l) { return RoundToDecimals(Finite(k * kDropFactor * s * l), 4); }

// C is 1000 × R / U² of the line, so C × 10⁻⁶ × S² × l is 3 × I² × R × l with
// I = S / (√3 × U): the apparent power goes in, never the active power.
double MvPowerLoss(double c, double s, double l) {
    // Example: C = 1.348, S = 1000 kVA and l = 10 km give 1.348 × 10⁻⁶ × 1000² × 10 = 13.48 kW.
    return RoundToDecimals(Finite(c * kLossFactor * Pow(s, 2) * l), 4);
}

double MvLossPercent(double lossKw, double s) {
    // The loss is a share of S × 0.9, not of S. The 13.48 kW above with S = 1000 gives 13.48 / 900
    // × 100 ≈ 1.50 %.
    return RoundToDecimals(Finite(Div(lossKw, s * kPowerFactor) * 100), 2);
}

// kVA over kV gives amperes. Example: 1000 / (15.8 × √3) ≈ 36.54 A. The Div throws for a zero
// voltage.
double MvCurrent(double s, double u) { return RoundToDecimals(Div(s, u * std::sqrt(3.0)), 2); }

// Unlike the other results, the active power is left unrounded.
double MvActivePower(double s) { return Finite(s * kPowerFactor); }

std::string MvDropVerdict(Verdict v) {
    // AtLimit leaves the switch and returns the empty string, so a drop of exactly the limit gets
    // an empty verdict line. MvLossVerdict below works the same way.
    switch (v) {
    case Verdict::Below: return "Yüzde 7'den Küçük Olduğundan Uygun";
    case Verdict::Above: return "Yüzde 7'den Büyük Olduğundan Uygun Değil";
    case Verdict::AtLimit: break;
    }
    return "";
}

std::string MvLossVerdict(Verdict v) {
    switch (v) {
    case Verdict::Below: return "Yüzde 5'den Küçük Olduğundan Uygun";
    case Verdict::Above: return "Yüzde 5'den Büyük Olduğundan Uygun Değil";
    case Verdict::AtLimit: break;
    }
    return "";
}

std::string MvCapacitySentence(MvLineType type, const std::string& item, int iz) {
    // The two leading spaces keep the item text apart from the sentence that follows it.
    const char* middle = type == MvLineType::Overhead ? "  Çelik Özlü Alüminyum İletkenin Akım Taşıma Kapasitesi "
                                                      : "  Bakır İletkenli XLPE Kablonun Akım Taşıma Kapasitesi ";
    return item + middle + text(iz) + " Amperdir.";
}

std::string MvConductorText(MvLineType type, const std::string& item) {
    return (type == MvLineType::Overhead ? "Çelik Özlü Alüminyum Cinsi: " : "Bakır İletkenli XLPE Kablonun Cinsi: ") + item;
}

const std::string& MvLineTypeText(MvLineType type) {
    static const std::string kTexts[] = {"Havai", "Yeraltı"};
    // The enum value indexes the array directly, without TableIndex, so only the two values
    // Overhead and Underground are valid here.
    return kTexts[int(type)];
}

const std::string& MvArrangementCaption(MvLineType type, int arrangement) {
    static const std::string kCaptions[2][kMvArrangementCount] = {
        {"Mesnet İzolatörlü", "Zincir İzolatörlü Düz Tertip", "Zincir İzolatörlü Bayrak Konsollu"},
        {"Yan Yana Yatay Dizilim", "Üçgen Şeklinde Dizilim", "3x Kablo Serimi"},
    };
    // The arrangement is checked, but the type is used as an index as it stands.
    return kCaptions[int(type)][TableIndex(arrangement, kMvArrangementCount)];
}

const std::string& MvArrangementText(MvLineType type, int arrangement) {
    // Built once, on the first call, from the captions, so the option captions and the report
    // texts cannot disagree. The static initialiser calls MvArrangementCaption only with the fixed
    // indices 0 to 2.
    static const std::string kTexts[2][kMvArrangementCount] = {
        {"Hat Tertibatı Şekli: " + MvArrangementCaption(MvLineType::Overhead, 0),
         "Hat Tertibatı Şekli: " + MvArrangementCaption(MvLineType::Overhead, 1),
         "Hat Tertibatı Şekli: " + MvArrangementCaption(MvLineType::Overhead, 2)},
        {"Kablo Serim Şekli: " + MvArrangementCaption(MvLineType::Underground, 0),
         "Kablo Serim Şekli: " + MvArrangementCaption(MvLineType::Underground, 1),
         "Kablo Serim Şekli: " + MvArrangementCaption(MvLineType::Underground, 2)},
    };
    return kTexts[int(type)][TableIndex(arrangement, kMvArrangementCount)];
}

// Numbers such as u, k, c, p and the constants are formatted here. S, l and the results arrive as
// the caller's texts, so the report shows S and l exactly as typed. For the worked lines to lead
// to the printed results, in.k and in.c must be the values the results were computed with.
std::vector<std::string> MvLineReport(const MvReportInput& in) {
    const std::string u = text(in.u), p = text(in.p);
    // Written with the decimal symbol in force, like the numbers beside them;
    // the loss factor in full, as the drop factor is.
    const std::string dropFactor = text(kDropFactor), lossFactor = FormatWithPattern(kLossFactor, "0.000000");
    const std::string powerFactor = text(kPowerFactor);
    return {
        "Orta Gerilimde Gerilim Düşümü Hesabı:",
        "Enerji Nakil Hattı Şekli: " + in.lineType,
        "İşletme Gerilimi: " + u + " kV",
        in.arrangement,
        in.conductor,
        "Talep Gücü: " + in.s + " kVA",
        "Enerji Nakil Hattı Uzunluğu: " + in.l + " km",
        "--------------------------------------------",
        "Bağıl Gerilim Düşümü Hesabı:",
        // L the line's length: the I of the last lines is its current.
        "e% = " + dropFactor + " x K  x S x L",
        "e% = " + dropFactor + " x " + text(in.k) + " x " + in.s + " x " + in.l,
        "e% = " + in.drop,
        in.dropVerdict,
        "",
        "Güç Kaybı Hesabı:",
        "*P = " + lossFactor + " x C x S^2 x L",
        "*P = " + lossFactor + " x " + text(in.c) + " x " + in.s + "^2 x " + in.l,
        "*P = " + in.loss + " kW",
        "",
        "Güç Kaybı Hesabı (YÜZDE):",
        // The active power the loss is a share of, worked out where it is first used.
        "P = S x " + powerFactor,
        "P = " + in.s + " x " + powerFactor,
        "P = " + p + " kW",
        // The percentage multiplies by 100, as the calculation does.
        "*P% = (*P / P) x 100",
        "*P% = ( " + in.loss + " / " + p + " ) x 100",
        "*P% = " + in.lossPercent,
        in.lossVerdict,
        "",
        "Akım Taşıma Kapasitesi Kontrolü:",
        "I = S / ( Kök3 x İşletme Gerilimi )",
        "I = " + in.s + " / ( " + PrintedRootOfThree() + " x " + u + " )",
        "I = " + in.current,
        in.capacity,
        in.currentVerdict,
    };
}

} // namespace korvalis::voltage_drop
