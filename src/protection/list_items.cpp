/*
 * Writes the first count numbers of a series, or all of them when count exceeds its size, as text
 * in the source symbols.
 */
#include "protection/list_items.h"

#include "common/number_format.h"

#include <algorithm>

namespace korvalis {

std::vector<std::string> SeriesItems(const std::vector<double>& series, size_t count) {
    std::vector<std::string> items;
    for (size_t i = 0; i < std::min(count, series.size()); ++i)
        items.push_back(NumberToText(series[i], SourceSymbols()));
    return items;
}

} // namespace korvalis
