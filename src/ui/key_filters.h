#pragma once

class QAction;
class QLineEdit;
class QMenu;
class QString;

namespace ui {

// Number boxes take digits, Backspace and one "."; any other typed character
// (comma, minus, letters, blanks) becomes "." and a second "." is refused.
// Keys that type no character (Enter, Esc, Tab, Ctrl+C, Ctrl+X, Ctrl+A,
// Ctrl+Z) keep their usual meaning. Text pasted with Ctrl+V, Shift+Insert,
// the context menu or the middle button goes through the same rule, so
// pasting "12,5" gives "12.5"; text dropped on the box is refused.
void NumericKeyFilter(QLineEdit* box);

// Digits and Backspace only; anything else typed or pasted is dropped.
void DigitKeyFilter(QLineEdit* box);

// What a filtered box makes of `text` inserted over its selection: the
// characters that pass the filter one after another.
QString FilteredInsertion(const QLineEdit* box, const QString& text);

// The paste item of a text box's standard context menu.
QAction* pasteAction(const QMenu* menu);

} // namespace ui
