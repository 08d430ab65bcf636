/*
 * Read-only line edit that emits clicked when a left-button release lands inside it, after the
 * base handling runs.
 */
#include "power/widgets/clickable_box.h"

#include <QMouseEvent>

namespace power {

ClickableBox::ClickableBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

void ClickableBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

} // namespace power
