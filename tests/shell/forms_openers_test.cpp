// Every opener of every window names a window: a mistyped name would leave
// a button disabled for ever while everything else passes.
#include "shell/windows_to_come.h"
#include "support/fake_dialogs.h"
#include "ui/navigation.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <gtest/gtest.h>

namespace {

// Fetches every registered window, so that the loaded list and the recorded targets cover them all
// before the checks read them.
void loadEveryWindow() {
    for (const QString& name : ui::Registry::names())
        ui::Registry::get(name);
}

// Every recorded target must be either a registered window or in kWindowsToCome, and the two lists
// must not overlap. Form10 must be among the targets.
TEST(Openers, EveryTargetNamesABuiltWindowOrOneStillToCome) {
    loadEveryWindow();
    const QStringList targets = ui::RecordedTargets();
    EXPECT_TRUE(targets.contains(QStringLiteral("Form10")));
    for (const QString& t : targets)
        EXPECT_TRUE(ui::Registry::has(t) || kWindowsToCome.contains(t)) << t.toStdString() << " is no window";
    for (const QString& w : kWindowsToCome)
        EXPECT_FALSE(ui::Registry::has(w)) << w.toStdString() << " is built: delete it from windows_to_come.h";
}

// Only items with a non-empty OpenerTarget count. Those aimed at windows still to come must be
// disabled, and all others enabled. More than forty openers must be found.
TEST(Openers, NoButtonOrMenuItemStaysDisabledExceptForWindowsStillToCome) {
    loadEveryWindow();
    int openers = 0;
    for (ui::Form* f : ui::Registry::loaded()) {
        QList<QObject*> items;
        for (auto* b : f->findChildren<QAbstractButton*>())
            items << b;
        for (auto* a : f->findChildren<QAction*>())
            items << a;
        for (QObject* item : items) {
            const QString target = ui::OpenerTarget(item);
            if (target.isEmpty())
                continue;
            ++openers;
            const auto* b = qobject_cast<QAbstractButton*>(item);
            const bool enabled = b ? b->isEnabled() : static_cast<QAction*>(item)->isEnabled();
            const std::string where = (f->objectName() + QLatin1Char('.') + item->objectName() +
                                       QStringLiteral(" -> ") + target).toStdString();
            if (kWindowsToCome.contains(target))
                EXPECT_FALSE(enabled) << where;
            else
                EXPECT_TRUE(enabled) << where << " stays disabled";
        }
    }
    EXPECT_GT(openers, 40);
}

} // namespace
