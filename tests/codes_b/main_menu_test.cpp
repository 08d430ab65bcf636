#include "support/fake_dialogs.h"
#include "ui/registry.h"

#include <QAction>
#include <gtest/gtest.h>

// The main menu's code items open their readers as sections.
TEST(MainMenuCodeItems, OpenTheirReaders) {
    const std::pair<const char*, const char*> items[] = {
        {"mn_BOBINRENK", "Form16"}, {"mn_SMDdirenc", "Form55"}, {"mn_KonRHO", "Form17"}, {"mn_KonRO", "Form18"}};
    for (const auto& [item, window] : items) {
        ui::Form* menu = ui::form("Form1");
        menu->showWindow();
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        testing_support::processEvents();
        EXPECT_TRUE(ui::form(QString::fromLatin1(window))->isVisible()) << item;
        EXPECT_FALSE(menu->isVisible()) << item;
        ui::form(QString::fromLatin1(window))->hide();
    }
}
