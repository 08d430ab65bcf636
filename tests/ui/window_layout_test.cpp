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
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <typeinfo>

// Every window, on every tab and in every mode its options give: each caption
// is read whole and nothing is drawn over it. A caption is measured as its
// control draws it (font, alignment, word wrap), not by the control's box,
// which is often larger than its text and may reach under a neighbour.
namespace {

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
};

Caption place(const QWidget* w, const QRect& area, int flags, const QString& text) {
    // Aligned in its area and wrapped to its width; a text too large for its
    // control runs past the control's edges, where it is cut. Blanks at
    // either end take room but draw nothing.
    const QFontMetrics fm(w->font());
    QRect drawn = fm.boundingRect(area, flags, text);
    if (drawn.height() < 2 * fm.height()) {  // one line
        const QString trimmed = text.trimmed();
        const int lead = fm.horizontalAdvance(text.left(text.indexOf(trimmed)));
        drawn.adjust(lead, 0, lead + fm.horizontalAdvance(trimmed) - drawn.width(), 0);
    }
    return {drawn.intersected(w->rect()).translated(w->pos()), area.contains(drawn)};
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
        const QRect area = frame->captionRect();
        return Caption{place(w, area, Qt::AlignCenter, frame->title()).shown, frame->rect().contains(area)};
    }
    const auto* option = qobject_cast<const QAbstractButton*>(w);
    if (!option || !isOption(w) || option->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton opt;
    opt.initFrom(option);
    opt.text = option->text();
    const auto contents = qobject_cast<const QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                              : QStyle::SE_CheckBoxContents;
    // The framework's option wraps its caption; the toolkit's draws one line.
    const int wrap = qobject_cast<const ui::OptionButton*>(w) ? int(Qt::TextWordWrap) : 0;
    return place(w, w->style()->subElementRect(contents, &opt, w), Qt::AlignLeft | Qt::AlignVCenter | wrap,
                 option->text());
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
        if (!shownWithWindow(w))
            continue;
        if (const std::optional<QString> fault = frameFault(w, caption))
            faults << *fault;
        if (!caption)
            continue;
        for (QObject* o : w->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == w || !shownWithWindow(other))
                continue;
            // A caption needs a little room before a control that follows it
            // on its line; a frame's edges only must not cross it.
            constexpr int kGap = 2;
            QRect drawn = drawnPart(other);
            if (const std::optional<Caption> next = captionOf(other); next && w < other)
                drawn |= next->shown;
            bool meets = drawn.intersects(caption->shown.adjusted(-kGap, 0, kGap, 0));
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
