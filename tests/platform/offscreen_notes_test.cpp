// The offscreen platform's notes of a raise and a size hint it cannot pass
// on are dropped from what the test programs and the picture tool print
// (both install the same filter first thing in main), and nothing else is.
// The picture tool drops the web engine's two notes of how it started as
// well, and nothing else.
#include "platform/offscreen_notes.h"
#include "support/child_process.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Message {
    QtMsgType type;  // information, a warning or a critical message
    const char* text;
    bool printed;          // where the offscreen notes are dropped
    bool printedByTheTool; // where the engine's start notes are dropped too
};
const Message kMessages[] = {
    {QtWarningMsg, "This plugin does not support raise()", false, false},
    {QtWarningMsg, "This plugin does not support propagateSizeHints()", false, false},
    // Another note of the platform, and the same words going on, are others' messages.
    {QtWarningMsg, "This plugin does not support setParent()", true, true},
    {QtWarningMsg, "This plugin does not support raise() of a child window", true, true},
    // Only the warning is the platform's note.
    {QtCriticalMsg, "This plugin does not support raise()", true, true},
    {QtWarningMsg, "QFile::remove: Empty or null file name", true, true},
    // The engine's notes, as it writes them (the warning with a line feed
    // of its own).
    {QtInfoMsg, "Sandboxing disabled by user.", true, false},
    {QtWarningMsg, "No suitable graphics backend found\n", true, false},
    // At another level, or with other words, they are others' messages.
    {QtWarningMsg, "Sandboxing disabled by user.", true, true},
    {QtInfoMsg, "No suitable graphics backend found\n", true, true},
    {QtWarningMsg, "No suitable graphics backend found for the page", true, true},
    {QtInfoMsg, "Sandboxing disabled by user. Enable it again", true, true},
};

const char* levelOf(QtMsgType type) {
    return type == QtCriticalMsg ? "critical" : type == QtInfoMsg ? "info" : "warning";
}

// The messages, through the toolkit's logging, with the error output on the
// standard output that reaches the test; with KORVALIS_TEST_TOOL_FILTER the
// engine's start notes are dropped first, as the picture tool drops them.
const testing_support::ChildStep messagesStep("offscreen notes", [] {
    dup2(STDOUT_FILENO, STDERR_FILENO);
    if (qEnvironmentVariableIsSet("KORVALIS_TEST_TOOL_FILTER"))
        platform::DropWebEngineStartNotes();
    for (const Message& m : kMessages) {
        if (m.type == QtCriticalMsg)
            QMessageLogger().critical("%s", m.text);
        else if (m.type == QtInfoMsg)
            QMessageLogger().info("%s", m.text);
        else
            QMessageLogger().warning("%s", m.text);
    }
    return 0;
});

// Each message on a line of its own with its level, whatever the desk's
// logging settings say.
testing_support::ChildRun runMessages(const QStringList& more = {}) {
    const QStringList environment{QStringLiteral("QT_MESSAGE_PATTERN=%{type}: %{message}"),
                                  QStringLiteral("QT_FORCE_STDERR_LOGGING=1"), QStringLiteral("QT_LOGGING_RULES=")};
    return testing_support::runChild("offscreen notes", environment + more);
}

// The line a message is printed as (a line feed at its end makes a line of
// its own).
QString lineOf(const Message& m) {
    QString text = QString::fromUtf8(m.text);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return QString::fromLatin1(levelOf(m.type)) + QStringLiteral(": ") + text;
}

TEST(OffscreenNotes, ExactlyThePlatformsTwoNotesAreDropped) {
    const testing_support::ChildRun run = runMessages();
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    for (const Message& m : kMessages) {
        const QString line = lineOf(m);
        EXPECT_EQ(lines.contains(line), m.printed) << line.toStdString() << "\nprinted:\n" << run.output.toStdString();
    }
}

TEST(OffscreenNotes, ThePictureToolDropsTheEnginesTwoStartNotesToo) {
    const testing_support::ChildRun run = runMessages({QStringLiteral("KORVALIS_TEST_TOOL_FILTER=1")});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    for (const Message& m : kMessages) {
        const QString line = lineOf(m);
        EXPECT_EQ(lines.contains(line), m.printedByTheTool)
            << line.toStdString() << "\nprinted:\n" << run.output.toStdString();
    }
}

} // namespace
