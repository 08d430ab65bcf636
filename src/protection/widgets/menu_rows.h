#pragma once
#include "ui/menu_calculators.h"

namespace protection {

// The conductor menu calculators of these windows: π = 3.14159265358979 and
// the result rounded to 2 decimals, shown with resultText ("%1" stands for
// the value).
ui::MenuCalcRow RoundedRow(const QString& resultText);

} // namespace protection
