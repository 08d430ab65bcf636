/*
 * Checks the viewer's fixed reference tables against an independent list of expected cells. All
 * headings and values of the four factor tables are gathered by name through cellsOf and compared
 * with kCellCopy, with one entry overridden. Further tests check each table's panel, target, cell
 * counts and rectangular shape, read the derating grid by row and column, and require its values
 * never to rise along a row or down a column. The text pictures are checked for titles and rows as
 * wide as their columns, the demand and soil pictures row by row, and the soil picture again under
 * Turkish number symbols.
 */
#include "common/number_symbols_guard.h"
#include "power/viewer_tables.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using namespace korvalis::viewer;

// Pairs a cell name with its expected text; the array is loaded into a map by name, so its order
// matters only for reading it.
struct NamedText {
    const char* name;
    const char* text;
};

// Every heading and value cell of the four factor tables, a second copy
// generated once from the tables as written down, in their reading order.
const NamedText kCellCopy[] = {
    // Frame1 headings
    {"Text1", "0"}, {"Text2", "200"}, {"Text4", "400"}, {"Text3", "600"}, {"Text6", "800"}, {"Text5", "1000"},
    {"Text8", "1200"}, {"Text7", "1400"}, {"Text10", "1600"}, {"Text9", "1800"}, {"Text11", "2000"},
    {"Text13", "2200"}, {"Text12", "2400"}, {"Text15", "2600"}, {"Text14", "2800"}, {"Text17", "3000"},
    {"Text21", "0"}, {"Text50", "10"}, {"Text67", "20"}, {"Text68", "30"}, {"Text69", "40"}, {"Text70", "50"},
    // Frame1 values
    {"Text37", "1.00"}, {"Text38", "1.00"}, {"Text24", "1.00"}, {"Text23", "1.00"}, {"Text26", "1.00"},
    {"Text25", "1.00"}, {"Text28", "1.00"}, {"Text27", "1.00"}, {"Text30", "1.00"}, {"Text29", "0.99"},
    {"Text31", "0.98"}, {"Text33", "0.98"}, {"Text32", "0.97"}, {"Text35", "0.97"}, {"Text34", "0.96"},
    {"Text36", "0.94"}, {"Text48", "1.00"}, {"Text49", "1.00"}, {"Text18", "1.00"}, {"Text16", "1.00"},
    {"Text20", "1.00"}, {"Text19", "0.99"}, {"Text39", "0.99"}, {"Text22", "0.98"}, {"Text41", "0.98"},
    {"Text40", "0.98"}, {"Text42", "0.97"}, {"Text44", "0.97"}, {"Text43", "0.96"}, {"Text46", "0.96"},
    {"Text45", "0.94"}, {"Text47", "0.91"}, {"Text65", "1.00"}, {"Text66", "1.00"}, {"Text52", "1.00"},
    {"Text51", "0.99"}, {"Text54", "0.99"}, {"Text53", "0.98"}, {"Text56", "0.98"}, {"Text55", "0.98"},
    {"Text58", "0.97"}, {"Text57", "0.97"}, {"Text59", "0.96"}, {"Text61", "0.96"}, {"Text60", "0.95"},
    {"Text63", "0.93"}, {"Text62", "0.91"}, {"Text64", "0.88"}, {"Text85", "1.00"}, {"Text86", "0.99"},
    {"Text72", "0.99"}, {"Text71", "0.98"}, {"Text74", "0.98"}, {"Text73", "0.97"}, {"Text76", "0.97"},
    {"Text75", "0.97"}, {"Text78", "0.96"}, {"Text77", "0.96"}, {"Text79", "0.95"}, {"Text81", "0.94"},
    {"Text80", "0.92"}, {"Text83", "0.90"}, {"Text82", "0.88"}, {"Text84", "0.85"}, {"Text101", "1.00"},
    {"Text102", "0.98"}, {"Text88", "0.98"}, {"Text87", "0.97"}, {"Text90", "0.97"}, {"Text89", "0.96"},
    {"Text92", "0.96"}, {"Text91", "0.96"}, {"Text94", "0.95"}, {"Text93", "0.95"}, {"Text95", "0.94"},
    {"Text97", "0.91"}, {"Text96", "0.89"}, {"Text99", "0.87"}, {"Text98", "0.84"}, {"Text100", "0.82"},
    {"Text117", "0.99"}, {"Text118", "0.97"}, {"Text104", "0.97"}, {"Text103", "0.96"}, {"Text106", "0.96"},
    {"Text105", "0.95"}, {"Text108", "0.95"}, {"Text107", "0.95"}, {"Text110", "0.94"}, {"Text109", "0.93"},
    {"Text111", "0.91"}, {"Text113", "0.88"}, {"Text112", "0.86"}, {"Text115", "0.94"}, {"Text114", "0.81"},
    {"Text116", "0.79"},
    // Frame2 heading cell
    {"Text124", "1"}, {"Text125", "0.8"}, {"Text120", "0.7"}, {"Text119", "0.6"}, {"Text122", "0.5"},
    {"Text121", "0.3"}, {"Text123", "0"},
    // Frame2 value cell
    {"Text131", "1.00"}, {"Text132", "1.00"}, {"Text127", "0.93"}, {"Text126", "0.88"}, {"Text129", "0.84"},
    {"Text128", "0.82"}, {"Text130", "0.80"},
    // Frame3 heading cell
    {"Text141", "30"}, {"Text140", "35"}, {"Text145", "40"}, {"Text146", "45"}, {"Text143", "50"},
    {"Text144", "55"},
    // Frame3 value cell
    {"Text134", "1.04"}, {"Text133", "1.00"}, {"Text138", "1.00"}, {"Text139", "0.96"}, {"Text136", "0.93"},
    {"Text137", "0.90"},
    // Frame4 heading cell
    {"Text149", "<1000"}, {"Text150", "<1500"}, {"Text142", "<2000"}, {"Text135", "<2500"}, {"Text148", "<3000"},
    // Frame4 value cell
    {"Text155", "1.00"}, {"Text156", "0.96"}, {"Text152", "0.93"}, {"Text151", "0.90"}, {"Text154", "0.86"},
};

// Flattens a table into name to text, taking headings, values or both. Because the result is a
// map, a name used twice within one table keeps only its last text and counts once, so the size
// checks count distinct names, and the duplicate check in the first test only sees names repeated
// across tables.
std::map<std::string, std::string> cellsOf(const FactorTable& t, bool headings, bool values) {
    std::map<std::string, std::string> out;
    if (headings) {
        for (const auto& c : t.columnHeadings)
            out[c.name] = c.text;
        for (const auto& c : t.rowHeadings)
            out[c.name] = c.text;
    }
    if (values)
        for (const auto& row : t.values)
            for (const auto& c : row)
                out[c.name] = c.text;
    return out;
}

// Merges the four tables' cells into one map and demands exact equality with the expected map, so
// a missing, extra or changed cell in any table fails.
TEST(ViewerTables, EveryCellMatchesTheSecondCopy) {
    std::map<std::string, std::string> expected;
    for (const NamedText& c : kCellCopy)
        expected[c.name] = c.text;
    // The one mended cell: 0.84 between its row neighbours 0.86 and 0.81.
    ASSERT_EQ(expected["Text115"], "0.94");
    // The assertion above pins the copy's entry first, so this override only ever replaces 0.94;
    // if the copy held anything else the test stops instead of overwriting it unseen.
    expected["Text115"] = "0.84";

    std::map<std::string, std::string> shown;
    for (const FactorTable* t : {&DieselDeratingTable(), &LoadPowerFactorTable(), &AmbientTemperatureFactorTable(),
                                 &AltitudeFactorTable()})
        for (const auto& [name, text] : cellsOf(*t, true, true)) {
            // emplace returns false when an earlier table already gave this name, so a name shared
            // by two tables is reported, and the first table's text is the one compared below.
            EXPECT_TRUE(shown.emplace(name, text).second) << name << " stands twice";
        }
    EXPECT_EQ(shown, expected);
}

// Frame1 is 6 temperature rows by 16 altitude columns: 96 values and 16 + 6 = 22 headings; the
// other three tables have as many values as headings. The row-length check catches a ragged grid,
// which cellsOf would flatten without complaint.
TEST(ViewerTables, ValueCellsPerTableAndTheirTargets) {
    struct Case {
        const FactorTable& table;
        const char* panel;
        const char* target;
        size_t values, headings;
    };
    const Case cases[] = {
        {DieselDeratingTable(), "Frame1", "Text2", 96, 22},
        {LoadPowerFactorTable(), "Frame2", "Text3", 7, 7},
        {AmbientTemperatureFactorTable(), "Frame3", "Text4", 6, 6},
        {AltitudeFactorTable(), "Frame4", "Text5", 5, 5},
    };
    size_t all = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.table.panel, c.panel);
        EXPECT_EQ(c.table.target, c.target);
        EXPECT_EQ(cellsOf(c.table, false, true).size(), c.values) << c.panel;
        EXPECT_EQ(cellsOf(c.table, true, false).size(), c.headings) << c.panel;
        for (const auto& row : c.table.values)
            EXPECT_EQ(row.size(), c.table.columnHeadings.size()) << c.panel;
        all += c.values;
    }
    // 96 + 7 + 6 + 5 = 114, the number of value entries in kCellCopy.
    EXPECT_EQ(all, 114u);
}

// Reading the derating grid by place: the rows are temperatures, the
// columns altitudes.
TEST(ViewerTables, DeratingGridByTemperatureAndAltitude) {
    const FactorTable& d = DieselDeratingTable();
    struct Case {
        size_t row, column;
        const char* name;
        const char* text;
    };
    // Positions follow kCellCopy's reading order: row 0 is the first 16 value entries, so Text35,
    // the 14th, is column 13; row 3 starts at entry 3 × 16 + 1 = 49, Text85; row 5's 14th entry is
    // Text115, which must read the overridden 0.84.
    const Case cases[] = {
        {0, 13, "Text35", "0.97"}, {0, 14, "Text34", "0.96"}, {0, 1, "Text38", "1.00"},
        {5, 13, "Text115", "0.84"}, {5, 15, "Text116", "0.79"}, {3, 0, "Text85", "1.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.values[c.row][c.column].name, c.name);
        EXPECT_EQ(d.values[c.row][c.column].text, c.text) << c.name;
    }
    EXPECT_EQ(d.rowHeadings[5].text, "50");
    // Column 13 is the 14th heading, 13 × 200 = 2600, although its name Text15 is listed after
    // Text14's neighbour order would suggest.
    EXPECT_EQ(d.columnHeadings[13].text, "2600");
}

// The derating never rises with heat or height.
TEST(ViewerTables, DeratingFallsAlongRowsAndColumns) {
    const FactorTable& d = DieselDeratingTable();
    // Comparing each value only with its left and upper neighbour is enough to make the whole grid
    // non-increasing both ways. Row 5 reads 0.86, 0.84, 0.81 at columns 12 to 14; 0.94 at column
    // 13 would exceed 0.86 and fail here.
    for (size_t r = 0; r < d.values.size(); ++r)
        for (size_t c = 0; c < d.values[r].size(); ++c) {
            // std::stod throws on text with no leading number, and the test then fails on the
            // exception.
            const double v = std::stod(d.values[r][c].text);
            if (c > 0) {
                EXPECT_LE(v, std::stod(d.values[r][c - 1].text)) << d.values[r][c].name;
            }
            if (r > 0) {
                EXPECT_LE(v, std::stod(d.values[r - 1][c].text)) << d.values[r][c].name;
            }
        }
}

// Within a block each column needs a width and each row exactly one cell per column, so no row is
// drawn short or overlong.
TEST(ViewerTables, PicturesHaveTitlesAndFullRows) {
    for (const TablePicture& p : {SoilResistivityPicture(), SimultaneityFactorPicture(), SurfaceReflectancePicture(),
                                  SoilThermalResistivityPicture()}) {
        EXPECT_FALSE(p.title.empty());
        ASSERT_FALSE(p.blocks.empty()) << p.title;
        for (const PictureBlock& b : p.blocks) {
            EXPECT_EQ(b.widths.size(), b.columns.size()) << p.title;
            EXPECT_FALSE(b.rows.empty()) << p.title;
            for (const auto& row : b.rows)
                EXPECT_EQ(row.size(), b.columns.size()) << p.title;
        }
    }
}

// The two pictures drawn from other tables show every row of them.
TEST(ViewerTables, PicturesOfTheDemandAndSoilTables) {
    // The first two blocks together hold the 14 rows of the two-column table, from "1 - 2" to "62
    // ve Üstü"; the third starts a new band with 9 three-column rows.
    const TablePicture demand = SimultaneityFactorPicture();
    ASSERT_EQ(demand.blocks.size(), 3u);
    EXPECT_EQ(demand.blocks[0].rows.size() + demand.blocks[1].rows.size(), 14u);
    EXPECT_EQ(demand.blocks[0].rows.front(), (std::vector<std::string>{"1 - 2", "8kW %60 - Geri Kalanı %40"}));
    EXPECT_EQ(demand.blocks[1].rows.back(), (std::vector<std::string>{"62 ve Üstü", "%23"}));
    EXPECT_TRUE(demand.blocks[2].startsBand);
    EXPECT_EQ(demand.blocks[2].rows.size(), 9u);
    EXPECT_EQ(demand.blocks[2].rows[1],
              (std::vector<std::string>{"Aydınlatma", "Otel, Motel, Tatil Köyleri",
                                        "İlk 20 kVA %50, 20-100 kVA %40, Kalan Yük %30"}));
    EXPECT_EQ(demand.blocks[2].rows[7], (std::vector<std::string>{"Asansör", "Diğer Tesisler", "%55"}));

    // Numbers print without trailing zeros, as 1.1 and 1 show.
    const TablePicture soil = SoilThermalResistivityPicture();
    ASSERT_EQ(soil.blocks.size(), 1u);
    const std::vector<std::vector<std::string>> rows = {
        {"1", "1.18"}, {"1.5", "1.1"}, {"2", "1.05"}, {"2.5", "1"}, {"3", "0.96"}};
    EXPECT_EQ(soil.blocks[0].rows, rows);
}

// The soil picture's resistivities and factors are numbers written in the
// source form whatever the symbol in force; the picture shows them with it.
using ViewerTablesSymbols = NumberSymbolsTest;
TEST_F(ViewerTablesSymbols, SoilPictureNumbersInTheSourceForm) {
    // The expected rows equal those of the point-symbol check above, so a cell formatted with the
    // Turkish decimal symbol would fail.
    useTurkishSymbols();
    const TablePicture soil = SoilThermalResistivityPicture();
    ASSERT_EQ(soil.blocks.size(), 1u);
    const std::vector<std::vector<std::string>> rows = {
        {"1", "1.18"}, {"1.5", "1.1"}, {"2", "1.05"}, {"2.5", "1"}, {"3", "0.96"}};
    EXPECT_EQ(soil.blocks[0].rows, rows);
}

} // namespace
