// What the user saved survives a disk that refuses to take more: the tests
// run the program's steps in a child process whose files cannot grow past a
// limit, as on a full disk, and then look at the bytes left behind.
#include "circuits/Form11.h"
#include "common/number_format.h"
#include "platform/first_run.h"
#include "platform/settings_store.h"
#include "shell/Form1.h"
#include "support/child_process.h"
#include "support/window_helpers.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using testing_support::dialogs;
using testing_support::runChild;

long long limitAsked() { return qEnvironmentVariable("KORVALIS_FILE_LIMIT").toLongLong(); }

// The boxes the child showed, one per line, for the parent to compare.
void printBoxes() {
    for (const testing_support::Box& b : dialogs().boxes) {
        QString text = b.text;
        std::printf("%s|%s\n", b.kind == testing_support::Box::Save ? "save" : "box",
                    qPrintable(text.replace(QLatin1Char('\n'), QStringLiteral("\\n"))));
    }
}

QString settingsPath() { return platform::SettingsFilePath(platform::kAppName); }

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A report of the conductor-resistance window, saved as a user saves it.
const testing_support::ChildStep reportStep("report", [] {
    ui::setReportCharset("UTF-8");
    Form11* f = ui::form<Form11>();
    wh::type(f->Text1, "3");
    wh::type(f->Text2, "7");
    f->Combo1->setCurrentIndex(3);
    ui::press(f->Command1);
    dialogs().answerSave(qEnvironmentVariable("KORVALIS_REPORT"));
    testing_support::limitFileSize(limitAsked());
    ui::press(f->Command2);
    printBoxes();
    return 0;
});

// A start of the program, with the setup question answered as asked.
const testing_support::ChildStep startStep("start", [] {
    if (qEnvironmentVariableIsSet("KORVALIS_ANSWER_YES"))
        dialogs().answerMessage(ui::MsgAnswer::Yes);
    if (qEnvironmentVariableIsSet("KORVALIS_FILE_LIMIT"))
        testing_support::limitFileSize(limitAsked());
    mdl_start::Main();
    platform::WaitForSettingsSaved();
    printBoxes();
    std::printf("decimal|%s\n", korvalis::numberSymbols().decimal.c_str());
    std::printf("menu|%d\n", ui::form(QStringLiteral("Form1"))->isVisible() ? 1 : 0);
    return 0;
});

QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden); }

TEST(SavedData, AReportIsWrittenWholeOrNotAtAll) {
    struct Case {
        const char* what;
        long long limit;
        bool earlierFile;
        bool written;
    };
    const Case cases[] = {
        {"nothing can be written, over an earlier report", 0, true, false},
        {"the report would be cut, over an earlier report", 100, true, false},
        {"nothing can be written, under a new name", 0, false, false},
        {"room enough", 1 << 20, true, true},
    };
    const QString dir = testing_support::tempDir();
    const QString path = dir + QStringLiteral("/direnç.txt");
    const QByteArray earlier = "Önceki Rapor:\r\nR = 1 Ohm\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        if (c.earlierFile)
            writeFile(path, earlier);
        const auto run = runChild("report", {QStringLiteral("KORVALIS_FILE_LIMIT=%1").arg(c.limit),
                                             QStringLiteral("KORVALIS_REPORT=") + path});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        QString expected = QStringLiteral("save|Raporu Kaydedeceğiniz Yeri Seçiniz\n");
        if (c.written) {
            EXPECT_TRUE(wh::readFile(path).startsWith("Bir İletkenin Direncini Hesaplama:\r\n"));
        } else {
            expected += QStringLiteral("box|RAPOR KAYDEDİLEMEDİ...\\n") + path + QLatin1Char('\n');
            EXPECT_EQ(wh::readBytes(path), c.earlierFile ? earlier.toStdString() : "<missing>");
        }
        EXPECT_EQ(run.output, expected);
        // No half-written file is left beside it either.
        EXPECT_EQ(filesIn(dir), c.earlierFile || c.written ? QStringList{QStringLiteral("direnç.txt")} : QStringList{});
    }
}

// A settings file of a user who has run the program before, with a section
// of notes that makes it larger than 1 KiB.
QByteArray usedSettings() {
    QByteArray file = "[KAYIT]\nKURULUMYAPILDIMI=1\nPROGRAMKACDEFACALISTI=41\nsDecimal=\",\"\n\n[Notlar]\n";
    for (int i = 0; i < 40; ++i)
        file += "Not" + QByteArray::number(i) + "=Bir satır not, dosyayı büyütmek için\n";
    return file;
}

TEST(SavedData, AStartThatCannotSaveItsCountKeepsTheSettingsFile) {
    const QByteArray before = usedSettings();
    ASSERT_GT(before.size(), 1024);
    struct Case {
        const char* what;
        long long limit;
        QByteArray after;
    };
    const Case cases[] = {
        {"a full disk", 0, before},
        {"room for 1 KiB", 1024, before},
        {"room enough: only the count changes", 1 << 20,
         QByteArray(before).replace("PROGRAMKACDEFACALISTI=41", "PROGRAMKACDEFACALISTI=42")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(settingsPath(), before);
        const auto run = runChild("start", {QStringLiteral("KORVALIS_FILE_LIMIT=%1").arg(c.limit)});
        ASSERT_TRUE(run.finished);
        // No setup question; the program goes on with the user's symbol.
        EXPECT_EQ(run.output, QStringLiteral("decimal|,\nmenu|1\n"));
        EXPECT_EQ(wh::readBytes(settingsPath()), c.after.toStdString());
        EXPECT_EQ(filesIn(QFileInfo(settingsPath()).absolutePath()), QStringList{QFileInfo(settingsPath()).fileName()});
    }
}

// The setup says when its settings could not be saved, and asks again at the
// next start; the program goes on with "." meanwhile.
TEST(SavedData, ASetupThatCannotBeSavedSaysSo) {
    const QByteArray others = "[Notlar]\nA=1\n";
    const QString question = QStringLiteral("box|") + mdl_start::SetupQuestionText().replace('\n', "\\n") + '\n';
    const QString notSaved = QStringLiteral("box|") + mdl_start::SetupNotSavedText().replace('\n', "\\n") + '\n';
    for (const bool fileBefore : {false, true}) {
        SCOPED_TRACE(fileBefore ? "a settings file of other sections" : "no settings file");
        QFile::remove(settingsPath());
        if (fileBefore)
            writeFile(settingsPath(), others);
        const auto run =
            runChild("start", {QStringLiteral("KORVALIS_FILE_LIMIT=0"), QStringLiteral("KORVALIS_ANSWER_YES=1")});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.output, question + notSaved + QStringLiteral("decimal|.\nmenu|1\n"));
        EXPECT_EQ(wh::readBytes(settingsPath()), fileBefore ? others.toStdString() : "<missing>");
    }

    // A settings folder that is a file: the same in this process, and the
    // question comes again at the next start.
    QFile::remove(settingsPath());
    QDir(QFileInfo(settingsPath()).absolutePath()).removeRecursively();
    writeFile(QFileInfo(settingsPath()).absolutePath(), "bir dosya");
    dialogs().answerMessage(ui::MsgAnswer::Yes);
    mdl_start::Main();
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().last().text, mdl_start::SetupNotSavedText());
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Kurulum Sihirbazı"));
    ui::Registry::reset();
    dialogs().answerMessage(ui::MsgAnswer::No);
    mdl_start::Main();
    EXPECT_EQ(dialogs().boxes.size(), 3u);
    EXPECT_EQ(dialogs().last().text, mdl_start::SetupQuestionText());
}

// A file-size limit the shell set before the program started ("ulimit -f",
// in blocks of 1 KiB): the save that would pass it fails as on a full disk,
// the program goes on and says what it says then, and the settings file stays
// as it was.
TEST(SavedData, AFileSizeLimitFromTheShellFailsTheSaveNotTheProgram) {
    const QString question = QStringLiteral("box|") + mdl_start::SetupQuestionText().replace('\n', "\\n") + '\n';
    const QString notSaved = QStringLiteral("box|") + mdl_start::SetupNotSavedText().replace('\n', "\\n") + '\n';
    struct Case {
        const char* what;
        long long limit;
        QByteArray before;  // empty: no settings file
        bool answerYes;
        QString output;
    };
    const Case cases[] = {
        {"ulimit -f 0, the first start: the setup", 0, QByteArray(), true,
         question + notSaved + QStringLiteral("decimal|.\nmenu|1\n")},
        {"ulimit -f 1, a settings file over 1 KiB: the run count", 1024, usedSettings(), false,
         QStringLiteral("decimal|,\nmenu|1\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(settingsPath());
        if (!c.before.isEmpty())
            writeFile(settingsPath(), c.before);
        QStringList environment;
        if (c.answerYes)
            environment << QStringLiteral("KORVALIS_ANSWER_YES=1");
        const auto run = runChild("start", environment, c.limit);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(wh::readBytes(settingsPath()), c.before.isEmpty() ? "<missing>" : c.before.toStdString());
    }
}

} // namespace
