// "Temizle" in every window: whatever the calculations of its page showed,
// their results look afterwards as after a failed calculation; one empty
// look for both. What the other pages show stays: every calculation of the
// window shows a result before each press, and only those of the button's
// page (of every page, for a button beside the tabs) are emptied.
#include "platform/web_view.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/still_browser.h"
#include "support/window_helpers.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace {

using testing_support::dialogs;

// The page of a tab control a widget stands on, or the window for one on
// no tab.
const QWidget* pageOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<const QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(const_cast<QWidget*>(w)) >= 0)
                return w;
    return nullptr;
}

// "Temizle", "TEMİZLE", "Hepsini Temizle".
bool isClearButton(const QAbstractButton* b) {
    return b->text().remove(QLatin1Char('&')).contains(QStringLiteral("Temizle"), Qt::CaseInsensitive);
}

// What a calculation leaves: a number in every result box and caption, a
// verdict's colours, every picture it shows shown.
void showSomeResult(const ui::Results* r) {
    for (QWidget* w : r->parts().shown) {
        if (auto* box = qobject_cast<QLineEdit*>(w))
            box->setText(QStringLiteral("7"));
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull())
            label->setText(QStringLiteral("7"));
        ui::setBackColor(w, ui::vbColor(32768));
    }
    for (QWidget* w : r->parts().hidden)
        w->show();
}

// Every box, list and caption standing on another page of the window than
// `page`: what that page shows to a user who turns to it.
QList<QWidget*> onOtherPages(const ui::Form* f, const QWidget* page) {
    QList<QWidget*> out;
    if (!page)
        return out;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QComboBox*>(w))
            continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()))
            continue;  // a list's own box is the list's text
        const QWidget* on = pageOf(w);
        if (on && on != page)
            out << w;
    }
    return out;
}

TEST(EveryWindow, TemizleLeavesItsPagesResultsAsTheFreshWindowShowsThem) {
    platform::SetWebViewCreator(testing_support::StillBrowser::create);
    testing_support::FakeDialogs::Improviser answers;
    answers.message = [](const testing_support::Box&) { return ui::MsgAnswer::Ok; };
    answers.input = [](const testing_support::Box&) { return std::optional<QString>(); };
    answers.save = [](const testing_support::Box&) { return std::optional<QString>(); };
    dialogs().improvise = answers;
    for (const QString& name : ui::Registry::names()) {
        if (!name.startsWith(QLatin1String("Form")))
            continue;
        SCOPED_TRACE(name.toStdString());
        ui::Form* f = ui::Registry::get(name);
        const QList<ui::Results*> results = f->findChildren<ui::Results*>(QString(), Qt::FindDirectChildrenOnly);
        std::map<const ui::Results*, testing_support::Shown> emptied;
        for (ui::Results* r : results) {
            showSomeResult(r);
            r->clear();
            emptied[r] = testing_support::shown(r->parts().shown + r->parts().hidden);
        }
        for (QAbstractButton* clear : f->findChildren<QAbstractButton*>()) {
            if (!isClearButton(clear))
                continue;
            SCOPED_TRACE(clear->objectName().toStdString());
            // A clear button on a tab clears that tab's calculations; one
            // beside the tabs, all of them.
            const QWidget* page = pageOf(clear);
            QList<const ui::Results*> ofPage, others;
            for (const ui::Results* r : std::as_const(results))
                if (!r->parts().shown.isEmpty())
                    (!page || pageOf(r->parts().shown.front()) == page ? ofPage : others) << r;
            for (const ui::Results* r : std::as_const(results))
                showSomeResult(r);
            std::map<const ui::Results*, testing_support::Shown> before;
            for (const ui::Results* r : std::as_const(others))
                before[r] = testing_support::shown(r->parts().shown + r->parts().hidden);
            std::vector<std::pair<QWidget*, testing_support::Shown>> otherPages;
            for (QWidget* w : onOtherPages(f, page))
                otherPages.emplace_back(w, testing_support::shown({w}));
            ui::press(clear);
            testing_support::processEvents();
            for (const ui::Results* r : std::as_const(ofPage))
                EXPECT_EQ(testing_support::shown(r->parts().shown + r->parts().hidden), emptied[r]);
            for (const ui::Results* r : std::as_const(others))
                EXPECT_EQ(testing_support::shown(r->parts().shown + r->parts().hidden), before[r])
                    << "the results of another page, shown by "
                    << r->parts().shown.front()->objectName().toStdString();
            for (const auto& [w, look] : otherPages)
                EXPECT_EQ(testing_support::shown({w}), look) << "on another page: " << w->objectName().toStdString();
        }
    }
}

} // namespace
