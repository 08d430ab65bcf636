#include "ui/form.h"
#include "ui/key_filters.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "support/fake_dialogs.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Typing {
    const char* start;     // text in the box before typing
    bool selectAll;        // the whole text selected first
    const char* keys;      // characters typed one by one
    const char* expected;
};

void PrintTo(const Typing& t, std::ostream* os) { *os << '"' << t.start << "\" + \"" << t.keys << '"'; }

// The text as it reads with "," in force.
QString withComma(const char* pointText) { return QString::fromUtf8(pointText).replace(QLatin1Char('.'), QLatin1Char(',')); }

// A filtered box holding `start` (selected whole when asked), after the keys.
QString typedInto(const QString& start, bool selectAll, const char* keys) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.setText(start);
    box.end(false);
    if (selectAll)
        box.selectAll();
    for (const char* k = keys; *k; ++k)
        QTest::keyClick(&box, *k);
    return box.text();
}

class NumericKeyFilterTest : public ::testing::TestWithParam<Typing> {};

TEST_P(NumericKeyFilterTest, TypedCharacters) {
    const Typing& t = GetParam();
    EXPECT_EQ(typedInto(QString::fromUtf8(t.start), t.selectAll, t.keys).toStdString(), t.expected);
}

const Typing kTyping[] = {Typing{"", false, "12", "12"},
                          Typing{"", false, "a", "."},
                          Typing{"", false, ",", "."},
                          Typing{"", false, "-", "."},
                          Typing{"", false, " ", "."},
                          Typing{"", false, "1,5", "1.5"},
                          Typing{"", false, "1.5.", "1.5"},
                          Typing{"12.5", false, "x", "12.5"},
                          // a selected "." would be replaced, but the whole text is tested
                          Typing{"12.5", true, ".", "12.5"},
                          Typing{"12.5", true, "7", "7"},
                          Typing{"", false, "2.5", "2.5"},
                          Typing{"", false, "1,250", "1.250"}};

INSTANTIATE_TEST_SUITE_P(Cases, NumericKeyFilterTest, ::testing::ValuesIn(kTyping));

// The decimal symbol in force decides what a "," or "." becomes: with ","
// the same keys give the same numbers, written with ",".
class NumericKeyFilterCommaTest : public ::testing::TestWithParam<Typing> {};

TEST_P(NumericKeyFilterCommaTest, TypedCharactersGiveTheCommaInForce) {
    const Typing& t = GetParam();
    korvalis::setNumberSymbols({",", "."});
    EXPECT_EQ(typedInto(withComma(t.start), t.selectAll, t.keys), withComma(t.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericKeyFilterCommaTest, ::testing::ValuesIn(kTyping));

TEST(NumericKeyFilter, BackspaceAlwaysWorks) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.setText(QStringLiteral("1.5"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("1"));
}

// A paste lands as the number it is or not at all: the rule of typed keys
// would turn "1.234,5" into 1.2345 and "-5" into .5.
struct Pasting {
    const char* start;
    bool selectAll;
    const char* clipboard;
    const char* expected;
    int maxLength = 32767;
};

void PrintTo(const Pasting& p, std::ostream* os) { *os << '"' << p.start << "\" + paste \"" << p.clipboard << '"'; }

// A filtered box holding `start`, after Ctrl+V of the case's clipboard.
QString pastedInto(const Pasting& p, const QString& start) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.setMaxLength(p.maxLength);
    box.setText(start);
    box.end(false);
    if (p.selectAll)
        box.selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(p.clipboard));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    return box.text();
}

class NumericPasteTest : public ::testing::TestWithParam<Pasting> {};

TEST_P(NumericPasteTest, PastedTextLandsAsItsNumberOrNotAtAll) {
    const Pasting& p = GetParam();
    EXPECT_EQ(pastedInto(p, QString::fromUtf8(p.start)).toStdString(), p.expected);
}

const Pasting kPasting[] = {Pasting{"", false, "12,5", "12.5"},
                          Pasting{"", false, " 42 ", "42"},
                          Pasting{"", false, " 12,5\n", "12.5"},
                          Pasting{"", false, ",5", ".5"},
                          Pasting{"", false, "5.", "5."},
                          Pasting{"12", false, "5", "125"},
                          // not one plain number: the box stays as it was
                          Pasting{"", false, "1.234,5", ""},
                          Pasting{"", false, "1,234.5", ""},
                          Pasting{"", false, "1 000", ""},
                          Pasting{"", false, "-5", ""},
                          Pasting{"", false, "1e3", ""},
                          Pasting{"", false, "abc12", ""},
                          Pasting{"", false, ".", ""},
                          Pasting{"7", false, "abc", "7"},
                          Pasting{"0.8", true, "abc", "0.8"},
                          Pasting{"1.5", false, "", "1.5"},
                          // a second point would make it another number
                          Pasting{"1.5", false, ",3", "1.5"},
                          Pasting{"1.5", true, "2,5", "2.5"},
                          // longer than the box takes: refused, not cut
                          Pasting{"", false, "1234567", "", 5},
                          Pasting{"123", false, "456", "123", 5},
                          Pasting{"12", false, "345", "12345", 5},
                          Pasting{"123.4", true, "12345", "12345", 5}};

INSTANTIATE_TEST_SUITE_P(Cases, NumericPasteTest, ::testing::ValuesIn(kPasting));

class NumericPasteCommaTest : public ::testing::TestWithParam<Pasting> {};

TEST_P(NumericPasteCommaTest, PastedNumberTakesTheCommaInForce) {
    const Pasting& p = GetParam();
    korvalis::setNumberSymbols({",", "."});
    EXPECT_EQ(pastedInto(p, withComma(p.start)), withComma(p.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericPasteCommaTest, ::testing::ValuesIn(kPasting));

// A number prompt reads "," and "." alike as the decimal point, under either
// symbol, and hands the caller the answer written with the one in force.
TEST(PromptForNumber, CommaAndPointAreTheDecimalPointUnderEitherSymbol) {
    struct Case {
        bool comma;
        const char* answer;
        const char* text;
        double value;
    };
    const Case cases[] = {{false, "45,5", "45.5", 45.5}, {false, "45.5", "45.5", 45.5},
                          {true, "45,5", "45,5", 45.5},  {true, "45.5", "45,5", 45.5},
                          {true, "1e3", "1e3", 1000},    {true, " 12 ", "12", 12},
                          // A pasted answer: the white space around it goes, as in the boxes.
                          {false, "12\n", "12", 12},     {true, "\t2,5\r\n", "2,5", 2.5},
                          {false, "\n 7.5 \n", "7.5", 7.5}};
    for (const Case& c : cases) {
        korvalis::setNumberSymbols(c.comma ? korvalis::NumberSymbols{",", "."} : korvalis::NumberSymbols{".", ","});
        testing_support::dialogs().answerInput(QString::fromUtf8(c.answer));
        EXPECT_EQ(ui::PromptText(QStringLiteral("?")), QString::fromUtf8(c.text)) << c.answer;
        testing_support::dialogs().answerInput(QString::fromUtf8(c.answer));
        EXPECT_EQ(ui::PromptForNumber(QStringLiteral("?")), c.value) << c.answer;
    }
    // Two separators stay unreadable, as they are under ".", and so does a
    // line end inside the answer.
    korvalis::setNumberSymbols({",", "."});
    for (const char* unreadable : {"1.234,5", "12\n34", "12\r\n34"}) {
        testing_support::dialogs().answerInput(QString::fromUtf8(unreadable));
        EXPECT_THROW(ui::PromptForNumber(QStringLiteral("?")), korvalis::CalcError) << unreadable;
    }
}

// Ctrl+Z takes back the paste alone, not the typing before or after it.
struct UndoCase {
    const char* typed;   // typed first
    bool erase;          // then all selected and erased with Backspace
    bool selectAll;      // then all selected
    const char* paste;
    const char* after;   // typed after the paste
    std::vector<const char*> undone;  // the text after each Ctrl+Z
};

void PrintTo(const UndoCase& u, std::ostream* os) { *os << '"' << u.typed << "\" + paste \"" << u.paste << '"'; }

class NumericPasteUndoTest : public ::testing::TestWithParam<UndoCase> {};

TEST_P(NumericPasteUndoTest, UndoTakesBackThePasteAlone) {
    const UndoCase& u = GetParam();
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    QTest::keyClicks(&box, QString::fromUtf8(u.typed));
    if (u.erase) {
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
    }
    if (u.selectAll)
        box.selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(u.paste));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&box, QString::fromUtf8(u.after));
    std::vector<std::string> undone;
    for (size_t i = 0; i < u.undone.size(); ++i) {
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        undone.push_back(box.text().toStdString());
    }
    EXPECT_EQ(undone, std::vector<std::string>(u.undone.begin(), u.undone.end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericPasteUndoTest,
                         ::testing::Values(UndoCase{"0.8", false, false, "5", "", {"0.8", ""}},
                                           UndoCase{"0,8", false, false, " 5\n", "", {"0.8", ""}},
                                           UndoCase{"1", false, false, "2", "3", {"12", "1", ""}},
                                           UndoCase{"12", false, true, "7", "", {"12", ""}},
                                           UndoCase{"12", true, false, "5", "", {"", "12"}}));

TEST(NumericKeyFilter, KeysThatTypeNothingKeepTheirMeaning) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.setText(QStringLiteral("12"));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Delete})
        QTest::keyClick(&box, k == Qt::Key_Delete ? Qt::Key_Right : k);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);  // nothing typed yet: nothing to undo
    QTest::keyClick(&box, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12"));

    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    box.end(false);
    QTest::keyClick(&box, '5');
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    // Redo, and the chord that deletes a word, as well.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.text(), QStringLiteral("125"));
    QTest::keyClick(&box, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString());
}

TEST(NumericKeyFilter, ContextMenuPasteIsFiltered) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.show();
    QApplication::clipboard()->setText(QStringLiteral("12,5"));
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &e);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = ui::pasteAction(menu);
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(box.text(), QStringLiteral("12.5"));
    EXPECT_FALSE(box.acceptDrops());
}

TEST(NumericKeyFilter, PasteFromCodeIsNotFiltered) {
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.insert(QStringLiteral("abc"));
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
}

// Text that reaches a box in one piece, sent as the toolkit sends it: a key
// event whose text holds several characters (some input tools send them),
// or what an input method or a compose key commits (no key event carries it).
enum class Way { KeyEvent, Commit };

void arrive(QLineEdit* box, Way way, const QString& text) {
    if (way == Way::KeyEvent) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(box, &e);
    } else {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(box, &e);
    }
}

// Each character goes through the rule of a typed key, in order, as if the
// keys came one by one: the texts are written with "." and read with the
// symbol in force.
struct InOnePiece {
    const char* start;
    const char* text;
    const char* expected;
    bool digitsOnly = false;
    bool selectAll = false;
    int maxLength = 32767;
};

const InOnePiece kInOnePiece[] = {
    {"", "½", "."},             // no digit: the decimal symbol
    {"1.5", "½", "1.5"},        // a second one is refused
    {"1", "2½3", "12.3"},
    {"", "٣4", ".4"},           // a digit of another script is no digit here
    {"1", "½2", "12", true},
    {"", "1e5", "1.5"},
    {"", "2½", "2."},
    {"", "9-", "9."},
    {"", "1,5", "1.5"},
    {"", "1.5.6", "1.56"},
    {"", "1e5", "15", true},
    {"", "2½", "2", true},
    // letters are no digits, whatever script or accent
    {"", "a", "."},
    {"", "é", "."},
    {"7", "a", "7", true},
    {"7", "é", "7", true},
    // over a selection: the first character that lands replaces it, and the
    // decimal symbol is refused while the selected text still holds one
    {"12.5", "7,5", "7.5", false, true},
    {"12.5", "x7", "7", false, true},
    {"12.5", "7x", "7.", false, true},
    // characters that show nothing are dropped, never made the decimal symbol:
    // right-to-left mark, zero-width space, byte order mark, word joiner, a
    // tag character beyond the first plane, a tab, a next-line control
    {"", "\u200F", ""},
    {"", "\u200F12", "12"},
    {"", "1\u200B2", "12"},
    {"", "\uFEFF", ""},
    {"1", "\u2060", "1"},
    {"", "\U000E0041", ""},
    {"", "1\t2", "12"},
    {"", "\u0085", ""},
    {"1", "\u200F5", "15", true},
    // more than the room the box's length limit leaves is refused whole, as
    // a paste is: cut to the room it would be another number
    {"123", "4e56", "123", false, false, 5},   // "4.56" in the room of 2
    {"123", "4e", "1234.", false, false, 5},   // "4." fills the room
    {"123", "45", "12345", false, false, 5},
    {"123", "456", "123", false, false, 5},
    {"123", "4x56", "123", true, false, 5},
    {"123", "4\u200B5", "12345", false, false, 5},  // what is dropped takes no room
    // over a selection the room is the limit less what the box keeps
    {"12.5", "6789", "6789", false, true, 4},
    {"12.5", "67890", "12.5", false, true, 4},
    {"12.5", "6e789", "12.5", false, true, 4},
};

// The text with every character beyond ASCII written as its code point, so
// that one that shows nothing shows in a failure.
std::string escaped(const char* text) {
    std::ostringstream shown;
    shown << '"' << std::hex << std::uppercase << std::setfill('0');
    for (char32_t c : QString::fromUtf8(text).toUcs4()) {
        if (c >= 32 && c < 127)
            shown << char(c);
        else
            shown << "U+" << std::setw(4) << uint32_t(c);
    }
    shown << '"';
    return shown.str();
}

void expectTheRuleOfTypedKeys(Way way) {
    for (const char* decimal : {".", ","}) {
        korvalis::setNumberSymbols({decimal, ""});
        const bool comma = *decimal == ',';
        for (const InOnePiece& c : kInOnePiece) {
            SCOPED_TRACE(std::string("\"") + c.start + "\" + " + escaped(c.text) + " under \"" + decimal + '"');
            QLineEdit box;
            c.digitsOnly ? ui::DigitKeyFilter(&box) : ui::NumericKeyFilter(&box);
            box.setMaxLength(c.maxLength);
            box.setText(comma ? withComma(c.start) : QString::fromUtf8(c.start));
            box.end(false);
            if (c.selectAll)
                box.selectAll();
            arrive(&box, way, QString::fromUtf8(c.text));
            EXPECT_EQ(box.text().toStdString(), (comma ? withComma(c.expected) : QString::fromUtf8(c.expected)).toStdString());
        }
        // A locked box, read-only or disabled, takes nothing.
        for (bool disabled : {false, true}) {
            for (const char* text : {"½1", "1e5", "\u200F1", "15"}) {
                QLineEdit locked;
                ui::NumericKeyFilter(&locked);
                locked.setText(QStringLiteral("34"));
                disabled ? locked.setEnabled(false) : locked.setReadOnly(true);
                arrive(&locked, way, QString::fromUtf8(text));
                EXPECT_EQ(locked.text().toStdString(), "34") << escaped(text) << (disabled ? " disabled" : " read-only");
            }
        }
    }
}

TEST(NumericKeyFilter, CommittedTextPassesTheRuleOfTypedKeys) { expectTheRuleOfTypedKeys(Way::Commit); }

TEST(NumericKeyFilter, KeyEventOfSeveralCharactersPassesTheRuleOfTypedKeys) {
    expectTheRuleOfTypedKeys(Way::KeyEvent);
}

// A chord that would type its character (Ctrl+Alt, as AltGr does, or Meta,
// the Super key; Ctrl+Shift a direction mark) types it as the character
// typed alone: by the rule, or not at all. Sent as a desktop sends it: the
// modifier keys pressed first, then the key with the text it types.
TEST(NumericKeyFilter, AChordTypesOnlyWhatTheRuleAllows) {
    struct Chord {
        const char* name;
        Qt::KeyboardModifiers held;
    };
    const Chord chords[] = {{"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier},
                            {"Meta", Qt::MetaModifier},
                            {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier}};
    struct Key {
        Qt::Key key;
        const char* text;
    };
    const Key keys[] = {{Qt::Key_Minus, "-"},
                        {Qt::Key_Comma, ","},
                        {Qt::Key_Period, "."},
                        {Qt::Key_E, "e"},
                        {Qt::Key_unknown, "\u200Fx"}};
    struct Case {
        const char* start;
        bool digitsOnly;
        const char* typed;  // what the box holds after a chord that types
    };
    for (const char* decimal : {".", ","}) {
        korvalis::setNumberSymbols({decimal, ""});
        const auto shown = [decimal](const char* text) {
            return *decimal == ',' ? withComma(text) : QString::fromUtf8(text);
        };
        for (const Chord& chord : chords) {
            for (const Key& key : keys) {
                const bool mark = key.key == Qt::Key_unknown;
                // The toolkit types nothing for Ctrl+Shift and a character:
                // such a chord keeps the box as it is.
                const bool types = chord.held != (Qt::ControlModifier | Qt::ShiftModifier) || mark;
                for (const Case& c : {Case{"1", false, "1."}, Case{"1.5", false, "1.5"}, Case{"", false, "."},
                                      Case{"1", true, "1"}}) {
                    SCOPED_TRACE(std::string(chord.name) + " " + escaped(key.text) + " into \"" + c.start + "\"" +
                                 (c.digitsOnly ? " digits only" : "") + " under \"" + decimal + '"');
                    QLineEdit box;
                    c.digitsOnly ? ui::DigitKeyFilter(&box) : ui::NumericKeyFilter(&box);
                    box.setText(shown(c.start));
                    box.end(false);
                    QTest::sendKeyEvent(QTest::Click, &box, key.key, QString::fromUtf8(key.text), chord.held);
                    EXPECT_EQ(box.text().toStdString(), shown(types ? c.typed : c.start).toStdString());
                }
            }
        }
    }
}

// A long commit lands whole as one edit: the box changes once (a window that
// follows its box's changes reckons once), and one Ctrl+Z takes it all away.
TEST(NumericKeyFilter, LongCommitLandsAsOneEdit) {
    QString digits;
    for (int i = 0; i < 1024; ++i)
        digits += QStringLiteral("0123456789");
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    ASSERT_GE(box.maxLength(), digits.size());
    QSignalSpy edits(&box, &QLineEdit::textEdited);
    arrive(&box, Way::Commit, digits);
    EXPECT_EQ(box.text(), digits);
    EXPECT_EQ(edits.count(), 1);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString());
}

// Text longer than the box takes (its limit, 32767 characters, less what it
// keeps) is refused whole and at once, by a key event as by a commit: the
// box keeps its text, never the first 32767 digits of another number.
TEST(NumericKeyFilter, TextTooLongForTheBoxIsRefusedWhole) {
    QString digits;
    for (int i = 0; i < 10000; ++i)
        digits += QStringLiteral("0123456789");
    const QString withPoint = QStringLiteral("5,") + digits;
    for (Way way : {Way::KeyEvent, Way::Commit}) {
        for (bool digitsOnly : {false, true}) {
            for (const QString& text : {digits, withPoint}) {
                QLineEdit box;
                digitsOnly ? ui::DigitKeyFilter(&box) : ui::NumericKeyFilter(&box);
                box.setText(QStringLiteral("12"));
                box.end(false);
                QSignalSpy edits(&box, &QLineEdit::textEdited);
                arrive(&box, way, text);
                EXPECT_EQ(box.text().toStdString(), "12") << (way == Way::Commit ? "commit" : "key event") << " of "
                                                          << text.size() << (digitsOnly ? ", digits only" : "");
                EXPECT_EQ(edits.count(), 0);
            }
        }
    }
}

// A locked box (read-only, or disabled as a voltage box that a fixed-voltage
// option holds) takes nothing by keys typed one by one nor by a paste either,
// and tells an input method that it takes no input, so none is switched on
// over it.
TEST(NumericKeyFilter, ALockedBoxTakesNoKeyNorPaste) {
    for (bool digitsOnly : {false, true}) {
        for (bool disabled : {false, true}) {
            SCOPED_TRACE(std::string(disabled ? "disabled" : "read-only") + (digitsOnly ? ", digits only" : ""));
            QLineEdit box;
            digitsOnly ? ui::DigitKeyFilter(&box) : ui::NumericKeyFilter(&box);
            box.setText(QStringLiteral("34"));
            disabled ? box.setEnabled(false) : box.setReadOnly(true);
            // (Key presses alone: a disabled box accepts no other key event.)
            for (char k : std::string("1e5"))
                QTest::keyPress(&box, k);
            QApplication::clipboard()->setText(QStringLiteral("15"));
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QApplication::sendEvent(&box, &paste);
            EXPECT_EQ(box.text(), QStringLiteral("34"));
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QApplication::sendEvent(&box, &query);
            EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
        }
    }
    // Unlocked again, it takes input as before.
    QLineEdit box;
    ui::NumericKeyFilter(&box);
    box.setReadOnly(true);
    box.setReadOnly(false);
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(&box, &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    arrive(&box, Way::Commit, QStringLiteral("1,5"));
    EXPECT_EQ(box.text(), QStringLiteral("1.5"));
}

TEST(DigitKeyFilter, DropsEverythingButDigits) {
    QLineEdit box;
    ui::DigitKeyFilter(&box);
    for (char k : std::string("1a.,-2"))
        QTest::keyClick(&box, k);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    // A paste lands only as digits alone: "3,4" is no whole number.
    for (const char* clip : {"3,4", "-3", "3.", "34"}) {
        QApplication::clipboard()->setText(QString::fromUtf8(clip));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(box.text(), QStringLiteral("1234"));
}

} // namespace
