#pragma once

class QLineEdit;
class QString;

namespace ui {

enum class LetterCase { Upper, Lower };

// The text in one letter case, character for character by the locale-free
// simple mapping: "i" becomes "I" and "İ" becomes "i" (never "i" with a
// combining dot), "ß" stays one character, so a code keeps its length and
// every character stays one its decoder knows.
QString InLetterCase(const QString& text, LetterCase c);

// Rewrites a code box in that case, the caret staying where it was.
void SetLetterCaseKeepingCaret(QLineEdit* box, LetterCase c);

} // namespace ui
