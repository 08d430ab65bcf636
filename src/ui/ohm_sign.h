#pragma once
#include "ui/picture_box.h"  // ui::OhmSign, the ohm-sign unit mark

#include <QMenu>

namespace ui {

class Form;

// A submenu of a window's menu, named like the window's other menu items.
QMenu* addSubmenu(Form* form, QMenu* menu, const char* name, const QString& caption);

} // namespace ui
