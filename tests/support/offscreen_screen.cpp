/*
 * Describes one screen of the given size at 96 dpi and pixel ratio 1 as JSON, puts it in a file in
 * the folder, and returns the platform value that makes the offscreen platform load that file.
 */
#include "support/offscreen_screen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testing_support {

QString offscreenPlatform(const QString& folder, QSize screen, bool frameMargins) {
    const QJsonObject one{{QStringLiteral("name"), QStringLiteral("Ekran")},
                          {QStringLiteral("x"), 0},
                          {QStringLiteral("y"), 0},
                          {QStringLiteral("width"), screen.width()},
                          {QStringLiteral("height"), screen.height()},
                          {QStringLiteral("logicalDpi"), 96},
                          {QStringLiteral("logicalBaseDpi"), 96},
                          {QStringLiteral("dpr"), 1}};
    const QJsonObject config{{QStringLiteral("windowFrameMargins"), frameMargins},
                             {QStringLiteral("screens"), QJsonArray{one}}};
    // 1920×1080 with margins gives "screen-1920x1080.json", without them
    // "screen-1920x1080-noframe.json".
    const QString path = QDir(folder).filePath(
        QStringLiteral("screen-%1x%2%3.json").arg(screen.width()).arg(screen.height()).arg(frameMargins ? "" : "-noframe"));
    // A child process finds its parent's file in place and leaves it as it
    // is: a child whose files cannot grow would otherwise cut it.
    const QByteArray bytes = QJsonDocument(config).toJson();
    QFile file(path);
    // A file that already holds these exact bytes is left untouched.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return QStringLiteral("offscreen:configfile=") + path;
    file.close();
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The path is returned whether or not the write succeeded.
    return QStringLiteral("offscreen:configfile=") + path;
}

} // namespace testing_support
