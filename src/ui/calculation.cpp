#include "ui/calculation.h"

#include "ui/colors.h"
#include "ui/dialogs.h"

#include "common/calc_error.h"

#include <exception>
#include <utility>

namespace ui {
namespace {

FaultHandler& faultHandler() {
    static FaultHandler h;
    return h;
}

void fault(const QString& what) {
    if (faultHandler())
        faultHandler()(what);
    else
        qWarning("Korvalis: fault in a calculation: %s", qUtf8Printable(what));
}

bool calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const QString& title, const std::function<void()>& onFailure) {
    if (TrySilently(steps))
        return true;
    if (onFailure)
        onFailure();
    MissingInputWarning(required, message, title);
    return false;
}

} // namespace

FaultHandler setFaultHandler(FaultHandler handler) { return std::exchange(faultHandler(), std::move(handler)); }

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
    return calculate(required, message, steps, title, {});
}

bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const std::function<void()>& onFailure) {
    return calculate(required, message, steps, QStringLiteral("UYARI"), onFailure);
}

bool TryOrWarn(const QString& message, const std::function<void()>& steps) {
    if (TrySilently(steps))
        return true;
    ShowWarning(message);
    return false;
}

bool TrySilently(const std::function<void()>& steps) {
    try {
        steps();
        return true;
    } catch (const korvalis::CalcError&) {
        return false;
    } catch (const std::exception& e) {
        fault(QString::fromUtf8(e.what()));
        return false;
    } catch (...) {
        fault(QStringLiteral("unknown exception"));
        return false;
    }
}

} // namespace ui
