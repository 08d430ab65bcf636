#pragma once
// A desktop theme whose text boxes and windows are not white, as a tinted or
// dark theme paints them: what a window gives back as "empty" must be the
// theme's colour, never a white of its own.
#include <QApplication>
#include <QColor>
#include <QPalette>

namespace vd {

class TintedTheme {
public:
    static QColor base() { return QColor(0xF4, 0xEC, 0xD8); }
    static QColor window() { return QColor(0xE6, 0xDE, 0xCA); }

    TintedTheme() {
        QPalette p = previous_;
        p.setColor(QPalette::Base, base());
        p.setColor(QPalette::Window, window());
        QApplication::setPalette(p);
    }
    ~TintedTheme() { QApplication::setPalette(previous_); }
    TintedTheme(const TintedTheme&) = delete;
    TintedTheme& operator=(const TintedTheme&) = delete;

private:
    const QPalette previous_ = QApplication::palette();
};

} // namespace vd
