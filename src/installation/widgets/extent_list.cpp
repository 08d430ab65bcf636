/*
 * ExtentListBox keeps a width in pixels, and its delegate raises every item's size hint to at
 * least that width. The view's own layout then yields the horizontal scroll range.
 */
#include "installation/widgets/extent_list.h"

#include <QStyledItemDelegate>

namespace installation {
namespace {

// Lays every item out at least as wide as the list's extent.
class ExtentDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's parent, which ties the delegate's lifetime to it; QObject needs a
    // non-const parent, hence the const_cast.
    ExtentDelegate(const ExtentListBox* list) : QStyledItemDelegate(const_cast<ExtentListBox*>(list)), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), list_->horizontalExtent()));
        return size;
    }

private:
    const ExtentListBox* list_;
};

} // namespace

ExtentListBox::ExtentListBox(QWidget* parent) : QListWidget(parent) {
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new ExtentDelegate(this));
}

void ExtentListBox::setHorizontalExtent(int px) {
    if (px == extent_)
        return;
    extent_ = px;
    // A relayout is scheduled only when the width changes, and it is delayed so that several calls
    // lead to one layout.
    scheduleDelayedItemsLayout();
}

} // namespace installation
