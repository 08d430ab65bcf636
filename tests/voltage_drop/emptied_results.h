#pragma once
// How a window empties the results of a calculation: "Temizle" and a failed
// calculation alike, in the colours of the desktop's theme.
#include "support/failed_calculation.h"
#include "support/tinted_desktop.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <functional>
#include <gtest/gtest.h>

namespace vd {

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
