#pragma once
#include <functional>

namespace platform {

// Ends the program. Tests replace the handler so that nothing quits them.
void RequestExit();
void SetExitHandler(std::function<void()> handler);
// True once the program has been asked to end (without a test handler).
bool ExitRequested();

} // namespace platform
