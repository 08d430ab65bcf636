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

// Runs the steps of a calculation. Each step writes its outputs as soon as it
// has them; when a step throws (CalcError from the checked helpers, or any
// other exception) the warning runs and the outputs already written stay.
// Returns true when every step ran.
bool Calculate(const QList<QLineEdit*>& required, const QString& message, const std::function<void()>& steps,
               const QString& title = QStringLiteral("UYARI"));

// Runs steps and turns any failure into a plain ShowWarning(message): the menu
// extras that ask for a number paint nothing.
bool TryOrWarn(const QString& message, const std::function<void()>& steps);

// Runs steps and swallows any failure: a polling tick or a box that shows
// nothing when its calculation cannot be done.
bool TrySilently(const std::function<void()>& steps);

} // namespace ui
