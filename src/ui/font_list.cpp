#include "ui/font_list.h"

#include "ui/helper_thread.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <atomic>
#include <cstdlib>

namespace {

// Where a piece of background reading stands.
enum State { kNotStarted, kReading, kRead };
std::atomic<int> configState{kNotStarted};
std::atomic<int> listState{kNotStarted};
thread_local bool readingConfig = false;

void waitUntilRead(std::atomic<int>& state) {
    while (state.load(std::memory_order_acquire) == kReading)
        state.wait(kReading, std::memory_order_acquire);
}

void markRead(std::atomic<int>& state) {
    state.store(kRead, std::memory_order_release);
    state.notify_all();
}

void waitForConfig() { waitUntilRead(configState); }
void waitForList() { waitUntilRead(listState); }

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
        waitUntilRead(configState);
    return FcConfigGetCurrent() ? FcTrue : FcFalse;
}

namespace ui {

void ReadFontConfigurationEarly() {
    int expected = kNotStarted;
    if (!configState.compare_exchange_strong(expected, kReading))
        return;
    std::atexit(&waitForConfig);
    RunOnHelperThread([] {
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
    if (!listState.compare_exchange_strong(expected, kReading))
        return;
    // Runs after the configuration, on the same helper. The font database
    // guards itself: the main thread's first text measurement waits for the
    // list if the helper is still reading it. The toolkit tears the database
    // down after its clean-up routines, which wait for the helper.
    qAddPostRoutine(&waitForList);
    RunOnHelperThread([] {
        QFontDatabase::families();
        markRead(listState);
    });
}

} // namespace ui
