#pragma once
#include "ui/colors.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest/QTest>
#include <initializer_list>

namespace circuits_a {

// Types into a box as a user would, through its key filter.
inline void type(QLineEdit* box, const char* text) {
    box->clear();
    QTest::keyClicks(box, QString::fromUtf8(text));
}

inline bool isRed(const QLineEdit* box) { return ui::backColor(box) == ui::vbColor(255); }

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace circuits_a
