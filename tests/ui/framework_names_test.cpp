#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// The framework serves every window and knows none: a window it names (for
// the targets of a menu, say) belongs to the subsystem whose windows use it.
TEST(FrameworkNames, NoFileOfTheFrameworkNamesAWindow) {
    const QDir framework(QStringLiteral(KORVALIS_SOURCE_DIR "/src/ui"));
    const QStringList files = framework.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << framework.absolutePath().toStdString();
    const QRegularExpression window(QStringLiteral("\\bForm\\d+"));
    for (const QString& name : files) {
        QFile file(framework.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_FALSE(lines[i].contains(window))
                << name.toStdString() << ":" << i + 1 << ": " << lines[i].toStdString();
    }
}

// A control is reached by its name only through the window's checked lookup,
// which stops with the window's and the control's names: a plain findChild
// gives a null pointer for a control renamed later, and the window crashes
// where it uses it. The framework's lookup itself, and its look into the
// toolkit's own file dialog, are the only places that search by name.
TEST(FrameworkNames, NoWindowLooksAControlUpUnchecked) {
    const QString root = QStringLiteral(KORVALIS_SOURCE_DIR "/src");
    const QStringList allowed = {QStringLiteral("ui/form.h"), QStringLiteral("ui/form.cpp"),
                                 QStringLiteral("ui/dialogs.cpp")};
    const QRegularExpression lookup(QStringLiteral("\\bfindChild\\s*<"));
    int read = 0;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        ++read;
        if (allowed.contains(name))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_FALSE(lines[i].contains(lookup)) << name.toStdString() << ":" << i + 1 << ": " << lines[i].toStdString();
    }
    EXPECT_GT(read, 0) << root.toStdString();
}
