#pragma once
#include <string>
#include <vector>

namespace korvalis {

// The entries of a list built from a series of numbers, written in the
// source form, "." as the decimal point ("1.5"), for ui::fillList, which
// shows them with the symbol in force: the first `count` numbers, or all of
// them.
std::vector<std::string> SeriesItems(const std::vector<double>& series, size_t count = size_t(-1));

} // namespace korvalis
