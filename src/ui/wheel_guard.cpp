#include "ui/wheel_guard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

namespace ui {
namespace {

bool wheelChangesValue(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w))
        return false;  // scrolling is what the wheel is for
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

class WheelGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every event of the program passes here: the type is tested first.
        const QEvent::Type type = event->type();
        if (type != QEvent::Wheel && type != QEvent::Polish)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !wheelChangesValue(w))
            return false;
        if (type == QEvent::Polish) {
            // The toolkit gives a list the focus on a wheel turn before any
            // filter sees the turn; a click or Tab still gives it.
            constexpr int wheelBit = Qt::WheelFocus & ~Qt::StrongFocus;
            if (w->focusPolicy() & wheelBit)
                w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~wheelBit));
            return false;
        }
        if (w->hasFocus())
            return false;
        // As if the control had ignored the turn: it goes on to the widgets
        // under it until one takes it, as far as the window's scroll area
        // where there is one. (The toolkit passes on only a turn of the real
        // wheel, and only to a control that ignores it, which a list never
        // does; so the turn is passed on here.)
        auto* wheel = static_cast<QWheelEvent*>(event);
        QPointF at = wheel->position();
        for (QWidget* under = w; under->parentWidget() && !under->isWindow(); under = under->parentWidget()) {
            at = under->mapToParent(at);
            QWheelEvent passed(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                               wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                               wheel->source(), wheel->pointingDevice());
            passed.ignore();
            QCoreApplication::sendEvent(under->parentWidget(), &passed);
            if (passed.isAccepted())
                break;
        }
        return true;
    }
};

} // namespace

void GuardWheelOfValueControls() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    qApp->installEventFilter(new WheelGuard(qApp));
    installed = true;
}

} // namespace ui
