/*
 * Holds the coefficient tables of low-voltage overhead lines, and computes their per-cent drop,
 * current, verdict captions and report. The six tables are reached through a case index: the
 * conductor's value × 2, plus 1 for three-phase. OverheadCaseIndex picks both the table whose
 * items a list shows and the table that LookupOverheadRow reads at the chosen list position. The
 * aluminium and twisted-cable tables are built at static initialisation from the cables module's
 * tables. OverheadLineReport prints inputs and formulas around result texts the caller has already
 * computed.
 */
#include "voltage_drop/overhead_line_drop.h"

#include "cables/cross_section.h"
#include "cables/cross_section_report.h"
#include "cables/overhead_lines.h"
#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

#include <cmath>

namespace korvalis::voltage_drop {
namespace {

// Copper, 220 V single-phase and 380 V three-phase; both share the capacities.
const std::vector<OverheadLineRow> kCopperSingle = {
    {"10", 7.38E-06, 1.49E-06, true, 93},   {"16", 4.64E-06, 1.434E-06, true, 115},
    {"25", 3.04E-06, 1.374E-06, true, 151}, {"35", 2.14E-06, 1.336E-06, true, 174},
    {"50", 1.49E-06, 1.293E-06, true, 231}, {"70", 1.12E-06, 1.24E-06, true, 282},
    {"95", 7.93E-07, 1.19E-06, true, 357},
};
// Three-phase copper repeats the single-phase capacities; only K and M differ.
const std::vector<OverheadLineRow> kCopperThree = {
    {"10", 1.237E-06, 2.55E-07, true, 93},  {"16", 7.78E-07, 2.45E-07, true, 115},
    {"25", 5.1E-07, 2.37E-07, true, 151},   {"35", 3.58E-07, 2.28E-07, true, 174},
    {"50", 2.49E-07, 2.21E-07, true, 231},  {"70", 1.88E-07, 2.11E-07, true, 282},
    {"95", 1.32E-07, 2.05E-07, true, 357},
};
// All-aluminium conductors by their code names: the single- or three-phase
// set of every conductor of the table the cross-section window reads.
std::vector<OverheadLineRow> aluminiumRows(bool threePhase) {
    std::vector<OverheadLineRow> rows;
    for (const cables::AacConductor& c : cables::AacConductorTable())
        rows.push_back({c.name.c_str(), threePhase ? c.k3 : c.k1, threePhase ? c.m3 : c.m1, true, int(c.capacity)});
    return rows;
}
const std::vector<OverheadLineRow> kAluminiumSingle = aluminiumRows(false);
const std::vector<OverheadLineRow> kAluminiumThree = aluminiumRows(true);
// Twisted aerial cable, every bundle of the cable table: no reactive term.
std::vector<OverheadLineRow> alpekRows(bool threePhase) {
    std::vector<OverheadLineRow> rows;
    for (const cables::AlpekCable& c : cables::AlpekBundleTable(threePhase))
        rows.push_back({c.item.c_str(), c.k, 0, false, int(c.capacity)});
    return rows;
}
const std::vector<OverheadLineRow> kAlpekSingle = alpekRows(false);
const std::vector<OverheadLineRow> kAlpekThree = alpekRows(true);

// The order must match OverheadCaseIndex: copper single and three, aluminium single and three,
// twisted cable single and three.
const std::vector<OverheadLineRow>* const kTables[kOverheadCaseCount] = {
    &kCopperSingle, &kCopperThree, &kAluminiumSingle, &kAluminiumThree, &kAlpekSingle, &kAlpekThree,
};

std::string text(double x) { return NumberToText(x); }

} // namespace

int OverheadCaseIndex(OverheadConductor conductor, OverheadPhase phase) {
    // The conductor's value picks a pair of tables and the phase picks the member of the pair. For
    // the value 1 and three-phase, the index is 1 × 2 + 1 = 3, the fourth table.
    return int(conductor) * 2 + (phase == OverheadPhase::Three ? 1 : 0);
}

const std::vector<OverheadLineRow>& OverheadLineCoefficientTable(int caseIndex) {
    return *kTables[TableIndex(caseIndex, kOverheadCaseCount)];
}

std::vector<std::string> OverheadSectionItems(int caseIndex) {
    std::vector<std::string> items;
    for (const OverheadLineRow& r : OverheadLineCoefficientTable(caseIndex))
        items.emplace_back(r.item);
    return items;
}

// Only the fields the row has are written. For a twisted-cable row, into.m keeps whatever an
// earlier lookup stored, which OverheadPercentDrop never reads for that conductor.
void LookupOverheadRow(int caseIndex, int listIndex, OverheadCoefficients& into) {
    const std::vector<OverheadLineRow>& rows = OverheadLineCoefficientTable(caseIndex);
    const OverheadLineRow& r = rows[size_t(TableIndex(listIndex, int(rows.size())))];
    into.k = r.k;
    if (r.hasM)
        into.m = r.m;
    into.iz = r.iz;
}

double OverheadPercentDrop(OverheadConductor conductor, double length, double power, double tangent, double k, double m) {
    // Twisted cable has no reactive term, so %V = L × K × P and M is ignored.
    if (conductor == OverheadConductor::Alpek)
        return Finite((length * k) * power);
    // Example: L = 100, P = 10000, K = 7.38E-06, M = 1.49E-06, tan φ = 0.75 give 7.38 + 1.1175 =
    // 8.4975 %, left unrounded.
    return Finite(((length * k) * power) + ((power * tangent) * (length * m)));
}

double OverheadCurrent(OverheadPhase phase, double power, double cosPhi, double voltage) {
    // A negative supply voltage would give a negative current that every
    // capacity passes.
    if (voltage < 0)
        throw CalcError("supply voltage below zero");
    // Example: single-phase 10000 W, cos φ 0.8, 220 V gives 10000 / (0.8 × 220) ≈ 56.82 A. The Div
    // throws when cos φ or the voltage is 0.
    const double base = phase == OverheadPhase::Single ? voltage : std::sqrt(3.0) * voltage;
    return RoundToDecimals(Div(power, Mul(cosPhi, base)), 2);
}

// Each factor is the table voltage of OverheadBaseVoltage divided by 100.
double OverheadVoltsFactor(OverheadPhase phase) { return phase == OverheadPhase::Single ? 2.2 : 3.8; }
double OverheadBaseVoltage(OverheadPhase phase) { return phase == OverheadPhase::Single ? 220 : 380; }

std::string OverheadCapacitySentence(OverheadConductor conductor, const std::string& item, int iz) {
    static const char* const kMiddles[] = {
        " mm² Bakır İletkenin Akım Taşıma Kapasitesi ",
        " Alüminyum İletkenin Akım Taşıma Kapasitesi ",
        " mm² Alpek Kablonun Akım Taşıma Kapasitesi ",
    };
    // The conductor's value indexes the three middles. Only the copper form adds "mm²", since the
    // other items are code names or cable texts.
    return item + kMiddles[int(conductor)] + text(iz) + " Amperdir.";
}

// The limit is passed as the text "5", and DropVerdictCaption builds the caption around it.
std::string OverheadDropVerdict(Verdict v) { return cables::DropVerdictCaption(v, "5"); }

std::string CurrentCapacityVerdict(Verdict v) {
    switch (v) {
    case Verdict::Below: return "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun";
    case Verdict::Above: return "Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil";
    case Verdict::AtLimit: break;
    }
    return "";
}

// The tangent is derived again from the cos φ text, rather than passed in, and is printed with the
// same text() formatting as the other numbers. Twisted cable prints no tangent and no reactive
// part.
std::vector<std::string> OverheadLineReport(const OverheadReportInput& in) {
    const bool alpek = in.conductor == OverheadConductor::Alpek;
    const bool single = in.phase == OverheadPhase::Single;
    const std::string u = text(in.voltage);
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
        t = text(TangentFromCosine(TextToNumber(in.cosPhi)));
        lines.push_back("Tanjant: " + t);
    }
    lines.push_back("");
    lines.push_back("");
    lines.push_back("Yüzde(%) Olarak Gerilim Düşümü Hesabı:");
    const std::string k = text(in.k);
    if (alpek) {
        lines.push_back("%V = K Katsayısı x Hat Uzunluğu x Aktif Güç");
        lines.push_back("%V = " + k + " x " + in.length + " x " + in.power);
    } else {
        lines.push_back("%V = (K Katsayısı x Hat Uzunluğu x Aktif Güç) + (M Katsayısı x Hat Uzunluğu x Reaktif Güç)");
        lines.push_back(" * Reaktif Güç = Tanjant x Aktif Güç");
        const std::string reactive =
            ") + (" + text(in.m) + " x " + in.length + " x (" + t + " x " + in.power + "))";
        // Three-phase aluminium wraps K in an extra pair of brackets; the value shown is the same.
        if (in.conductor == OverheadConductor::Aluminium && !single)
            lines.push_back("%V = ((" + k + ") x " + in.length + " x " + in.power + reactive);
        else
            lines.push_back("%V = (" + k + " x " + in.length + " x " + in.power + reactive);
    }
    lines.push_back("%V = " + in.percentDrop);
    lines.push_back(in.dropVerdict);
    lines.push_back("");
    lines.push_back("Gerilim Düşümü Hesabı:");
    // The drop in volts is taken on the voltage the coefficient table is made
    // for (220 V, 380 V), not on a voltage typed for the current: the formula
    // names and shows that voltage.
    lines.push_back("V = %V x Tablo Gerilimi / 100");
    // Example: a drop of 2 % on a three-phase line prints "V = 2 x 380 / 100" before the caller's
    // volts text.
    lines.push_back("V = " + in.percentDrop + " x " + text(OverheadBaseVoltage(in.phase)) + " / 100");
    lines.push_back("V = " + in.voltsDrop);
    lines.push_back("");
    lines.push_back("Tesisin İhtiyaç Duyduğu Akım Hesabı:");
    // The numbers as the cable reports write the current; the words are this report's own.
    const cables::ReportFormula current =
        cables::CurrentFormula(single ? cables::Phase::Single : cables::Phase::Three, in.power, u, in.cosPhi);
    // The words are written here for each phase. The numbers line comes from the cable reports'
    // formula, with the voltage as text() writes it.
    lines.push_back(single ? "I = Güç / (Gerilim x Cosinüs)" : "I = Güç / (Kare kök(3) x Gerilim x Cosinüs)");
    lines.push_back(current.numbers);
    lines.push_back("I = " + in.current);
    lines.push_back(in.capacity);
    lines.push_back(in.currentVerdict);
    return lines;
}

} // namespace korvalis::voltage_drop
