#pragma once
// A calculation that ends in a warning leaves no result of earlier inputs
// beside it. What window tests look at to see that: what the results show,
// to compare with the fresh window, and the step that starts such a
// calculation and looks at the window while its warning is open and after.
#include "support/fake_dialogs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

class QAbstractButton;
class QObject;
class QWidget;

namespace testing_support {

// What results show, as the user sees them: each one's text (a box's or a
// caption's, the row a list shows, "" for none), its back and fore colour
// and whether it stands hidden; and whether each button or menu item that
// works on them (the report) can be used.
struct Shown {
    QStringList texts;
    QList<QColor> colours;
    QList<bool> hidden;
    QList<bool> enabled;
    bool operator==(const Shown&) const = default;
};

Shown shown(const QList<QWidget*>& results, const QList<QObject*>& actions = {});

void PrintTo(const Shown& s, std::ostream* os);

// The text of the warning a failed calculation ends in, and how many message
// boxes of its own (a note) it shows before it; the prompts it asks are
// answered by the test's script and do not count.
struct Warning {
    Warning(const QString& message, int notes = 0) : text(message), notesBefore(notes) {}
    Warning(const char* message, int notes = 0) : Warning(QString::fromUtf8(message), notes) {}
    QString text;
    int notesBefore = 0;
};

// Runs `start`, a calculation that ends in that one warning, and checks
// `expect` while the warning is open and again after it closed;
// `alsoWhileOpen` only while it is open (the boxes painted red then).
void expectWarned(const std::function<void()>& start, const Warning& warning, const std::function<void()>& expect,
                  const std::function<void()>& alsoWhileOpen = {});
// The same for a calculation the button starts.
void expectWarned(QAbstractButton* button, const Warning& warning, const std::function<void()>& expect,
                  const std::function<void()>& alsoWhileOpen = {});

} // namespace testing_support
