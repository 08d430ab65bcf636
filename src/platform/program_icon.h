#pragma once
#include <QIcon>

namespace platform {

// The program's icon (window title bars, notification area), made from
// pixels built into the program: no picture is decoded for it.
QIcon ProgramIcon();

} // namespace platform
