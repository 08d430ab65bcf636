#pragma once

namespace ui {

// Starts reading the desktop's list of fonts on a worker thread. The first
// text the program measures needs that list; reading it (some milliseconds
// of font configuration files) then overlaps with the rest of the start
// instead of holding up the main menu. Call once, right after the
// application object exists; later calls do nothing.
void ReadFontListInBackground();

} // namespace ui
