#pragma once
#include <QLabel>
#include <QMenu>

namespace ui {

class Form;

// The small ohm-sign picture (12 × 15 pixels, black on the window's
// background, tool tip "Ohm") that stands as the unit mark of a resistance box.
QLabel* OhmSign(Form* form, const char* name, int left, int top, QWidget* parent = nullptr);

// A submenu of a window's menu, named like the window's other menu items.
QMenu* addSubmenu(Form* form, QMenu* menu, const char* name, const QString& caption);

} // namespace ui
