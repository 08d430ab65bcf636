#include "voltage_drop/overhead_line_report.h"

#include "cables/cross_section_report.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

namespace korvalis::voltage_drop {

std::vector<std::string> OverheadLineReport(const OverheadReportInput& in) {
    const bool alpek = in.conductor == OverheadConductor::Alpek;
    const bool single = in.phase == OverheadPhase::Single;
    const std::string u = NumberToText(in.voltage);
    std::vector<std::string> lines;
    lines.push_back("Havai Hatlarda Gerilim Düşümü Hesabı:");
    lines.push_back(single ? "Faz Durumu: Monofaze" : "Faz Durumu: Trifaze");
    lines.push_back("Gerilim: " + u + " Volt AC");
    lines.push_back("Hat Uzunluğu: " + in.length + " Metre");
    lines.push_back("Güç: " + in.power + " Watt");
    switch (in.conductor) {
    case OverheadConductor::Copper: lines.push_back("Bakır İletken Kesiti: " + in.section + " mm²"); break;
    case OverheadConductor::Aluminium: lines.push_back("Alüminyum İletken Kesiti: " + in.section); break;
    case OverheadConductor::Alpek: lines.push_back("Alpek Kablo Kesiti: " + in.section); break;
    }
    lines.push_back("Cosinüs: " + in.cosPhi);
    std::string t;
    if (!alpek) {
        t = NumberToText(TangentFromCosine(TextToNumber(in.cosPhi)));
        lines.push_back("Tanjant: " + t);
    }
    lines.push_back("");
    lines.push_back("");
    lines.push_back("Yüzde(%) Olarak Gerilim Düşümü Hesabı:");
    // The coefficients are per cent of a line at the table's voltage; on
    // another voltage the per cent is taken by (table / U)², and the formulas
    // say so. On the table's voltage they read as they always have. Which it
    // is, the voltage as written here says: a typed 220.00000000000003 is
    // written, and was calculated, as 220.
    const std::string baseText = NumberToText(cables::OverheadBaseVoltage(in.phase));
    const bool onBase = u == baseText;
    const std::string scale = onBase ? "" : " x (" + baseText + " / " + u + ")²";
    const std::string baseNote = " * Tablo Gerilimi = " + baseText + " Volt (Katsayıların Verildiği Gerilim)";
    const std::string k = NumberToText(in.k);
    if (alpek) {
        lines.push_back("%V = K Katsayısı x Hat Uzunluğu x Aktif Güç" +
                        std::string(onBase ? "" : " x (Tablo Gerilimi / Gerilim)²"));
        if (!onBase)
            lines.push_back(baseNote);
        lines.push_back("%V = " + k + " x " + in.length + " x " + in.power + scale);
    } else {
        const std::string words =
            "(K Katsayısı x Hat Uzunluğu x Aktif Güç) + (M Katsayısı x Hat Uzunluğu x Reaktif Güç)";
        lines.push_back(onBase ? "%V = " + words : "%V = (" + words + ") x (Tablo Gerilimi / Gerilim)²");
        lines.push_back(" * Reaktif Güç = Tanjant x Aktif Güç");
        if (!onBase)
            lines.push_back(baseNote);
        const std::string reactive =
            ") + (" + NumberToText(in.m) + " x " + in.length + " x (" + t + " x " + in.power + "))";
        const std::string sum = in.conductor == OverheadConductor::Aluminium && !single
                                    ? "((" + k + ") x " + in.length + " x " + in.power + reactive
                                    : "(" + k + " x " + in.length + " x " + in.power + reactive;
        lines.push_back(onBase ? "%V = " + sum : "%V = (" + sum + ")" + scale);
    }
    lines.push_back("%V = " + in.percentDrop);
    lines.push_back(in.dropVerdict);
    lines.push_back("");
    lines.push_back("Gerilim Düşümü Hesabı:");
    // The drop in volts is the per cent times the voltage over 100; on the
    // table's voltage the line names it so.
    lines.push_back(onBase ? "V = %V x Tablo Gerilimi / 100" : "V = %V x Gerilim / 100");
    lines.push_back("V = " + in.percentDrop + " x " + u + " / 100");
    lines.push_back("V = " + in.voltsDrop);
    lines.push_back("");
    lines.push_back("Tesisin İhtiyaç Duyduğu Akım Hesabı:");
    // The numbers as the cable reports write the current; the words are this report's own.
    const cables::ReportFormula current =
        cables::CurrentFormula(single ? cables::Phase::Single : cables::Phase::Three, in.power, u, in.cosPhi);
    lines.push_back(single ? "I = Güç / (Gerilim x Cosinüs)" : "I = Güç / (Kare kök(3) x Gerilim x Cosinüs)");
    lines.push_back(current.numbers);
    lines.push_back("I = " + in.current);
    lines.push_back(in.capacity);
    lines.push_back(in.currentVerdict);
    return lines;
}

} // namespace korvalis::voltage_drop
