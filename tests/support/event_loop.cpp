#include "support/event_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace testing_support {
namespace {

// How often the counted span is read off the clock, and the most of one gap
// between two readings that counts: a thread left to run wakes within a few
// ms of its beat.
constexpr int kBeatMs = 5;
constexpr qint64 kLongestSeenGapMs = 2 * kBeatMs;

// A loop that gives no beat for this long is frozen: a slot that never
// returns, or a loop inside one that never ends. The watchdog looks this often.
constexpr std::chrono::seconds kFrozenAfter{10};
constexpr std::chrono::milliseconds kWatchStep{100};

class BusyCounter : public QObject {
public:
    QSet<QString> moving;
    bool counting = false;
    int count = 0;
    qint64 cpuAtStart = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (counting && !isMoving(o)) {
            switch (e->type()) {
            case QEvent::LayoutRequest:
            case QEvent::Resize:
            case QEvent::UpdateRequest:
            case QEvent::UpdateLater:
            case QEvent::Paint:
            case QEvent::Move:
            case QEvent::Show:
            case QEvent::Hide:
                ++count;
                break;
            default:
                break;
            }
        }
        return false;
    }
    bool isMoving(QObject* o) const {
        if (moving.isEmpty())
            return false;
        if (auto* w = qobject_cast<QWidget*>(o))
            return moving.contains(w->window()->objectName());
        return false;
    }
};

} // namespace

qint64 threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

LoopRun runEventLoop(int ms, const QSet<QString>& moving) {
    // The watchdog judges the loop by its beats, not by how long the run
    // takes: on a busy machine a run takes many times its span with nothing
    // frozen. The time since the last beat is added up in its own steps, each
    // counted for at most two, so a machine that holds the whole program off
    // (the watchdog with it) does not make a loop that beats as soon as it
    // runs again look frozen.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::atomic<long> beats{0};
    std::thread watchdog([&] {
        using Clock = std::chrono::steady_clock;
        std::unique_lock lock(m);
        long seen = beats.load();
        Clock::duration still{};
        Clock::time_point last = Clock::now();
        while (!cv.wait_for(lock, kWatchStep, [&] { return done; })) {
            const Clock::time_point now = Clock::now();
            const Clock::duration gap = now - last;
            last = now;
            if (const long b = beats.load(); b != seen) {
                seen = b;
                still = {};
                continue;
            }
            still += std::min<Clock::duration>(gap, 2 * kWatchStep);
            if (still >= kFrozenAfter) {
                std::fprintf(stderr,
                             "The event loop did not come back within %lld s of its last beat: the program froze.\n",
                             static_cast<long long>(kFrozenAfter.count()));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    });

    BusyCounter counter;
    counter.moving = moving;
    QCoreApplication::instance()->installEventFilter(&counter);
    LoopRun run;
    const int countedSpan = ms - ms / 2;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastBeat = 0;
    // The last half is counted beat by beat on the clock. A beat far later
    // than asked means the thread did not run in between: held off by a busy
    // machine (when it wakes, every timer is due in the same turn), or kept
    // inside one event, whose processor time is counted anyway. Of such a
    // gap only what a running loop leaves between two beats counts, so time
    // the loop did not see cannot pass for time it saw at rest.
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(kBeatMs);
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        beats.fetch_add(1);
        const qint64 now = clock.elapsed();
        const qint64 gap = now - lastBeat;
        lastBeat = now;
        if (!counter.counting) {
            if (now >= ms / 2) {
                counter.counting = true;
                counter.cpuAtStart = threadCpuMs();
            }
        } else {
            run.countedMs += std::min(gap, kLongestSeenGapMs);
        }
        // No beat once the loop is asked to end: a loop nested in one of
        // its events (a dialog's, say) that never ends is a freeze too.
        if (counter.counting && run.countedMs >= countedSpan) {
            beat.stop();
            loop.quit();
        }
    });
    clock.start();
    beat.start();
    loop.exec();
    run.cameBack = true;
    run.elapsedMs = clock.elapsed();
    QCoreApplication::instance()->removeEventFilter(&counter);
    run.busyEvents = counter.count;
    run.busyCpuMs = threadCpuMs() - counter.cpuAtStart;

    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    watchdog.join();
    return run;
}

} // namespace testing_support
