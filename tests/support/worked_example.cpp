/*
 * Drives one worked example through the program's windows twice, once with "." and once with ","
 * stored as the decimal symbol, and checks that both runs show the same numbers. The step
 * factories build Step values that run() replays in order: it acts on named controls, queues
 * answers for the fake dialogs, and processes events and polling timers after every step. run()
 * then collects text lines from the windows it watched, every box shown and every report saved.
 * checkBothSymbols() matches those lines index by index, expecting the "," run to equal the "."
 * run with commaForm applied, except for pinned lists and fixed texts.
 */
#include "support/worked_example.h"

#include "platform/settings_store.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/picture_box.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest/QTest>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace worked {

using testing_support::dialogs;

// Steps that need no control, text or row leave those members empty; the index stays -1 unless a
// factory sets it.
Step show(const char* window) { return {Step::Kind::Show, QString::fromUtf8(window), {}, {}}; }
Step type(const char* window, const char* box, const char* keys) {
    return {Step::Kind::Type, QString::fromUtf8(window), QString::fromUtf8(box), QString::fromUtf8(keys)};
}
Step pick(const char* window, const char* list, int index) {
    return {Step::Kind::Pick, QString::fromUtf8(window), QString::fromUtf8(list), {}, index};
}
Step press(const char* window, const char* button) {
    return {Step::Kind::Press, QString::fromUtf8(window), QString::fromUtf8(button), {}};
}
Step trigger(const char* window, const char* action) {
    return {Step::Kind::Trigger, QString::fromUtf8(window), QString::fromUtf8(action), {}};
}
Step answer(const char* text) { return {Step::Kind::Answer, {}, {}, QString::fromUtf8(text)}; }
// The answer travels as an int in index and is cast back to ui::MsgAnswer when the step runs.
Step reply(ui::MsgAnswer a) { return {Step::Kind::Reply, {}, {}, {}, int(a)}; }
Step saveAs(const char* fileName) { return {Step::Kind::SaveAs, {}, {}, QString::fromUtf8(fileName)}; }
Step tab(const char* window, const char* tabs, int index) {
    return {Step::Kind::Tab, QString::fromUtf8(window), QString::fromUtf8(tabs), {}, index};
}
Step look(const char* window) { return {Step::Kind::Look, QString::fromUtf8(window), {}, {}}; }
Step expect(const char* window, const char* control, const char* commaText) {
    return {Step::Kind::Expect, QString::fromUtf8(window), QString::fromUtf8(control), QString::fromUtf8(commaText)};
}
Step expectMessage(const char* commaText) { return {Step::Kind::ExpectMessage, {}, {}, QString::fromUtf8(commaText)}; }
Step entries(const char* window, const char* list, const char* items) {
    return {Step::Kind::Entries, QString::fromUtf8(window), QString::fromUtf8(list), QString::fromUtf8(items)};
}
Step tick() { return {Step::Kind::Tick, {}, {}, {}}; }
Step click(const char* window, const char* control) {
    return {Step::Kind::Click, QString::fromUtf8(window), QString::fromUtf8(control), {}};
}

namespace {

// Only ASCII 0 to 9 count, so commaForm swaps a symbol only between such digits.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The menus only open other windows (their number tools answer in boxes,
// which are compared) and show a clock and a scrolling text: they are not
// compared as windows.
const std::set<QString> kMenus = {QStringLiteral("Form1"), QStringLiteral("Form2"), QStringLiteral("Form23"),
                                  QStringLiteral("Form40")};

// Entry texts in row order; callers join them with "|" to form one comparable string.
QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Gives names such as "#ffffff/#000000" (back/fore), so a colour that signals a verdict shows up
// in the compared line.
QString colourOf(const QWidget* w) {
    return ui::backColor(w).name() + QLatin1Char('/') + ui::foreColor(w).name();
}

// Every text a control shows, with what it says about the numbers: its
// colours (a verdict), whether it is shown, and which entry is chosen.
void describe(QWidget* window, QStringList& out) {
    // Lines are emitted in findChildren order, which must be the same in both runs, because
    // checkBothSymbols compares them by position.
    const QString w = window->objectName();
    out << w + QStringLiteral(" caption: ") + window->windowTitle();
    for (QWidget* c : window->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        // Unnamed children and Qt's own "qt_" internals are skipped; only named controls are
        // compared.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QString head = w + QLatin1Char('.') + name + (c->isHidden() ? QStringLiteral(" (hidden)") : QString());
        if (auto* box = qobject_cast<QLineEdit*>(c)) {
            // The line edit inside an editable combo box is skipped because the combo's own line
            // already reports its current text.
            if (qobject_cast<QComboBox*>(box->parentWidget()))
                continue;
            out << head + QStringLiteral(" = ") + box->text() + QStringLiteral(" [") + colourOf(box) + QLatin1Char(']');
        } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
            out << head + QStringLiteral(" = ") + combo->currentText() + QStringLiteral(" #") +
                       QString::number(combo->currentIndex()) + QStringLiteral(" of ") +
                       itemsOf(combo).join(QLatin1Char('|'));
        } else if (auto* list = qobject_cast<QListWidget*>(c)) {
            out << head + QStringLiteral(" = #") + QString::number(list->currentRow()) + QStringLiteral(" of ") +
                       itemsOf(list).join(QLatin1Char('|'));
        } else if (auto* label = qobject_cast<QLabel*>(c)) {
            out << head + QStringLiteral(" = ") + label->text() + QStringLiteral(" [") + colourOf(label) + QLatin1Char(']');
        } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            out << head + QStringLiteral(" = ") + button->text() +
                       (button->isCheckable() ? (button->isChecked() ? QStringLiteral(" (on)") : QStringLiteral(" (off)"))
                                              : QString()) +
                       (button->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        } else if (auto* group = qobject_cast<QGroupBox*>(c)) {
            out << head + QStringLiteral(" = ") + group->title();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
            QStringList captions;
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
            out << head + QStringLiteral(" = #") + QString::number(tabs->currentIndex()) + QStringLiteral(" of ") +
                       captions.join(QLatin1Char('|'));
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(c)) {
            out << head + QStringLiteral(" = ") + plain->toPlainText();
        } else if (auto* rich = qobject_cast<QTextEdit*>(c)) {
            out << head + QStringLiteral(" = ") + rich->toPlainText();
        } else if (auto* picture = qobject_cast<ui::PictureBox*>(c)) {
            QStringList texts;
            for (const ui::PictureBox::Shape& s : picture->shapes())
                if (s.kind == ui::PictureBox::Shape::Text)
                    texts << s.text;
            out << head + QStringLiteral(" draws ") + texts.join(QLatin1Char('|'));
        }
    }
}

QString boxLine(const testing_support::Box& b) {
    // b.kind indexes this table, so Box kinds map to message, input and save in that order. A line
    // reads like: message box "UYARI": text (file).
    static const char* const kinds[] = {"message", "input", "save"};
    return QStringLiteral("%1 box \"%2\": %3%4")
        .arg(QLatin1String(kinds[b.kind]), b.title, b.text,
             b.fileName.isEmpty() ? QString() : QStringLiteral(" (") + b.fileName + QLatin1Char(')'));
}

void tickAll() {
    // Two rounds, checking isTicking() again each time, so a timer that another timer's tick
    // starts also ticks before the next step.
    for (int round = 0; round < 2; ++round)
        for (ui::Form* f : ui::Registry::loaded())
            for (ui::PollingTimer* t : f->findChildren<ui::PollingTimer*>())
                if (t->isTicking())
                    t->tick();
}

// Looks up a control of type T and records a failure when it is missing, so the caller can skip
// the action and keep running the remaining steps.
template <class T>
T* find(const Step& s, Outcome& o) {
    T* c = wh::controlOrNull<T>(s.window, s.control);
    if (!c)
        o.failures << QStringLiteral("no control %1.%2 of the expected kind").arg(s.window, s.control);
    return c;
}

// Starts each run from nothing: no loaded windows, no queued dialog answers or recorded boxes, and
// an empty temp directory for reports.
void fresh(bool comma) {
    ui::Registry::reset();
    // Lets the windows removed by the registry reset finish going away before the dialogs and
    // files are cleared.
    testing_support::processEvents();
    dialogs().reset();
    QDir(testing_support::tempDir()).removeRecursively();
    QDir().mkpath(testing_support::tempDir());
    // As a user has it: the symbol stored in the program's settings.
    platform::SaveSetting(platform::kAppName, platform::kSection, platform::kDecimalKey,
                          comma ? QStringLiteral(",") : QStringLiteral("."));
    // The symbol is applied only after the setting is saved, so ApplyNumberSymbols reads the value
    // just written.
    platform::WaitForSettingsSaved();
    platform::ApplyNumberSymbols();
}

} // namespace

// The original text is tested on both sides while the copy is written, so one swap never affects
// the next. For example, "1,234.5" becomes "1.234,5". Symbols at either end, or next to a
// non-digit as in ".5" or "x.y", stay as they are.
QString commaForm(const QString& pointText) {
    QString out = pointText;
    for (qsizetype i = 1; i + 1 < out.size(); ++i) {
        if (!isDigit(pointText[i - 1]) || !isDigit(pointText[i + 1]))
            continue;
        if (pointText[i] == QLatin1Char('.'))
            out[i] = QLatin1Char(',');
        else if (pointText[i] == QLatin1Char(','))
            out[i] = QLatin1Char('.');
    }
    return out;
}

Outcome run(const Example& example, bool comma) {
    fresh(comma);
    Outcome o;
    // Windows in first-seen order; their controls are described in this order after the steps, so
    // both runs list the same windows in the same order.
    std::vector<QString> watched;
    std::vector<QString> files;
    // Empty names (steps without a window), the menu windows and repeats are never added.
    const auto watch = [&](const QString& window) {
        if (!window.isEmpty() && !kMenus.count(window) &&
            std::find(watched.begin(), watched.end(), window) == watched.end())
            watched.push_back(window);
    };
    for (const Step& s : example.steps) {
        using K = Step::Kind;
        switch (s.kind) {
        case K::Show:
            watch(s.window);
            ui::form(s.window)->showWindow();
            break;
        case K::Type:
            watch(s.window);
            if (auto* box = find<QLineEdit>(s, o)) {
                // Clearing first means the typed keys replace what the box held. keyClicks sends
                // them as key events, so the box's key filter sees each one.
                box->selectAll();
                box->del();
                QTest::keyClicks(box, s.text);
            }
            break;
        case K::Pick:
            watch(s.window);
            // A list box is tried before a combo box; only the combo lookup records a failure when
            // neither exists.
            if (auto* list = wh::controlOrNull<QListWidget>(s.window, s.control))
                list->setCurrentRow(s.index);
            else if (auto* combo = find<QComboBox>(s, o))
                combo->setCurrentIndex(s.index);
            break;
        case K::Press:
            watch(s.window);
            if (auto* button = find<QAbstractButton>(s, o)) {
                // Check boxes toggle through click(). Option buttons and command buttons go
                // through ui::press.
                if (button->isCheckable() && !qobject_cast<QRadioButton*>(button))
                    button->click();
                else
                    ui::press(button);
            }
            break;
        case K::Trigger:
            watch(s.window);
            if (auto* action = wh::controlOrNull<QAction>(s.window, s.control))
                action->trigger();
            else
                o.failures << QStringLiteral("no menu item %1.%2").arg(s.window, s.control);
            break;
        // Answer, Reply and SaveAs only queue a response with the fake dialogs; it must come
        // before the step that opens the box, and boxes take queued answers in order.
        case K::Answer:
            dialogs().answerInput(s.text);
            break;
        case K::Reply:
            dialogs().answerMessage(ui::MsgAnswer(s.index));
            break;
        // The path is kept so the saved report is read and added to the lines after all steps.
        case K::SaveAs: {
            const QString path = testing_support::tempDir() + QLatin1Char('/') + s.text;
            files.push_back(path);
            dialogs().answerSave(path);
            break;
        }
        case K::Tab:
            watch(s.window);
            if (auto* tabs = find<QTabWidget>(s, o))
                tabs->setCurrentIndex(s.index);
            break;
        case K::Look:
            watch(s.window);
            break;
        // The step's text is written for ","; under "." commaForm turns it back, since swapping
        // twice restores the text.
        case K::Expect: {
            watch(s.window);
            // The swap is its own inverse: under "." the comma form swapped back.
            const QString expected = comma ? s.text : commaForm(s.text);
            // The lookup order matters when names collide: a line edit wins over a label, a label
            // over a combo, a combo over a button.
            QString shown;
            if (auto* box = wh::controlOrNull<QLineEdit>(s.window, s.control))
                shown = box->text();
            else if (auto* label = wh::controlOrNull<QLabel>(s.window, s.control))
                shown = label->text();
            else if (auto* combo = wh::controlOrNull<QComboBox>(s.window, s.control))
                shown = combo->currentText();
            else if (auto* button = wh::controlOrNull<QAbstractButton>(s.window, s.control))
                shown = button->text();
            else
                o.failures << QStringLiteral("no control %1.%2 to look at").arg(s.window, s.control);
            if (shown != expected)
                o.failures << QStringLiteral("%1.%2 shows \"%3\", expected \"%4\"").arg(s.window, s.control, shown, expected);
            break;
        }
        case K::ExpectMessage: {
            // Only the latest message box counts; earlier ones still appear in the lines through
            // dialogs().boxes.
            const std::vector<testing_support::Box> messages = dialogs().messages();
            const QString expected = comma ? s.text : commaForm(s.text);
            if (messages.empty())
                o.failures << QStringLiteral("no message box shown, expected \"%1\"").arg(expected);
            else if (messages.back().text != expected)
                o.failures << QStringLiteral("the message box shows \"%1\", expected \"%2\"").arg(messages.back().text, expected);
            break;
        }
        // Entries are compared exactly as written under both symbols, with no commaForm, because
        // they are fixed program texts.
        case K::Entries: {
            watch(s.window);
            QString shown;
            if (auto* list = wh::controlOrNull<QListWidget>(s.window, s.control))
                shown = itemsOf(list).join(QLatin1Char('|'));
            else if (auto* combo = find<QComboBox>(s, o))
                shown = itemsOf(combo).join(QLatin1Char('|'));
            if (shown != s.text)
                o.failures << QStringLiteral("%1.%2 lists \"%3\", expected \"%4\"").arg(s.window, s.control, shown, s.text);
            break;
        }
        // Does nothing by itself: the processEvents and tickAll that follow every step do the
        // ticking.
        case K::Tick:
            break;
        case K::Click:
            watch(s.window);
            if (auto* w = find<QWidget>(s, o))
                QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
            break;
        }
        // Runs after every step so signals, deferred work and timer ticks settle before the next
        // step looks at any control.
        testing_support::processEvents();
        tickAll();
    }
    // Windows closed by the end of the example are left out of the lines.
    for (const QString& w : watched)
        if (ui::Registry::isLoaded(w))
            describe(ui::form(w), o.lines);
    for (const testing_support::Box& b : dialogs().boxes) {
        o.lines << boxLine(b);
        // A warning box titled "UYARI" fails the run unless the example sets warns; it is still
        // listed among the lines either way.
        if (b.kind == testing_support::Box::Message && b.title == QLatin1String("UYARI") && !example.warns)
            o.failures << QStringLiteral("warning: ") + b.text;
    }
    // A report that cannot be opened counts as not written. Its bytes split on '\n', so a file
    // ending in a newline adds one empty last line.
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            o.failures << QStringLiteral("no report written to ") + path;
            continue;
        }
        // The report's bytes, one line each, as Latin-1: the digits and
        // symbols compared are ASCII in any character set.
        for (const QByteArray& line : f.readAll().split('\n'))
            o.lines << QStringLiteral("report: ") + QString::fromLatin1(line);
    }
    // An answer still queued means a step expected a box that the program never opened.
    if (dialogs().pending())
        o.failures << QStringLiteral("an answer was given to a box that never came");
    dialogs().reset();
    return o;
}

// Runs "." first, then ","; failures from each run are reported separately and do not stop the
// test.
void checkBothSymbols(const Example& example) {
    const Outcome point = run(example, false);
    const Outcome comma = run(example, true);
    // WORKED_EXAMPLE_DUMP=1 prints what both runs showed, to write an example.
    if (qEnvironmentVariableIsSet("WORKED_EXAMPLE_DUMP"))
        for (const Outcome* o : {&point, &comma})
            for (const QString& line : o->lines)
                std::fprintf(stderr, "%s %s\n", o == &point ? "[.]" : "[,]", line.toUtf8().constData());
    for (const QString& f : point.failures)
        ADD_FAILURE() << "with \".\" in force: " << f.toStdString();
    for (const QString& f : comma.failures)
        ADD_FAILURE() << "with \",\" in force: " << f.toStdString();
    // When the line counts differ, no index-by-index comparison is possible, so this assertion
    // ends the check.
    ASSERT_EQ(point.lines.size(), comma.lines.size()) << "the two runs showed different controls or boxes";
    // The lists whose entries the example pins read the same under either symbol.
    QStringList pinned;
    // The trailing space in the prefix keeps "W.List1 " from matching a line for "W.List10".
    for (const Step& s : example.steps)
        if (s.kind == Step::Kind::Entries)
            pinned << s.window + QLatin1Char('.') + s.control + QLatin1Char(' ');
    const auto isPinned = [&pinned](const QString& line) {
        return std::any_of(pinned.begin(), pinned.end(), [&line](const QString& p) { return line.startsWith(p); });
    };
    // Each "," line must equal the "." line at the same index with commaForm applied, or equal it
    // exactly if it comes from a pinned list.
    for (qsizetype i = 0; i < point.lines.size(); ++i) {
        if (isPinned(point.lines[i])) {
            EXPECT_EQ(comma.lines[i].toStdString(), point.lines[i].toStdString()) << "a list of fixed entries";
            continue;
        }
        QString wanted = commaForm(point.lines[i]);
        // commaForm also swaps symbols inside fixed texts, so their swapped form is put back. For
        // example, with fixed text "1.2.3", "see 1.2.3" becomes "see 1,2,3" and is restored to
        // "see 1.2.3".
        for (const QString& fixed : example.fixedTexts)
            if (point.lines[i].contains(fixed))
                wanted.replace(commaForm(fixed), fixed);
        EXPECT_EQ(comma.lines[i].toStdString(), wanted.toStdString())
            << "with \".\" in force: " << point.lines[i].toStdString();
    }
    // Back to the test main's symbol for whatever runs next in this test.
    fresh(false);
}

// Every character other than an ASCII letter or digit becomes '_', so "cable 2-a" gives
// "cable_2_a".
std::string ExampleName::operator()(const ::testing::TestParamInfo<Example>& info) const {
    std::string name;
    for (char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace worked
