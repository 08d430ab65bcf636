#pragma once
// The windows not built yet. Their openers stay disabled until they land;
// every other opener must open a window. Delete a window's line when it is
// built (a test fails while a built window is still listed here).
#include <QStringList>

inline const QStringList kWindowsToCome = {
    QStringLiteral("Form3"),
    QStringLiteral("Form4"),
    QStringLiteral("Form21"),
    QStringLiteral("Form22"),
    QStringLiteral("Form24"),
    QStringLiteral("Form27"),
    QStringLiteral("Form31"),
    QStringLiteral("Form32"),
    QStringLiteral("Form33"),
    QStringLiteral("Form34"),
    QStringLiteral("Form36"),
    QStringLiteral("Form37"),
    QStringLiteral("Form38"),
    QStringLiteral("Form39"),
    QStringLiteral("Form41"),
    QStringLiteral("Form42"),
    QStringLiteral("Form44"),
    QStringLiteral("Form45"),
    QStringLiteral("Form46"),
    QStringLiteral("Form47"),
    QStringLiteral("Form48"),
    QStringLiteral("Form49"),
    QStringLiteral("Form50"),
    QStringLiteral("Form51"),
    QStringLiteral("Form52"),
};
