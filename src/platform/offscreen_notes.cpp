#include "platform/offscreen_notes.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace platform {
namespace {

QtMessageHandler handlerBefore = nullptr;
bool platformNotes = false;  // dropped from DropOffscreenPlatformNotes on
bool engineNotes = false;    // dropped from DropWebEngineStartNotes on

bool isPlatformNote(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && (message == QLatin1String("This plugin does not support raise()") ||
                                    message == QLatin1String("This plugin does not support propagateSizeHints()"));
}

// The engine ends its warning with a line feed of its own.
bool isEngineNote(QtMsgType type, const QString& message) {
    QStringView text(message);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return (type == QtInfoMsg && text == QLatin1String("Sandboxing disabled by user.")) ||
           (type == QtWarningMsg && text == QLatin1String("No suitable graphics backend found"));
}

void dropNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((platformNotes && isPlatformNote(type, message)) || (engineNotes && isEngineNote(type, message)))
        return;
    handlerBefore(type, context, message);
}

// One filter for both: a second one would hand messages to the first.
void installFilter() {
    if (!handlerBefore)
        handlerBefore = qInstallMessageHandler(dropNotes);
}

} // namespace

void DropOffscreenPlatformNotes() {
    platformNotes = true;
    installFilter();
}

void DropWebEngineStartNotes() {
    engineNotes = true;
    installFilter();
}

} // namespace platform
