// The benchmark: starts the program's main menu and a minimal Qt window of
// 20 controls in child processes of this same binary and prints, side by
// side, the time to the window shown, the resident memory, the idle CPU, and
// for the program the time to load every window, the idle CPU with all of
// them loaded and the cost of one tick of all polling timers, each with its
// target, and the datasheet search from the click that opens it to its window
// and to a local page shown, with the longest its window's thread stands
// still in between and how long it stands still to make the browser. The
// children run on the offscreen platform, and the start, the datasheet
// search and every window's first show on a 1366x768 screen are measured
// again on an X server of the bench's own (Xvfb), as a desktop shows them.
//
// korvalis_bench --windows [FormNN...] prints every window's time from the
// first touch to shown instead, one line each, for finding the slow ones;
// korvalis_bench --search [runs] measures only the datasheet search, each run
// on either platform, and prints its rows and every run's figures.
#include "platform/application.h"
#include "platform/first_run.h"
#include "platform/offscreen_notes.h"
#include "platform/settings_store.h"
#include "platform/web_view.h"
#include "shell/Form20.h"
#include "ui/controls.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// Called before each window of --windows and when a child has shown its
// window: a profiler told to dump its figures here (valgrind --tool=callgrind
// --dump-before=korvalis_bench_mark) gives one profile per step.
extern "C" __attribute__((noinline)) void korvalis_bench_mark(const char* step) {
    asm volatile("" : : "r"(step) : "memory");
}

namespace {

// The targets the figures are held to.
constexpr double kStartRatio = 1.1;        // start to window shown, x the minimal window
constexpr double kSlowestMs = 50;          // a window from the first touch to shown
constexpr double kFrameMs = 16;            // what a window's first show aims at: one frame
constexpr double kKeptPerWindowMiB = 0.25; // what a shown-then-hidden window keeps beyond a loaded one
constexpr double kIdle = 0.005;            // CPU s per s, main menu alone
constexpr double kIdleAllRatio = 1.5;      // idle with every window loaded, x the main menu alone
constexpr double kWakeUps = 30;            // per s, every window loaded
constexpr double kSearchStallMs = 200;     // the datasheet search's window thread standing still, shown to page

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double residentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Context switches of every thread of the process: each is a wake-up.
long wakeUps() {
    long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task) + QStringLiteral("/status"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return total;
}

struct Idle {
    double cpu;      // CPU seconds per wall second
    double wakeUps;  // per wall second
};

// What the event loop costs while it runs idle, measured in spans of half a
// second: another load on the machine only ever adds CPU time, so the least
// span counts for the CPU; the wake-ups are counted over the whole wait.
Idle idle(int ms) {
    constexpr int kSpanMs = 500;
    double least = 1e9, seconds = 0;
    long wakes = 0;
    for (int waited = 0; waited < ms; waited += kSpanMs) {
        QEventLoop loop;
        const double c0 = cpuSeconds();
        const long w0 = wakeUps();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(kSpanMs, &loop, &QEventLoop::quit);
        loop.exec();
        const double span = wall.nsecsElapsed() / 1e9;
        least = std::min(least, (cpuSeconds() - c0) / span);
        // The single shot that ends the span is one of them.
        wakes += wakeUps() - w0 - 1;
        seconds += span;
    }
    return {least, wakes / seconds};
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Runs the events until the window just shown is on the screen and drawn: on
// the offscreen platform that is done once the events are settled; on an X
// server the window is drawn when the server reports it mapped, which may
// come later.
void settleShown(const QWidget* w) {
    settle();
    const QWindow* native = w ? w->windowHandle() : nullptr;
    if (!native)
        return;
    QTimer wake;  // ends each wait for events, should the server never answer
    wake.start(50);
    QElapsedTimer waited;
    waited.start();
    while (!native->isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Each window from the first touch to shown, in a fresh registry: the
// slowest and its time.
std::pair<double, QString> slowestFirstShow() {
    // The datasheet search starts a browser engine: it is left out.
    ui::Registry::reset();
    double slowest = 0;
    QString slowestName;
    for (const QString& name : ui::Registry::names()) {
        if (name == QLatin1String("Form20") || name == QLatin1String("Form1"))
            continue;
        QElapsedTimer w;
        w.start();
        ui::Form* f = ui::Registry::get(name);
        f->showWindow();
        settleShown(f);
        const double ms = w.nsecsElapsed() / 1e6;
        if (ms > slowest)
            slowest = ms, slowestName = name;
        // What its hiding leaves to the event loop is not the next window's.
        f->hide();
        settle();
    }
    return {slowest, slowestName};
}

// The datasheet search opened from the main menu, as a click opens it: the
// time from the click to its window on the screen and drawn, and to a local
// page shown in its browser (the page's colour in the window's picture),
// asked for as soon as the window is there. Nothing else runs between the
// click and the window's exposure, which is when the toolkit draws it: what
// the window leaves for after its drawing is not counted as its show.
//
// From the window shown to the page, the longest time the window's thread
// runs no event (its clicks and drawing, the busy bar's steps, wait as long),
// and the step of the browser's start it was spent on; and the time the
// thread stood still in the step that made the browser. The shared OpenGL
// context and the module are made and loaded on a thread of their own; what
// stays on the window's thread is the engine's own start, one call into the
// engine that cannot be cut (40 to 60 ms on a quiet machine, 180 to 300 ms
// with a quarter of a core), then, in a step of its own after the window
// has been drawn again, the browser made, and the page drawn. That draw
// takes the browser's own time off the longest stall: with --search 10,
// best of the runs, on a machine where the engine's start stood the thread
// still for 145 to 165 ms on either platform, the browser's step took 25 to
// 30 ms, and with the browser made in the engine's step that stall was 190
// to 217 ms, about the 200 ms held to. The engine draws without OpenGL, so
// the toolkit does not make the window's native window anew for it (that
// had the whole window black for 0.1 s, 0.7 s with a quarter of a core).
void datasheetSearch() {
    constexpr QRgb kPageColour = 0xFFFF8000;
    constexpr int kLimitMs = 60000;
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("sayfa.html"));
    {
        QFile f(page);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sayfa</title></head>"
                    "<body style=\"background:#ff8000\"></body></html>") < 0)
            return;
    }
    QAbstractButton* opener = ui::Registry::get(QStringLiteral("Form1"))->control<QAbstractButton>(QStringLiteral("Command16"));
    QTimer wake;  // ends each wait for events, should nothing else come
    wake.start(5);
    QElapsedTimer t;
    t.start();
    ui::press(opener);
    auto* f = static_cast<Form20*>(ui::Registry::get(QStringLiteral("Form20")));
    const auto exposed = [f] { return f->windowHandle() && f->windowHandle()->isExposed(); };
    while (!exposed() && t.elapsed() < kLimitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("search_shown_ms %.1f\n", t.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    // A 1 ms timer beats whenever the thread is free; the longest gap
    // between two beats counts, with what the start did in it: the step it
    // ended, or the one it stood in.
    enum Step { Loading, Loaded, EngineStarted, BrowserMade };
    const auto stepNow = [f] {
        return !platform::WebViewModuleLoaded() ? Loading
               : !platform::WebEngineRunning()  ? Loaded
               : !f->browser()                  ? EngineStarted
                                                : BrowserMade;
    };
    const auto spentOn = [](Step before, Step after) {
        static const char* const ended[] = {"", "the module's load taken", "the engine's start", "the browser made"};
        static const char* const within[] = {"the module loading", "the module loaded", "the engine started",
                                             "the page loaded and drawn"};
        if (after == before)
            return std::string("within ") + within[after];
        std::string done = ended[before + 1];
        for (int s = before + 2; s <= after; ++s)
            done += std::string(" and ") + ended[s];
        return done;
    };
    double stall = 0, browserMade = -1;
    std::string stallStep = "-";
    Step stepAtBeat = stepNow();
    QElapsedTimer sinceBeat;
    sinceBeat.start();
    const auto beat = [&] {
        const double gap = sinceBeat.nsecsElapsed() / 1e6;
        const Step step = stepNow();
        if (gap > stall)
            stall = gap, stallStep = spentOn(stepAtBeat, step);
        if (step == BrowserMade && stepAtBeat != BrowserMade)
            browserMade = gap;
        stepAtBeat = step;
        sinceBeat.restart();
    };
    QTimer beats;
    beats.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beats, &QTimer::timeout, beat);
    beats.start(1);
    bool loaded = false;
    Form20::ShowPage(QUrl::fromLocalFile(page), [&](bool ok) { loaded = ok; });
    const QRect middle(f->WebBrowser1->rect().center(), QSize(1, 1));
    while (t.elapsed() < kLimitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (loaded && f->WebBrowser1->grab(middle).toImage().pixel(0, 0) == kPageColour) {
            std::printf("search_page_ms %.1f\n", t.nsecsElapsed() / 1e6);
            beat();
            std::printf("search_stall_ms %.1f\nsearch_stall_step %s\nsearch_browser_ms %.1f\n", stall,
                        stallStep.c_str(), browserMade);
            break;
        }
    }
}

// A child process: the minimal window or the program's main menu. With
// startOnly it ends once the window is shown; with showsOnly it measures
// only every window's first show; with search it opens the datasheet search.
int child(bool minimal, bool startOnly, bool showsOnly, bool search, int argc, char** argv) {
    // The minimal window is the toolkit's bare start; the program's is its own.
    std::optional<QApplication> bare;
    std::optional<platform::Application> program;
    if (minimal)
        bare.emplace(argc, argv);
    else
        program.emplace(argc, argv);
    QWidget* shown = nullptr;
    if (minimal) {
        auto* w = new QWidget;
        for (int i = 0; i < 20; ++i) {
            QWidget* c = i % 4 == 0   ? static_cast<QWidget*>(new QPushButton(QStringLiteral("Hesapla"), w))
                         : i % 4 == 1 ? static_cast<QWidget*>(new QLineEdit(w))
                         : i % 4 == 2 ? static_cast<QWidget*>(new QLabel(QStringLiteral("Değer"), w))
                                      : static_cast<QWidget*>(new QCheckBox(QStringLiteral("Seç"), w));
            c->setGeometry(10 + (i % 4) * 150, 10 + (i / 4) * 40, 140, 30);
        }
        w->resize(640, 480);
        w->show();
        shown = w;
    } else {
        // As the program's main does.
        mdl_start::Main();
        shown = ui::Registry::get(QStringLiteral("Form1"));
    }
    settleShown(shown);
    korvalis_bench_mark("shown");
    std::printf("shown %s\n", shown && shown->isVisible() ? "yes" : "no");
    std::fflush(stdout);
    if (startOnly)
        return 0;
    if (search) {
        datasheetSearch();
        return 0;
    }
    if (showsOnly) {
        const auto [slowest, slowestName] = slowestFirstShow();
        std::printf("slowest_ms %.1f\nslowest %s\n", slowest, qPrintable(slowestName));
        return 0;
    }
    std::printf("rss %.1f\n", residentMiB());
    const Idle alone = idle(3000);
    std::printf("idle %.4f\nwakeups %.1f\n", alone.cpu, alone.wakeUps);
    if (!minimal) {
        // The datasheet search starts a browser engine: it is left out.
        const auto measured = [](const QString& name) { return name != QLatin1String("Form20"); };
        QElapsedTimer t;
        t.start();
        int windows = 0;
        for (const QString& name : ui::Registry::names())
            if (measured(name) && ui::Registry::get(name))
                ++windows;
        settle();
        std::printf("loadall_ms %.1f\nwindows %d\n", t.nsecsElapsed() / 1e6, windows);
        std::printf("rss_all %.1f\n", residentMiB());
        std::fflush(stdout);
        const auto [slowest, slowestName] = slowestFirstShow();
        ui::Registry::get(QStringLiteral("Form1"))->showWindow();
        settle();
        std::printf("slowest_ms %.1f\nslowest %s\n", slowest, qPrintable(slowestName));
        const int n = 1000;
        t.restart();
        for (int i = 0; i < n; ++i)
            ui::SharedClock::tickAll();
        std::printf("tick_us %.2f\ntimers %d\n", t.nsecsElapsed() / 1e3 / n, ui::SharedClock::enabledCount());
        // The cable trench timer runs only in its standard-type mode: one tick
        // there with nothing changed since the last.
        if (auto* o = ui::control<QRadioButton>(QStringLiteral("Form57"), QStringLiteral("Option2"))) {
            o->setChecked(true);
            auto* timer = ui::Registry::get(QStringLiteral("Form57"))->findChild<ui::PollingTimer*>(QStringLiteral("Timer1"));
            timer->tick();
            t.restart();
            for (int i = 0; i < n; ++i)
                timer->tick();
            std::printf("trench_tick_us %.2f\n", t.nsecsElapsed() / 1e3 / n);
        }
        // The pole calculator's pull timers and the pole tables' catalogue
        // timers, all five once, with nothing changed since the last tick.
        {
            std::vector<ui::PollingTimer*> timers;
            for (const char* window : {"Form56", "Form58"})
                if (ui::Form* f = ui::Registry::get(QString::fromLatin1(window)))
                    for (const char* name : {"Timer1", "Timer2", "Timer3"})
                        if (auto* timer = f->findChild<ui::PollingTimer*>(QString::fromLatin1(name)))
                            timers.push_back(timer);
            for (ui::PollingTimer* timer : timers)
                timer->tick();
            t.restart();
            for (int i = 0; i < n; ++i)
                for (ui::PollingTimer* timer : timers)
                    timer->tick();
            std::printf("poles_tick_us %.2f\n", t.nsecsElapsed() / 1e3 / n);
        }
        // The load schedule timer keeps its rule inputs current: one tick with
        // nothing changed since the last.
        if (ui::Registry::has(QStringLiteral("Form44"))) {
            auto* timer = ui::Registry::get(QStringLiteral("Form44"))->findChild<ui::PollingTimer*>(QStringLiteral("Timer1"));
            timer->tick();
            t.restart();
            for (int i = 0; i < n; ++i)
                timer->tick();
            std::printf("schedule_tick_us %.2f\n", t.nsecsElapsed() / 1e3 / n);
        }
        std::printf("rss_shown_all %.1f\n", residentMiB());
        const Idle all = idle(3000);
        std::printf("idle_all %.4f\nwakeups_all %.1f\n", all.cpu, all.wakeUps);
    }
    return 0;
}

// The X server the bench measures on: Xvfb with one 1366x768 screen of 24
// bits on a display number it finds free itself, reached only with a cookie
// of its own. It ends with this object, and with the bench should the bench
// be killed.
class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() { stop(); }

    // Starts it; returns why it does not run, or nothing when it does.
    QString start();
    bool running() const { return !display_.isEmpty(); }
    void stop();
    // What a child needs to draw its windows there.
    QStringList environment() const {
        return {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=") + display_,
                QStringLiteral("XAUTHORITY=") + folder_.filePath(QStringLiteral("Xauthority"))};
    }

private:
    bool writeAuthority() const;

    QTemporaryDir folder_;
    QProcess server_;
    QString display_;
};

// One entry that fits any display of this machine (family "wild", no
// address, no display number) with a new random cookie: the server accepts
// the cookie, and the children's X library finds it for whatever number
// the server takes.
bool XServer::writeAuthority() const {
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray cookie(reinterpret_cast<const char*>(random), sizeof random);
    QByteArray entry("\xff\xff", 2);
    for (const QByteArray& field : {QByteArray(), QByteArray(), QByteArray("MIT-MAGIC-COOKIE-1"), cookie}) {
        entry += char(field.size() >> 8);
        entry += char(field.size() & 0xff);
        entry += field;
    }
    QFile f(folder_.filePath(QStringLiteral("Xauthority")));
    return f.open(QIODevice::WriteOnly) && f.write(entry) == entry.size();
}

QString XServer::start() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty())
        return QStringLiteral("Xvfb is not installed");
    if (!folder_.isValid() || !writeAuthority())
        return QStringLiteral("no temporary folder for its cookie");
    // The server writes the display number it took into this pipe once it
    // accepts clients.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return QStringLiteral("no pipe for its display number");
    const int readEnd = ends[0], writeEnd = ends[1];
    server_.setProgram(program);
    server_.setArguments({QStringLiteral("-displayfd"), QString::number(writeEnd), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-auth"),
                          folder_.filePath(QStringLiteral("Xauthority")), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset")});
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(folder_.filePath(QStringLiteral("Xvfb.log")));
    server_.setChildProcessModifier([writeEnd] {
        fcntl(writeEnd, F_SETFD, 0);  // the server's end stays open across exec
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    server_.start();
    close(writeEnd);
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.endsWith('\n')) {
        pollfd ready{readEnd, POLLIN, 0};
        const int left = 10000 - int(waited.elapsed());
        if (left <= 0 || poll(&ready, 1, left) <= 0)
            break;
        char buffer[16];
        const ssize_t n = read(readEnd, buffer, sizeof buffer);
        if (n <= 0)
            break;  // the server ended
        number.append(buffer, int(n));
    }
    close(readEnd);
    if (!number.endsWith('\n')) {
        stop();
        QFile log(folder_.filePath(QStringLiteral("Xvfb.log")));
        const QByteArray said = log.open(QIODevice::ReadOnly) ? log.readAll().trimmed() : QByteArray();
        const QString last = QString::fromLocal8Bit(said.mid(said.lastIndexOf('\n') + 1));
        return QStringLiteral("Xvfb did not start") + (last.isEmpty() ? QString() : QStringLiteral(": ") + last);
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return {};
}

void XServer::stop() {
    display_.clear();
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();  // it takes its lock and socket away
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

// Runs a child with the given variables ("NAME=value") added to the
// environment.
std::map<QString, QString> runChild(const QStringList& args, double& shownMs, const QStringList& environment) {
    QProcess p;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& e : environment)
        env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    p.setProcessEnvironment(env);
    // Mark the setup done so that no question stands before the menu.
    {
        QSettings s(home.path() + QStringLiteral("/Korvalis/") + platform::kAppName + QStringLiteral(".ini"),
                    QSettings::IniFormat);
        s.beginGroup(platform::kSection);
        s.setValue(platform::kSetupCounterKey, QStringLiteral("1"));
    }
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), args);
    std::map<QString, QString> out;
    shownMs = -1;
    while (p.state() != QProcess::NotRunning || p.canReadLine()) {
        if (!p.canReadLine() && !p.waitForReadyRead(20000))
            if (p.state() == QProcess::NotRunning && !p.canReadLine())
                break;
        while (p.canReadLine()) {
            const QString line = QString::fromUtf8(p.readLine()).trimmed();
            const int sp = line.indexOf(QLatin1Char(' '));
            if (sp < 0)
                continue;
            if (line.startsWith(QLatin1String("shown")))
                shownMs = t.nsecsElapsed() / 1e6;
            out[line.left(sp)] = line.mid(sp + 1);
        }
    }
    p.waitForFinished(30000);
    return out;
}

// The datasheet search's figures on one platform: the best of the runs (the
// least a busy machine added), what the best run's longest stall was spent
// on, and every run's stall and stand-still in the browser's own step.
struct SearchFigures {
    double shown = 1e9, page = 1e9, stall = 1e9, browser = 1e9;
    QString stallStep = QStringLiteral("-");
    QStringList runs, browserRuns;

    void add(std::map<QString, QString>& out) {
        const auto keepBest = [](double& best, double ms) {
            if (ms > 0)
                best = std::min(best, ms);
        };
        keepBest(shown, out[QStringLiteral("search_shown_ms")].toDouble());
        keepBest(page, out[QStringLiteral("search_page_ms")].toDouble());
        const double ms = out[QStringLiteral("search_stall_ms")].toDouble();
        runs << (ms > 0 ? QString::number(ms, 'f', 1) : QStringLiteral("-"));
        if (ms > 0 && ms < stall)
            stall = ms, stallStep = out[QStringLiteral("search_stall_step")];
        const double made = out[QStringLiteral("search_browser_ms")].toDouble();
        browserRuns << (made > 0 ? QString::number(made, 'f', 1) : QStringLiteral("-"));
        keepBest(browser, made);
    }
};

// Runs the datasheet search's child once on the platform `environment` names.
std::map<QString, QString> runSearch(const QStringList& environment) {
    double shownMs = 0;
    return runChild({QStringLiteral("--korvalis"), QStringLiteral("--search")}, shownMs, environment);
}

// One target a line: what it asks, the figure now, and whether it is met (a
// figure not measured meets nothing).
void printTarget(const std::string& asks, const std::string& now, bool met, const char* aim = "") {
    if (now == "-")
        std::printf("  %-58s %10s\n", asks.c_str(), "not measured");
    else
        std::printf("  %-58s %10s now  %s%s\n", asks.c_str(), now.c_str(), met ? "met" : "NOT MET", aim);
}

void printSearchTarget(const char* platform, double stall) {
    char asks[128], now[64] = "-";
    std::snprintf(asks, sizeof asks, "Form20 longest stall, shown to page <= %.0f ms, %s", kSearchStallMs, platform);
    if (stall < 1e9)
        std::snprintf(now, sizeof now, "%.1f ms", stall);
    printTarget(asks, now, stall <= kSearchStallMs);
}

// The datasheet search's rows, beside the minimal window's start; with
// everyRun, each run's longest stall and browser's step too.
void printSearchRows(const char* row, const char* platform, const std::string& minStart, const SearchFigures& s,
                     bool everyRun) {
    const auto figure = [](double value) {
        char text[64] = "-";
        if (value < 1e9)
            std::snprintf(text, sizeof text, "%.1f", value);
        return std::string(text);
    };
    std::printf(row, (std::string("Form20, click to window shown, ") + platform + " (ms)").c_str(), minStart.c_str(),
                figure(s.shown).c_str());
    std::printf(row, (std::string("Form20, click to local page shown, ") + platform + " (ms)").c_str(),
                minStart.c_str(), figure(s.page).c_str());
    std::printf(row, (std::string("Form20, longest stall, shown to page, ") + platform + " (ms)").c_str(), "-",
                figure(s.stall).c_str());
    std::printf(row, "  spent on", "-", qPrintable(s.stallStep));
    if (everyRun)
        std::printf(row, "  every run's longest stall (ms)", "-", qPrintable(s.runs.join(QLatin1Char(' '))));
    std::printf(row, (std::string("Form20, stall making the browser, ") + platform + " (ms)").c_str(), "-",
                figure(s.browser).c_str());
    if (everyRun)
        std::printf(row, "  every run's (ms)", "-", qPrintable(s.browserRuns.join(QLatin1Char(' '))));
}

// Every window from the first touch to shown, one line each: the time to
// create and load it, to shown, the CPU time, the page faults and its size.
int everyWindow(int argc, char** argv) {
    // Settings and the single-copy lock in a folder of its own, as for the
    // children: the user's own settings are neither read nor counted.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    platform::Application app(argc, argv);
    platform::ApplyNumberSymbols();
    ui::Form* menu = ui::Registry::get(QStringLiteral("Form1"));
    menu->showWindow();
    settleShown(menu);
    QStringList names;
    for (int i = 2; i < argc; ++i)
        names << QString::fromLocal8Bit(argv[i]);
    if (names.isEmpty())
        names = ui::Registry::names();
    std::printf("%-8s %10s %10s %10s %8s %10s\n", "window", "loaded ms", "shown ms", "CPU ms", "faults", "size");
    for (const QString& name : names) {
        // The browser window starts a browser engine, the main menu is shown.
        if (name == QLatin1String("Form20") || name == QLatin1String("Form1") || !ui::Registry::has(name))
            continue;
        korvalis_bench_mark(qPrintable(name));
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const double c0 = cpuSeconds();
        QElapsedTimer w;
        w.start();
        ui::Form* f = ui::Registry::get(name);
        const double loaded = w.nsecsElapsed() / 1e6;
        f->showWindow();
        settleShown(f);
        const double shownMs = w.nsecsElapsed() / 1e6;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        std::printf("%-8s %10.1f %10.1f %10.1f %8ld %5dx%d\n", qPrintable(name), loaded, shownMs,
                    (cpuSeconds() - c0) * 1e3, after.ru_minflt - before.ru_minflt, f->width(), f->height());
        f->hide();
        settle();
    }
    korvalis_bench_mark("end");
    return 0;
}

// Only the datasheet search, `runs` times on either platform, the two in
// turn, as the full run measures it.
int searchOnly(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 10;
    XServer xServer;
    const QString noXServer = xServer.start();
    struct Platform {
        const char* name;
        QStringList environment;
        SearchFigures search;
    } platforms[] = {{"offscreen", {QStringLiteral("QT_QPA_PLATFORM=offscreen")}, {}},
                     {"X server", xServer.running() ? xServer.environment() : QStringList(), {}}};
    for (int i = 0; i < runs; ++i)
        for (Platform& p : platforms)
            if (!p.environment.isEmpty()) {
                auto out = runSearch(p.environment);
                p.search.add(out);
            }
    xServer.stop();
    if (!noXServer.isEmpty())
        std::printf("X server: %s; its figures are left out.\n\n", qPrintable(noXServer));
    const char* row = "%-52s %14s %14s\n";
    std::printf(row, "measure (best of the starts)", "minimal Qt", "Korvalis");
    for (const Platform& p : platforms)
        printSearchRows(row, p.name, "-", p.search, true);
    std::printf("\ntargets:\n");
    for (const Platform& p : platforms)
        printSearchTarget(p.name, p.search.stall);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // What the bench prints is its table, not the offscreen platform's notes
    // of every raise.
    platform::DropOffscreenPlatformNotes();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool startOnly = argc > 2 && QByteArray(argv[2]) == "--start";
    const bool showsOnly = argc > 2 && QByteArray(argv[2]) == "--shows";
    const bool search = argc > 2 && QByteArray(argv[2]) == "--search";
    if (mode == "--minimal")
        return child(true, startOnly, false, false, argc, argv);
    if (mode == "--korvalis")
        return child(false, startOnly, showsOnly, search, argc, argv);
    if (mode == "--windows")
        return everyWindow(argc, argv);
    if (mode == "--search")
        return searchOnly(argc, argv);

    QCoreApplication app(argc, argv);
    // A laptop's screen, 1366 x 768, where the tallest windows scroll: their
    // first show there is measured on its own.
    QTemporaryDir screens;
    const QString laptop = screens.filePath(QStringLiteral("laptop.json"));
    {
        QFile f(laptop);
        if (f.open(QIODevice::WriteOnly))
            f.write("{\"screens\": [{\"name\": \"Ekran\", \"x\": 0, \"y\": 0, \"width\": 1366, \"height\": 768, "
                    "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n");
    }
    // Where the start and the first shows are measured: the offscreen
    // platform, whose window pictures are plain memory, and an X server, as
    // a desktop draws them. The other figures come from the offscreen one.
    struct Display {
        const char* name;
        QStringList start;   // the children's environment for the start, empty where it does not run
        QStringList laptop;  // and for the first shows on a 1366x768 screen
        double minStart = 1e9, korStart = 1e9, laptopSlowest = 1e9;
        SearchFigures search{};  // the datasheet search, from the click
        QString laptopSlowestName{};
    };
    XServer xServer;
    const QString noXServer = xServer.start();
    Display displays[] = {{"offscreen",
                           {QStringLiteral("QT_QPA_PLATFORM=offscreen")},
                           {QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + laptop}},
                          {"X server", xServer.environment(), xServer.environment()}};
    if (!xServer.running())
        displays[1].start.clear(), displays[1].laptop.clear();
    Display& offscreen = displays[0];

    // The start is timed side by side many times, the two children in turn,
    // so that a busy machine slows both alike; the best start of each counts.
    // Three full runs give the other figures.
    const int starts = 10, runs = 3;
    const auto keepBest = [](double& best, double ms) {
        if (ms > 0)
            best = std::min(best, ms);
    };
    for (int i = 0; i < starts; ++i) {
        for (Display& d : displays) {
            if (d.start.isEmpty())
                continue;
            double ms = 0;
            runChild({QStringLiteral("--minimal"), QStringLiteral("--start")}, ms, d.start);
            keepBest(d.minStart, ms);
            runChild({QStringLiteral("--korvalis"), QStringLiteral("--start")}, ms, d.start);
            keepBest(d.korStart, ms);
            auto search = runSearch(d.start);
            d.search.add(search);
        }
    }
    std::map<QString, QString> mini, kor, miniIdle, korIdle;
    // Another load on the machine only ever adds CPU time: of the idle
    // figures too, the least of the runs counts.
    const auto keepLeastIdle = [](std::map<QString, QString>& least, std::map<QString, QString>& run) {
        for (const char* key : {"idle", "idle_all"}) {
            const QString k = QString::fromLatin1(key);
            if (run.count(k) && (!least.count(k) || run[k].toDouble() < least[k].toDouble()))
                least[k] = run[k];
        }
    };
    double slowest = 1e9;
    QString slowestName;
    for (int i = 0; i < runs; ++i) {
        double ms = 0;
        mini = runChild({QStringLiteral("--minimal")}, ms, offscreen.start);
        keepBest(offscreen.minStart, ms);
        kor = runChild({QStringLiteral("--korvalis")}, ms, offscreen.start);
        keepBest(offscreen.korStart, ms);
        // The slowest window of each run; the best of the runs counts, as
        // the best start does.
        const QString s = kor[QStringLiteral("slowest_ms")];
        if (!s.isEmpty() && s.toDouble() < slowest)
            slowest = s.toDouble(), slowestName = kor[QStringLiteral("slowest")];
        keepLeastIdle(miniIdle, mini);
        keepLeastIdle(korIdle, kor);
        for (Display& d : displays) {
            if (d.laptop.isEmpty())
                continue;
            auto shows = runChild({QStringLiteral("--korvalis"), QStringLiteral("--shows")}, ms, d.laptop);
            const QString l = shows[QStringLiteral("slowest_ms")];
            if (!l.isEmpty() && l.toDouble() < d.laptopSlowest)
                d.laptopSlowest = l.toDouble(), d.laptopSlowestName = shows[QStringLiteral("slowest")];
        }
    }
    xServer.stop();
    for (const auto& [key, value] : miniIdle)
        mini[key] = value;
    for (const auto& [key, value] : korIdle)
        kor[key] = value;
    auto val = [](std::map<QString, QString>& m, const char* k) { return m[QString::fromLatin1(k)].toStdString(); };
    auto num = [](std::map<QString, QString>& m, const char* k) { return m[QString::fromLatin1(k)].toDouble(); };
    // A figure, or "-" where it was not measured.
    auto figure = [](double value, const char* format) {
        char text[64] = "-";
        if (value < 1e9)
            std::snprintf(text, sizeof text, format, value);
        return std::string(text);
    };
    const int windows = int(num(kor, "windows"));
    const double kept = windows > 0 ? (num(kor, "rss_shown_all") - num(kor, "rss_all")) / windows : 0;
    char text[128];
    if (!noXServer.isEmpty())
        std::printf("X server: %s; its figures are left out.\n\n", qPrintable(noXServer));
    const char* row = "%-52s %14s %14s\n";
    std::printf(row, "measure (best of the starts)", "minimal Qt", "Korvalis");
    for (const Display& d : displays)
        std::printf(row, (std::string("start to window shown, ") + d.name + " (ms)").c_str(),
                    figure(d.minStart, "%.1f").c_str(), figure(d.korStart, "%.1f").c_str());
    // The datasheet search, each beside the minimal window's start.
    for (const Display& d : displays)
        printSearchRows(row, d.name, figure(d.minStart, "%.1f"), d.search, false);
    std::printf(row, "resident memory (MiB)", val(mini, "rss").c_str(), val(kor, "rss").c_str());
    std::printf(row, "idle CPU, window shown (s per s)", val(mini, "idle").c_str(), val(kor, "idle").c_str());
    std::printf(row, "wake-ups per s, window shown", val(mini, "wakeups").c_str(), val(kor, "wakeups").c_str());
    std::printf(row, "windows loaded", "-", val(kor, "windows").c_str());
    std::printf(row, "time to load every window (ms)", "-", val(kor, "loadall_ms").c_str());
    std::printf(row, "resident memory, every window (MiB)", "-", val(kor, "rss_all").c_str());
    std::printf(row, "resident memory, every window shown once", "-", val(kor, "rss_shown_all").c_str());
    std::snprintf(text, sizeof text, "%.2f", kept);
    std::printf(row, "  kept per window shown once (MiB)", "-", text);
    std::printf(row, "slowest window, first touch to shown (ms)", "-", figure(slowest, "%.1f").c_str());
    std::printf(row, "  that window", "-", qPrintable(slowestName));
    for (const Display& d : displays) {
        std::printf(row, (std::string("slowest window on a 1366x768 screen, ") + d.name + " (ms)").c_str(), "-",
                    figure(d.laptopSlowest, "%.1f").c_str());
        std::printf(row, "  that window", "-", d.laptopSlowestName.isEmpty() ? "-" : qPrintable(d.laptopSlowestName));
    }
    std::printf(row, "idle CPU, every window loaded (s per s)", "-", val(kor, "idle_all").c_str());
    std::printf(row, "wake-ups per s, every window loaded", "-", val(kor, "wakeups_all").c_str());
    std::printf(row, "enabled 10 ms timers", "-", val(kor, "timers").c_str());
    std::printf(row, "one tick of all polling timers (us)", "-", val(kor, "tick_us").c_str());
    std::printf(row, "one unchanged tick, cable trench timer (us)", "-", val(kor, "trench_tick_us").c_str());
    std::printf(row, "unchanged ticks, pole windows' timers (us)", "-", val(kor, "poles_tick_us").c_str());
    std::printf(row, "one unchanged tick, load schedule timer (us)", "-", val(kor, "schedule_tick_us").c_str());
    const double idleAlone = num(kor, "idle"), idleAll = num(kor, "idle_all"), wakeUpsAll = num(kor, "wakeups_all");
    const double idleRatio = idleAlone > 0 ? idleAll / idleAlone : 0.0;
    std::printf("\ntargets:\n");
    for (const Display& d : displays) {
        const bool measured = d.minStart < 1e9 && d.korStart < 1e9;
        const double ratio = measured ? d.korStart / d.minStart : 1e9;
        std::snprintf(text, sizeof text, "start to main menu <= %.1f x minimal window, %s", kStartRatio, d.name);
        printTarget(text, figure(ratio, "%.2f x"), ratio <= kStartRatio);
    }
    std::snprintf(text, sizeof text, "slowest window, first touch to shown <= %.0f ms", kSlowestMs);
    printTarget(text, figure(slowest, "%.1f ms"), slowest <= kSlowestMs,
           (" (aim: one frame, " + figure(kFrameMs, "%.0f ms") + ")").c_str());
    for (const Display& d : displays) {
        std::snprintf(text, sizeof text, "slowest window on a 1366x768 screen <= %.0f ms, %s", kFrameMs, d.name);
        printTarget(text, figure(d.laptopSlowest, "%.1f ms"), d.laptopSlowest <= kFrameMs);
    }
    std::snprintf(text, sizeof text, "memory kept per window shown once <= %.2f MiB", kKeptPerWindowMiB);
    printTarget(text, figure(kept, "%.2f"), kept <= kKeptPerWindowMiB);
    std::snprintf(text, sizeof text, "idle CPU, main menu <= %.3f s per s", kIdle);
    printTarget(text, figure(idleAlone, "%.4f"), idleAlone <= kIdle);
    std::snprintf(text, sizeof text, "idle, every window loaded <= %.1f x main menu", kIdleAllRatio);
    printTarget(text, figure(idleRatio, "%.2f x"), idleRatio <= kIdleAllRatio);
    std::snprintf(text, sizeof text, "wake-ups per s, every window loaded <= %.0f", kWakeUps);
    printTarget(text, figure(wakeUpsAll, "%.1f"), wakeUpsAll <= kWakeUps);
    for (const Display& d : displays)
        printSearchTarget(d.name, d.search.stall);
    return 0;
}
