#include "support/child_process.h"
#include "support/fake_sockets.h"
#include "shell/local_page_server.h"
#include "platform/web_view.h"
#include "shell/Form20.h"
#include "support/fake_dialogs.h"
#include "support/still_browser.h"
#include "ui/colors.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QOpenGLContext>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest/QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <unistd.h>

// What the loading of the browser module saw, for the child step below: the
// window's thread and whether that thread ran an event while the module
// loaded. Set there; until then this program's dlopen passes every call on.
namespace module_load {
std::thread::id windowThread;
bool refuse = false;  // the module fails to load, as a broken one does
// How the loading is held in the dynamic linker: until the window's thread
// has run an event, until the step releases it, or for a while (then the
// end of the opening is printed).
enum class Hold { UntilWindowRuns, UntilReleased, ForAWhile };
Hold hold = Hold::UntilWindowRuns;
std::atomic<bool> seen{false};
std::atomic<bool> onWindowThread{false};
std::mutex lock;
std::condition_variable answer;
bool answered = false;

void release() {
    std::lock_guard hold(lock);
    answered = true;
    answer.notify_all();
}
} // namespace module_load

// Takes the place of the C library's dlopen for the whole test program. Once
// the step has named the window's thread, the first opening of the browser
// module notes the thread it runs on, and off that thread holds the loading
// as the step says (a minute at most); every opening of the module fails
// where the step says so. (The toolkit may first try a folder of the
// processor's name beside the module's: that opening fails and is held.)
extern "C" void* dlopen(const char* file, int mode) {
    using Open = void* (*)(const char*, int);
    static const Open real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    namespace m = module_load;
    if (m::windowThread == std::thread::id() || !file || !QByteArray(file).endsWith("/libkorvalis_webview.so"))
        return real(file, mode);
    const bool first = !m::seen.exchange(true);
    if (first) {
        if (std::this_thread::get_id() == m::windowThread) {
            m::onWindowThread = true;
        } else if (m::hold == m::Hold::ForAWhile) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        } else {
            if (m::hold == m::Hold::UntilWindowRuns)
                QMetaObject::invokeMethod(qApp, m::release, Qt::QueuedConnection);
            std::unique_lock hold(m::lock);
            m::answer.wait_for(hold, std::chrono::minutes(1), [] { return m::answered; });
        }
    }
    void* opened = real(m::refuse ? "/nonexistent/libkorvalis_webview.so" : file, mode);
    if (opened && m::hold == m::Hold::ForAWhile) {
        std::printf("module opened\n");
        std::fflush(stdout);
    }
    return opened;
}

namespace {

constexpr int kPageTimeoutMs = 60000;

bool engineInProcess() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// "busy" while the window says its engine is on its way (a busy cursor over
// it, the progress bar a busy bar), "idle" when it says nothing.
const char* busyState(const Form20* f) {
    const Qt::CursorShape cursor = f->cursor().shape();
    const bool busyBar = f->ProgressBar1->minimum() == 0 && f->ProgressBar1->maximum() == 0;
    if (cursor == Qt::BusyCursor && busyBar)
        return "busy";
    return cursor == Qt::ArrowCursor && f->ProgressBar1->maximum() == 100 ? "idle" : "half busy";
}

// Runs `seen` once, when `w` is first painted.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* w, std::function<void()> seen) : seen_(std::move(seen)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && seen_)
            std::exchange(seen_, {})();
        return false;
    }

private:
    std::function<void()> seen_;
};

// Counts the drawings of `w` while it lives.
class Paints : public QObject {
public:
    explicit Paints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The value of a field as a form sent it in a query (spaces as "+").
QString formValue(const QString& target, const QString& field) {
    QString query = target.mid(target.indexOf(QLatin1Char('?')) + 1);
    query.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrlQuery(query).queryItemValue(field, QUrl::FullyDecoded);
}

class Form20Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        Form20::services() = {{{QStringLiteral("Birinci"), server.base()},
                               {QStringLiteral("İkinci"), server.base()},
                               {QStringLiteral("Üçüncü"), server.base()}}};
    }
    void TearDown() override {
        ui::Registry::reset();
        Form20::services() = Form20::defaultServices();
        platform::SetWebViewCreator(nullptr);
    }

    // Opens the window and records its status texts; with `made`, once its
    // browser is made.
    Form20* open(bool made = true) {
        auto* f = ui::form<Form20>();
        f->showWindow();
        if (made && (!waitForBrowser(f) || !f->browser()))
            ADD_FAILURE() << "the browser module could not be loaded";
        QObject::connect(f->StatusBar1, &QStatusBar::messageChanged, f,
                         [this](const QString& m) { statuses << m; });
        return f;
    }
    // The browser is made once the shown window has been drawn.
    static bool waitForBrowser(Form20* f) {
        return QTest::qWaitFor([f] { return f->browserState() != Form20::Browser::Starting; }, kPageTimeoutMs);
    }
    bool waitForRequest(const QString& target) {
        return QTest::qWaitFor([&] { return server.requests.contains(target); }, kPageTimeoutMs);
    }
    bool waitForStatus(const QString& text) {
        return QTest::qWaitFor([&] { return statuses.contains(text); }, kPageTimeoutMs);
    }

    FakeSockets sockets;  // the window's timer never asks the real system
    LocalPageServer server;
    QStringList statuses;
};

struct SearchCase {
    const char* name;
    int option;             // 1..3
    const char* typed;      // as typed, lower case
    const char* requested;  // the target the service receives
    const char* shown;      // the part code in capitals
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class Form20Search : public Form20Test, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Form20Search, LoadsTheServicePageWithTheCodeInCapitals) {
    const SearchCase& c = GetParam();
    Form20* f = open();
    QRadioButton* options[] = {f->Option1, f->Option2, f->Option3};
    options[c.option - 1]->setChecked(true);
    QTest::keyClicks(f->Text1, QString::fromUtf8(c.typed));
    f->Text1->setCursorPosition(2);
    ui::press(f->Command1);

    EXPECT_EQ(f->Text1->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(f->Text1->cursorPosition(), std::min<int>(2, f->Text1->text().size()));
    const QString requested = QString::fromUtf8(c.requested);
    ASSERT_TRUE(waitForRequest(requested)) << server.requests.join(QLatin1Char(' ')).toStdString();
    const QString url = server.base() + requested;
    ASSERT_TRUE(waitForStatus(QStringLiteral("Aktif sayfa :") + url)) << statuses.join(QLatin1Char('|')).toStdString();
    if (c.option == 3) {
        // The home page came first, and the code went into its first form.
        EXPECT_EQ(server.requests.first(), QStringLiteral("/"));
        EXPECT_EQ(formValue(requested, QStringLiteral("sWord")), QString::fromUtf8(c.shown));
        EXPECT_TRUE(statuses.contains(QStringLiteral("Aktif sayfa :") + server.base() + QStringLiteral("/")));
    } else {
        EXPECT_EQ(server.requests, QStringList{requested});
    }
    EXPECT_TRUE(statuses.contains(QStringLiteral("Sayfaya Bağlanıyor...") + url));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Yükleniyor")));
    EXPECT_TRUE(statuses.contains(url));
    EXPECT_EQ(f->ProgressBar1->value(), 100);
    EXPECT_EQ(f->LocationURL(), url);
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/second")));

    // A click on the window's background shows the current address.
    f->StatusBar1->showMessage(QString());
    QTest::mouseClick(f->client(), Qt::LeftButton, {}, QPoint(700, 75));
    EXPECT_EQ(f->StatusBar1->currentMessage(), url);
}

// "#", "?", "&", "/", quotes and "</script>" in a code change nothing but
// the searched text.
INSTANTIATE_TEST_SUITE_P(
    Services, Form20Search,
    ::testing::Values(
        SearchCase{"FirstService", 1, "lm358n", "/view.jsp?Searchword=LM358N", "LM358N"},
        SearchCase{"SecondService", 2, "bc547b", "/key/BC547B", "BC547B"},
        SearchCase{"ThirdService", 3, "ne555", "/search?sWord=NE555", "NE555"},
        SearchCase{"EmptyCode", 2, "", "/key/", ""},
        SearchCase{"FirstServiceOddCode", 1, "a#b?c&d/e'\"</script>",
                   "/view.jsp?Searchword=A%23B%3FC%26D%2FE%27%22%3C%2FSCRIPT%3E", "A#B?C&D/E'\"</SCRIPT>"},
        SearchCase{"SecondServiceOddCode", 2, "a#b?c&d/e'\"</script>", "/key/A%23B%3FC%26D%2FE%27%22%3C%2FSCRIPT%3E",
                   "A#B?C&D/E'\"</SCRIPT>"},
        SearchCase{"ThirdServiceOddCode", 3, "a#b?c&d/e'\"</script>",
                   "/search?sWord=A%23B%3FC%26D%2FE%27%22%3C%2FSCRIPT%3E", "A#B?C&D/E'\"</SCRIPT>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form20Test, FormFillingScriptKeepsAnyValueAString) {
    // Lower case, so that a value escaping its string would still be script.
    const QString nasty = QStringLiteral("x\"+(location='/evil')+\"'</script>\\\u2028y");
    Form20* f = open();
    bool loaded = false;
    Form20::ShowPage(QUrl(server.base() + QStringLiteral("/")), [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, kPageTimeoutMs));
    f->browser()->runScript(platform::SubmitFirstFormScript(QStringLiteral("sWord"), nasty));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() >= 2; }, kPageTimeoutMs));
    ASSERT_TRUE(server.requests[1].startsWith(QStringLiteral("/search?")));
    EXPECT_EQ(formValue(server.requests[1], QStringLiteral("sWord")), nasty);
    QTest::qWait(200);
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/evil")));
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(Form20Test, ShowsTheLocalPageInsideTheWindow) {
    bool loaded = false;
    Form20* f = Form20::ShowPage(QUrl(server.base() + QStringLiteral("/datasheet")), [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, kPageTimeoutMs));
    f->Text1->setText(QStringLiteral("LM358N"));
    f->Timer1->tick();
    QImage shot;
    // The page is painted a moment after it has loaded.
    const QPoint inside = f->WebBrowser1->mapTo(f, QPoint(f->WebBrowser1->width() - 20, f->WebBrowser1->height() - 20));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shot = f->grab().toImage();
            return shot.pixel(inside) == LocalPageServer::kResultColour;
        },
        kPageTimeoutMs));
    const QByteArray dir = qgetenv("KORVALIS_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/Form20.png"));
}

// In a process of its own, since any earlier test that showed the window has
// started the engine for good: one line after the load, one right after the
// first show, one when the window is first drawn (its progress bar painted)
// and one when the engine has started, each with the page's address, whether
// the browser module is loaded, whether the engine is in the process, and
// whether the window says the engine is on its way.
const testing_support::ChildStep engineStep("engine started after the first show", [] {
    FakeSockets sockets;
    auto* f = ui::form<Form20>();
    const auto report = [&](const char* when) {
        // The third figure: the OpenGL share context the engine looks for,
        // made with the engine and not at the start.
        std::printf("%s [%s] %d %d %d %s\n", when, qPrintable(f->LocationURL()), int(platform::WebViewModuleLoaded()),
                    int(engineInProcess()), int(QOpenGLContext::globalShareContext() != nullptr), busyState(f));
    };
    report("loaded");
    QSignalSpy made(f, &Form20::browserMade);
    FirstPaint drawn(f->ProgressBar1, [&] { report("drawn"); });
    f->showWindow();
    report("shown");
    if (!made.wait(kPageTimeoutMs))
        return 1;
    report("started");
    return 0;
});

TEST_F(Form20Test, TheEngineStartsOnlyAfterTheShownWindowIsDrawn) {
    const testing_support::ChildRun run = testing_support::runChild("engine started after the first show");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, QStringLiteral("loaded [] 0 0 0 idle\n"
                                         "shown [] 0 0 0 busy\n"
                                         "drawn [] 0 0 0 busy\n"
                                         "started [] 1 1 1 idle\n"));
}

// The logging switches that the engine's zygotes, children of this process
// that start its page processes, were started with: one line per set of
// them, "zygote" and the switches. The engine passes its own logging
// switches on to them, and they to the processes they start.
QStringList zygoteLogSwitches() {
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    QStringList lines;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...", the name in brackets of its own.
        const QByteArray status = stat.readAll();
        const QList<QByteArray> fields = status.mid(status.lastIndexOf(')') + 2).split(' ');
        const QList<QByteArray> arguments = command.readAll().split('\0');
        if (fields.size() < 2 || fields[1] != self || !arguments.contains("--type=zygote"))
            continue;
        QString line = QStringLiteral("zygote");
        for (const QByteArray& a : arguments)
            if (a.startsWith("--enable-logging") || a.startsWith("--log-level") || a.startsWith("--v=") ||
                a.startsWith("--vmodule"))
                line += QLatin1Char(' ') + QString::fromLatin1(a);
        lines << line;
    }
    lines.removeDuplicates();
    return lines;
}

// In a process of its own, so that the engine starts with the step's flags:
// the window is shown, and once its browser is made, the logging switches
// of the engine's zygotes are printed.
const testing_support::ChildStep engineLogStep("engine's log switches", [] {
    FakeSockets sockets;
    auto* f = ui::form<Form20>();
    QSignalSpy made(f, &Form20::browserMade);
    f->showWindow();
    if (!made.wait(kPageTimeoutMs) || f->browserState() != Form20::Browser::Ready)
        return 1;
    for (const QString& line : zygoteLogSwitches())
        std::printf("%s\n", qPrintable(line));
    return 0;
});

// The engine's own processes write their log lines to the terminal
// themselves, past the toolkit's message handler: a program ended while one
// of them still answered it left "[...:ERROR:zygote_linux.cc(650)] write:
// Broken pipe (32)" there. They run with their fatal messages only, unless
// the user's own flags for the engine ask for its log: then the user's
// switches are theirs, whether in the engine's variable or on the program's
// command line after --webEngineArgs (which the engine drops once its
// variable is set).
TEST_F(Form20Test, TheEnginesOwnProcessesPrintOnlyFatalMessagesUnlessTheUserAsksForTheirLog) {
    const QString flags = QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu");
    const struct {
        const char* name;
        QStringList environment;
        QStringList arguments;
        const char* switches;
    } cases[] = {
        {"no flags of the user", {QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")}, {}, "zygote --log-level=3\n"},
        {"the user's flags for something else", {flags}, {}, "zygote --log-level=3\n"},
        {"the user's log turned on", {flags + QStringLiteral(" --enable-logging=stderr")}, {}, "zygote --enable-logging=stderr\n"},
        {"the user's log level", {flags + QStringLiteral(" --log-level=0")}, {}, "zygote --log-level=0\n"},
        {"the user's verbose log, one dash", {flags + QStringLiteral(" -v=1")}, {}, "zygote --v=1\n"},
        {"the user's flags on the command line",
         {QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")},
         {QStringLiteral("--webEngineArgs"), QStringLiteral("--disable-gpu"), QStringLiteral("--log-level=1")},
         "zygote --log-level=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::ChildRun run = testing_support::runChild("engine's log switches", c.environment, -1, c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, QString::fromLatin1(c.switches));
    }
}

// In a process of its own, so that the engine starts with the step's
// environment: once the browser is made, a part is searched on the first
// service, and then a program is started, as the desktop starts the mail
// program from the About window's address. Printed: the targets the service
// received, the engine's variables the started program found in its
// environment, one line each ("none" when it found none), and the logging
// switches of the engine's zygotes.
const testing_support::ChildStep startedProgramStep("a program started after the search", [] {
    FakeSockets sockets;
    LocalPageServer server;
    Form20::services() = {{{QStringLiteral("Birinci"), server.base()},
                           {QStringLiteral("İkinci"), server.base()},
                           {QStringLiteral("Üçüncü"), server.base()}}};
    auto* f = ui::form<Form20>();
    QSignalSpy made(f, &Form20::browserMade);
    f->showWindow();
    if (!made.wait(kPageTimeoutMs) || f->browserState() != Form20::Browser::Ready)
        return 1;
    QTest::keyClicks(f->Text1, QStringLiteral("lm358n"));
    ui::press(f->Command1);
    const QString shown = QStringLiteral("Aktif sayfa :") + server.base() + QStringLiteral("/view.jsp?Searchword=LM358N");
    if (!QTest::qWaitFor([&] { return f->StatusBar1->currentMessage() == shown; }, kPageTimeoutMs))
        return 1;
    std::printf("searched %s\n", qPrintable(server.requests.join(QLatin1Char(' '))));
    QProcess program;
    program.start(QStringLiteral("env"), {});
    if (!program.waitForFinished(kPageTimeoutMs))
        return 1;
    QStringList variables;
    for (const QByteArray& line : program.readAllStandardOutput().split('\n'))
        if (line.startsWith("QTWEBENGINE_"))
            variables << QString::fromLocal8Bit(line);
    variables.sort();
    std::printf("started program: %s\n", variables.isEmpty() ? "none" : qPrintable(variables.join(QLatin1Char(' '))));
    for (const QString& line : zygoteLogSwitches())
        std::printf("%s\n", qPrintable(line));
    return 0;
});

// The program's switches to its engine (its sandbox off as root, its
// processes' log quiet) are the engine's alone: a program it starts after
// the browser is made, the mail program say, gets the environment the user
// gave, the engine's variables unset, empty or set as the user had them,
// while the engine's processes still run with the switch. The search opens
// and searches meanwhile, as root too, and the only line on the terminal is
// the engine's own note that its sandbox is off (as root, or where the user
// turned it off).
TEST_F(Form20Test, AProgramStartedAfterTheBrowserIsMadeGetsTheUsersEnvironment) {
    const QString flags = QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS");
    const QString sandbox = QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX");
    const struct {
        const char* name;
        QStringList environment;
        const char* started;  // what the started program finds
        bool sandboxOffByUser;  // the variable set, empty too, which the engine reads as its sandbox off
    } cases[] = {
        {"none of the engine's variables", {flags, sandbox}, "none", false},
        {"the user's flags", {flags + QStringLiteral("=--disable-gpu"), sandbox},
         "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu", false},
        {"the user's flags empty", {flags + QStringLiteral("="), sandbox}, "QTWEBENGINE_CHROMIUM_FLAGS=", false},
        {"the user's sandbox off", {flags, sandbox + QStringLiteral("=1")}, "QTWEBENGINE_DISABLE_SANDBOX=1", true},
        // As root the program lends its "1" over the user's empty value, the one
        // case where it lends the variable though the user set it.
        {"the user's sandbox variable empty", {flags, sandbox + QStringLiteral("=")}, "QTWEBENGINE_DISABLE_SANDBOX=",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::ChildRun run = testing_support::runChild("a program started after the search", c.environment);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, QStringLiteral("searched /view.jsp?Searchword=LM358N\nstarted program: ") +
                                  QString::fromLatin1(c.started) + QStringLiteral("\nzygote --log-level=3\n"));
        // Offscreen, where the tests draw, the engine's graphics layer notes
        // that it has no graphics card to draw with: the platform's, not a
        // line a user at a desk meets.
        QStringList terminal;
        for (const QString& line : run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line != QLatin1String("No suitable graphics backend found"))
                terminal << line;
        const bool sandboxOff = geteuid() == 0 || c.sandboxOffByUser;
        EXPECT_EQ(terminal, sandboxOff ? QStringList{QStringLiteral("Sandboxing disabled by user.")} : QStringList{});
    }
}

// The scene graph backend Qt Quick draws with, the browser's pages among
// its drawings: "software" where they are drawn without OpenGL. The test
// program does not link Qt Quick; the browser module has brought it in, and
// the function is looked up there.
QString sceneGraphBackend() {
    void* quick = dlopen("libQt6Quick.so.6", RTLD_NOW | RTLD_NOLOAD);
    using Backend = QString (*)();  // static QString QQuickWindow::sceneGraphBackend()
    const auto backend =
        quick ? reinterpret_cast<Backend>(dlsym(quick, "_ZN12QQuickWindow17sceneGraphBackendEv")) : nullptr;
    return backend ? backend() : QStringLiteral("(Qt Quick not loaded)");
}

// Counts the page console's messages that reach the message handler, and
// passes every message on to the handler before.
namespace page_console {
QtMessageHandler before = nullptr;
std::atomic<int> seen{0};
void count(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "js") == 0)
        ++seen;
    before(type, context, message);
}
} // namespace page_console

// In a process of its own, the module not loaded yet: the window is shown
// and its engine started, with the module loading as it is or failing to,
// or with something else happening while it loads (KORVALIS_TEST_WHILE
// names it); then "ARA" is pressed. One line on the module's loading
// (whether it ran on the window's thread, whether the window ran its
// events meanwhile), or lines on what happened while it loaded; one on the
// engine (its state, whether the window still says it is busy, whether the
// module is in), with KORVALIS_TEST_GRAPHICS one on the scene graph the
// browser draws with, and the code box after the search. With
// KORVALIS_TEST_PAGE_CONSOLE a page that writes to its console is shown
// before the search.
const testing_support::ChildStep moduleStep("browser module loaded beside the window", [] {
    namespace m = module_load;
    FakeSockets sockets;
    const QByteArray meanwhile = qgetenv("KORVALIS_TEST_WHILE");
    m::windowThread = std::this_thread::get_id();
    m::refuse = qEnvironmentVariableIsSet("KORVALIS_TEST_REFUSE_MODULE");
    m::hold = meanwhile.isEmpty()                        ? m::Hold::UntilWindowRuns
              : meanwhile == "end" || meanwhile == "exit" ? m::Hold::ForAWhile
                                                          : m::Hold::UntilReleased;
    // A search goes nowhere: no connection is accepted on the discard port.
    const QString nowhere = QStringLiteral("http://127.0.0.1:9");
    Form20::services() = {{{QStringLiteral("Birinci"), nowhere},
                           {QStringLiteral("İkinci"), nowhere},
                           {QStringLiteral("Üçüncü"), nowhere}}};
    auto* f = ui::form<Form20>();
    QSignalSpy made(f, &Form20::browserMade);
    QObject otherWindow;
    f->showWindow();
    if (!meanwhile.isEmpty() && !QTest::qWaitFor([] { return m::seen.load(); }, kPageTimeoutMs))
        return 1;
    if (meanwhile == "end" || meanwhile == "exit") {
        // The program ends while the module loads: through main's return,
        // the application object ending, or through std::exit, without it.
        std::printf("ending\n");
        std::fflush(stdout);
        if (meanwhile == "exit")
            std::exit(0);
        return 0;
    }
    if (meanwhile == "second request") {
        // Another window asks for the module while it loads.
        platform::LoadWebViewModule(&otherWindow, [] {
            std::printf("second request answered, the module loaded %d\n", int(platform::WebViewModuleLoaded()));
        });
    } else if (meanwhile == "hide") {
        // Back to the main menu, and the module's load ends; then opened again.
        ui::press(f->Command2);
        m::release();
        if (!QTest::qWaitFor([] { return platform::WebViewModuleLoaded(); }, kPageTimeoutMs))
            return 1;
        QTest::qWait(100);
        std::printf("engine started while the window was hidden %d\n", int(platform::WebEngineRunning()));
        f->showWindow();
    } else if (meanwhile == "draw") {
        // The window is drawn again and again.
        for (int i = 0; i < 5; ++i) {
            f->client()->repaint();
            QTest::qWait(20);
        }
    } else if (meanwhile == "busy bar") {
        // The busy bar, watched for a second by the clock: its block moves,
        // so it is drawn again and again (some sixty times a second where
        // the window's thread has the processor; ten is a busy bar that
        // stands all but still).
        const Paints bar(f->ProgressBar1);
        QElapsedTimer watched;
        watched.start();
        QTest::qWait(1000);
        if (bar.count >= 10)
            std::printf("the busy bar moves\n");
        else
            std::printf("the busy bar drawn %d times in %lld ms\n", bar.count, watched.elapsed());
    }
    QTest::qWait(100);
    m::release();
    if (!QTest::qWaitFor([&] { return made.count() > 0; }, kPageTimeoutMs))
        return 1;
    if (meanwhile.isEmpty())
        std::printf("module opened on the window's thread %d, the window answering meanwhile %d\n",
                    int(m::onWindowThread), int(m::answered));
    if (meanwhile == "draw")
        std::printf("module asked for %d time(s)\n", platform::WebViewModuleRequests());
    const char* browser = f->browserState() == Form20::Browser::Ready    ? "ready"
                          : f->browserState() == Form20::Browser::Failed ? "failed"
                                                                         : "other";
    std::printf("%s %s %d\n", browser, busyState(f), int(platform::WebViewModuleLoaded()));
    if (qEnvironmentVariableIsSet("KORVALIS_TEST_GRAPHICS"))
        std::printf("scene graph %s\n", qPrintable(sceneGraphBackend()));
    if (qEnvironmentVariableIsSet("KORVALIS_TEST_PAGE_CONSOLE")) {
        // A page that writes to its console at each level; its messages
        // reach the message handler, if at all, about when it has loaded.
        page_console::before = qInstallMessageHandler(page_console::count);
        bool loaded = false;
        Form20::ShowPage(QUrl(QStringLiteral("data:text/html,<script>console.log('log of the page');"
                                             "console.warn('warning of the page');"
                                             "console.error('error of the page');</script>")),
                         [&](bool ok) { loaded = ok; });
        if (!QTest::qWaitFor([&] { return loaded; }, kPageTimeoutMs))
            return 1;
        // (Where they are not printed, they never come: the wait then ends.)
        static_cast<void>(QTest::qWaitFor([] { return page_console::seen.load() >= 3; }, 1000));
    }
    if (qEnvironmentVariableIsSet("KORVALIS_TEST_ENGINE_NOTES")) {
        // Notes in the category of the engine's own set-up notes.
        const QLoggingCategory context("qt.webenginecontext");
        qCInfo(context, "information on the engine's context");
        qCWarning(context, "a warning of the engine's context");
    }
    QTest::keyClicks(f->Text1, QStringLiteral("ne555"));
    ui::press(f->Command1);
    std::printf("%s\n", qPrintable(f->Text1->text()));
    return 0;
});

// Lines of a child's standard error that begin with `start`.
QStringList linesStartingWith(const QString& errors, const QString& start) {
    QStringList found;
    for (const QString& line : errors.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            found << line;
    return found;
}

// The browser module is loaded on a thread of its own, while the window's
// thread goes on with its events; the browser is then made, or, where the
// module does not load, the window says it is no longer busy and its
// controls work on without a browser. While the module loads: another
// request waits for the load; a start that hiding the window ended goes no
// further (the engine does not start for a window in the main menu); the
// window, drawn again and again, asks for the module once; and the program
// ending, with or without the application object's end, waits for the
// loading thread, the context the engine reads as it loads still there.
// The browser draws with the software scene graph, never through OpenGL,
// which would have the window made anew, all black meanwhile. The engine's
// set-up notes stay off the terminal, its warnings do not, and a user's
// logging rules turn the notes on again; a page's console messages stay
// off it too, unless a user's logging rules turn them on.
TEST_F(Form20Test, TheBrowserModuleLoadsOffTheWindowsThread) {
    const QString opened = QStringLiteral("module opened on the window's thread 0, the window answering meanwhile 1\n");
    const QString ready = QStringLiteral("ready idle 1\nNE555\n");
    // The child's lines in the category of the engine's set-up notes: not
    // looked at, the step's warning alone, or the step's note as well.
    enum class Notes { Unchecked, WarningOnly, NoteToo };
    // The child's lines of the page's console: not looked at, none, or the
    // page's three messages, in order.
    enum class Console { Unchecked, None, All };
    const struct {
        const char* name;
        QStringList environment;
        QString output;
        Notes notes = Notes::Unchecked;
        Console console = Console::Unchecked;
    } cases[] = {
        {"loads", {}, opened + ready},
        {"fails to load", {QStringLiteral("KORVALIS_TEST_REFUSE_MODULE=1")}, opened + QStringLiteral("failed idle 0\nNE555\n")},
        {"asked for again while it loads",
         {QStringLiteral("KORVALIS_TEST_WHILE=second request")},
         QStringLiteral("second request answered, the module loaded 1\n") + ready},
        {"hidden while it loads",
         {QStringLiteral("KORVALIS_TEST_WHILE=hide")},
         QStringLiteral("engine started while the window was hidden 0\n") + ready},
        {"drawn while it loads",
         {QStringLiteral("KORVALIS_TEST_WHILE=draw")},
         QStringLiteral("module asked for 1 time(s)\n") + ready},
        {"program ended while it loads",
         {QStringLiteral("KORVALIS_TEST_WHILE=end")},
         QStringLiteral("ending\nmodule opened\n")},
        {"program exited while it loads, the application object left",
         {QStringLiteral("KORVALIS_TEST_WHILE=exit")},
         QStringLiteral("ending\nmodule opened\n")},
        {"drawn without OpenGL",
         {QStringLiteral("KORVALIS_TEST_GRAPHICS=1")},
         opened + QStringLiteral("ready idle 1\nscene graph software\nNE555\n")},
        {"engine's notes", {QStringLiteral("KORVALIS_TEST_ENGINE_NOTES=1")}, opened + ready, Notes::WarningOnly},
        {"engine's notes turned on by the user",
         {QStringLiteral("KORVALIS_TEST_ENGINE_NOTES=1"), QStringLiteral("QT_LOGGING_RULES=qt.webenginecontext.info=true")},
         opened + ready,
         Notes::NoteToo},
        {"page's console",
         {QStringLiteral("KORVALIS_TEST_PAGE_CONSOLE=1")},
         opened + ready,
         Notes::Unchecked,
         Console::None},
        {"page's console turned on by the user",
         {QStringLiteral("KORVALIS_TEST_PAGE_CONSOLE=1"), QStringLiteral("QT_LOGGING_RULES=js=true")},
         opened + ready,
         Notes::Unchecked,
         Console::All},
    };
    const QString note = QStringLiteral("qt.webenginecontext: information on the engine's context");
    const QString warning = QStringLiteral("qt.webenginecontext: a warning of the engine's context");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::ChildRun run =
            testing_support::runChild("browser module loaded beside the window", c.environment);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, c.output);
        // The engine's libraries found the share context in place.
        EXPECT_FALSE(run.errors.contains(QStringLiteral("initialized from a plugin")));
        const QString notes = linesStartingWith(run.errors, QStringLiteral("qt.webenginecontext:")).join(QLatin1Char('\n'));
        if (c.notes == Notes::WarningOnly) {
            EXPECT_EQ(notes, warning);
        }
        if (c.notes == Notes::NoteToo) {
            EXPECT_TRUE(notes.contains(note)) << notes.toStdString();
            EXPECT_TRUE(notes.contains(warning)) << notes.toStdString();
        }
        const QString console = linesStartingWith(run.errors, QStringLiteral("js:")).join(QLatin1Char('\n'));
        if (c.console == Console::None) {
            EXPECT_EQ(console, QString());
        }
        if (c.console == Console::All) {
            EXPECT_EQ(console, QStringLiteral("js: log of the page\njs: warning of the page\njs: error of the page"));
        }
    }
}

// A browser that only counts how often one was made.
int browsersMade = 0;
platform::WebView* countedBrowser(QWidget* parent) {
    ++browsersMade;
    return testing_support::StillBrowser::create(parent);
}
platform::WebView* noBrowser(QWidget*) {
    ++browsersMade;
    return nullptr;
}

// The busy cursor and the busy bar end on every path: the engine there,
// the engine unable to start, the window hidden or destroyed before its
// engine started (no browser is made then; a show later starts it). The
// bar's block moves while the browser starts, and stops moving then: the
// style's animation of it, left running, drew the empty bar sixty times a
// second for as long as the window was shown.
TEST_F(Form20Test, TheWindowIsBusyOnlyWhileItsEngineStarts) {
    enum class Leave { No, Hide, Destroy };
    const struct {
        const char* name;
        platform::WebViewCreator create;
        Leave leave;
        Form20::Browser browser;
    } paths[] = {
        {"started", countedBrowser, Leave::No, Form20::Browser::Ready},
        {"no browser module", noBrowser, Leave::No, Form20::Browser::Failed},
        {"hidden first", countedBrowser, Leave::Hide, Form20::Browser::Ready},
        {"destroyed first", countedBrowser, Leave::Destroy, Form20::Browser::Ready},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.name);
        ui::Registry::reset();
        platform::SetWebViewCreator(p.create);
        browsersMade = 0;
        Form20* f = open(false);
        EXPECT_EQ(f->browserState(), Form20::Browser::Starting);
        EXPECT_STREQ(busyState(f), "busy");
        EXPECT_EQ(f->browser(), nullptr);
        if (p.leave == Leave::Hide) {
            ui::press(f->Command2);  // back to the main menu
            EXPECT_EQ(f->browserState(), Form20::Browser::None);
            EXPECT_STREQ(busyState(f), "idle");
            ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::form(QStringLiteral("Form1"))));
            EXPECT_EQ(f->browserState(), Form20::Browser::None);
            EXPECT_EQ(browsersMade, 0);
            f->showWindow();
        } else if (p.leave == Leave::Destroy) {
            ui::Registry::reset();
            ui::Form* menu = ui::form(QStringLiteral("Form1"));
            menu->showWindow();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            EXPECT_EQ(browsersMade, 0);
            f = open(false);
        }
        QSignalSpy made(f, &Form20::browserMade);
        ASSERT_TRUE(made.wait(kPageTimeoutMs));
        EXPECT_EQ(f->browserState(), p.browser);
        EXPECT_EQ(browsersMade, 1);
        EXPECT_EQ(f->browser() != nullptr, p.browser == Form20::Browser::Ready);
        EXPECT_STREQ(busyState(f), "idle");
        EXPECT_EQ(f->ProgressBar1->value(), 0);
        QTest::qWait(100);
        const Paints bar(f->ProgressBar1);
        QTest::qWait(500);
        EXPECT_LE(bar.count, 2) << "the empty bar drawn again and again";  // a late drawing or two
    }

    // While the browser starts, the bar's block moves: held in the module's
    // load for a second (a module that then fails to load, so no engine
    // starts), the window draws the bar again and again.
    const testing_support::ChildRun run = testing_support::runChild(
        "browser module loaded beside the window",
        {QStringLiteral("KORVALIS_TEST_WHILE=busy bar"), QStringLiteral("KORVALIS_TEST_REFUSE_MODULE=1")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.output, QStringLiteral("the busy bar moves\nfailed idle 0\nNE555\n"));
}

// "ARA" pressed while the engine starts: the code is in capitals at once,
// and the last search asked for, of whichever service, is made as soon as
// the engine is there; nothing goes out before, and the earlier one never.
TEST_F(Form20Test, TheLastSearchAskedForWhileTheEngineStartsIsMadeWhenItIsThere) {
    const struct {
        const char* name;
        int firstOption;
        int lastOption;
        QStringList requests;
    } cases[] = {
        {"same service", 1, 1, {QStringLiteral("/view.jsp?Searchword=NE555")}},
        {"form of the third", 1, 3, {QStringLiteral("/"), QStringLiteral("/search?sWord=NE555")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Registry::reset();
        server.requests.clear();
        statuses.clear();
        Form20* f = open(false);
        QRadioButton* options[] = {f->Option1, f->Option2, f->Option3};
        options[c.firstOption - 1]->setChecked(true);
        QTest::keyClicks(f->Text1, QStringLiteral("bc547"));
        ui::press(f->Command1);
        EXPECT_EQ(f->Text1->text(), QStringLiteral("BC547"));
        f->Text1->clear();
        options[c.lastOption - 1]->setChecked(true);
        QTest::keyClicks(f->Text1, QStringLiteral("ne555"));
        ui::press(f->Command1);
        EXPECT_EQ(f->Text1->text(), QStringLiteral("NE555"));
        EXPECT_EQ(f->browserState(), Form20::Browser::Starting);

        const QString url = server.base() + c.requests.last();
        ASSERT_TRUE(waitForStatus(QStringLiteral("Aktif sayfa :") + url)) << statuses.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(server.requests, c.requests);
        EXPECT_EQ(f->LocationURL(), url);
    }
}

// Back to the main menu before the engine is there: no engine starts while
// the window is hidden; opened again, the window starts it and makes the
// search asked for before.
TEST_F(Form20Test, ASearchAskedForBeforeTheWindowWasLeftIsMadeWhenItIsOpenedAgain) {
    Form20* f = open(false);
    QTest::keyClicks(f->Text1, QStringLiteral("lm358n"));
    ui::press(f->Command1);
    ui::press(f->Command2);
    ui::Form* menu = ui::form(QStringLiteral("Form1"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_EQ(f->browserState(), Form20::Browser::None);
    EXPECT_EQ(f->browser(), nullptr);

    ui::press(menu->control<QAbstractButton>(QStringLiteral("Command16")));
    ASSERT_TRUE(f->isVisible());
    const QString url = server.base() + QStringLiteral("/view.jsp?Searchword=LM358N");
    ASSERT_TRUE(waitForStatus(QStringLiteral("Aktif sayfa :") + url)) << statuses.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(server.requests, QStringList{QStringLiteral("/view.jsp?Searchword=LM358N")});
    EXPECT_STREQ(busyState(f), "idle");
}

// The status timer, with the address layer faked: no browser is created.
TEST_F(Form20Test, LampAndLabelsShowTheLastLookUp) {
    auto* f = ui::form<Form20>();
    long long now = 0;
    f->addressProbe.clock = [&] { return now; };
    EXPECT_TRUE(f->Timer1->isEnabled());

    f->Timer1->tick();
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Bu Makinanın IP Adresi : 192.168.1.20"));
    EXPECT_EQ(f->Label3->text(), QStringLiteral("İnternete bağlısınız"));
    EXPECT_EQ(ui::backColor(f->Shape1), ui::vbColor(49152));

    // Only the loopback: not connected; seen at the next look-up, a second later.
    sockets.iface.reset();
    sockets.address = std::vector<std::uint8_t>{127, 0, 1, 1};
    now += 500;
    f->Timer1->tick();
    EXPECT_EQ(f->Label3->text(), QStringLiteral("İnternete bağlısınız"));
    now += 500;
    f->Timer1->tick();
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Bu Makinanın IP Adresi : 127.0.1.1"));
    EXPECT_EQ(f->Label3->text(), QStringLiteral("İnternete bağlı değilsiniz"));
    EXPECT_EQ(ui::backColor(f->Shape1), ui::vbColor(255));
    EXPECT_FALSE(platform::WebViewModuleLoaded() && f->LocationURL() != QString());
}

TEST_F(Form20Test, AFailingLookUpShowsOneBoxNotOnePerTick) {
    auto* f = ui::form<Form20>();
    long long now = 0;
    f->addressProbe.clock = [&] { return now; };
    sockets.iface.reset();
    sockets.address.reset();
    auto& d = testing_support::dialogs();
    d.whileOpen = [&](const auto&) {
        for (int i = 0; i < 20; ++i)
            ui::SharedClock::tickAll();
    };
    f->Timer1->tick();
    for (int i = 0; i < 50; ++i)
        f->Timer1->tick();
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_EQ(d.last().text, QStringLiteral("Windows Sockets are not responding. Unable to successfully get Host Name."));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Bu Makinanın IP Adresi : "));
    EXPECT_EQ(sockets.released, sockets.started);
}

// Form_Click belongs to the window's background (and the lamp drawn on it);
// a click on a label, the frame or the bars is theirs. No browser: the
// current address is "".
TEST_F(Form20Test, OnlyAClickOnTheBackgroundShowsTheAddress) {
    auto* f = ui::form<Form20>();
    const struct { const char* name; QWidget* target; QPoint at; bool shows; } clicks[] = {
        {"background", f->client(), QPoint(700, 75), true},
        {"lamp", f->Shape1, QPoint(3, 3), true},
        {"Label1", f->Label1, QPoint(5, 5), false},
        {"Label2", f->Label2, QPoint(5, 5), false},
        {"Label3", f->Label3, QPoint(5, 5), false},
        {"Frame1", f->Frame1, QPoint(f->Frame1->width() - 5, f->Frame1->height() - 5), false},
        {"StatusBar1", f->StatusBar1, QPoint(5, 5), false},
        {"ProgressBar1", f->ProgressBar1, QPoint(5, 5), false},
    };
    for (const auto& c : clicks) {
        f->StatusBar1->showMessage(QStringLiteral("Yükleniyor"));
        QTest::mouseClick(c.target, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(f->StatusBar1->currentMessage(), c.shows ? QString() : QStringLiteral("Yükleniyor")) << c.name;
    }
}

// Wrapped, "değilsiniz" fell behind the status bar (leaving "İnternete
// bağlı" for a machine that is not) and a long address behind the progress bar.
TEST_F(Form20Test, ConnectionAndAddressTextsStandOnOneLine) {
    auto* f = ui::form<Form20>();
    const struct { ui::Label* label; QString text; } longest[] = {
        {f->Label3, QStringLiteral("İnternete bağlı değilsiniz")},
        {f->Label2, QStringLiteral("Bu Makinanın IP Adresi : 255.255.255.255")},
    };
    for (const auto& c : longest) {
        EXPECT_FALSE(c.label->wordWrap()) << c.label->objectName().toStdString();
        EXPECT_LE(c.label->fontMetrics().horizontalAdvance(c.text), c.label->contentsRect().width())
            << c.label->objectName().toStdString();
        EXPECT_LE(c.label->geometry().right(), f->client()->width() - 1);
    }
    EXPECT_LT(f->Label3->x() + f->Label3->fontMetrics().horizontalAdvance(longest[0].text), f->Shape1->x());
}

TEST_F(Form20Test, ProgressBarTakesOnlyAShareItCanShow) {
    auto* f = ui::form<Form20>();
    const struct { double progress, maximum; int shown; } steps[] = {
        {50, 100, 50}, {0, 0, 50}, {-5, 100, 50}, {3, 2, 50}, {1, 3, 33}, {100, 100, 100}, {0, 100, 0},
    };
    for (const auto& s : steps) {
        f->WebBrowser1_ProgressChange(s.progress, s.maximum);
        EXPECT_EQ(f->ProgressBar1->value(), s.shown) << s.progress << "/" << s.maximum;
    }
}

TEST_F(Form20Test, LoadAndReturnToTheMainMenu) {
    auto* f = ui::form<Form20>();
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Command2->toolTip(), QStringLiteral("Bu Bölümü Kapatır"));
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->Option3->text(), QStringLiteral("Üçüncü"));
    f->showWindow();
    ui::press(f->Command2);
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(ui::Registry::isLoaded(QStringLiteral("Form1")));
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
}

} // namespace

// The progress bar stands whole inside the window, on the status bar.
TEST(Form20Layout, ProgressBarIsNotCutByTheBottomEdge) {
    auto* f = ui::form<Form20>();
    EXPECT_TRUE(f->client()->rect().contains(f->ProgressBar1->geometry()));
    EXPECT_TRUE(f->StatusBar1->geometry().intersects(f->ProgressBar1->geometry()));
}

// The status line stands as far above the window's bottom edge as the
// progress bar beside it: its text, 14 px high in Arial 8.25 (Liberation
// Sans, 11 px), is drawn in the middle of the 330-twip (22 px) bar along the
// bottom, from 4 px below the bar's top edge, so the window's last 4 rows
// stay free, as under the progress bar (9795 + 225 = 10020 twips = 668 px of
// 672). A bar 300 twips high would leave 3 rows free, the text 2 px above
// the window's last row.
TEST(Form20Layout, TheStatusLineKeepsTheProgressBarsRoomToTheBottomEdge) {
    auto* f = ui::form<Form20>();
    f->WebBrowser1_DownloadComplete();
    const QString text = f->StatusBar1->currentMessage();
    ASSERT_TRUE(text.startsWith(QStringLiteral("Aktif sayfa :")));
    constexpr int kAsDrawn = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const QRect drawn =
        f->StatusBar1->fontMetrics().boundingRect(f->StatusBar1->rect(), kAsDrawn, text).translated(f->StatusBar1->pos());
    auto freeBelow = [f](const QRect& r) { return f->client()->height() - 1 - r.bottom(); };
    EXPECT_EQ(freeBelow(f->ProgressBar1->geometry()), 4);
    EXPECT_EQ(freeBelow(drawn), 4);
    EXPECT_EQ(f->StatusBar1->geometry().bottom(), f->client()->height() - 1);  // the bar itself runs along the edge
}

// The three services are reached over HTTPS only.
TEST(Form20Services, DefaultAddressesAreHttps) {
    for (const Form20::Service& s : Form20::defaultServices()) {
        const QUrl url(s.address);
        EXPECT_EQ(url.scheme(), QStringLiteral("https")) << s.address.toStdString();
        EXPECT_FALSE(url.host().isEmpty()) << s.address.toStdString();
    }
}
