#include "converters/aux_calculations.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis::auxiliary {
namespace {

// 12 decimals of the base unit, but at least six significant digits, so a
// capacitance of a fraction of a picofarad or a time constant of a fraction
// of a nanosecond keeps its digits instead of showing as 0.
double Fine(double x) { return Finite(RoundToDecimalsKeepingDigits(Finite(x), kFineDecimals)); }
double Exp(double x) { return Finite(std::exp(Finite(x))); }
double Omega(double frequency) { return Mul(frequency, kTwoPi); }

} // namespace

double CurrentDensity(double current, double section) { return Div(current, section); }
double CurrentFromDensity(double density, double section) { return Mul(section, density); }
double SectionFromDensity(double current, double density) { return Div(current, density); }

double InductiveReactance(double inductance, double frequency) { return Mul(inductance, Omega(frequency)); }
double InductanceFromReactance(double reactance, double frequency) { return Div(reactance, Omega(frequency)); }

double CapacitiveReactance(double capacitance, double frequency) {
    return Fine(Div(1, Mul(capacitance, Omega(frequency))));
}
double CapacitanceFromReactance(double reactance, double frequency) {
    return Fine(Div(Div(1, reactance), Omega(frequency)));
}

double CapacitanceFromCharge(double charge, double voltage) { return Div(charge, voltage); }
double ChargeFromCapacitance(double capacitance, double voltage) { return Mul(voltage, capacitance); }
double VoltageFromCharge(double charge, double capacitance) { return Div(charge, capacitance); }

double EnergyFromCapacitanceVoltage(double capacitance, double voltage) {
    return Mul(Mul(capacitance, 0.5), Pow(voltage, 2));
}
double EnergyFromChargeVoltage(double charge, double voltage) { return Mul(Mul(charge, 0.5), voltage); }
double EnergyFromChargeCapacitance(double charge, double capacitance) {
    return Mul(Div(Pow(charge, 2), capacitance), 0.5);
}

double CurrentFromCharge(double charge, double time) { return Fine(Div(charge, time)); }
double ChargeFromCurrent(double current, double time) { return Fine(Mul(time, current)); }
double TimeFromCharge(double charge, double current) { return Fine(Div(charge, current)); }

double ResonanceFrequency(double inductance, double capacitance) {
    return Fine(Div(1, Mul(Sqrt(Mul(inductance, capacitance)), kTwoPi)));
}
double ResonancePartner(double frequency, double other) {
    return Fine(Div(1, Mul(Mul(Pow(frequency, 2), kFourPiSquared), other)));
}

double CoilEnergy(double inductance, double current) { return Mul(Mul(inductance, 0.5), Pow(current, 2)); }

double WavelengthFromFrequency(double kilohertz) { return Div(kWaveSpeed, kilohertz); }
double FrequencyFromWavelength(double metres) { return Div(kWaveSpeed, metres); }

const std::vector<Dielectric>& DielectricPermittivityTable() {
    static const std::vector<Dielectric> table = {
        {"HAVA", 8.854e-12},     {"LASTİK", 2.2135e-11},   {"KAĞIT", 2.2135e-11},
        {"SERAMİK", 4.427e-11},  {"CAM", 6.1978e-11},      {"MİKA", 4.427e-11},
        {"PORSELEN", 5.7551e-11}, {"BAKALİT", 4.8697e-11}, {"PARAFİNLİ KAĞIT", 2.6562e-11},
    };
    return table;
}

double DielectricPermittivity(int position) {
    const auto& table = DielectricPermittivityTable();
    return table[size_t(TableIndex(position, int(table.size())))].permittivity;
}

double PlateCapacitance(double area, double distance, double permittivity) {
    return Fine(Mul(Div(area, distance), permittivity));
}

double CoilTimeConstant(double inductance, double resistance) { return Fine(Div(inductance, resistance)); }

double CoilRisingCurrent(double voltage, double inductance, double resistance, double time) {
    const double rate = Div(1, Div(inductance, resistance));
    return Fine(Mul(Div(voltage, resistance), 1 - Exp(Mul(-time, rate))));
}

double CoilDecayingCurrent(double voltage, double inductance, double resistance, double time) {
    return Fine(Mul(Div(voltage, resistance), Exp(Mul(-time, Div(resistance, inductance)))));
}

double CapacitorTimeConstant(double resistance, double capacitance) { return Fine(Mul(resistance, capacitance)); }

double CapacitorChargingVoltage(double voltage, double timeConstant, double time) {
    return Fine(Mul(voltage, 1 - Exp(Mul(time, Div(1, -timeConstant)))));
}

double CapacitorChargingCurrent(double voltage, double resistance, double timeConstant, double time) {
    return Fine(Mul(Div(voltage, resistance), Exp(Mul(time, Div(1, -timeConstant)))));
}

double CapacitorDischargingVoltage(double voltage, double timeConstant, double time) {
    return Fine(Mul(voltage, Exp(Div(-time, timeConstant))));
}

double CapacitorDischargingCurrent(double voltage, double resistance, double timeConstant, double time) {
    return Fine(Mul(Div(-voltage, resistance), Exp(Div(-time, timeConstant))));
}

double StrandedSection(double strandDiameter, double strands) {
    const double section = Mul(Mul(strands, Div(Pow(strandDiameter, 2), 4)), kStrandPi);
    return Finite(RoundConductorSize(section, kSectionDecimals));
}

double StrandDiameter(double section, double strands) {
    const double diameter = Pow(Div(Mul(Div(section, strands), 4), kStrandPi), 0.5);
    return Finite(RoundConductorSize(diameter, kSectionDecimals));
}

double Reciprocal(double x) { return Div(1, x); }

AntennaLengths QuarterAntenna(double length) {
    const double quarter = Div(length, 4);
    return {quarter, Mul(quarter, kRadiatorFactor)};
}

std::string SusceptanceText(double susceptance) {
    return "Bobinin Süseptansı " + NumberToText(susceptance) + " Siemens'dir...";
}

std::string CoilReactanceText(double reactance) {
    return "Bobinin Endüktif Reaktansı " + NumberToText(reactance) + " Ohm'dur...";
}

std::string AntennaText(const AntennaLengths& lengths) {
    return "Girilen Anten Boyunun Dört'te Biri " + NumberToText(lengths.quarter) + " Metre(m)'dir...\n" +
           "Bu Hesaplanan Çeyrek Anten Boyunun Radyatör Boyu " + NumberToText(lengths.radiator) + " Metre(M)'dir...";
}

const std::vector<OptionRow>& OptionRows() {
    constexpr BoxLook same{nullptr, nullptr, nullptr};
    // Current and density captions, shared by the options of the first tab.
    constexpr BoxLook current{"İletkenden Geçen Akım Şiddetini Giriniz", "Akım Şiddetini Amper Cinsinden Giriniz", "A"};
    constexpr BoxLook density{"İletkenden Geçen Akım Yoğunluğunu Giriniz",
                              "Akım Yoğunluğunu Amper/MilimetreKare Cinsinden Giriniz", "A / mm²"};
    constexpr BoxLook section{"İletkenin Kesitini Giriniz", "Kesiti MilimetreKare Cinsinden Giriniz", "mm²"};
    constexpr BoxLook charge{"Kulonu Giriniz", "Elektrik Yükünü Giriniz", "C"};
    constexpr BoxLook farad{"Faradı Giriniz", "Kapasiteyi Giriniz", "F"};
    constexpr BoxLook volt{"Gerilimi Giriniz", "Gerilimi Volt Cinsinden Giriniz", "V"};
    constexpr BoxLook capCapacitance{"Kondansatörün Kapasitesini Giriniz", "Kapasiteyi Farad Cinsinden Giriniz", "F"};
    constexpr BoxLook capVoltage{"Kondansatörün Gerilimini Giriniz", "Gerilimi Volt Cinsinden Giriniz", "V"};
    constexpr BoxLook capCharge{"Kondansatörün Elektrik Yükünü Giriniz", "Kulonu Giriniz", "C"};
    constexpr BoxLook lawCharge{"Elektrik Yükünü Giriniz", "Kulon Cinsinden Giriniz", "C"};
    constexpr BoxLook lawCurrent{"Akım Şiddetini Giriniz", "Amper Cinsinden Giriniz", "A"};
    constexpr BoxLook lawTime{"Zamanı Giriniz", "Saniye Cinsinden Giriniz", "s"};
    constexpr BoxLook coil{"Bobinin Endüktansını Giriniz", "Endüktansı Henri Cinsinden Giriniz", "H"};
    constexpr BoxLook resonance{"Rezonans Frekansını Giriniz", "Frekansı Hz Cinsinden Giriniz", "Hz"};

    static const std::vector<OptionRow> rows = {
        {0, "Option1", "Akım Yoğunluğunu", current, section,
         {"Akım Yoğunluğu", "Sonuç(Amper/MilimetreKare)", "A / mm²"}, &CurrentDensity},
        {0, "Option2", "İletkenden Geçen Akım Şiddeti", density, section, {"Akımın Şiddeti", "Sonuç = Amper", "A"},
         &CurrentFromDensity},
        {0, "Option3", "İletken Kesitini", current, density, {"İletkenin Kesiti", "Sonuç = MilimetreKare", "mm²"},
         &SectionFromDensity},

        {1, "Option4", "Endüktif Reaktans",
         {"Bobinin Endüktansını Giriniz", "Bobinin Değerini Henri Cinsinden Giriniz", "H"}, same,
         {"Bobinin Endüktif Reaktansı", "Bobinin Ohm Cinsinden Direnci", "Ω"}, &InductiveReactance},
        {1, "Option5", "Endüktans",
         {"Bobinin Endüktif Reaktansını Giriniz", "Bobinin Direncini Ohm Cinsinden Giriniz", "Ω"}, same,
         {"Bobinin Endüktansı", "Bobinin Henri Cinsinden Değeri", "H"}, &InductanceFromReactance},

        {2, "Option6", "Kapasitif Reaktans",
         {"Kondansatörün Kapasitesini Giriniz", "Kondansatörün Değerini Farad Cinsinden Giriniz", "F"}, same,
         {"Kondansatörün Kapasitif Reaktansı", "Kondansatörün Ohm Cinsinden Direnci", "Ω"}, &CapacitiveReactance},
        {2, "Option7", "Kapasite",
         {"Kondansatörün Kapasitif Reaktansını Giriniz", "Kondansatörün Direncini Ohm Cinsinden Giriniz", "Ω"}, same,
         {"Kondansatörün Kapasitesi", "Kondansatörün Farad Cinsinden Değeri", "F"}, &CapacitanceFromReactance},

        {3, "Option8", "Farad", charge, volt, {"Kapasite", "Sonuç = Farad", "F"}, &CapacitanceFromCharge},
        {3, "Option9", "Kulon", farad, volt, {"Elektrik Yükü", "Sonuç = Kulon", "C"}, &ChargeFromCapacitance},
        {3, "Option10", "Volt", charge, farad, {"Gerilim", "Sonuç = Volt", "V"}, &VoltageFromCharge},

        {4, "Option11", "Kapasite ve Gerilimi Biliyorum", capCapacitance, capVoltage, same,
         &EnergyFromCapacitanceVoltage},
        {4, "Option12", "Elektrik Yükünü ve Gerilimi Biliyorum", capCharge, capVoltage, same,
         &EnergyFromChargeVoltage},
        {4, "Option13", "Elektrik Yükünü ve Kapasiteyi Biliyorum", capCharge, capCapacitance, same,
         &EnergyFromChargeCapacitance},

        {5, "Option17", "Akım Şiddeti", lawCharge, lawTime, {"Akım Şiddeti", "Sonuç = Amper", "A"},
         &CurrentFromCharge},
        {5, "Option18", "Elektrik Yükü", lawCurrent, lawTime, {"Elektrik Yükü", "Sonuç = Kulon", "C"},
         &ChargeFromCurrent},
        {5, "Option19", "Zaman", lawCharge, lawCurrent, {"Zaman", "Sonuç = Saniye", "s"}, &TimeFromCharge},

        {6, "Option14", "Rezonans Frekansını Hesaplayacağım", coil, capCapacitance,
         {"Rezonans Frekans", "Sonuç = Hz", "Hz"}, &ResonanceFrequency},
        {6, "Option15", "Endüktansı Hesaplayacağım", resonance,
         {"Kondansatörün Kapasitesini Giriniz", "Kapasitesiyi Farad Cinsinden Giriniz", "F"},
         {"Devrenin Endüktansı", "Sonuç = Henri", "H"}, &ResonancePartner},
        {6, "Option16", "Kapasiteyi Hesaplayacağım", resonance, coil, {"Devrenin Kapasitesi", "Sonuç = Farad", "F"},
         &ResonancePartner},

        // The frequency of this tab is in kilohertz, and its unit marks say so.
        {8, "Option20", "Anten Boyunu Hesaplayacağım", {"Frekansı Giriniz", "KiloHz Cinsinden Giriniz", "kHz"}, same,
         {"Antenin Boyu", "Sonuç=Metre , Not:Uygulamada 1/4 'Çeyreği' Kullanılır", "m"},
         [](double f, double) { return WavelengthFromFrequency(f); }},
        {8, "Option21", "Frekansı Hesaplayacağım", {"Antenin Boyunu Giriniz", "Metre Cinsinden Giriniz", "m"}, same,
         {"Frekans", "Sonuç=KiloHz", "kHz"}, [](double l, double) { return FrequencyFromWavelength(l); }},

        {12, "Option22", "İletkenin Kesitini Hesaplayacağım", {"Bir İletkenin Çapını Giriniz", nullptr, "mm"}, same,
         {"İletkenin Kesiti", nullptr, "mm²"}, &StrandedSection},
        {12, "Option23", "İletkenin Kesitini Çapa Çevireceğim", {"İletkenin Kesitini Giriniz", nullptr, "mm²"}, same,
         {"Bir İletkenin Çapı", nullptr, "mm"}, &StrandDiameter},
    };
    return rows;
}

} // namespace korvalis::auxiliary
