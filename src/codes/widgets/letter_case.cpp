/*
 * Maps a text to one letter case one code point at a time, then rewrites a line edit with the
 * mapped text and puts its caret back.
 */
#include "codes/widgets/letter_case.h"

#include <QLineEdit>
#include <QString>

namespace ui {

QString InLetterCase(const QString& text, LetterCase c) {
    QList<uint> chars = text.toUcs4();
    for (uint& ch : chars) {
        // Qt leaves U+0130 to its full (two-character) mapping; its simple lowercase is "i".
        if (c == LetterCase::Lower && ch == 0x130)
            ch = 'i';
        else
            ch = c == LetterCase::Upper ? QChar::toUpper(ch) : QChar::toLower(ch);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
}

void SetLetterCaseKeepingCaret(QLineEdit* box, LetterCase c) {
    const QString mapped = InLetterCase(box->text(), c);
    if (mapped == box->text())
        return;
    // Read before setText, which leaves the caret at the end of the new text.
    const int caret = box->cursorPosition();
    box->setText(mapped);
    box->setCursorPosition(caret);
}

} // namespace ui
