#pragma once
#include <QFont>
#include <QStringList>
#include <QTabBar>
#include <QVector>

namespace ui {

// A tab bar that wraps its tabs into as many rows as the tab control's width
// needs, each row stretched to the full width, the row of the shown tab
// next to the page (as multi-row tabbed dialogs do). Used by tab controls with
// more captions than one row can hold. Its accessibility interface reports
// each tab where it is drawn: the base class's own places are those of its
// one-row layout, far to the right of the window.
class RowTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit RowTabBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where tab `index` is drawn now, in the bar's coordinates.
    QRect rowTabRect(int index) const;
    int rowCount() const { return int(layout().rows.size()); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // The rows for the present width, font and captions, worked out again
    // only when one of them changed: placing a control on a page asks for
    // them, and measuring every caption each time made big windows slow.
    struct Layout {
        int width = -1;
        QFont font;
        QStringList captions;
        QVector<int> natural;
        QVector<QVector<int>> rows;
    };
    const Layout& layout() const;
    int availableWidth() const;
    int rowHeight() const;
    // Tab indexes per row, first row first, before the rows are turned so
    // that the shown tab's row is at the bottom; from the widths in layout_.
    QVector<QVector<int>> rows() const;

    mutable Layout layout_;
};

} // namespace ui
