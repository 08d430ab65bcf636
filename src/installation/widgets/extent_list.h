#pragma once
#include <QListWidget>

namespace installation {

// A list box whose horizontal scroll range covers a given width in pixels
// even when its items are narrower: the schedule keeps the widest item seen
// since the window opened, also after the list was emptied. Every item is
// laid out at least that wide, so the view's own layout gives the range; a
// range set over the view's back would show a bar, resize the viewport and
// start the layout again, for ever.
class ExtentListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ExtentListBox(QWidget* parent = nullptr);
    void setHorizontalExtent(int px);
    int horizontalExtent() const { return extent_; }

private:
    int extent_ = 0;
};

} // namespace installation
