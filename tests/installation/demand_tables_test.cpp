#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "installation/demand_tables.h"

using namespace korvalis::demand;

namespace {

// A second copy of the class list, generated once from the rule table.
struct ClassRow {
    int index;
    const char* item;
    int limit;
    double factor;
    const char* text;
};
const ClassRow kClasses[] = {
    {0, "1 - 2", 2, 0, "8kW %60 - Geri Kalanı %40"},
    {1, "3 - 5", 5, 0.45, "%45"},
    {2, "6 - 10", 10, 0.43, "%43"},
    {3, "11 - 15", 15, 0.41, "%41"},
    {4, "16 - 20", 20, 0.39, "%39"},
    {5, "21 - 25", 25, 0.36, "%36"},
    {6, "26 - 30", 30, 0.34, "%34"},
    {7, "31 - 35", 35, 0.31, "%31"},
    {8, "36 - 40", 40, 0.29, "%29"},
    {9, "41 - 45", 45, 0.28, "%28"},
    {10, "46 - 50", 50, 0.26, "%26"},
    {11, "51 - 55", 55, 0.25, "%25"},
    {12, "56 - 61", 61, 0.24, "%24"},
    {13, "62 ve Üstü", kNoFlatLimit, 0.23, "%23"},  // 62 and any number above
};

TEST(FlatCountClassTable, EveryCellMatchesTheSecondCopy) {
    const auto& table = FlatCountClassTable();
    ASSERT_EQ(table.size(), std::size(kClasses));
    for (const ClassRow& r : kClasses) {
        SCOPED_TRACE(r.item);
        const FlatCountClass& c = table[r.index];
        EXPECT_STREQ(c.item, r.item);
        EXPECT_EQ(c.flatLimit, r.limit);
        EXPECT_EQ(c.groupFactor, r.factor);
        EXPECT_STREQ(c.text, r.text);
        EXPECT_EQ(FlatLimit(r.index), r.limit);
        EXPECT_EQ(FlatClassText(r.index), r.text);
        // Without double diversity a grouped class scales the power itself.
        if (r.index > 0) {
            EXPECT_EQ(FlatDemand(10000, r.index, false), 10000 * r.factor);
        }
    }
    EXPECT_THROW(FlatLimit(14), korvalis::CalcError);
    EXPECT_THROW(FlatLimit(-1), korvalis::CalcError);
}

TEST(FlatDemand, SingleFlatRuleAndGroups) {
    struct Case {
        double p;
        int cls;
        bool dd;
        double d;
    } cases[] = {
        {8000, 0, false, 4800},   {7999, 0, false, 7999 * 0.6}, {10000, 0, false, 5600},
        {10000, 0, true, 5600},   {10000, 1, false, 4500},       {10000, 1, true, 5600 * 0.45},
        {0, 0, false, 0},         {8000, 13, true, 4800 * 0.23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(FlatDemand(c.p, c.cls, c.dd), c.d);
    }
    EXPECT_DOUBLE_EQ(FlatDemandRule(7999), 4799.4);
}

// A second copy of the facility kind lists with the entry each opens on.
struct KindListRow {
    FacilityLoad load;
    std::vector<std::string> kinds;
    std::string selected;
};

TEST(FacilityDemandRules, KindListsAndTextsMatchTheSecondCopy) {
    const KindListRow lists[] = {
        {FacilityLoad::Lighting, {"Hastaneler", "Otel, Motel, Tatil Köyleri", "Depolar", "Diğer Tesisler"}, "Diğer Tesisler"},
        {FacilityLoad::Sockets, {"Tüm Yapılarda"}, "Tüm Yapılarda"},
        {FacilityLoad::Elevators, {"Büro ve Oteller", "Okul ve Hastaneler", "Diğer Tesisler"}, "Diğer Tesisler"},
        {FacilityLoad::Motors, {"Tüm Yapılarda"}, "Tüm Yapılarda"},
    };
    for (const KindListRow& l : lists) {
        auto got = FacilityKindList(l.load);
        EXPECT_EQ(got, l.kinds);
        EXPECT_EQ(got.at(FacilityDefaultKind(l.load)), l.selected);
    }
    struct TextRow {
        FacilityLoad load;
        int kind;
        const char* text;
    } texts[] = {
        {FacilityLoad::Lighting, 0, "İlk 50 kVA %40, Kalan Yük %20"},
        {FacilityLoad::Lighting, 1, "İlk 20 kVA %50, 20-100 kVA %40, Kalan Yük %30"},
        {FacilityLoad::Lighting, 2, "İlk 12,5 kVA %100, Kalan Yük %50"},
        {FacilityLoad::Lighting, 3, "%100"},
        {FacilityLoad::Sockets, 0, "İlk 10 kVA %100, Kalan Yük %50"},
        {FacilityLoad::Elevators, 0, "%100"},
        {FacilityLoad::Elevators, 1, "%85"},
        {FacilityLoad::Elevators, 2, "%55"},
        {FacilityLoad::Motors, 0, "%100"},
    };
    for (const TextRow& t : texts) EXPECT_EQ(FacilityText(t.load, t.kind), t.text);
    EXPECT_EQ(FacilityDemandRules().size(), std::size(texts));
    EXPECT_THROW(FacilityText(FacilityLoad::Sockets, 1), korvalis::CalcError);
}

// Every tier checked at its threshold and on each side, against the rules
// written out independently here (S in VA, c = cos phi).
TEST(FacilityDemandRules, EveryTierAtAndAroundItsThresholds) {
    using L = FacilityLoad;
    struct Case {
        L load;
        int kind;
        double s;   // apparent power aimed at
        double c;
        bool asTyped;
        double d;   // expected demand (for as-typed: the installed power)
    };
    auto hosp = [](double s, double c) { return s <= 50000 ? 0.4 * s * c : (20000 + 0.2 * (s - 50000)) * c; };
    auto hotel = [](double s, double c) {
        return s <= 20000 ? 0.5 * s * c
               : s <= 100000 ? (10000 + 0.4 * (s - 20000)) * c
                             : (42000 + 0.3 * (s - 100000)) * c;
    };
    const Case cases[] = {
        {L::Lighting, 0, 40000, 1, false, hosp(40000, 1)},
        {L::Lighting, 0, 50000, 1, false, 20000},
        {L::Lighting, 0, 60000, 1, false, 22000},
        {L::Lighting, 0, 62500, 0.8, false, hosp(62500, 0.8)},
        {L::Lighting, 1, 20000, 1, false, 10000},
        {L::Lighting, 1, 20001, 1, false, hotel(20001, 1)},
        {L::Lighting, 1, 100000, 1, false, 42000},
        {L::Lighting, 1, 110000, 1, false, 45000},
        {L::Lighting, 1, 100000, 0.5, false, 21000},
        {L::Lighting, 2, 12500, 1, true, 12500},
        {L::Lighting, 2, 14500, 1, false, 13500},
        {L::Lighting, 2, 20000, 0.5, false, (12500 + 0.5 * 7500) * 0.5},
        {L::Lighting, 3, 5000, 1, true, 5000},
        {L::Lighting, 3, 900000, 1, true, 900000},
        {L::Sockets, 0, 10000, 1, true, 10000},
        {L::Sockets, 0, 12000, 1, false, 11000},
        {L::Sockets, 0, 12500, 0.8, false, (10000 + 0.5 * 2500) * 0.8},
        {L::Elevators, 0, 7000, 1, true, 7000},
        {L::Elevators, 1, 1000, 1, false, 850},
        {L::Elevators, 2, 1000, 1, false, 550},
        {L::Elevators, 2, 1000, 0.5, false, 0.55 * 500},
        {L::Motors, 0, 123456, 1, true, 123456},
    };
    for (const Case& k : cases) {
        const double p = k.s * k.c;
        SCOPED_TRACE(std::to_string(static_cast<int>(k.load)) + "/" + std::to_string(k.kind) + " S=" +
                     std::to_string(k.s));
        Demand d = FacilityDemand(p, k.c, k.load, k.kind);
        EXPECT_EQ(d.asTyped, k.asTyped);
        EXPECT_NEAR(d.value, k.d, 1e-9 * std::max(1.0, k.d));
    }
}

TEST(FacilityDemandRules, HospitalAtItsThresholdStaysInTheLowerTier) {
    // S exactly 50000 VA: D = 0.4 P exactly.
    EXPECT_EQ(FacilityDemand(50000, 1, FacilityLoad::Lighting, 0).value, 20000);
    EXPECT_EQ(FacilityDemand(40000, 0.8, FacilityLoad::Lighting, 0).value, 0.4 * (40000 / 0.8) * 0.8);
}

TEST(FacilityDemandRules, ZeroCosineFails) {
    EXPECT_THROW(FacilityDemand(1000, 0, FacilityLoad::Motors, 0), korvalis::CalcError);
}

} // namespace
