#include "shell/widgets/menu_presets.h"
#include "ui/form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A menu's preset names only controls of the menu: a name it lacks (a button
// renamed since) stops with the window's and the control's names instead of
// leaving that button as the last category left it.
TEST(MenuPresets, ANameTheMenuLacksStopsWithItsName) {
    ui::Form menu(QStringLiteral("TestMenu"), QString(), 4000, 3000);
    QPushButton* one = menu.button("Command1", QStringLiteral("Bir"), 120, 120, 1200, 495);
    QPushButton* two = menu.button("Command2", QStringLiteral("İki"), 120, 720, 1200, 495);
    ui::ApplyConfiguration(&menu, {"Command2"}, {"Command1"}, QStringLiteral("Menü"));
    EXPECT_TRUE(one->isHidden());
    EXPECT_FALSE(two->isHidden());
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Menü"));

    try {
        ui::ApplyConfiguration(&menu, {"Command1"}, {"Command3"}, QStringLiteral("Başka"));
        ADD_FAILURE() << "a missing name was passed over";
    } catch (const std::logic_error& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.find("TestMenu") != std::string::npos) << message;
        EXPECT_TRUE(message.find("Command3") != std::string::npos) << message;
    }
}

} // namespace
