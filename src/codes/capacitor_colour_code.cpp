/*
 * Turns chosen capacitor colour-band positions into the value in four units, plus the tolerance,
 * working voltage and temperature coefficient, and builds the tolerance and temperature messages.
 * Each band list is a fixed array whose names fill the UI lists in order, so a chosen row is also
 * the array index that at() maps back to a meaning, with TableIndex bounding it.
 * ReadCapacitorColours picks the branch by type: tantalum bands give microfarads and a voltage,
 * the others give picofarads, a tolerance and, on five bands, a voltage or a coefficient.
 * CapacitorTemperatureAt supplies the coefficient figure that the temperature calculation computes
 * with, while ReadCapacitorColours supplies the figure shown after "Hesapla".
 */
#include "codes/capacitor_colour_code.h"

#include "codes/capacitor_code.h"
#include "codes/code_characters.h"
#include "common/checked.h"
#include "common/number_format.h"

#include <iterator>

namespace korvalis {
namespace {

// One list row: the name shown in the list and what that colour means on the band; a row's
// position in its array is the list position.
template <class T>
struct Entry {
    const char* name;
    T meaning;
};

// A digit band's list position is its digit value, so "Siyah" at position 0 is 0 and "Beyaz" at
// position 9 is 9.
const char* const kDigitNames[] = {"Siyah", "Kahverengi", "Kırmızı", "Turuncu", "Sarı",
                                   "Yeşil", "Mavi",       "Mor",     "Gri",     "Beyaz"};

// Multipliers as powers of ten.
const Entry<int> kMultipliers[] = {{"Siyah", 0}, {"Kahverengi", 1}, {"Kırmızı", 2}, {"Turuncu", 3},
                                   {"Sarı", 4},  {"Yeşil", 5},      {"Mavi", 6},    {"Altın", -1}};
const Entry<int> kTantalumMultipliers[] = {{"Siyah", 0}, {"Kahverengi", 1}, {"Kırmızı", 2},
                                           {"Mor", -3},  {"Gri ", -2},      {"Beyaz", -1}};
// Each tolerance carries both the text put in the tolerance box and the percent used by the
// tolerance message.
const Entry<CapacitorColourTolerance> kTolerances[] = {{"Siyah", {" ± % 20", 20}},
                                                       {"Kahverengi", {" ± % 1", 1}},
                                                       {"Kırmızı", {" ± % 2", 2}},
                                                       {"Yeşil", {" ± % 5", 5}},
                                                       {"Beyaz", {" ± % 10", 10}}};
// Polyester fifth-band voltages; tantalum has its own list below.
const Entry<double> kVoltages[] = {{"Kahverengi", 100}, {"Kırmızı", 200}, {"Sarı", 400}, {"Mavi", 630}};
const Entry<double> kTantalumVoltages[] = {{"Siyah", 10}, {"Sarı", 6.3},  {"Yeşil", 16}, {"Mavi", 20},
                                           {"Gri", 25},   {"Beyaz", 3},   {"Pembe", 35}};

// Band F's coefficient: "Hesapla" writes black's figure "0." and the
// temperature calculation "0.1", the figure it computes with.
struct Temperature {
    const char* factor;
    const char* readingPpm;
    const char* ppm;
    double ppmPerDegree;
};
// Only black's row differs between readingPpm ("0.", shown by "Hesapla") and ppm ("0.1", written
// by the temperature calculation); every other row repeats its figure.
const Entry<Temperature> kTemperatures[] = {{"Siyah", {"0.10^-6 %C=(", "0.", "0.1", 0.1}},
                                            {"Kahverengi", {"-33.10^-6 %C=(", "-33", "-33", -33}},
                                            {"Kırmızı", {"-75.10^-6 %C=(", "-75", "-75", -75}},
                                            {"Turuncu", {"-150.10^-6 %C=(", "-150", "-150", -150}},
                                            {"Sarı", {"-220.10^-6 %C=(", "-220", "-220", -220}},
                                            {"Yeşil", {"-330.10^-6 %C=(", "-330", "-330", -330}},
                                            {"Mavi", {"-470.10^-6 %C=(", "-470", "-470", -470}}};
const char* const kPpmRest = " PPM)";

// Copies the names in array order, so list rows and at() positions stay aligned.
template <class T, std::size_t N>
std::vector<std::string> namesOf(const Entry<T> (&list)[N]) {
    std::vector<std::string> names;
    for (const auto& e : list)
        names.emplace_back(e.name);
    return names;
}

// The meaning at a list position, never read past the list.
template <class T, std::size_t N>
const T& at(const Entry<T> (&list)[N], int position) {
    // TableIndex throws CalcError for a position outside 0..N-1, so a bad row never reads past the
    // array.
    return list[TableIndex(position, static_cast<int>(N))].meaning;
}

// A digit band's position is its digit.
int digitAt(int position) { return TableIndex(position, static_cast<int>(std::size(kDigitNames))); }

} // namespace

std::vector<std::string> CapacitorDigitColourNames() { return {std::begin(kDigitNames), std::end(kDigitNames)}; }
std::vector<std::string> CapacitorMultiplierNames() { return namesOf(kMultipliers); }
std::vector<std::string> TantalumMultiplierNames() { return namesOf(kTantalumMultipliers); }
std::vector<std::string> CapacitorToleranceColourNames() { return namesOf(kTolerances); }
std::vector<std::string> CapacitorVoltageColourNames() { return namesOf(kVoltages); }
std::vector<std::string> TantalumVoltageColourNames() { return namesOf(kTantalumVoltages); }
std::vector<std::string> CapacitorTemperatureColourNames() { return namesOf(kTemperatures); }

CapacitorColourTolerance CapacitorColourToleranceAt(int position) { return at(kTolerances, position); }

CapacitorTemperatureBand CapacitorTemperatureAt(int position) {
    const Temperature& t = at(kTemperatures, position);
    return {{t.factor, t.ppm, kPpmRest}, t.ppmPerDegree};
}

CapacitorColourReading ReadCapacitorColours(CapacitorType type, int bandCount, const CapacitorBandChoice& bands) {
    // The two digit bands form a two-digit number: positions 4 and 7 give 47.
    const double digits = digitAt(bands.a) * 10 + digitAt(bands.b);
    CapacitorColourReading r;
    if (type == CapacitorType::Tantalum) {
        // Tantalum bands read in microfarads; there is no tolerance or temperature band.
        // The other units start from the value as its own box shows it.
        const double uf = RoundToWrittenDigits(ScaleByPowerOfTen(digits, at(kTantalumMultipliers, bands.c)));
        r.micro = NumberToText(uf);
        r.nano = NumberToText(Mul(uf, 1e3));
        r.pico = NumberToText(Mul(uf, 1e6));
        r.farad = NumberToText(Div(uf, 1e6));
        r.volts = NumberToText(at(kTantalumVoltages, bands.e));
        return r;
    }
    // Picofarad path: 47 with multiplier exponent 3 gives 47000 pF, then 47 nF, 0.047 µF and
    // 4.7e-8 F by division.
    const double pf = RoundToWrittenDigits(ScaleByPowerOfTen(digits, at(kMultipliers, bands.c)));
    r.pico = NumberToText(pf);
    r.nano = NumberToText(Div(pf, 1e3));
    r.micro = NumberToText(Div(pf, 1e6));
    r.farad = NumberToText(Div(pf, 1e12));
    // Every non-tantalum type reads band D, whatever the band count.
    r.tolerance = at(kTolerances, bands.d).text;
    // Disc ceramic never takes a fifth band; with four bands E and F are not looked up at all and
    // those boxes stay nullopt.
    const bool fiveBands = bandCount == 5 && type != CapacitorType::DiscCeramic;
    if (fiveBands && type == CapacitorType::Polyester)
        r.volts = NumberToText(at(kVoltages, bands.e));
    if (fiveBands && type == CapacitorType::Ceramic) {
        const Temperature& t = at(kTemperatures, bands.f);
        // The displayed form uses readingPpm, so black shows "0." here.
        r.temperature = CapacitorCoefficientText{t.factor, t.readingPpm, kPpmRest};
    }
    return r;
}

// One percent serves as both the below and above limit.
std::string CapacitorColourToleranceMessage(const std::string& toleranceText, double picofarads, double percent) {
    return CapacitorToleranceMessage("Seçilen Renklere Göre Bu Kondansatör'ün Toleransı " + toleranceText +
                                         "'dir. Ve Bu Değerlere Göre Sonuçlar :",
                                     picofarads, percent, percent);
}

double CapacitanceAtTemperature(double picofarads, double celsius, double ppmPerDegree) {
    // 20 °C is the reference: 1000 pF at 70 °C with -33 ppm gives 1000 + 50 × (0.001 × -33) =
    // 998.35 pF; Finite rejects a non-finite result.
    return Finite(picofarads + (celsius - 20) * (Div(picofarads, 1000000) * ppmPerDegree));
}

std::string CapacitorTemperatureMessage(const std::string& coefficientText, const std::string& celsiusText,
                                        const std::string& picofaradText, double atTemperature) {
    // Temperature and picofarad texts are put in as the caller passes them; only the computed
    // value is formatted here.
    return JoinLines({"Seçilen Renklere Göre Bu Kondansatör'ün Sıcaklık Katsayısı " + coefficientText + " Değeridir.",
                      "Girdiğiniz Kondansatör Sıcaklığı " + celsiusText + " °C (Santigrad Derece)",
                      "Renklere Göre Hesaplanan Kondansatör Değeri " + picofaradText + " PikoFarad",
                      "Kondansatör'ün Sıcaklığa Bağlı Olarak Olması Gereken Değeri " + NumberToText(atTemperature) +
                          " PikoFarad'dır..."});
}

} // namespace korvalis
