/*
 * Checks the two conductor weight tables, AAC and ACSR, cell by cell against their printed lists,
 * and the arithmetic built on them. That arithmetic is the mass of one wire over a number of
 * spans, the mass of a three-wire line, and per-type totals of a set of wires. Totals are kept per
 * list position. A callback receives each total as soon as it is summed, so a caller keeps the
 * earlier totals when a later sum overflows. Numbers are compared as NumberToText prints them, and
 * overflowing inputs must raise CalcError.
 */
#include "common/calc_error.h"
#include "common/number_format.h"
#include "network/conductor_weights.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace korvalis::conductor_weights;
using korvalis::NumberToText;

// The lists as printed: "list text|kg per metre|caption of the total".
const std::vector<std::string> kAac = {
    "ROSE (AWG 4)|0.05915|TOPLAM KG ROSE",       "LILY (AWG 3)|0.07446|TOPLAM KG LILY",
    "IRIS (AWG 2)|0.09284|TOPLAM KG IRIS",       "PANSY (AWG 1)|0.11832|TOPLAM KG PANSY",
    "POPPY (AWG 1/0)|0.14892|TOPLAM KG POPPY",   "ASTER (AWG 2/0)|0.18768|TOPLAM KG ASTER",
    "PHLOX (AWG 3/0)|0.23664|TOPLAM KG PHLOX",   "OXLIP (AWG 4/0)|0.29886|TOPLAM KG OXLIP",
};
// Nine ACSR rows against eight AAC rows, and the two lists are not in step: position 5 is AWG 2/0
// in one and AWG 3/0 in the other.
const std::vector<std::string> kAcsr = {
    "SWAN (AWG 4)|0.08731|TOPLAM KG SWAN",
    "SWALLOW (AWG 3)|0.10996|TOPLAM KG SWALLOW",
    "SPARROW (AWG 2)|0.13841|TOPLAM KG SPARROW",
    "ROBIN (AWG 1)|0.17483|TOPLAM KG ROBIN",
    "RAVEN (AWG 1/0)|0.22052|TOPLAM KG RAVEN",
    "PIGEON (AWG 3/0)|0.35078|TOPLAM KG PIGEON",
    "PARTRIDGE (AWG 266800)|0.55468|TOPLAM KG PARTRIDGE",
    "OSTRICH (AWG 300000)|0.62516|TOPLAM KG OSTRICH",
    "HAWK (AWG 477000)|0.99226|TOPLAM KG HAWK",
};

// Checks the size first, so the loop never reads past either list, then compares each row as one
// joined text.
void expectRows(const std::vector<ConductorWeight>& rows, const std::vector<std::string>& printed) {
    ASSERT_EQ(rows.size(), printed.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name + "|" + NumberToText(rows[i].kgPerMetre) + "|" + rows[i].totalCaption, printed[i]);
        // The caption names the code word that opens the list text.
        EXPECT_EQ(rows[i].totalCaption, "TOPLAM KG " + rows[i].name.substr(0, rows[i].name.find(' ')));
    }
}

TEST(ConductorWeights, EveryCellMatchesThePrintedLists) {
    expectRows(AacWeightPerMetre(), kAac);
    expectRows(AcsrWeightPerMetre(), kAcsr);
}

// A list position names its conductor; no position outside the list does.
TEST(ConductorWeights, ConductorAtAListPosition) {
    EXPECT_EQ(ConductorAt(AacWeightPerMetre(), 0).name, "ROSE (AWG 4)");
    // An exact comparison works because the row is expected to hold the same literal as the
    // printed list.
    EXPECT_EQ(ConductorAt(AacWeightPerMetre(), 7).kgPerMetre, 0.29886);
    EXPECT_EQ(ConductorAt(AcsrWeightPerMetre(), 8).totalCaption, "TOPLAM KG HAWK");
    for (const auto* table : {&AacWeightPerMetre(), &AcsrWeightPerMetre()}) {
        EXPECT_THROW(ConductorAt(*table, -1), korvalis::CalcError);
        // The size cast to int is the first index past the end.
        EXPECT_THROW(ConductorAt(*table, int(table->size())), korvalis::CalcError);
    }
}

TEST(ConductorWeights, OneWireOverTheSpans) {
    struct Case { int type; double span, spans; const char* shown; };
    const Case cases[] = {
        {0, 40, 1, "2.366"},   {7, 40, 1, "11.9544"}, {0, 40, 10, "23.66"}, {1, 40, 3, "8.9352"},
        {2, 35.5, 4, "13.18328"}, {3, 35.5, 4, "16.80144"}, {4, 35.5, 4, "21.14664"}, {5, 35.5, 4, "26.65056"},
        {6, 35.5, 4, "33.60288"}, {0, 1000, 1, "59.15"}, {7, 1000, 1, "298.86"},  {3, 40, 0, "0"},
    };
    // WireMass is span x kg per metre x spans: ROSE gives 40 x 0.05915 x 1 = 2.366, and IRIS gives
    // 35.5 x 0.09284 x 4 = 13.18328. Zero spans print "0".
    for (const Case& c : cases)
        EXPECT_EQ(NumberToText(WireMass(c.span, AacWeightPerMetre()[size_t(c.type)].kgPerMetre, c.spans)), c.shown)
            << c.type << " " << c.span << " " << c.spans;
    // 1e308 x 0.29886 x 1e308 leaves the double range and must raise CalcError.
    EXPECT_THROW(WireMass(1e308, 0.29886, 1e308), korvalis::CalcError);
}

TEST(ConductorWeights, TotalsPerTypeInWireOrder) {
    const double rose = WireMass(40, 0.05915, 1);
    // Five ROSE wires of 2.366 kg add up to 11.83 at position 0, and every other type stays
    // exactly zero.
    auto totals = TotalsPerType({0, 0, 0, 0, 0}, {rose, rose, rose, rose, rose});
    EXPECT_EQ(NumberToText(totals[0]), "11.83");
    for (size_t t = 1; t < totals.size(); ++t)
        EXPECT_EQ(totals[t], 0.0);
    // Types are list positions: one ROSE wire and two LILY wires give 7.098, and 8.9352 + 8.9352 =
    // 17.8704.
    totals = TotalsPerType({0, 1, 1}, {7.098, 8.9352, 8.9352});
    EXPECT_EQ(NumberToText(totals[0]), "7.098");
    EXPECT_EQ(NumberToText(totals[1]), "17.8704");
    totals = TotalsPerType({-1, 2}, {5, 1.5});  // a wire without a type adds nothing
    EXPECT_EQ(totals[0], 0.0);
    EXPECT_EQ(totals[2], 1.5);
}

// Each total is handed on as soon as it is summed, so the totals before an
// overflow reach the caller although the call throws.
TEST(ConductorWeights, EachTotalIsHandedOnBeforeTheNext) {
    std::vector<std::pair<int, double>> seen;
    const auto record = [&seen](int type, double total) { seen.emplace_back(type, total); };
    TotalsPerType({0, 1, 1}, {7.098, 8.9352, 8.9352}, record);
    // One call per AAC type, eight in all and in list order, including types with no wire, whose
    // total is 0.
    ASSERT_EQ(seen.size(), 8u);
    for (size_t t = 0; t < seen.size(); ++t)
        EXPECT_EQ(seen[t].first, int(t));
    EXPECT_EQ(NumberToText(seen[0].second), "7.098");
    EXPECT_EQ(NumberToText(seen[1].second), "17.8704");
    EXPECT_EQ(seen[7].second, 0.0);

    seen.clear();
    // ROSE sums to 7.098, then LILY's 1e308 + 1e308 overflows; the throw comes before any later
    // type is handed on.
    EXPECT_THROW(TotalsPerType({0, 1, 1}, {7.098, 1e308, 1e308}, record), korvalis::CalcError);
    ASSERT_EQ(seen.size(), 1u);  // the LILY sum overflows; ROSE was handed on
    EXPECT_EQ(seen[0].first, 0);
    EXPECT_EQ(NumberToText(seen[0].second), "7.098");
}

TEST(ConductorWeights, ThreeWiresOfAMediumVoltageLine) {
    const char* at40[] = {"10.4772", "13.1952", "16.6092", "20.9796", "26.4624",
                          "42.0936", "66.5616", "75.0192", "119.0712"};
    const char* at1000[] = {"261.93", "329.88", "415.23", "524.49", "661.56",
                            "1052.34", "1664.04", "1875.48", "2976.78"};
    const auto& rows = AcsrWeightPerMetre();
    for (size_t k = 0; k < rows.size(); ++k) {
        // ThreeWireMass is span x 3 x spans x kg per metre: SWAN at 40 m gives 40 x 3 x 1 x
        // 0.08731 = 10.4772, and at 1000 m it gives 261.93.
        EXPECT_EQ(NumberToText(ThreeWireMass(40, 1, rows[k].kgPerMetre)), at40[k]) << k;
        EXPECT_EQ(NumberToText(ThreeWireMass(1000, 1, rows[k].kgPerMetre)), at1000[k]) << k;
    }
    EXPECT_EQ(NumberToText(ThreeWireMass(250, 12, rows[8].kgPerMetre)), "8930.34");
    // A fractional span count is accepted: 40 x 3 x 1.5 x 0.08731 = 15.7158. For RAVEN, 35.5 x 3 x
    // 3 x 0.22052 = 70.45614.
    EXPECT_EQ(NumberToText(ThreeWireMass(40, 1.5, rows[0].kgPerMetre)), "15.7158");
    EXPECT_EQ(NumberToText(ThreeWireMass(35.5, 3, rows[4].kgPerMetre)), "70.45614");
    EXPECT_EQ(NumberToText(ThreeWireMass(40, 0, rows[4].kgPerMetre)), "0");
}

} // namespace
