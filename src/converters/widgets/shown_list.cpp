#include "converters/widgets/shown_list.h"

#include "ui/controls.h"

namespace ui {

void fillListAsWritten(QComboBox* list, const std::vector<std::string>& entries) {
    list->clear();
    QStringList items;
    items.reserve(int(entries.size()));
    for (const std::string& e : entries)
        items << q(e);
    list->addItems(items);
}

} // namespace ui
