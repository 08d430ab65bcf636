#include "installation/widgets/extent_list.h"

#include <QScrollBar>

namespace installation {

ExtentListBox::ExtentListBox(QWidget* parent) : QListWidget(parent) {
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ExtentListBox::setHorizontalExtent(int px) {
    if (px == extent_)
        return;
    extent_ = px;
    updateGeometries();
}

void ExtentListBox::updateGeometries() {
    QListWidget::updateGeometries();
    QScrollBar* bar = horizontalScrollBar();
    const int needed = extent_ - viewport()->width();
    if (needed > bar->maximum())
        bar->setRange(0, needed);
}

} // namespace installation
