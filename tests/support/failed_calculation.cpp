/*
 * Runs each calculation of a table against its window three times: good inputs must give their
 * results with no warning; failing inputs on top of them must bring a warning while the results
 * stand as on the fresh window and every other box and list keeps its text; then good inputs must
 * work again. Helpers take a Shown snapshot of the results (texts, colours, hidden flags) and of a
 * report command's state, print it for failures, and drive the window through Step records and the
 * fake dialogs. expectWarned runs the checks while the warning is still open and again after it
 * closes.
 */
#include "support/failed_calculation.h"

#include "support/window_helpers.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cctype>
#include <gtest/gtest.h>
#include <utility>

namespace testing_support {

namespace {

// Only boxes, labels and lists have a text here; a list with nothing chosen, and any other widget,
// reads as empty.
QString textOf(const QWidget* w) {
    if (auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->currentIndex() < 0 ? QString() : list->currentText();
    return QString();
}

// Anything that is not a menu item is taken as a widget, so callers pass only actions and widgets.
bool isEnabled(const QObject* o) {
    if (auto* item = qobject_cast<const QAction*>(o))
        return item->isEnabled();
    return qobject_cast<const QWidget*>(o)->isEnabled();
}

} // namespace

Shown shown(const QList<QWidget*>& results, const QList<QObject*>& actions) {
    Shown s;
    for (const QWidget* w : results) {
        s.texts << textOf(w);
        // Two colours per result, back then fore, which PrintTo reads in pairs.
        s.colours << ui::backColor(w) << ui::foreColor(w);
        s.hidden << w->isHidden();
    }
    for (const QObject* o : actions)
        s.enabled << isEnabled(o);
    return s;
}

// Used by gtest to print a Shown in a failed expectation; hidden results are listed by their
// place, counted from 1.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "texts \"" << s.texts.join(QStringLiteral(" | ")).toStdString() << "\", back/fore colours";
    for (int i = 0; i + 1 < s.colours.size(); i += 2)
        *os << ' ' << s.colours[i].name().toStdString() << '/' << s.colours[i + 1].name().toStdString();
    *os << ", hidden";
    for (int i = 0; i < s.hidden.size(); ++i)
        if (s.hidden[i])
            *os << " #" << i + 1;
    *os << ", buttons";
    for (bool on : s.enabled)
        *os << (on ? " on" : " off");
}

void expectWarned(const std::function<void()>& start, const Warning& warning, const std::function<void()>& expect,
                  const std::function<void()>& alsoWhileOpen) {
    FakeDialogs& d = dialogs();
    int messages = 0;
    // Runs as each fake box opens; only the message box after warning.notesBefore notes runs the
    // checks, so with one note before they run while the second message is open.
    d.whileOpen = [&](const Box& b) {
        if (b.kind != Box::Message || ++messages != warning.notesBefore + 1)
            return;
        SCOPED_TRACE("while the warning is open");
        expect();
        if (alsoWhileOpen)
            alsoWhileOpen();
    };
    start();
    // The callback refers to this frame's counter, so it is cleared before the function returns.
    d.whileOpen = nullptr;
    // Exactly the notes plus one: a calculation that warns twice, or not at all, fails here.
    EXPECT_EQ(messages, warning.notesBefore + 1) << "message boxes: the notes before the warning, then the warning";
    if (messages > 0) {
        EXPECT_EQ(d.last().kind, Box::Message);
        EXPECT_EQ(d.last().text, warning.text);
    }
    // The same checks once the box is gone catch a window that changes its results when the
    // warning closes.
    SCOPED_TRACE("after the warning closed");
    expect();
}

void expectWarned(QAbstractButton* button, const Warning& warning, const std::function<void()>& expect,
                  const std::function<void()>& alsoWhileOpen) {
    expectWarned([button] { ui::press(button); }, warning, expect, alsoWhileOpen);
}

namespace steps {

Step type(const char* box, const char* keys) { return {Step::Kind::Type, box, keys}; }
Step press(const char* button) { return {Step::Kind::Press, button}; }
Step tab(int index) { return {Step::Kind::Tab, nullptr, nullptr, index}; }
Step answer(const char* text) { return {Step::Kind::Answer, nullptr, text}; }
Step cancel() { return {Step::Kind::Cancel}; }
Step call(std::function<void()> what) { return {Step::Kind::Call, nullptr, nullptr, 0, std::move(what)}; }

} // namespace steps

void PrintTo(const FailingCalculation& c, std::ostream* os) { *os << c.name; }

// gtest takes only letters, digits and underscores in a parameter's name, so every other byte
// becomes an underscore: "Area (m2)" gives "Area__m2_". The cast keeps bytes above 127 within
// isalnum's range.
std::string CalculationName::operator()(const ::testing::TestParamInfo<FailingCalculation>& info) const {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

namespace {

ui::Form* formOf(const char* window) { return ui::form(QString::fromLatin1(window)); }

template <class T>
T* controlOf(const char* window, const char* name) {
    // A missing control, or one of another kind, adds a failure without stopping the test; callers
    // skip their step on null.
    T* c = wh::controlOrNull<T>(QString::fromLatin1(window), QString::fromLatin1(name));
    if (!c)
        ADD_FAILURE() << window << " has no control " << name << " of the kind the case needs";
    return c;
}

// A command button, or a menu item of the window.
QObject* commandOf(const char* window, const char* name) {
    // A menu item of that name wins over a button of the same name.
    if (auto* item = formOf(window)->findChild<QAction*>(QString::fromUtf8(name)))
        return item;
    return controlOf<QAbstractButton>(window, name);
}

void start(const char* window, const char* command) {
    // When neither exists nothing starts; the failure has already been reported.
    QObject* c = commandOf(window, command);
    if (auto* item = qobject_cast<QAction*>(c))
        item->trigger();
    else if (auto* button = qobject_cast<QAbstractButton*>(c))
        ui::press(button);
}

void perform(const char* window, const Step& s) {
    switch (s.kind) {
    case Step::Kind::Type:
        if (auto* box = controlOf<QLineEdit>(window, s.control))
            wh::type(box, s.text);
        break;
    case Step::Kind::Press:
        if (auto* button = controlOf<QAbstractButton>(window, s.control))
            ui::press(button);
        break;
    case Step::Kind::Tab:
        // Tab steps always act on the window's tab control named SSTab1.
        if (auto* tabs = controlOf<QTabWidget>(window, "SSTab1"))
            tabs->setCurrentIndex(s.index);
        break;
    case Step::Kind::Answer:
        // Answer and Cancel leave the window alone and go to the fake dialogs, Cancel as no text
        // at all.
        dialogs().answerInput(QString::fromUtf8(s.text));
        break;
    case Step::Kind::Cancel:
        dialogs().answerInput(std::nullopt);
        break;
    case Step::Kind::Call:
        s.call();
        break;
    }
}

const char* resultsWindowOf(const FailingCalculation& c) { return c.resultsWindow ? c.resultsWindow : c.window; }

// Results first, in the table's order, then each other written control not already named, so every
// name comes once.
QStringList resultNames(const FailingCalculation& c) {
    QStringList names;
    for (const Result& r : c.results)
        names << QString::fromLatin1(r.control);
    for (const QString& name : c.alsoWritten)
        if (!names.contains(name))
            names << name;
    return names;
}

Shown shownResults(const FailingCalculation& c) {
    QList<QWidget*> results;
    for (const QString& name : resultNames(c))
        if (auto* w = controlOf<QWidget>(resultsWindowOf(c), qPrintable(name)))
            results << w;
    QList<QObject*> report;
    // The report command is looked for in the calculation's own window, even when the results show
    // in another.
    if (c.report)
        if (QObject* r = commandOf(c.window, c.report))
            report << r;
    return shown(results, report);
}

// Every box and list of the windows that is no result of the calculation,
// with its text.
QList<std::pair<QWidget*, QString>> otherInputs(const FailingCalculation& c) {
    QList<std::pair<QWidget*, QString>> out;
    const QStringList results = resultNames(c);
    const auto add = [&](ui::Form* window, bool showsResults) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            // Unnamed widgets and Qt's own qt_ parts are skipped; results are left out only in the
            // window that shows them, so with a separate results window every box of the input
            // window counts.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || (showsResults && results.contains(name)))
                continue;
            // A box that is a list's own part is the list's text.
            if ((qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) ||
                qobject_cast<QComboBox*>(w))
                out << std::pair{w, textOf(w)};
        }
    };
    add(formOf(c.window), !c.resultsWindow);
    if (c.resultsWindow)
        add(formOf(c.resultsWindow), true);
    return out;
}

// Performs the good inputs and starts the calculation: no warning, the
// worked results, the report offered.
void expectGood(const FailingCalculation& c) {
    int prompts = 0;
    for (const Step& s : c.good) {
        perform(c.window, s);
        // Each Answer or Cancel step stands for one input prompt the calculation must open.
        prompts += s.kind == Step::Kind::Answer || s.kind == Step::Kind::Cancel;
    }
    start(c.window, c.calculate);
    int notes = 0, asked = 0, saves = 0;
    // All boxes the fake dialogs hold are counted, those opened by steps since their last reset
    // included.
    for (const Box& b : dialogs().boxes) {
        if (b.kind == Box::Message) {
            ++notes;
            EXPECT_NE(b.title, QStringLiteral("UYARI")) << b.text.toStdString();
        }
        asked += b.kind == Box::Input;
        saves += b.kind == Box::Save;
    }
    EXPECT_EQ(notes, c.goodNotes) << "message boxes of the good calculation";
    EXPECT_EQ(asked, prompts) << "prompts of the good calculation";
    EXPECT_EQ(saves, 0);
    for (const Result& r : c.results)
        if (auto* w = controlOf<QWidget>(resultsWindowOf(c), r.control)) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(r.text)) << r.control;
        }
    if (c.report)
        if (QObject* r = commandOf(c.window, c.report)) {
            EXPECT_EQ(isEnabled(r), c.goodOffersReport) << "the report after the good calculation";
        }
}

} // namespace

// Windows' test programs that run no table of calculations link this too.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FailedCalculation);

TEST_P(FailedCalculation, LeavesNoResultOfEarlierInputs) {
    const FailingCalculation& c = GetParam();
    FakeDialogs& d = dialogs();
    formOf(c.window)->showWindow();
    for (const Step& s : c.prepare)
        perform(c.window, s);
    // The standard a failed calculation must return to: every result empty and the report, when
    // there is one, not offered.
    const Shown fresh = shownResults(c);
    ASSERT_EQ(fresh.texts, QStringList(fresh.texts.size(), QString())) << "results on the fresh window";
    ASSERT_EQ(fresh.enabled, QList<bool>(c.report ? 1 : 0, false)) << "a report on the fresh window";

    expectGood(c);
    if (HasFailure())
        return;

    // The failing inputs go on top of the good run's results, so the warning must clear what the
    // earlier inputs left.
    d.reset();
    for (const Step& s : c.failing)
        perform(c.window, s);
    // Read before the calculation starts, so the checks see whether the failing run rewrote any
    // other input.
    const QList<std::pair<QWidget*, QString>> others = otherInputs(c);
    expectWarned([&] { start(c.window, c.calculate); }, c.warning, [&] {
        EXPECT_EQ(shownResults(c), fresh);
        for (const auto& [other, text] : others)
            EXPECT_EQ(textOf(other), text) << other->objectName().toStdString();
    });
    if (!d.boxes.empty()) {
        EXPECT_EQ(d.last().title, QString::fromUtf8(c.warningTitle));
    }
    // Boxes the failing steps typed into must keep what was typed.
    for (const Step& s : c.failing)
        if (s.kind == Step::Kind::Type)
            if (auto* box = controlOf<QLineEdit>(c.window, s.control)) {
                EXPECT_EQ(box->text(), QString::fromUtf8(s.text)) << s.control << " as typed";
            }

    // The failure must not leave the window unable to calculate.
    d.reset();
    expectGood(c);
}

} // namespace testing_support
