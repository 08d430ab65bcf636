// What a click on an option does, in every window: a click on the chosen
// option keeps every option as it was, and an option that gives a box of a
// calculation another name leaves no result of that calculation standing.
#include "platform/web_view.h"
#include "support/fake_dialogs.h"
#include "support/still_browser.h"
#include "support/window_helpers.h"
#include "ui/calculation.h"
#include "ui/registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

using testing_support::dialogs;
using testing_support::processEvents;

QStringList windowNames() {
    QStringList names;
    for (const QString& n : ui::Registry::names())
        if (n.startsWith(QLatin1String("Form")))
            names << n;
    return names;
}

// Boxes some option handlers show (a note on the chosen method) are
// answered as a user would: OK.
void answerEveryBox() {
    testing_support::FakeDialogs::Improviser i;
    i.message = [](const testing_support::Box&) { return ui::MsgAnswer::Ok; };
    i.input = [](const testing_support::Box&) { return std::optional<QString>(); };
    i.save = [](const testing_support::Box&) { return std::optional<QString>(); };
    dialogs().improvise = i;
}

// Makes an option reachable as a user reaches it: its tab shown, the frames
// around it shown.
void bringIntoReach(QWidget* option, QWidget* window) {
    for (QWidget* w = option->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
        if (w->isHidden())
            w->show();
    }
}

std::map<QRadioButton*, bool> chosenOptions(const QWidget* window) {
    std::map<QRadioButton*, bool> chosen;
    for (QRadioButton* o : window->findChildren<QRadioButton*>())
        chosen[o] = o->isChecked();
    return chosen;
}

TEST(EveryWindow, EachSetOfOptionsIsOneExclusiveGroupOfItsOwn) {
    platform::SetWebViewCreator(testing_support::StillBrowser::create);
    for (const QString& name : windowNames()) {
        SCOPED_TRACE(name.toStdString());
        ui::Form* f = ui::Registry::get(name);
        for (QRadioButton* o : f->findChildren<QRadioButton*>()) {
            QButtonGroup* set = o->group();
            ASSERT_NE(set, nullptr) << o->objectName().toStdString();
            EXPECT_TRUE(set->exclusive()) << o->objectName().toStdString();
            EXPECT_EQ(set->buttons().size(), o->parentWidget()->findChildren<QRadioButton*>(
                                                 QString(), Qt::FindDirectChildrenOnly).size())
                << o->objectName().toStdString();
        }
    }
}

// A click with the mouse on the option that is chosen already, in every
// set of every window: it stays chosen and no other option moves (an inner
// frame's chosen option once counted for the outer set, and such a click
// unchose both).
TEST(EveryWindow, AClickOnTheChosenOptionChangesNoOption) {
    platform::SetWebViewCreator(testing_support::StillBrowser::create);
    answerEveryBox();
    for (const QString& name : windowNames()) {
        SCOPED_TRACE(name.toStdString());
        ui::Form* f = ui::Registry::get(name);
        if (name != QLatin1String("Form20"))  // shown, it would start a browser engine
            f->showWindow();
        for (QRadioButton* o : f->findChildren<QRadioButton*>()) {
            if (!o->isChecked() || o->isHidden())
                continue;
            SCOPED_TRACE(o->objectName().toStdString());
            bringIntoReach(o, f);
            processEvents();
            const auto before = chosenOptions(f);
            wh::clickMark(o);
            processEvents();
            EXPECT_TRUE(o->isChecked());
            const auto after = chosenOptions(f);
            for (const auto& [option, chosen] : before)
                EXPECT_EQ(after.at(option), chosen) << option->objectName().toStdString();
        }
        f->hide();
        processEvents();
    }
}

// What a user reads off a caption (a label, a frame's title, an option's
// text) or a sign (a label's picture), whether the window shows it, and
// where; of a box, where it stands and whether it is shown.
struct Look {
    QString text;
    QImage picture;
    bool hidden = false;
    QRect place;  // on the window
};

bool isCaption(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w);
}

bool isBox(const QWidget* w) { return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w); }

Look lookOf(const QWidget* w, const QWidget* window) {
    Look look;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        look.text = label->text();
        if (!label->pixmap().isNull())
            look.picture = label->pixmap().toImage();
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        look.text = frame->title();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        look.text = button->text();
    }
    look.hidden = w->isHidden();
    look.place = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return look;
}

std::map<const QWidget*, Look> looks(const QWidget* window) {
    std::map<const QWidget*, Look> out;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (isCaption(w) || isBox(w))
            out[w] = lookOf(w, window);
    return out;
}

// How far apart two places on the window are: the gap between them (0
// where they touch or overlap), then the distance of their centres.
std::pair<int, int> distance(const QRect& a, const QRect& b) {
    const int dx = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const int dy = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    const QPoint centres = a.center() - b.center();
    return {dx * dx + dy * dy, centres.x() * centres.x() + centres.y() * centres.y()};
}

// The captions and signs an option click gave another name, judged from
// what the user sees: a caption, frame title, option text or sign that
// reads or looks otherwise; or a caption or sign that comes or goes while
// the box it stands beside (the nearest box on its frame or tab that is in
// sight before or after) stays in sight. A row that comes or goes with its
// box renames nothing, nor does a frame of options that comes or goes.
QSet<const QWidget*> renamed(const std::map<const QWidget*, Look>& before,
                             const std::map<const QWidget*, Look>& after) {
    QSet<const QWidget*> out;
    for (const auto& [w, now] : after) {
        if (!isCaption(w))
            continue;
        const Look& was = before.at(w);
        if (was.text != now.text || was.picture != now.picture) {
            out.insert(w);
            continue;
        }
        if (was.hidden == now.hidden || !qobject_cast<const QLabel*>(w))
            continue;
        const QWidget* nearest = nullptr;
        std::pair<int, int> nearestDistance;
        for (const auto& [box, boxNow] : after) {
            if (!isBox(box) || box->parentWidget() != w->parentWidget() || (boxNow.hidden && before.at(box).hidden))
                continue;
            const auto d = distance(boxNow.place, now.place);
            if (!nearest || d < nearestDistance)
                nearest = box, nearestDistance = d;
        }
        if (nearest && !before.at(nearest).hidden && !after.at(nearest).hidden)
            out.insert(w);
    }
    return out;
}

// Windows whose options rename boxes that hold no result of a calculation
// to empty: what the user lists (the list and its sum belong to the values
// listed, and stay), and live tables and converters that their ticks write
// anew from the options chosen.
const std::map<QString, const char*> kNoResultToEmpty = {
    {QStringLiteral("Form14"), "the running sum: the captions swap with the component, the sum stays true"},
    {QStringLiteral("Form42"), "the line list: the conductor kind names the next line to add"},
    {QStringLiteral("Form44"), "the load schedule: the load kind names the next load to add"},
    {QStringLiteral("Form58"), "the pole tables: every tick writes each box from the options chosen"},
    {QStringLiteral("Form10"), "the power converter: every tick converts anew into the kind and unit chosen"},
};

// Captions of the other windows that an option changes without their
// naming a box of a calculation, and why no result stands under another
// name there.
struct NoNameOfABox {
    const char* window;
    QStringList captions;
    const char* why;
};
const NoNameOfABox kNoNameOfABox[] = {
    {"Form32", {QStringLiteral("Label11")},
     "the section list's unit: every option of the window empties it first as Temizle does, and the tick then "
     "shows the list of the conductor chosen (the all-aluminium one lists names, without a unit)"},
    {"Form52", {QStringLiteral("Option17"), QStringLiteral("Option18"), QStringLiteral("Option19")},
     "the spacings the laying offers: choices, as the entries of a list are, and the laying chooses one anew"},
};

bool namesNoBox(const QString& window, const QWidget* caption) {
    return std::any_of(std::begin(kNoNameOfABox), std::end(kNoNameOfABox), [&](const NoNameOfABox& e) {
        return window == QLatin1String(e.window) && e.captions.contains(caption->objectName());
    });
}

// Every option of every window, chosen after each other option of its set:
// a caption or sign it renames (as the user sees it, see renamed()) names a
// box of one of the window's calculations or is itself a result, and a
// calculation whose names it renamed shows no result of the old names. The
// windows' timers do not tick here: what a tick writes is a live result.
TEST(EveryWindow, AnOptionThatRelabelsABoxEmptiesThatCalculationsResults) {
    platform::SetWebViewCreator(testing_support::StillBrowser::create);
    answerEveryBox();
    for (const QString& name : windowNames()) {
        SCOPED_TRACE(name.toStdString());
        ui::Form* f = ui::Registry::get(name);
        const QList<ui::Results*> results = f->findChildren<ui::Results*>(QString(), Qt::FindDirectChildrenOnly);
        QSet<const QWidget*> named;
        for (const ui::Results* r : results)
            for (const QList<QWidget*>* part : {&r->parts().names, &r->parts().shown, &r->parts().hidden})
                for (const QWidget* w : *part)
                    named.insert(w);
        const bool listsStay = kNoResultToEmpty.count(name) > 0;
        for (QRadioButton* option : f->findChildren<QRadioButton*>()) {
            for (QAbstractButton* other : option->group()->buttons()) {
                if (other == option)
                    continue;
                other->click();
                processEvents();
                if (!other->isChecked())
                    continue;  // a disabled option: the window chooses it itself
                SCOPED_TRACE((other->objectName() + QStringLiteral(" -> ") + option->objectName()).toStdString());
                // Every result box shows a result.
                for (const ui::Results* r : results)
                    for (QWidget* w : r->parts().shown)
                        if (auto* box = qobject_cast<QLineEdit*>(w))
                            box->setText(QStringLiteral("7"));
                const auto before = looks(f);
                option->click();
                processEvents();
                const QSet<const QWidget*> changed = renamed(before, looks(f));
                if (!listsStay) {
                    for (const QWidget* w : changed)
                        EXPECT_TRUE(named.contains(w) || namesNoBox(name, w))
                            << w->objectName().toStdString() << " now reads \"" << lookOf(w, f).text.toStdString()
                            << "\"" << (w->isHidden() ? " (hidden)" : "")
                            << " and names no box of a calculation of the window";
                }
                for (const ui::Results* r : results) {
                    const auto& names = r->parts().names;
                    if (std::none_of(names.begin(), names.end(), [&](QWidget* w) { return changed.contains(w); }))
                        continue;
                    for (QWidget* w : r->parts().shown) {
                        if (auto* box = qobject_cast<QLineEdit*>(w)) {
                            EXPECT_NE(box->text(), QStringLiteral("7"))
                                << box->objectName().toStdString() << " kept a result under another name";
                        }
                    }
                }
            }
        }
    }
}

} // namespace
