#pragma once

#include <functional>

namespace ui {

// The program's one helper thread: the toolkit's global thread pool, held to
// a single thread. The toolkit splits every large antialiased fill (the
// rounded frame of a button, say) over that pool; for controls this small a
// thread per part costs more than it shares. The work that the start does in
// the background runs there as well, one job after the other, so that the
// start creates one thread in all: on a virtual machine each new thread of
// the process slowed the main thread by a millisecond or more.
void LimitToOneHelperThread();

// Runs job on the helper thread after the jobs given before it; on the
// calling thread while the toolkit is closing down and has no pool. The
// toolkit's fills on the main thread wait for the jobs before them, so only
// short work, or work the main thread needs before its first picture anyway,
// belongs here (a save to disk does not); no job may wait for the main thread.
void RunOnHelperThread(std::function<void()> job);

} // namespace ui
