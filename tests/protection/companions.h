#pragma once
#include "support/window_helpers.h"

#include <QAction>
#include <QTabWidget>
#include <initializer_list>

namespace protection_test {

struct CompanionItem {
    QAction* action;
    const char* target;
    int tab;  // -1: a window without tabs
};

// Each menu item opens its companion on its tab; the window's return to the
// main menu then shows the main menu and closes every companion again.
inline void checkCompanionsAndReturn(ui::Form* window, std::initializer_list<CompanionItem> items,
                                     QAbstractButton* back) {
    for (const auto& i : items) {
        i.action->trigger();
        ui::Form* target = ui::form(QString::fromLatin1(i.target));
        EXPECT_TRUE(target->isVisible()) << i.target;
        if (i.tab >= 0) {
            EXPECT_EQ(target->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), i.tab) << i.target;
        }
    }
    ui::press(back);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    for (const auto& i : items)
        EXPECT_FALSE(ui::form(QString::fromLatin1(i.target))->isVisible()) << i.target;
}

} // namespace protection_test
