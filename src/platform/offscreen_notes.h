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

// The web engine, as the picture tool starts it for the datasheet search,
// notes as it starts that it runs without its sandbox, which the program
// turns off as root ("Sandboxing disabled by user.", information), and,
// offscreen, that it has no graphics card to draw with ("No suitable
// graphics backend found", a warning): how it was set up, not an answer of
// the tool. From this call on, exactly these two are dropped as well, by
// the same filter; every other message, these texts at another level
// included, reaches the handler that was in force before.
void DropWebEngineStartNotes();

} // namespace platform
