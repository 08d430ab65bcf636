#pragma once
// A calculation that ends in a warning leaves no result of earlier inputs
// beside it. What window tests look at to see that: what the results show,
// to compare with the fresh window, and the step that starts such a
// calculation and looks at the window while its warning is open and after;
// and one test, good calculation, failing one, good one again, that a table
// of calculations runs.
#include "support/fake_dialogs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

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

// What the user does in the window of a calculation, before pressing its
// button: the makers below build each kind.
struct Step {
    enum class Kind { Type, Press, Tab, Answer, Cancel, Call } kind;
    const char* control = nullptr;
    const char* text = nullptr;
    int index = 0;
    std::function<void()> call = {};
};

namespace steps {
// Types keys into a box through its key filter, over what it held.
Step type(const char* box, const char* keys);
// Clicks an option or a command button.
Step press(const char* button);
// Selects a page of the window's tab control.
Step tab(int index);
// The answer typed into the next prompt the calculation asks.
Step answer(const char* text);
// The next prompt the calculation asks is cancelled.
Step cancel();
// Anything else a user does first (picking from another window).
Step call(std::function<void()> what);
} // namespace steps

// A result of the calculation and what the worked example shows in it,
// worked by hand.
struct Result {
    const char* control;
    const char* text;
};

// One calculation of a window: a worked example that succeeds, and inputs,
// typed over it, that end in a warning.
struct FailingCalculation {
    const char* name;
    const char* window;              // where it is typed and started
    std::vector<Step> prepare = {};  // the page and options, chosen once: the fresh window
    std::vector<Step> good;          // the worked example's inputs
    const char* calculate;           // its button or menu item
    std::vector<Result> results;
    // Results it writes too, of no number worked here: a failure empties them
    // as well.
    QStringList alsoWritten = {};
    std::vector<Step> failing;  // done over the good inputs
    Warning warning;
    const char* warningTitle = "UYARI";
    int goodNotes = 0;                    // message boxes of the good calculation, none a warning
    const char* report = nullptr;         // the button or menu item that reports the calculation
    bool goodOffersReport = true;
    const char* resultsWindow = nullptr;  // when another window shows the results
};

void PrintTo(const FailingCalculation& c, std::ostream* os);

// The test name of a calculation for INSTANTIATE_TEST_SUITE_P.
struct CalculationName {
    std::string operator()(const ::testing::TestParamInfo<FailingCalculation>& info) const;
};

// A subsystem's table runs the test by
//   INSTANTIATE_TEST_SUITE_P(Windows, FailedCalculation, ValuesIn(table), CalculationName());
// On the fresh window the results are empty and the report off. The good
// calculation shows the worked results (and offers its report); the failing
// one ends in its warning, and while the warning is open and after it the
// results look as on the fresh window, the report is off and every other box
// and list of the window keeps its text, the typed inputs as typed; the good
// calculation then gives the same results again.
class FailedCalculation : public ::testing::TestWithParam<FailingCalculation> {};

} // namespace testing_support
