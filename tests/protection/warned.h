#pragma once
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"

#include <QAbstractButton>
#include <QString>
#include <functional>

namespace protection_test {

// Presses a calculate button whose calculation ends in one box saying
// `message`, and checks with `expectFresh` what the window shows while that
// box is open and after it closed.
inline void expectWarnedBesideFreshResults(QAbstractButton* button, const QString& message,
                                           const std::function<void()>& expectFresh) {
    auto& dialogs = testing_support::dialogs();
    const size_t before = dialogs.boxes.size();
    bool seen = false;
    dialogs.whileOpen = [&](const testing_support::Box&) {
        seen = true;
        expectFresh();
    };
    ui::press(button);
    dialogs.whileOpen = nullptr;
    EXPECT_TRUE(seen);
    ASSERT_EQ(dialogs.boxes.size(), before + 1);
    EXPECT_EQ(dialogs.last().text, message);
    expectFresh();
}

} // namespace protection_test
