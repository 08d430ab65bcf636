#include "ui/calculation.h"

#include "ui/colors.h"
#include "ui/dialogs.h"

#include <exception>

namespace ui {

void MissingInputWarning(const QList<QLineEdit*>& required, const QString& message, const QString& title,
                         const std::function<void()>& beforeRestore) {
    const QColor red = vbColor(255);
    for (QLineEdit* box : required)
        if (box->text().isEmpty())
            setBackColor(box, red);
    MsgBox(message, MsgIcon::Exclamation, MsgButtons::Ok, title);
    if (beforeRestore)
        beforeRestore();
    const QColor normal = systemWindowColor();
    for (QLineEdit* box : required)
        setBackColor(box, normal);
}

bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const QString& title) {
    try {
        steps();
        return true;
    } catch (const std::exception&) {
        MissingInputWarning(required, message, title);
        return false;
    }
}

bool TryOrWarn(const QString& message, const std::function<void()>& steps) {
    try {
        steps();
        return true;
    } catch (const std::exception&) {
        ShowWarning(message);
        return false;
    }
}

bool TrySilently(const std::function<void()>& steps) {
    try {
        steps();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace ui
