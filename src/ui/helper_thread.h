#pragma once

class QThreadPool;

namespace ui {

// The program's one helper thread: the toolkit's global thread pool, held to
// a single thread. The toolkit splits every large antialiased fill (the
// rounded frame of a button, say) over that pool; for controls this small a
// thread per part costs more than it shares. The reading that the start does
// in the background runs there as well, one job after the other, so that
// the start creates one thread in all: on a virtual machine each new thread
// of the process slowed the main thread by a millisecond or more.
QThreadPool* HelperThread();

} // namespace ui
