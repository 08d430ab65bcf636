#pragma once

namespace ui {

// A control whose value the mouse wheel changes (a drop-down list, a tab
// bar, a spin box, a slider) takes the wheel only while it has the keyboard
// focus, and the wheel does not give it the focus; otherwise the wheel goes
// on to what lies under it, so turning it over a scrolled window scrolls the
// window and never changes a list and its results unseen. Installed once for
// the whole program where it starts, after the application object and
// before any window (the test main does the same); later calls do nothing.
void GuardWheelOfValueControls();

} // namespace ui
