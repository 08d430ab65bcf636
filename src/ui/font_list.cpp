#include "ui/font_list.h"

#include "ui/helper_thread.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <atomic>
#include <cstdlib>

namespace {

// Where a piece of background reading stands. A job still queued is never
// waited for: the helper may be busy, or its thread may never start.
enum State { kNotStarted, kQueued, kReading, kRead, kDropped };
std::atomic<int> configState{kNotStarted};
std::atomic<int> listState{kNotStarted};
thread_local bool readingConfig = false;

void waitWhileReading(std::atomic<int>& state) {
    while (state.load(std::memory_order_acquire) == kReading)
        state.wait(kReading, std::memory_order_acquire);
}

// Called by the job when it starts; false if it was dropped meanwhile.
bool beginReading(std::atomic<int>& state) {
    int queued = kQueued;
    return state.compare_exchange_strong(queued, kReading, std::memory_order_acq_rel);
}

void markRead(std::atomic<int>& state) {
    state.store(kRead, std::memory_order_release);
    state.notify_all();
}

void waitForConfig() { waitWhileReading(configState); }

// Before the toolkit tears its font database down: a reading not begun by
// then is dropped, one under way is waited for.
void dropOrWaitForList() {
    int queued = kQueued;
    if (!listState.compare_exchange_strong(queued, kDropped, std::memory_order_acq_rel))
        waitWhileReading(listState);
}

} // namespace

// The library publishes its configuration only once it has read all of it,
// and a caller that comes meanwhile reads the whole configuration a second
// time on its own thread, of which only one copy is kept. The toolkit asks
// for it on the main thread before its first text measurement, which often
// comes while the helper is still reading: this definition, which takes the
// place of the library's for every caller in the process, lets that caller
// wait for the helper's copy instead of reading its own. It is otherwise the
// library's own: make sure a current configuration exists.
extern "C" FcBool FcInit(void) {
    if (!readingConfig)
        waitWhileReading(configState);
    return FcConfigGetCurrent() ? FcTrue : FcFalse;
}

namespace ui {

void ReadFontConfigurationEarly() {
    int expected = kNotStarted;
    if (!configState.compare_exchange_strong(expected, kQueued))
        return;
    std::atexit(&waitForConfig);
    RunOnHelperThread([] {
        if (!beginReading(configState))
            return;
        readingConfig = true;
        FcConfigGetCurrent();
        readingConfig = false;  // the helper goes on with other work
        markRead(configState);
    });
}

void ReadFontListInBackground() {
    if (!QGuiApplication::instance())
        return;
    int expected = kNotStarted;
    if (!listState.compare_exchange_strong(expected, kQueued))
        return;
    // Runs after the configuration, on the same helper. The font database
    // guards itself: the main thread's first text measurement waits for the
    // list if the helper is still reading it. The toolkit tears the database
    // down after its clean-up routines.
    qAddPostRoutine(&dropOrWaitForList);
    RunOnHelperThread([] {
        if (!beginReading(listState))
            return;
        QFontDatabase::families();
        markRead(listState);
    });
}

} // namespace ui
