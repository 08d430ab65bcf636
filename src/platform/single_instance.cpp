#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

SingleInstance::SingleInstance(const QString& key) : key_(key) {}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock; the file stays for the next copy
}

QString SingleInstance::lockPath(const QString& key) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + key + QStringLiteral(".lock");
}

QString SingleInstance::fallbackLockPath(const QString& key) {
    return QDir::tempPath() + QLatin1Char('/') + key + QStringLiteral("-%1.lock").arg(::getuid());
}

bool SingleInstance::acquire() {
    if (fd_ >= 0)
        return true;
    // A lock file that cannot be opened (left by a run as another user, a
    // read-only or full runtime folder) tells nothing about another copy:
    // the per-user place is tried next, and without any the program starts.
    for (const QString& place : {lockPath(key_), fallbackLockPath(key_)}) {
        const QByteArray path = QFile::encodeName(place);
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        // Each open of the file is a lock of its own, also within one process.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return false;  // held by another running copy
    }
    return true;
}

} // namespace platform
