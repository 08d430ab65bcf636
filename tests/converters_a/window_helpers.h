#pragma once
#include <QLineEdit>
#include <QStringList>
#include <QtTest/QTest>

namespace converters_test {

// Empties a box and types keys into it through its key filter.
inline void retype(QLineEdit* box, const QString& keys) {
    box->clear();
    QTest::keyClicks(box, keys);
}

inline QStringList texts(const QList<QLineEdit*>& boxes) {
    QStringList t;
    for (QLineEdit* b : boxes)
        t << b->text();
    return t;
}

} // namespace converters_test
