#include "ui/key_filters.h"

#include "ui/form.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {
namespace {

Form* owningForm(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* f = qobject_cast<Form*>(p))
            return f;
    return nullptr;
}

// The character a key press would type, as the box sees it. Control keys
// (Ctrl+letter) count as the control character they produce; keys that type
// nothing (arrows, Delete, Home, Shift) give 0.
int typedCharacter(const QKeyEvent* e) {
    const int key = e->key();
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return 0;
    if ((e->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if (key == Qt::Key_Escape)
        return 27;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    return t.at(0).unicode();
}

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* box, bool digitsOnly) : QObject(box), box_(box), digitsOnly_(digitsOnly) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Keep Ctrl+letter away from window shortcuts: the box turns it into a character.
            auto* k = static_cast<QKeyEvent*>(event);
            if ((k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) {
                event->accept();
                return true;
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(event);
        int c = typedCharacter(k);
        if (c == 0 || c == 8)
            return false;
        if (c == 13 || c == 27) {
            // With a default (cancel) button the window takes the key.
            Form* f = owningForm(box_);
            if (f && ((c == 13 && f->defaultButton()) || (c == 27 && f->cancelButton())))
                return false;
        }
        const bool digit = c >= '0' && c <= '9';
        if (digit)
            return false;
        if (digitsOnly_)
            return true;
        if (box_->text().contains(QLatin1Char('.')))
            return true;
        if (!box_->isReadOnly())
            box_->insert(QStringLiteral("."));
        return true;
    }

private:
    QLineEdit* box_;
    bool digitsOnly_;
};

} // namespace

void NumericKeyFilter(QLineEdit* box) { box->installEventFilter(new KeyFilter(box, false)); }
void DigitKeyFilter(QLineEdit* box) { box->installEventFilter(new KeyFilter(box, true)); }

} // namespace ui
