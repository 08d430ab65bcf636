#pragma once
#include <QApplication>
#include <QColor>
#include <QPalette>

namespace protection_test {

// While it lives, the desktop draws its text boxes dark with light text, as
// a dark theme does; a window made meanwhile takes these colours, so a box
// the program paints white stands out from the fresh boxes beside it.
class DarkDesktop {
public:
    DarkDesktop() {
        QPalette dark = before_;
        dark.setColor(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(before_); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

private:
    QPalette before_ = QApplication::palette();
};

} // namespace protection_test
