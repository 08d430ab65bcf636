#pragma once
#include "ui/registry.h"

#include <QAbstractButton>
#include <QSet>
#include <QString>
#include <initializer_list>

namespace menus_test {

// The names, among `names`, of the controls of `window` that are not hidden.
inline QSet<QString> shownAmong(ui::Form* window, std::initializer_list<const char*> names) {
    QSet<QString> shown;
    for (const char* n : names)
        if (auto* w = window->findChild<QWidget*>(QString::fromLatin1(n)); w && !w->isHidden())
            shown.insert(QString::fromLatin1(n));
    return shown;
}

inline QSet<QString> set(std::initializer_list<const char*> names) {
    QSet<QString> s;
    for (const char* n : names)
        s.insert(QString::fromLatin1(n));
    return s;
}

inline QAbstractButton* buttonOf(const char* window, const char* name) {
    return ui::control<QAbstractButton>(QString::fromLatin1(window), QString::fromLatin1(name));
}

// Presses a main-menu button and returns the window it opened.
inline ui::Form* openFromMainMenu(const char* button, const char* window) {
    ui::form(QStringLiteral("Form1"))->showWindow();
    ui::press(buttonOf("Form1", button));
    return ui::form(QString::fromLatin1(window));
}

} // namespace menus_test
