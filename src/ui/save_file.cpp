#include "ui/save_file.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace ui {

bool SaveFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A file system that cannot sync (EINVAL) has nothing more to tell; any
    // other failure to reach the disk is a failed save.
    const bool written = file.write(bytes) == bytes.size() && file.flush() &&
                         (::fsync(file.handle()) == 0 || errno == EINVAL);
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ui
