#pragma once

namespace platform {

// The offscreen platform, where the tests and the picture tool draw the
// windows, notes on the error output every raise and every size hint it
// cannot pass on: "This plugin does not support raise()" and "... does not
// support propagateSizeHints()", hundreds of times in a test run and before
// every answer of the picture tool, where a real message would drown in
// them. From this call on, exactly these two warnings are dropped; every
// other message, these texts at another level included, reaches the
// handler that was in force before. Call once, first thing in main.
void DropOffscreenPlatformNotes();

} // namespace platform
