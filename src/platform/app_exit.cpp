#include "platform/app_exit.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {
namespace {
std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
}
bool& requested() {
    static bool r = false;
    return r;
}
} // namespace

void RequestExit() {
    if (handler()) {
        handler()();
        return;
    }
    // quit() is lost when no event loop runs yet (the main menu refusing a
    // second copy while it loads): the start remembers it and never enters one.
    requested() = true;
    QCoreApplication::quit();
}

bool ExitRequested() { return requested(); }

void SetExitHandler(std::function<void()> h) { handler() = std::move(h); }

} // namespace platform
