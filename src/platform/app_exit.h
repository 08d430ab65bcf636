#pragma once
#include <functional>

namespace platform {

// Ends the program. Tests replace the handler so that nothing quits them.
void RequestExit();
void SetExitHandler(std::function<void()> handler);

} // namespace platform
