/*
 * Builds a calculator row with the long π, two decimals and the caller's result text.
 */
#include "protection/widgets/menu_rows.h"

#include "common/menu_formulas.h"

namespace protection {

ui::MenuCalcRow RoundedRow(const QString& resultText) {
    ui::MenuCalcRow row;
    row.pi = korvalis::kPiLong;
    row.decimals = 2;
    row.resultText = resultText;
    return row;
}

} // namespace protection
