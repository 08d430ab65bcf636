#pragma once

namespace platform {

// Prepares the heap for the start: the main menu's allocations and its window
// picture then come from a stretch the kernel may hand out in large pages, a
// fault per 2 MiB instead of one per 4 KiB page. On a virtual machine a page's
// first touch costs about 10 us, and those faults were a third of the start;
// where large pages are off this changes nothing. What the windows allocate
// later, their pictures included, comes from a stretch of the heap advised
// the same way, which the heap keeps once it has it. Call it first in main,
// before any other thread exists.
void PrepareStartMemory();

} // namespace platform
