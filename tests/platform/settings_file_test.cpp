#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "support/child_process.h"
#include "support/window_helpers.h"  // readable texts in failure messages

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

namespace sf = platform::settings_file;

// A file as a user may have it: other sections before and after, a comment,
// a key the program does not know.
const QByteArray kFile = "[Pencereler]\n"
                         "Konum=@Point(10 20)\n"
                         "\n"
                         "[KAYIT]\n"
                         "; elle eklendi\n"
                         "KURULUMYAPILDIMI=1\n"
                         "PROGRAMKACDEFACALISTI=41\n"
                         "sDecimal=\",\"\n"
                         "\n"
                         "[Son]\n"
                         "A=\"; b\"\n";

// A save changes the lines of its own keys and nothing else of the file.
TEST(SettingsFile, ASaveRewritesOnlyItsOwnLines) {
    struct Case {
        const char* what;
        QByteArray file;
        sf::Values values;
        QByteArray expected;
    };
    const Case cases[] = {
        {"a key in place", kFile, {{"PROGRAMKACDEFACALISTI", "42"}},
         QByteArray(kFile).replace("PROGRAMKACDEFACALISTI=41", "PROGRAMKACDEFACALISTI=42")},
        {"a new key after the section's last line", kFile, {{"YENI", "7"}},
         QByteArray(kFile).replace("sDecimal=\",\"\n", "sDecimal=\",\"\nYENI=7\n")},
        {"two keys in one save", kFile, {{"KURULUMYAPILDIMI", "2"}, {"sDecimal", "."}},
         QByteArray(kFile).replace("KURULUMYAPILDIMI=1", "KURULUMYAPILDIMI=2").replace("sDecimal=\",\"", "sDecimal=.")},
        {"no file yet", "", {{"PROGRAMKACDEFACALISTI", "1"}}, "[KAYIT]\nPROGRAMKACDEFACALISTI=1\n"},
        {"a file without the section", "[Son]\nA=1", {{"KURULUMYAPILDIMI", "1"}},
         "[Son]\nA=1\n\n[KAYIT]\nKURULUMYAPILDIMI=1\n"},
        {"lines ending in CR LF", "[KAYIT]\r\nA=1\r\n", {{"A", "2"}, {"B", "3"}}, "[KAYIT]\r\nA=2\r\nB=3\r\n"},
        {"the same value again", kFile, {{"KURULUMYAPILDIMI", "1"}}, kFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sf::With(c.file, QStringLiteral("KAYIT"), c.values).toStdString(), c.expected.toStdString());
    }
}

// What the toolkit's INI reader gives for every key of a file of these
// bytes ("KAYIT/A", "A" for a key before the first section): its text.
std::map<QString, QString> toolkitKeys(const QByteArray& bytes) {
    static QTemporaryDir dir;
    static int n = 0;
    // A file of its own each time: the toolkit keeps what it read of a file.
    const QString path = dir.filePath(QStringLiteral("elle%1.ini").arg(n++));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {{QStringLiteral("<not written>"), QString()}};
    f.close();
    const QSettings qt(path, QSettings::IniFormat);
    std::map<QString, QString> keys;
    for (const QString& key : qt.allKeys())
        keys[key] = qt.value(key).toString();
    return keys;
}

// What the toolkit's INI reader gives for `key` of `section` (of [KAYIT]
// unless given) in a file of these bytes: its text, or nullopt when it finds
// no such key.
std::optional<QString> toolkitRead(const QByteArray& bytes, const QString& key,
                                   const QString& section = QStringLiteral("KAYIT")) {
    const std::map<QString, QString> keys = toolkitKeys(bytes);
    const auto found = keys.find(section.isEmpty() ? key : section + u'/' + key);
    return found == keys.end() ? std::nullopt : std::optional<QString>(found->second);
}

// A file written by hand in another editor reads as the toolkit's reader
// reads it: each row's value is worked out from the reader's rules and
// checked against the toolkit's reader itself.
TEST(SettingsFile, HandEditedFilesReadAsTheToolkitReadsThem) {
    struct Case {
        const char* what;
        QByteArray file;
        const char* key;
        std::optional<QString> value;  // nullopt: the key is not found
        const char* section = "KAYIT";
    };
    const std::optional<QString> absent;
    const Case cases[] = {
        // A byte-order mark before the first section is no part of it.
        {"a byte-order mark", "\xEF\xBB\xBF[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nPROGRAMKACDEFACALISTI=41\r\n",
         "KURULUMYAPILDIMI", "1"},
        {"a byte-order mark, the next key", "\xEF\xBB\xBF[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nPROGRAMKACDEFACALISTI=41\r\n",
         "PROGRAMKACDEFACALISTI", "41"},
        // A lone CR ends a line as LF and CR LF do.
        {"CR-only line ends", "[KAYIT]\rKURULUMYAPILDIMI=1\rPROGRAMKACDEFACALISTI=41\r", "PROGRAMKACDEFACALISTI", "41"},
        {"CR-only, no line end at the end", "[KAYIT]\rKURULUMYAPILDIMI=1\rPROGRAMKACDEFACALISTI=41",
         "KURULUMYAPILDIMI", "1"},
        {"mixed line ends", "[KAYIT]\r\nA=1\rB=2\nC=3", "B", "2"},
        // ";" outside quotes starts a comment, after a section name too.
        {"a comment after the section", "[KAYIT] ; ayarlar\nPROGRAMKACDEFACALISTI=41\n", "PROGRAMKACDEFACALISTI",
         "41"},
        {"a comment after a quoted value", "[KAYIT]\nsDecimal=\",\" ; yorum\n", "sDecimal", ","},
        {"a comment after a plain value", "[KAYIT]\nPROGRAMKACDEFACALISTI=41 ; elle\n", "PROGRAMKACDEFACALISTI", "41"},
        {"a \";\" inside quotes", "[KAYIT]\nA=\"x;y\"\n", "A", "x;y"},
        {"comment lines and blank lines", "; baş\n\n[KAYIT]\n\n  ; A=1\n\n  A=2\n", "A", "2"},
        {"a commented-out key", "[KAYIT]\n;KURULUMYAPILDIMI=1\n", "KURULUMYAPILDIMI", absent},
        // "#" starts no comment: the line is the key "# KURULUMYAPILDIMI".
        {"\"#\" before a key", "[KAYIT]\n# KURULUMYAPILDIMI=1\n", "KURULUMYAPILDIMI", absent},
        {"\"#\" after a value", "[KAYIT]\nA=1 # bir\n", "A", "1 # bir"},
        // Blanks around names and around a value do not count; quoted ones do.
        {"blanks and tabs around", "[ KAYIT ]\n\t PROGRAMKACDEFACALISTI \t=\t 41 \t\n", "PROGRAMKACDEFACALISTI", "41"},
        {"blanks inside quotes", "[KAYIT]\nA=\" 4 \"\n", "A", " 4 "},
        {"quoted parts joined", "[KAYIT]\nA= \"x\" y \"z\" \n", "A", "xy z"},
        {"an empty value", "[KAYIT]\nA=\n", "A", ""},
        // Names are case-sensitive.
        {"the section in small letters", "[kayit]\nPROGRAMKACDEFACALISTI=41\n", "PROGRAMKACDEFACALISTI", absent},
        {"the key in small letters", "[KAYIT]\nprogramkacdefacalisti=41\n", "PROGRAMKACDEFACALISTI", absent},
        // A section name ends at "]" or at the line's end.
        {"text after \"]\"", "[KAYIT] eski\nA=1\n", "A", "1"},
        {"no \"]\"", "[KAYIT\nA=1\n", "A", "1"},
        {"a key before any section", "A=5\n[KAYIT]\n", "A", absent},
        // Section "" holds the keys before the first section and those of
        // [General].
        {"a key before any section, in none", "A=5\n[KAYIT]\nA=4\n", "A", "5", ""},
        {"a key of [General]", "[KAYIT]\nA=4\n[General]\nA=5\n", "A", "5", ""},
        {"the section twice", "[KAYIT]\nA=1\n[Son]\nA=5\n[KAYIT]\nA=2\n", "A", "2"},
        {"a key twice in the first appearance", "[KAYIT]\nA=1\nA=3\n[Son]\nB=1\n", "A", "3"},
        // Escapes, and lines carried on.
        {"escapes", "[KAYIT]\nA=\\x41\\101\\t\\q\n", "A", "AA\t"},
        {"a backslash before the line end", "[KAYIT]\nA=4\\\n1\n", "A", "41"},
        {"a quoted line end", "[KAYIT]\nA=\"4\n1\"\n", "A", "4\n1"},
        {"an escaped key name", "[KAYIT]\n%41=7\n", "A", "7"},
        // A "," outside quotes makes a list, which is no text.
        {"an unquoted comma", "[KAYIT]\nsDecimal=,\n", "sDecimal", ""},
        {"a list", "[KAYIT]\nA=1, 2\n", "A", ""},
        // Values of the toolkit's own types.
        {"a text in its type", "[KAYIT]\nA=@String(41)\n", "A", "41"},
        {"a doubled @", "[KAYIT]\nA=@@41\n", "A", "@41"},
        {"a point", "[KAYIT]\nA=@Point(1 2)\n", "A", ""},
        {"a point of three numbers", "[KAYIT]\nA=@Point(1 2 3)\n", "A", "@Point(1 2 3)"},
        {"no value", "[KAYIT]\nA=@Invalid()\n", "A", ""},
        {"UTF-8", "[KAYIT]\nA=ı\n", "A", "ı"},
        // Values packed by the toolkit's writer: type, then contents.
        {"a packed text", "[KAYIT]\nA=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0\\x34\\0\\x31)\n", "A", "41"},
        {"a packed number", "[KAYIT]\nA=@Variant(\\0\\0\\0\\x2\\0\\0\\0)\\0)\n", "A", "41"},
        // 135 in the older numbering is a single-precision number: 0x42240000 = 41.0.
        {"a packed number, older numbering", "[KAYIT]\nA=@Variant(\\0\\0\\0\\x87\\x42\\x24\\0\\0)\n", "A", "41"},
        {"a packed list of a text", "[KAYIT]\nA=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)\n",
         "A", ""},
        {"a packed list of lists", "[KAYIT]\nA=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\t\\0\\0\\0\\0)\n", "A", ""},
        {"a packed map", "[KAYIT]\nA=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\x61\\0\\0\\0\\x2\\0\\0\\0\\x1)\n", "A",
         ""},
        {"a packed value of a value", "[KAYIT]\nA=@Variant(\\0\\0\\0)\\0\\0\\0\\x2\\0\\0\\0\\x5)\n", "A", ""},
        {"a packed value of a type by name", "[KAYIT]\nA=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4Yok\\0\\0\\0\\0\\x1)\n", "A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString key = QString::fromUtf8(c.key);
        const QString section = QString::fromUtf8(c.section);
        const std::optional<QString> ours = sf::Read(c.file, section, key);
        EXPECT_EQ(ours, c.value);
        EXPECT_EQ(ours, toolkitRead(c.file, key, section));
    }
}

// A save into a file: the bytes it gives, and the toolkit's reader finds
// each saved value in them.
struct SaveCase {
    const char* what;
    QByteArray file;
    sf::Values values;
    QByteArray expected;
};

QByteArray expectSaved(const SaveCase& c) {
    const QByteArray saved = sf::With(c.file, QStringLiteral("KAYIT"), c.values);
    EXPECT_EQ(saved.toStdString(), c.expected.toStdString());
    for (const auto& [key, value] : c.values)
        EXPECT_EQ(toolkitRead(saved, key), value) << key.toStdString();
    return saved;
}

// Saving into a hand-edited file: the program's own lines change, every
// other byte stays, and the toolkit reads the saved values. A new line ends
// as the file's first line does, so a file with CR-only line ends gets CR
// (its editor shows no stray LF; a rewritten line keeps its own CR anyway).
TEST(SettingsFile, ASaveIntoAHandEditedFileKeepsItsForm) {
    const SaveCase cases[] = {
        {"byte-order mark and CR LF", "\xEF\xBB\xBF[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nPROGRAMKACDEFACALISTI=41\r\n",
         {{"PROGRAMKACDEFACALISTI", "42"}, {"sDecimal", "."}},
         "\xEF\xBB\xBF[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nPROGRAMKACDEFACALISTI=42\r\nsDecimal=.\r\n"},
        {"CR-only line ends", "[Son]\rA=1\r\r[KAYIT]\rPROGRAMKACDEFACALISTI=41\r",
         {{"PROGRAMKACDEFACALISTI", "42"}, {"KURULUMYAPILDIMI", "1"}},
         "[Son]\rA=1\r\r[KAYIT]\rPROGRAMKACDEFACALISTI=42\rKURULUMYAPILDIMI=1\r"},
        {"CR-only without the section", "[Son]\rA=1", {{"KURULUMYAPILDIMI", "1"}},
         "[Son]\rA=1\r\r[KAYIT]\rKURULUMYAPILDIMI=1\r"},
        {"a comment after the section", "[KAYIT] ; ayarlar\nKURULUMYAPILDIMI=1\n\n[Son]\nA=1\n",
         {{"PROGRAMKACDEFACALISTI", "1"}},
         "[KAYIT] ; ayarlar\nKURULUMYAPILDIMI=1\nPROGRAMKACDEFACALISTI=1\n\n[Son]\nA=1\n"},
        {"comments after values", "[KAYIT]\n  PROGRAMKACDEFACALISTI = 41 ; elle\nsDecimal=\",\" ; yorum\n",
         {{"PROGRAMKACDEFACALISTI", "42"}, {"sDecimal", "."}},
         "[KAYIT]\n  PROGRAMKACDEFACALISTI=42 ; elle\nsDecimal=. ; yorum\n"},
        {"a comment line closing the section", "[KAYIT]\nA=1\n; son satır\n\n[Son]\n", {{"B", "2"}},
         "[KAYIT]\nA=1\n; son satır\nB=2\n\n[Son]\n"},
        {"no line end at the end", "[KAYIT]\r\nA=1", {{"B", "3"}}, "[KAYIT]\r\nA=1\r\nB=3\r\n"},
        // The empty line before the new section ends in a CR too: an LF
        // right after the lone CR would make one CR LF of the two, the
        // user's line end changed and the empty line gone.
        {"LF, the last line ending in a lone CR", "[Son]\nA=1\r", {{"KURULUMYAPILDIMI", "1"}},
         "[Son]\nA=1\r\r[KAYIT]\nKURULUMYAPILDIMI=1\n"},
        {"LF, a comment last, ending in a lone CR", "[Son]\r\nA=1\n; son\r", {{"KURULUMYAPILDIMI", "1"}},
         "[Son]\r\nA=1\n; son\r\r\n[KAYIT]\r\nKURULUMYAPILDIMI=1\r\n"},
        // The new key's lone CR before the empty LF line would make one
        // CR LF of the two: it ends in LF, and the empty line stays.
        {"a lone CR first, an empty LF line after the section", "[KAYIT]\rA=1\n\n[Son]\nB=1\n", {{"C", "1"}},
         "[KAYIT]\rA=1\nC=1\n\n[Son]\nB=1\n"},
        {"a lone CR first, an empty LF line after the header", "[Son]\rB=1\r[KAYIT]\n\nA=\"açık\n", {{"C", "1"}},
         "[Son]\rB=1\r[KAYIT]\nC=1\n\nA=\"açık\n"},
        // The blanks stay a line of their own: the new header starts a line.
        {"blanks without a line end at the end", "[Son]\nA=1\n\t", {{"KURULUMYAPILDIMI", "1"}},
         "[Son]\nA=1\n\t\n[KAYIT]\nKURULUMYAPILDIMI=1\n"},
        {"a value over two lines", "[KAYIT]\nA=\"4\n1\"\nB=1\n", {{"A", "5"}}, "[KAYIT]\nA=5\nB=1\n"},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {{"A", "1"}}, "\xEF\xBB\xBF[KAYIT]\nA=1\n"},
        {"the section twice", "[KAYIT]\nA=1\n[Son]\nA=5\n[KAYIT]\nB=1\n", {{"A", "2"}, {"C", "3"}},
         "[KAYIT]\nA=2\n[Son]\nA=5\n[KAYIT]\nB=1\nC=3\n"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectSaved(c);
    }
}

// A new key after a line that runs on (an open quote, a backslash at its
// end) would be joined to that line by the reader: the key lost, that line's
// value changed, and the next start adding it again. It goes where it reads
// as a line of its own, right after the section's header or, where that
// line runs on itself, in the section written anew at the top; every other
// key reads as before, and the same save again changes nothing.
TEST(SettingsFile, ANewKeyReadsBackAsALineOfItsOwn) {
    struct Case {
        const char* what;
        QByteArray file;
        sf::Values values;
        QByteArray expected;
    };
    const Case cases[] = {
        {"an open quote on the section's last line", "[KAYIT]\nKURULUMYAPILDIMI=1\nNot=\"açık\n",
         {{"PROGRAMKACDEFACALISTI", "1"}}, "[KAYIT]\nPROGRAMKACDEFACALISTI=1\nKURULUMYAPILDIMI=1\nNot=\"açık\n"},
        // The quote runs on over the next section, which the reader does not see.
        {"an open quote before another section", "[KAYIT]\nNot=\"açık\n\n[Son]\nA=1\n", {{"PROGRAMKACDEFACALISTI", "1"}},
         "[KAYIT]\nPROGRAMKACDEFACALISTI=1\nNot=\"açık\n\n[Son]\nA=1\n"},
        // A key rewritten in place right where the new one goes.
        {"an open quote, a key in place after the header", "[KAYIT]\nKURULUMYAPILDIMI=0\nNot=\"açık\n",
         {{"KURULUMYAPILDIMI", "1"}, {"sDecimal", "."}}, "[KAYIT]\nsDecimal=.\nKURULUMYAPILDIMI=1\nNot=\"açık\n"},
        {"a backslash at the end of a value", "[KAYIT]\nKURULUMYAPILDIMI=1\nYedek=C:\\Yedek\\\n",
         {{"PROGRAMKACDEFACALISTI", "1"}}, "[KAYIT]\nPROGRAMKACDEFACALISTI=1\nKURULUMYAPILDIMI=1\nYedek=C:\\Yedek\\\n"},
        {"a backslash at the end of the file, CR LF", "[KAYIT]\r\nYedek=C:\\Yedek\\", {{"PROGRAMKACDEFACALISTI", "1"}},
         "[KAYIT]\r\nPROGRAMKACDEFACALISTI=1\r\nYedek=C:\\Yedek\\"},
        {"no section yet, an open quote at the end", "[Son]\nA=\"açık\n", {{"KURULUMYAPILDIMI", "1"}, {"sDecimal", "."}},
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\n\n[Son]\nA=\"açık\n"},
        // Comments at the top stay first; keys before any section stay in none.
        {"no section yet, keys before any section", "; ayarlar\nA=1\nB=\"açık\n", {{"KURULUMYAPILDIMI", "1"}},
         "; ayarlar\n[KAYIT]\nKURULUMYAPILDIMI=1\n\n[General]\nA=1\nB=\"açık\n"},
        // The header's own line runs on: the keys after it are part of it.
        {"an open quote on the header's line", "[KAYIT] \"\nKURULUMYAPILDIMI=1\n", {{"PROGRAMKACDEFACALISTI", "1"}},
         "[KAYIT]\nPROGRAMKACDEFACALISTI=1\n\n[KAYIT] \"\nKURULUMYAPILDIMI=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray saved = sf::With(c.file, QStringLiteral("KAYIT"), c.values);
        EXPECT_EQ(saved.toStdString(), c.expected.toStdString());
        std::map<QString, QString> others = toolkitKeys(saved);
        for (const auto& [key, value] : c.values) {
            EXPECT_EQ(toolkitRead(saved, key), value) << key.toStdString();
            EXPECT_EQ(sf::Read(saved, QStringLiteral("KAYIT"), key), value) << key.toStdString();
            others.erase(QStringLiteral("KAYIT/") + key);
        }
        std::map<QString, QString> before = toolkitKeys(c.file);
        for (const auto& value : c.values)
            before.erase(QStringLiteral("KAYIT/") + value.first);
        EXPECT_EQ(others, before);
        EXPECT_EQ(sf::With(saved, QStringLiteral("KAYIT"), c.values).toStdString(), saved.toStdString());
    }
}

// A stray quote or a backslash at the end of one of the program's lines, as
// a hand edit leaves it, makes the reader join the lines after it to that
// value. A save of that key rewrites its own line only: the lines the reader
// had joined stay as they were and read as lines of their own again, a key of
// the save among them rewritten in place, and the same save again changes
// nothing. Lines that show no key and no section, only other text, are the
// rest of a value written over several lines: it is rewritten whole, as
// before.
TEST(SettingsFile, ASaveRewritesOnlyTheOwnLineOfAValueThatRunsOn) {
    const sf::Values setup = {{"KURULUMYAPILDIMI", "1"}, {"sDecimal", "."}};
    const SaveCase cases[] = {
        // The quote runs on to the end: the run count, the symbol and the
        // next section are all part of the setup's value.
        {"a stray quote on the setup line",
         "[KAYIT]\nKURULUMYAPILDIMI=1\"\nsDecimal=,\nPROGRAMKACDEFACALISTI=41\n\n[Son]\nA=1\n", setup,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=41\n\n[Son]\nA=1\n"},
        // The count reads "" (the symbol's comma makes a list of it), so a
        // start saves 1.
        {"a trailing backslash on the run count, CR LF",
         "[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nPROGRAMKACDEFACALISTI=41\\\r\nsDecimal=,\r\n", {{"PROGRAMKACDEFACALISTI", "1"}},
         "[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nPROGRAMKACDEFACALISTI=1\r\nsDecimal=,\r\n"},
        // Both: the symbol's backslash lies inside the setup's open quote.
        {"a stray quote, then a trailing backslash",
         "[KAYIT]\nKURULUMYAPILDIMI=1\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=41\n; elle\n[Son]\nA=1\n", setup,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=41\n; elle\n[Son]\nA=1\n"},
        // The same file when the setup is declined: the count, hidden in the
        // setup's value, is added where it reads, the damaged line kept.
        {"a stray quote, then a trailing backslash, the run count",
         "[KAYIT]\nKURULUMYAPILDIMI=1\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=41\n; elle\n[Son]\nA=1\n",
         {{"PROGRAMKACDEFACALISTI", "1"}},
         "[KAYIT]\nPROGRAMKACDEFACALISTI=1\nKURULUMYAPILDIMI=1\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=41\n; elle\n[Son]\nA=1\n"},
        // The next section's header was part of the count's value: A is in
        // [Son] again.
        {"a trailing backslash before the next section",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=41\\\n[Son]\nA=1\n", {{"PROGRAMKACDEFACALISTI", "1"}},
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=1\n[Son]\nA=1\n"},
        // Only the line end is inside the quote: the count reads "41\n".
        {"a stray quote on the file's last line", "[KAYIT]\nPROGRAMKACDEFACALISTI=41\"\n", {{"PROGRAMKACDEFACALISTI", "42"}},
         "[KAYIT]\nPROGRAMKACDEFACALISTI=42\n"},
        // The stray quote pairs with the first of the symbol's quotes; its
        // second runs on to the end.
        {"a stray quote before a quoted symbol", "[KAYIT]\nKURULUMYAPILDIMI=1\"\nsDecimal=\",\"\nPROGRAMKACDEFACALISTI=41\n",
         setup, "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=41\n"},
        // A comment line ends a value carried on by a backslash: the key's
        // line ends before it, and is not joined to it.
        {"a trailing backslash before a comment line", "[KAYIT]\nKURULUMYAPILDIMI=1\\\n; elle\nsDecimal=,\n", setup,
         "[KAYIT]\nKURULUMYAPILDIMI=1\n; elle\nsDecimal=.\n"},
        // Inside a quote a ";" starts no comment: the value runs on over the
        // comment line to the end. A comment line is no rest of a value: the
        // key's own line is rewritten, "; elle" stays a line of its own, and
        // the symbol goes after it.
        {"a stray quote before comment lines only", "[KAYIT]\nKURULUMYAPILDIMI=1\"\n; elle\n", setup,
         "[KAYIT]\nKURULUMYAPILDIMI=1\n; elle\nsDecimal=.\n"},
        // A second stray quote closes the first: the lines stay, and that one
        // now runs on as it would alone (over the setup line).
        {"two stray quotes", "[KAYIT]\nPROGRAMKACDEFACALISTI=41\"\nsDecimal=.\"\nKURULUMYAPILDIMI=1\n",
         {{"PROGRAMKACDEFACALISTI", "1"}}, "[KAYIT]\nPROGRAMKACDEFACALISTI=1\nsDecimal=.\"\nKURULUMYAPILDIMI=1\n"},
        // The first pairs with a quoted value of the user's; the second is on
        // a line of the same save.
        {"two stray quotes around a quoted value",
         "[KAYIT]\nKURULUMYAPILDIMI=1\"\nKullanici=\"a b\"\nsDecimal=,\"\nPROGRAMKACDEFACALISTI=41\n", setup,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nKullanici=\"a b\"\nsDecimal=.\nPROGRAMKACDEFACALISTI=41\n"},
        // The stray quote pairs with the one of "x;y": the value ends at the
        // ";", the rest of that line a comment.
        {"a stray quote before a quoted \";\"", "[KAYIT]\nKURULUMYAPILDIMI=1\"\nB=\"x;y\"\nsDecimal=,\n", setup,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nB=\"x;y\"\nsDecimal=.\n"},
        // As "a value over two lines" with a quote, above.
        {"a value over two lines by a backslash", "[KAYIT]\nA=4\\\n1\nB=1\n", {{"A", "5"}}, "[KAYIT]\nA=5\nB=1\n"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray saved = expectSaved(c);
        EXPECT_EQ(sf::With(saved, QStringLiteral("KAYIT"), c.values).toStdString(), saved.toStdString());
    }
}

const sf::OneLineKeys kOwn{platform::kSection, platform::kProgramKeys};

// The program's own keys are read as they are saved, one line each: a stray
// quote or a backslash at the end of one of their lines in their section
// joins no line after it to the value, and the lines after it are lines of
// their own, a section header of the user's among them. The toolkit's
// reader joins them; each row gives what it reads too, checked against it.
// A line of the user's runs on as the toolkit's reader runs it on, over a
// line of the program's keys too.
TEST(SettingsFile, TheProgramsKeysReadOneLineEach) {
    struct Case {
        const char* what;
        QByteArray file;
        const char* section;
        const char* key;
        std::optional<QString> ours, toolkit;  // nullopt: the key is not found
    };
    const std::optional<QString> absent;
    // The symbol's backslash: [Diger] and its count are the user's.
    const QByteArray diger = "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\\\n[Diger]\nPROGRAMKACDEFACALISTI=5\n";
    const Case cases[] = {
        {"a backslash on the symbol, the count under a header after it", diger, "KAYIT", "PROGRAMKACDEFACALISTI",
         absent, "5"},
        {"a backslash on the symbol, the header after it", diger, "Diger", "PROGRAMKACDEFACALISTI", "5", absent},
        // ",\\\n[Diger]" for the toolkit: a list, no text.
        {"a backslash on the symbol, the symbol", diger, "KAYIT", "sDecimal", "", ""},
        {"a backslash on the count, a line after it", "[KAYIT]\nPROGRAMKACDEFACALISTI=7\\\n1\n", "KAYIT",
         "PROGRAMKACDEFACALISTI", "7", "71"},
        {"a backslash on the count, CR LF", "[KAYIT]\r\nPROGRAMKACDEFACALISTI=41\\\r\nsDecimal=.\r\n", "KAYIT",
         "PROGRAMKACDEFACALISTI", "41", "41sDecimal=."},
        {"a backslash on the count, the key after it", "[KAYIT]\r\nPROGRAMKACDEFACALISTI=41\\\r\nsDecimal=.\r\n", "KAYIT",
         "sDecimal", ".", absent},
        // The quote closes at the line's end; for the toolkit it runs on to
        // the end of the file, line ends and all.
        {"a stray quote on the count, a note after it", "[KAYIT]\nPROGRAMKACDEFACALISTI=5\"\n# not: sayac elle\n",
         "KAYIT", "PROGRAMKACDEFACALISTI", "5", "5\n# not: sayac elle\n"},
        {"a quote left open before the comma", "[KAYIT]\nsDecimal=\",\nPROGRAMKACDEFACALISTI=41\n", "KAYIT", "sDecimal",
         ",", ",\nPROGRAMKACDEFACALISTI=41\n"},
        {"a quote left open before the comma, the count after it", "[KAYIT]\nsDecimal=\",\nPROGRAMKACDEFACALISTI=41\n",
         "KAYIT", "PROGRAMKACDEFACALISTI", "41", absent},
        // A line of the user's that runs on takes the program's line into
        // its value, for both readers.
        {"an open quote of the user's above the symbol", "[KAYIT]\nNot=\"açık\nsDecimal=.\n", "KAYIT", "sDecimal", absent,
         absent},
        {"a backslash of the user's above the setup", "[KAYIT]\nYedek=C:\\Yedek\\\nKURULUMYAPILDIMI=1\n", "KAYIT",
         "KURULUMYAPILDIMI", absent, absent},
        // In another section the program's key names are the user's keys:
        // the setup's line after it is in [Diger] too.
        {"a backslash on a count in another section", "[Diger]\nPROGRAMKACDEFACALISTI=5\\\n[KAYIT]\nKURULUMYAPILDIMI=1\n",
         "Diger", "PROGRAMKACDEFACALISTI", "5[KAYIT]", "5[KAYIT]"},
        {"a backslash on a count in another section, the setup after it",
         "[Diger]\nPROGRAMKACDEFACALISTI=5\\\n[KAYIT]\nKURULUMYAPILDIMI=1\n", "KAYIT", "KURULUMYAPILDIMI", absent,
         absent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString section = QString::fromUtf8(c.section);
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(sf::Read(c.file, section, key, kOwn), c.ours);
        EXPECT_EQ(sf::Read(c.file, section, key), c.toolkit);
        EXPECT_EQ(toolkitRead(c.file, key, section), c.toolkit);
    }
    // As written: the backslash is the user's, kept.
    EXPECT_EQ(sf::WrittenValue(diger, "KAYIT", "sDecimal", kOwn), QByteArray(",\\"));
}

// A save of the program's keys finds them where it reads them: a count under
// a header of the user's is the user's line, and stays byte for byte; the
// program's count goes into [KAYIT], where both readers take it for a line
// of its own (after the symbol's backslash the toolkit's reader would join
// it to the symbol). A line of the program's with a stray mark is rewritten
// at its own line, the lines after it kept.
TEST(SettingsFile, ASaveOfTheProgramsKeysKeepsTheLinesAfterAStrayMark) {
    const SaveCase cases[] = {
        {"a backslash on the symbol above a section of the user's",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\\\n[Diger]\nPROGRAMKACDEFACALISTI=5\n", {{"PROGRAMKACDEFACALISTI", "1"}},
         "[KAYIT]\nPROGRAMKACDEFACALISTI=1\nKURULUMYAPILDIMI=1\nsDecimal=,\\\n[Diger]\nPROGRAMKACDEFACALISTI=5\n"},
        {"a stray quote on the count above a section of the user's", "[KAYIT]\nPROGRAMKACDEFACALISTI=5\"\n[Diger]\nA=1\n",
         {{"PROGRAMKACDEFACALISTI", "6"}}, "[KAYIT]\nPROGRAMKACDEFACALISTI=6\n[Diger]\nA=1\n"},
        // The new line goes after the section's last line where that ends
        // cleanly.
        {"a backslash on the setup, the symbol last", "[KAYIT]\nKURULUMYAPILDIMI=1\\\nsDecimal=.\n[Son]\nA=1\n",
         {{"PROGRAMKACDEFACALISTI", "1"}}, "[KAYIT]\nKURULUMYAPILDIMI=1\\\nsDecimal=.\nPROGRAMKACDEFACALISTI=1\n[Son]\nA=1\n"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray saved = sf::With(c.file, "KAYIT", c.values, kOwn);
        EXPECT_EQ(saved.toStdString(), c.expected.toStdString());
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(sf::Read(saved, "KAYIT", key, kOwn), value) << key.toStdString();
        EXPECT_EQ(sf::With(saved, "KAYIT", c.values, kOwn).toStdString(), saved.toStdString());
    }
}

// A packed value of 40 000 levels, each inside the next: of lists (some
// 680 KB as the toolkit's writer escapes it) or of values of values. A
// reader that unpacks it level by level overflows the stack, the toolkit's
// among them. A count holds neither: it reads as "" at once, the keys around
// it read, and a save rewrites it in place.
struct NestedCase {
    const char* what;
    QByteArray level, innermost;  // as the toolkit's writer escapes them
};
const NestedCase kNested[] = {
    {"lists", "\\0\\0\\0\\t\\0\\0\\0\\x1", "\\0\\0\\0\\t\\0\\0\\0\\0"},
    {"values", "\\0\\0\\0)", "\\0\\0\\0\\x2\\0\\0\\0\\x5"},
};

// In a process of its own: an overflow would end the test program, and the
// large blocks would change the heap that the start's memory test expects
// as the start leaves it. Prints what it reads, then what it saves.
const testing_support::ChildStep nestedStep("a packed value nested without end", [] {
    for (const NestedCase& c : kNested) {
        const QByteArray file = "[KAYIT]\nKURULUMYAPILDIMI=1\nPROGRAMKACDEFACALISTI=@Variant(" + c.level.repeated(40000) +
                                c.innermost + ")\nsDecimal=\",\"\n";
        std::printf("%s:", c.what);
        for (const char* key : {"KURULUMYAPILDIMI", "PROGRAMKACDEFACALISTI", "sDecimal"})
            std::printf(" [%s]", qPrintable(sf::Read(file, "KAYIT", key).value_or(QStringLiteral("<none>"))));
        std::printf("\n%s", sf::With(file, "KAYIT", {{"PROGRAMKACDEFACALISTI", "1"}}).constData());
    }
    return 0;
});

TEST(SettingsFile, APackedValueNestedWithoutEndReadsAsNoText) {
    const testing_support::ChildRun run = testing_support::runChild("a packed value nested without end");
    ASSERT_TRUE(run.finished) << "the reader overflowed the stack";
    EXPECT_EQ(run.exitCode, 0);
    QString expected;
    for (const NestedCase& c : kNested)
        expected += QString::fromLatin1(c.what) +
                    QStringLiteral(": [1] [] [,]\n[KAYIT]\nKURULUMYAPILDIMI=1\nPROGRAMKACDEFACALISTI=1\nsDecimal=\",\"\n");
    EXPECT_EQ(run.output.toStdString(), expected.toStdString());
}

TEST(SettingsFile, ReadsTheValueOfItsSectionOnly) {
    EXPECT_EQ(sf::Read(kFile, "KAYIT", "PROGRAMKACDEFACALISTI"), QStringLiteral("41"));
    EXPECT_EQ(sf::Read(kFile, "KAYIT", "sDecimal"), QStringLiteral(","));
    EXPECT_EQ(sf::Read(kFile, "Son", "A"), QStringLiteral("; b"));
    EXPECT_EQ(sf::Read(kFile, "KAYIT", "A"), std::nullopt);
    EXPECT_EQ(sf::Read(kFile, "Pencereler", "sDecimal"), std::nullopt);
    EXPECT_EQ(sf::Read("[KAYIT]\nA=1\nA=2\n", "KAYIT", "A"), QStringLiteral("2"));
    EXPECT_EQ(sf::Read("[KAYIT]\n A = 5 \n", "KAYIT", "A"), QStringLiteral("5"));
    EXPECT_EQ(sf::Read("[KAYIT]\nA=\n", "KAYIT", "A"), QString());
}

// The program reads what the toolkit's INI writer writes, and the toolkit
// reads what the program writes: every value survives both ways.
TEST(SettingsFile, ValuesCrossBetweenTheToolkitsReaderAndWriter) {
    const QStringList values = {"1", "41", ".", ",", ";", "=", "\"", "\\", " x ", "ı", "a,b", "", "-3", "1e300"};
    QTemporaryDir dir;
    int n = 0;
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        // A file of its own per value: the toolkit keeps what it read of a file.
        const QString path = dir.filePath(QStringLiteral("ayar%1.ini").arg(n++));
        {
            QSettings qt(path, QSettings::IniFormat);
            qt.setValue(QStringLiteral("KAYIT/K"), v);
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(sf::Read(f.readAll(), "KAYIT", "K"), v);
        f.close();

        const QByteArray ours = sf::With({}, "KAYIT", {{"K", v}});
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ours);
        f.close();
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("KAYIT/K")).toString(), v) << ours.toStdString();
        EXPECT_EQ(sf::Read(ours, "KAYIT", "K"), v);
    }
}

} // namespace
