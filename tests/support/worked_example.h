#pragma once
// A window's worked example done as a user does it, once with "." and once
// with "," as the decimal symbol in force: the keys typed, the answers given
// and the buttons pressed are the same both times, and everything the
// program shows (boxes, labels, captions, lists, message boxes, reports)
// must give the same numbers, written with the symbol in force.
#include "ui/dialogs.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace worked {

struct Step {
    enum class Kind { Show, Type, Pick, Press, Trigger, Answer, Reply, SaveAs, Tab, Look, Expect, ExpectMessage, Entries, Tick, Click } kind;
    QString window, control, text;
    int index = -1;
};

// Shows a window as its opener would (no preset); prefer pressing the menu
// button that opens it.
Step show(const char* window);
// Types keys into a box through its key filter, over what it held.
Step type(const char* window, const char* box, const char* keys);
// Selects row `index` of a drop-down list or a list box.
Step pick(const char* window, const char* list, int index);
// Clicks a command button, an option button or a check box.
Step press(const char* window, const char* button);
// Chooses a menu item.
Step trigger(const char* window, const char* action);
// The answer the user types into the next input box (the same keys under
// both symbols); answers are given in the order the boxes come.
Step answer(const char* text);
// The button the user presses in the next message box that asks (Yes/No).
Step reply(ui::MsgAnswer a);
// The file name the user gives the next Save As dialog; the file's bytes
// are compared too.
Step saveAs(const char* fileName);
// Selects a tab of a tab control.
Step tab(const char* window, const char* tabs, int index);
// Also compares what this window shows (one the example opens indirectly).
Step look(const char* window);
// The text a control shows at this point, written with "," in force (the
// same with "." in force has every decimal "," and grouping "." swapped).
Step expect(const char* window, const char* control, const char* commaText);
// The text of the last message box shown so far, written with "," in force,
// as expect reads it.
Step expectMessage(const char* commaText);
// The entries of a drop-down list or a list box, joined by "|", exactly as
// written under either symbol: fixed texts of the program ("0,25", "4x2,5")
// that no symbol changes. The list is then compared as it stands, not with
// its symbols swapped.
Step entries(const char* window, const char* list, const char* items);
// Lets the polling timers run (they run after every step anyway).
Step tick();
// Clicks a control with the left mouse button, in its middle: a box or a
// picture that reacts to a click (a factor box, a table cell).
Step click(const char* window, const char* control);

struct Example {
    std::string name;
    std::vector<Step> steps;
    // Texts shown that are no numbers and stay as they are under either
    // symbol (a version, a norm's name).
    QStringList fixedTexts = {};
    // A warning ("UYARI") is part of the example; otherwise one fails it.
    bool warns = false;
};

inline void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

// The text as it reads with "," in force, of one written with "." in force:
// between two digits "." becomes "," and "," becomes ".".
QString commaForm(const QString& pointText);

// What the program showed, one line per control, box and report line.
struct Outcome {
    QStringList lines;
    QStringList failures;  // expectations not met, warnings not expected
};
Outcome run(const Example& example, bool comma);

// Runs the example under both symbols and requires the same numbers.
// WORKED_EXAMPLE_DUMP=1 in the environment prints what both runs showed.
void checkBothSymbols(const Example& example);

// The test name of an example for INSTANTIATE_TEST_SUITE_P.
struct ExampleName {
    std::string operator()(const ::testing::TestParamInfo<Example>& info) const;
};

} // namespace worked
