#pragma once
#include <string>
#include <vector>

namespace korvalis {

// The entries of a list built from a series of numbers, written as the
// source writes its numbers, with "." as the decimal point ("1.5"), for
// ui::fillList, which shows them with the symbols in force: the first
// `count` numbers, or all of them.
std::vector<std::string> SeriesItems(const std::vector<double>& series, size_t count = size_t(-1));

} // namespace korvalis
