// The mouse wheel over a window that scrolls: it scrolls the window, and a
// list under the mouse changes only when the user has given it the focus.
#include "support/child_process.h"
#include "support/offscreen_screen.h"
#include "support/window_helpers.h"
#include "ui/registry.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using testing_support::processEvents;

// One notch of the wheel turned towards the user, over the middle of `w`,
// delivered as the toolkit delivers a turn of the real wheel (a spontaneous
// event: the toolkit gives the focus and passes the turn on only for those).
void turnWheelOver(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent turn(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::sendEvent(w, &turn);
    processEvents();
}

// The cable window on a laptop's screen, where it is too tall and scrolls;
// one line per turn: the list's row, the scroll position, whether the list
// has the focus.
const testing_support::ChildStep wheelStep("wheel over the cable window", [] {
    ui::Form* f = ui::form(QStringLiteral("Form31"));
    f->showWindow();
    QApplication::setActiveWindow(f);
    processEvents();
    QScrollArea* area = f->scrollArea();
    auto* list = f->findChild<QComboBox*>(QStringLiteral("Combo14"));
    if (!area || !list)
        return 3;
    const auto report = [&](const char* when) {
        std::printf("%s %d %d %d\n", when, list->currentIndex(), area->verticalScrollBar()->value(),
                    int(list->hasFocus()));
    };
    report("start");
    turnWheelOver(list);
    report("unfocused");
    list->setFocus(Qt::MouseFocusReason);
    processEvents();
    turnWheelOver(list);
    report("focused");
    return 0;
});

struct Seen {
    int row = -1, scrolled = -1;
    bool focus = false;
};

TEST(MouseWheel, ScrollsTheWindowAndLeavesAListWithoutFocusAsItWas) {
    const testing_support::ChildRun run = testing_support::runChild(
        "wheel over the cable window",
        {QStringLiteral("QT_QPA_PLATFORM=") +
         testing_support::offscreenPlatform(testing_support::testFolder(), QSize(1366, 768), false)});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    std::map<QString, Seen> seen;
    for (const QString& line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.size() == 4)
            seen[f[0]] = {f[1].toInt(), f[2].toInt(), f[3] == QLatin1String("1")};
    }
    ASSERT_EQ(seen.size(), 3u) << run.output.toStdString();
    const Seen start = seen.at(QStringLiteral("start")), unfocused = seen.at(QStringLiteral("unfocused")),
               focused = seen.at(QStringLiteral("focused"));
    // Over the list without its focus: the window scrolls, the list stays
    // and does not take the focus from the turn.
    EXPECT_EQ(unfocused.row, start.row);
    EXPECT_GT(unfocused.scrolled, start.scrolled);
    EXPECT_FALSE(unfocused.focus);
    // Given the focus, the list takes the wheel as lists do.
    EXPECT_TRUE(focused.focus);
    EXPECT_NE(focused.row, start.row);
    EXPECT_EQ(focused.scrolled, unfocused.scrolled);
}

} // namespace
