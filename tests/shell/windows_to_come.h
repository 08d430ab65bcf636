#pragma once
// The windows not built yet. Their openers stay disabled until they land;
// every other opener must open a window. Delete a window's line when it is
// built (a test fails while a built window is still listed here).
#include <QStringList>

inline const QStringList kWindowsToCome = {
};
