// The windows on a desktop with a window manager: they fit a laptop's screen
// with their caption bar on it, the close button the window manager draws
// (and Alt+F4) does what each window's own leaving button does, and a
// window minimised from its caption bar comes back when it is opened again.
#include "platform/web_view.h"
#include "support/child_process.h"
#include "support/fake_dialogs.h"
#include "support/offscreen_screen.h"
#include "support/still_browser.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest/QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

namespace {

using testing_support::dialogs;
using testing_support::processEvents;

// ---------------------------------------------------------------------------
// Fitting the screen.

// A laptop's screen, 1366 x 768 pixels, with no panel: all of it is the
// available area. The child that shows the windows on it has no frame from
// its platform, as before a window manager has framed a window: the program
// counts on the frame it knows the desktop draws.
const QRect kLaptop(0, 0, 1366, 768);
// The frame openbox draws (its _NET_FRAME_EXTENTS under Xvfb): one pixel
// left, right and below, a caption bar of 20 above.
const QMargins kOpenbox(1, 20, 1, 1);

QMargins marginsFrom(const QString& text) {
    const QStringList n = text.split(QLatin1Char(','));
    return n.size() == 4 ? QMargins(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QMargins();
}
QString textOf(const QMargins& m) {
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

// How a shown window stands, as one line the child prints.
struct Shown {
    QRect inner;         // the window without its frame
    QSize client;        // the client area's own size
    int menu = 0;        // the menu bar's height
    bool scrolls = false;
    int unreachable = 0; // controls that cannot be scrolled whole into view
};

// Controls of a scrolled client area that the window cannot bring into
// view: one smaller than the view must come whole into it when scrolled to,
// a larger one must lie where the scroll bars reach.
int unreachableControls(ui::Form* f) {
    QScrollArea* area = f->scrollArea();
    if (!area)
        return 0;
    const QRect view = area->viewport()->rect();
    const QRect reach(QPoint(0, 0), view.size() + QSize(area->horizontalScrollBar()->maximum(),
                                                        area->verticalScrollBar()->maximum()));
    int count = 0;
    for (QWidget* w : f->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        if (w->width() > view.width() || w->height() > view.height()) {
            count += !reach.contains(w->geometry());
            continue;
        }
        area->ensureWidgetVisible(w, 0, 0);
        count += !view.contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
    }
    return count;
}

// One line: the run the window was shown in (of several in one child), its
// name, and how it stands.
void printShown(int run, const QString& name, ui::Form* f) {
    const QMenuBar* bar = f->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    const QRect g = f->geometry();
    std::printf("%d %s %d %d %d %d %d %d %d %d %d\n", run, qPrintable(name), g.x(), g.y(), g.width(), g.height(),
                f->client()->width(), f->client()->height(), bar ? bar->height() : 0, f->scrollArea() ? 1 : 0,
                unreachableControls(f));
}

// The windows shown in each run, by name.
std::map<int, std::map<QString, Shown>> parseShown(const QString& output) {
    std::map<int, std::map<QString, Shown>> out;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList p = line.split(QLatin1Char(' '));
        if (p.size() != 11)
            continue;
        Shown s;
        s.inner = QRect(p[2].toInt(), p[3].toInt(), p[4].toInt(), p[5].toInt());
        s.client = QSize(p[6].toInt(), p[7].toInt());
        s.menu = p[8].toInt();
        s.scrolls = p[9] == QLatin1String("1");
        s.unreachable = p[10].toInt();
        out[p[0].toInt()][p[1]] = s;
    }
    return out;
}

QString laptopPlatform() { return testing_support::offscreenPlatform(testing_support::testFolder(), kLaptop.size(), false); }

// Every window shown on the laptop's screen, one after the other, then the
// generator's factor table opened from the generator window, as a user opens
// it: once for each desktop frame given in KORVALIS_DESKTOP_FRAMES (";"
// between them; an empty one: the program's own expectation), each time
// with no window loaded yet, as in a program just started. The datasheet
// search gets a browser that starts no browser engine: the engine's threads
// and helper processes would only slow the child down, and the window's
// size does not depend on what its browser shows.
const testing_support::ChildStep everyWindowStep("every window on a laptop", [] {
    platform::SetWebViewCreator(testing_support::StillBrowser::create);
    const QMargins expected = ui::Form::desktopFrame();
    const QStringList frames = qEnvironmentVariable("KORVALIS_DESKTOP_FRAMES").split(QLatin1Char(';'));
    for (int run = 0; run < frames.size(); ++run) {
        ui::Registry::reset();
        processEvents();
        ui::Form::setDesktopFrame(frames[run].isEmpty() ? expected : marginsFrom(frames[run]));
        for (const QString& name : ui::Registry::names()) {
            if (!name.startsWith(QLatin1String("Form")))
                continue;
            ui::Form* f = ui::Registry::get(name);
            f->showWindow();
            processEvents();
            printShown(run, name, f);
            f->hide();
            processEvents();
        }
        ui::Form* generator = wh::openFromMainMenu("Command12", "Form34");
        QWidget* factorBox = generator->findChild<QWidget*>(QStringLiteral("Text2"));
        QTest::mouseClick(factorBox, Qt::LeftButton, {}, factorBox->rect().center());
        processEvents();
        printShown(run, QStringLiteral("Form35-from-Form34"), ui::form(QStringLiteral("Form35")));
    }
    ui::Registry::reset();
    return 0;
});

// The cable window shown while the program knows no frame yet, then the
// window manager's frame made known, as happens once it has framed a window.
const testing_support::ChildStep frameKnownLaterStep("frame known later", [] {
    ui::Form::setDesktopFrame(QMargins());
    ui::Form* f = ui::form(QStringLiteral("Form31"));
    f->showWindow();
    processEvents();
    printShown(0, QStringLiteral("before"), f);
    ui::Form::setDesktopFrame(kOpenbox);
    processEvents();
    printShown(0, QStringLiteral("after"), f);
    return 0;
});

// Windows that place themselves: the unit converter centres on the window
// it was opened from, the low-voltage menu keeps its top edge.
const QStringList kPlaceThemselves = {QStringLiteral("Form12"), QStringLiteral("Form23")};

TEST(DesktopScreen, EveryWindowFitsALaptopScreenWithItsCaptionBarOnIt) {
    struct Case {
        const char* what;
        QString frame;  // as the child is told it; empty: the program's own expectation
    };
    const Case cases[] = {
        {"openbox", textOf(kOpenbox)},
        {"a thick frame", QStringLiteral("6,36,6,6")},
        {"the frame the layouts were drawn for", QString()},
    };
    // One child shows them all, one frame after the other.
    QStringList frames;
    for (const Case& c : cases)
        frames << c.frame;
    const testing_support::ChildRun run = testing_support::runChild(
        "every window on a laptop", {QStringLiteral("QT_QPA_PLATFORM=") + laptopPlatform(),
                                     QStringLiteral("KORVALIS_DESKTOP_FRAMES=") + frames.join(QLatin1Char(';'))});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0);
    const std::map<int, std::map<QString, Shown>> shownInRun = parseShown(run.output);
    int windows = 0;
    for (const QString& name : ui::Registry::names())
        windows += name.startsWith(QLatin1String("Form"));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const QMargins frame = c.frame.isEmpty() ? ui::Form::desktopFrame() : marginsFrom(c.frame);
        const auto inRun = shownInRun.find(i);
        ASSERT_NE(inRun, shownInRun.end()) << run.output.toStdString();
        const std::map<QString, Shown>& shown = inRun->second;
        ASSERT_EQ(int(shown.size()), windows + 1) << run.output.toStdString();
        for (const auto& [name, s] : shown) {
            SCOPED_TRACE(name.toStdString());
            // The whole frame, caption bar first, on the available area.
            const QRect outer = s.inner.marginsAdded(frame);
            EXPECT_TRUE(kLaptop.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                                 << outer.height();
            const bool fits = s.client.width() + frame.left() + frame.right() <= kLaptop.width() &&
                              s.client.height() + s.menu + frame.top() + frame.bottom() <= kLaptop.height();
            EXPECT_EQ(s.scrolls, !fits);
            EXPECT_EQ(s.unreachable, 0);
            if (fits) {
                // As it always was: the client area whole under the menu bar,
                // centred where its frame stays on the screen so.
                EXPECT_EQ(s.inner.width(), s.client.width());
                EXPECT_GE(s.inner.height(), s.client.height() + s.menu);
                const QPoint centred = kLaptop.center() - QPoint(s.inner.width() / 2, s.inner.height() / 2);
                if (!kPlaceThemselves.contains(name) && !name.contains(QLatin1Char('-')) &&
                    kLaptop.contains(QRect(centred, s.inner.size()).marginsAdded(frame))) {
                    EXPECT_EQ(s.inner.topLeft(), centred);
                }
            } else {
                // As large as the area allows where it does not fit.
                if (s.client.height() + s.menu + frame.top() + frame.bottom() > kLaptop.height()) {
                    EXPECT_EQ(outer.height(), kLaptop.height());
                }
                if (s.client.width() + frame.left() + frame.right() > kLaptop.width()) {
                    EXPECT_EQ(outer.width(), kLaptop.width());
                }
            }
        }
        if (c.frame == textOf(kOpenbox)) {
            // The two windows of the report, worked by hand (twips / 15 =
            // pixels; the menu bar is 18 pixels high in the tests' font).
            // The trench window's client area is 18705 x 11640 twips = 1247 x
            // 776 pixels: 776 + 18 + 20 + 1 = 815 > 768, so the window is
            // 768 - 20 - 1 = 747 high, its caption bar from 0 to 20 and its
            // inner area from 20; a vertical scroll bar widens it, and it
            // stands centred across: x = 682 - (1247 + bar) / 2, 682 being the
            // screen's middle column (0 + 1365) / 2.
            // The cable window's is 9045 x 11025 twips = 603 x 735 pixels:
            // 735 + 18 + 21 = 774 > 768, so it is 747 high at 20 too, and
            // 603 pixels plus the scroll bar wide.
            const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const Shown trench = shown.at(QStringLiteral("Form57"));
            EXPECT_EQ(trench.client, QSize(1247, 776));
            EXPECT_EQ(trench.menu, 18);
            EXPECT_EQ(trench.inner.x(), 682 - (1247 + bar) / 2);
            EXPECT_EQ(trench.inner.y(), 20);
            EXPECT_EQ(trench.inner.height(), 747);
            EXPECT_EQ(trench.inner.width(), 1247 + bar);
            EXPECT_TRUE(trench.scrolls);
            const Shown cable = shown.at(QStringLiteral("Form31"));
            EXPECT_EQ(cable.client, QSize(603, 735));
            EXPECT_EQ(cable.menu, 18);
            EXPECT_EQ(cable.inner, QRect(cable.inner.x(), 20, 603 + bar, 747));
            EXPECT_TRUE(cable.scrolls);
        }
    }
}

// A window placed and sized before the window manager's frame is known is
// placed and sized again once it is: the cable window fits a frameless
// laptop screen (735 + 18 = 753 <= 768) but not under openbox's frame
// (753 + 21 = 774 > 768): then 768 - 21 = 747 high, its inner area at 20.
TEST(DesktopScreen, AWindowIsFittedAgainWhenTheFrameBecomesKnown) {
    const testing_support::ChildRun run = testing_support::runChild(
        "frame known later", {QStringLiteral("QT_QPA_PLATFORM=") + laptopPlatform()});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0);
    const std::map<QString, Shown> shown = parseShown(run.output)[0];
    ASSERT_EQ(shown.size(), 2u) << run.output.toStdString();
    const Shown before = shown.at(QStringLiteral("before"));
    const Shown after = shown.at(QStringLiteral("after"));
    EXPECT_FALSE(before.scrolls);
    EXPECT_EQ(before.inner.width(), 603);
    EXPECT_TRUE(after.scrolls);
    EXPECT_TRUE(kLaptop.contains(after.inner.marginsAdded(kOpenbox)));
    EXPECT_EQ(after.inner.y(), 20);
    EXPECT_EQ(after.inner.height(), 747);
    EXPECT_EQ(after.unreachable, 0);
}

// A window of the test's own, larger than the screen in one direction or
// both, or fitting it: what does not fit scrolls, a bar beside or under the
// client area, and what fits keeps its size with no scroll bar, also a
// window that scrolled before it was made smaller.
class Sized : public ui::Form {
public:
    Sized() : ui::Form(QStringLiteral("TestSized"), QStringLiteral("Test"), 3000, 2000) {
        Command1 = button("Command1", QStringLiteral("Tamam"), 0, 0, 1200, 495);
    }
    void resizeTo(int widthTwips, int heightTwips) {
        setClientSizeTwips(widthTwips, heightTwips);
        // At the far corner, so that it is the last control scrolled to.
        Command1->move(client()->width() - Command1->width() - 8, client()->height() - Command1->height() - 8);
    }
    ui::CommandButton* Command1;
};

TEST(DesktopScreen, WhatDoesNotFitTheScreenScrollsAndWhatFitsDoesNot) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int screenW = ui::toTwips(avail.width()), screenH = ui::toTwips(avail.height());
    struct Case {
        const char* what;
        int widthTwips, heightTwips;
        bool across, down;  // the scroll bars expected
    };
    const Case cases[] = {
        {"fits", 6000, 4000, false, false},
        {"taller", 6000, screenH + 3000, false, true},
        {"wider", screenW + 3000, 4000, true, false},
        {"taller and wider", screenW + 3000, screenH + 3000, true, true},
        // The vertical bar takes the room the width had left.
        {"taller, the bar leaving no room across", screenW - 60, screenH + 3000, true, true},
        {"fits again", 6000, 4000, false, false},
    };
    Sized w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.resizeTo(c.widthTwips, c.heightTwips);
        w.hide();
        w.showWindow();
        processEvents();
        EXPECT_TRUE(avail.contains(w.frameGeometry()));
        QScrollArea* area = w.scrollArea();
        ASSERT_EQ(area != nullptr, c.across || c.down);
        EXPECT_EQ(w.client()->size(), QSize(ui::tw(c.widthTwips), ui::tw(c.heightTwips)));
        if (!area) {
            EXPECT_EQ(w.client()->parentWidget(), &w);
            EXPECT_EQ(w.size(), w.client()->size());
            continue;
        }
        EXPECT_EQ(area->verticalScrollBar()->isVisibleTo(area), c.down);
        EXPECT_EQ(area->horizontalScrollBar()->isVisibleTo(area), c.across);
        if (c.down)
            EXPECT_EQ(w.frameGeometry().height(), avail.height());
        else
            EXPECT_EQ(w.height(), w.client()->height() + bar);
        if (c.across)
            EXPECT_EQ(w.frameGeometry().width(), avail.width());
        else
            EXPECT_EQ(w.width(), w.client()->width() + bar);
        area->ensureWidgetVisible(w.Command1, 0, 0);
        const QRect button(w.Command1->mapTo(area->viewport(), QPoint(0, 0)), w.Command1->size());
        EXPECT_TRUE(area->viewport()->rect().contains(button));
    }
}

// ---------------------------------------------------------------------------
// The window manager's close button and Alt+F4.

// A close the desktop asks for (the window manager's close button, Alt+F4)
// reaches the window's native window as a close event from outside the
// program, which the toolkit hands on to the window.
void desktopClose(QWidget* w) {
    w->winId();  // a window never shown gets its native window
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
}

QStringList visibleWindows() {
    QStringList out;
    for (ui::Form* f : ui::Registry::loaded())
        if (f->isVisible())
            out << f->objectName();
    out.sort();
    return out;
}

// Every window's leaving button, which a close from the desktop presses: a
// two-mode window's visible one of its pair, the main menu's "KAPAT", the
// viewer's, the category menus', the About window's and the datasheet
// search's own, and every section's "Ana Menüye Dön". Each has its caption
// and tip, stands where its window's layout puts it, in twips from the
// corner of the client area or of the tab control or frame it stands on,
// and takes neither Enter nor Esc, but for the results window's Enter.
TEST(DesktopClose, PressesEachWindowsOwnLeavingButton) {
    const char* const back = "Ana Menüye Dön";
    const char* const close = "Bu Bölümü Kapat";
    const char* const tip = "Bu Bölümü Kapatır";
    struct Row {
        const char* window;
        const char* button;
        bool companion;  // pressed in companion look: a two-mode window's close button
        const char* caption;
        const char* tip;
        QRect twips;
        const char* on = nullptr;  // the tab control or frame it stands on; null: the client area
        const char* role = "";     // "default" when Enter presses it
    };
    const Row rows[] = {
        {"Form1", "Command6", false, "KAPAT", "Programı KAPAT'IR...", {5760, 6000, 3615, 615}},
        {"Form2", "Command3", false, back, tip, {120, 1920, 9495, 495}},
        {"Form3", "Command2", false, back, tip, {3720, 6960, 3480, 495}},
        {"Form4", "Command1", false, close, "Sonuç'lar Bölümünü Kapatır", {120, 5520, 3000, 495}, nullptr, "default"},
        {"Form5", "Command2", false, back, tip, {6840, 6480, 1935, 495}},
        {"Form6", "Command2", false, back, tip, {2880, 6000, 2655, 495}},
        {"Form7", "Command2", false, back, tip, {6600, 6600, 2175, 495}},
        {"Form8", "Command2", false, back, tip, {6960, 5640, 2760, 495}},
        {"Form9", "Command2", false, back, tip, {5520, 3720, 2040, 495}},
        {"Form10", "Command1", false, back, tip, {8880, 4560, 1815, 495}},
        {"Form10", "Command2", true, close, "", {8880, 4560, 1815, 495}},
        {"Form11", "Command6", false, back, tip, {6690, 2460, 2085, 495}},
        {"Form12", "Command1", false, back, tip, {8520, 7080, 1935, 495}},
        {"Form12", "Command2", true, close, "", {8475, 7080, 1935, 495}},
        {"Form13", "Command1", false, back, tip, {4200, 4560, 3855, 495}},
        {"Form14", "Command1", false, back, tip, {6960, 5400, 2760, 495}},
        {"Form15", "Command3", false, back, tip, {4560, 6120, 2175, 495}},
        {"Form16", "Command2", false, back, tip, {6360, 6480, 2025, 495}},
        {"Form17", "Command4", false, back, tip, {120, 5940, 7545, 495}},
        {"Form18", "Command2", false, back, tip, {10080, 7260, 2025, 615}},
        {"Form19", "Command1", false, back, tip, {120, 4320, 3735, 495}},
        {"Form20", "Command2", false, back, tip, {13200, 480, 2055, 375}},
        {"Form21", "Command2", false, back, tip, {7350, 4800, 2250, 495}},
        {"Form22", "Command2", false, back, "", {8700, 3900, 2700, 495}},
        {"Form23", "Command3", false, back, tip, {120, 2280, 9495, 615}},
        {"Form24", "Command2", false, back, tip, {6120, 7320, 2835, 495}},
        {"Form24", "Command4", true, close, "", {6120, 7320, 2835, 495}},
        {"Form25", "Command4", false, back, tip, {9500, 4440, 2655, 495}},
        {"Form25", "Command31", true, close, "", {9500, 4440, 2655, 495}},
        {"Form26", "Command2", false, back, tip, {7920, 7560, 2175, 615}},
        {"Form27", "Command3", false, back, tip, {8760, 3600, 1920, 495}},
        {"Form28", "Command3", false, back, tip, {6960, 2400, 2535, 495}},
        {"Form28", "Command4", true, close, "", {6960, 2400, 2535, 495}},
        {"Form29", "Command5", false, back, tip, {3360, 8400, 2535, 495}, "SSTab1"},
        {"Form30", "Command3", false, back, "", {5040, 3240, 1920, 495}},
        {"Form30", "Command4", true, close, "", {5040, 3240, 1920, 495}},
        {"Form31", "Command2", false, back, tip, {4560, 10440, 4395, 495}},
        {"Form31", "Command8", true, close, "", {4560, 10440, 4395, 495}},
        {"Form32", "Command2", false, back, "", {8280, 6300, 3900, 495}},
        {"Form32", "Command5", true, close, "", {8280, 6300, 3900, 495}},
        {"Form33", "Command2", false, back, "", {7080, 6720, 3300, 495}},
        {"Form34", "Command2", false, back, "", {6960, 6720, 2760, 495}},
        {"Form34", "Command11", true, close, "", {6960, 6720, 2760, 495}},
        {"Form35", "Command1", false, close, "", {5760, 3000, 3855, 495}, "Frame5"},
        {"Form36", "Command2", false, back, "", {8280, 5820, 3000, 495}},
        {"Form37", "Command3", false, back, "", {120, 6240, 8280, 495}},
        {"Form38", "Command4", false, back, "", {4140, 4080, 3780, 495}},
        {"Form39", "Command2", false, back, "", {9660, 4920, 2340, 495}},
        {"Form40", "Command3", false, back, "", {120, 2280, 9855, 735}},
        {"Form41", "Command4", false, back, "", {9660, 7620, 2940, 495}},
        {"Form42", "Command2", false, close, "", {6900, 5280, 1980, 495}},
        {"Form43", "Command3", false, back, "", {7680, 3960, 2295, 615}},
        {"Form44", "Command4", false, back, "", {6600, 7500, 3120, 435}},
        {"Form45", "Command2", false, close, "", {6720, 4920, 2040, 435}},
        {"Form46", "Command1", false, back, "", {5400, 9075, 2295, 495}},
        {"Form47", "Command3", false, back, "", {6960, 5580, 2760, 495}},
        {"Form48", "Command1", false, back, "", {120, 5640, 8160, 495}},
        {"Form49", "Command2", false, back, "", {6960, 5220, 3240, 435}},
        {"Form50", "Command6", false, back, "", {11280, 6360, 3600, 495}},
        {"Form51", "Command5", false, back, "", {8160, 7200, 2640, 435}},
        {"Form52", "Command3", false, back, "", {11285, 9480, 5350, 615}},
        {"Form52", "Command6", true, close, "", {11285, 9480, 5350, 615}},
        {"Form53", "Command3", false, back, "", {5160, 6480, 3045, 615}},
        {"Form54", "Command1", false, back, "", {4080, 4560, 2535, 615}},
        {"Form55", "Command3", false, back, "", {3120, 4080, 2775, 615}},
        {"Form56", "Command3", false, back, "", {4800, 9480, 2775, 615}},
        {"Form57", "Command3", false, back, "", {3600, 10680, 3375, 855}},
        {"Form58", "Command1", false, back, "", {120, 4140, 7815, 555}},
        {"Form58", "Command2", true, close, "", {120, 4140, 7815, 555}},
    };
    QStringList covered;
    for (const Row& r : rows) {
        const QString name = QString::fromLatin1(r.window);
        covered << name;
        SCOPED_TRACE(std::string(r.window) + " " + r.button);
        ui::Form* f = ui::form(name);
        ASSERT_NE(f, nullptr);
        if (r.companion)
            ui::OpenAsCompanion(name);
        else if (name != QLatin1String("Form20"))  // shown, it starts a browser engine
            ui::OpenAsSection(nullptr, name);
        processEvents();
        std::map<QAbstractButton*, std::unique_ptr<QSignalSpy>> spies;
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
            spies[b] = std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked);
        if (name == QLatin1String("Form1"))
            dialogs().answerMessage(ui::MsgAnswer::No);
        QPointer<ui::Form> alive(f);
        desktopClose(f);
        processEvents();
        ASSERT_FALSE(alive.isNull());
        QStringList pressed;
        for (const auto& [b, spy] : spies)
            if (spy->count() > 0)
                pressed << b->objectName() + QLatin1Char('x') + QString::number(spy->count());
        EXPECT_EQ(pressed, QStringList{QString::fromLatin1(r.button) + QStringLiteral("x1")});

        auto* b = f->findChild<QPushButton*>(QString::fromLatin1(r.button));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(r.caption));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(r.tip));
        QWidget* on = r.on ? f->findChild<QWidget*>(QString::fromLatin1(r.on)) : f->client();
        ASSERT_NE(on, nullptr);
        if (r.on) {
            ASSERT_TRUE(on->isAncestorOf(b));
        } else {
            EXPECT_EQ(b->parentWidget(), f->client());
        }
        const QRect& t = r.twips;
        EXPECT_EQ(QRect(b->mapTo(on, QPoint(0, 0)), b->size()), ui::twipsRect(t.x(), t.y(), t.width(), t.height()));
        const char* role = f->defaultButton() == b ? "default" : f->cancelButton() == b ? "cancel" : "";
        EXPECT_STREQ(role, r.role);
        for (ui::Form* open : ui::Registry::loaded())
            open->hide();
        dialogs().boxes.clear();
    }
    QStringList windows;
    for (const QString& n : ui::Registry::names())
        if (n.startsWith(QLatin1String("Form")))
            windows << n;
    covered.removeDuplicates();
    covered.sort();
    windows.sort();
    EXPECT_EQ(covered, windows);
}

// Each kind of window, set up the same way twice: once left by its own
// button, once closed by the desktop. Both leave the same windows open and
// the window's typed text in place; nothing is destroyed.
TEST(DesktopClose, DoesWhatTheWindowsOwnButtonDoes) {
    struct Case {
        const char* what;
        const char* window;
        std::function<void()> setUp;
        const char* button;
    };
    auto section = [](const char* opener, const char* window) {
        return [opener, window] { wh::openFromMainMenu(opener, window); };
    };
    const Case cases[] = {
        {"a section with its companion open", "Form9",
         [] {
             wh::openFromMainMenu("Command2", "Form9");
             ui::form(QStringLiteral("Form9"))->findChild<QAction*>(QStringLiteral("mn_akım"))->trigger();
         },
         "Command2"},
        {"a companion beside its section", "Form10",
         [] {
             wh::openFromMainMenu("Command2", "Form9");
             ui::form(QStringLiteral("Form9"))->findChild<QAction*>(QStringLiteral("mn_akım"))->trigger();
         },
         "Command2"},
        {"a two-mode window as a section", "Form31", section("Command5", "Form31"), "Command2"},
        {"the viewer beside the generator window", "Form35",
         [] {
             ui::Form* g = wh::openFromMainMenu("Command12", "Form34");
             QWidget* box = g->findChild<QWidget*>(QStringLiteral("Text2"));
             QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
         },
         "Command1"},
        {"a category menu", "Form2", section("Command1", "Form2"), "Command3"},
        {"the About window", "Form19",
         [] { ui::form(QStringLiteral("Form1"))->findChild<QAction*>(QStringLiteral("mn_Hakkında"))->trigger(); },
         "Command1"},
        {"the transformer results beside their input", "Form4",
         [] {
             ui::form(QStringLiteral("Form1"))->findChild<QAction*>(QStringLiteral("mn_trafo"))->trigger();
             ui::OpenAsCompanion(QStringLiteral("Form10"));
             ui::OpenAsCompanion(QStringLiteral("Form4"));
         },
         "Command1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.window);
        QStringList after[2];
        for (int closed = 0; closed < 2; ++closed) {
            ui::Registry::reset();
            processEvents();
            ui::form(QStringLiteral("Form1"))->showWindow();
            c.setUp();
            processEvents();
            ui::Form* f = ui::form(name);
            ASSERT_TRUE(f->isVisible());
            QLineEdit* typed = f->findChild<QLineEdit*>();
            if (typed && !typed->isReadOnly())
                typed->setText(QStringLiteral("12"));
            QPointer<ui::Form> alive(f);
            if (closed)
                desktopClose(f);
            else
                ui::press(f->findChild<QAbstractButton*>(QString::fromLatin1(c.button)));
            processEvents();
            ASSERT_FALSE(alive.isNull());
            EXPECT_FALSE(f->isVisible());
            if (typed && !typed->isReadOnly()) {
                EXPECT_EQ(typed->text(), QStringLiteral("12"));
            }
            after[closed] = visibleWindows();
        }
        EXPECT_EQ(after[1], after[0]);
    }
}

// The main menu's close asks the exit question of "KAPAT": No keeps the
// program and the main menu, Yes ends the program.
TEST(DesktopClose, TheMainMenuAsksWhetherToEndTheProgram) {
    struct Case {
        ui::MsgAnswer answer;
        int exits;
    };
    const Case cases[] = {{ui::MsgAnswer::No, 0}, {ui::MsgAnswer::Yes, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exits);
        ui::Registry::reset();
        dialogs().reset();
        const int exitsBefore = testing_support::exitRequests();
        ui::Form* menu = ui::form(QStringLiteral("Form1"));
        menu->showWindow();
        dialogs().answerMessage(c.answer);
        desktopClose(menu);
        processEvents();
        ASSERT_EQ(dialogs().messages().size(), 1u);
        const testing_support::Box& box = dialogs().last();
        EXPECT_EQ(box.text, QStringLiteral("Programdan Çıkmak İstiyormusunuz?"));
        EXPECT_EQ(box.title, QStringLiteral("Korvalis"));
        EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(box.icon, ui::MsgIcon::Question);
        EXPECT_EQ(testing_support::exitRequests() - exitsBefore, c.exits);
        if (c.exits == 0) {
            EXPECT_TRUE(menu->isVisible());
        }
    }
}

// The program's end (the exit question answered Yes) closes every window:
// none of them refuses, asks its question again or presses its button.
TEST(DesktopClose, TheProgramsEndClosesEveryWindowWithoutAsking) {
    ui::Form* menu = ui::form(QStringLiteral("Form1"));
    menu->showWindow();
    ui::OpenAsSection(nullptr, QStringLiteral("Form9"));
    ui::OpenAsCompanion(QStringLiteral("Form10"));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (ui::Form* f : ui::Registry::loaded())
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
            spies.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    processEvents();
    EXPECT_TRUE(quit.isAccepted());
    EXPECT_EQ(visibleWindows(), QStringList());
    EXPECT_TRUE(dialogs().boxes.empty());
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0);
}

// ---------------------------------------------------------------------------
// Minimised windows come back.

// The quantity converter minimised from its caption bar, then opened again
// from the Ohm's law window's menu: restored, in front, on the tab asked.
TEST(DesktopMinimise, ACompanionOpenedAgainFromItsMenuIsRestored) {
    ui::Form* ohm = wh::openFromMainMenu("Command2", "Form9");
    ohm->findChild<QAction*>(QStringLiteral("mn_akım"))->trigger();
    ui::Form* converter = ui::form(QStringLiteral("Form10"));
    processEvents();
    converter->setWindowState(converter->windowState() | Qt::WindowMinimized);
    processEvents();
    ASSERT_TRUE(converter->isMinimized());

    ohm->findChild<QAction*>(QStringLiteral("mn_güç"))->trigger();
    processEvents();
    EXPECT_FALSE(converter->isMinimized());
    EXPECT_TRUE(converter->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), converter);
    EXPECT_EQ(converter->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 5);
    EXPECT_TRUE(ohm->isVisible());
}

} // namespace
