#pragma once
#include <QString>

namespace mdl_start {

// The start routine: offers the first-run setup to a user who has not run it,
// then loads and shows the main menu.
void Main();

// The first-run question, with its CR LF and LF line breaks.
QString SetupQuestionText();

// What the setup says when its settings could not be saved.
QString SetupNotSavedText();

// The control libraries the setup would install are part of the toolkit here:
// the layer that stands for writing and registering them writes nothing
// outside the program's own settings and runs no command.
void ExtractOcxResource(const QString& resourceName, const QString& targetPath, bool registerIt);

} // namespace mdl_start
