#include <QDir>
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
