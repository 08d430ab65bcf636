#pragma once
#include "ui/form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace ui {

// One instance per window, created and loaded on first touch, hidden but
// never destroyed while the program runs. Windows register a factory under
// their name; a window that is not registered is not built into the program.
class Registry {
public:
    using Factory = std::function<Form*()>;

    static bool add(const QString& name, Factory factory);
    // Whether a window of this name is built into the program: only for an
    // opener that stays disabled while its window is not. Anything that uses
    // a window asks for it by get (or form) and is stopped by a wrong name.
    static bool has(const QString& name);
    // Stops with the name when no window of that name is built into the
    // program: a misspelt name is a fault of the program, never "no window".
    static void check(const QString& name);
    // Whether the window was touched already; checked as get is.
    static bool isLoaded(const QString& name);
    // The window, created and loaded when it is touched the first time.
    // Checked: a name that is no window throws std::logic_error naming it,
    // so the window is never null.
    static Form* get(const QString& name);
    static QList<Form*> loaded();
    static QStringList names();
    // Destroys every loaded window (tests, and the end of the program).
    static void reset();
};

// The one lookup of a window by its name (see Registry::get).
inline Form* form(const QString& name) { return Registry::get(name); }

template <class T>
T* form() {
    return static_cast<T*>(Registry::get(QString::fromLatin1(T::staticMetaObject.className())));
}

// A control of a window by the window's and the control's names; touching it
// loads the window without showing it. Checked as Form::control is: a window
// not built into the program, a name the window has no control of, or a
// control of another kind throws, naming the window and the control.
template <class T>
T* control(const QString& formName, const QString& controlName) {
    if (!Registry::has(formName))
        throw std::logic_error("no window named " + formName.toStdString() + " to take " +
                               controlName.toStdString() + " from");
    return Registry::get(formName)->control<T>(controlName);
}

} // namespace ui

#define KORVALIS_REGISTER_FORM(Cls) \
    static const bool korvalis_registered_##Cls = ::ui::Registry::add(QStringLiteral(#Cls), [] { return static_cast<::ui::Form*>(new Cls); })
