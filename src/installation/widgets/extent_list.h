#pragma once
#include <QListWidget>

namespace installation {

// A list box whose horizontal scroll range covers a given width in pixels
// even when its items are narrower: the schedule keeps the widest item seen
// since the window opened, also after the list was emptied.
class ExtentListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ExtentListBox(QWidget* parent = nullptr);
    void setHorizontalExtent(int px);
    int horizontalExtent() const { return extent_; }

protected:
    void updateGeometries() override;

private:
    int extent_ = 0;
};

} // namespace installation
