#include "platform/first_run.h"
#include "platform/program_icon.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "support/fake_dialogs.h"
#include "ui/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::SingleInstance;

// Another process that takes the lock and keeps it until told to end, or
// that takes it and dies. After the fork it makes only plain system calls,
// as another copy of the program would: it opens the file and locks it.
class OtherCopy {
public:
    explicit OtherCopy(const QString& key, bool staysRunning) {
        const QByteArray path = QFile::encodeName(SingleInstance::lockPath(key));
        int ready[2], quit[2];
        if (pipe(ready) != 0 || pipe(quit) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(quit[1]);
            const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            const char got = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
            if (write(ready[1], &got, 1) != 1 || !staysRunning)
                _exit(0);
            char c;
            (void)!read(quit[0], &c, 1);
            _exit(0);
        }
        close(ready[1]);
        close(quit[0]);
        quit_ = quit[1];
        char got = '0';
        acquired_ = read(ready[0], &got, 1) == 1 && got == '1';
        close(ready[0]);
        if (!staysRunning)
            end();
    }
    ~OtherCopy() { end(); }
    bool acquired() const { return acquired_; }
    void end() {
        if (quit_ >= 0)
            close(quit_);
        quit_ = -1;
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int quit_ = -1;
    bool acquired_ = false;
};

TEST(SingleInstance, OneCopyAtATime) {
    struct Case {
        const char* what;
        std::function<bool(const QString& key)> secondGetsIt;
        bool expected;
    };
    const Case cases[] = {
        {"a second lock in the same process while the first holds it",
         [](const QString& key) {
             SingleInstance first(key);
             EXPECT_TRUE(first.acquire());
             return SingleInstance(key).acquire();
         },
         false},
        {"the same lock asked twice",
         [](const QString& key) {
             SingleInstance first(key);
             EXPECT_TRUE(first.acquire());
             return first.acquire();
         },
         true},
        {"after the first holder is gone",
         [](const QString& key) {
             EXPECT_TRUE(std::make_unique<SingleInstance>(key)->acquire());
             return SingleInstance(key).acquire();
         },
         true},
        {"while another running copy holds it",
         [](const QString& key) {
             OtherCopy other(key, true);
             EXPECT_TRUE(other.acquired());
             return SingleInstance(key).acquire();
         },
         false},
        {"after another copy died holding it",
         [](const QString& key) {
             OtherCopy other(key, false);
             EXPECT_TRUE(other.acquired());
             return SingleInstance(key).acquire();
         },
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString key = QStringLiteral("korvalis-test-%1-%2").arg(getpid()).arg(n++);
        EXPECT_EQ(c.secondGetsIt(key), c.expected);
        QFile::remove(SingleInstance::lockPath(key));
    }
}

// Taking the lock writes nothing: the start of the program never waits for
// the disk to take it.
TEST(SingleInstance, TakingTheLockWritesNothing) {
    const QString key = QStringLiteral("korvalis-test-%1-empty").arg(getpid());
    {
        SingleInstance lock(key);
        ASSERT_TRUE(lock.acquire());
        EXPECT_EQ(QFileInfo(SingleInstance::lockPath(key)).size(), 0);
    }
    QFile::remove(SingleInstance::lockPath(key));
}

TEST(ProgramIcon, ReadsTheProgramsPicture) {
    const QIcon icon = platform::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    // The pixels kept for a fast start are the picture's own.
    const QImage picture = QImage(QStringLiteral(":/korvalis.png")).convertToFormat(QImage::Format_RGBA8888);
    EXPECT_EQ(icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_RGBA8888), picture);
}

} // namespace

namespace {

// Only a lock that another running copy holds refuses the start. A lock file
// that cannot be opened (left by a run as another user, a read-only or full
// runtime folder; a folder in its place fails the same way, also for root)
// says nothing about another copy.
TEST(SingleInstance, ALockFileThatCannotBeOpenedDoesNotRefuseTheStart) {
    struct Case {
        const char* what;
        bool runtimeBlocked, fallbackBlocked, otherHolds;
        bool starts;
    };
    const Case cases[] = {
        {"the runtime folder's lock cannot be opened", true, false, false, true},
        {"... and another copy holds the per-user one", true, false, true, false},
        {"no lock file can be opened anywhere", true, true, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString key = QStringLiteral("korvalis-test-%1-blocked-%2").arg(getpid()).arg(n++);
        if (c.runtimeBlocked) {
            ASSERT_TRUE(QDir().mkpath(SingleInstance::lockPath(key)));
        }
        if (c.fallbackBlocked) {
            ASSERT_TRUE(QDir().mkpath(SingleInstance::fallbackLockPath(key)));
        }
        {
            SingleInstance other(key);
            if (c.otherHolds) {
                ASSERT_TRUE(other.acquire());
            }
            EXPECT_EQ(SingleInstance(key).acquire(), c.starts);
        }
        QDir().rmdir(SingleInstance::lockPath(key));
        QDir().rmdir(SingleInstance::fallbackLockPath(key));
        QFile::remove(SingleInstance::fallbackLockPath(key));
    }
}

// From the start of the program: the main menu opens and counts the run.
TEST(SingleInstance, TheMainMenuStartsWhenTheLockFileCannotBeOpened) {
    QFile::remove(SingleInstance::lockPath(QStringLiteral("korvalis")));
    ASSERT_TRUE(QDir().mkpath(SingleInstance::lockPath(QStringLiteral("korvalis"))));
    platform::SaveSetting(platform::kAppName, platform::kSection, platform::kSetupCounterKey, QStringLiteral("1"));
    mdl_start::Main();
    EXPECT_TRUE(testing_support::dialogs().boxes.empty());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    EXPECT_EQ(testing_support::exitRequests(), 0);
    platform::WaitForSettingsSaved();
    EXPECT_EQ(platform::GetSetting(platform::kAppName, platform::kSection, platform::kRunCounterKey, QString()),
              QStringLiteral("1"));
    ui::Registry::reset();
    QDir().rmdir(SingleInstance::lockPath(QStringLiteral("korvalis")));
}

} // namespace
