/*
 * Read-only, unwrapped and without scroll bars; setText keeps the exact text, skips writing when
 * nothing changed, and shows a CR LF as a plain line break.
 */
#include "power/widgets/two_line_box.h"

namespace power {

TwoLineBox::TwoLineBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
}

void TwoLineBox::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

} // namespace power
