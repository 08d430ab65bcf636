#pragma once
#include <QComboBox>
#include <string>
#include <vector>

namespace ui {

// Fills a drop-down list (replacing what it holds) with entries shown exactly
// as they are written: names that carry a number of their own ("397,5 MCM",
// a size's name under either symbol), or numbers already written with the
// symbol in force (the cos φ list of CosPhiList). ui::fillList would take a
// decimal comma in them for a grouping symbol and show it as a point.
void fillListAsWritten(QComboBox* list, const std::vector<std::string>& entries);

} // namespace ui
