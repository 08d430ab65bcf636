/*
 * Holds the demand-factor tables as function-local statics, built on first use and returned by
 * reference, and evaluates them. A flat's demand comes from its class row and the single-flat
 * rule. A facility load's demand comes from finding its rule by load kind and kind index, then
 * taking the first tier whose upper bound covers the apparent power. The kind list of a load is
 * the run of FacilityDemandRules entries with that load, so kind indices count only those entries,
 * in table order.
 */
#include "installation/demand_tables.h"

#include <limits>
#include <stdexcept>

#include "common/checked.h"

namespace korvalis::demand {

namespace {
// Upper bound of every last tier: any finite S satisfies s <= kEnd, so the tier search ends there.
constexpr double kEnd = std::numeric_limits<double>::infinity();
}

const std::array<FlatCountClass, kFlatClassCount>& FlatCountClassTable() {
    // Row position is the class index that ClassOf and the list use. The first row's factor 0 is
    // never read, because FlatDemand returns before using it for class 0.
    static const std::array<FlatCountClass, kFlatClassCount> table{{
        //  item           limit  factor  describing text
        {"1 - 2",           2,    0,     "8kW %60 - Geri Kalanı %40"},
        {"3 - 5",           5,    0.45,  "%45"},
        {"6 - 10",         10,    0.43,  "%43"},
        {"11 - 15",        15,    0.41,  "%41"},
        {"16 - 20",        20,    0.39,  "%39"},
        {"21 - 25",        25,    0.36,  "%36"},
        {"26 - 30",        30,    0.34,  "%34"},
        {"31 - 35",        35,    0.31,  "%31"},
        {"36 - 40",        40,    0.29,  "%29"},
        {"41 - 45",        45,    0.28,  "%28"},
        {"46 - 50",        50,    0.26,  "%26"},
        {"51 - 55",        55,    0.25,  "%25"},
        {"56 - 61",        61,    0.24,  "%24"},
        {"62 ve Üstü",     kNoFlatLimit, 0.23, "%23"},
    }};
    return table;
}

const std::vector<FacilityKindRule>& FacilityDemandRules() {
    using enum FacilityLoad;
    using enum TierForm;
    // Bases worked out for the hotel rule: 10000 = 0.5 x 20000, and 42000 = 10000 + 0.4 x 80000.
    // So S = 150000 VA gives 42000 + 0.3 x 50000 = 57000 VA, then multiplied by cos phi. An
    // AsTyped first tier returns p itself up to its bound.
    static const std::vector<FacilityKindRule> rules{
        // Lighting: the tiers are in VA of S; each base is the demand of
        // the full lower tiers, so every rule is continuous.
        {Lighting, "Hastaneler", "İlk 50 kVA %40, Kalan Yük %20",
         {{50000, Apparent, 0, 0.4, 0}, {kEnd, Apparent, 20000, 0.2, 50000}}},
        {Lighting, "Otel, Motel, Tatil Köyleri", "İlk 20 kVA %50, 20-100 kVA %40, Kalan Yük %30",
         {{20000, Apparent, 0, 0.5, 0},
          {100000, Apparent, 10000, 0.4, 20000},
          {kEnd, Apparent, 42000, 0.3, 100000}}},
        {Lighting, "Depolar", "İlk 12,5 kVA %100, Kalan Yük %50",
         {{12500, AsTyped, 0, 1, 0}, {kEnd, Apparent, 12500, 0.5, 12500}}},
        {Lighting, "Diğer Tesisler", "%100", {{kEnd, AsTyped, 0, 1, 0}}},
        // Sockets
        {Sockets, "Tüm Yapılarda", "İlk 10 kVA %100, Kalan Yük %50",
         {{10000, AsTyped, 0, 1, 0}, {kEnd, Apparent, 10000, 0.5, 10000}}},
        // Elevators
        {Elevators, "Büro ve Oteller", "%100", {{kEnd, AsTyped, 0, 1, 0}}},
        {Elevators, "Okul ve Hastaneler", "%85", {{kEnd, Installed, 0, 0.85, 0}}},
        {Elevators, "Diğer Tesisler", "%55", {{kEnd, Installed, 0, 0.55, 0}}},
        // Motors and other receivers
        {Motors, "Tüm Yapılarda", "%100", {{kEnd, AsTyped, 0, 1, 0}}},
    };
    return rules;
}

namespace {

// Counts only the rules of the given load, so Elevators with kindIndex 2 is its third entry. A
// negative or too-large index finds no match and reaches the throw.
const FacilityKindRule& RuleOf(FacilityLoad load, int kindIndex) {
    int i = 0;
    for (const auto& r : FacilityDemandRules()) {
        if (r.load != load) continue;
        if (i == kindIndex) return r;
        ++i;
    }
    throw CalcError("no such facility kind");
}

const FlatCountClass& ClassOf(int classIndex) {
    // TableIndex rejects indices outside 0..13, which gives the CalcError the header promises for
    // FlatDemand, FlatLimit and FlatClassText.
    return FlatCountClassTable()[static_cast<std::size_t>(TableIndex(classIndex, kFlatClassCount))];
}

} // namespace

std::vector<std::string> FacilityKindList(FacilityLoad load) {
    std::vector<std::string> list;
    for (const auto& r : FacilityDemandRules())
        if (r.load == load) list.emplace_back(r.kind);
    return list;
}

int FacilityKindCount(FacilityLoad load) {
    int n = 0;
    for (const auto& r : FacilityDemandRules())
        n += r.load == load;
    return n;
}

int FacilityDefaultKind(FacilityLoad load) {
    // The lighting and elevator lists open on "Diğer Tesisler", their last
    // entry; the one-entry lists on that entry.
    return FacilityKindCount(load) - 1;
}

double FlatDemandRule(double p) {
    // Continuous at 8000 W, since 0.6 x 8000 = 4800. Example: p = 10000 gives 4800 + 0.4 x 2000 =
    // 5600.
    return p < 8000 ? 0.6 * p : 4800 + 0.4 * (p - 8000);
}

double FlatDemand(double p, int classIndex, bool doubleDiversity) {
    // Looked up before the class-0 shortcut so that an out-of-range index throws instead of
    // slipping through.
    const FlatCountClass& c = ClassOf(classIndex);
    // Class 0 ignores doubleDiversity and the group factor.
    if (classIndex == 0) return FlatDemandRule(p);
    // Example for class 1 (0.45) with p = 10000: with double diversity 5600 x 0.45 = 2520, without
    // it 10000 x 0.45 = 4500.
    return Mul(doubleDiversity ? FlatDemandRule(p) : p, c.groupFactor);
}

int FlatLimit(int classIndex) { return ClassOf(classIndex).flatLimit; }

std::string FlatClassText(int classIndex) { return ClassOf(classIndex).text; }

Demand FacilityDemand(double p, double cosPhi, FacilityLoad load, int kindIndex) {
    const FacilityKindRule& rule = RuleOf(load, kindIndex);
    // S is formed once and compared against every tier's bound.
    const double s = Div(p, cosPhi);
    for (const DemandTier& t : rule.tiers) {
        // Tiers are in ascending upTo order, and the first one covering S wins, so a bound value
        // such as S = 50000 belongs to the lower tier. A NaN S fails every comparison and reaches
        // the throw.
        if (!(s <= t.upTo)) continue;
        switch (t.form) {
        // The flag tells the caller that the demand equals the installed power as typed.
        case TierForm::AsTyped: return {true, p};
        case TierForm::Installed: return {false, Mul(p, t.factor)};
        case TierForm::Apparent:
            // The tier gives a demand in VA, and multiplying by cos phi returns it to W. Example
            // for hospitals, S = 100000: 20000 + 0.2 x 50000 = 30000 VA.
            return {false, Mul(t.base + Mul(t.factor, s - t.from), cosPhi)};
        }
    }
    // Reached only when no tier's bound covers S.
    throw std::logic_error("facility rule without a last tier");
}

std::string FacilityText(FacilityLoad load, int kindIndex) { return RuleOf(load, kindIndex).text; }

} // namespace korvalis::demand
