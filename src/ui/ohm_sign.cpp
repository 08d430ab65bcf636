#include "ui/ohm_sign.h"

#include "ui/form.h"

namespace ui {

QMenu* addSubmenu(Form*, QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromUtf8(name));
    sub->menuAction()->setObjectName(QString::fromUtf8(name));
    return sub;
}

} // namespace ui
