/*
 * Serves the correction-factor tables by the selection index the window holds. Temperature, soil
 * and grouping factors come from function-static tables, and the list texts are drawn from the
 * same tables, so a list and its lookup stay aligned. RequiredCapacity divides the load current by
 * the total factor the caller forms. Indexes are checked through TableIndex, while a grouping
 * without a table entry returns nullopt instead of throwing.
 */
#include "cables/correction_factors.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <algorithm>

namespace korvalis::cables {

namespace {
// Short name for the empty optional, used by the temperature rows and the grouping lookups.
constexpr std::nullopt_t none = std::nullopt;

// The range 1 to 6 matches the six entries of a GroupingRow, which are read at n − 1.
bool validN(int n) { return n >= 1 && n <= 6; }
} // namespace

// Rows are {item, PVC, XLPE}. 30 °C is the air reference, where both factors are 1.
const std::vector<TemperatureFactorRow>& AirTemperatureFactorTable() {
    static const std::vector<TemperatureFactorRow> rows = {
        {"10", 1.22, 1.15}, {"15", 1.17, 1.12}, {"20", 1.12, 1.08}, {"25", 1.06, 1.04}, {"30", 1, 1},
        {"35", 0.94, 0.96}, {"40", 0.87, 0.91}, {"45", 0.79, 0.87}, {"50", 0.71, 0.82}, {"55", 0.61, 0.76},
        {"60", 0.5, 0.71},  {"65", none, 0.65}, {"70", none, 0.58}, {"75", none, 0.5},  {"80", none, 0.41},
    };
    return rows;
}

// The ground table has the same items as the air table, with its reference (factor 1) at 20 °C.
const std::vector<TemperatureFactorRow>& GroundTemperatureFactorTable() {
    static const std::vector<TemperatureFactorRow> rows = {
        {"10", 1.1, 1.07},  {"15", 1.05, 1.04}, {"20", 1, 1},       {"25", 0.95, 0.96}, {"30", 0.89, 0.93},
        {"35", 0.84, 0.89}, {"40", 0.77, 0.85}, {"45", 0.71, 0.8},  {"50", 0.63, 0.76}, {"55", 0.55, 0.71},
        {"60", 0.45, 0.65}, {"65", none, 0.6},  {"70", none, 0.53}, {"75", none, 0.46}, {"80", none, 0.38},
    };
    return rows;
}

// The items come from the air table only, which serves both layings because both tables list 10 to
// 80. PVC stops at "60" because the rows without a PVC factor are the last four.
std::vector<std::string> TemperatureListItems(Insulation insulation) {
    std::vector<std::string> items;
    for (const TemperatureFactorRow& r : AirTemperatureFactorTable())
        if (insulation == Insulation::Xlpe || r.pvc)
            items.push_back(r.item);
    return items;
}

double TemperatureFactor(bool inGround, Insulation insulation, int index) {
    const auto& rows = inGround ? GroundTemperatureFactorTable() : AirTemperatureFactorTable();
    if (insulation == Insulation::Xlpe)
        return rows[size_t(TableIndex(index, int(rows.size())))].xlpe;
    // The PVC list ends with the last row that has a PVC factor.
    const auto pvcRows = std::count_if(rows.begin(), rows.end(), [](const TemperatureFactorRow& r) { return r.pvc.has_value(); });
    // Worked: PVC index 10 is "60" (0.5 in air), and index 11 is refused because only 11 rows have
    // a PVC factor. The dereference relies on those rows being the first ones.
    return *rows[size_t(TableIndex(index, int(pvcRows)))].pvc;
}

// 2.5 K·m/W is the reference, with factor 1.
const std::vector<SoilResistivityRow>& SoilResistivityFactorTable() {
    static const std::vector<SoilResistivityRow> rows = {
        {"1", 1.18}, {"1.5", 1.1}, {"2", 1.05}, {"2.5", 1}, {"3", 0.96},
    };
    return rows;
}

const SoilResistivityHeadings& SoilResistivityTableHeadings() {
    static const SoilResistivityHeadings h = {"Toprak Isıl Direnç Tablosu", "Toprağın Isıl Direnci (K·m/W)",
                                              "Düzeltme Katsayısı"};
    return h;
}

std::vector<std::string> SoilResistivityListItems() {
    std::vector<std::string> items;
    for (const SoilResistivityRow& r : SoilResistivityFactorTable())
        items.push_back(r.item);
    return items;
}

double SoilResistivityFactor(int index) {
    const auto& rows = SoilResistivityFactorTable();
    return rows[size_t(TableIndex(index, int(rows.size())))].factor;
}

// One row per arrangement 0 to 3 and one column per n. A single cable gives 1 in every row.
const std::vector<GroupingRow>& AirGroupingFactorTable() {
    static const std::vector<GroupingRow> rows = {
        {1, 0.8, 0.7, 0.65, 0.6, 0.57},
        {1, 0.85, 0.79, 0.75, 0.73, 0.72},
        {1, 0.88, 0.82, 0.77, 0.75, 0.73},
        {1, 0.87, 0.82, 0.8, 0.8, 0.79},
    };
    return rows;
}

std::optional<double> AirGroupingFactor(int arrangement, int n) {
    const auto& rows = AirGroupingFactorTable();
    // The arrangement is checked before n, so a bad arrangement throws even when n is also out of
    // range. Worked: arrangement 1 with n = 3 gives 0.79.
    const GroupingRow& row = rows[size_t(TableIndex(arrangement, int(rows.size())))];
    if (!validN(n))
        return none;
    return row[size_t(n - 1)];
}

const std::vector<GroundGroupingRow>& GroundGroupingFactorTable() {
    static const std::vector<GroundGroupingRow> rows = {
        {0, 0, "Kablolar Bitişik", {1, 0.75, 0.65, 0.6, 0.55, 0.5}},
        {0, 1, "Bir Kablo Çapı Kadar Boşluk Var", {1, 0.8, 0.7, 0.6, 0.55, 0.55}},
        {0, 2, "0.125 metre", {1, 0.85, 0.75, 0.7, 0.65, 0.6}},
        {0, 3, "0.25 metre", {1, 0.9, 0.8, 0.75, 0.7, 0.7}},
        {0, 4, "0.5 metre", {1, 0.9, 0.85, 0.8, 0.8, 0.8}},
        {1, 0, "Kablolar Bitişik", {1, 0.85, 0.75, 0.7, 0.65, 0.6}},
        {1, 1, "0.25 metre", {1, 0.9, 0.85, 0.8, 0.8, 0.8}},
        {1, 2, "0.5 metre", {1, 0.95, 0.9, 0.85, 0.85, 0.8}},
        {1, 3, "1.0 metre", {1, 0.95, 0.95, 0.9, 0.9, 0.9}},
        {2, 0, "Kablolar Bitişik", {1, 0.8, 0.7, 0.65, 0.6, 0.6}},
        {2, 1, "0.25 metre", {1, 0.9, 0.8, 0.75, 0.7, 0.7}},
        {2, 2, "0.5 metre", {1, 0.9, 0.85, 0.8, 0.8, 0.8}},
        {2, 3, "1.0 metre", {1, 0.95, 0.9, 0.9, 0.9, 0.9}},
    };
    return rows;
}

// Linear search on (laying, spacing). A pair the table lacks, such as laying 1 with spacing 4,
// returns nullopt just like an n outside 1 to 6. Worked: laying 0, spacing 2, n = 4 gives 0.7.
std::optional<double> GroundGroupingFactor(int laying, int spacing, int n) {
    if (!validN(n))
        return none;
    for (const GroundGroupingRow& r : GroundGroupingFactorTable())
        if (r.laying == laying && r.spacing == spacing)
            return r.factors[n - 1];
    return none;
}

// Only spacings 1 to 3 change caption with the laying; for laying 1 the result is "0.25 metre",
// "0.5 metre", "1.0 metre". A laying outside 0 to 2 leaves all three captions empty.
std::array<std::string, 3> SpacingCaptions(int laying) {
    std::array<std::string, 3> captions;
    for (const GroundGroupingRow& r : GroundGroupingFactorTable())
        if (r.laying == laying && r.spacing >= 1 && r.spacing <= 3)
            captions[r.spacing - 1] = r.spacingCaption;
    return captions;
}

std::optional<double> DifferentSectionsGroupingFactor(int n) {
    if (!validN(n))
        return none;
    // Worked: n = 3 gives 1 / 1.732 = 0.577, rounded to 0.58; n = 1 gives 1.
    return RoundToDecimals(Div(1, Sqrt(n)), 2);
}

double RequiredCapacity(double current, double totalFactor) {
    // Worked: 100 A with a total factor of 0.7 gives 142.86, rounded to 143 A.
    return RoundToDecimals(Div(current, totalFactor), 0);
}

} // namespace korvalis::cables
