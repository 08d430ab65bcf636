#pragma once
#include "voltage_drop/overhead_line_drop.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace voltage_drop {

// Shows a verdict of a line calculation: the caption in the label, and the
// label's text and the judged box in green below the limit, red above it. A
// value exactly at the limit is neither: the caption is emptied and the box
// turns white, so no verdict of an earlier calculation is left standing.
void ShowLineVerdict(QLabel* label, QLineEdit* judged, korvalis::Verdict verdict, const QString& caption);

} // namespace voltage_drop
