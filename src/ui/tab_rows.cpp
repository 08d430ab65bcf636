#include "ui/tab_rows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace ui {

namespace {

// What the toolkit's tab bar tells assistive tools and tools that find
// controls through the accessibility tree (role, names, states, the press
// action, the scroll buttons after the tabs), with each tab where the bar
// draws it.

// A caption as it reads: mnemonic marks dropped, "&&" read as "&".
QString readCaption(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

QString tabName(const QTabBar* bar, int index) {
    const QString name = bar->accessibleTabName(index);
    return name.isEmpty() ? readCaption(bar->tabText(index)) : name;
}

class RowTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowTab(RowTabBar* bar, int index) : bar_(bar), index_(index) {}

    int index() const { return index_; }

    bool isValid() const override { return bar() && index_ < bar()->count(); }
    QObject* object() const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return tabName(bar(), index_);
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(bar()->tabText(index_)).toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return bar()->tabToolTip(index_);
        case QAccessible::Help:
            return bar()->tabWhatsThis(index_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    // The bar's state; the shown tab is the focused and the selected one.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s = parent()->state();
        s.focused = index_ == bar()->currentIndex();
        s.selectable = true;
        s.selected = s.focused;
        return s;
    }
    // Where the tab is drawn, on the screen.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = bar()->rowTabRect(index_);
        return {bar()->mapToGlobal(r.topLeft()), r.size()};
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (isValid() && action == pressAction())
            bar()->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // None once the bar is being destroyed: its rows are gone before the
    // toolkit's part of it.
    RowTabBar* bar() const { return qobject_cast<RowTabBar*>(bar_.data()); }

    QPointer<QObject> bar_;
    int index_;
};

class RowTabBarInterface : public QAccessibleWidget {
public:
    explicit RowTabBarInterface(RowTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~RowTabBarInterface() override {
        for (const QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The tabs, then the bar's own widgets (its scroll buttons, hidden).
    int childCount() const override { return bar()->count() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index >= bar()->count())
            return QAccessibleWidget::child(index - bar()->count());
        if (const QAccessible::Id id = tabs_.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new RowTab(bar(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object()) {
            const int at = QAccessibleWidget::indexOfChild(child);
            return at < 0 ? -1 : bar()->count() + at;
        }
        const auto* tab = dynamic_cast<const RowTab*>(child);
        return tab && tab->parent() == this ? tab->index() : -1;
    }
    QAccessibleInterface* focusChild() const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->state().focused)
                return c;
        return nullptr;
    }
    // The bar is named after its shown tab.
    QString text(QAccessible::Text t) const override {
        const int shown = bar()->currentIndex();
        if (t == QAccessible::Name)
            return shown < 0 ? QString() : tabName(bar(), shown);
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(bar()->tabText(shown)).toString(QKeySequence::NativeText);
        return {};
    }

private:
    RowTabBar* bar() const { return static_cast<RowTabBar*>(widget()); }

    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* rowTabBarInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(RowTabBar::staticMetaObject.className()))
        return nullptr;
    auto* bar = qobject_cast<RowTabBar*>(object);
    return bar ? new RowTabBarInterface(bar) : nullptr;
}

} // namespace

RowTabBar::RowTabBar(QWidget* parent) : QTabBar(parent) {
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(rowTabBarInterface), true);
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
