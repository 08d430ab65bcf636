#include "common/value_lists.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <algorithm>

namespace korvalis {

std::vector<std::string> CosPhiList()
{
    // The value is stepped by repeated addition on purpose: the last step
    // lands slightly below zero (-7.5e-16), which is written "0.00" as any
    // value that rounds to zero is.
    // The entries are written in the source form, whatever symbol is in
    // force: a list shows them with the one in force.
    std::vector<std::string> entries;
    for (double x = 1; x >= -0.01; x += -0.01)
        entries.push_back(FormatWithPattern(x, "#,0.00", SourceSymbols()));
    return entries;
}

std::vector<std::string> SeriesItems(const std::vector<double>& series, size_t count)
{
    std::vector<std::string> items;
    for (size_t i = 0; i < std::min(count, series.size()); ++i)
        items.push_back(NumberToText(series[i], SourceSymbols()));
    return items;
}

std::vector<std::string> PercentList()
{
    std::vector<std::string> entries;
    for (int n = 100; n >= 1; --n)
        entries.push_back(FormatWithPattern(n, "%#,0"));
    return entries;
}

namespace {
std::string withoutPercentSign(const std::string& entry)
{
    return entry.rfind('%', 0) == 0 ? entry.substr(1) : entry;
}
} // namespace

double PercentValue(const std::string& entry)
{
    return Div(TextToNumber(withoutPercentSign(entry)), 100);
}

double TypedPercentValue(const std::string& entry)
{
    return Div(TypedNumber(withoutPercentSign(entry)), 100);
}

const std::vector<double>& StandardSectionSeries()
{
    static const std::vector<double> series{1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120,
                                            150, 185, 240, 300, 400};
    return series;
}

const std::vector<double>& FuseRatingSeries()
{
    static const std::vector<double> series{1, 2, 3, 4, 6, 10, 16, 20, 25, 32, 40, 50, 63, 80, 100,
                                            125, 160, 200, 225, 250, 300, 400, 500, 630, 800,
                                            1000, 1250, 1600, 2000, 2500};
    return series;
}

int FirstGreaterIndex(const std::vector<double>& items, double value)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] > value)
            return int(i);
    return -1;
}

int LastNotGreaterIndex(const std::vector<double>& items, double value)
{
    for (size_t i = items.size(); i-- > 0;)
        if (items[i] <= value)
            return int(i);
    return -1;
}

} // namespace korvalis
