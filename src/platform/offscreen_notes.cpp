#include "platform/offscreen_notes.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace platform {
namespace {

QtMessageHandler handlerBefore = nullptr;

void dropNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message == QLatin1String("This plugin does not support raise()") ||
         message == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    handlerBefore(type, context, message);
}

} // namespace

void DropOffscreenPlatformNotes() {
    // A second call would make the filter hand messages to itself.
    if (!handlerBefore)
        handlerBefore = qInstallMessageHandler(dropNotes);
}

} // namespace platform
