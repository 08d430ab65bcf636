#include "platform/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(const QString& key) : key_(key) {}
SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath(const QString& key) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + key + QStringLiteral(".lock");
}

bool SingleInstance::acquire() {
    if (lock_ && lock_->isLocked())
        return true;
    lock_ = std::make_unique<QLockFile>(lockPath(key_));
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

} // namespace platform
