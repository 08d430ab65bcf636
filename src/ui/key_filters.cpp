#include "ui/key_filters.h"

#include "common/number_format.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace ui {
namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The character a key press types into the box, or a null QChar for keys
// that type none: control keys, Ctrl and Meta combinations, Enter, Esc,
// Tab, Backspace, arrows.
QChar typedCharacter(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return {};
    const QString t = e->text();
    if (t.isEmpty())
        return {};
    const QChar c = t.at(0);
    if (c.unicode() < 32 || c.unicode() == 127)
        return {};
    return c;
}

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* box, bool digitsOnly) : QObject(box), box_(box), digitsOnly_(digitsOnly) {
        box->setAcceptDrops(false);
        box->setProperty(kDigitsOnly, digitsOnly);
    }

    static constexpr const char* kDigitsOnly = "korvalisDigitsOnly";

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            inputMethod(static_cast<QInputMethodEvent*>(event));
            return true;
        case QEvent::ContextMenu:
            contextMenu(static_cast<QContextMenuEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            return middleButtonPaste(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool keyPress(QKeyEvent* k) {
        if (k->matches(QKeySequence::Paste)) {
            paste(QClipboard::Clipboard);
            return true;
        }
        const QChar c = typedCharacter(k);
        if (c.isNull() || isDigit(c))
            return false;  // the box handles it as it always does
        typeOther();
        return true;
    }

    // Any character but a digit becomes the symbol in force, so the box
    // holds the number as the program reads and writes it.
    void typeOther() {
        const QString decimal = QString::fromStdString(korvalis::DecimalSymbolInForce());
        if (!digitsOnly_ && !box_->isReadOnly() && !box_->text().contains(decimal))
            box_->insert(decimal);
    }

    // What an input method or a compose key commits comes in no key event:
    // each of its characters goes through the rule of a typed key ("½" is
    // one character that is no digit). What it is still composing is not
    // shown, and a read-only box takes nothing.
    void inputMethod(QInputMethodEvent* e) {
        e->accept();
        if (box_->isReadOnly())
            return;
        for (QChar c : e->commitString()) {
            if (isDigit(c))
                box_->insert(QString(c));
            else if (c.unicode() >= 32 && c.unicode() != 127)
                typeOther();
        }
    }

    void paste(QClipboard::Mode mode) {
        if (box_->isReadOnly())
            return;
        const QString number = PastedNumber(box_, QApplication::clipboard()->text(mode));
        if (number.isNull())
            return;
        // A paste is one step of its own for Ctrl+Z, as in a box without a
        // filter: neither the typing before it nor after it goes with it.
        separateUndoStep();
        box_->insert(number);
        separateUndoStep();
    }

    // The box keeps a run of insertions as one undo step and starts a new
    // step when its cursor moves, when it is cleared and when a selection is
    // replaced; it has no call for that alone.
    void separateUndoStep() {
        if (box_->hasSelectedText())
            return;
        if (box_->text().isEmpty()) {
            box_->clear();
            return;
        }
        const int at = box_->cursorPosition();
        box_->setCursorPosition(at > 0 ? at - 1 : at + 1);
        box_->setCursorPosition(at);
    }

    // The toolkit's own menu, with its paste filtered like the keys.
    void contextMenu(QContextMenuEvent* e) {
        QPointer<QMenu> menu = box_->createStandardContextMenu();
        if (!menu)
            return;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction* a = pasteAction(menu)) {
            a->disconnect(SIGNAL(triggered()));
            a->disconnect(SIGNAL(triggered(bool)));
            connect(a, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
        menu->popup(e->globalPos());
    }

    bool middleButtonPaste(QMouseEvent* e) {
        if (e->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection())
            return false;
        box_->deselect();
        box_->setCursorPosition(box_->cursorPositionAt(e->position().toPoint()));
        paste(QClipboard::Selection);
        return true;
    }

    QLineEdit* box_;
    bool digitsOnly_;
};

} // namespace

QAction* pasteAction(const QMenu* menu) {
    // The toolkit names its actions only by their (translated) captions.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return a;
    return nullptr;
}

QString PastedNumber(const QLineEdit* box, const QString& text) {
    const bool digitsOnly = box->property(KeyFilter::kDigitsOnly).toBool();
    // A value copied from elsewhere often comes with blanks or a line end.
    QString pasted;
    bool point = false;
    bool digit = false;
    for (QChar c : text.trimmed()) {
        if (isDigit(c)) {
            digit = true;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !digitsOnly && !point) {
            point = true;
        } else {
            return {};  // grouping, a sign, an exponent, words: not one number
        }
        pasted += c;
    }
    if (!digit)
        return {};
    const QString decimal = QString::fromStdString(korvalis::DecimalSymbolInForce());
    const QString number = QString::fromStdString(korvalis::TypedSeparatorsInForce(pasted.toStdString()));
    QString remaining = box->text();
    if (box->hasSelectedText())
        remaining.remove(box->selectionStart(), box->selectedText().size());
    if (point && remaining.contains(decimal))
        return {};
    if (remaining.size() + number.size() > box->maxLength())
        return {};  // the box would cut it to another number
    return number;
}

void NumericKeyFilter(QLineEdit* box) { box->installEventFilter(new KeyFilter(box, false)); }
void DigitKeyFilter(QLineEdit* box) { box->installEventFilter(new KeyFilter(box, true)); }

} // namespace ui
