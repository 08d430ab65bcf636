#pragma once
// Opening a voltage-drop window from the menus that lead to it, and saving
// its report as a Turkish system would.
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/report.h"

#include <QAction>
#include <initializer_list>
#include <utility>

namespace vd {

// For each (menu window, opener) the menu is shown and its menu item or button
// used; the window must come up in place of the menu and, on its "Ana Menüye
// Dön", give way to the main menu again. `check` runs while the window is up.
template <class Check>
void opensFromMenusAndReturns(ui::Form* window, QAbstractButton* back,
                              std::initializer_list<std::pair<const char*, const char*>> openers, Check check) {
    for (const auto& [menu, opener] : openers) {
        SCOPED_TRACE(opener);
        ui::Form* m = ui::form(QString::fromLatin1(menu));
        m->showWindow();
        if (auto* item = m->findChild<QAction*>(QString::fromLatin1(opener))) {
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
        } else {
            QAbstractButton* b = wh::buttonOf(menu, opener);
            ASSERT_TRUE(b && b->isEnabled());
            ui::press(b);
        }
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(m->isVisible());
        check();
        ui::press(back);
        EXPECT_TRUE(ui::form("Form1")->isVisible());
        EXPECT_FALSE(window->isVisible());
    }
}

// "Ana Menüye Dön" pressed before any companion was opened: each companion is
// loaded by the return and stays hidden.
inline void returnLoadsAndHidesCompanions(ui::Form* window, QAbstractButton* back,
                                          std::initializer_list<const char*> companions) {
    window->showWindow();
    for (const char* w : companions)
        ASSERT_FALSE(ui::Registry::isLoaded(QString::fromLatin1(w))) << w;
    ui::press(back);
    for (const char* w : companions) {
        EXPECT_TRUE(ui::Registry::isLoaded(QString::fromLatin1(w))) << w;
        EXPECT_FALSE(ui::form(QString::fromLatin1(w))->isVisible()) << w;
    }
}

// Presses the report button with the Save As dialog answered by a file of the
// test's folder, written in the Turkish code page; returns the file's path.
inline QString saveReport(QAbstractButton* reportButton, const char* fileName) {
    const QString path = testing_support::tempDir() + QLatin1Char('/') + QString::fromLatin1(fileName);
    testing_support::dialogs().answerSave(path);
    ui::setReportCharset("ISO-8859-9");
    ui::press(reportButton);
    ui::setReportCharset("");
    return path;
}

// The white that the clear buttons give the judged boxes.
inline QColor white() { return ui::vbColor(0xFFFFFF); }

} // namespace vd
