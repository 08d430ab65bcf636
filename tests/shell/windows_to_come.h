#pragma once
// The windows not built yet. Their openers stay disabled until they land;
// every other opener must open a window. Delete a window's line when it is
// built (a test fails while a built window is still listed here).
#include <QStringList>

inline const QStringList kWindowsToCome = {
    QStringLiteral("Form36"),
    QStringLiteral("Form37"),
    QStringLiteral("Form38"),
    QStringLiteral("Form39"),
    QStringLiteral("Form41"),
    QStringLiteral("Form42"),
    QStringLiteral("Form50"),
    QStringLiteral("Form56"),
    QStringLiteral("Form58"),
};
