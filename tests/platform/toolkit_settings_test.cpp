#include "support/child_process.h"
#include "support/fake_dialogs.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The Save dialog shown and closed again, as a save the user cancels: the
// toolkit reads its remembered state when the dialog is made and writes it
// back when it goes. Prints the view the dialog opened in.
const testing_support::ChildStep saveDialogStep("save dialog shown and closed", [] {
    auto box = ui::makeSaveDialog({QStringLiteral("Raporu Kaydet"), QStringLiteral("Yazı Dosyası (*.txt) | *.txt"),
                                   QStringLiteral("rapor")});
    box->setDirectory(testing_support::tempDir());
    box->show();
    testing_support::processEvents();
    std::printf("%s\n", box->viewMode() == QFileDialog::Detail ? "detail" : "list");
    box.reset();
    return 0;
});

QString contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// A developer's own Save dialog, last left in list view with a folder of
// theirs in its history, whether the toolkit finds it through
// XDG_CONFIG_HOME or in the home folder: a test program neither takes that
// view over nor adds its temporary folders to that history.
TEST(ToolkitSettings, TheUsersOwnAreNeitherReadNorChanged) {
    const QString users = QStringLiteral("[FileDialog]\nhistory=file:///home/kullanici/Belgeler\nviewMode=List\n");
    struct Case {
        const char* name;
        QString configFolder;  // below the user's home
        QStringList environment;
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const Case cases[] = {
        {"XDG_CONFIG_HOME",
         QStringLiteral("ayarlar"),
         {QStringLiteral("HOME=") + home.path(), QStringLiteral("XDG_CONFIG_HOME=") + home.filePath(QStringLiteral("ayarlar"))}},
        {"home folder", QStringLiteral(".config"), {QStringLiteral("HOME=") + home.path(), QStringLiteral("XDG_CONFIG_HOME=")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString conf = home.filePath(c.configFolder + QStringLiteral("/QtProject.conf"));
        ASSERT_TRUE(QDir().mkpath(home.filePath(c.configFolder)));
        {
            QFile f(conf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(users.toUtf8());
        }
        const testing_support::ChildRun run = testing_support::runChild("save dialog shown and closed", c.environment);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, QStringLiteral("detail\n"));
        EXPECT_EQ(contents(conf), users);
        EXPECT_EQ(QDir(home.filePath(c.configFolder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("QtProject.conf")});
    }
}
