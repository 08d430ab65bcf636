// No number prompt outside the table: every menu item and every button of
// every window is used, each window fresh and once with each option of its
// option sets chosen, items and buttons that wait for a calculation
// included; every input box met is answered and recorded with the window,
// the item or button and the prompt's text. A prompt the table of number
// prompts (number_prompts.h) does not class fails, by its name, and so does
// a row of the table that no item asks any more. The table is checked the
// other way too: a prompt classed as keeping its sign is answered -2 as
// well, and fails where its item refuses that with a warning.
#include "number_prompts.h"
#include "platform/mail_link.h"
#include "platform/web_view.h"
#include "support/fake_dialogs.h"
#include "support/still_browser.h"
#include "ui/controls.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using testing_support::dialogs;

// A prompt as the walk meets it.
using Met = std::tuple<QString, QString, QString>;  // window, item or button, prompt

std::string nameOf(const Met& m) {
    return (std::get<0>(m) + QLatin1Char(' ') + std::get<1>(m) + QStringLiteral(" \"") + std::get<2>(m) +
            QLatin1Char('"'))
        .toStdString();
}

bool ownName(const QObject* o) {
    return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
}

// The window's menu items (sub-menus opened, separators left out) and
// buttons, by their names.
QList<QObject*> itemsAndButtons(ui::Form* f) {
    QList<QObject*> out;
    for (QAction* a : f->findChildren<QAction*>())
        if (ownName(a) && !a->menu() && !a->isSeparator())
            out << a;
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (ownName(b))
            out << b;
    return out;
}

// The window's option sets, each in its order.
QList<QList<QRadioButton*>> optionSets(ui::Form* f) {
    QList<QList<QRadioButton*>> sets;
    QSet<QButtonGroup*> seen;
    for (QRadioButton* o : f->findChildren<QRadioButton*>()) {
        QButtonGroup* set = o->group();
        if (!set) {
            sets.append({o});
            continue;
        }
        if (seen.contains(set))
            continue;
        seen.insert(set);
        QList<QRadioButton*> options;
        for (QAbstractButton* b : set->buttons())
            if (auto* r = qobject_cast<QRadioButton*>(b))
                options << r;
        sets << options;
    }
    return sets;
}

// Runs a menu item or a button as a user would, also one that waits for a
// calculation first (disabled now): the prompt it asks then is one of the
// program's all the same.
void use(QObject* thing) {
    if (auto* a = qobject_cast<QAction*>(thing)) {
        const bool was = a->isEnabled();
        a->setEnabled(true);
        a->trigger();
        if (!was)
            a->setEnabled(false);
        return;
    }
    auto* b = static_cast<QAbstractButton*>(thing);
    const bool was = b->isEnabled();
    b->setEnabled(true);
    ui::press(b);
    if (!was)
        b->setEnabled(false);
}

bool warned() {
    for (const testing_support::Box& b : dialogs().messages())
        if (b.icon == ui::MsgIcon::Exclamation)
            return true;
    return false;
}

// While it lives: a browser that starts no engine, a mail link that starts
// no mail program, every box answered: an input box with "1", so that an
// item that reads its answers goes on, a question with No (the program stays
// open), a Save As dialog cancelled.
// A prompt the table says keeps its sign is then tried where the walk met
// it (the window walked again up to the item, the row's own preparation
// made): the item is used with every prompt answered 2, and again with that
// one answered -2 (2 and not 1, so that -2 beside the others stays in range:
// a power of -2 W at 2 V and 2 A). A warning at -2 and none at 2 is a
// refusal of the sign.
class Walk {
public:
    Walk() {
        for (const number_prompts::Prompt& p : number_prompts::Prompts())
            if (p.treats == number_prompts::Treats::SignKept)
                signKept_[{QString::fromUtf8(p.window), QString::fromUtf8(p.item), QString::fromUtf8(p.prompt)}] = &p;
        platform::SetWebViewCreator(testing_support::StillBrowser::create);
        platform::SetUrlOpener([](const QUrl&) {});
        testing_support::FakeDialogs::Improviser answers;
        answers.message = [](const testing_support::Box& b) {
            return b.buttons == ui::MsgButtons::Ok       ? ui::MsgAnswer::Ok
                   : b.buttons == ui::MsgButtons::YesNo ? ui::MsgAnswer::No
                                                        : ui::MsgAnswer::Cancel;
        };
        answers.input = [this](const testing_support::Box& b) -> std::optional<QString> {
            met.insert({window_, item_, b.text});
            asked_.push_back(b.text);
            if (trying_.isEmpty())
                return QStringLiteral("1");
            return b.text == trying_ ? value_ : QStringLiteral("2");
        };
        answers.save = [](const testing_support::Box&) -> std::optional<QString> { return std::nullopt; };
        dialogs().improvise = answers;
    }
    ~Walk() {
        dialogs().improvise.reset();
        platform::SetUrlOpener(nullptr);
        platform::SetWebViewCreator(nullptr);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // The window as the program opens it, with no other window loaded, each
    // prompt it asks recorded; then each prompt that keeps its sign tried.
    void window(const QString& name) {
        std::set<std::tuple<qsizetype, QString, QString>> signs;  // pass, item, prompt
        walk(name, [&](qsizetype pass, QObject* thing) {
            asked_.clear();
            use(thing);
            dialogs().boxes.clear();
            for (const QString& prompt : asked_)
                if (signKept_.count({window_, item_, prompt}))
                    signs.insert({pass, item_, prompt});
            return true;
        });
        for (const auto& sign : signs) {
            // The window again as the walk had it when the item asked the prompt.
            walk(name, [&](qsizetype pass, QObject* thing) {
                if (pass == std::get<0>(sign) && item_ == std::get<1>(sign)) {
                    tryBelowZero(thing, std::get<2>(sign));
                    return false;
                }
                use(thing);
                dialogs().boxes.clear();
                return true;
            });
        }
    }

    std::set<Met> met;
    std::set<Met> tried;             // sign-kept prompts whose item answers 2 somewhere in the walk
    std::set<Met> refusedBelowZero;  // and warns at -2 where it answers 2

private:
    // Opens the window afresh and uses its items and buttons, once with each
    // option of its option sets chosen; `at` uses each in turn, its options
    // chosen, and says whether to go on.
    void walk(const QString& name, const std::function<bool(qsizetype pass, QObject* thing)>& at) {
        ui::Registry::reset();
        testing_support::processEvents();
        window_ = name;
        item_ = QStringLiteral("(opening)");
        ui::Form* f = ui::form(name);
        const QList<QObject*> things = itemsAndButtons(f);
        const QList<QList<QRadioButton*>> sets = optionSets(f);
        qsizetype passes = 1;
        for (const auto& set : sets)
            passes = std::max(passes, set.size());
        for (qsizetype pass = 0; pass < passes; ++pass) {
            for (QObject* thing : things) {
                // An item may have chosen other options (a clear button chooses the first).
                for (const auto& set : sets)
                    if (pass < set.size())
                        ui::press(set[pass]);
                item_ = thing->objectName();
                if (!at(pass, thing))
                    return;
            }
        }
    }

    // Whether the item, used with `prompt` answered `value` and every other
    // prompt 2, shows a warning.
    bool warnsAt(QObject* thing, const QString& prompt, const QString& value) {
        dialogs().boxes.clear();
        trying_ = prompt;
        value_ = value;
        use(thing);
        trying_.clear();
        const bool warning = warned();
        dialogs().boxes.clear();
        return warning;
    }

    void tryBelowZero(QObject* thing, const QString& prompt) {
        const Met m{window_, item_, prompt};
        if (signKept_.at(m)->before)
            signKept_.at(m)->before();
        if (warnsAt(thing, prompt, QStringLiteral("2")))
            return;
        tried.insert(m);
        if (warnsAt(thing, prompt, QStringLiteral("-2")))
            refusedBelowZero.insert(m);
    }

    std::map<Met, const number_prompts::Prompt*> signKept_;
    QStringList asked_;  // the prompts the item in use asked, in their order
    QString trying_;     // the prompt answered value_, while an item is tried
    QString value_;
    QString window_, item_;
};

TEST(NumberPrompts, EveryPromptOfEveryWindowIsInTheTable) {
    std::set<Met> met, tried, refusedBelowZero;
    {
        Walk walk;
        for (const QString& name : ui::Registry::names())
            if (QRegularExpression(QStringLiteral("^Form\\d+$")).match(name).hasMatch())
                walk.window(name);
        met = walk.met;
        refusedBelowZero = walk.refusedBelowZero;
        tried = walk.tried;
    }
    ui::Registry::reset();
    testing_support::processEvents();

    std::set<Met> classed;
    for (const number_prompts::Prompt& p : number_prompts::Prompts()) {
        const Met row{QString::fromUtf8(p.window), QString::fromUtf8(p.item), QString::fromUtf8(p.prompt)};
        classed.insert(row);
        if (p.treats != number_prompts::Treats::SignKept)
            continue;
        EXPECT_TRUE(p.reason && *p.reason) << p.window << " " << p.item << ": a kept sign says what it means";
        if (met.count(row)) {
            EXPECT_TRUE(tried.count(row)) << "a prompt classed as keeping its sign whose item warns at 2 wherever "
                                             "the walk meets it, so -2 tells nothing: "
                                          << nameOf(row);
            EXPECT_FALSE(refusedBelowZero.count(row))
                << "a prompt classed as keeping its sign whose item refuses -2: " << nameOf(row);
        }
    }
    for (const Met& m : met)
        EXPECT_TRUE(classed.count(m)) << "a number prompt no table classes: " << nameOf(m);
    for (const Met& c : classed)
        EXPECT_TRUE(met.count(c)) << "a row of the table no item asks: " << nameOf(c);
}

} // namespace
