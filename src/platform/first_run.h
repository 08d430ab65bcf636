#pragma once
#include <QString>
#include <functional>

namespace mdl_start {

// The start routine: offers the first-run setup to a user who has not run it,
// then loads and shows the main menu.
void Main();

// Main with the main menu given: `loadMainMenu` loads and shows it (its load
// raises the run counter), after the setup and before the setup's last word.
// A test of the start's saves gives what that load saves instead of the
// window, which would cost more than the settings themselves.
void Start(const std::function<void()>& loadMainMenu);

// The first-run question, with its CR LF and LF line breaks.
QString SetupQuestionText();

// What the setup says when its settings could not be saved.
QString SetupNotSavedText();

// The control libraries the setup would install are part of the toolkit here:
// the layer that stands for writing and registering them writes nothing
// outside the program's own settings and runs no command.
void ExtractOcxResource(const QString& resourceName, const QString& targetPath, bool registerIt);

} // namespace mdl_start
