#include "support/window_helpers.h"
#include "ui/controls.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "support/drawing_record.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTabBar>
#include <gtest/gtest.h>
#include <map>
#include <limits>
#include <optional>
#include <typeinfo>

// Every window, on every tab and in every mode its options give: each caption
// is read whole and nothing is drawn over it, a caption keeps clear of the
// edge of its own button, tab or frame, a wrapped caption keeps a number with
// its unit, and every control stands inside its window, page or frame. A
// caption is measured as its control draws it (font, alignment, word wrap),
// not by the control's box, which is often larger than its text and may reach
// under a neighbour.
namespace {

// Room a caption keeps to the edge of its own button or tab, the edge line
// included: across, and above and below.
constexpr int kRoomAcross = 4, kRoomDown = 2;
// Room between what a window shows and the window's edges.
constexpr int kWindowRoom = 3;
// Room between two captions side by side on one line: nearer, they read as
// one line. The least the windows keep there.
constexpr int kCaptionsApart = 8;

// Shown once its window is: hidden neither itself nor by a parent, a page of
// a tabbed control counting as shown.
bool shownWithWindow(const QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        const bool page = qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr;
        if (w->isHidden() && !page)
            return false;
    }
    return true;
}

// A layout sizes what it places from its text when the window is shown.
bool holds(const QLayout* layout, const QWidget* w) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || holds(item->layout(), w))
            return true;
    }
    return false;
}
bool placedByLayout(const QWidget* w) { return w->parentWidget() && holds(w->parentWidget()->layout(), w); }

bool isOption(const QWidget* w) { return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w); }

// A caption as drawn, in its parent's coordinates: the part its control
// shows, and whether that is all of it.
struct Caption {
    QRect shown;
    bool whole;
    QRect drawn;     // all of it, uncut, in the control's coordinates
    QString broken;  // the line end that breaks a unit, if one does
};

// Where a text wrapped to `width` breaks a unit in two: a line that ends in
// a number whose unit begins the next line ("(220" / "Volt)"), or in a "/"
// inside a word ("10^-6/" / "K"). Returns that line's end, or nothing.
QString brokenUnit(const QFont& font, int width, const QString& text) {
    const QStringList lines = wh::wrappedLines(text, font, width);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i - 1];
        if (line.endsWith(QChar::LineSeparator))
            continue;  // a break the caption asks for
        const QString end = line.trimmed();
        if (!end.isEmpty() && (end.back().isDigit() || line.back() == QLatin1Char('/')))
            return end.mid(end.lastIndexOf(QLatin1Char(' ')) + 1);
    }
    return {};
}

Caption place(const QWidget* w, const QRect& area, int flags, const QString& text, const QFont& font) {
    // Aligned in its area and wrapped to its width; a text too large for its
    // control runs past the control's edges, where it is cut. Blanks at
    // either end take room but draw nothing.
    const QFontMetrics fm(font);
    QRect drawn = fm.boundingRect(area, flags, text);
    if (drawn.height() < 2 * fm.height()) {  // one line
        const QString trimmed = text.trimmed();
        const int lead = fm.horizontalAdvance(text.left(text.indexOf(trimmed)));
        drawn.adjust(lead, 0, lead + fm.horizontalAdvance(trimmed) - drawn.width(), 0);
    }
    const QString broken = flags & Qt::TextWordWrap ? brokenUnit(font, area.width(), text) : QString();
    return {drawn.intersected(w->rect()).translated(w->pos()), area.contains(drawn), drawn, broken};
}
Caption place(const QWidget* w, const QRect& area, int flags, const QString& text) {
    return place(w, area, flags, text, w->font());
}

std::optional<Caption> captionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText)
            return std::nullopt;
        const int m = label->margin();
        int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const bool framework = qobject_cast<const ui::Label*>(w) && label->wordWrap();
        return place(w, label->contentsRect().adjusted(m, m, -m, -m), flags,
                     framework ? ui::keepUnitsWhole(label->text()) : label->text());
    }
    if (const auto* frame = qobject_cast<const ui::Frame*>(w)) {
        if (frame->title().isEmpty())
            return std::nullopt;
        // The frame's top edge shows on both sides of its title, or the
        // title reads as standing on no frame at all.
        const QRect area = frame->captionRect();
        const QRect edge = frame->rect().adjusted(kRoomAcross, 0, -kRoomAcross, 0);
        Caption caption = place(w, area, Qt::AlignCenter, frame->title());
        caption.whole = edge.contains(area);
        return caption;
    }
    const auto* option = qobject_cast<const QAbstractButton*>(w);
    if (!option || !isOption(w) || option->text().isEmpty())
        return std::nullopt;
    // The framework's option wraps its caption; the toolkit's draws one line.
    if (const auto* wrapped = qobject_cast<const ui::OptionButton*>(w))
        return place(w, wrapped->captionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     ui::keepUnitsWhole(option->text()));
    QStyleOptionButton opt;
    opt.initFrom(option);
    opt.text = option->text();
    const auto contents = qobject_cast<const QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                              : QStyle::SE_CheckBoxContents;
    return place(w, w->style()->subElementRect(contents, &opt, w), Qt::AlignLeft | Qt::AlignVCenter,
                 option->text());
}

// A button's caption, which must keep clear of the button's edge.
std::optional<Caption> buttonCaptionOf(const QWidget* w) {
    const auto* button = qobject_cast<const QPushButton*>(w);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    constexpr int kFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (const auto* wrapped = qobject_cast<const ui::CommandButton*>(w))
        return place(w, wrapped->captionRect(), kFlags | Qt::TextWordWrap, ui::keepUnitsWhole(button->text()));
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    return place(w, w->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, w), kFlags, button->text());
}

bool roomInside(const QRect& edge, const QRect& drawn) {
    return edge.adjusted(kRoomAcross, kRoomDown, -kRoomAcross, -kRoomDown).contains(drawn);
}

// Each tab's caption keeps clear of its tab's edge, every tab stands on
// its bar, and no unit breaks across a wrapped caption's lines.
QStringList tabFaults(const ui::TabControl* tabs) {
    QStringList faults;
    const QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        const ui::TabControl::TabCaption tab = tabs->tabCaption(i);
        const QString text = tab.wraps ? ui::keepUnitsWhole(tabs->tabText(i)) : tabs->tabText(i);
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | (tab.wraps ? int(Qt::TextWordWrap) : 0);
        const Caption caption = place(bar, tab.text, flags, text, bar->font());
        const QString name = tabs->objectName() + QStringLiteral(" tab \"") + tabs->tabText(i) + QLatin1Char('"');
        if (!roomInside(tab.shape, caption.drawn))
            faults << name + QStringLiteral(": text runs up to its own edges");
        if (!caption.broken.isEmpty())
            faults << name + QStringLiteral(": a unit broken after \"") + caption.broken + QLatin1Char('"');
        if (!tabs->rect().contains(tab.shape))  // the bar stands at the control's top-left corner
            faults << name + QStringLiteral(": outside its tab control");
    }
    return faults;
}

// Where a control draws something a caption beside it must keep clear of:
// a box, a list or a button entirely, a separator line, an option's mark, and
// another caption's text. Empty for anything else.
QRect drawnPart(const QWidget* w) {
    if (isOption(w)) {
        QStyleOptionButton opt;
        opt.initFrom(w);
        const auto mark = qobject_cast<const QRadioButton*>(w) ? QStyle::SE_RadioButtonIndicator
                                                              : QStyle::SE_CheckBoxIndicator;
        return w->style()->subElementRect(mark, &opt, w).translated(w->pos());
    }
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w))
        return w->geometry();
    const auto* line = qobject_cast<const QFrame*>(w);
    if (line && !qobject_cast<const QLabel*>(w) &&
        (line->frameShape() == QFrame::HLine || line->frameShape() == QFrame::VLine))
        return w->geometry();
    return {};
}

QString describe(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    const auto* frame = qobject_cast<const QGroupBox*>(w);
    const QString text = label ? label->text() : button ? button->text() : frame ? frame->title() : QString();
    return text.isEmpty() ? w->objectName() : w->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
}

// A frame's caption stands on its top edge: what the frame holds keeps below
// both.
std::optional<QString> frameFault(const QWidget* w, const std::optional<Caption>& caption) {
    const auto* frame = qobject_cast<const ui::Frame*>(w->parentWidget());
    if (!frame || frame->title().isEmpty())
        return std::nullopt;
    QRect part = caption ? caption->shown | drawnPart(w) : drawnPart(w);
    if (qobject_cast<const QGroupBox*>(w))
        part = w->geometry();
    if (part.isEmpty())
        return std::nullopt;
    if (part.intersects(frame->captionRect()))
        return describe(w) + QStringLiteral(" meets the caption of ") + describe(frame);
    if (part.top() <= frame->topEdge())
        return describe(w) + QStringLiteral(" crosses the top edge of ") + describe(frame);
    return std::nullopt;
}

// Where a window's controls may draw: its inner area, a tab's page, or inside
// a frame's edges; nothing for controls inside other controls. A window
// whose height its code sets hides what lies under its bottom edge.
std::optional<QRect> roomOf(const QWidget* parent, const ui::Form* form) {
    if (parent == form->client()) {
        QRect room = parent->rect().adjusted(kWindowRoom, kWindowRoom, -kWindowRoom, -kWindowRoom);
        if (form->heightSetByCode())
            room.setBottom(std::numeric_limits<int>::max() / 2);
        return room;
    }
    if (const auto* stack = qobject_cast<const QStackedWidget*>(parent->parentWidget()))
        if (const auto* tabs = qobject_cast<const ui::TabControl*>(stack->parentWidget()))
            return QRect(QPoint(0, 0), tabs->pageArea().size());  // as the page is when shown
    if (const auto* frame = qobject_cast<const ui::Frame*>(parent))
        return frame->rect().adjusted(1, frame->topEdge() + 1, -1, -1);
    return std::nullopt;
}

// What of a control must stand inside its window, page or frame: its
// caption and mark for a label or an option, else all of it.
QRect wholePart(const QWidget* w, const std::optional<Caption>& caption) {
    if (caption && (qobject_cast<const QLabel*>(w) || isOption(w)))
        return caption->shown | drawnPart(w);
    return w->geometry();
}

QStringList faultsOf(ui::Form* form) {
    QStringList faults;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (placedByLayout(w))
            continue;
        // A caption too large for its control is cut whenever it shows: a
        // control of a mode no option reaches counts too.
        const std::optional<Caption> caption = captionOf(w);
        if (caption && !caption->whole)
            faults << describe(w) + QStringLiteral(": text cut by its own edges");
        if (caption && !caption->broken.isEmpty())
            faults << describe(w) + QStringLiteral(": a unit broken after \"") + caption->broken + QLatin1Char('"');
        if (const std::optional<Caption> own = buttonCaptionOf(w)) {
            if (!roomInside(w->rect(), own->drawn))
                faults << describe(w) + QStringLiteral(": text runs up to its own edges");
            if (!own->broken.isEmpty())
                faults << describe(w) + QStringLiteral(": a unit broken after \"") + own->broken + QLatin1Char('"');
        }
        if (const auto* tabs = qobject_cast<const ui::TabControl*>(w))
            faults << tabFaults(tabs);
        if (!shownWithWindow(w))
            continue;
        // A bar across the whole window (a status bar, a moving credit line)
        // runs along its edge.
        const bool bar = w->parentWidget() == form->client() && w->width() >= form->client()->width();
        if (const std::optional<QRect> room = roomOf(w->parentWidget(), form);
            room && !bar && !room->contains(wholePart(w, caption)))
            faults << describe(w) + QStringLiteral(" runs out of or up to the edge of ") +
                          (w->parentWidget() == form->client() ? QStringLiteral("its window")
                                                               : describe(w->parentWidget()));
        if (const std::optional<QString> fault = frameFault(w, caption))
            faults << *fault;
        if (!caption)
            continue;
        for (QObject* o : w->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == w || !shownWithWindow(other))
                continue;
            // A caption needs a little room before a control that follows it
            // on its line, stands apart from another caption on its line,
            // and stands no nearer another option's mark than its own
            // option's mark stands to it; a frame's edges only must not
            // cross it.
            int gap = 2;
            if (qobject_cast<const QRadioButton*>(other))
                gap = other->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, other);
            else if (isOption(other))
                gap = other->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, other);
            QRect drawn = drawnPart(other);
            bool meets = drawn.intersects(caption->shown.adjusted(-gap, 0, gap, 0));
            if (const std::optional<Caption> next = captionOf(other); next && w < other)
                meets = meets || next->shown.intersects(caption->shown.adjusted(-kCaptionsApart, 0, kCaptionsApart, 0));
            if (qobject_cast<const QGroupBox*>(other))
                meets = meets || (other->geometry().intersects(caption->shown) &&
                                  !other->geometry().adjusted(2, 2, -2, -2).contains(caption->shown));
            if (meets)
                faults << describe(w) + QStringLiteral(" meets ") + describe(other);
        }
    }
    return faults;
}

void tickTimers(ui::Form* form) {
    for (ui::PollingTimer* timer : form->findChildren<ui::PollingTimer*>())
        if (timer->isEnabled())
            timer->tick();
}

// Frames that take turns at one place: the window shows one of them per mode.
QList<std::pair<QWidget*, QWidget*>> framesTakingTurns(ui::Form* form) {
    QList<std::pair<QWidget*, QWidget*>> pairs;
    for (QGroupBox* shown : form->findChildren<QGroupBox*>())
        for (QObject* o : shown->parentWidget()->children())
            if (auto* hidden = qobject_cast<QGroupBox*>(o);
                hidden && hidden->isHidden() && !shown->isHidden() && hidden->geometry() == shown->geometry())
                pairs.append(std::pair<QWidget*, QWidget*>(shown, hidden));
    return pairs;
}

// The window as it opens, then after each of its options is selected in turn
// (an option often changes captions and shows other controls), and so again
// in each mode that shows another frame at the place of one; its polling
// timers tick after each step, as they would before the user sees it.
TEST(WindowLayout, NoCaptionIsCutOrCoveredInAnyWindow) {
    for (const QString& name : ui::Registry::names()) {
        ui::Form* form = ui::Registry::get(name);
        ASSERT_NE(form, nullptr) << name.toStdString();
        QStringList faults, seen;
        auto look = [&](const QString& step) {
            tickTimers(form);
            for (const QString& fault : faultsOf(form)) {
                if (seen.contains(fault))
                    continue;
                seen << fault;
                faults << (step.isEmpty() ? fault : fault + QStringLiteral(" (") + step + QLatin1Char(')'));
            }
        };
        auto selectEachOption = [&](const QString& mode) {
            for (QRadioButton* option : form->findChildren<QRadioButton*>()) {
                if (!shownWithWindow(option) || option->isChecked())
                    continue;
                ui::press(option);
                look(mode + QStringLiteral("after ") + option->objectName());
            }
        };
        look(QString());
        selectEachOption(QString());
        for (auto [shown, hidden] : framesTakingTurns(form)) {
            shown->hide();
            hidden->show();
            look(hidden->objectName() + QStringLiteral(" shown"));
            selectEachOption(hidden->objectName() + QStringLiteral(" shown, "));
            hidden->hide();
            shown->show();
        }
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}


// A drawing is a widget of our own made straight on QWidget: it paints
// itself. The toolkit's controls and the bare containers draw nothing of it.
bool isDrawing(const QWidget* w) {
    if (w->isWindow() || typeid(*w) == typeid(QWidget))
        return false;
    const QMetaObject* m = w->metaObject();
    while (m && !QByteArray(m->className()).startsWith('Q'))
        m = m->superClass();
    return m == &QWidget::staticMetaObject;
}

// Drawings a button makes, in the state its window's options give them:
// the buttons are pressed in order before the drawings are read.
const std::map<QString, QStringList> kDrawnByButtons = {
    {QStringLiteral("Form56"), {QStringLiteral("Option6"), QStringLiteral("Command1")}},
};

// Every drawing of every window, hidden ones too (an opener or an option
// shows them), as the window opens and after each of its options: no line,
// arrow or edge of a shape runs through a label's letters, unless the label
// stands on a background of its own painted over the line.
TEST(WindowLayout, NoDrawingHasALabelOnALine) {
    for (const QString& name : ui::Registry::names()) {
        ui::Form* form = ui::Registry::get(name);
        ASSERT_NE(form, nullptr) << name.toStdString();
        QStringList faults;
        auto look = [&] {
            for (QWidget* w : form->findChildren<QWidget*>()) {
                if (!isDrawing(w))
                    continue;
                for (const QString& fault : testing_support::labelsOnLines(testing_support::recordDrawing(w)))
                    if (const QString f = w->objectName() + QStringLiteral(": ") + fault; !faults.contains(f))
                        faults << f;
            }
        };
        look();
        for (QRadioButton* option : form->findChildren<QRadioButton*>()) {
            if (!shownWithWindow(option) || option->isChecked())
                continue;
            ui::press(option);
            look();
        }
        if (const auto it = kDrawnByButtons.find(name); it != kDrawnByButtons.end()) {
            for (const QString& button : it->second)
                ui::press(form->findChild<QAbstractButton*>(button));
            look();
        }
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace
