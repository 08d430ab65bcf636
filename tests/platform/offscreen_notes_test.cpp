// The offscreen platform's notes of a raise and a size hint it cannot pass
// on are dropped from what the test programs and the picture tool print
// (both install the same filter first thing in main), and nothing else is.
#include "support/child_process.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Message {
    QtMsgType type;  // a warning or a critical message
    const char* text;
    bool printed;
};
const Message kMessages[] = {
    {QtWarningMsg, "This plugin does not support raise()", false},
    {QtWarningMsg, "This plugin does not support propagateSizeHints()", false},
    // Another note of the platform, and the same words going on, are others' messages.
    {QtWarningMsg, "This plugin does not support setParent()", true},
    {QtWarningMsg, "This plugin does not support raise() of a child window", true},
    // Only the warning is the platform's note.
    {QtCriticalMsg, "This plugin does not support raise()", true},
    {QtWarningMsg, "QFile::remove: Empty or null file name", true},
};

const char* levelOf(QtMsgType type) { return type == QtCriticalMsg ? "critical" : "warning"; }

// The messages, through the toolkit's logging, with the error output on the
// standard output that reaches the test.
const testing_support::ChildStep messagesStep("offscreen notes", [] {
    dup2(STDOUT_FILENO, STDERR_FILENO);
    for (const Message& m : kMessages) {
        if (m.type == QtCriticalMsg)
            QMessageLogger().critical("%s", m.text);
        else
            QMessageLogger().warning("%s", m.text);
    }
    return 0;
});

TEST(OffscreenNotes, ExactlyThePlatformsTwoNotesAreDropped) {
    // Each message on a line of its own with its level, whatever the desk's
    // logging settings say.
    const testing_support::ChildRun run = testing_support::runChild(
        "offscreen notes", {QStringLiteral("QT_MESSAGE_PATTERN=%{type}: %{message}"),
                            QStringLiteral("QT_FORCE_STDERR_LOGGING=1"), QStringLiteral("QT_LOGGING_RULES=")});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    for (const Message& m : kMessages) {
        const QString line = QString::fromLatin1(levelOf(m.type)) + QStringLiteral(": ") + QString::fromUtf8(m.text);
        EXPECT_EQ(lines.contains(line), m.printed) << line.toStdString() << "\nprinted:\n" << run.output.toStdString();
    }
}

} // namespace
