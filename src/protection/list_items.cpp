#include "protection/list_items.h"

#include "common/number_format.h"

#include <algorithm>

namespace korvalis {

namespace {

// NumberToText's digits with "." as the decimal point: the list shows the
// entry with the symbol in force, and an entry already written with a
// decimal comma would be shown as a grouped number ("1,5" as "1.5").
std::string sourceText(double x) {
    std::string text = NumberToText(x);
    const std::string& decimal = numberSymbols().decimal;
    if (decimal != ".") {
        const size_t at = text.find(decimal);
        if (!decimal.empty() && at != std::string::npos)
            text.replace(at, decimal.size(), ".");
    }
    return text;
}

} // namespace

std::vector<std::string> SeriesItems(const std::vector<double>& series, size_t count) {
    std::vector<std::string> items;
    for (size_t i = 0; i < std::min(count, series.size()); ++i)
        items.push_back(sourceText(series[i]));
    return items;
}

} // namespace korvalis
