#pragma once

namespace ui {

// Starts reading the desktop's list of fonts on the helper thread. The first
// text the program measures needs that list; reading it (some milliseconds
// of font configuration files) then overlaps with the rest of the start
// instead of holding up the main menu. Call once, right after the
// application object exists; later calls do nothing.
void ReadFontListInBackground();

// Starts reading the font configuration files (the bulk of that list's cost)
// on the helper thread before the application object exists, so that it
// overlaps with the toolkit's own start. Call first thing in main;
// ReadFontListInBackground then goes on from where it left off.
void ReadFontConfigurationEarly();

} // namespace ui
