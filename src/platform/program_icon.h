#pragma once
#include <QIcon>

namespace platform {

// The program's icon (window title bars, notification area), read from the
// program's resources.
QIcon ProgramIcon();

} // namespace platform
