#pragma once

class QAction;
class QLineEdit;
class QMenu;
class QString;

namespace ui {

// Number boxes take digits, Backspace and one decimal symbol, the one in
// force ("." or ","): any other typed character that shows (comma, point,
// minus, letters, blanks) becomes that symbol, as a typed separator does
// (TypedSeparatorsInForce), and a second one is refused. Characters that show
// nothing (control and format characters such as a right-to-left mark or a
// zero-width space) are dropped. Keys that type no character (Enter, Esc,
// Tab, Ctrl+C, Ctrl+X, Ctrl+A, Ctrl+Z) keep their usual meaning, and so does
// a chord that is one of the box's shortcuts (undo, redo, copy, cut, select
// all, cursor and selection moves, word and line deletes); a chord that
// would type its character (Ctrl+Alt+minus, Super+E) types it as that
// character typed alone would be, by this rule. Text that
// arrives in one piece, a key event of several characters or what an input
// method or a compose key commits, goes through the same rule character by
// character, as if its keys came one by one, and lands as one edit: the box
// changes once, and Ctrl+Z takes it back whole as it does a run of typed
// keys. What would not fit in the box whole (its length limit, less what it
// keeps beside the selection) is refused whole and the box keeps its text,
// as a paste is: the box would cut it to another number. Text pasted with
// Ctrl+V, Shift+Insert, the context menu or the middle button lands only as
// the number it is (PastedNumber), as one step for Ctrl+Z; text dropped on
// the box is refused. A locked box, read-only or disabled (a voltage box a
// fixed-voltage option holds), takes nothing by any of these ways, and
// answers an input method as RefuseInputMethodWhileLocked says.
void NumericKeyFilter(QLineEdit* box);

// Digits and Backspace only; anything else typed or committed is dropped,
// and a paste lands only when it is digits alone. Text too long for the box
// and a locked box are as under NumericKeyFilter.
void DigitKeyFilter(QLineEdit* box);

// One rule for the whole program: a text box the user does not write into
// while it is locked, read-only (every result box, whichever way it is made)
// or disabled (a voltage box a fixed-voltage option holds): no input method
// or compose key writes into it then, neither what it commits nor what it is
// still composing, and the box tells the input method that it takes no
// input, so none is switched on over it. It holds for one-line and
// multi-line boxes and for lists the user types into, made any way and
// locked at any time; a box that turns read-only and back follows its
// state. Keys are the box's own affair: a read-only box types none, and
// selecting and copying (Ctrl+C, the context menu) work as before.
// Installed once where the program starts, after the application object
// and before any window (the test main starts the same way); later calls do
// nothing.
void RefuseInputMethodWhileLocked();

// What a paste of `text` puts over the filtered box's selection: the text
// without surrounding blanks, with "," and "." both written as the decimal
// symbol in force (TypedSeparatorsInForce), when it is
// one plain number (digits and at most one decimal point; digits only for
// DigitKeyFilter) that fits beside what the box keeps: no second point, no
// more characters than the box's length limit. Otherwise a null string, and
// the box stays as it was: a paste is never turned into another number.
QString PastedNumber(const QLineEdit* box, const QString& text);

// The paste item of a text box's standard context menu.
QAction* pasteAction(const QMenu* menu);

} // namespace ui
