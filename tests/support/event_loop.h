#pragma once
// The real event loop, as the program runs it between a user's actions:
// timers fire, posted events arrive, layouts settle. Delivering posted events
// by hand does not show a loop of layouts that feed each other; this does.
#include <QSet>
#include <QString>
#include <QtGlobal>

namespace testing_support {

struct LoopRun {
    bool cameBack = false;  // false: the watchdog ended a loop that never returned
    qint64 elapsedMs = 0;   // until the loop came back
    qint64 countedMs = 0;   // the last half, in ms the loop was there to see (at least half the span asked)
    int busyEvents = 0;     // layout, resize and paint events in the counted span
    qint64 busyCpuMs = 0;   // processor time of the loop's own thread in the counted span
                            // (the program's own work, not what else runs on the machine)
    // Idle: over the counted span a few paints (a cursor blinking) and little
    // processor time of its own, both as a rate per counted ms (the limits
    // below). How late the loop came back is not judged: on a busy machine
    // that is the machine's doing, and a loop that never comes back is ended
    // by the watchdog.
    bool idle() const;
};

// The most a program at rest does in 100 counted ms.
//
// Events: below 20. A blinking cursor is an update request and a paint of
// every widget from its window down to the box, 7 or 8 events in the
// program's windows, once every 500 ms on the clock; a machine that holds
// the program off stretches the clock under the counted span, and under
// held-off.sh two blinks (up to 19 events) now and then fell in 100 counted
// ms. A window redrawn 60 times a second, as a busy bar that animates for
// ever, makes 27 to 43 in the idle check's plain window of three controls
// (five a frame) and more in a fuller one; a loop of layouts thousands.
inline constexpr int kAtRestEventsPer100Ms = 20;
//
// Processor: below 25 ms, and 5 more so that a short span, read in whole
// ms at both ends, is not tipped by its reading. A plain window at rest
// uses up to 10 ms (19 beside a busy loop on every core), the program's
// windows with their shared 10 ms clock 2 to 5 ms as a rule and about 30 at
// most on a loaded machine, where the same work takes more of the
// processor; a burst of deferred work caught at a run's start (the random
// use tries three times) up to 42. So the bound is no tighter. A timer that
// keeps the processor busy 6 ms of every 10 without drawing reads 60 to 93.
inline constexpr int kAtRestCpuMsPer100Ms = 25;
inline constexpr int kCpuReadingSlackMs = 5;

inline bool LoopRun::idle() const {
    return cameBack && busyEvents * 100 < kAtRestEventsPer100Ms * countedMs &&
           busyCpuMs * 100 < kAtRestCpuMsPer100Ms * countedMs + kCpuReadingSlackMs * 100;
}

// Processor time the calling thread has used, in ms: the program's own work,
// however many other programs share the machine. Tests that bound how much
// work something takes measure this, never the time on the wall.
qint64 threadCpuMs();

// AddressSanitizer checks every memory access, so the same work takes about
// three times the processor time there; a bound on processor time is
// multiplied by this.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kCpuBoundScale = 3;
#else
inline constexpr int kCpuBoundScale = 1;
#endif

// Runs the event loop for at least `ms` by the clock: the first half lets
// what was asked before settle, the last half is counted. A machine that
// holds the process off the processor stops the clock of the counted span
// (what the loop did not see cannot show it idle), so counting goes on until
// the loop has seen the whole half. A loop that gives no beat for 10 s is a
// freeze: the watchdog reports it and ends the test program, as nothing
// else could. However long a busy machine stretches the run, a loop that
// still beats is not frozen.
// Events of the windows named in `moving` (a window that animates on
// purpose, as the main menu's credit line) are not counted as busy.
LoopRun runEventLoop(int ms, const QSet<QString>& moving = {});

} // namespace testing_support
