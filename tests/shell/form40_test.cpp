#include "support/window_helpers.h"
#include "shell/Form40.h"
#include "support/fake_dialogs.h"

#include <QGroupBox>
#include <gtest/gtest.h>

namespace {

using namespace wh;

// Command3 is left out, because it shows in every category and is checked separately.
#define FORM40_BUTTONS                                                                                            \
    {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9", "Command10", \
     "Command11", "Command12", "Command13"}

QSet<QString> shown(ui::Form* f) { return shownAmong(f, FORM40_BUTTONS); }

struct Category {
    const char* mainMenuButton;
    const char* caption;
    std::initializer_list<const char*> shown;
};

// mainMenuButton names a button on Form1, not on Form40. The submenu has its own Command10, a
// separate button.
const Category kCategories[] = {
    {"Command10", "Orta Gerilim Hesaplamaları", {"Command1", "Command2"}},
    {"Command14", "Bobin Hesaplamaları", {"Command4", "Command5"}},
    {"Command17", "Şebeke Dağıtım Elemanları Hesaplamaları",
     {"Command6", "Command7", "Command8", "Command12", "Command13"}},
    {"Command18", "Kablolar İle İlgili Diğer Hesaplamalar", {"Command9", "Command10", "Command11"}},
};

// All sixteen ordered pairs are tried, including a category after itself. Every category's set
// must come out exact whatever was shown before it.
TEST(Form40, EachCategoryShowsItsButtonsOnly) {
    // Every category after every other, so none leaves a button behind.
    for (const Category& before : kCategories)
        for (const Category& c : kCategories) {
            SCOPED_TRACE(std::string(before.caption) + " -> " + c.caption);
            auto* f = static_cast<Form40*>(openFromMainMenu(before.mainMenuButton, "Form40"));
            ui::press(f->Command3);
            EXPECT_TRUE(ui::form("Form1")->isVisible());
            EXPECT_FALSE(f->isVisible());
            openFromMainMenu(c.mainMenuButton, "Form40");
            EXPECT_TRUE(f->isVisible());
            EXPECT_FALSE(ui::form("Form1")->isVisible());
            EXPECT_EQ(f->windowTitle(), c.caption);
            EXPECT_EQ(shown(f), set(c.shown));
            EXPECT_FALSE(f->Command3->isHidden());
        }
}

// Command12 and Command13 both target Form58. Command4's window, Form16, must be built, so that
// button is always enabled.
TEST(Form40, ButtonsOfWindowsNotBuiltStayDisabled) {
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "Form33"}, {"Command2", "Form41"},  {"Command4", "Form16"},  {"Command5", "Form43"},
        {"Command6", "Form56"}, {"Command7", "Form57"},  {"Command8", "Form29"},  {"Command9", "Form52"},
        {"Command10", "Form37"}, {"Command11", "Form48"}, {"Command12", "Form58"}, {"Command13", "Form58"},
    };
    for (const auto& [button, window] : buttons)
        EXPECT_EQ(buttonOf("Form40", button)->isEnabled(), ui::Registry::has(window)) << button;
    EXPECT_TRUE(buttonOf("Form40", "Command4")->isEnabled());
}

// Windows not registered are skipped. Opening one hides Form1 as well as Form40.
TEST(Form40, CoilButtonsOpenTheirWindowsAsSections) {
    for (auto [button, window] : {std::pair{"Command4", "Form16"}, std::pair{"Command5", "Form43"}}) {
        if (!ui::Registry::has(window))
            continue;
        SCOPED_TRACE(button);
        auto* f = openFromMainMenu("Command14", "Form40");
        ui::press(buttonOf("Form40", button));
        EXPECT_TRUE(ui::form(window)->isVisible());
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(ui::form("Form1")->isVisible());
        ui::form(window)->hide();
    }
}

// The pole information tables, or a stand-in with the members the submenu
// relies on while that window is not built into the program.
class PoleTablesStandIn : public ui::Form {
public:
    // Provides the names the submenu uses: two buttons placed at the same spot through
    // setTwoModeButtons, and two frames covering the same area. The test expects Command1 shown
    // when Form58 opens from the submenu.
    PoleTablesStandIn() : ui::Form(QStringLiteral("Form58"), QString(), 6000, 3000) {
        setTwoModeButtons(button("Command1", QStringLiteral("Ana Menüye Dön"), 120, 2400, 2000, 495),
                          button("Command2", QStringLiteral("Bu Bölümü Kapat"), 120, 2400, 2000, 495));
        frame("Frame1", QString(), 0, 0, 6000, 2300);
        frame("Frame2", QString(), 0, 0, 6000, 2300);
    }
};

TEST(Form40, PoleTablesInConcreteThenSteelMode) {
    if (!ui::Registry::has("Form58"))
        ui::Registry::add("Form58", [] { return new PoleTablesStandIn; });
    auto* f = static_cast<Form40*>(openFromMainMenu("Command17", "Form40"));
    ASSERT_TRUE(f->Command12->isEnabled());
    ui::press(f->Command12);
    ui::Form* tables = ui::form("Form58");
    EXPECT_TRUE(tables->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(tables->windowTitle(), "Beton Direk Bilgi Cetveli");
    EXPECT_EQ(shownAmong(tables, {"Frame1", "Frame2", "Command1", "Command2"}), set({"Frame1", "Command1"}));

    // Used as a companion in between: the section look comes back.
    buttonOf("Form58", "Command2")->show();
    buttonOf("Form58", "Command1")->hide();
    tables->hide();
    openFromMainMenu("Command17", "Form40");
    ui::press(f->Command13);
    EXPECT_EQ(tables->windowTitle(), "Demir Direk Bilgi Cetveli");
    EXPECT_EQ(shownAmong(tables, {"Frame1", "Frame2", "Command1", "Command2"}), set({"Frame2", "Command1"}));
}

// The caption is expected empty here; each category sets its own caption when opened. Unlike
// Form2, this window's font is bold.
TEST(Form40, Layout) {
    auto* f = ui::form<Form40>();
    EXPECT_EQ(f->windowTitle(), "");
    EXPECT_EQ(f->client()->size(), QSize(ui::tw(10080), ui::tw(3120)));
    EXPECT_EQ(f->Command3->geometry(), ui::twipsRect(120, 2280, 9855, 735));
    EXPECT_EQ(f->Command8->geometry(), ui::twipsRect(120, 1320, 5775, 855));
    EXPECT_EQ(f->Command7->text(), "Kanal  Hesaplama");
    EXPECT_TRUE(f->font().bold());
    EXPECT_DOUBLE_EQ(f->font().pointSizeF(), 9);
}

} // namespace
