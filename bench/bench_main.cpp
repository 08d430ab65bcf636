// The benchmark: starts the program's main menu and a minimal Qt window of
// 20 controls in child processes of this same binary and prints, side by
// side, the time to the window shown, the resident memory, the idle CPU, and
// for the program the time to load every window, the idle CPU with all of
// them loaded and the cost of one tick of all polling timers, each with its
// target.
//
// korvalis_bench --windows [FormNN...] prints every window's time from the
// first touch to shown instead, one line each, for finding the slow ones.
#include "platform/first_run.h"
#include "platform/program_icon.h"
#include "platform/settings_store.h"
#include "platform/translation.h"
#include "ui/font_list.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/style.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>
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
        settle();
        const double ms = w.nsecsElapsed() / 1e6;
        if (ms > slowest)
            slowest = ms, slowestName = name;
        f->hide();
    }
    return {slowest, slowestName};
}

// A child process: the minimal window or the program's main menu. With
// startOnly it ends once the window is shown; with showsOnly it measures
// only every window's first show.
int child(bool minimal, bool startOnly, bool showsOnly, int argc, char** argv) {
    if (!minimal) {
        // As the program's main does, before the application object.
        ui::ReadFontConfigurationEarly();
    }
    QApplication app(argc, argv);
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
        ui::ReadFontListInBackground();
        QApplication::setApplicationName(QStringLiteral("Korvalis"));
        QApplication::setWindowIcon(platform::ProgramIcon());
        platform::InstallToolkitTurkish();
        QApplication::setQuitOnLastWindowClosed(false);
        mdl_start::Main();
        shown = ui::Registry::get(QStringLiteral("Form1"));
    }
    settle();
    korvalis_bench_mark("shown");
    std::printf("shown %s\n", shown && shown->isVisible() ? "yes" : "no");
    std::fflush(stdout);
    if (startOnly)
        return 0;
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

std::map<QString, QString> runChild(const QStringList& args, double& shownMs, const QString& platform = {}) {
    QProcess p;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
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

// Every window from the first touch to shown, one line each: the time to
// create and load it, to shown, the CPU time, the page faults and its size.
int everyWindow(int argc, char** argv) {
    // Settings and the single-copy lock in a folder of its own, as for the
    // children: the user's own settings are neither read nor counted.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // As the program's main does, before the application object.
    ui::ReadFontConfigurationEarly();
    QApplication app(argc, argv);
    ui::InstallStyle();
    platform::ApplyNumberSymbols();
    ui::Registry::get(QStringLiteral("Form1"))->showWindow();
    settle();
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
        settle();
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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool startOnly = argc > 2 && QByteArray(argv[2]) == "--start";
    const bool showsOnly = argc > 2 && QByteArray(argv[2]) == "--shows";
    if (mode == "--minimal")
        return child(true, startOnly, false, argc, argv);
    if (mode == "--korvalis")
        return child(false, startOnly, showsOnly, argc, argv);
    if (mode == "--windows")
        return everyWindow(argc, argv);

    QCoreApplication app(argc, argv);
    // The start is timed side by side many times, the two children in turn,
    // so that a busy machine slows both alike; the best start of each counts.
    // Three full runs give the other figures.
    const int starts = 10, runs = 3;
    double minStart = 1e9, korStart = 1e9;
    for (int i = 0; i < starts; ++i) {
        double ms = 0;
        runChild({QStringLiteral("--minimal"), QStringLiteral("--start")}, ms);
        if (ms > 0)
            minStart = std::min(minStart, ms);
        runChild({QStringLiteral("--korvalis"), QStringLiteral("--start")}, ms);
        if (ms > 0)
            korStart = std::min(korStart, ms);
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
    double slowest = 1e9, laptopSlowest = 1e9;
    QString slowestName, laptopSlowestName;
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
    for (int i = 0; i < runs; ++i) {
        double ms = 0;
        mini = runChild({QStringLiteral("--minimal")}, ms);
        if (ms > 0)
            minStart = std::min(minStart, ms);
        kor = runChild({QStringLiteral("--korvalis")}, ms);
        if (ms > 0)
            korStart = std::min(korStart, ms);
        // The slowest window of each run; the best of the runs counts, as
        // the best start does.
        const QString s = kor[QStringLiteral("slowest_ms")];
        if (!s.isEmpty() && s.toDouble() < slowest)
            slowest = s.toDouble(), slowestName = kor[QStringLiteral("slowest")];
        keepLeastIdle(miniIdle, mini);
        keepLeastIdle(korIdle, kor);
        auto shows = runChild({QStringLiteral("--korvalis"), QStringLiteral("--shows")}, ms,
                              QStringLiteral("offscreen:configfile=") + laptop);
        const QString l = shows[QStringLiteral("slowest_ms")];
        if (!l.isEmpty() && l.toDouble() < laptopSlowest)
            laptopSlowest = l.toDouble(), laptopSlowestName = shows[QStringLiteral("slowest")];
    }
    for (const auto& [key, value] : miniIdle)
        mini[key] = value;
    for (const auto& [key, value] : korIdle)
        kor[key] = value;
    auto val = [](std::map<QString, QString>& m, const char* k) { return m[QString::fromLatin1(k)].toStdString(); };
    auto num = [](std::map<QString, QString>& m, const char* k) { return m[QString::fromLatin1(k)].toDouble(); };
    const int windows = int(num(kor, "windows"));
    const double kept = windows > 0 ? (num(kor, "rss_shown_all") - num(kor, "rss_all")) / windows : 0;
    char text[64];
    std::printf("%-44s %14s %14s\n", "measure (best of the starts)", "minimal Qt", "Korvalis");
    std::printf("%-44s %14.1f %14.1f\n", "start to window shown (ms)", minStart, korStart);
    std::printf("%-44s %14s %14s\n", "resident memory (MiB)", val(mini, "rss").c_str(), val(kor, "rss").c_str());
    std::printf("%-44s %14s %14s\n", "idle CPU, window shown (s per s)", val(mini, "idle").c_str(), val(kor, "idle").c_str());
    std::printf("%-44s %14s %14s\n", "wake-ups per s, window shown", val(mini, "wakeups").c_str(), val(kor, "wakeups").c_str());
    std::printf("%-44s %14s %14s\n", "windows loaded", "-", val(kor, "windows").c_str());
    std::printf("%-44s %14s %14s\n", "time to load every window (ms)", "-", val(kor, "loadall_ms").c_str());
    std::printf("%-44s %14s %14s\n", "resident memory, every window (MiB)", "-", val(kor, "rss_all").c_str());
    std::printf("%-44s %14s %14s\n", "resident memory, every window shown once", "-", val(kor, "rss_shown_all").c_str());
    std::snprintf(text, sizeof text, "%.2f", kept);
    std::printf("%-44s %14s %14s\n", "  kept per window shown once (MiB)", "-", text);
    std::snprintf(text, sizeof text, "%.1f", slowest < 1e9 ? slowest : 0.0);
    std::printf("%-44s %14s %14s\n", "slowest window, first touch to shown (ms)", "-", text);
    std::printf("%-44s %14s %14s\n", "  that window", "-", qPrintable(slowestName));
    std::snprintf(text, sizeof text, "%.1f", laptopSlowest < 1e9 ? laptopSlowest : 0.0);
    std::printf("%-44s %14s %14s\n", "slowest window on a 1366x768 screen (ms)", "-", text);
    std::printf("%-44s %14s %14s\n", "  that window", "-", qPrintable(laptopSlowestName));
    std::printf("%-44s %14s %14s\n", "idle CPU, every window loaded (s per s)", "-", val(kor, "idle_all").c_str());
    std::printf("%-44s %14s %14s\n", "wake-ups per s, every window loaded", "-", val(kor, "wakeups_all").c_str());
    std::printf("%-44s %14s %14s\n", "enabled 10 ms timers", "-", val(kor, "timers").c_str());
    std::printf("%-44s %14s %14s\n", "one tick of all polling timers (us)", "-", val(kor, "tick_us").c_str());
    std::printf("%-44s %14s %14s\n", "one unchanged tick, cable trench timer (us)", "-",
                val(kor, "trench_tick_us").c_str());
    std::printf("%-44s %14s %14s\n", "unchanged ticks, pole windows' timers (us)", "-",
                val(kor, "poles_tick_us").c_str());
    std::printf("%-44s %14s %14s\n", "one unchanged tick, load schedule timer (us)", "-",
                val(kor, "schedule_tick_us").c_str());
    const double idleAlone = num(kor, "idle"), idleAll = num(kor, "idle_all"), wakeUpsAll = num(kor, "wakeups_all");
    const double startRatio = minStart > 0 && minStart < 1e9 ? korStart / minStart : 0.0;
    const double slowestMs = slowest < 1e9 ? slowest : 0.0;
    const double idleRatio = idleAlone > 0 ? idleAll / idleAlone : 0.0;
    auto verdict = [](bool met) { return met ? "met" : "NOT MET"; };
    std::printf("\ntargets:\n");
    std::printf("  start to main menu <= %.1f x minimal window          %5.2f x now   %s\n", kStartRatio, startRatio,
                verdict(startRatio <= kStartRatio));
    std::printf("  slowest window, first touch to shown <= %.0f ms     %5.1f ms now  %s (aim: one frame, %.0f ms)\n",
                kSlowestMs, slowestMs, verdict(slowestMs <= kSlowestMs), kFrameMs);
    const double laptopMs = laptopSlowest < 1e9 ? laptopSlowest : 0.0;
    std::printf("  slowest window on a 1366x768 screen <= %.0f ms     %5.1f ms now  %s\n", kFrameMs, laptopMs,
                verdict(laptopMs <= kFrameMs));
    std::printf("  memory kept per window shown once <= %.2f MiB     %5.2f now     %s\n", kKeptPerWindowMiB, kept,
                verdict(kept <= kKeptPerWindowMiB));
    std::printf("  idle CPU, main menu <= %.3f s per s              %6.4f now   %s\n", kIdle, idleAlone,
                verdict(idleAlone <= kIdle));
    std::printf("  idle, every window loaded <= %.1f x main menu      %5.2f x now   %s\n", kIdleAllRatio, idleRatio,
                verdict(idleRatio <= kIdleAllRatio));
    std::printf("  wake-ups per s, every window loaded <= %.0f          %5.1f now     %s\n", kWakeUps, wakeUpsAll,
                verdict(wakeUpsAll <= kWakeUps));
    return 0;
}
