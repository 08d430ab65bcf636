#pragma once
#include <QPlainTextEdit>

namespace power {

// A result box two lines high, read-only and shut to input methods as any
// result box is (ui::RefuseInputMethodWhileLocked). It keeps the text
// exactly as written (a CR LF between the lines included) and shows one line
// per part.
class TwoLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TwoLineBox(QWidget* parent = nullptr);
    QString text() const { return text_; }
    // Writes only when the text differs from what the box holds.
    void setText(const QString& text);

private:
    QString text_;
};

} // namespace power
