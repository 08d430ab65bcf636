#include "support/event_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace testing_support {
namespace {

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
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::milliseconds(ms) + std::chrono::seconds(10), [&] { return done; })) {
            std::fprintf(stderr, "The event loop did not come back within %d ms + 10 s: the program froze.\n", ms);
            std::fflush(stderr);
            std::_Exit(3);
        }
    });

    BusyCounter counter;
    counter.moving = moving;
    QCoreApplication::instance()->installEventFilter(&counter);
    QEventLoop loop;
    QTimer::singleShot(ms / 2, &loop, [&counter] {
        counter.counting = true;
        counter.cpuAtStart = threadCpuMs();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    LoopRun run;
    run.cameBack = true;
    run.askedMs = ms;
    run.elapsedMs = clock.elapsed();
    QCoreApplication::instance()->removeEventFilter(&counter);
    run.busyEvents = counter.count;
    if (counter.counting)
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
