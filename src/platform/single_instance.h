#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

// Recognises another running copy of the program for this user through a
// lock file in the runtime folder; a stale lock of a dead process is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& key = QStringLiteral("korvalis"));
    ~SingleInstance();
    // True when this process holds the lock (no other copy runs).
    bool acquire();
    static QString lockPath(const QString& key);
private:
    QString key_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
