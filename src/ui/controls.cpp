#include "ui/controls.h"

#include "common/calc_error.h"
#include "common/number_format.h"
#include "ui/tab_rows.h"
#include "ui/twips.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Room between a wrapped caption and the edge of its button or tab, either
// side, beyond what the style keeps for the edge itself: a caption that
// needs more wraps instead of running up to the edge.
constexpr int kCaptionRoom = 3;

// Draws a button without its caption, then the caption wrapped inside `area`.
void paintWrapped(QAbstractButton* b, QStyleOptionButton opt, QStyle::ControlElement element, QPalette::ColorRole role,
                  int alignment, const QRect& area) {
    QStylePainter p(b);
    const QString caption = keepUnitsWhole(opt.text);
    opt.text.clear();
    p.drawControl(element, opt);
    p.setPen(b->palette().color(b->isEnabled() ? QPalette::Active : QPalette::Disabled, role));
    p.drawText(area, alignment | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

} // namespace

QRect CommandButton::captionRect() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this)
        .marginsRemoved(QMargins(kCaptionRoom, 0, kCaptionRoom, 0));
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QPoint shift;
    if (isDown() || isChecked())
        shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    paintWrapped(this, opt, QStyle::CE_PushButton, QPalette::ButtonText, Qt::AlignCenter,
                 captionRect().translated(shift));
}

QRect OptionButton::captionRect() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
}

void OptionButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    paintWrapped(this, opt, QStyle::CE_RadioButton, QPalette::WindowText, Qt::AlignLeft | Qt::AlignVCenter,
                 captionRect());
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString keepUnitsWhole(const QString& caption) {
    QString shown = caption;
    for (qsizetype i = shown.size() - 2; i > 0; --i) {
        if (shown[i] == QLatin1Char('/') && !shown[i - 1].isSpace() && !shown[i + 1].isSpace())
            shown.insert(i + 1, QChar(0x2060));  // word joiner: no break here
        else if (shown[i] == QLatin1Char(' ') && shown[i - 1].isDigit() && !shown[i + 1].isSpace())
            shown[i] = QChar::Nbsp;  // as wide as the blank, and no break
    }
    return shown;
}

void Label::paintEvent(QPaintEvent* e) {
    const QString shown = wordWrap() && textFormat() != Qt::RichText ? keepUnitsWhole(text()) : text();
    if (shown == text()) {
        QLabel::paintEvent(e);
        return;
    }
    // What QLabel draws for a plain wrapped text, from the joined text.
    QPainter p(this);
    drawFrame(&p);
    const int m = margin();
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap;
    style()->drawItemText(&p, contentsRect().adjusted(m, m, -m, -m), flags, palette(), isEnabled(), shown,
                          foregroundRole());
}

int Frame::topEdge() const { return fontMetrics().height() / 2; }

QRect Frame::captionRect() const {
    if (title().isEmpty())
        return {};
    const QFontMetrics fm = fontMetrics();
    constexpr int kLeft = 6, kPad = 2;
    const int width = fm.horizontalAdvance(title()) + 2 * kPad;
    // A caption nearly as wide as its frame moves left to stay whole.
    return QRect(std::clamp(this->width() - width, 0, kLeft), 0, width, fm.height());
}

void Frame::paintEvent(QPaintEvent*) {
    // Drawn here rather than by the style, which puts the edge under the
    // caption: a light rounded box in the window's colours.
    QPainter p(this);
    const QColor window = palette().color(QPalette::Window);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(window.darker(111));
    p.setBrush(window.darker(102));
    p.drawRoundedRect(QRectF(rect().adjusted(0, topEdge(), 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect caption = captionRect();
    if (caption.isEmpty())
        return;
    p.fillRect(caption, palette().brush(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter | Qt::TextHideMnemonic, title());
}

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    setUsesScrollButtons(false);
}

namespace {

class WrappingTabBar : public QTabBar {
public:
    explicit WrappingTabBar(QTabWidget* owner) : QTabBar(owner), owner_(owner) {
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        setExpanding(false);
    }

    // Where a tab's caption is drawn: clear of the tab's sides, below the
    // raised edge of an unchosen tab.
    static QRect captionArea(const QRect& tab) { return tab.adjusted(kSide, 2, -kSide, 0); }

protected:
    static constexpr int kPadding = 6;
    static constexpr int kSide = 3 + kCaptionRoom;

    // Every tab has the size of the tallest caption wrapped to the tab's
    // width. The bar asks for each tab's size while it lays out, so the
    // size is measured again only when the width, font or captions changed.
    QSize tabSizeHint(int) const override {
        const int n = std::max(1, count());
        const int width = (owner_->width() - 4) / n;
        QStringList captions;
        for (int i = 0; i < count(); ++i)
            captions << tabText(i);
        if (width != measuredWidth_ || captions != measuredCaptions_ || font() != measuredFont_) {
            const QFontMetrics fm(font());
            int height = fm.height();
            for (const QString& c : captions)
                height = std::max(height, textRect(fm, width, c).height());
            measuredWidth_ = width;
            measuredCaptions_ = captions;
            measuredFont_ = font();
            measuredHeight_ = height;
        }
        return QSize(width, measuredHeight_ + 2 * kPadding);
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        auto paintTab = [&](int i) {
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            const QString caption = keepUnitsWhole(opt.text);
            opt.text.clear();
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(captionArea(opt.rect), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
        };
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex())
                paintTab(i);
        if (currentIndex() >= 0)
            paintTab(currentIndex());  // the chosen tab overlaps its neighbours
    }

private:
    static QRect textRect(const QFontMetrics& fm, int width, const QString& text) {
        return fm.boundingRect(captionArea(QRect(0, 0, width, 1000)), Qt::AlignCenter | Qt::TextWordWrap,
                               keepUnitsWhole(text));
    }
    QTabWidget* owner_;
    mutable int measuredWidth_ = -1;
    mutable QStringList measuredCaptions_;
    mutable QFont measuredFont_;
    mutable int measuredHeight_ = 0;
};

} // namespace

void TabControl::wrapCaptions() { setTabBar(new WrappingTabBar(this)); }

QWidget* TabControl::addPage(const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("%1_page%2").arg(objectName()).arg(count()));
    addTab(page, caption);
    return page;
}

void TabControl::setTabsInRows() { setTabBar(new RowTabBar(this)); }

TabControl::TabCaption TabControl::tabCaption(int index) const {
    const QTabBar* bar = tabBar();
    if (dynamic_cast<const WrappingTabBar*>(bar)) {
        const QRect shape = bar->tabRect(index);
        return {shape, WrappingTabBar::captionArea(shape), true};
    }
    // The style draws the caption, in one line, in the tab's text part.
    QStyleOptionTab opt;
    opt.initFrom(bar);
    opt.shape = bar->shape();
    opt.text = bar->tabText(index);
    const auto* rows = qobject_cast<const RowTabBar*>(bar);
    opt.rect = rows ? rows->rowTabRect(index) : bar->tabRect(index);
    return {opt.rect, style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar), false};
}

QRect TabControl::pageArea() const {
    // From the style, as the tab widget lays its pages out when shown.
    QStyleOptionTabWidgetFrame opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &opt, this);
}

void TabControl::place(QWidget* w, int left, int top, int width, int height) {
    const QPoint off = pageOffset();
    w->setGeometry(tw(left) - off.x(), tw(top) - off.y(), tw(width), tw(height));
}

void setIfChanged(QLineEdit* box, const QString& text) {
    if (box->text() == text)
        return;
    box->setText(text);
    // A number longer than its box is read from its first digit: show the
    // start, not the end where setText leaves the cursor. A box the user is
    // typing into keeps its cursor.
    if (!box->hasFocus())
        box->setCursorPosition(0);
}

void setIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

void setIfChanged(QAbstractButton* button, const QString& caption) {
    if (button->text() != caption)
        button->setText(caption);
}

void setVisibleIfChanged(QWidget* w, bool visible) {
    if (w->isHidden() == visible)
        w->setVisible(visible);
}

void setEnabledIfChanged(QWidget* w, bool enabled) {
    if (w->isEnabled() != enabled)
        w->setEnabled(enabled);
}

double Num(const QString& text) { return korvalis::TextToNumber(text.toStdString()); }
double Num(const QLineEdit* box) { return Num(box->text()); }
double Num(const QComboBox* list) { return Num(list->currentText()); }
double TypedNum(const QLineEdit* box) { return korvalis::TypedNumber(box->text().toStdString()); }
double LeadingNum(const QString& text) {
    return korvalis::LeadingValue(text.toStdString(), korvalis::DecimalSymbolInForce());
}

std::optional<int> Chosen(const QComboBox* list) {
    const int row = list->currentIndex();
    if (row < 0)
        return std::nullopt;
    return row;
}

int ChosenRow(const QComboBox* list) {
    if (const std::optional<int> row = Chosen(list))
        return *row;
    throw korvalis::CalcError("nothing chosen");
}

int ChosenOption(std::initializer_list<const QRadioButton*> options) {
    int place = 0;
    for (const QRadioButton* o : options) {
        if (o->isChecked())
            return place;
        ++place;
    }
    throw korvalis::CalcError("no option chosen");
}

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

QString InForce(const QString& text) {
    const QString decimal = q(korvalis::DecimalSymbolInForce());
    if (decimal == QLatin1String("."))
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool betweenDigits = i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]);
        if (betweenDigits && text[i] == QLatin1Char('.'))
            shown += decimal;
        else
            shown += text[i];
    }
    return shown;
}

QString NumberInForce(const std::string& sourceNumber) {
    QString shown = q(sourceNumber);
    shown.replace(QLatin1Char('.'), q(korvalis::DecimalSymbolInForce()));
    return shown;
}

QString Txt(double x) { return q(korvalis::NumberToText(x)); }
QString Txt(double x, int decimals) { return Txt(korvalis::RoundToDecimals(x, decimals)); }
QString Fmt(double x, const char* pattern) { return q(korvalis::FormatWithPattern(x, pattern)); }

int textRoom(const QLineEdit* box) {
    QStyleOptionFrame panel;
    panel.initFrom(box);
    panel.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box) : 0;
    const QMargins text = box->textMargins();
    constexpr int kInnerMargin = 2;  // the toolkit's own, either side
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box).width() - text.left() -
           text.right() - 2 * kInnerMargin;
}

void fitCellTexts(const QList<QLineEdit*>& cells, int margin) {
    if (cells.isEmpty())
        return;
    QFont font = cells.front()->font();
    std::vector<int> room;
    for (const QLineEdit* cell : cells)
        room.push_back(textRoom(cell) - 2 * margin);
    auto fits = [&] {
        const QFontMetrics fm(font);
        for (qsizetype i = 0; i < cells.size(); ++i)
            if (fm.horizontalAdvance(cells[i]->text()) > room[size_t(i)])
                return false;
        return true;
    };
    while (!fits() && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    for (QLineEdit* cell : cells)
        cell->setFont(font);
}

namespace {

void fillWith(QComboBox* list, const std::vector<std::string>& entries, QString (*shown)(const QString&)) {
    list->clear();
    QStringList items;
    items.reserve(int(entries.size()));
    for (const auto& e : entries)
        items << shown(q(e));
    list->addItems(items);
}

QString verbatim(const QString& text) { return text; }

} // namespace

void fillList(QComboBox* list, const std::vector<std::string>& entries) { fillWith(list, entries, InForce); }
void fillListVerbatim(QComboBox* list, const std::vector<std::string>& entries) { fillWith(list, entries, verbatim); }

void ClearAllTextBoxes(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // The edit field inside an editable list is part of the list, not a text box.
        if (!qobject_cast<QComboBox*>(box->parentWidget()))
            box->clear();
    }
}

void press(QAbstractButton* button) {
    if (auto* radio = qobject_cast<QRadioButton*>(button)) {
        radio->setChecked(true);
        return;
    }
    button->click();
}

void applyLook(const ControlLook& look) {
    for (QWidget* w : look.shown)
        w->show();
    for (QWidget* w : look.hidden)
        w->hide();
    for (QWidget* w : look.enabled)
        w->setEnabled(true);
    for (QWidget* w : look.disabled)
        w->setEnabled(false);
}

} // namespace ui
