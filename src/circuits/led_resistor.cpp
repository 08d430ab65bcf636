#include "circuits/led_resistor.h"

#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis {

const std::vector<LedKind>& LedKindTable() {
    static const std::vector<LedKind> table = {
        {"Standard-Standart", 2, 20},
        {"Low Current-Alçak Akım", 2, 2},
        {"High Brightness-Yüksek Parlaklık", 2, 30},
        {"Super Bright-Süper Parlaklık", 1.8, 30},
        {"Ultra Bright-Ultra Parlaklık", 1.8, 30},
        {"Standard Blue-Standart Mavi", 3.3, 30},
    };
    return table;
}

const LedKind& LedKindAt(int index) {
    const std::vector<LedKind>& table = LedKindTable();
    return table[size_t(TableIndex(index, int(table.size())))];
}

bool SourceBelowLed(double sourceVolts, double ledVolts) { return sourceVolts < ledVolts; }

double LedSeriesResistance(double sourceVolts, double ledVolts, double milliamps) {
    return Mul(Div(Finite(sourceVolts - ledVolts), milliamps), 1000);
}

double MilliampsToAmps(double milliamps) { return Div(milliamps, 1000); }

double LedResistorPower(double milliamps, double ohms) {
    return Mul(Pow(MilliampsToAmps(milliamps), 2), ohms);
}

std::vector<std::string> LedReportLines(const LedReportInput& in) {
    const std::string amps = NumberToText(in.amps);
    return {
        "LED'e Bağlanacak Seri Direnç Hesabı:",
        "Uygulanacak Gerilim: " + in.source + " Volt",
        "LED'in İhtiyaç Duyduğu Gerilim: " + in.ledVolts + " Volt",
        "LED'in İhtiyaç Duyduğu Akım: " + in.milliamps + " miliAmper = " + amps + " Amper'dir.",
        "",
        "R = (Uygulancak Gerilim - LED'in Gerilimi) / LED'in Akımı",
        "R = (" + in.source + " - " + in.ledVolts + ") / " + amps,
        "R = " + in.ohms + " Ohm",
        "",
        "W = (LED'in Akımı^2) x LED'e Bağlanacak Seri Direnç ",
        "W = (" + amps + "^2) x " + in.ohms,
        "W = " + in.watts + " Watt",
    };
}

} // namespace korvalis
