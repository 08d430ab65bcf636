#pragma once
#include <QLineEdit>
#include <QList>
#include <QString>
#include <functional>

namespace ui {

// The failure path of a calculate handler: every required box whose text is
// exactly empty turns warning red while the warning is open; afterwards every
// required box gets the system window colour back.
void MissingInputWarning(const QList<QLineEdit*>& required, const QString& message,
                         const QString& title = QStringLiteral("UYARI"),
                         const std::function<void()>& beforeRestore = {});

// A step that throws CalcError met input it cannot calculate. Any other
// exception is a fault of the program: the user still only sees the usual
// warning (never a crash), and the fault handler hears of it (the test main
// makes it fail the running test).
using FaultHandler = std::function<void(const QString& what)>;
FaultHandler setFaultHandler(FaultHandler handler);  // returns the one it replaces

// Runs the steps of a calculation. Each step writes its outputs as soon as it
// has them; when a step throws, the warning runs and the outputs already
// written stay. Returns true when every step ran.
bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const QString& title = QStringLiteral("UYARI"));
// The same with the window's own part of a failure (clearing its results,
// painting a list that is missing too): onFailure runs after the failing step
// and before the warning, so what it paints stands while the warning is open.
bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const std::function<void()>& onFailure);

// Runs steps and turns any failure into a plain ShowWarning(message): the menu
// extras that ask for a number paint nothing.
bool TryOrWarn(const QString& message, const std::function<void()>& steps);

// Runs steps and swallows a failure: a polling tick or a box that shows
// nothing when its calculation cannot be done. The other wrappers run their
// steps through it.
bool TrySilently(const std::function<void()>& steps);

} // namespace ui
