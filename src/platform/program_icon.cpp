#include "platform/program_icon.h"

#include <QPixmap>

namespace platform {
namespace {

// The icon's pixels as they stand (64 x 64, RGBA, row by row), made from
// korvalis.png. Decoding the picture, or even the first read of a resource,
// costs the start of the program about a millisecond.
constexpr int kSide = 64;
const unsigned char kPixels[] = {
#include "program_icon_pixels.inc"
};
static_assert(sizeof kPixels == kSide * kSide * 4, "the icon is 64 x 64 RGBA");

} // namespace

QIcon ProgramIcon() {
    const QImage image(kPixels, kSide, kSide, kSide * 4, QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace platform
