/*
 * Computes overhead-line voltage drop and current from per-case coefficient tables. Six tables are
 * indexed by conductor × 2 + phase: the copper rows are written out here, and the aluminium and
 * twisted-cable rows are copied at static initialisation from AacConductorTable and
 * AlpekBundleTable. A caller takes a case index from OverheadCaseIndex and fills its list from
 * OverheadSectionItems. It then reads k, m and capacity with LookupOverheadRow and computes the
 * per-cent drop, which is rescaled from the 220 or 380 V table base to the actual voltage. The
 * caption functions render the verdicts.
 */
#include "cables/overhead_line_drop.h"

#include "cables/cross_section.h"
#include "cables/overhead_lines.h"
#include "common/calc_error.h"
#include "common/checked.h"
#include "common/exact_digits.h"
#include "common/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace korvalis::cables {
namespace {

// Copper, 220 V single-phase and 380 V three-phase; both share the capacities.
const std::vector<OverheadLineRow> kCopperSingle = {
    {"10", 7.38E-06, 1.49E-06, true, 93},   {"16", 4.64E-06, 1.434E-06, true, 115},
    {"25", 3.04E-06, 1.374E-06, true, 151}, {"35", 2.14E-06, 1.336E-06, true, 174},
    {"50", 1.49E-06, 1.293E-06, true, 231}, {"70", 1.12E-06, 1.24E-06, true, 282},
    {"95", 7.93E-07, 1.19E-06, true, 357},
};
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
    for (const AacConductor& c : AacConductorTable())
        rows.push_back({c.name.c_str(), threePhase ? c.k3 : c.k1, threePhase ? c.m3 : c.m1, true, int(c.capacity)});
    return rows;
}
const std::vector<OverheadLineRow> kAluminiumSingle = aluminiumRows(false);
const std::vector<OverheadLineRow> kAluminiumThree = aluminiumRows(true);
// Twisted aerial cable, every bundle of the cable table: no reactive term.
std::vector<OverheadLineRow> alpekRows(bool threePhase) {
    std::vector<OverheadLineRow> rows;
    for (const AlpekCable& c : AlpekBundleTable(threePhase))
        rows.push_back({c.item.c_str(), c.k, 0, false, int(c.capacity)});
    return rows;
}
const std::vector<OverheadLineRow> kAlpekSingle = alpekRows(false);
const std::vector<OverheadLineRow> kAlpekThree = alpekRows(true);

// The order has to follow OverheadCaseIndex: conductor value 1 three-phase gives 1×2+1 = 3, which
// is kAluminiumThree.
const std::vector<OverheadLineRow>* const kTables[kOverheadCaseCount] = {
    &kCopperSingle, &kCopperThree, &kAluminiumSingle, &kAluminiumThree, &kAlpekSingle, &kAlpekThree,
};

std::string text(double x) { return NumberToText(x); }

// The per cent as written times the table's voltage B over 100, worked out
// exactly: its at most 15 written digits times B's are exact in 128 bits,
// then taken to 15 significant digits, an exact half to the even digit.
double writtenPercentTimesBase(double percent, double base) {
    // Written with the source symbols, so the digits are parsed with "." as the decimal point and
    // "E" for the exponent whatever symbol is in force.
    const std::string t = NumberToText(percent, SourceSymbols());  // "-1.25", "1E+15", "2.5E-05"
    size_t i = t[0] == '-' ? 1 : 0;
    std::uint64_t written = 0;
    int exponent = 0;
    // Digits accumulate into written, and each digit after the point lowers the exponent: "-1.25"
    // gives 125 and -2.
    for (bool fraction = false; i < t.size() && t[i] != 'E'; ++i) {
        if (t[i] == '.') {
            fraction = true;
            continue;
        }
        written = written * 10 + std::uint64_t(t[i] - '0');
        exponent -= fraction ? 1 : 0;
    }
    if (i < t.size())
        exponent += std::atoi(t.c_str() + i + 1);
    // base is 220 or 380: n = digits × base, × 10^(exponent - 2).
    unsigned __int128 n = static_cast<unsigned __int128>(written) * std::uint64_t(base);
    // The division by 100 goes into the exponent. For example, 1.25 with base 220 gives 27500 ×
    // 10^-4, which is 2.75 V.
    exponent -= 2;
    constexpr std::uint64_t kFifteenDigits = 1'000'000'000'000'000;
    unsigned __int128 scale = 1;
    // Low digits are split off into scale until fewer than 15 significant digits remain, with the
    // exponent raised to compensate.
    while (n / scale >= kFifteenDigits) {
        scale *= 10;
        ++exponent;
    }
    std::uint64_t kept = std::uint64_t(n / scale);
    const unsigned __int128 rest = n % scale;
    // Rounds half to even: a remainder of exactly half the scale raises only an odd kept value.
    if (2 * rest > scale || (2 * rest == scale && kept % 2 == 1))
        ++kept;
    const double volts = DecimalToDouble(kept, exponent);
    return t[0] == '-' ? -volts : volts;
}

} // namespace

int OverheadCaseIndex(OverheadConductor conductor, OverheadPhase phase) {
    // For example, Alpek three-phase is 2×2+1 = 5, which is kAlpekThree.
    return int(conductor) * 2 + (phase == OverheadPhase::Three ? 1 : 0);
}

const std::vector<OverheadLineRow>& OverheadLineCoefficientTable(int caseIndex) {
    // TableIndex checks the case index against the six tables.
    return *kTables[TableIndex(caseIndex, kOverheadCaseCount)];
}

std::vector<std::string> OverheadSectionItems(int caseIndex) {
    std::vector<std::string> items;
    for (const OverheadLineRow& r : OverheadLineCoefficientTable(caseIndex))
        items.emplace_back(r.item);
    return items;
}

void LookupOverheadRow(int caseIndex, int listIndex, OverheadCoefficients& into) {
    const std::vector<OverheadLineRow>& rows = OverheadLineCoefficientTable(caseIndex);
    // The list index is checked against this table's row count before the row is read.
    const OverheadLineRow& r = rows[size_t(TableIndex(listIndex, int(rows.size())))];
    into.k = r.k;
    // Without a reactive term, into.m keeps whatever value it held before.
    if (r.hasM)
        into.m = r.m;
    into.iz = r.iz;
}

double OverheadPercentDrop(OverheadConductor conductor, double length, double power, double tangent, double k, double m) {
    // Alpek uses L × k × P alone; the other conductors add P × tan φ × L × m, with the products
    // grouped as shown.
    if (conductor == OverheadConductor::Alpek)
        return Finite((length * k) * power);
    return Finite(((length * k) * power) + ((power * tangent) * (length * m)));
}

double OverheadCurrent(OverheadPhase phase, double power, double cosPhi, double voltage) {
    // A negative supply voltage would give a negative current that every
    // capacity passes.
    if (voltage < 0)
        throw CalcError("supply voltage below zero");
    // For example, 10000 W at 380 V three-phase with cos φ 0.8 gives 10000 / (0.8 × 658.18) ≈
    // 18.99 A.
    const double base = phase == OverheadPhase::Single ? voltage : std::sqrt(3.0) * voltage;
    return RoundToDecimals(Div(power, Mul(cosPhi, base)), 2);
}

// The table coefficients hold for 220 V single-phase and 380 V three-phase.
double OverheadBaseVoltage(OverheadPhase phase) { return phase == OverheadPhase::Single ? 220 : 380; }

double OverheadPercentAtVoltage(OverheadPhase phase, double voltage, double basePercent) {
    const double base = OverheadBaseVoltage(phase);
    const double u = Positive(voltage);
    // A zero drop, or a voltage equal to the base, is returned as it is. Otherwise the result is
    // percent × base² / U²: 2 % from the 220 V table at 230 V gives about 1.83 %.
    if (FullPrecision(basePercent) == 0 || u == base)
        return basePercent;
    return QuotientToWrittenDigits({basePercent, base, base}, {u, u});
}

double OverheadVoltsAtVoltage(OverheadPhase phase, double voltage, double basePercent) {
    const double base = OverheadBaseVoltage(phase);
    const double u = Positive(voltage);
    // A zero drop gives 0 V without any division.
    if (FullPrecision(basePercent) == 0)
        return 0;
    if (u == base)
        return writtenPercentTimesBase(basePercent, base);
    // Otherwise the volts are percent × base² / (100 × U): 2 % from the 220 V table at 230 V gives
    // about 4.21 V.
    return QuotientToWrittenDigits({basePercent, base, base}, {100, u});
}

std::string OverheadCapacitySentence(OverheadConductor conductor, const std::string& item, int iz) {
    // Indexed by int(conductor): copper, aluminium, Alpek. The aluminium item is a code name, so
    // its text has no "mm²".
    static const char* const kMiddles[] = {
        " mm² Bakır İletkenin Akım Taşıma Kapasitesi ",
        " Alüminyum İletkenin Akım Taşıma Kapasitesi ",
        " mm² Alpek Kablonun Akım Taşıma Kapasitesi ",
    };
    return item + kMiddles[int(conductor)] + text(iz) + " Amperdir.";
}

// The overhead-line drop limit is fixed at 5 per cent.
std::string OverheadDropVerdict(Verdict v) { return DropVerdictCaption(v, "5"); }

std::string CurrentCapacityVerdict(Verdict v) {
    switch (v) {
    case Verdict::Below: return "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun";
    case Verdict::Above: return "Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil";
    case Verdict::AtLimit: break;
    }
    // AtLimit falls through to the empty caption.
    return "";
}

} // namespace korvalis::cables
