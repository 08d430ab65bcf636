// Every calculator the main menu reaches opens as a section and comes back
// through its "Ana Menüye Dön" button with the main menu shown again.
#include "converters/Form28.h"
#include "shell/Form1.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/registry.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// The datasheet search starts a browser engine; it has tests of its own.
const QStringList kSkipped = {QStringLiteral("Form20")};
// Entries with these object names are left out of the sweep below, whether they are buttons or
// menu items.
const QStringList kNotPressed = {QStringLiteral("Command6"), QStringLiteral("Command16"),
                                 QStringLiteral("mn_trigonometri"), QStringLiteral("mn_Kapat")};

// Returns the first button showing that text among f's children, judged with isVisibleTo. It
// returns null when there is none, and the caller then ends that entry without a return trip.
QPushButton* visibleReturnButton(ui::Form* f) {
    for (auto* b : f->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Ana Menüye Dön") && b->isVisibleTo(f))
            return b;
    return nullptr;
}

// Keeps the order of Registry::loaded, so two lists taken at different times compare element by
// element.
QList<ui::Form*> visibleWindows() {
    QList<ui::Form*> out;
    for (ui::Form* f : ui::Registry::loaded())
        if (f->isVisible())
            out << f;
    return out;
}

// Collects every main-menu button and every action whose name starts with mn_ or Mn_. Unnamed,
// disabled and submenu-holding entries are skipped. Each remaining entry is pressed once, and
// opened counts the completed round trips; at least one is required.
TEST(Sections, EveryEnabledEntryOpensItsWindowAndReturns) {
    Form1* menu = ui::form<Form1>();
    QList<QObject*> entries;
    for (auto* b : menu->findChildren<QPushButton*>())
        entries << b;
    for (auto* a : menu->findChildren<QAction*>())
        if (a->objectName().startsWith(QLatin1String("mn_")) || a->objectName().startsWith(QLatin1String("Mn_")))
            entries << a;
    int opened = 0;
    for (QObject* entry : entries) {
        const QString name = entry->objectName();
        if (kNotPressed.contains(name) || name.isEmpty())
            continue;
        auto* button = qobject_cast<QPushButton*>(entry);
        auto* action = qobject_cast<QAction*>(entry);
        if ((button && !button->isEnabled()) || (action && (!action->isEnabled() || action->menu())))
            continue;
        // Restoring the main menu first ensures each entry starts from the same state, whatever
        // the previous entry left shown.
        menu->showWindow();
        const QList<ui::Form*> before = visibleWindows();
        if (button)
            ui::press(button);
        else
            action->trigger();
        // The target is a window visible now that was not visible before the press. If several
        // appeared, the last one in loaded order wins; null means nothing new was shown.
        ui::Form* target = nullptr;
        for (ui::Form* f : visibleWindows())
            if (!before.contains(f))
                target = f;
        if (target && kSkipped.contains(target->objectName())) {
            target->hide();
            continue;
        }
        ASSERT_NE(target, nullptr) << name.toStdString() << " opened no window";
        EXPECT_FALSE(menu->isVisible()) << name.toStdString();
        QPushButton* back = visibleReturnButton(target);
        if (!back)
            continue;  // a category menu: its own tests go on from there
        ui::press(back);
        EXPECT_TRUE(menu->isVisible()) << name.toStdString();
        EXPECT_FALSE(target->isVisible()) << name.toStdString();
        // The lambda lists the names of the windows still visible, for the failure message.
        EXPECT_EQ(visibleWindows(), QList<ui::Form*>{menu}) << name.toStdString() << " left a window open: " << [] { QStringList n; for (auto* f : visibleWindows()) n << f->objectName(); return n.join(QLatin1Char(',')).toStdString(); }();
        ++opened;
    }
    EXPECT_GT(opened, 0);
}

// Each window opens from its main-menu button or menu item as a section; its
// "Ana Menüye Dön" shows the main menu again, hides the window and leaves the
// quantity converter closed.
TEST(Sections, OpenFromTheMainMenuAndReturn) {
    // Each row gives the opener on Form1, the window it must show, and that window's return
    // button. The return button's text is checked too.
    struct Row {
        const char *opener, *window, *back;
    };
    const Row rows[] = {
        {"Command2", "Form9", "Command2"},        {"mn_DirHesp", "Form8", "Command2"},
        {"Command7", "Form14", "Command1"},       {"Mn_REZ", "Form13", "Command1"},
        {"Command13", "Form15", "Command3"},      {"mn_HAVALIBOBIN", "Form43", "Command3"},
        {"Command19", "Form28", "Command3"},      {"Command4", "Form11", "Command6"},
        {"mn_AWGtoMetrik", "Form54", "Command1"}, {"mn_BOBINRENK", "Form16", "Command2"},
        {"mn_SMDdirenc", "Form55", "Command3"},   {"mn_KonRHO", "Form17", "Command4"},
        {"mn_KonRO", "Form18", "Command2"},
    };
    ui::Form* menu = ui::form<Form1>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        menu->showWindow();
        const QString opener = QString::fromLatin1(r.opener);
        // The opener is looked up first as a button, then as a menu action, by the same object
        // name.
        if (auto* button = menu->findChild<QPushButton*>(opener)) {
            ASSERT_TRUE(button->isEnabled());
            ui::press(button);
        } else {
            auto* item = menu->findChild<QAction*>(opener);
            ASSERT_TRUE(item && item->isEnabled());
            item->trigger();
        }
        testing_support::processEvents();
        ui::Form* f = ui::form(QString::fromLatin1(r.window));
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(menu->isVisible());
        auto* back = f->findChild<QPushButton*>(QString::fromLatin1(r.back));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), QStringLiteral("Ana Menüye Dön"));
        ui::press(back);
        testing_support::processEvents();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(f->isVisible());
        // The quantity converter, Form10, must stay closed after every return.
        EXPECT_FALSE(ui::form(QStringLiteral("Form10"))->isVisible());
    }
    EXPECT_TRUE(testing_support::dialogs().boxes.empty());
}

// The temperature window was a companion before: the main menu puts it in
// section look.
TEST(Sections, AFormerCompanionOpensInSectionLook) {
    // Opening Form28 as a companion, then hiding it, leaves it in companion state. The main-menu
    // opening must switch it back: Command3 shown and Command4 hidden.
    ui::OpenAsCompanion(QStringLiteral("Form28"));
    auto* f = ui::form<Form28>();
    f->hide();
    auto* menu = ui::form<Form1>();
    menu->showWindow();
    ui::press(menu->Command19);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(f->Command3->isHidden());
    EXPECT_TRUE(f->Command4->isHidden());
}

} // namespace
