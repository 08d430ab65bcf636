#pragma once
#include <QApplication>
#include <QColor>
#include <QPalette>

namespace testing_support {

// While it lives, the desktop paints its text boxes and windows dark with
// light text, as a dark theme does; a window made meanwhile takes these
// colours. What a window gives back as "empty" must be the theme's colours,
// never a white (or black text) of its own: such a box stands out from the
// fresh boxes beside it.
class TintedDesktop {
public:
    static QColor base() { return QColor(0x2b, 0x2b, 0x2b); }
    static QColor text() { return QColor(0xee, 0xee, 0xee); }
    static QColor window() { return QColor(0x3c, 0x3f, 0x41); }

    TintedDesktop() {
        QPalette p = before_;
        p.setColor(QPalette::Base, base());
        p.setColor(QPalette::Text, text());
        p.setColor(QPalette::Window, window());
        QApplication::setPalette(p);
    }
    ~TintedDesktop() { QApplication::setPalette(before_); }
    TintedDesktop(const TintedDesktop&) = delete;
    TintedDesktop& operator=(const TintedDesktop&) = delete;

private:
    const QPalette before_ = QApplication::palette();
};

} // namespace testing_support
