#include "circuits/Form9.h"
#include "common/number_format.h"
#include "platform/first_run.h"
#include "platform/settings_store.h"
#include "shell/Form1.h"
#include "shell/Form19.h"
#include "support/window_helpers.h"
#include "ui/registry.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using namespace platform;

// A save on the worker thread is seen by the next read at once, and is on
// disk, for the next start of the program, once it is done.
TEST(SettingsStore, BackgroundSaveIsReadBackAndReachesTheDisk) {
    const QString app = QStringLiteral("KORVALİS_TEST");
    for (int run = 1; run <= 3; ++run) {
        const QString before = GetSetting(app, kSection, kRunCounterKey, QStringLiteral("0"));
        SaveSettingInBackground(app, kSection, kRunCounterKey, QString::number(before.toInt() + 1));
        EXPECT_EQ(GetSetting(app, kSection, kRunCounterKey, QString()), QString::number(run));
    }
    SaveSettingInBackground(app, kSection, kRunCounterKey, QStringLiteral("9"));
    WaitForSettingsSaved();
    // The file's own bytes: the toolkit's reader keeps what it read of a
    // file whose size and time look unchanged ("3" and "9" within one tick).
    EXPECT_TRUE(wh::readFile(SettingsFilePath(app)).contains("PROGRAMKACDEFACALISTI=9\n"))
        << wh::readFile(SettingsFilePath(app)).constData();
}

} // namespace

namespace {

using namespace platform;

// A damaged or hand-edited symbol would make every number read and written
// wrong (25 V / 2 A shown as "1215" with "1"): it is ignored for ".".
TEST(SettingsStore, ADecimalSymbolThatCannotBeOneIsIgnored) {
    const struct {
        const char* stored;
        const char* used;
    } cases[] = {
        {"1", "."}, {"abc", "."}, {"..", "."}, {"", "."}, {" ", "."}, {"\t", "."}, {",", ","}, {".", "."},
        // letters and signs: an exponent letter, the Turkish letters, the
        // signs of a number and of its exponent
        {"E", "."}, {"e", "."}, {"D", "."}, {"ş", "."}, {"İ", "."}, {"-", "."}, {"+", "."},
        // what a byte that is not UTF-8 reads as, control characters,
        // invisible ones (a zero-width space, a combining mark, a soft
        // hyphen, a no-break space) and the other dashes and signs
        {"\xEF\xBF\xBD", "."}, {"\x01", "."}, {"\x7F", "."}, {"\u200B", "."}, {"\u0301", "."},
        {"\u00AD", "."}, {"\u00A0", "."}, {"\u2212", "."}, {"\u2013", "."}, {"\u00B1", "."},
        // punctuation that can stand between digits
        {"\u066B", "\u066B"}, {"'", "'"}, {"/", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(SaveSetting(kAppName, kSection, kDecimalKey, QString::fromUtf8(c.stored)));
        EXPECT_EQ(platform::DecimalSymbol(), QString::fromUtf8(c.used));
    }
    // A byte of another character set in the file itself.
    const QString path = SettingsFilePath(kAppName);
    for (const QByteArray& stored : {QByteArray("\xFF"), QByteArray("\xE7"), QByteArray("\x1B")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[KAYIT]\nsDecimal=" + stored + "\n");
        file.close();
        EXPECT_EQ(platform::DecimalSymbol(), QStringLiteral(".")) << stored.toHex().constData();
    }
    SaveSetting(kAppName, kSection, kDecimalKey, QStringLiteral("1"));
    platform::ApplyNumberSymbols();
    auto* f = ui::form<Form9>();
    f->Combo1->setCurrentIndex(0);  // voltage
    f->Combo2->setCurrentIndex(1);  // current
    wh::type(f->Text1, "25");
    wh::type(f->Text2, "2");
    ui::press(f->Command1);
    EXPECT_EQ(wh::texts({f->Text3, f->Text4, f->Text5, f->Text6}), QStringList({"25", "2", "12.5", "50"}));
}

// The symbol as a user writes it by hand in the settings file: a lone ","
// or ".", quoted or not, is that symbol from the next start on; anything
// else is no symbol and "." is used.
TEST(SettingsStore, TheDecimalSymbolReadsAsWrittenByHand) {
    const struct {
        const char* written;  // the text after "sDecimal="
        const char* shown;    // 12.5 as the windows then write it
    } cases[] = {
        {",", "12,5"}, {".", "12.5"}, {"\",\"", "12,5"}, {"\".\"", "12.5"},
        {" , ; elle", "12,5"},  // blanks around it and a comment after it
        // no symbol, another character, a comment, a list, two symbols, an
        // escaped comma, an open quote
        {"", "12.5"}, {"x", "12.5"}, {";", "12.5"}, {", ,", "12.5"}, {",,", "12.5"}, {"\",,\"", "12.5"},
        {"\\,", "12.5"}, {"\",", "12.5"},
    };
    const QString path = SettingsFilePath(kAppName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=") + c.written + "\n");
        f.close();
        mdl_start::Main();  // the next start; a setup question would fail the test
        EXPECT_EQ(korvalis::NumberToText(12.5), c.shown);
        WaitForSettingsSaved();  // the run count, before the file is written anew
        ui::Registry::reset();
    }
}

// A letter or a sign kept as the symbol would break numbers the program
// writes itself: with "E", 1E+21 V could not be read back for the next step
// (a warning instead of a resistance); with "e", 6.25 would be shown "6e25".
TEST(SettingsStore, ALetterOrSignIsNoDecimalSymbolInTheWindows) {
    const struct {
        const char* stored;
        int first, second;      // the quantities typed, as Combo1 and Combo2 index them
        const char *typed1, *typed2;
        QStringList shown;      // voltage, current, resistance, power
    } cases[] = {
        // 1e22 W / 10 A = 1e21 V; 1e21 V / 10 A = 1e20 ohm
        {"E", 3, 1, "10000000000000000000000", "10", {"1E+21", "10", "1E+20", "10000000000000000000000"}},
        // 25 V / 4 A = 6.25 ohm; 25 V x 4 A = 100 W
        {"e", 0, 1, "25", "4", {"25", "4", "6.25", "100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(SaveSetting(kAppName, kSection, kDecimalKey, QString::fromUtf8(c.stored)));
        platform::ApplyNumberSymbols();
        auto* f = ui::form<Form9>();
        f->Combo1->setCurrentIndex(c.first);
        f->Combo2->setCurrentIndex(c.second);
        wh::type(f->Text1, c.typed1);
        wh::type(f->Text2, c.typed2);
        ui::press(f->Command1);
        EXPECT_EQ(wh::texts({f->Text3, f->Text4, f->Text5, f->Text6}), c.shown);
        EXPECT_TRUE(testing_support::dialogs().boxes.empty());
        ui::Registry::reset();
    }
}

// A counter is a whole number in range whatever the file holds: no
// conversion of "nan" or of a number too large for an integer, no negative
// count shown, and a setup always leaves its counter at 1 or more.
TEST(SettingsStore, CountersAreWholeNumbersInRange) {
    const struct {
        const char* stored;
        long long count;
    } cases[] = {
        {"7", 7},       {" 12 ", 12},    {"7.9", 7},          {"0", 0},
        {"-1", 0},      {"-1e300", 0},   {"nan", 0},          {"inf", 0},
        {"abc", 0},     {"", 0},         {"9223372036854775807", platform::kCounterMax},
        {"1e300", platform::kCounterMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveSetting(kAppName, kSection, kRunCounterKey, QString::fromUtf8(c.stored));
        EXPECT_EQ(platform::ReadCounter(kRunCounterKey), c.count);
    }
    EXPECT_EQ(platform::NextCount(platform::kCounterMax), platform::kCounterMax);
}

TEST(SettingsStore, DamagedCountersInTheWindows) {
    const struct {
        const char* stored;
        const char* about;     // the About window's count before this start
        const char* afterRun;  // the run counter this start saves
    } runs[] = {
        {"-5", "0", "1"},
        {"nan", "0", "1"},
        {"9223372036854775807", "2147483647", "2147483647"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.stored);
        SaveSetting(kAppName, kSection, kRunCounterKey, QString::fromUtf8(r.stored));
        EXPECT_EQ(ui::form<Form19>()->Label4->text(),
                  QStringLiteral("Bu Program %1 Defa Çalışmıştır...").arg(QString::fromUtf8(r.about)));
        ui::form<Form1>();
        platform::WaitForSettingsSaved();
        EXPECT_EQ(GetSetting(kAppName, kSection, kRunCounterKey, QString()), QString::fromUtf8(r.afterRun));
        ui::Registry::reset();
    }
    for (const char* setup : {"-1e300", "nan", "-3", "0.5"}) {
        SCOPED_TRACE(setup);
        SaveSetting(kAppName, kSection, kSetupCounterKey, QString::fromUtf8(setup));
        testing_support::dialogs().answerMessage(ui::MsgAnswer::Yes);
        mdl_start::Main();
        EXPECT_EQ(GetSetting(kAppName, kSection, kSetupCounterKey, QString()), QStringLiteral("1"));
        EXPECT_EQ(testing_support::dialogs().last().text, QStringLiteral("Kurulum Başarıyla Tamamlandı !"));
        ui::Registry::reset();
        testing_support::dialogs().reset();
    }
}

} // namespace

namespace {

using namespace platform;

// A settings file edited by hand in another editor: the start finds the
// setup done (no question) and the count of earlier runs, and its save of
// the next count changes that one line only.
TEST(SettingsStore, AHandEditedFileKeepsTheSetupAndTheCount) {
    const struct {
        const char* what;
        QByteArray file;
        const char* decimal;  // the symbol the numbers use
    } cases[] = {
        {"byte-order mark, CR LF",
         "\xEF\xBB\xBF[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nPROGRAMKACDEFACALISTI=41\r\nsDecimal=.\r\n", "."},
        {"CR-only line ends", "[KAYIT]\rKURULUMYAPILDIMI=1\rPROGRAMKACDEFACALISTI=41\rsDecimal=.\r", "."},
        {"comments",
         "[KAYIT] ; ayarlar\nKURULUMYAPILDIMI=1 ; kurulum\nPROGRAMKACDEFACALISTI=41\nsDecimal=\",\" ; yorum\n", ","},
    };
    const QString path = SettingsFilePath(kAppName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(c.file), c.file.size());
        f.close();
        EXPECT_EQ(DecimalSymbol(), QString::fromLatin1(c.decimal));
        EXPECT_EQ(ui::form<Form19>()->Label4->text(), QStringLiteral("Bu Program 41 Defa Çalışmıştır..."));
        mdl_start::Main();  // a setup question would fail the test: none is scripted
        EXPECT_TRUE(ui::form<Form1>()->isVisible());
        WaitForSettingsSaved();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(),
                  QByteArray(c.file).replace("PROGRAMKACDEFACALISTI=41", "PROGRAMKACDEFACALISTI=42").toStdString());
        f.close();
        ui::Registry::reset();
    }
}

// A hand-edited file whose last line runs on into the next (an open quote, a
// backslash at the end of a path): each start finds what the one before it
// saved. The setup is asked once, the run count goes up by one a start, the
// file stops growing after the first start, and the user's own values read
// as they did.
TEST(SettingsStore, AFileWhoseLastLineRunsOnKeepsWhatEachStartSaves) {
    const struct {
        const char* what;
        QByteArray file;
        bool asksSetup;  // at the first start
    } cases[] = {
        {"an open quote in the section", "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nNot=\"açık\n", false},
        {"an open quote, no section yet", "[Son]\nNot=\"açık\n", true},
        {"a backslash at the end of a path", "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nYedek=C:\\Yedek\\\n", false},
    };
    const QString path = SettingsFilePath(kAppName);
    auto fileNow = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto userValues = [&] {
        QSettings qt(path, QSettings::IniFormat);
        std::map<QString, QString> values;
        for (const QString& key : qt.allKeys())
            if (!key.startsWith(kSection + QLatin1Char('/')) || key.endsWith(QLatin1String("/Not")) ||
                key.endsWith(QLatin1String("/Yedek")))
                values[key] = qt.value(key).toString();
        return values;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(c.file), c.file.size());
        }
        const std::map<QString, QString> user = userValues();
        qsizetype sizeAfterFirst = 0;
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(start);
            EXPECT_EQ(ReadCounter(kRunCounterKey), start - 1);
            if (c.asksSetup && start == 1)
                testing_support::dialogs().answerMessage(ui::MsgAnswer::Yes);
            mdl_start::Main();  // an unexpected setup question fails the test
            WaitForSettingsSaved();
            EXPECT_FALSE(testing_support::dialogs().pending());
            EXPECT_EQ(ReadCounter(kRunCounterKey), start);
            EXPECT_EQ(ReadCounter(kSetupCounterKey), 1);
            EXPECT_EQ(userValues(), user);
            if (start == 1)
                sizeAfterFirst = fileNow().size();
            EXPECT_EQ(fileNow().size(), sizeAfterFirst);
            ui::Registry::reset();
            testing_support::dialogs().reset();
        }
    }
}

// A stray quote or a trailing backslash on one of the program's lines, as a
// hand edit of the symbol leaves it: the reader joins the lines after it to
// that value. Each start finds the main menu, counts up by one from what it
// reads, and keeps every line but the one it saves byte for byte; a save of
// the damaged key mends its own line, and the lines it had joined read as
// written again. The setup is asked where its line no longer reads as done.
// One start saves twice, the setup and then the count: neither save moves a
// key of the program's out of [KAYIT], so a setup answered once holds.
TEST(SettingsStore, AStrayQuoteOrBackslashLosesNoLine) {
    const struct {
        const char* what;
        QByteArray file;
        std::optional<ui::MsgAnswer> setup;  // asked at every start while its line is damaged
        QByteArray saved;                    // after each start, "%1" the run count
        int firstCount;                      // the run count the first start saves
        const char* shown;                   // 12.5 as the windows write it; nullptr: the desktop's symbol
    } cases[] = {
        // Yes mends the setup line and writes "." over the symbol's line;
        // the count then reads 41 again.
        {"a stray quote on the setup line, a backslash on the symbol's",
         "[KAYIT]\nKURULUMYAPILDIMI=1\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=41\n; elle\n\n[Son]\nA=1\n",
         ui::MsgAnswer::Yes, "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=%1\n; elle\n\n[Son]\nA=1\n", 42,
         "12.5"},
        // No writes nothing: the count, hidden in the setup's value, starts
        // anew on a line of its own.
        {"a stray quote on the setup line, the setup declined",
         "[KAYIT]\nKURULUMYAPILDIMI=1\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=41\n", ui::MsgAnswer::No,
         "[KAYIT]\nPROGRAMKACDEFACALISTI=%1\nKURULUMYAPILDIMI=1\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=41\n", 1, nullptr},
        // "41[Son]" is no number: the count starts anew, and A is in [Son]
        // again.
        {"a trailing backslash on the run count, before another section",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=41\\\n[Son]\nA=1\n", std::nullopt,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=%1\n[Son]\nA=1\n", 1, "12,5"},
        // "41\r\n" reads as 41.
        {"a stray quote at the end of the run count, CR LF",
         "[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nsDecimal=,\r\nPROGRAMKACDEFACALISTI=41\"\r\n", std::nullopt,
         "[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nsDecimal=,\r\nPROGRAMKACDEFACALISTI=%1\r\n", 42, "12,5"},
        // A section added by hand after the run count, whose backslash hides
        // its header: "7[Diger]" is no number, and no setup is stored. The
        // setup's two lines go where the count's save, which brings [Diger]
        // to light, leaves them in [KAYIT]; [Diger] keeps a=1 alone.
        {"a trailing backslash on the run count, a section added after it",
         "[KAYIT]\nPROGRAMKACDEFACALISTI=7\\\n[Diger]\na=1\n", ui::MsgAnswer::Yes,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=%1\n[Diger]\na=1\n", 1, "12.5"},
        // The stray quote pairs with the inch mark of a line of the user's:
        // the count reads "7\n[Diger]\nEkran=15.6". Mended, the count's line
        // leaves that quote open to the end of the file, over any line put
        // after it.
        {"a stray quote on the run count, paired with one on a line of the user's",
         "[KAYIT]\nPROGRAMKACDEFACALISTI=7\"\n[Diger]\nEkran=15.6\"\n", ui::MsgAnswer::Yes,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=%1\n[Diger]\nEkran=15.6\"\n", 1, "12.5"},
        // The setup's lines after the hidden header read in [KAYIT]: no
        // question, and the comma. The count's save brings [Diger] to light
        // and with it those two lines; it writes them into [KAYIT] as they
        // read (the comma unquoted, as written), and the user's stay.
        {"a trailing backslash on the run count above the setup's lines",
         "[KAYIT]\nPROGRAMKACDEFACALISTI=7\\\n[Diger]\nKURULUMYAPILDIMI=1\nsDecimal=,\n", std::nullopt,
         "[KAYIT]\nPROGRAMKACDEFACALISTI=%1\nKURULUMYAPILDIMI=1\nsDecimal=,\n"
         "[Diger]\nKURULUMYAPILDIMI=1\nsDecimal=,\n",
         1, "12,5"},
    };
    const QString path = SettingsFilePath(kAppName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(wh::writeFile(path, c.file));
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(start);
            const bool asked = c.setup && (start == 1 || *c.setup == ui::MsgAnswer::No);
            if (asked)
                testing_support::dialogs().answerMessage(*c.setup);
            mdl_start::Main();  // an unexpected setup question fails the test
            WaitForSettingsSaved();
            EXPECT_FALSE(testing_support::dialogs().pending());
            EXPECT_TRUE(ui::form<Form1>()->isVisible());
            const int count = c.firstCount + start - 1;
            EXPECT_EQ(ReadCounter(kRunCounterKey), count);
            EXPECT_EQ(wh::readFile(path).toStdString(),
                      QString::fromUtf8(c.saved).arg(count).toUtf8().toStdString());
            if (c.shown) {
                EXPECT_EQ(korvalis::NumberToText(12.5), c.shown);
            }
            ui::Registry::reset();
            testing_support::dialogs().reset();
        }
    }
}

} // namespace
