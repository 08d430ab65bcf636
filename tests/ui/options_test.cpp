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
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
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

// What shows a caption: its text or picture (not whether it shows: an option
// that adds a row of inputs renames none of them).
QString captionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text() + QString::number(label->pixmap().cacheKey());
    if (const auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    return {};
}

std::map<const QWidget*, QString> captions(const QWidget* window) {
    std::map<const QWidget*, QString> out;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w))
            out[w] = captionOf(w);
    return out;
}

// Windows whose options rename boxes that hold no result of a calculation
// to empty: what the user lists (the list and its sum belong to the values
// listed, and stay), and a live table that its ticks write anew from the
// options chosen.
const std::map<QString, const char*> kNoResultToEmpty = {
    {QStringLiteral("Form14"), "the running sum: the captions swap with the component, the sum stays true"},
    {QStringLiteral("Form42"), "the line list: the conductor kind names the next line to add"},
    {QStringLiteral("Form44"), "the load schedule: the load kind names the next load to add"},
    {QStringLiteral("Form58"), "the pole tables: every tick writes each box from the options chosen"},
};

// Every option of every window, chosen after each other option of its set:
// a caption it changes names a box of one of the window's calculations
// (ui::ResultParts::names) or is itself a result, and a calculation whose
// names changed shows no result of the old names.
TEST(EveryWindow, AnOptionThatRelabelsABoxEmptiesThatCalculationsResults) {
    platform::SetWebViewCreator(testing_support::StillBrowser::create);
    answerEveryBox();
    for (const QString& name : windowNames()) {
        SCOPED_TRACE(name.toStdString());
        ui::Form* f = ui::Registry::get(name);
        const QList<ui::Results*> results = f->findChildren<ui::Results*>(QString(), Qt::FindDirectChildrenOnly);
        QSet<const QWidget*> named;
        for (const ui::Results* r : results) {
            for (const QWidget* w : r->parts().names)
                named.insert(w);
            for (const QWidget* w : r->parts().shown)
                named.insert(w);
        }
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
                std::map<const ui::Results*, QStringList> namesBefore;
                for (const ui::Results* r : results)
                    for (const QWidget* w : r->parts().names)
                        namesBefore[r] << captionOf(w) + (w->isHidden() ? QStringLiteral("-") : QStringLiteral("+"));
                const auto before = captions(f);
                option->click();
                processEvents();
                const auto after = captions(f);
                for (const auto& [w, caption] : after) {
                    if (!listsStay && before.at(w) != caption) {
                        EXPECT_TRUE(named.contains(w))
                            << w->objectName().toStdString() << " now reads \"" << caption.toStdString()
                            << "\" and names no box of a calculation of the window";
                    }
                }
                for (const ui::Results* r : results) {
                    QStringList namesAfter;
                    for (const QWidget* w : r->parts().names)
                        namesAfter << captionOf(w) + (w->isHidden() ? QStringLiteral("-") : QStringLiteral("+"));
                    if (namesAfter == namesBefore[r])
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
