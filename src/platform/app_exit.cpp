#include "platform/app_exit.h"

#include <QCoreApplication>

namespace platform {
namespace {
std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
}
} // namespace

void RequestExit() {
    if (handler())
        handler()();
    else
        QCoreApplication::quit();
}

void SetExitHandler(std::function<void()> h) { handler() = std::move(h); }

} // namespace platform
