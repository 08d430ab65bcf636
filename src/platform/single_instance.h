#pragma once
#include <QString>

namespace platform {

// Recognises another running copy of the program for this user through a
// lock on a file in the runtime folder. The lock belongs to the process: it
// ends with it, so a copy that died leaves nothing stale behind. Taking it
// writes nothing, so the start never waits for the disk.
class SingleInstance {
public:
    explicit SingleInstance(const QString& key = QStringLiteral("korvalis"));
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    // False only when another running copy holds the lock. True when this
    // process holds it, and also when no lock file could be opened at all.
    bool acquire();
    static QString lockPath(const QString& key);
    // Per user, for when the runtime folder's lock file cannot be opened.
    static QString fallbackLockPath(const QString& key);
private:
    QString key_;
    int fd_ = -1;
};

} // namespace platform
