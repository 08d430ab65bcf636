#pragma once
// What the AC power and generation window tests share: reports saved
// through the scripted Save As dialog, and the warnings the windows show.
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/report.h"

#include <QAbstractButton>
#include <QAction>
#include <QTabWidget>
#include <string>
#include <vector>

namespace ac_tests {

// The bytes a report of these lines has in UTF-8.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// Presses a report button, answers the Save As dialog and returns the file's
// bytes (UTF-8); checks the dialog's default file name.
inline std::string saveReport(QAbstractButton* button, const QString& defaultName) {
    auto& d = testing_support::dialogs();
    static int n = 0;
    const QString path = testing_support::tempDir() + QStringLiteral("/report%1.txt").arg(++n);
    d.answerSave(path);
    const size_t before = d.boxes.size();
    ui::setReportCharset("UTF-8");
    ui::press(button);
    ui::setReportCharset("");
    EXPECT_EQ(d.boxes.size(), before + 1);
    EXPECT_EQ(d.last().fileName, defaultName);
    return wh::readBytes(path);
}

// The one box shown since the last reset, as "title|text".
inline QString onlyBox() {
    auto& d = testing_support::dialogs();
    EXPECT_EQ(d.boxes.size(), 1u);
    return d.boxes.empty() ? QString() : d.last().title + QLatin1Char('|') + d.last().text;
}

} // namespace ac_tests

namespace ac_tests {

// The window opens as a section from the main menu's item and, when given,
// from the low-voltage menu's button; each time its return button brings
// the main menu back and hides the window.
inline void checkOpenedFromMenus(const char* mainMenuItem, const char* lowVoltageButton, const char* window,
                                 const char* backButton) {
    ui::Form* menu = ui::form(QStringLiteral("Form1"));
    ui::Form* target = ui::form(QString::fromLatin1(window));
    menu->showWindow();
    auto* item = menu->findChild<QAction*>(QString::fromUtf8(mainMenuItem));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(menu->isVisible());
    ui::press(wh::buttonOf(window, backButton));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(target->isVisible());
    if (!lowVoltageButton)
        return;
    ui::Form* lowVoltage = wh::openFromMainMenu("Command11", "Form23");
    ASSERT_TRUE(lowVoltage->isVisible());
    QAbstractButton* opener = wh::buttonOf("Form23", lowVoltageButton);
    EXPECT_TRUE(opener->isEnabled());
    ui::press(opener);
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(lowVoltage->isVisible());
    ui::press(wh::buttonOf(window, backButton));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(lowVoltage->isVisible());
    EXPECT_FALSE(target->isVisible());
}

} // namespace ac_tests
