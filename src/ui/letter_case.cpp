#include "ui/letter_case.h"

#include <QLineEdit>
#include <QString>

namespace ui {

QString InLetterCase(const QString& text, LetterCase c) {
    QList<uint> chars = text.toUcs4();
    for (uint& ch : chars)
        ch = c == LetterCase::Upper ? QChar::toUpper(ch) : QChar::toLower(ch);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
}

void SetLetterCaseKeepingCaret(QLineEdit* box, LetterCase c) {
    const QString mapped = InLetterCase(box->text(), c);
    if (mapped == box->text())
        return;
    const int caret = box->cursorPosition();
    box->setText(mapped);
    box->setCursorPosition(caret);
}

} // namespace ui
