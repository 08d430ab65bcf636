#pragma once
#include "support/fake_dialogs.h"
#include "ui/colors.h"
#include "ui/registry.h"

#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace materials_test {

// Types into a box through its key filter, replacing what it held.
inline void type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}

// Windows built on other branches are pressed and opened by name only.
#define SKIP_UNLESS_REGISTERED(name)                                               \
    do {                                                                           \
        if (!ui::Registry::has(QStringLiteral(name)))                              \
            GTEST_SKIP() << name " is not built into this program yet";            \
    } while (0)

inline bool isRed(const QWidget* w) { return ui::backColor(w) == ui::vbColor(255); }
inline bool isWindowColour(const QWidget* w) { return ui::backColor(w) == ui::systemWindowColor(); }

} // namespace materials_test
