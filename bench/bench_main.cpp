// The benchmark: starts the program's main menu and a minimal Qt window of
// 20 controls in child processes of this same binary and prints, side by
// side, the time to the window shown, the resident memory, the idle CPU, and
// for the program the time to load every window, the idle CPU with all of
// them loaded and the cost of one tick of all polling timers.
#include "platform/first_run.h"
#include "platform/settings_store.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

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

namespace {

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

// What the event loop costs while it runs idle.
Idle idle(int ms) {
    QEventLoop loop;
    const double c0 = cpuSeconds();
    const long w0 = wakeUps();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = wall.nsecsElapsed() / 1e9;
    // The single shot that ends the wait is one of them.
    return {(cpuSeconds() - c0) / seconds, (wakeUps() - w0 - 1) / seconds};
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

int child(bool minimal, int argc, char** argv) {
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
        mdl_start::Main();
        shown = ui::Registry::get(QStringLiteral("Form1"));
    }
    settle();
    std::printf("shown %s\n", shown && shown->isVisible() ? "yes" : "no");
    std::fflush(stdout);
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
        // Each window from the first touch to shown, in a fresh registry.
        ui::Registry::reset();
        double slowest = 0;
        QString slowestName;
        for (const QString& name : ui::Registry::names()) {
            if (!measured(name) || name == QLatin1String("Form1"))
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

std::map<QString, QString> runChild(const QString& mode, double& shownMs) {
    QProcess p;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    p.start(QCoreApplication::applicationFilePath(), {mode});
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

} // namespace



int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--minimal")
        return child(true, argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--korvalis")
        return child(false, argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = 3;
    double minStart = 1e9, korStart = 1e9;
    std::map<QString, QString> mini, kor;
    for (int i = 0; i < runs; ++i) {
        double ms = 0;
        mini = runChild(QStringLiteral("--minimal"), ms);
        minStart = std::min(minStart, ms);
        kor = runChild(QStringLiteral("--korvalis"), ms);
        korStart = std::min(korStart, ms);
    }
    auto val = [](std::map<QString, QString>& m, const char* k) { return m[QString::fromLatin1(k)].toStdString(); };
    std::printf("%-44s %14s %14s\n", "measure (best of 3 starts)", "minimal Qt", "Korvalis");
    std::printf("%-44s %14.1f %14.1f\n", "start to window shown (ms)", minStart, korStart);
    std::printf("%-44s %14s %14s\n", "resident memory (MiB)", val(mini, "rss").c_str(), val(kor, "rss").c_str());
    std::printf("%-44s %14s %14s\n", "idle CPU, window shown (s per s)", val(mini, "idle").c_str(), val(kor, "idle").c_str());
    std::printf("%-44s %14s %14s\n", "wake-ups per s, window shown", val(mini, "wakeups").c_str(), val(kor, "wakeups").c_str());
    std::printf("%-44s %14s %14s\n", "windows loaded", "-", val(kor, "windows").c_str());
    std::printf("%-44s %14s %14s\n", "time to load every window (ms)", "-", val(kor, "loadall_ms").c_str());
    std::printf("%-44s %14s %14s\n", "resident memory, every window (MiB)", "-", val(kor, "rss_all").c_str());
    std::printf("%-44s %14s %14s\n", "resident memory, every window shown once", "-", val(kor, "rss_shown_all").c_str());
    std::printf("%-44s %14s %14s\n", "slowest window, first touch to shown (ms)", "-", val(kor, "slowest_ms").c_str());
    std::printf("%-44s %14s %14s\n", "  that window", "-", val(kor, "slowest").c_str());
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
    const double idleAlone = std::stod("0" + val(kor, "idle")), idleAll = std::stod("0" + val(kor, "idle_all"));
    std::printf("\ntargets: start <= 1.3 x minimal (%.2f x now), idle <= 0.005 CPU s per s,\n"
                "         idle with every window loaded <= 1.5 x the main menu alone (%.2f x now),\n"
                "         at most 30 wake-ups per s (%s now)\n",
                minStart > 0 ? korStart / minStart : 0.0, idleAlone > 0 ? idleAll / idleAlone : 0.0,
                val(kor, "wakeups_all").c_str());
    return 0;
}
