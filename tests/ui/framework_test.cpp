/*
 * Drives the window framework the way the program's windows use it: registering and loading
 * windows by name, Enter and Esc per tab, placing controls in twips, wrapped captions, polling
 * timers on one shared clock, moving between main menu and companion windows, saving text reports,
 * and drawing into picture boxes. Several tests reach the one window registered as "TestTabbed"
 * through window(), and the registry test expects to be the first to load it. Dialogs are scripted
 * through dialogs(): answerSave queues the answers that later save dialogs take in order, and each
 * box shown is recorded for last() and messages().
 */
#include "support/drawing_record.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/controls.h"
#include "ui/default_buttons.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/picture_box.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QLabel>
#include <QPaintEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::dialogs;

// A small window with two tabs, each with a calculate and a clear button.
class TabbedWindow : public ui::Form {
public:
    // Positions and sizes are in twips. Both pages get a calculate and a clear button, so the
    // per-tab mapping below has a pair to switch between for each tab index.
    TabbedWindow() : ui::Form(QStringLiteral("TestTabbed"), QStringLiteral("Test"), 6000, 4000) {
        SSTab1 = tabs("SSTab1", 120, 120, 5000, 3000);
        QWidget* p0 = SSTab1->addPage(QStringLiteral("Bir"));
        QWidget* p1 = SSTab1->addPage(QStringLiteral("İki"));
        Text1 = textBox("Text1", 240, 840, 1200, 285, p0);
        Command1 = button("Command1", QStringLiteral("Hesapla"), 240, 1440, 1200, 375, p0);
        Command2 = button("Command2", QStringLiteral("Temizle"), 1560, 1440, 1200, 375, p0);
        Command3 = button("Command3", QStringLiteral("Hesapla"), 240, 1440, 1200, 375, p1);
        Command4 = button("Command4", QStringLiteral("Temizle"), 1560, 1440, 1200, 375, p1);
        // Each click appends the button's name, so tests check both which buttons were pressed and
        // in what order.
        for (auto* b : {Command1, Command2, Command3, Command4})
            connect(b, &QPushButton::clicked, this, [this, b] { pressed << b->objectName(); });
        // The window-wide default and cancel are Command1 and Command2; DefaultButtonPerTab then
        // ties tab 0 to that pair and tab 1 to Command3 and Command4.
        setDefaultButton(Command1);
        setCancelButton(Command2);
        ui::DefaultButtonPerTab(this, SSTab1, {{0, Command1, Command2}, {1, Command3, Command4}});
    }
    // Counts loads so the registry test can check that the first touch loads the window exactly
    // once.
    void Form_Load() override { ++loads; }
    ui::TabControl* SSTab1;
    QLineEdit* Text1;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    QStringList pressed;
    int loads = 0;
};

// Runs during static initialisation. The && stops at the first add that fails, so registered is
// true only if both names went in; TestCompanion is a bare form used only as a companion to close.
const bool registered = ui::Registry::add(QStringLiteral("TestTabbed"), [] { return new TabbedWindow; }) &&
                        ui::Registry::add(QStringLiteral("TestCompanion"), [] {
                            return new ui::Form(QStringLiteral("TestCompanion"), QStringLiteral("C"), 3000, 2000);
                        });

// The cast holds because the factory registered for "TestTabbed" builds a TabbedWindow; ui::form
// creates and loads it on first use and throws std::logic_error for a name that is no window.
TabbedWindow* window() { return static_cast<TabbedWindow*>(ui::form(QStringLiteral("TestTabbed"))); }

// Menu items are children of the window, reached by name, and stand once
// each in their menu, in the order they were added, separators included.
TEST(Framework, MenuItemsStandOnceInOrderAndBelongToTheWindow) {
    // Built directly rather than through the registry, so it lives only for this test.
    ui::Form w(QStringLiteral("TestMenus"), QStringLiteral("Test"), 4000, 3000);
    QMenu* menu = w.addMenu("mn_Test", QStringLiteral("&Deneme"));
    QMenu* sub = menu->addMenu(QStringLiteral("Alt"));
    QAction* a = w.addItem(menu, "mn_Bir", QStringLiteral("Bir"));
    menu->addSeparator();
    // Added to the submenu, so it becomes the submenu's only item, while the main menu gets the
    // submenu's own action in its place.
    QAction* b = w.addItem(sub, "mn_İki", QStringLiteral("İki"));
    QAction* c = w.addItem(menu, "mn_Üç", QStringLiteral("&Üç"));
    // Four entries: the submenu's action (added first), "Bir", the separator, then "Üç".
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], sub->menuAction());
    EXPECT_EQ(items[1], a);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], c);
    EXPECT_EQ(sub->actions(), QList<QAction*>{b});
    const struct {
        const char* name;
        QAction* item;
        const char* caption;
    } cases[] = {{"mn_Bir", a, "Bir"}, {"mn_İki", b, "İki"}, {"mn_Üç", c, "&Üç"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A lookup by a non-ASCII object name has to find the same item, which shows addItem names
        // it and makes the window its parent.
        EXPECT_EQ(w.findChild<QAction*>(QString::fromUtf8(k.name)), k.item);
        EXPECT_EQ(k.item->parent(), &w);
        EXPECT_EQ(k.item->text(), QString::fromUtf8(k.caption));
    }
    int triggered = 0;
    // Triggering the item by code must reach its connected slot exactly once.
    QObject::connect(c, &QAction::triggered, [&] { ++triggered; });
    c->trigger();
    EXPECT_EQ(triggered, 1);
}

TEST(Registry, CreatesAndLoadsOnceOnFirstTouch) {
    ASSERT_TRUE(registered);
    EXPECT_FALSE(ui::Registry::isLoaded(QStringLiteral("TestTabbed")));
    // Asking for a control is the first touch: it creates the window and runs Form_Load without
    // showing it.
    auto* b = ui::control<QPushButton>(QStringLiteral("TestTabbed"), QStringLiteral("Command3"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(ui::Registry::isLoaded(QStringLiteral("TestTabbed")));
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(window()->loads, 1);
    // Pressing works on a window that was never shown.
    ui::press(b);  // hidden, never shown
    EXPECT_EQ(window()->pressed, QStringList{QStringLiteral("Command3")});
    // A name that is no window is a fault, never a null window.
    EXPECT_FALSE(ui::Registry::has(QStringLiteral("NoSuchWindow")));
    // An unknown name throws rather than returning a null window that would crash later.
    EXPECT_THROW(ui::form(QStringLiteral("NoSuchWindow")), std::logic_error);
}

TEST(DefaultButtonPerTab, EnterAndEscFollowTheTab) {
    TabbedWindow* w = window();
    // On tab 0, Return and Escape from the box reach Command1 and Command2; after switching to tab
    // 1 the same keys sent to the window reach Command3 and Command4.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QTest::keyClick(w->Text1, Qt::Key_Escape);
    w->SSTab1->setCurrentIndex(1);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(w->pressed, (QStringList{QStringLiteral("Command1"), QStringLiteral("Command2"),
                                       QStringLiteral("Command3"), QStringLiteral("Command4")}));
}

// Enter on a focused button presses that button; from a box it presses the
// default button. Esc and Enter with no button to take them do nothing.
TEST(DefaultButtonPerTab, EnterPressesTheFocusedButton) {
    TabbedWindow* w = window();
    w->showWindow();
    // Return on the focused Command2 presses it; keypad Enter from the box presses the default
    // Command1; Return on the disabled Command2 falls through to Command1 as well.
    w->Command2->setFocus();
    QTest::keyClick(w->Command2, Qt::Key_Return);
    w->Text1->setFocus();
    QTest::keyClick(w->Text1, Qt::Key_Enter, Qt::KeypadModifier);
    w->Command2->setEnabled(false);
    w->Command2->setFocus();
    QTest::keyClick(w->Command2, Qt::Key_Return);  // a disabled button takes nothing
    EXPECT_EQ(w->pressed, (QStringList{QStringLiteral("Command2"), QStringLiteral("Command1"),
                                       QStringLiteral("Command1")}));

    w->pressed.clear();
    // With both default and cancel cleared, Return and Escape from the box must press nothing.
    w->setDefaultButton(nullptr);
    w->setCancelButton(nullptr);
    w->Text1->setFocus();
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QTest::keyClick(w->Text1, Qt::Key_Escape);
    EXPECT_TRUE(w->pressed.isEmpty());
}

TEST(TabControl, PlacesControlsFromItsOwnCorner) {
    TabbedWindow* w = window();
    w->showWindow();
    testing_support::processEvents();
    // 240 twips from the tab control's left edge, whatever the page offset.
    const QPoint inTabs = w->Command1->mapTo(w->SSTab1, QPoint(0, 0));
    // At 15 twips to a pixel, Command1's 240 and 1440 twips become 16 and 96 pixels, measured from
    // the tab control's corner rather than the page's.
    EXPECT_EQ(inTabs.x(), 16);
    EXPECT_EQ(inTabs.y(), 96);
}

// A wrapped caption breaks at a blank, never after a "/" inside a unit nor
// between a number and its unit; it looks the same as the plain text. Each
// width is one at which the plain text breaks the unit.
TEST(WrappedCaption, KeepsUnitsWhole) {
    const QFont font = ui::arialFont(8.25);
    const QFontMetrics fm(font);
    // Wraps with the test helper and trims each line, so a break blank left at the end of a line
    // does not affect endsWith.
    auto lines = [&font](const QString& text, int width) {
        QStringList out;
        for (const QString& line : wh::wrappedLines(text, font, width))
            out << line.trimmed();
        return out;
    };
    const struct {
        const char *caption, *upToBreak, *brokenEnd;
    } cases[] = {
        {"1 Faz AC Gerilim (220 Volt)", "1 Faz AC Gerilim (220", "(220"},
        {"±100*10^-6/K=(100 PPM)", "±100*10^-6/", "/"},
        {"±100*10^-6/K=(100 PPM)", "±100*10^-6/K=(100", "(100"},
        {"İletkenin Özİletkenlik (Sm/mm²) Sabiti", "İletkenin Özİletkenlik (Sm/", "/"},
        {"Seçilen Kesit 2x25 mm²'dir.", "Seçilen Kesit 2x25", "2x25"},
    };
    for (const auto& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        // One pixel wider than the text up to the unwanted break, so the plain caption's first
        // line ends exactly there; the ASSERT on the next line proves that this width really
        // breaks the unit.
        const int width = fm.horizontalAdvance(QString::fromUtf8(c.upToBreak)) + 1;
        ASSERT_TRUE(lines(caption, width).front().endsWith(QString::fromUtf8(c.brokenEnd))) << c.caption;
        const QString shown = ui::keepUnitsWhole(caption);
        for (const QString& line : lines(shown, width))
            EXPECT_FALSE(line.endsWith(QString::fromUtf8(c.brokenEnd))) << c.caption << " at " << width;
        QString plain = shown;
        // The shown text may differ from the caption only by word joiners (U+2060) and
        // non-breaking spaces; removing and replacing those must give the caption back.
        plain.remove(QChar(0x2060)).replace(QChar::Nbsp, QLatin1Char(' '));
        EXPECT_EQ(plain, caption);
        // Equal advances mean the protected text takes the same room as the plain one.
        EXPECT_EQ(fm.horizontalAdvance(shown), fm.horizontalAdvance(caption)) << c.caption;
    }
    // Blanks elsewhere still break.
    EXPECT_EQ(ui::keepUnitsWhole(QStringLiteral("Gerilimi Ben Gireceğim")), QStringLiteral("Gerilimi Ben Gireceğim"));
}

TEST(PollingTimer, SharedClockTicksEnabledTimersAndSurvivesUnreadableInput) {
    QObject owner;
    QLineEdit in, out;
    int ticks = 0;
    // Parented to owner, so it is deleted with it and can be found again by name with findChild.
    auto* t = new ui::PollingTimer(&owner, QStringLiteral("Timer1"), [&] {
        ++ticks;
        ui::setIfChanged(&out, ui::Txt(ui::Num(&in) * 2));
    });
    in.setText(QStringLiteral("2"));
    ui::SharedClock::tickAll();
    EXPECT_EQ(out.text(), QStringLiteral("4"));
    // "." does not read as a number; the tick still counts but the output stays "4".
    in.setText(QStringLiteral("."));
    ui::SharedClock::tickAll();
    EXPECT_EQ(out.text(), QStringLiteral("4"));
    t->setEnabled(false);
    ui::SharedClock::tickAll();
    // Only the first two ticks ran: the disabled timer is skipped by tickAll.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(owner.findChild<ui::PollingTimer*>(QStringLiteral("Timer1")), t);
}

TEST(PollingTimer, ClockSleepsWhenNoTimerIsEnabled) {
    {
        QObject owner;
        // The clock runs while at least one timer is enabled and stops when the only one is
        // disabled.
        auto* t = new ui::PollingTimer(&owner, QStringLiteral("Timer1"), [] {});
        EXPECT_TRUE(ui::SharedClock::running());
        t->setEnabled(false);
        EXPECT_FALSE(ui::SharedClock::running());
        t->setEnabled(true);
    }
    // Leaving the scope destroys owner and its timer; the clock must stop even though the timer
    // was enabled again before that.
    EXPECT_FALSE(ui::SharedClock::running());
}

// A window with one output that its timer copies from its input; the
// output's first paint is recorded.
class TimedWindow : public ui::Form {
public:
    // By default the timer rests while the window is hidden; the arguments true and 10 create it
    // enabled with an interval of 10.
    explicit TimedWindow(ui::WhileHidden whileHidden = ui::WhileHidden::Rests)
        : ui::Form(QStringLiteral("TestTimed"), QStringLiteral("T"), 3000, 2000) {
        Text1 = textBox("Text1", 120, 120, 1200, 285);
        Label1 = add<PaintedLabel>("Label1", 120, 600, 1200, 285);
        Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] {
            ++ticks;
            ui::setIfChanged(Label1, Text1->text());
        }, true, 10, whileHidden);
    }
    // Records the text of the first paint, so a test can show the timer wrote the label before
    // anything was drawn.
    struct PaintedLabel : QLabel {
        using QLabel::QLabel;
        QString firstPainted;
        bool painted = false;
        void paintEvent(QPaintEvent* e) override {
            if (!painted)
                firstPainted = text();
            painted = true;
            QLabel::paintEvent(e);
        }
    };
    QLineEdit* Text1;
    PaintedLabel* Label1;
    ui::PollingTimer* Timer1;
    int ticks = 0;
};

TEST(PollingTimer, RestsWhileItsWindowIsHiddenAndCatchesUpBeforeTheFirstPaint) {
    TimedWindow w;
    w.Text1->setText(QStringLiteral("5"));
    EXPECT_TRUE(w.Timer1->isEnabled());
    // Enabled but not ticking, because its window is still hidden.
    EXPECT_FALSE(w.Timer1->isTicking());
    EXPECT_FALSE(ui::SharedClock::running());
    ui::SharedClock::tickAll();
    EXPECT_EQ(w.ticks, 0);

    // Showing runs one tick at once, so the label holds "5" before the first paint.
    w.showWindow();
    EXPECT_EQ(w.ticks, 1);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("5"));
    EXPECT_TRUE(ui::SharedClock::running());
    // The clock runs for real from here: while the test waits (longer on a
    // busy machine) it may wake and tick, so ticks are counted from after.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.repaint();
    EXPECT_TRUE(w.Label1->painted);
    EXPECT_EQ(w.Label1->firstPainted, QStringLiteral("5"));
    // Baseline taken after the wait, since the real clock may already have ticked during it.
    const int shownTicks = w.ticks;
    ui::SharedClock::tickAll();
    EXPECT_EQ(w.ticks, shownTicks + 1);

    // Hiding stops the timer, and with no other ticking timer the clock stops too; the text typed
    // meanwhile is not copied.
    w.hide();
    EXPECT_FALSE(w.Timer1->isTicking());
    EXPECT_FALSE(ui::SharedClock::running());
    w.Text1->setText(QStringLiteral("6"));
    ui::SharedClock::tickAll();
    EXPECT_EQ(w.Label1->text(), QStringLiteral("5"));

    // A disabled timer stays still when the window shows.
    w.Timer1->setEnabled(false);
    w.showWindow();
    EXPECT_EQ(w.ticks, shownTicks + 1);
    EXPECT_FALSE(ui::SharedClock::running());
    // Enabling while shown restarts the clock, and the next tick catches up with the "6" typed
    // while hidden.
    w.Timer1->setEnabled(true);
    EXPECT_TRUE(ui::SharedClock::running());
    ui::SharedClock::tickAll();
    EXPECT_EQ(w.Label1->text(), QStringLiteral("6"));
}

TEST(PollingTimer, DeclaredToWriteElsewhereItKeepsTickingWhileHidden) {
    // KeepsTicking makes the timer run while the window has never been shown.
    TimedWindow w(ui::WhileHidden::KeepsTicking);
    w.Text1->setText(QStringLiteral("7"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Timer1->isTicking());
    EXPECT_TRUE(ui::SharedClock::running());
    ui::SharedClock::tickAll();
    EXPECT_EQ(w.Label1->text(), QStringLiteral("7"));
}

TEST(PollingTimer, IntervalZeroStopsTheTimer) {
    TimedWindow w;
    // An interval of 0 stops the timer while it stays enabled; setting 10 again restarts it.
    w.Timer1->setInterval(0);
    w.showWindow();
    EXPECT_TRUE(w.Timer1->isEnabled());
    EXPECT_FALSE(w.Timer1->isTicking());
    EXPECT_FALSE(ui::SharedClock::running());
    ui::SharedClock::tickAll();
    EXPECT_EQ(w.ticks, 0);
    w.Timer1->setInterval(10);
    EXPECT_TRUE(w.Timer1->isTicking());
    ui::SharedClock::tickAll();
    EXPECT_EQ(w.ticks, 1);

    // Created at 0, as a window that sets its interval later does.
    QObject owner;
    int ticks = 0;
    // Created enabled but with interval 0, so it never ticks.
    auto* t = new ui::PollingTimer(&owner, QStringLiteral("Timer2"), [&] { ++ticks; }, true, 0);
    EXPECT_FALSE(t->isTicking());
    // Hiding w stops its timer, so a clock still running would have to come from Timer2.
    w.hide();
    EXPECT_FALSE(ui::SharedClock::running());
    // Lets the real event loop run for a while to show that no tick arrives.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
}

TEST(PollingTimer, ShowAndHideFromInsideATick) {
    // A handler may hide its own window; the clock carries on safely.
    TimedWindow w;
    w.showWindow();
    // Parented to the shown window; its handler hides that window while tickAll is walking the
    // timers.
    auto* t = new ui::PollingTimer(&w, QStringLiteral("Timer2"), [&] { w.hide(); });
    EXPECT_TRUE(t->isTicking());
    ui::SharedClock::tickAll();
    EXPECT_FALSE(w.isVisible());
    // Both timers now belong to a hidden window, so the clock stops.
    EXPECT_FALSE(ui::SharedClock::running());
}

TEST(Navigation, ReturnToMainMenuClosesCompanionsEvenNeverUsedOnes) {
    TabbedWindow* w = window();
    w->showWindow();
    EXPECT_FALSE(ui::Registry::isLoaded(QStringLiteral("TestCompanion")));
    // The companion has never been loaded; returning to the main menu still loads it just to leave
    // it hidden, and shows Form1.
    ui::ReturnToMainMenu(w, {QStringLiteral("TestCompanion")});
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ui::Registry::isLoaded(QStringLiteral("TestCompanion")));
    EXPECT_FALSE(ui::form(QStringLiteral("TestCompanion"))->isVisible());
}

TEST(Navigation, CompanionOpensOnTheAskedTabAndKeepsItsInputs) {
    TabbedWindow* w = window();
    w->Text1->setText(QStringLiteral("7"));
    // Opening as companion shows the window on the asked tab; opening again only switches tabs and
    // keeps Text1's input.
    ui::OpenAsCompanion(QStringLiteral("TestTabbed"), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->SSTab1->currentIndex(), 1);
    ui::OpenAsCompanion(QStringLiteral("TestTabbed"), 0);
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("7"));
    // Closing the companion hides it without clearing its inputs.
    ui::CloseCompanion(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("7"));
}

// Reports: dialog settings, bytes, failures.
class Report : public ::testing::Test {
protected:
    // Resets the charset after each test so SingleByteTurkishCharset's setting does not carry into
    // later tests.
    void TearDown() override { ui::setReportCharset(""); }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // An unreadable file yields a marker instead of empty bytes, so a missing file fails the
        // byte comparison visibly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The empty middle line checks that even an empty line is written with its own CR LF.
    const std::vector<std::string> lines{"Başlık:", "", "Güç: 5 kW"};
};

TEST_F(Report, WritesTheLinesWithCrLfAfterTheDialog) {
    const QString path = testing_support::tempDir() + QStringLiteral("/rapor");
    dialogs().answerSave(path);
    EXPECT_TRUE(ui::SaveTextReport(QStringLiteral("Kesit Hesabı"), [&] { return lines; }));
    // The save dialog is recorded like a message box: prompt in text, filter in title and the
    // suggested name in fileName.
    const auto& box = dialogs().last();
    EXPECT_EQ(box.kind, testing_support::Box::Save);
    EXPECT_EQ(box.text, QStringLiteral("Raporu Kaydedeceğiniz Yeri Seçiniz"));
    EXPECT_EQ(box.title, QStringLiteral("Yazı Dosyası (*.txt) | *.txt"));
    EXPECT_EQ(box.fileName, QStringLiteral("Kesit Hesabı"));
    // With no charset set, the bytes are the lines' UTF-8, each followed by CR LF.
    EXPECT_EQ(read(path), QByteArray("Ba\xC5\x9Fl\xC4\xB1k:\r\n\r\nG\xC3\xBC\xC3\xA7: 5 kW\r\n"));
}

TEST_F(Report, SingleByteTurkishCharset) {
    ui::setReportCharset("ISO-8859-9");
    const QString path = testing_support::tempDir() + QStringLiteral("/rapor.txt");
    dialogs().answerSave(path);
    ui::SaveTextReport(QStringLiteral("x"), [] { return std::vector<std::string>{"ğüşıöçİ €"}; });
    // Each letter becomes one byte in that charset, and the euro sign, which it cannot hold, is
    // written as "?".
    EXPECT_EQ(read(path), QByteArray("\xF0\xFC\xFE\xFD\xF6\xE7\xDD ?\r\n"));
}

TEST_F(Report, CancelWritesNothingAndTheNextSaveWorks) {
    const QString path = testing_support::tempDir() + QStringLiteral("/r.txt");
    // Each save takes the next queued answer: two cancels, then the path.
    dialogs().answerSave(std::nullopt);
    dialogs().answerSave(std::nullopt);
    dialogs().answerSave(path);
    EXPECT_FALSE(ui::SaveTextReport(QStringLiteral("x"), [&] { return lines; }));
    EXPECT_FALSE(ui::SaveTextReport(QStringLiteral("x"), [&] { return lines; }));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(ui::SaveTextReport(QStringLiteral("x"), [&] { return lines; }));
    EXPECT_TRUE(QFile::exists(path));
    // Cancelling shows no message box.
    EXPECT_EQ(dialogs().messages().size(), 0u);
}

TEST_F(Report, FailureIsReportedAndLeavesTheOldFileWhole) {
    const QString path = testing_support::tempDir() + QStringLiteral("/eski.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski rapor\r\n");
    }
    dialogs().answerSave(path);
    // The line producer throws after the file was chosen; the save fails and the old file keeps
    // its bytes.
    EXPECT_FALSE(ui::SaveTextReport(QStringLiteral("x"), []() -> std::vector<std::string> {
        throw std::runtime_error("line failed");
    }));
    EXPECT_EQ(read(path), QByteArray("eski rapor\r\n"));
    // Exactly one warning, carrying the path that could not be written.
    ASSERT_EQ(dialogs().messages().size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("RAPOR KAYDEDİLEMEDİ...\n") + path);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));

    // A folder that does not exist fails with the same warning.
    const QString noFolder = testing_support::tempDir() + QStringLiteral("/yok/r.txt");
    dialogs().answerSave(noFolder);
    EXPECT_FALSE(ui::SaveTextReport(QStringLiteral("x"), [&] { return lines; }));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("RAPOR KAYDEDİLEMEDİ...\n") + noFolder);
}

TEST(ReportGuard, AChangedInputDisablesTheReportUntilTheNextCalculation) {
    QPushButton report;
    QLineEdit input;
    QComboBox list;
    list.addItems({QStringLiteral("a"), QStringLiteral("b")});
    // The report starts disabled until arm() is called after a calculation; any change to a
    // watched input or list disables it again.
    auto* guard = new ui::ReportGuard(&report, {&input, &list});
    EXPECT_FALSE(report.isEnabled());
    guard->arm();
    EXPECT_TRUE(report.isEnabled());
    input.setText(QStringLiteral("5"));
    EXPECT_FALSE(report.isEnabled());
    guard->arm();
    list.setCurrentIndex(1);
    EXPECT_FALSE(report.isEnabled());
}

// A result box is watched for the user's hand only: the calculation writing
// its result (or a tick rewriting it) keeps the report, anything the user does
// to the text withdraws it, from the button and from a report menu item alike.
TEST(ReportGuard, AResultTypedOverDisablesTheReportButNotTheCalculationsOwnWrite) {
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> change;
        bool reportStays;
    };
    const Case cases[] = {
        {"written by the calculation", [](QLineEdit* b) { b->setText(QStringLiteral("0.252")); }, true},
        {"emptied by code", [](QLineEdit* b) { b->clear(); }, true},
        {"typed over", [](QLineEdit* b) { wh::typeOver(b, "1234"); }, false},
        {"a digit removed", [](QLineEdit* b) { b->end(false); QTest::keyClick(b, Qt::Key_Backspace); }, false},
        {"pasted over",
         [](QLineEdit* b) {
             QApplication::clipboard()->setText(QStringLiteral("9999"));
             b->selectAll();
             QTest::keySequence(b, QKeySequence::Paste);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* result = new QLineEdit(QStringLiteral("0.45"), &window);
        auto* report = new QPushButton(&window);
        auto* item = new QAction(&window);
        // Neither guard watches inputs, only the result box, so what follows tests the result
        // watching alone.
        auto* buttonGuard = new ui::ReportGuard(report, {});
        auto* itemGuard = new ui::ReportGuard(item, {});
        for (ui::ReportGuard* g : {buttonGuard, itemGuard}) {
            g->watchResults({result});
            g->arm();
        }
        // Changes made by code (setText, clear) keep the report; keystrokes, a deleted digit and a
        // paste withdraw it from both button and menu item.
        c.change(result);
        EXPECT_EQ(report->isEnabled(), c.reportStays);
        EXPECT_EQ(item->isEnabled(), c.reportStays);
    }
}

} // namespace

// A power of ten is written with its exponent raised in digits that read:
// four fifths of the others' height, the exponent's foot above the middle
// of the line's digits.
TEST(Framework, PowerTextRaisesItsExponentsInReadableDigits) {
    struct Case {
        const char* text;
        // Even indices are plain runs, odd ones raised exponents; a hyphen after "^" is drawn as a
        // minus sign, and "^" with blanks around it is not an exponent.
        QStringList runs;  // as drawn, the raised ones odd
    };
    const Case cases[] = {
        {"×10^-4", {"×10", "−4"}},
        {"±100×10^-6/K (100 ppm)", {"±100×10", "−6", "/K (100 ppm)"}},
        {"10^3 ve 10^-12", {"10", "3", " ve 10", "−12"}},
        {"10 ^ 3 K", {"10 ^ 3 K"}},
    };
    QWidget parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui::PaintedPicture picture(&parent);
        picture.setFont(ui::arialFont(8.25, true));
        picture.resize(200, 20);
        ui::showPowerText(&picture, QString::fromUtf8(c.text));
        const testing_support::Drawing d = testing_support::recordDrawing(&picture);
        QStringList drawn;
        for (const auto& t : d.texts)
            drawn << t.text;
        EXPECT_EQ(drawn.join(QLatin1Char('|')), c.runs.join(QLatin1Char('|')));
        // A wrong count has already failed above; skipping avoids comparing runs that do not line
        // up.
        if (d.texts.size() != size_t(c.runs.size()))
            continue;
        // The first plain run's ink gives the line's bottom for the checks below.
        const QRectF line = d.texts[0].ink;
        for (size_t i = 0; i < d.texts.size(); ++i) {
            const QRectF ink = d.texts[i].ink;
            EXPECT_TRUE(QRectF(picture.rect()).contains(ink)) << i;
            if (i % 2 == 0)
                continue;
            const double digit = QFontMetricsF(picture.font()).tightBoundingRect(QStringLiteral("0")).height();
            // At least three quarters of a plain digit's height, and its foot above the middle of
            // the digits with one pixel of tolerance.
            EXPECT_GE(ink.height(), 0.75 * digit) << i;
            EXPECT_LT(ink.bottom(), line.bottom() - digit / 2 + 1) << i;
        }
    }
}

// A window shown again stands where the user left it as far as the screen
// allows: one moved half off the screen, or made larger by its opener while
// hidden or while open, comes back inside it, its top-left corner first.
TEST(Framework, AWindowShownAgainIsKeptInsideTheScreen) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    ui::Form f(QStringLiteral("TestOnScreen"), QStringLiteral("Test"), 3000, 2000);
    f.showWindow();
    testing_support::processEvents();
    auto inside = [&] { return avail.contains(f.frameGeometry()); };
    ASSERT_TRUE(inside());

    // Moved by the user half off the right and bottom edges, then hidden.
    f.move(avail.right() - f.width() / 2, avail.bottom() - f.height() / 2);
    testing_support::processEvents();
    f.hide();
    f.showWindow();
    testing_support::processEvents();
    EXPECT_TRUE(inside()) << f.frameGeometry().x() << "," << f.frameGeometry().y();

    // Still open near the corner, made larger by an opener.
    f.move(avail.right() - f.frameGeometry().width() - 10, avail.bottom() - f.frameGeometry().height() - 10);
    testing_support::processEvents();
    f.setOuterWidthTwips(ui::toTwips(f.frameGeometry().width()) + 1500);
    f.setOuterHeightTwips(ui::toTwips(f.frameGeometry().height()) + 1500);
    f.showWindow();
    testing_support::processEvents();
    EXPECT_TRUE(inside());

    // Where the user left it, when it fits.
    const QPoint left = avail.topLeft() + QPoint(40, 30);
    f.move(left);
    f.hide();
    f.showWindow();
    testing_support::processEvents();
    EXPECT_EQ(f.frameGeometry().topLeft(), left);

    // Larger than the screen: its top-left corner stays in sight.
    f.setClientSizeTwips(ui::toTwips(avail.width()) + 3000, ui::toTwips(avail.height()) + 3000);
    f.move(avail.topLeft() - QPoint(50, 50));
    f.hide();
    f.showWindow();
    testing_support::processEvents();
    EXPECT_EQ(f.frameGeometry().topLeft(), avail.topLeft());
}

// Openers that give a window's outer size count its frame in both directions;
// the inner area takes the rest, also when the frame is known only once shown.
TEST(Framework, OuterWidthAndHeightCountTheFrame) {
    ui::Form f(QStringLiteral("TestOuter"), QStringLiteral("Test"), 3000, 2000);
    // Set before the window is shown, when the frame's size is not yet known.
    f.setOuterHeightTwips(4650);
    f.setOuterWidthTwips(7980);
    f.showWindow();
    testing_support::processEvents();
    EXPECT_EQ(ui::toTwips(f.frameGeometry().width()), 7980);
    EXPECT_EQ(ui::toTwips(f.frameGeometry().height()), 4650);
    // Changing the width of the shown window leaves its outer height as it was.
    f.setOuterWidthTwips(3870);
    EXPECT_EQ(ui::toTwips(f.frameGeometry().width()), 3870);
    EXPECT_EQ(ui::toTwips(f.frameGeometry().height()), 4650);
}

namespace {
// Renders the widget onto white and counts pixels whose grey level is below 128.
int darkPixels(QWidget& w) {
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w.render(&img);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}
} // namespace

TEST(PictureBox, PrintMovesTheTextPositionToTheNextLine) {
    ui::PictureBox box;
    box.resize(200, 200);
    box.setCurrentX(300);
    box.setCurrentY(1500);
    // Printing returns X to 0 and moves Y down by one line height from where it was set.
    box.print(QStringLiteral(" 0"));
    EXPECT_EQ(box.currentX(), 0);
    const double lineHeight = box.currentY() - 1500;
    EXPECT_GT(lineHeight, 0);
    // A coordinate left alone keeps the position the last print left.
    box.setCurrentY(600);
    // From a Y of 600 the line moves down by the same line height, and each print adds one shape.
    box.print(QStringLiteral("90"));
    EXPECT_EQ(box.currentY(), 600 + lineHeight);
    EXPECT_EQ(box.shapeCount(), 2);
    // Clearing also resets the text position to 0, 0.
    box.clear();
    EXPECT_EQ(box.currentX(), 0);
    EXPECT_EQ(box.currentY(), 0);
}

TEST(PictureBox, CirclesTakeTheirPenWidth) {
    ui::PictureBox thin, thick;
    thin.resize(100, 100);
    thick.resize(100, 100);
    thin.circle(750, 750, 450);
    // The same circle drawn with a pen width of 2 must cover more than one and a half times the
    // dark pixels of the default pen.
    thick.circle(750, 750, 450, Qt::black, false, 2);
    EXPECT_GT(darkPixels(thick), darkPixels(thin) * 3 / 2);
}
