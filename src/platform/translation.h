#pragma once

namespace platform {

// The program speaks Turkish only: installs the toolkit's own Turkish texts
// (context menus of the boxes, the standard dialogs' side bars and column
// headers) and makes Turkish the toolkit's default language (the names of
// file types in the Save As dialog), whatever the desktop's language. The
// program's numbers are written by its own functions with the user's decimal
// symbol and do not follow it. Call once, after the application object
// exists. Returns false when the translation is not installed (the toolkit's
// English texts stay then).
bool InstallToolkitTurkish();

} // namespace platform
