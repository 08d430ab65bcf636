#pragma once
// How a window empties the results of a calculation: "Temizle" and a failed
// calculation alike, in the colours of the desktop's theme.
#include "support/failed_calculation.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <functional>
#include <gtest/gtest.h>

namespace vd {

// A desktop theme whose text boxes and windows are not white, as a tinted or
// dark theme paints them: what a window gives back as "empty" must be the
// theme's colour, never a white of its own.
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

// After a good calculation (`calculated` asserts its results), "Temizle"
// leaves the results looking as `emptied`; after the same calculation again,
// `failing` ends in `warning` with the results looking the same, while the
// warning is open and after.
inline void expectClearAndFailureAlike(const std::function<testing_support::Shown()>& shown,
                                       const testing_support::Shown& emptied,
                                       const std::function<void()>& calculated, QAbstractButton* clear,
                                       const std::function<void()>& failing, const QString& warning) {
    calculated();
    if (::testing::Test::HasFatalFailure())
        return;
    ui::press(clear);
    {
        SCOPED_TRACE("after Temizle");
        EXPECT_EQ(shown(), emptied);
    }
    calculated();
    if (::testing::Test::HasFatalFailure())
        return;
    testing_support::expectWarned(failing, warning, [&] { EXPECT_EQ(shown(), emptied); });
}

} // namespace vd
