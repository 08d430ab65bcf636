/*
 * Builds the fixed data the reference-table viewer shows: four factor tables whose cells pair a
 * control name with a text, and four table pictures of headings, column widths and rows. Each
 * factor table is assembled once, on its first call, and returned by reference for the life of the
 * program. The pictures are rebuilt on every call; two of them read their rows from the demand and
 * cable modules, so they follow those tables. Numbers stay in the source form, with "." as the
 * decimal point, and the viewer rewrites them for display.
 */
#include "power/viewer_tables.h"

#include "cables/correction_factors.h"
#include "common/number_format.h"
#include "installation/demand_tables.h"

namespace korvalis::viewer {
namespace {

// Diesel engine derating by ambient temperature (rows) and site altitude
// (columns). The cell at 50 °C and 2600 m reads 0.84: the derating only
// grows with heat and height, and the 0.94 that stood there broke that rule
// between its neighbours 0.86 and 0.81.
const char* const kDieselAltitudes[16][2] = {
    {"Text1", "0"},     {"Text2", "200"},   {"Text4", "400"},   {"Text3", "600"},
    {"Text6", "800"},   {"Text5", "1000"},  {"Text8", "1200"},  {"Text7", "1400"},
    {"Text10", "1600"}, {"Text9", "1800"},  {"Text11", "2000"}, {"Text13", "2200"},
    {"Text12", "2400"}, {"Text15", "2600"}, {"Text14", "2800"}, {"Text17", "3000"},
};
// Each pair gives a row heading's control name and its text in °C; the row order matches
// kDieselValues and kDieselValueNames.
const char* const kDieselTemperatures[6][2] = {
    {"Text21", "0"}, {"Text50", "10"}, {"Text67", "20"}, {"Text68", "30"}, {"Text69", "40"}, {"Text70", "50"},
};
// The factors as texts, one row per temperature and one column per altitude in the order of
// kDieselAltitudes; for example [5][13] is the cell at 50 °C and 2600 m.
const char* const kDieselValues[6][16] = {
    {"1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "1.00", "0.99", "0.98", "0.98", "0.97", "0.97", "0.96", "0.94"},  // 0 °C
    {"1.00", "1.00", "1.00", "1.00", "1.00", "0.99", "0.99", "0.98", "0.98", "0.98", "0.97", "0.97", "0.96", "0.96", "0.94", "0.91"},  // 10 °C
    {"1.00", "1.00", "1.00", "0.99", "0.99", "0.98", "0.98", "0.98", "0.97", "0.97", "0.96", "0.96", "0.95", "0.93", "0.91", "0.88"},  // 20 °C
    {"1.00", "0.99", "0.99", "0.98", "0.98", "0.97", "0.97", "0.97", "0.96", "0.96", "0.95", "0.94", "0.92", "0.90", "0.88", "0.85"},  // 30 °C
    {"1.00", "0.98", "0.98", "0.97", "0.97", "0.96", "0.96", "0.96", "0.95", "0.95", "0.94", "0.91", "0.89", "0.87", "0.84", "0.82"},  // 40 °C
    {"0.99", "0.97", "0.97", "0.96", "0.96", "0.95", "0.95", "0.95", "0.94", "0.93", "0.91", "0.88", "0.86", "0.84", "0.81", "0.79"},  // 50 °C
};
// The control name of each cell in kDieselValues, at the same row and column; a name's number need
// not follow the cell's position.
const char* const kDieselValueNames[6][16] = {
    {"Text37", "Text38", "Text24", "Text23", "Text26", "Text25", "Text28", "Text27", "Text30", "Text29", "Text31", "Text33", "Text32", "Text35", "Text34", "Text36"},
    {"Text48", "Text49", "Text18", "Text16", "Text20", "Text19", "Text39", "Text22", "Text41", "Text40", "Text42", "Text44", "Text43", "Text46", "Text45", "Text47"},
    {"Text65", "Text66", "Text52", "Text51", "Text54", "Text53", "Text56", "Text55", "Text58", "Text57", "Text59", "Text61", "Text60", "Text63", "Text62", "Text64"},
    {"Text85", "Text86", "Text72", "Text71", "Text74", "Text73", "Text76", "Text75", "Text78", "Text77", "Text79", "Text81", "Text80", "Text83", "Text82", "Text84"},
    {"Text101", "Text102", "Text88", "Text87", "Text90", "Text89", "Text92", "Text91", "Text94", "Text93", "Text95", "Text97", "Text96", "Text99", "Text98", "Text100"},
    {"Text117", "Text118", "Text104", "Text103", "Text106", "Text105", "Text108", "Text107", "Text110", "Text109", "Text111", "Text113", "Text112", "Text115", "Text114", "Text116"},
};

// The one-row tables written as a single literal: a panel, a target box, the column headings and
// the values under them.
struct SmallTable {
    const char* panel;
    const char* target;
    std::vector<FactorCell> headings;
    std::vector<FactorCell> values;
};

// Gives no row headings and wraps the values in one row, so values.size() is 1 and values[0] lines
// up with columnHeadings.
FactorTable oneRow(const SmallTable& t) {
    return FactorTable{t.panel, t.target, t.headings, {}, {t.values}};
}

} // namespace

// The static is set up once on the first call, and every later call returns the same object.
const FactorTable& DieselDeratingTable() {
    static const FactorTable table = [] {
        // Frame1 is the viewer's panel, and Text2 is the generator window's box that receives a
        // picked factor.
        FactorTable t{"Frame1", "Text2", {}, {}, {}};
        for (const auto& h : kDieselAltitudes)
            t.columnHeadings.push_back({h[0], h[1]});
        // Row headings and value rows are added in step, so values[r] belongs to rowHeadings[r]
        // and holds 16 cells that line up with the 16 column headings.
        for (int r = 0; r < 6; ++r) {
            t.rowHeadings.push_back({kDieselTemperatures[r][0], kDieselTemperatures[r][1]});
            std::vector<FactorCell> row;
            for (int c = 0; c < 16; ++c)
                row.push_back({kDieselValueNames[r][c], kDieselValues[r][c]});
            t.values.push_back(row);
        }
        return t;
    }();
    return table;
}

const FactorTable& LoadPowerFactorTable() {
    // A one-row table: seven power-factor headings from 1 down to 0, each over its factor, and a
    // pick goes to Text3.
    static const FactorTable table = oneRow({"Frame2", "Text3",
        {{"Text124", "1"}, {"Text125", "0.8"}, {"Text120", "0.7"}, {"Text119", "0.6"}, {"Text122", "0.5"},
         {"Text121", "0.3"}, {"Text123", "0"}},
        {{"Text131", "1.00"}, {"Text132", "1.00"}, {"Text127", "0.93"}, {"Text126", "0.88"}, {"Text129", "0.84"},
         {"Text128", "0.82"}, {"Text130", "0.80"}}});
    return table;
}

const FactorTable& AmbientTemperatureFactorTable() {
    // Six ambient temperatures, 30 to 55, each over its factor, and a pick goes to Text4.
    static const FactorTable table = oneRow({"Frame3", "Text4",
        {{"Text141", "30"}, {"Text140", "35"}, {"Text145", "40"}, {"Text146", "45"}, {"Text143", "50"},
         {"Text144", "55"}},
        {{"Text134", "1.04"}, {"Text133", "1.00"}, {"Text138", "1.00"}, {"Text139", "0.96"}, {"Text136", "0.93"},
         {"Text137", "0.90"}}});
    return table;
}

const FactorTable& AltitudeFactorTable() {
    // Five altitude bands, given as "<" limits, each over its factor, and a pick goes to Text5.
    static const FactorTable table = oneRow({"Frame4", "Text5",
        {{"Text149", "<1000"}, {"Text150", "<1500"}, {"Text142", "<2000"}, {"Text135", "<2500"},
         {"Text148", "<3000"}},
        {{"Text155", "1.00"}, {"Text156", "0.96"}, {"Text152", "0.93"}, {"Text151", "0.90"}, {"Text154", "0.86"}}});
    return table;
}

// Usual values for a first estimate of an earth electrode; a measured value
// of the site always takes precedence.
TablePicture SoilResistivityPicture() {
    // One untitled block with two columns in a 3:2 width ratio, followed by a footnote.
    return {"Toprak Cinsine Göre Özgül Direnç Değerleri",
            {{"",
              {"Toprak Cinsi", "Özgül Direnç ρ (Ω·m)"},
              {3, 2},
              {{"Bataklık, turba", "30"},
               {"Killi toprak, tarla toprağı", "100"},
               {"Nemli kum", "200"},
               {"Nemli çakıl", "500"},
               {"Kuru kum", "1000"},
               {"Kuru çakıl", "1000"},
               {"Taşlı zemin", "3000"}}}},
            "Ölçülmüş değer varsa hesapta o kullanılmalıdır."};
}

// The usual reflectances of room surfaces, in the bands the lumen method
// distinguishes for ceiling, walls and floor.
TablePicture SurfaceReflectancePicture() {
    // The first column repeats the surface name on every row, so each row can be read on its own;
    // the widths are 2:6:2.
    return {"Tavan, Duvar ve Zemin Yüzeylerinin Yansıtma Katsayıları",
            {{"",
              {"Yüzey", "Renk / Malzeme", "Yansıtma (%)"},
              {2, 6, 2},
              {{"Tavan", "Beyaz boya, beyaz alçı", "80"},
               {"Tavan", "Açık renkli boya", "70"},
               {"Tavan", "Orta renkli boya, açık renkli ahşap", "50"},
               {"Tavan", "Koyu renkli yüzey", "30"},
               {"Duvar", "Beyaz, çok açık renkli boya", "70"},
               {"Duvar", "Açık renkli boya, açık renkli fayans", "50"},
               {"Duvar", "Orta renkli boya, ahşap kaplama", "30"},
               {"Duvar", "Koyu renkli boya, tuğla, beton", "10"},
               {"Zemin", "Açık renkli karo, mermer", "30"},
               {"Zemin", "Parke, halı, koyu renkli döşeme", "10"}}}},
            "Değerler temiz yüzeyler içindir; kirlenme ile azalır."};
}

// The load schedule's demand rules as a reader looks them up: the flat-count
// classes of a dwelling building in two halves, the facility rules under them.
TablePicture SimultaneityFactorPicture() {
    const auto& classes = demand::FlatCountClassTable();
    // Rounds up, so the first half takes the extra class when the count is odd; with 7 classes the
    // blocks hold 0–3 and 4–6.
    const size_t half = (classes.size() + 1) / 2;
    TablePicture picture{"Eşzamanlılık Katsayıları", {}, ""};
    // The two flat blocks do not set startsBand, so they share the first band side by side.
    for (size_t from : {size_t(0), half}) {
        PictureBlock flats{from == 0 ? "Konutlarda Daire Sayısına Göre" : "Konutlarda Daire Sayısına Göre (devam)",
                           {"Daire Sayısı", "Eşzamanlılık Katsayısı"},
                           {2, 3},
                           {}};
        // The min keeps the second block inside the list when the count is odd.
        for (size_t i = from; i < std::min(classes.size(), from + half); ++i)
            flats.rows.push_back({classes[i].item, classes[i].text});
        picture.blocks.push_back(flats);
    }
    const char* const loads[] = {"Aydınlatma", "Priz", "Asansör", "Motor ve Diğer Alıcılar"};
    // The trailing true starts a new band, so the facility rules appear below both flat blocks
    // across the full width.
    PictureBlock facility{"Tesislerde", {"Yük Cinsi", "Tesis", "Eşzamanlılık Katsayısı"}, {4, 5, 9}, {}, true};
    for (const demand::FacilityKindRule& rule : demand::FacilityDemandRules())
        facility.rows.push_back({loads[int(rule.load)], rule.kind, rule.text});
    picture.blocks.push_back(facility);
    return picture;
}

TablePicture SoilThermalResistivityPicture() {
    const cables::SoilResistivityHeadings& h = cables::SoilResistivityTableHeadings();
    PictureBlock block{"", {h.resistivity, h.factor}, {3, 2}, {}};
    for (const cables::SoilResistivityRow& row : cables::SoilResistivityFactorTable())
        block.rows.push_back({row.item, NumberToText(row.factor, SourceSymbols())});
    return {h.title, {block}, "Toprak içindeki kablolar için akım taşıma kapasitesi düzeltme katsayıları."};
}

} // namespace korvalis::viewer
