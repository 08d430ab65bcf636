#include "support/fake_dialogs.h"
#include "ui/registry.h"

#include <QAbstractButton>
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

// "Ana Menüye Dön" of each reader hides it and shows the main menu.
TEST(MainMenuCodeItems, ReadersReturnToMainMenu) {
    const std::pair<const char*, const char*> buttons[] = {
        {"Form16", "Command2"}, {"Form55", "Command3"}, {"Form17", "Command4"}, {"Form18", "Command2"}};
    for (const auto& [window, button] : buttons) {
        ui::Form* f = ui::form(QString::fromLatin1(window));
        f->showWindow();
        ui::form("Form1")->hide();
        auto* b = f->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << window;
        EXPECT_EQ(b->text(), "Ana Menüye Dön") << window;
        ui::press(b);
        testing_support::processEvents();
        EXPECT_FALSE(f->isVisible()) << window;
        EXPECT_TRUE(ui::form("Form1")->isVisible()) << window;
    }
}
