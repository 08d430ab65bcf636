#include "ui/registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Calls `line` with each line of every source file of the program, its file
// named from src/ ("ui/form.cpp") and its line number from 1.
void forEachSourceLine(const std::function<void(const QString& file, qsizetype number, const QString& line)>& line) {
    const QString root = QStringLiteral(KORVALIS_SOURCE_DIR "/src");
    int read = 0;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        ++read;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            line(name, i + 1, lines[i]);
    }
    EXPECT_GT(read, 0) << root.toStdString();
}

std::string where(const QString& file, qsizetype number, const QString& line) {
    return file.toStdString() + ":" + std::to_string(number) + ": " + line.trimmed().toStdString();
}

} // namespace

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
    const QStringList allowed = {QStringLiteral("ui/form.h"), QStringLiteral("ui/form.cpp"),
                                 QStringLiteral("ui/dialogs.cpp")};
    const QRegularExpression lookup(QStringLiteral("\\bfindChild\\s*<"));
    forEachSourceLine([&](const QString& file, qsizetype number, const QString& line) {
        if (!allowed.contains(file)) {
            EXPECT_FALSE(line.contains(lookup)) << where(file, number, line);
        }
    });
}

// A window is reached by its name only through the registry's checked
// lookup (ui::form, and the framework's openers and return built on it),
// which stops with a name that is no window. Asking first whether the window
// is there, walking the windows or comparing names by hand turns a misspelt
// name back into something that silently does nothing. The one question
// allowed is an opener's: it stays disabled while its window is not built
// into the program (and the openers' test checks that every target is).
TEST(FrameworkNames, NoWindowLooksAWindowUpUnchecked) {
    const QStringList registry = {QStringLiteral("ui/registry.h"), QStringLiteral("ui/registry.cpp")};
    struct Rule {
        QRegularExpression pattern;
        QStringList allowedIn;  // besides the registry itself
        const char* why;
    };
    const Rule rules[] = {
        {QRegularExpression(QStringLiteral("\\bRegistry::get\\s*\\(")), {QStringLiteral("ui/navigation.cpp")},
         "reaches the registry past ui::form"},
        {QRegularExpression(QStringLiteral("\\bRegistry::(loaded|names)\\s*\\(")), {}, "walks the windows"},
        {QRegularExpression(QStringLiteral("\\b(topLevelWidgets|allWidgets)\\s*\\(")), {QStringLiteral("ui/form.cpp")},
         "walks the toolkit's windows"},
        {QRegularExpression(QStringLiteral("objectName\\(\\)\\s*[!=]=|[!=]=\\s*[\\w>.-]*objectName\\(\\)")), {},
         "compares a name by hand"},
        {QRegularExpression(QStringLiteral("\"Form\\d+\"\\)?\\s*[!=]=|[!=]=\\s*\\w*\\(?\"Form\\d+\"")), {},
         "compares a window's name by hand"},
    };
    const QRegularExpression query(QStringLiteral("\\bRegistry::has\\s*\\("));
    const QRegularExpression openerState(QStringLiteral("setEnabled\\s*\\(.*\\bRegistry::has\\s*\\("));
    forEachSourceLine([&](const QString& file, qsizetype number, const QString& line) {
        if (registry.contains(file))
            return;
        for (const Rule& r : rules) {
            if (!r.allowedIn.contains(file)) {
                EXPECT_FALSE(line.contains(r.pattern)) << r.why << ": " << where(file, number, line);
            }
        }
        if (line.contains(query)) {
            EXPECT_TRUE(line.contains(openerState)) << "asks whether a window is there before using it: "
                                                    << where(file, number, line);
        }
    });
}

// Every window the program names (a text that begins with "Form", in an
// opener, a list of companions, a lookup) is built into it: a name on a path
// no test takes is still one that resolves.
TEST(FrameworkNames, EveryWindowNamedInTheSourceIsBuilt) {
    const QRegularExpression window(QStringLiteral("\"(Form[^\"]*)\""));
    int named = 0;
    forEachSourceLine([&](const QString& file, qsizetype number, const QString& line) {
        for (auto it = window.globalMatch(line); it.hasNext();) {
            ++named;
            EXPECT_TRUE(ui::Registry::has(it.next().captured(1))) << where(file, number, line);
        }
    });
    EXPECT_GT(named, 0);
}
