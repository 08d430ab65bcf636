#include "platform/settings_file.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
