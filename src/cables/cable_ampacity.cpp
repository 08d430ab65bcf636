/*
 * Holds the NYY and NAYY capacity tables and serves them to the window as one list per cable kind.
 * For each material and core count, the rows that have such a cable are gathered once into a list
 * of pointers. SectionListItems gives that list's section texts, and CableAt turns an index of the
 * same list into a CableData. Both read the same list in table order, so a list index picked in
 * the window names the row CableAt reads.
 */
#include "cables/cable_ampacity.h"

#include "common/checked.h"

#include <algorithm>
#include <array>

namespace korvalis::cables {

namespace {
// Short name for the empty optional, so the table rows below stay compact.
constexpr std::nullopt_t none = std::nullopt;

// A row has a 2-core cable only if it has a 2-core soil capacity, and a 3+1 cable only if it has a
// designation. Every row has 3- and 4-core cables. So copper "400" (no twoSoil) drops out of the
// 2-core list, and copper "1.5" to "10" drop out of the 3+1 list.
bool exists(const AmpacityRow& row, Cores cores) {
    switch (cores) {
    case Cores::Two: return row.twoSoil.has_value();
    case Cores::ThreePlusOne: return !row.threePlusOne.empty();
    default: return true;
    }
}

// The rows of each list, built once: the live checks look them up every tick.
const std::vector<const AmpacityRow*>& listRows(Material material, Cores cores) {
    // The slot is material × 4 + cores, since both enums count from zero, which gives 8 lists. For
    // example, aluminium 3+1 goes to 1 × 4 + 2 = 6. The pointers aim into the function-static
    // tables, which live for the whole run.
    static const auto all = [] {
        std::array<std::vector<const AmpacityRow*>, 8> lists;
        for (Material m : {Material::Copper, Material::Aluminium})
            for (Cores c : {Cores::Two, Cores::Three, Cores::ThreePlusOne, Cores::Four})
                for (const AmpacityRow& row : CableAmpacityTable(m))
                    if (exists(row, c))
                        lists[int(m) * 4 + int(c)].push_back(&row);
        return lists;
    }();
    return all[int(material) * 4 + int(cores)];
}
} // namespace

// Rows follow the field order of AmpacityRow: section, r, twoSoil, twoAir, threeSoil, threeAir,
// threeX, 3+1 designation, its reactance, fourX. No aluminium row has a 2-core air value.
const std::vector<AmpacityRow>& CableAmpacityTable(Material material) {
    static const std::vector<AmpacityRow> copper = {
        {"1.5", 12.1, 32, 20, 26, 18.5, 0.108, "", none, 0.115},
        {"2.5", 7.41, 42, 27, 34, 25, 0.104, "", none, 0.11},
        {"4", 4.61, 54, 37, 44, 34, 0.1, "", none, 0.107},
        {"6", 3.08, 68, 48, 56, 43, 0.094, "", none, 0.1},
        {"10", 1.83, 90, 66, 75, 60, 0.088, "", none, 0.094},
        {"16", 1.15, 116, 89, 98, 80, 0.083, "3x16+10", 0.085, 0.09},
        {"25", 0.727, 150, 118, 128, 106, 0.08, "3x25+16", 0.085, 0.086},
        {"35", 0.524, 181, 145, 157, 131, 0.077, "3x35+16", 0.082, 0.083},
        {"50", 0.387, 215, 176, 185, 159, 0.077, "3x50+25", 0.082, 0.083},
        {"70", 0.268, 264, 224, 228, 202, 0.074, "3x70+35", 0.08, 0.082},
        {"95", 0.193, 317, 271, 275, 244, 0.074, "3x95+50", 0.079, 0.082},
        {"120", 0.153, 360, 314, 313, 282, 0.072, "3x120+70", 0.077, 0.08},
        {"150", 0.124, 406, 361, 353, 324, 0.072, "3x150+70", 0.077, 0.08},
        {"185", 0.0991, 458, 412, 399, 371, 0.072, "3x185+95", 0.077, 0.08},
        {"240", 0.0754, 537, 484, 464, 436, 0.072, "3x240+120", 0.077, 0.079},
        {"300", 0.0601, 604, 556, 524, 481, 0.072, "3x300+150", 0.077, 0.079},
        {"400", 0.047, none, none, 600, 560, 0.072, "3x400+185", 0.077, 0.079},
    };
    static const std::vector<AmpacityRow> aluminium = {
        {"25", 1.2, 91, none, 99, 83, 0.08, "3x25+16", 0.085, 0.086},
        {"35", 0.868, 113, none, 118, 102, 0.077, "3x35+16", 0.082, 0.083},
        {"50", 0.641, 138, none, 142, 124, 0.077, "3x50+25", 0.082, 0.083},
        {"70", 0.443, 174, none, 176, 158, 0.074, "3x70+35", 0.08, 0.082},
        {"95", 0.32, 210, none, 211, 190, 0.074, "3x95+50", 0.079, 0.082},
        {"120", 0.253, 244, none, 242, 221, 0.072, "3x120+70", 0.077, 0.08},
        {"150", 0.206, 281, none, 270, 252, 0.072, "3x150+70", 0.077, 0.08},
        {"185", 0.164, 320, none, 308, 289, 0.072, "3x185+95", 0.077, 0.08},
        {"240", 0.125, none, none, 363, 339, 0.072, "3x240+120", 0.077, 0.079},
        {"300", 0.1, none, none, 412, 377, 0.072, "3x300+150", 0.077, 0.079},
        {"400", 0.0778, none, none, 475, 444, 0.072, "3x400+185", 0.077, 0.079},
    };
    // Any material other than Copper gets the aluminium table.
    return material == Material::Copper ? copper : aluminium;
}

std::vector<std::string> SectionListItems(Material material, Cores cores) {
    std::vector<std::string> items;
    for (const AmpacityRow* row : listRows(material, cores))
        items.push_back(row->section);
    return items;
}

CableData CableAt(Material material, Cores cores, int index) {
    const auto& rows = listRows(material, cores);
    // TableIndex checks the index against this list's length before the row is read. An index
    // outside the list, such as no selection, therefore throws instead of reading.
    const AmpacityRow& row = *rows[size_t(TableIndex(index, int(rows.size())))];
    switch (cores) {
    case Cores::Two:
        // Two loaded conductors carry more than three. The aluminium 2-core
        // values printed for soil (91, 113 ... A) lie below the 3-core soil
        // capacities and match in-air ratings; until a norm table is at hand the
        // cable carries at least what the 3-core cable of its section carries.
        return CableData{"2x" + row.section, std::max(*row.twoSoil, row.threeSoil), row.twoAir, row.r, row.threeX};
    case Cores::Three: return CableData{"3x" + row.section, row.threeSoil, row.threeAir, row.r, row.threeX};
    case Cores::ThreePlusOne:
        // The 3+1 list holds only rows with a designation, and each such row in both tables also
        // carries a 3+1 reactance, which is read here unchecked.
        return CableData{row.threePlusOne, row.threeSoil, row.threeAir, row.r, *row.threePlusOneX};
    // Four leaves the switch and is built below with the 4-core reactance fourX.
    case Cores::Four: break;
    }
    return CableData{"4x" + row.section, row.threeSoil, row.threeAir, row.r, row.fourX};
}

} // namespace korvalis::cables
