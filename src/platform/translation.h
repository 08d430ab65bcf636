#pragma once

namespace platform {

// The program speaks Turkish only: installs the toolkit's own Turkish texts
// (context menus of the boxes, the standard dialogs' side bars and column
// headers), whatever the desktop's language. Call once, after the
// application object exists. Returns false when the translation is not
// installed (the toolkit's English texts stay then).
bool InstallToolkitTurkish();

} // namespace platform
