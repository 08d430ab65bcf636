#include "shell/Form1.h"
#include "ui/registry.h"
#include "window_helpers.h"

#include <QAction>
#include <gtest/gtest.h>

// The main menu opens each window as a section, and the window's own button
// brings the main menu back.
TEST(CircuitSections, OpenFromTheMainMenuAndReturn) {
    struct Case {
        const char *opener, *window, *returnButton;
    };
    const Case cases[] = {
        {"Mn_REZ", "Form13", "Command1"},
        {"Command13", "Form15", "Command3"},
        {"mn_HAVALIBOBIN", "Form43", "Command3"},
    };
    auto* menu = ui::form<Form1>();
    for (const Case& c : cases) {
        menu->showWindow();
        const QString opener = QString::fromLatin1(c.opener);
        if (auto* b = menu->findChild<QPushButton*>(opener)) {
            ASSERT_TRUE(b->isEnabled()) << c.opener;
            ui::press(b);
        } else {
            auto* item = menu->findChild<QAction*>(opener);
            ASSERT_TRUE(item && item->isEnabled()) << c.opener;
            item->trigger();
        }
        ui::Form* w = ui::form(QString::fromLatin1(c.window));
        EXPECT_TRUE(w->isVisible()) << c.window;
        EXPECT_FALSE(menu->isVisible()) << c.window;
        ui::press(w->findChild<QPushButton*>(QString::fromLatin1(c.returnButton)));
        EXPECT_FALSE(w->isVisible()) << c.window;
        EXPECT_TRUE(menu->isVisible()) << c.window;
    }
}
