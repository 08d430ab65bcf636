#include "platform/program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace platform {

QIcon ProgramIcon() {
    // Read as the PNG it is: an image read without its format named makes
    // the toolkit load every image plug-in it has to ask each one whether it
    // knows the file, which costs the start of the program milliseconds.
    QImageReader reader(QStringLiteral(":/korvalis.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace platform
