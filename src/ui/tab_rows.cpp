#include "ui/tab_rows.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace ui {

RowTabBar::RowTabBar(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("RowTabBar"));
    setUsesScrollButtons(false);
    setExpanding(false);
    setDrawBase(false);
    // Hover and tooltips of the base class look at its own one-row layout.
    setAttribute(Qt::WA_Hover, false);
    connect(this, &QTabBar::currentChanged, this, [this] { update(); });
}

int RowTabBar::availableWidth() const {
    const QWidget* p = parentWidget();
    return std::max(1, p ? p->width() : width());
}

int RowTabBar::rowHeight() const { return fontMetrics().height() + 9; }

const RowTabBar::Layout& RowTabBar::layout() const {
    QStringList captions;
    captions.reserve(count());
    for (int i = 0; i < count(); ++i)
        captions << tabText(i);
    const int avail = availableWidth();
    if (avail == layout_.width && captions == layout_.captions && font() == layout_.font)
        return layout_;
    if (captions != layout_.captions || font() != layout_.font) {
        const QFontMetrics fm = fontMetrics();
        layout_.natural.clear();
        for (const QString& c : captions)
            layout_.natural << fm.horizontalAdvance(c) + 18;
    }
    layout_.width = avail;
    layout_.font = font();
    layout_.captions = captions;
    layout_.rows = rows();
    return layout_;
}

QVector<QVector<int>> RowTabBar::rows() const {
    const QVector<int>& natural = layout_.natural;
    auto pack = [&natural](int capacity) {
        QVector<QVector<int>> out;
        int used = 0;
        for (int i = 0; i < natural.size(); ++i) {
            const int w = natural[i];
            if (out.isEmpty() || (used + w > capacity && !out.last().isEmpty())) {
                out.append(QVector<int>());
                used = 0;
            }
            out.last().append(i);
            used += w;
        }
        return out;
    };
    // As few rows as the width allows, filled as evenly as possible: the
    // narrowest row capacity that still needs no more rows.
    const int avail = layout_.width;
    const auto needed = pack(avail).size();
    int lo = 1, hi = avail;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (pack(mid).size() <= needed)
            hi = mid;
        else
            lo = mid + 1;
    }
    return pack(hi);
}

QRect RowTabBar::rowTabRect(int index) const {
    const Layout& l = layout();
    const auto& all = l.rows;
    const int n = int(all.size());
    int rowOfCurrent = 0;
    for (int r = 0; r < n; ++r)
        if (all[r].contains(currentIndex()))
            rowOfCurrent = r;
    const int h = rowHeight();
    const int avail = availableWidth();
    for (int r = 0; r < n; ++r) {
        const QVector<int>& row = all[r];
        const int at = row.indexOf(index);
        if (at < 0)
            continue;
        // Turn the rows so that the shown tab's row is the lowest one.
        const int shownRow = (r - rowOfCurrent - 1 + 2 * n) % n;
        int natural = 0;
        for (int i : row)
            natural += l.natural[i];
        const int extra = std::max(0, avail - natural);
        int x = 0;
        for (int k = 0; k < at; ++k)
            x += l.natural[row[k]] + extra * (k + 1) / int(row.size()) - extra * k / int(row.size());
        int w = l.natural[index] + extra * (at + 1) / int(row.size()) - extra * at / int(row.size());
        if (at == int(row.size()) - 1)
            w = avail - x;
        return QRect(x, shownRow * h, w, h);
    }
    return {};
}

QSize RowTabBar::sizeHint() const { return QSize(availableWidth(), std::max(1, rowCount()) * rowHeight()); }

QSize RowTabBar::minimumSizeHint() const { return sizeHint(); }

void RowTabBar::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    auto drawTab = [&](int i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        opt.rect = rowTabRect(i);
        opt.position = QStyleOptionTab::Middle;
        opt.selectedPosition = QStyleOptionTab::NotAdjacent;
        p.drawControl(QStyle::CE_TabBarTab, opt);
    };
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            drawTab(i);
    if (currentIndex() >= 0)
        drawTab(currentIndex());
}

void RowTabBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    for (int i = 0; i < count(); ++i) {
        if (isTabEnabled(i) && rowTabRect(i).contains(e->position().toPoint())) {
            setCurrentIndex(i);
            break;
        }
    }
    e->accept();
}

void RowTabBar::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void RowTabBar::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

} // namespace ui
