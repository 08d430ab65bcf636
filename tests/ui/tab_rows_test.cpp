// The tab bars that wrap their tabs into rows, as the accessibility tree
// shows them to a screen reader or to a tool that clicks by the tree: each
// tab where it is drawn, found there, and selected by its press action.
#include "support/child_process.h"
#include "support/fake_dialogs.h"
#include "support/offscreen_screen.h"
#include "support/window_helpers.h"
#include "ui/registry.h"
#include "ui/tab_rows.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QScreen>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>

namespace {

using testing_support::processEvents;

// A laptop's screen, on which the one-row places of the thirteen captions
// ran far past the right edge.
const QSize kLaptop(1366, 768);

QString numbers(const QRect& r) { return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// One line per tab of every row tab bar of the window, first as the window
// opens, then after each tab was pressed through its accessible action (the
// rows turn so that the pressed tab's row is next to the page):
//   tab <pressed> <bar> <index> <drawn> <reported> <found> <current> <role> <selected> <focusable> <invisible>\t<name>\t<caption>
// with <drawn> the place the bar draws the tab on, on the screen, <reported>
// the accessible tab's rect, <found> the index of the tab the bar's
// accessible childAt finds in the middle of the drawn place (-1 for none).
// Before them the screen and the window on it:
//   screen <x y w h>
//   window <x y w h>
const testing_support::ChildStep rowsStep("row tab bars in the accessibility tree", [] {
    ui::Form* f = ui::form(QStringLiteral("Form25"));
    f->showWindow();
    processEvents();
    std::printf("screen %s\n", qPrintable(numbers(f->screen()->geometry())));
    std::printf("window %s\n", qPrintable(numbers(QRect(f->mapToGlobal(QPoint(0, 0)), f->size()))));
    const QList<ui::RowTabBar*> bars = f->findChildren<ui::RowTabBar*>();
    for (int b = 0; b < bars.size(); ++b) {
        ui::RowTabBar* bar = bars[b];
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(bar);
        if (!tree)
            return 3;
        const auto report = [&](int pressed) {
            for (int i = 0; i < bar->count(); ++i) {
                QAccessibleInterface* tab = tree->child(i);
                if (!tab)
                    return false;
                const QRect drawn(bar->mapToGlobal(bar->rowTabRect(i).topLeft()), bar->rowTabRect(i).size());
                QAccessibleInterface* found = tree->childAt(drawn.center().x(), drawn.center().y());
                const QAccessible::State s = tab->state();
                std::printf("tab %d %d %d %s %s %d %d %d %d %d %d\t%s\t%s\n", pressed, b, i, qPrintable(numbers(drawn)),
                            qPrintable(numbers(tab->rect())), found ? tree->indexOfChild(found) : -1,
                            bar->currentIndex(), int(tab->role()), int(s.selected), int(s.focusable),
                            int(s.invisible), qPrintable(tab->text(QAccessible::Name)), qPrintable(bar->tabText(i)));
            }
            return true;
        };
        if (!report(-1))
            return 4;
        for (int p = bar->count() - 1; p >= 0; --p) {
            QAccessibleActionInterface* action = tree->child(p)->actionInterface();
            if (!action || !action->actionNames().contains(QAccessibleActionInterface::pressAction()))
                return 5;
            action->doAction(QAccessibleActionInterface::pressAction());
            processEvents();
            if (!report(p))
                return 4;
        }
    }
    return 0;
});

QRect rectFrom(const QStringList& p, int at) {
    return QRect(p[at].toInt(), p[at + 1].toInt(), p[at + 2].toInt(), p[at + 3].toInt());
}

TEST(RowTabBarAccessibility, EachTabReportsWhereItIsDrawnAndIsPressedThere) {
    SKIP_UNLESS_REGISTERED("Form25");
    const testing_support::ChildRun run = testing_support::runChild(
        "row tab bars in the accessibility tree",
        {QStringLiteral("QT_QPA_PLATFORM=") +
         testing_support::offscreenPlatform(testing_support::testFolder(), kLaptop, false)});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    QRect screen, window;
    int tabs = 0;
    for (const QString& line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QStringList p = fields[0].split(QLatin1Char(' '));
        if (p[0] == QLatin1String("screen") && p.size() == 5)
            screen = rectFrom(p, 1);
        if (p[0] == QLatin1String("window") && p.size() == 5)
            window = rectFrom(p, 1);
        if (p[0] != QLatin1String("tab") || p.size() != 18 || fields.size() != 3)
            continue;
        ++tabs;
        const int pressed = p[1].toInt(), index = p[3].toInt();
        const QRect drawn = rectFrom(p, 4), reported = rectFrom(p, 8);
        SCOPED_TRACE(line.toStdString());
        // Where it is drawn, inside the window, on the laptop's screen.
        EXPECT_EQ(numbers(reported), numbers(drawn));
        EXPECT_TRUE(window.contains(reported));
        EXPECT_TRUE(screen.contains(reported));
        // Found where it is drawn.
        EXPECT_EQ(p[12].toInt(), index);
        // A pressed tab is the shown one, and the only one selected.
        const int current = p[13].toInt();
        if (pressed >= 0) {
            EXPECT_EQ(current, pressed);
        }
        EXPECT_EQ(p[14].toInt(), int(QAccessible::PageTab));
        EXPECT_EQ(p[15] == QLatin1String("1"), index == current);
        EXPECT_EQ(p[16], QLatin1String("1"));  // focusable
        EXPECT_EQ(p[17], QLatin1String("0"));  // not invisible
        EXPECT_EQ(fields[1], fields[2]);
        EXPECT_FALSE(fields[1].isEmpty());
    }
    EXPECT_EQ(screen.size(), kLaptop);
    // The window's thirteen tabs as it opens and after each was pressed.
    EXPECT_EQ(tabs, 13 * 14) << run.output.toStdString();
}

} // namespace
