#include "platform/settings_file.h"
#include "support/window_helpers.h"  // readable texts in failure messages

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

// What the toolkit's INI reader gives for `key` of [KAYIT] in a file of
// these bytes: its text, or nullopt when it finds no such key.
std::optional<QString> toolkitRead(const QByteArray& bytes, const QString& key) {
    static QTemporaryDir dir;
    static int n = 0;
    // A file of its own each time: the toolkit keeps what it read of a file.
    const QString path = dir.filePath(QStringLiteral("elle%1.ini").arg(n++));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QStringLiteral("<not written>");
    f.close();
    const QSettings qt(path, QSettings::IniFormat);
    const QString name = QStringLiteral("KAYIT/") + key;
    return qt.contains(name) ? std::optional<QString>(qt.value(name).toString()) : std::nullopt;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString key = QString::fromUtf8(c.key);
        const std::optional<QString> ours = sf::Read(c.file, QStringLiteral("KAYIT"), key);
        EXPECT_EQ(ours, c.value);
        EXPECT_EQ(ours, toolkitRead(c.file, key));
    }
}

// Saving into a hand-edited file: the program's own lines change, every
// other byte stays, and the toolkit reads the saved values. A new line ends
// as the file's first line does, so a file with CR-only line ends gets CR
// (its editor shows no stray LF; a rewritten line keeps its own CR anyway).
TEST(SettingsFile, ASaveIntoAHandEditedFileKeepsItsForm) {
    struct Case {
        const char* what;
        QByteArray file;
        sf::Values values;
        QByteArray expected;
    };
    const Case cases[] = {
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
        {"a value over two lines", "[KAYIT]\nA=\"4\n1\"\nB=1\n", {{"A", "5"}}, "[KAYIT]\nA=5\nB=1\n"},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {{"A", "1"}}, "\xEF\xBB\xBF[KAYIT]\nA=1\n"},
        {"the section twice", "[KAYIT]\nA=1\n[Son]\nA=5\n[KAYIT]\nB=1\n", {{"A", "2"}, {"C", "3"}},
         "[KAYIT]\nA=2\n[Son]\nA=5\n[KAYIT]\nB=1\nC=3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray saved = sf::With(c.file, QStringLiteral("KAYIT"), c.values);
        EXPECT_EQ(saved.toStdString(), c.expected.toStdString());
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(toolkitRead(saved, key), value) << key.toStdString();
    }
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

// Files of earlier versions were written by the toolkit's INI writer, and
// the toolkit must read what the program writes: every value survives both
// ways.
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
