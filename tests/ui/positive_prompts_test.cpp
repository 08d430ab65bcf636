// Every prompt of the program that asks for a quantity with values above 0
// only (a length, an area or section, a diameter, a weight, a volume, a
// speed of flow, a time span, a meter reading, a line's coefficient or
// voltage, a load's voltage, current, resistance or conductance, a coil's
// reactance or susceptance, an installation's power): an answer of 0 or
// below is no value, nor is one too small to compute with, nor are answers
// that give such a quantity of 0; each gets the item's warning, nothing is
// written back into the window, and no result box is shown. An item that
// asks several questions asks them all first, whichever answer is the bad
// one. A reading of a meter that may have counted nothing, a working time or
// a heat may be 0: they only have no value below 0. The prompts are the
// refused rows of the one table of number prompts (number_prompts.h).
#include "number_prompts.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::dialogs;

using number_prompts::Prompt;
using number_prompts::Treats;

std::vector<Prompt> refusedRows() {
    std::vector<Prompt> rows;
    for (const Prompt& p : number_prompts::Prompts())
        if (p.treats != Treats::SignKept)
            rows.push_back(p);
    return rows;
}

QLineEdit* targetOf(const Prompt& p) {
    return p.writtenTo ? ui::control<QLineEdit>(QString::fromUtf8(p.window), QString::fromUtf8(p.writtenTo))
                       : nullptr;
}

// "Form47 mn_Debi answered 2, -2": the item and its answers in their order.
std::string traceOf(const Prompt& p, const char* value) {
    std::string trace = std::string(p.window) + " " + p.item + " answered";
    const char* separator = " ";
    for (const char* a : p.answers) {
        trace += separator + std::string(a ? a : value);
        separator = ", ";
    }
    return trace;
}

// Answers the item's questions, the value under test with `value`, and
// triggers the menu item or presses the button; every question is asked
// before the answers are read, the value under test by the row's prompt.
// Gives the message boxes shown after the item's notes.
testing_support::Boxes run(const Prompt& p, const char* value) {
    testing_support::Boxes shown;
    const QString window = QString::fromUtf8(p.window);
    const QString name = QString::fromUtf8(p.item);
    QAction* item = ui::form(window)->findChild<QAction*>(name);
    QAbstractButton* button = item ? nullptr : ui::control<QAbstractButton>(window, name);
    if (p.before)
        p.before();
    dialogs().boxes.clear();
    for (const char* a : p.answers)
        dialogs().answerInput(QString::fromUtf8(a ? a : value));
    if (item)
        item->trigger();
    else
        ui::press(button);
    EXPECT_FALSE(dialogs().pending());
    EXPECT_EQ(dialogs().boxes.size(), p.notesFirst + p.answers.size() + 1);
    for (size_t k = 0; k < p.answers.size(); ++k)
        if (!p.answers[k] && p.notesFirst + k < dialogs().boxes.size()) {
            EXPECT_EQ(dialogs().boxes[p.notesFirst + k].kind, testing_support::Box::Input);
            EXPECT_EQ(dialogs().boxes[p.notesFirst + k].text, QString::fromUtf8(p.prompt));
        }
    const auto messages = dialogs().messages();
    for (size_t k = p.notesFirst; k < messages.size(); ++k)
        shown.push_back(messages[k]);
    return shown;
}

// The item answered with `value`: its warning, and the box it hands its
// result to keeps what it held (or is emptied, where the row says so).
void expectRefused(const Prompt& p, const char* value) {
    SCOPED_TRACE(traceOf(p, value));
    QLineEdit* target = targetOf(p);
    if (target)
        target->setText(QStringLiteral("5"));
    const auto shown = run(p, value);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().text, QString::fromUtf8(p.warning));
    EXPECT_EQ(shown.front().icon, ui::MsgIcon::Exclamation);
    if (target) {
        EXPECT_EQ(target->text(), p.emptied ? QString() : QStringLiteral("5"));
    }
}

// "1e-320" is above 0 but too small to compute with: a double holds it as
// 9.99988867182683E-321, its square is 0, and a small multiple of it shows
// rounded as 0 (a section, a weight, a current of 0).
TEST(PositivePrompts, ZeroAndBelowGetTheItemsWarningAndWriteNothingBack) {
    for (const Prompt& p : refusedRows()) {
        const std::vector<const char*> refused = p.treats == Treats::RefusedBelowZero
                                                     ? std::vector<const char*>{"-2", "-0.1"}
                                                     : std::vector<const char*>{"-2", "0", "0.0", "1e-320"};
        for (const char* answer : refused)
            expectRefused(p, answer);
    }
}

// Answers a double holds whose square or product it cannot: 1e-200 squared
// is 0 in a double. A section of such a diameter, a flow of such a section
// and speed would be 0, which no conductor and no river has. 1e-160 squared
// is 1e-320, above 0 but below the smallest full-precision double (about
// 2.2E-308): a section of 7.85070311241741E-321 mm² or a flow of
// 9.99988867182683E-321 m³/s is refused as the answer 1e-320 is.
TEST(PositivePrompts, AResultOfZeroFromAnswersAboveZeroIsRefused) {
    for (const char* tiny : {"1e-200", "1e-160"})
        for (Prompt p : refusedRows()) {
            if (p.prompt == std::string(number_prompts::kRiverSection))
                p.answers = {nullptr, tiny};
            else if (p.prompt != std::string(number_prompts::kDiameter))
                continue;
            expectRefused(p, tiny);
        }
}

// A value above 0, however small, is still answered; so is a 0 where it counts.
TEST(PositivePrompts, AValueAboveZeroIsAnswered) {
    for (const Prompt& p : refusedRows()) {
        const std::vector<const char*> answered =
            p.treats == Treats::RefusedBelowZero ? std::vector<const char*>{"0.1", "0"} : std::vector<const char*>{"0.1"};
        for (const char* answer : answered) {
            SCOPED_TRACE(traceOf(p, answer));
            const auto shown = run(p, answer);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().icon, ui::MsgIcon::Information);
        }
    }
}

// A small but full-precision section or flow is a value: 0.001 mm gives a
// section of about 7.85E-07 mm², and 1e-150 squared is 1e-300, far above the
// smallest full-precision double.
TEST(PositivePrompts, ASmallResultAboveTheSmallestFullPrecisionDoubleIsAnswered) {
    for (Prompt p : refusedRows()) {
        if (p.prompt == std::string(number_prompts::kRiverSection))
            p.answers = {nullptr, "1e-150"};
        else if (p.prompt != std::string(number_prompts::kDiameter))
            continue;
        for (const char* answer : {"0.001", "1e-150"}) {
            SCOPED_TRACE(traceOf(p, answer));
            const auto shown = run(p, answer);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().icon, ui::MsgIcon::Information);
        }
    }
}

TEST(PositivePrompts, AWorkedAnswerGivesItsValue) {
    for (const Prompt& p : refusedRows()) {
        if (!p.good)
            continue;
        SCOPED_TRACE(traceOf(p, p.good));
        const auto shown = run(p, p.good);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().icon, ui::MsgIcon::Information);
        if (QLineEdit* target = targetOf(p)) {
            EXPECT_EQ(target->text(), QString::fromUtf8(p.shows));
        } else {
            EXPECT_EQ(shown.front().text, QString::fromUtf8(p.shows));
        }
    }
}

} // namespace
