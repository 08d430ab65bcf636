#pragma once
// The screen the offscreen platform gives a test program: its size, and
// whether it reports a frame around each window (a thin one, as no window
// manager draws; without one a window's frame is known to the program only
// as the frame it expects the desktop to draw).
#include <QSize>
#include <QString>

namespace testing_support {

// Writes the platform's configuration into `folder` and returns the value
// for QT_QPA_PLATFORM that starts the offscreen platform with that screen.
QString offscreenPlatform(const QString& folder, QSize screen, bool frameMargins = true);

} // namespace testing_support
