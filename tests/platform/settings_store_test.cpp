#include "circuits/Form9.h"
#include "common/number_format.h"
#include "platform/first_run.h"
#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "shell/Form1.h"
#include "shell/Form19.h"
#include "support/window_helpers.h"
#include "ui/registry.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>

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
        // A stray mark at the end of the symbol's line carries nothing on:
        // a backslash or a quote after the comma, a quote left open before
        // it (it closes at the line's end).
        {",\\", "12,5"}, {",\"", "12,5"}, {"\",", "12,5"}, {".\\", "12.5"},
        // no symbol, another character, a comment, a list, two symbols, an
        // escaped comma, two commas and a backslash
        {"", "12.5"}, {"x", "12.5"}, {";", "12.5"}, {", ,", "12.5"}, {",,", "12.5"}, {"\",,\"", "12.5"},
        {"\\,", "12.5"}, {",,\\", "12.5"},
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
// hand edit of the symbol leaves it. The program reads its keys as it saves
// them, one line each: the mark joins no line after it to the value, so the
// lines after it stay the user's, a section header among them. Each start
// finds the main menu, counts up by one from what it reads, and keeps every
// line but the one it saves byte for byte. One start saves twice, the setup
// and then the count: neither save moves a key of the program's out of
// [KAYIT], so a setup answered once holds.
TEST(SettingsStore, AStrayQuoteOrBackslashLosesNoLine) {
    const struct {
        const char* what;
        QByteArray file;
        std::optional<ui::MsgAnswer> setup;  // the answer, at every start while the setup is not done
        QByteArray saved;                    // after each start, "%1" the run count
        int firstCount;                      // the run count the first start saves
        const char* shown;                   // 12.5 as the windows write it; nullptr: the desktop's symbol
    } cases[] = {
        // The setup reads 1 ("1\"": the quote opens and closes at the line's
        // end), the symbol the comma (the backslash after it carries nothing
        // on), the count 41: no question, and only the count's line changes.
        {"a stray quote on the setup line, a backslash on the symbol's",
         "[KAYIT]\nKURULUMYAPILDIMI=1\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=41\n; elle\n\n[Son]\nA=1\n", std::nullopt,
         "[KAYIT]\nKURULUMYAPILDIMI=1\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=%1\n; elle\n\n[Son]\nA=1\n", 42, "12,5"},
        // "0\"" reads 0: the question comes at every start; No writes
        // nothing, and the count goes on from 41 in its own line.
        {"a stray quote on the setup line, the setup declined",
         "[KAYIT]\nKURULUMYAPILDIMI=0\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=41\n", ui::MsgAnswer::No,
         "[KAYIT]\nKURULUMYAPILDIMI=0\"\nsDecimal=,\\\nPROGRAMKACDEFACALISTI=%1\n", 42, "12,5"},
        // "41\" reads 41, and A stays in [Son].
        {"a trailing backslash on the run count, before another section",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=41\\\n[Son]\nA=1\n", std::nullopt,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=%1\n[Son]\nA=1\n", 42, "12,5"},
        // "41\r\n" reads as 41.
        {"a stray quote at the end of the run count, CR LF",
         "[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nsDecimal=,\r\nPROGRAMKACDEFACALISTI=41\"\r\n", std::nullopt,
         "[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nsDecimal=,\r\nPROGRAMKACDEFACALISTI=%1\r\n", 42, "12,5"},
        // A section added by hand after the run count: "7\" reads 7, and no
        // setup is stored. The setup's two lines go right after the header,
        // where the toolkit's reader too reads them as lines of their own
        // (it would join a line after "7\" to the count); [Diger] keeps a=1.
        {"a trailing backslash on the run count, a section added after it",
         "[KAYIT]\nPROGRAMKACDEFACALISTI=7\\\n[Diger]\na=1\n", ui::MsgAnswer::Yes,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=%1\n[Diger]\na=1\n", 8, "12.5"},
        // The count's stray quote pairs with no later one: the inch mark of
        // the user's line stays the user's.
        {"a stray quote on the run count, a quote on a line of the user's",
         "[KAYIT]\nPROGRAMKACDEFACALISTI=7\"\n[Diger]\nEkran=15.6\"\n", ui::MsgAnswer::Yes,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=%1\n[Diger]\nEkran=15.6\"\n", 8, "12.5"},
        // The setup's lines under a header of the user's are the user's: the
        // setup is asked, and its lines go into [KAYIT]; [Diger] and its
        // lines stay as they were.
        {"a trailing backslash on the run count above a section with the setup's keys",
         "[KAYIT]\nPROGRAMKACDEFACALISTI=7\\\n[Diger]\nKURULUMYAPILDIMI=1\nsDecimal=,\n", ui::MsgAnswer::Yes,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=%1\n[Diger]\nKURULUMYAPILDIMI=1\nsDecimal=,\n", 8,
         "12.5"},
        // The symbol's backslash joins nothing to it: the count under the
        // user's [Diger] is the user's, and stays 5 at every start. No count
        // in [KAYIT] yet: the program's goes right after the header (after
        // the symbol's line the toolkit's reader would join it to the symbol).
        {"a trailing backslash on the symbol above a section of the user's",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\\\n[Diger]\nPROGRAMKACDEFACALISTI=5\n", std::nullopt,
         "[KAYIT]\nPROGRAMKACDEFACALISTI=%1\nKURULUMYAPILDIMI=1\nsDecimal=,\\\n[Diger]\nPROGRAMKACDEFACALISTI=5\n", 1,
         "12,5"},
        // The user's note, plain text and a comment after a count with a
        // stray mark stay byte for byte, with the count's own line end and
        // the file's last one. Each count reads 5.
        {"a stray quote on the run count, a note after it",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=5\"\n# not: sayac elle\n", std::nullopt,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=%1\n# not: sayac elle\n", 6, "12,5"},
        {"a trailing backslash on the run count, a name after it",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=5\\\nAli Veli\n", std::nullopt,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=%1\nAli Veli\n", 6, "12,5"},
        {"a stray quote on the run count, a line of text and a comment after it",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=5\"\n  devam satiri  \n; yorum\n", std::nullopt,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=%1\n  devam satiri  \n; yorum\n", 6, "12,5"},
        {"a trailing backslash on the run count, a name after it, CR LF",
         "[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nsDecimal=,\r\nPROGRAMKACDEFACALISTI=5\\\r\nAli Veli\r\n", std::nullopt,
         "[KAYIT]\r\nKURULUMYAPILDIMI=1\r\nsDecimal=,\r\nPROGRAMKACDEFACALISTI=%1\r\nAli Veli\r\n", 6, "12,5"},
        {"a stray quote on the run count, a comment last without a line end",
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=5\"\n  devam satiri  \n; yorum", std::nullopt,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=,\nPROGRAMKACDEFACALISTI=%1\n  devam satiri  \n; yorum", 6, "12,5"},
        // No setup stored: the question comes. Yes puts the setup's lines
        // after the header (after the note the toolkit's reader would take
        // them into the count's quote); No writes nothing, and the question
        // comes again.
        {"a stray quote on the run count, a note after it, the setup done",
         "[KAYIT]\nPROGRAMKACDEFACALISTI=5\"\n# not: sayac elle\n", ui::MsgAnswer::Yes,
         "[KAYIT]\nKURULUMYAPILDIMI=1\nsDecimal=.\nPROGRAMKACDEFACALISTI=%1\n# not: sayac elle\n", 6, "12.5"},
        {"a stray quote on the run count, a note after it, the setup declined",
         "[KAYIT]\nPROGRAMKACDEFACALISTI=5\"\n# not: sayac elle\n", ui::MsgAnswer::No,
         "[KAYIT]\nPROGRAMKACDEFACALISTI=%1\n# not: sayac elle\n", 6, nullptr},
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

namespace {

using namespace platform;
namespace sf = platform::settings_file;

// A settings file generated line by line, as users edit it by hand: each
// line knows whether it is a line of the program's keys in [KAYIT].
struct GeneratedLine {
    QByteArray text, end;  // the line end: LF, CR LF, or none on the last line
    bool program = false;
};

struct GeneratedFile {
    std::vector<GeneratedLine> lines;
    bool damaged = false;  // a stray quote or backslash on some line
    std::vector<std::pair<QString, QString>> keys;  // section, key: every key written
    QByteArray bytes() const {
        QByteArray out;
        for (const GeneratedLine& l : lines)
            out += l.text + l.end;
        return out;
    }
};

// Not std::uniform_int_distribution: its numbers differ between libraries,
// and a seed must give the same files everywhere.
struct Dice {
    std::mt19937 rng;
    std::size_t below(std::size_t n) { return rng() % n; }
    bool chance(int percent) { return int(below(100)) < percent; }
    template <std::size_t N>
    const char* pick(const char* const (&list)[N]) { return list[below(N)]; }
};

GeneratedFile generatedFile(Dice& dice) {
    static const char* const sections[] = {"KAYIT", "KAYIT", "KAYIT", "Diger", "Son", "General"};
    static const char* const programValues[] = {"1", "0", "5", "41", ".", ",", "\",\"", " 7 ", "", "abc"};
    static const char* const userKeys[] = {"Not=abc",       "Yedek=C:/Yedek", "Ekran=15.6",          "Kullanici=\"a b\"",
                                           "A=1 # bir",     "B = x ; yorum",  "# KURULUMYAPILDIMI=1", "Sayi=1, 2"};
    static const char* const comments[] = {"; yorum", "  ;A=1", "# not: sayac elle", "#sDecimal"};
    static const char* const texts[] = {"Ali Veli", "  devam satiri  ", "elle eklendi."};
    static const char* const blanks[] = {"", "   ", "\t"};
    GeneratedFile f;
    const bool damage = dice.chance(75);
    const bool mixedEnds = dice.chance(20);
    const QByteArray fileEnd = dice.chance(40) ? "\r\n" : "\n";
    auto add = [&](QByteArray text, bool program) {
        if (damage && !text.trimmed().isEmpty() && dice.chance(30)) {
            // As a hand edit leaves it: mostly at the line's end.
            const char* stray = dice.chance(50) ? "\"" : "\\";
            text.insert(dice.chance(80) ? text.size() : qsizetype(dice.below(std::size_t(text.size()))), stray);
            f.damaged = true;
        }
        // Another editor's line end now and then: the other one of LF and
        // CR LF, or a lone CR. An LF right after a lone CR would make one CR
        // LF with it: an empty line there ends in a CR too.
        QByteArray end = fileEnd;
        if (mixedEnds && dice.chance(50))
            end = dice.chance(50) ? "\r" : fileEnd == "\n" ? "\r\n" : "\n";
        if (text.isEmpty() && end == "\n" && !f.lines.empty() && f.lines.back().end == "\r")
            end = "\r";
        f.lines.push_back({text, end, program});
    };
    auto noteKey = [&](const QString& section, const QByteArray& line) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            f.keys.emplace_back(section, QString::fromUtf8(line.left(equals).trimmed()));
    };
    const int blocks = 1 + int(dice.below(4));
    for (int b = dice.chance(25) ? -1 : 0; b < blocks; ++b) {
        QString section;  // the lines before the first section are in none
        if (b >= 0) {
            const QByteArray name = dice.pick(sections);
            section = name == "General" ? QString() : QString::fromUtf8(name);
            add("[" + name + "]" + (dice.chance(15) ? " ; ayarlar" : ""), false);
        }
        for (int n = int(dice.below(6)); n > 0; --n) {
            QByteArray line;
            bool program = false;
            std::size_t kind = dice.below(8);
            // A line of the program's keys under another section's header is
            // the user's while that header stands. A stray quote or backslash
            // above it may hide the header from the reader (the toolkit's
            // too): the line then is the program's own in [KAYIT], and a
            // save rewrites it. Damaged files hold the program's keys in
            // [KAYIT] and before the first header only.
            if (kind < 3 && damage && b >= 0 && section != kSection)
                kind = 3;
            switch (kind) {
            case 0:
            case 1:
            case 2:
                line = kProgramKeys[qsizetype(dice.below(std::size_t(kProgramKeys.size())))].toUtf8() + "=" +
                       dice.pick(programValues) + (dice.chance(15) ? " ; elle" : "");
                program = section == kSection;
                noteKey(section, line);
                break;
            case 3:
                line = dice.pick(userKeys);
                noteKey(section, line);
                break;
            case 4: line = dice.pick(comments); break;
            case 5:
            case 6: line = dice.pick(texts); break;
            default: line = dice.pick(blanks);
            }
            add(line, program);
        }
    }
    if (dice.chance(30) && !f.lines.back().text.isEmpty())  // an empty line without its end is none
        f.lines.back().end.clear();
    return f;
}

// The file's lines, each with its line end (none on a last line without one).
std::vector<std::pair<QByteArray, QByteArray>> linesOf(const QByteArray& file) {
    std::vector<std::pair<QByteArray, QByteArray>> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = start;
        while (end < file.size() && file[end] != '\n' && file[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < file.size())
            next += file[next] == '\r' && next + 1 < file.size() && file[next + 1] == '\n' ? 2 : 1;
        lines.emplace_back(file.mid(start, end - start), file.mid(end, next - end));
        start = next;
    }
    return lines;
}

// The program's keys as the program reads them; nullopt: not in the file.
std::map<QString, std::optional<QString>> programValues(const QByteArray& file) {
    std::map<QString, std::optional<QString>> values;
    for (const QString& key : kProgramKeys)
        values[key] = SettingIn(file, kSection, key);
    return values;
}

// Every key of the file as the toolkit's reader and as the program's
// reader give it ("KAYIT/A", "A" for a key in no section or in [General]).
void expectBothReadersAgree(const QByteArray& file, const std::vector<std::pair<QString, QString>>& written) {
    static QTemporaryDir dir;
    static int n = 0;
    // A file of its own each time: the toolkit keeps what it read of a file.
    const QString path = dir.filePath(QStringLiteral("uretilen%1.ini").arg(n++));
    ASSERT_TRUE(wh::writeFile(path, file));
    const QSettings qt(path, QSettings::IniFormat);
    std::vector<std::pair<QString, QString>> keys = written;
    for (const QString& key : qt.allKeys()) {
        const qsizetype slash = key.indexOf(u'/');
        keys.emplace_back(slash < 0 ? QString() : key.left(slash), key.mid(slash + 1));
    }
    for (const auto& [section, key] : keys) {
        const QString name = section.isEmpty() ? key : section + u'/' + key;
        const std::optional<QString> toolkit =
            qt.contains(name) ? std::optional<QString>(qt.value(name).toString()) : std::nullopt;
        EXPECT_EQ(SettingIn(file, section, key), toolkit) << name.toStdString();
    }
}

// The settings file in memory, for the starts of several hundred files: each
// save as the disk's store makes it (SettingsFileAfterSave), recorded with
// the values it saved.
class SettingsInMemory : public SettingsStorage {
public:
    struct Save {
        sf::Values values;
        QByteArray before, after;
    };
    QByteArray file;
    std::vector<Save> saves;

    SettingsInMemory() { InstallSettingsStorage(this); }
    ~SettingsInMemory() override { InstallSettingsStorage(nullptr); }
    std::optional<QByteArray> read(const QString&) override { return file; }
    bool waitsForDisk() const override { return false; }
    bool save(const QString&, const QString& section, const sf::Values& values) override {
        const QByteArray before = file;
        file = SettingsFileAfterSave(file, section, values);
        saves.push_back({values, before, file});
        return true;
    }
};

// Several hundred files generated as users damage them by hand, each through
// two starts of the program, the start's own sequence of saves: the setup's
// where the question comes (answered yes or no, the same at both starts),
// then what the main menu's load saves. The second start finds what the
// first saved: no question after a yes, the count one up. After each save
// the program's keys it saved read as saved and the others as before (none
// appears that was not there); every line of the file stays, in order, the
// user's byte for byte and the program's with its own line end; a line
// added at the end ends as the file's first line; the next start changes
// its own values only, in place; and an undamaged file reads the same with
// the toolkit's reader as with the program's.
TEST(SettingsStore, GeneratedHandEditedFilesKeepTheUsersLines) {
    const std::uint32_t seed = 79;
    Dice dice{std::mt19937(seed)};
    // As the program reads them (to find the bytes a value is written as).
    const sf::OneLineKeys own{kSection, kProgramKeys};
    SettingsInMemory settings;
    bool answer = false;
    int asked = 0;  // the setup question, at the starts of this file
    testing_support::dialogs().improvise = testing_support::FakeDialogs::Improviser{
        [&](const testing_support::Box& box) {
            if (box.buttons != ui::MsgButtons::YesNo)
                return ui::MsgAnswer::Ok;  // the setup's last word
            ++asked;
            return answer ? ui::MsgAnswer::Yes : ui::MsgAnswer::No;
        },
        {}, {}};
    for (int n = 0; n < 500; ++n) {
        const GeneratedFile generated = generatedFile(dice);
        const QByteArray file = generated.bytes();
        answer = dice.chance(50);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", file " << n << (answer ? ", yes" : ", no") << ": "
                                        << testing::PrintToString(file.toStdString()));
        settings.file = file;
        settings.saves.clear();
        testing_support::dialogs().boxes.clear();
        asked = 0;
        // The main menu's load, for what it saves: the window itself would
        // cost more than several hundred files of settings.
        mdl_start::Start(RaiseRunCounter);
        WaitForSettingsSaved();
        const std::size_t firstStart = settings.saves.size();
        const int askedFirst = asked;
        const long long runs = ReadCounter(kRunCounterKey);
        mdl_start::Start(RaiseRunCounter);
        WaitForSettingsSaved();
        ASSERT_GT(settings.saves.size(), firstStart) << "the next start saved nothing";
        // Each start finds what the one before saved: a setup answered yes
        // holds, one answered no is asked again, the count goes on.
        EXPECT_EQ(asked, askedFirst == 0 ? 0 : answer ? 1 : 2);
        EXPECT_GE(runs, 1);
        EXPECT_EQ(ReadCounter(kRunCounterKey), NextCount(runs));
        for (std::size_t i = 0; i < settings.saves.size(); ++i) {
            const SettingsInMemory::Save& save = settings.saves[i];
            std::map<QString, std::optional<QString>> expected = programValues(save.before);
            for (const auto& [key, value] : save.values)
                expected[key] = value;
            EXPECT_EQ(programValues(save.after), expected) << "after save " << i + 1 << ": "
                                                            << testing::PrintToString(save.after.toStdString());
        }
        const QByteArray& after = settings.file;
        // Every line of the generated file, in order: the user's byte for
        // byte, the program's under its own key (its value as saved); each
        // with its own line end, a last one without a line end given the
        // file's where lines follow it.
        const auto lines = linesOf(after);
        const QByteArray eol = linesOf(file).front().second.isEmpty() ? "\n" : linesOf(file).front().second;
        std::size_t at = 0;
        for (const GeneratedLine& l : generated.lines) {
            const QByteArray key = l.program ? l.text.left(l.text.indexOf('=') + 1) : QByteArray();
            while (at < lines.size() && lines[at].first != l.text && !(l.program && lines[at].first.startsWith(key)))
                ++at;
            ASSERT_LT(at, lines.size()) << "lost: " << testing::PrintToString((l.text + l.end).toStdString())
                                        << "\nafter: " << testing::PrintToString(after.toStdString());
            const QByteArray end = !l.end.isEmpty() ? l.end : at + 1 == lines.size() ? QByteArray() : eol;
            EXPECT_EQ(lines[at].second, end) << "line end of " << testing::PrintToString(l.text.toStdString())
                                             << "\nafter: " << testing::PrintToString(after.toStdString());
            ++at;
        }
        // The file's last line end: the generated last line's where it is
        // still last, else that of the lines added after it.
        if (at < lines.size()) {
            EXPECT_EQ(lines.back().second, eol) << testing::PrintToString(after.toStdString());
        }
        // The next start changes its own values only, each on its line: the
        // bytes of the value as written before become those written now.
        int changed = 0;
        for (std::size_t i = firstStart; i < settings.saves.size(); ++i) {
            const SettingsInMemory::Save& save = settings.saves[i];
            const auto was = linesOf(save.before), is = linesOf(save.after);
            ASSERT_EQ(is.size(), was.size()) << testing::PrintToString(save.after.toStdString());
            for (std::size_t j = 0; j < is.size(); ++j) {
                if (is[j] == was[j])
                    continue;
                ++changed;
                EXPECT_EQ(is[j].second, was[j].second);
                const bool ownValue = std::any_of(save.values.begin(), save.values.end(), [&](const auto& v) {
                    const QByteArray name = v.first.toUtf8() + "=";
                    const QByteArray before = sf::WrittenValue(save.before, kSection, v.first, own).value_or("");
                    const QByteArray now = sf::WrittenValue(save.after, kSection, v.first, own).value_or("");
                    return is[j].first == QByteArray(was[j].first).replace(name + before, name + now);
                });
                EXPECT_TRUE(ownValue) << testing::PrintToString(was[j].first.toStdString()) << " became "
                                      << testing::PrintToString(is[j].first.toStdString());
            }
        }
        EXPECT_GE(changed, 1) << testing::PrintToString(after.toStdString());
        if (!generated.damaged) {
            expectBothReadersAgree(file, generated.keys);
            expectBothReadersAgree(after, generated.keys);
        }
        if (HasFailure())
            return;
    }
}

} // namespace
