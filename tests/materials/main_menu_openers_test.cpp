#include "converters/Form28.h"
#include "materials/window_helpers.h"
#include "shell/Form1.h"
#include "ui/navigation.h"

#include <QAction>

namespace {

// The main menu opens each window as a section: the window shows, the menu hides.
TEST(MainMenuOpeners, OpenTheConductorWindowsAsSections) {
    struct Case { const char* control; const char* target; };
    const Case cases[] = {{"Command19", "Form28"}, {"Command4", "Form11"}, {"mn_AWGtoMetrik", "Form54"}};
    // The temperature window was a companion before: the main menu puts it in section look.
    ui::OpenAsCompanion(QStringLiteral("Form28"));
    ui::form<Form28>()->hide();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        auto* menu = ui::form<Form1>();
        menu->showWindow();
        if (auto* b = menu->findChild<QPushButton*>(QString::fromLatin1(c.control))) {
            ASSERT_TRUE(b->isEnabled());
            ui::press(b);
        } else {
            auto* a = menu->findChild<QAction*>(QString::fromLatin1(c.control));
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
        }
        EXPECT_TRUE(ui::form(QString::fromLatin1(c.target))->isVisible());
        EXPECT_FALSE(menu->isVisible());
        ui::form(QString::fromLatin1(c.target))->hide();
    }
    auto* f = ui::form<Form28>();
    EXPECT_FALSE(f->Command3->isHidden());
    EXPECT_TRUE(f->Command4->isHidden());
}

} // namespace
