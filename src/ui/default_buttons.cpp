#include "ui/default_buttons.h"

#include "ui/form.h"

#include <QTabWidget>

namespace ui {

void DefaultButtonPerTab(Form* form, QTabWidget* tabs, const QList<TabButtons>& rows) {
    QObject::connect(tabs, &QTabWidget::currentChanged, form, [form, rows](int index) {
        for (const TabButtons& r : rows) {
            if (r.tab != index)
                continue;
            form->setDefaultButton(r.calculate);
            if (r.clear)
                form->setCancelButton(r.clear);
        }
    });
}

} // namespace ui
