#include "ui/key_filters.h"

#include "common/number_format.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <iterator>

namespace ui {
namespace {

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Control and format characters (a right-to-left mark, a zero-width space, a
// byte order mark, a word joiner) show nothing: the user sees no key land.
bool showsNothing(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// The shortcuts the toolkit's one-line box acts on, in the key bindings of
// the running desktop.
bool isShortcutOfBox(const QKeyEvent* e) {
    static constexpr QKeySequence::StandardKey kShortcuts[] = {
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Copy,
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::MoveToNextChar,
        QKeySequence::SelectNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::Delete,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteCompleteLine,
    };
    return std::any_of(std::begin(kShortcuts), std::end(kShortcuts), [e](auto key) { return e->matches(key); });
}

// Whether the toolkit's box inserts the text of a key that is none of its
// shortcuts: text that shows, or that starts with a format character, unless
// Ctrl alone or Ctrl+Shift is held. So a chord of Ctrl+Alt (AltGr) or of
// Meta (the Super key) types its character, and Ctrl+Shift types a
// direction mark and what follows it.
bool boxInsertsText(const QKeyEvent* e) {
    const QString text = e->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers held = e->modifiers();
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Keys that type no character keep their meaning in the box: a Ctrl or Meta
// chord that is one of the box's shortcuts or would type nothing in it, and
// keys whose text is control characters alone (Enter, Esc, Tab, Backspace,
// Delete) or none (arrows). A chord that would type goes through the rule as
// the same text typed alone.
bool typesNoCharacter(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return isShortcutOfBox(e) || !boxInsertsText(e);
    const auto text = e->text().toUcs4();
    return std::all_of(text.begin(), text.end(), [](char32_t c) { return QChar::category(c) == QChar::Other_Control; });
}

// How many characters the box takes over its selection: its length limit
// less what it keeps beside the selection.
qsizetype roomLeft(const QLineEdit* box) {
    return box->maxLength() - (box->text().size() - box->selectedText().size());
}

// A text box, read-only or disabled: the user writes nothing into it. The
// program's text boxes are one-line and multi-line boxes and lists the user
// may type into; other widgets are never locked here.
bool isLocked(const QObject* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->isReadOnly() || !line->isEnabled();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->isReadOnly() || !plain->isEnabled();
    if (auto* rich = qobject_cast<const QTextEdit*>(w))
        return rich->isReadOnly() || !rich->isEnabled();
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->isEditable() && !list->isEnabled();
    return false;
}

// The toolkit's text boxes insert what an input method commits, and show
// what it composes, also while they are read-only, and they answer it that
// they take input: a dead key and a letter over a result would write into
// it. This stands in front of every locked box of the program, however it
// was made and whenever it was locked. Every event of the program passes
// here: the type is tested first, and only an input method's events go on.
class InputMethodLock : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::InputMethod && type != QEvent::InputMethodQuery)
            return false;
        if (!isLocked(watched))
            return false;
        if (type == QEvent::InputMethod) {
            event->accept();
            return true;  // neither the commit nor the preedit reaches the box
        }
        // The box answers the rest of the query as it always does.
        watched->event(event);
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries() & Qt::ImEnabled)
            query->setValue(Qt::ImEnabled, false);
        return true;
    }
};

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
        if (typesNoCharacter(k))
            return false;  // the box handles it as it always does
        if (isLocked(box_))
            return true;  // a locked box takes no character
        const QString text = k->text();
        // Digits the box types as it always does, when they fit; more than
        // fits is refused whole.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return isDigit(c.unicode()); }))
            return text.size() > roomLeft(box_);
        land(landingOf(text));
        return true;
    }

    // What an input method or a compose key commits comes in no key event;
    // it goes through the rule of typed keys as a key event does. What it is
    // still composing is not shown.
    void inputMethod(QInputMethodEvent* e) {
        e->accept();
        land(landingOf(e->commitString()));
    }

    // What `text` puts over the box's selection when its characters come one
    // by one as typed keys: a digit as itself; a character that shows nothing
    // not at all; any other character ("½" is one that is no digit) as the
    // decimal symbol in force, so the box holds the number as the program
    // reads and writes it, unless the box's whole text already holds that
    // symbol. The first character that lands replaces the selection; till
    // then the selected text counts as the box's. A landing longer than the
    // room left in the box is refused whole (empty), as soon as it outgrows
    // the room: cut to the box's length it would be another number.
    QString landingOf(const QString& text) const {
        const QString decimal = QString::fromStdString(korvalis::DecimalSymbolInForce());
        QString kept = box_->text();
        const bool decimalInBox = kept.contains(decimal);
        if (box_->hasSelectedText())
            kept.remove(box_->selectionStart(), box_->selectedText().size());
        const bool decimalKept = kept.contains(decimal);
        const qsizetype room = roomLeft(box_);
        QString landing;
        bool decimalLanded = false;
        for (char32_t c : text.toUcs4()) {
            if (isDigit(c)) {
                landing += QChar(char16_t(c));
            } else if (!showsNothing(c) && !digitsOnly_ && !decimalLanded
                       && !(landing.isEmpty() ? decimalInBox : decimalKept)) {
                landing += decimal;
                decimalLanded = true;
            }
            if (landing.size() > room)
                return {};
        }
        return landing;
    }

    // What lands goes in as one edit: the box changes once and Ctrl+Z takes
    // it back whole. When nothing lands the selection stays, as it does under
    // a refused key. A locked box takes nothing.
    void land(const QString& landing) {
        if (!landing.isEmpty() && !isLocked(box_))
            box_->insert(landing);
    }

    void paste(QClipboard::Mode mode) {
        if (isLocked(box_))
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
        if (isDigit(c.unicode())) {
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
    if (number.size() > roomLeft(box))
        return {};  // the box would cut it to another number
    return number;
}

void RefuseInputMethodWhileLocked() {
    // The application object keeps the rule as its child: once is enough.
    if (!qApp)
        return;
    const QObjectList& kept = qApp->children();
    if (std::none_of(kept.begin(), kept.end(), [](QObject* c) { return dynamic_cast<InputMethodLock*>(c); }))
        qApp->installEventFilter(new InputMethodLock(qApp));
}

void NumericKeyFilter(QLineEdit* box) { box->installEventFilter(new KeyFilter(box, false)); }
void DigitKeyFilter(QLineEdit* box) { box->installEventFilter(new KeyFilter(box, true)); }

} // namespace ui
