#pragma once
// What window tests do as a user would: type, open, press, look at colours
// and at the bytes of a written report.
#include "support/fake_dialogs.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTextLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace wh {

// Types into a box as a user would, through its key filter, replacing what it held.
inline void type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}
inline void type(QLineEdit* box, const char* text) { type(box, QString::fromUtf8(text)); }

// Selects what a box shows and types over it, all by the user's hand (a
// result box the program filled, typed over).
inline void typeOver(QLineEdit* box, const char* text) {
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
}

// Where a user clicks an option: on its round mark.
inline QPoint markOf(const QRadioButton* option) {
    QStyleOptionButton look;
    look.initFrom(option);
    look.text = option->text();
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option).center();
}

// A user's click with the mouse on an option's round mark; a click that
// misses the option fails the test.
inline void clickMark(QRadioButton* option) {
    QSignalSpy clicked(option, &QAbstractButton::clicked);
    QTest::mouseClick(option, Qt::LeftButton, {}, markOf(option));
    ASSERT_EQ(clicked.count(), 1) << option->objectName().toStdString() << ": the click missed the option";
}

inline QStringList texts(const QList<QLineEdit*>& boxes) {
    QStringList t;
    for (QLineEdit* b : boxes)
        t << b->text();
    return t;
}

inline QSet<QString> set(std::initializer_list<const char*> names) {
    QSet<QString> s;
    for (const char* n : names)
        s.insert(QString::fromLatin1(n));
    return s;
}

inline bool isRed(const QWidget* w) { return ui::backColor(w) == ui::vbColor(255); }
inline bool isGreen(const QWidget* w) { return ui::backColor(w) == ui::vbColor(32768); }
inline bool isWindowColour(const QWidget* w) { return ui::backColor(w) == ui::systemWindowColor(); }

// While it lives, a fault of the program (an exception other than CalcError
// met by a calculation) is recorded here instead of failing the test.
struct RecordedFaults {
    QStringList what;
    ui::FaultHandler previous = ui::setFaultHandler([this](const QString& w) { what << w; });
    RecordedFaults() = default;
    RecordedFaults(const RecordedFaults&) = delete;
    RecordedFaults& operator=(const RecordedFaults&) = delete;
    ~RecordedFaults() { ui::setFaultHandler(std::move(previous)); }
};

// While it lives, every calculation meets a fault of the program (a
// std::logic_error "a bug") inside its guard, before its first step: a bug in
// a window's steps without an exception passing through the toolkit.
struct FaultingCalculations {
    ui::StepCheck previous = ui::setStepCheck([] { throw std::logic_error("a bug"); });
    FaultingCalculations() = default;
    FaultingCalculations(const FaultingCalculations&) = delete;
    FaultingCalculations& operator=(const FaultingCalculations&) = delete;
    ~FaultingCalculations() { ui::setStepCheck(std::move(previous)); }
};

// Presses a button that warns, and returns the names of those boxes that
// were painted red while the warning stood.
inline QStringList redWhileWarned(QAbstractButton* button, std::initializer_list<QLineEdit*> boxes) {
    QStringList red;
    testing_support::dialogs().whileOpen = [&](const testing_support::Box&) {
        for (QLineEdit* b : boxes)
            if (isRed(b))
                red << b->objectName();
    };
    ui::press(button);
    testing_support::dialogs().whileOpen = nullptr;
    return red;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Puts `bytes` in place of what the file held; false when not all of them
// were written.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}
inline std::string readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

// Report lines as a Turkish system writes them: ISO-8859-9, CR LF after each.
inline std::string turkishBytes(const std::vector<std::string>& lines) {
    struct Letter {
        const char* utf8;
        char byte;
    };
    const Letter letters[] = {{"ğ", '\xF0'}, {"Ğ", '\xD0'}, {"ı", '\xFD'}, {"İ", '\xDD'}, {"ş", '\xFE'},
                              {"Ş", '\xDE'}, {"ç", '\xE7'}, {"Ç", '\xC7'}, {"ü", '\xFC'}, {"Ü", '\xDC'},
                              {"ö", '\xF6'}, {"Ö", '\xD6'}};
    std::string out;
    for (std::string line : lines) {
        for (const Letter& l : letters)
            for (size_t at; (at = line.find(l.utf8)) != std::string::npos;)
                line.replace(at, std::string(l.utf8).size(), 1, l.byte);
        out += line + "\r\n";
    }
    return out;
}

// The window, loaded and shown.
template <class T>
T* openShown() {
    auto* f = ui::form<T>();
    f->showWindow();
    return f;
}

// A control of a window by name and kind, or null where the window has no
// such control: for a script that asks which kind a named control is. A
// test that knows what it looks for takes ui::control, which stops with the
// name.
template <class T>
T* controlOrNull(const QString& window, const QString& name) {
    return ui::form(window)->findChild<T*>(name);
}

inline QAbstractButton* buttonOf(const char* window, const char* name) {
    return ui::control<QAbstractButton>(QString::fromLatin1(window), QString::fromLatin1(name));
}

// Presses a main-menu button and returns the window it opened.
inline ui::Form* openFromMainMenu(const char* button, const char* window) {
    ui::form(QStringLiteral("Form1"))->showWindow();
    ui::press(buttonOf("Form1", button));
    return ui::form(QString::fromLatin1(window));
}

// The names, among `names`, of the controls of `window` that are not hidden.
inline QSet<QString> shownAmong(ui::Form* window, std::initializer_list<const char*> names) {
    QSet<QString> shown;
    for (const char* n : names)
        if (auto* w = window->findChild<QWidget*>(QString::fromLatin1(n)); w && !w->isHidden())
            shown.insert(QString::fromLatin1(n));
    return shown;
}

// Each menu item opens the quantity converter beside the window on its tab;
// the window's return to the main menu closes the converter again.
inline void checkConverterMenu(std::initializer_list<std::pair<QAction*, int>> items, QAbstractButton* back) {
    for (const auto& [item, tab] : items) {
        item->trigger();
        ui::Form* conv = ui::form("Form10");
        EXPECT_TRUE(conv->isVisible());
        EXPECT_EQ(conv->findChild<QTabWidget*>("SSTab1")->currentIndex(), tab) << item->objectName().toStdString();
    }
    ui::press(back);
    EXPECT_FALSE(ui::form("Form10")->isVisible());
}

// The lines a text wrapped at blanks to `width` is drawn in, as they stand
// (a line break the text asks for ends its line as a line separator).
inline QStringList wrappedLines(QString text, const QFont& font, int width) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace wh

// A window built by another part of the program; until it is in, the test
// that needs it is skipped.
#define SKIP_UNLESS_REGISTERED(name)                                                \
    do {                                                                            \
        if (!ui::Registry::has(QStringLiteral(name)))                               \
            GTEST_SKIP() << name " is not built into this program yet";             \
    } while (0)
