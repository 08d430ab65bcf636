#pragma once
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/registry.h"

#include <QAction>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <utility>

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

// The window, loaded and shown.
template <class T>
T* openShown() {
    auto* f = ui::form<T>();
    f->showWindow();
    return f;
}

// Each menu item opens the quantity converter beside the window on its tab;
// the window's return to the main menu closes the converter again.
inline void checkConverterMenu(std::initializer_list<std::pair<QAction*, int>> items, QAbstractButton* back) {
    for (const auto& [item, tab] : items) {
        item->trigger();
        ui::Form* conv = ui::form("Form10");
        EXPECT_TRUE(conv->isVisible());
        EXPECT_EQ(conv->findChild<QTabWidget*>("SSTab1")->currentIndex(), tab) << item->objectName().toStdString();
    }
    ui::press(back);
    EXPECT_FALSE(ui::form("Form10")->isVisible());
}

} // namespace circuits_a
