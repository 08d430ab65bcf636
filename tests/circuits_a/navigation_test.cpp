#include "support/fake_dialogs.h"
#include "ui/controls.h"
#include "ui/registry.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

// Each window opens from its main-menu button or menu item, and its "Ana
// Menüye Dön" shows the main menu again, hides the window and leaves the
// quantity converter closed.
TEST(CircuitWindows, ReachedFromTheMainMenuAndBack) {
    struct Row { const char* opener; const char* window; const char* back; };
    const Row rows[] = {
        {"Command2", "Form9", "Command2"},
        {"mn_DirHesp", "Form8", "Command2"},
        {"Command7", "Form14", "Command1"},
    };
    ui::Form* menu = ui::form("Form1");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        menu->showWindow();
        if (auto* button = menu->findChild<QPushButton*>(r.opener)) {
            ASSERT_TRUE(button->isEnabled());
            ui::press(button);
        } else {
            auto* item = menu->findChild<QAction*>(r.opener);
            ASSERT_TRUE(item && item->isEnabled());
            item->trigger();
        }
        ui::Form* f = ui::form(r.window);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(menu->isVisible());
        ui::press(f->findChild<QPushButton*>(r.back));
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(f->isVisible());
        if (ui::Registry::has("Form10"))
            EXPECT_FALSE(ui::form("Form10")->isVisible());
    }
    EXPECT_TRUE(testing_support::dialogs().boxes.empty());
}
