/*
 * Sets the caption in every case; at the limit it only whitens the judged box, keeping the label's
 * colour, while below or above one colour goes to both label text and box.
 */
#include "voltage_drop/widgets/line_verdict.h"

#include "common/value_lists.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <QLabel>
#include <QLineEdit>

namespace voltage_drop {

void ShowLineVerdict(QLabel* label, QLineEdit* judged, korvalis::Verdict verdict, const QString& caption) {
    ui::setIfChanged(label, caption);
    if (verdict == korvalis::Verdict::AtLimit) {
        ui::setBackColor(judged, ui::vbColor(0xFFFFFF));
        return;
    }
    const QColor colour = ui::vbColor(verdict == korvalis::Verdict::Below ? korvalis::VerdictGreen : korvalis::VerdictRed);
    ui::setForeColor(label, colour);
    ui::setBackColor(judged, colour);
}

} // namespace voltage_drop
