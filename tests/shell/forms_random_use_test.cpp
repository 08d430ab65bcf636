// Every window used at random, as a careless user would: hostile texts typed
// and pasted, enabled buttons and options pressed, list entries picked, tabs
// switched, menu items triggered, timers ticked, keys pressed and every box
// answered at random. A window fails when an action throws, when the program
// does not settle after an action (a freeze), or when a box or message the
// program wrote shows "nan" or "inf".
//
// KORVALIS_RANDOM_SEED and KORVALIS_RANDOM_STEPS change the seed and the
// number of actions; KORVALIS_RANDOM_DECIMAL="," runs every window with the
// decimal comma in force instead of the point, as a user who has it stored.
// A failure names the seed, the symbol and the last actions.
#include "common/number_format.h"
#include "platform/settings_store.h"
#include "platform/web_view.h"
#include "support/event_loop.h"
#include "support/fake_dialogs.h"
#include "support/still_browser.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/tab_rows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace {

using testing_support::dialogs;

int envNumber(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

const QStringList kMenus{QStringLiteral("Form1"), QStringLiteral("Form2"), QStringLiteral("Form23"),
                         QStringLiteral("Form40")};

// What a careless or hostile user types.
const QStringList kTexts{
    QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("100"),
    QStringLiteral("0.5"), QStringLiteral("12,5"), QStringLiteral("-1"), QStringLiteral("-0"), QStringLiteral("."),
    QStringLiteral("1.2.3"), QStringLiteral("1e308"), QStringLiteral("1e-320"), QStringLiteral("1E+15"),
    QStringLiteral("99999999999999999999"), QStringLiteral("0.0000001"), QStringLiteral("%10"),
    // What a careless reader of numbers takes for a number; the program writes
    // "nan" and "inf" in other capitals, so an echo of these is no fault.
    QStringLiteral("abc"), QStringLiteral("NaN"), QStringLiteral("Inf"), QStringLiteral("-INFINITY"), QStringLiteral(" "),
    QStringLiteral("1,000"), QStringLiteral("ğüşıöçĞÜŞİÖÇ"), QStringLiteral("\t"), QString(300, QLatin1Char('9')),
    QStringLiteral("3/4"), QStringLiteral("0x1F"), QStringLiteral("220"), QStringLiteral("0.8"), QStringLiteral("50"),
};

// "nan" or "inf" as a word, in any case, with or without a sign.
const QRegularExpression kNotANumber(QStringLiteral("(^|[^\\p{L}])(nan|inf|infinity)($|[^\\p{L}])"),
                                     QRegularExpression::CaseInsensitiveOption);

// Ends the test program with the actions so far when one step never comes back.
class Watchdog {
public:
    explicit Watchdog(std::function<std::string()> describe) : describe_(std::move(describe)) {
        thread_ = std::thread([this] {
            std::unique_lock lock(m_);
            while (!done_) {
                const long seen = step_;
                if (!cv_.wait_for(lock, std::chrono::seconds(20), [&] { return done_ || step_ != seen; })) {
                    std::fprintf(stderr, "A step did not come back within 20 s: the program froze.\n%s\n",
                                 describe_().c_str());
                    std::fflush(stderr);
                    std::_Exit(3);
                }
            }
        });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    void advance() {
        {
            std::lock_guard lock(m_);
            ++step_;
        }
        cv_.notify_one();
    }

private:
    std::function<std::string()> describe_;
    std::mutex m_;
    std::condition_variable cv_;
    long step_ = 0;
    bool done_ = false;
    std::thread thread_;
};

// Counts the events the program delivers while a step settles.
class EventCounter : public QObject {
public:
    long count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // The cursor's blink and the shared clock fire for ever: they are no work left over.
        if (e->type() != QEvent::Timer)
            ++count;
        return false;
    }
};

// Types text key by key; a letter no keyboard key is named for arrives as
// the text of an unnamed key, as an input method gives it.
void typeKeys(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class RandomUser {
public:
    // `said`: every text the user typed, pasted or answered, which the
    // program may show back as it stands.
    RandomUser(const QString& target, unsigned seed, QSet<QString>* said)
        : target_(target), rng_(seed), seed_(seed), said_(said) {}

    void run(int steps) {
        std::mutex logLock;
        Watchdog watchdog([this, &logLock] {
            std::lock_guard lock(logLock);
            return describe();
        });
        EventCounter counter;
        qApp->installEventFilter(&counter);
        counter_ = &counter;

        open(target_);
        settle("open");
        for (step_ = 1; step_ <= steps && !::testing::Test::HasFatalFailure(); ++step_) {
            QString action;
            try {
                action = act();
            } catch (const std::exception& e) {
                record(action);
                ADD_FAILURE() << "exception " << e.what() << "\n" << describe();
                break;
            } catch (...) {
                record(action);
                ADD_FAILURE() << "unknown exception\n" << describe();
                break;
            }
            {
                std::lock_guard lock(logLock);
                record(action);
            }
            watchdog.advance();
            if (!settle(action))
                break;
            if (!lookForNotANumber())
                break;
            if (step_ % 100 == 0 && !idleLoop())
                break;
            watchdog.advance();
        }
        if (!::testing::Test::HasFailure())
            idleLoop();
        qApp->removeEventFilter(&counter);
    }

private:
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    template <class T>
    T pickOf(const QList<T>& list) {
        return list.at(pick(int(list.size())));
    }

    void record(const QString& action) {
        log_.push_back(QStringLiteral("%1: %2").arg(step_).arg(action).toStdString());
        if (log_.size() > 40)
            log_.pop_front();
    }
    std::string describe() const {
        std::string out = "window " + target_.toStdString() + ", seed " + std::to_string(seed_) + ", decimal \"" +
                          korvalis::DecimalSymbolInForce() + "\", step " + std::to_string(step_) +
                          "; last actions:\n";
        for (const std::string& l : log_)
            out += "  " + l + "\n";
        return out;
    }

    static void open(const QString& name) {
        if (ui::Form* f = ui::form(name))
            f->showWindow();
    }

    // The windows a step may act on: the window under test, and now and
    // then another shown window that is not a menu (a companion it opened).
    ui::Form* window() {
        ui::Form* own = ui::form(target_);
        if (!own->isVisible())
            own->showWindow();  // the user opens it again from the menu
        if (chance(0.8))
            return own;
        QList<ui::Form*> others;
        for (ui::Form* f : ui::Registry::loaded())
            if (f != own && f->isVisible() && !kMenus.contains(f->objectName()))
                others << f;
        return others.isEmpty() ? own : pickOf(others);
    }

    template <class T>
    static QList<T*> usable(ui::Form* f) {
        QList<T*> out;
        for (T* w : f->findChildren<T*>())
            if (w->isVisibleTo(f) && w->isEnabled())
                out << w;
        return out;
    }

    static QString nameOf(const QObject* o) {
        const QObject* w = o;
        while (w && !qobject_cast<const ui::Form*>(w))
            w = w->parent();
        return (w ? w->objectName() + QLatin1Char('.') : QString()) + o->objectName();
    }

    QString hostileText() {
        // Half the time a plausible number, so that calculations get far.
        if (chance(0.5)) {
            QString digits;
            const int n = 1 + pick(5);
            for (int i = 0; i < n; ++i)
                digits += QChar(u'0' + pick(10));
            if (chance(0.4))
                digits.insert(pick(int(digits.size())), QString::fromStdString(korvalis::DecimalSymbolInForce()));
            return digits;
        }
        return pickOf(kTexts);
    }

    QString act() {
        ui::Form* f = window();
        const int roll = pick(100);
        if (roll < 30)
            return typeText(f);
        if (roll < 34)
            return pasteText(f);
        if (roll < 56)
            return pressButton(f);
        if (roll < 68)
            return pickEntry(f);
        if (roll < 74)
            return switchTab(f);
        if (roll < 81)
            return triggerMenu(f);
        if (roll < 90)
            return tickTimers();
        if (roll < 95)
            return pressKey(f);
        return clickSomewhere(f);
    }

    QString typeText(ui::Form* f) {
        QList<QLineEdit*> boxes;
        for (QLineEdit* b : usable<QLineEdit>(f))
            if (!b->isReadOnly() || chance(0.1))
                boxes << b;
        if (boxes.isEmpty())
            return pressButton(f);
        QLineEdit* box = pickOf(boxes);
        const QString text = hostileText();
        box->setFocus();
        if (chance(0.7))
            box->clear();
        typeKeys(box, text);
        typed_[box] = box->text();
        said_->insert(text);
        return QStringLiteral("type \"%1\" into %2").arg(text.left(20), nameOf(box));
    }

    QString pasteText(ui::Form* f) {
        const QList<QLineEdit*> boxes = usable<QLineEdit>(f);
        if (boxes.isEmpty())
            return pressButton(f);
        QLineEdit* box = pickOf(boxes);
        const QString text = hostileText();
        QApplication::clipboard()->setText(text);
        box->setFocus();
        if (chance(0.5))
            box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        typed_[box] = box->text();
        said_->insert(text);
        return QStringLiteral("paste \"%1\" into %2").arg(text.left(20), nameOf(box));
    }

    QString pressButton(ui::Form* f) {
        const QList<QAbstractButton*> buttons = usable<QAbstractButton>(f);
        if (buttons.isEmpty())
            return tickTimers();
        QAbstractButton* b = pickOf(buttons);
        const QString what = QStringLiteral("press %1 \"%2\"").arg(nameOf(b), b->text().left(30));
        if (qobject_cast<QPushButton*>(b))
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        else
            b->click();
        return what;
    }

    QString pickEntry(ui::Form* f) {
        QList<QWidget*> lists;
        for (QComboBox* c : usable<QComboBox>(f))
            lists << c;
        for (QListWidget* l : usable<QListWidget>(f))
            lists << l;
        if (lists.isEmpty())
            return pressButton(f);
        QWidget* w = pickOf(lists);
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable() && chance(0.3)) {
                const QString text = hostileText();
                c->lineEdit()->selectAll();
                typeKeys(c->lineEdit(), text);
                typed_[c->lineEdit()] = c->lineEdit()->text();
                said_->insert(text);
                return QStringLiteral("type \"%1\" into list %2").arg(text.left(20), nameOf(c));
            }
            if (c->count() == 0)
                return QStringLiteral("empty list %1").arg(nameOf(c));
            const int i = pick(c->count());
            c->setCurrentIndex(i);
            emit c->activated(i);
            return QStringLiteral("pick %1 of %2").arg(i).arg(nameOf(c));
        }
        auto* l = static_cast<QListWidget*>(w);
        if (l->count() == 0)
            return QStringLiteral("empty list %1").arg(nameOf(l));
        const int i = pick(l->count());
        l->scrollToItem(l->item(i));
        const QRect r = l->visualItemRect(l->item(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        return QStringLiteral("click row %1 of %2").arg(i).arg(nameOf(l));
    }

    QString switchTab(ui::Form* f) {
        const QList<QTabWidget*> tabs = usable<QTabWidget>(f);
        if (tabs.isEmpty())
            return pressButton(f);
        QTabWidget* t = pickOf(tabs);
        const int i = pick(t->count());
        if (!t->isTabEnabled(i))
            return QStringLiteral("disabled tab %1 of %2").arg(i).arg(nameOf(t));
        QTabBar* bar = t->tabBar();
        // A bar that wraps its tabs into rows draws them elsewhere than its
        // base class's one-row places: click where the tab is drawn.
        const auto* rows = qobject_cast<const ui::RowTabBar*>(bar);
        const QRect place = rows ? rows->rowTabRect(i) : bar->tabRect(i);
        if (bar->isVisible() && place.isValid())
            QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
        else
            t->setCurrentIndex(i);
        return QStringLiteral("tab %1 of %2").arg(i).arg(nameOf(t));
    }

    static void menuItems(const QMenu* menu, QList<QAction*>& out) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible())
                continue;
            if (a->menu())
                menuItems(a->menu(), out);
            else
                out << a;
        }
    }

    QString triggerMenu(ui::Form* f) {
        QList<QAction*> items;
        if (QMenuBar* bar = f->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            for (QAction* a : bar->actions())
                if (a->menu() && a->isEnabled() && a->isVisible())
                    menuItems(a->menu(), items);
        if (items.isEmpty())
            return pressButton(f);
        QAction* a = pickOf(items);
        const QString what = QStringLiteral("menu %1 \"%2\"").arg(nameOf(a), a->text().left(30));
        a->trigger();
        return what;
    }

    QString tickTimers() {
        int n = 0;
        for (ui::Form* f : ui::Registry::loaded())
            for (ui::PollingTimer* t : f->findChildren<ui::PollingTimer*>())
                if (t->isTicking()) {
                    t->tick();
                    ++n;
                }
        return QStringLiteral("tick %1 timers").arg(n);
    }

    QString pressKey(ui::Form* f) {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char* name;
        };
        static const Key keys[] = {
            {Qt::Key_Return, {}, "Enter"},         {Qt::Key_Escape, {}, "Esc"},
            {Qt::Key_Tab, {}, "Tab"},              {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"}, {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"}, {Qt::Key_Backspace, {}, "Backspace"},
            {Qt::Key_Delete, {}, "Delete"},        {Qt::Key_Space, {}, "Space"},
        };
        const Key& k = keys[pick(int(std::size(keys)))];
        QWidget* target = f->focusWidget();
        if (!target || !target->isVisible())
            target = f;
        QTest::keyClick(target, k.key, k.mods);
        if (auto* box = qobject_cast<QLineEdit*>(target))
            typed_[box] = box->text();
        return QStringLiteral("key %1 on %2").arg(QString::fromLatin1(k.name), nameOf(target));
    }

    QString clickSomewhere(ui::Form* f) {
        QList<QWidget*> widgets;
        for (QWidget* w : usable<QWidget>(f))
            // Buttons and lists have actions of their own; a click on a list
            // would leave its pop-up open over the window.
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) && w->width() > 0 &&
                w->height() > 0)
                widgets << w;
        if (widgets.isEmpty())
            return tickTimers();
        QWidget* w = pickOf(widgets);
        const QPoint at(pick(w->width()), pick(w->height()));
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (auto* box = qobject_cast<QLineEdit*>(w))
            typed_[box] = box->text();
        return QStringLiteral("click %1 at %2,%3").arg(nameOf(w)).arg(at.x()).arg(at.y());
    }

    // Delivers what the step left to do, as the running program would. A
    // program that still works after three seconds of its own processor
    // time has not settled; the wall clock, which a busy machine runs on
    // ahead, only bounds a program that stays busy while using little.
    bool settle(const QString& action) {
        const qint64 start = testing_support::threadCpuMs();
        QElapsedTimer clock;
        clock.start();
        int quiet = 0;
        while (quiet < 2) {
            const long before = counter_->count;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            quiet = counter_->count == before ? quiet + 1 : 0;
            if (testing_support::threadCpuMs() - start > 3000 * testing_support::kCpuBoundScale || clock.elapsed() > 60000) {
                ADD_FAILURE() << "the program did not settle after \"" << action.toStdString() << "\"\n"
                              << describe();
                return false;
            }
        }
        return true;
    }

    // A real event loop, timers and all, must come back and find nothing to
    // do. A program caught in a loop of its own stays busy; a burst of work
    // that ends (one a busy machine delayed into the loop, or the browser
    // engine an earlier test started tidying up) does not: three tries.
    bool idleLoop() {
        std::string busy;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The main menu's credit line scrolls for ever, as it should.
            const testing_support::LoopRun run = testing_support::runEventLoop(200, {QStringLiteral("Form1")});
            if (run.idle())
                return true;
            busy += "\n  " + std::to_string(run.busyEvents) + " events, " + std::to_string(run.busyCpuMs) +
                    " ms of processor in " + std::to_string(run.countedMs) + " ms, back after " +
                    std::to_string(run.elapsedMs) + " ms";
        }
        ADD_FAILURE() << "the program is busy when idle:" << busy << "\n" << describe();
        return false;
    }

    bool shows(QString text, const QString& where) {
        if (!text.contains(kNotANumber))
            return false;
        for (const QString& echo : *said_) {
            if (echo.contains(kNotANumber)) {
                text.replace(echo, QStringLiteral("_"));
                text.replace(echo.toUpper(), QStringLiteral("_"));
            }
        }
        if (!text.contains(kNotANumber))
            return false;
        ADD_FAILURE() << where.toStdString() << " shows \"" << text.left(200).toStdString() << "\"\n" << describe();
        return true;
    }

    // No box, caption, list or message the program wrote says "nan" or "inf".
    bool lookForNotANumber() {
        for (ui::Form* f : ui::Registry::loaded()) {
            if (!f->isVisible())
                continue;
            for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
                const auto typed = typed_.find(box);
                if (typed != typed_.end() && typed->second.compare(box->text(), Qt::CaseInsensitive) == 0)
                    continue;  // what the user typed is the user's, in whatever capitals the box keeps
                if (shows(box->text(), nameOf(box)))
                    return false;
            }
            for (QLabel* l : f->findChildren<QLabel*>())
                if (l->isVisibleTo(f) && shows(l->text(), nameOf(l)))
                    return false;
            for (QComboBox* c : f->findChildren<QComboBox*>())
                if (!c->isEditable() && shows(c->currentText(), nameOf(c)))
                    return false;
            for (QListWidget* l : f->findChildren<QListWidget*>())
                for (int i = 0; i < l->count(); ++i)
                    if (shows(l->item(i)->text(), nameOf(l)))
                        return false;
        }
        auto& boxes = dialogs().boxes;
        for (; checkedBoxes_ < boxes.size(); ++checkedBoxes_)
            if (boxes[checkedBoxes_].kind == testing_support::Box::Message &&
                shows(boxes[checkedBoxes_].text, QStringLiteral("message box")))
                return false;
        return true;
    }

    QString target_;
    std::mt19937 rng_;
    unsigned seed_;
    int step_ = 0;
    std::deque<std::string> log_;
    std::map<const QLineEdit*, QString> typed_;
    EventCounter* counter_ = nullptr;
    size_t checkedBoxes_ = 0;
    QSet<QString>* said_;
};

class RandomUse : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override {
        // The symbol stored in the program's settings, as a user has it; the
        // test main stores "." again before the next test.
        const QString decimal = qEnvironmentVariable("KORVALIS_RANDOM_DECIMAL", QStringLiteral("."));
        ASSERT_TRUE(decimal == QStringLiteral(".") || decimal == QStringLiteral(","))
            << "KORVALIS_RANDOM_DECIMAL is \".\" or \",\", not \"" << decimal.toStdString() << "\"";
        platform::SaveSetting(platform::kAppName, platform::kSection, platform::kDecimalKey, decimal);
        platform::WaitForSettingsSaved();
        platform::ApplyNumberSymbols();
        platform::SetWebViewCreator(testing_support::StillBrowser::create);
        std::mt19937 answers(seed());
        auto pick = [answers](int n) mutable { return std::uniform_int_distribution<int>(0, n - 1)(answers); };
        testing_support::FakeDialogs::Improviser improviser;
        improviser.message = [pick](const testing_support::Box& b) mutable {
            switch (b.buttons) {
            case ui::MsgButtons::Ok:
                return ui::MsgAnswer::Ok;
            case ui::MsgButtons::OkCancel:
                return pick(2) ? ui::MsgAnswer::Ok : ui::MsgAnswer::Cancel;
            case ui::MsgButtons::YesNo:
                return pick(2) ? ui::MsgAnswer::Yes : ui::MsgAnswer::No;
            case ui::MsgButtons::YesNoCancel:
                return std::array{ui::MsgAnswer::Yes, ui::MsgAnswer::No, ui::MsgAnswer::Cancel}[size_t(pick(3))];
            }
            return ui::MsgAnswer::Ok;
        };
        improviser.input = [pick, this](const testing_support::Box&) mutable -> std::optional<QString> {
            if (pick(5) == 0)
                return std::nullopt;
            const QString answer = kTexts.at(pick(int(kTexts.size())));
            said_.insert(answer);
            return answer;
        };
        improviser.save = [pick](const testing_support::Box& b) mutable -> std::optional<QString> {
            if (pick(3) == 0)
                return std::nullopt;
            return QDir(testing_support::tempDir()).filePath(QStringLiteral("rapor%1.txt").arg(pick(3)));
        };
        dialogs().improvise = improviser;
    }
    void TearDown() override { platform::SetWebViewCreator(nullptr); }

    QSet<QString> said_;

    unsigned seed() const {
        return unsigned(envNumber("KORVALIS_RANDOM_SEED", 20261213)) ^ unsigned(qHash(GetParam()));
    }
};

TEST_P(RandomUse, SettlesAndShowsNoNotANumber) {
    RandomUser(GetParam(), seed(), &said_).run(envNumber("KORVALIS_RANDOM_STEPS", 300));
}

// A widget whose every resize asks for another size: laid out, it is resized,
// which asks its layout for the other size again, for ever.
class Flipping : public QWidget {
public:
    QSize sizeHint() const override { return QSize(120, tall_ ? 61 : 60); }

protected:
    void resizeEvent(QResizeEvent*) override {
        tall_ = !tall_;
        updateGeometry();
    }

private:
    bool tall_ = false;
};

// The check of a quiet program, which the random use runs at every hundredth
// step and at its end, tells a window at rest from one caught in a loop of
// its own: layouts feeding each other, a drawing asked for at every turn of
// the event loop or 60 times a second (a busy bar that animates for ever),
// or a timer that keeps the processor busy without drawing. Each case's
// window is a plain window of a few controls.
// A busy machine holds the process off the processor now and then: here its
// thread sleeps 200 ms, running nothing and using no processor, so every
// timer of the run is due at once when it wakes: from 50 ms of a run of 200,
// or from 120 ms, inside the counted half, with the loop starting as it
// wakes. A loop must still read as busy, and a window at rest as at rest:
// the time the loop did not see counts for no time seen at rest.
TEST(IdleCheck, TellsAWindowAtRestFromOneCaughtInALoop) {
    enum class Loop { None, Layouts, Drawing, Animating, Spinning };
    enum class Held { No, Before, LoopStartsOnWaking };
    const struct {
        const char* name;
        Loop loop;
        Held held;
        bool idle;
    } cases[] = {
        {"at rest", Loop::None, Held::No, true},
        {"layouts feeding each other", Loop::Layouts, Held::No, false},
        {"drawn at every turn", Loop::Drawing, Held::No, false},
        {"at rest, held off", Loop::None, Held::Before, true},
        {"layouts feeding each other, held off", Loop::Layouts, Held::Before, false},
        {"drawn at every turn, held off", Loop::Drawing, Held::Before, false},
        {"at rest, held off while counted", Loop::None, Held::LoopStartsOnWaking, true},
        {"layouts feeding each other from a hold while counted", Loop::Layouts, Held::LoopStartsOnWaking, false},
        {"drawn at every turn from a hold while counted", Loop::Drawing, Held::LoopStartsOnWaking, false},
        {"redrawn 60 times a second", Loop::Animating, Held::No, false},
        {"keeping the processor busy without drawing", Loop::Spinning, Held::No, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto* layout = new QVBoxLayout(&window);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(new QLabel(QStringLiteral("Değer"), &window));
        layout->addWidget(new QLineEdit(&window));
        layout->addWidget(new QPushButton(QStringLiteral("Hesapla"), &window));
        QTimer redraw;
        QObject::connect(&redraw, &QTimer::timeout, &window, [&window] { window.update(); });
        // Busy on the processor for about 6 ms of every 10 (the thread's
        // processor time, read in whole ms), drawing nothing: well above
        // the most a window at rest may use, yet not so far above it that a
        // limit a few times looser would still catch it.
        QTimer spin;
        spin.setTimerType(Qt::PreciseTimer);
        QObject::connect(&spin, &QTimer::timeout, &window, [] {
            const qint64 start = testing_support::threadCpuMs();
            while (testing_support::threadCpuMs() < start + 6) {
            }
        });
        const auto startLoop = [&] {
            if (c.loop == Loop::Layouts)
                layout->addWidget(new Flipping);
            if (c.loop == Loop::Drawing)
                redraw.start(0);
            if (c.loop == Loop::Animating)
                redraw.start(16);
            if (c.loop == Loop::Spinning)
                spin.start(10);
        };
        if (c.held != Held::LoopStartsOnWaking)
            startLoop();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto holdOff = [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); };
        if (c.held == Held::Before)
            QTimer::singleShot(50, Qt::PreciseTimer, &window, holdOff);
        if (c.held == Held::LoopStartsOnWaking)
            QTimer::singleShot(120, Qt::PreciseTimer, &window, [&] {
                holdOff();
                startLoop();
            });
        const testing_support::LoopRun run = testing_support::runEventLoop(200);
        EXPECT_EQ(run.idle(), c.idle) << run.busyEvents << " events, " << run.busyCpuMs << " ms of processor in "
                                      << run.countedMs << " ms, back after " << run.elapsedMs << " ms";
    }
}

QStringList windows() {
    QStringList names;
    for (const QString& n : ui::Registry::names())
        if (QRegularExpression(QStringLiteral("^Form\\d+$")).match(n).hasMatch())
            names << n;
    return names;
}

INSTANTIATE_TEST_SUITE_P(Windows, RandomUse, ::testing::ValuesIn(windows()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
