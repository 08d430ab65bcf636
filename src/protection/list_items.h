#pragma once
#include <string>
#include <vector>

namespace korvalis {

// The entries of a list built from a series of numbers, each written with
// NumberToText (so 1.5 shows the user's decimal symbol): the first `count`
// numbers, or all of them.
std::vector<std::string> SeriesItems(const std::vector<double>& series, size_t count = size_t(-1));

} // namespace korvalis
