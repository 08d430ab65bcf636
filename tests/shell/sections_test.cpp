// Every calculator the main menu reaches opens as a section and comes back
// through its "Ana Menüye Dön" button with the main menu shown again.
#include "shell/Form1.h"
#include "support/fake_dialogs.h"
#include "ui/registry.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// The datasheet search starts a browser engine; it has tests of its own.
const QStringList kSkipped = {QStringLiteral("Form20")};
const QStringList kNotPressed = {QStringLiteral("Command6"), QStringLiteral("Command16"),
                                 QStringLiteral("mn_trigonometri"), QStringLiteral("mn_Kapat")};

QPushButton* visibleReturnButton(ui::Form* f) {
    for (auto* b : f->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Ana Menüye Dön") && b->isVisibleTo(f))
            return b;
    return nullptr;
}

QList<ui::Form*> visibleWindows() {
    QList<ui::Form*> out;
    for (ui::Form* f : ui::Registry::loaded())
        if (f->isVisible())
            out << f;
    return out;
}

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
        menu->showWindow();
        const QList<ui::Form*> before = visibleWindows();
        if (button)
            ui::press(button);
        else
            action->trigger();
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
        EXPECT_EQ(visibleWindows(), QList<ui::Form*>{menu}) << name.toStdString() << " left a window open: " << [] { QStringList n; for (auto* f : visibleWindows()) n << f->objectName(); return n.join(QLatin1Char(',')).toStdString(); }();
        ++opened;
    }
    EXPECT_GT(opened, 0);
}

} // namespace
