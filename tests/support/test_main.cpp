// Test main of every test program: an offscreen QApplication, settings and
// files in a temporary folder, scripted dialogs, and a fresh window registry
// for every test.
#include "platform/app_exit.h"
#include "platform/settings_store.h"
#include "support/fake_dialogs.h"
#include "ui/dialogs.h"
#include "ui/registry.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

FakeDialogs* fake = nullptr;
QTemporaryDir* temp = nullptr;
int exitRequests_ = 0;

class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ui::Registry::reset();
        processEvents();
        fake->reset();
        exitRequests_ = 0;
        QDir(temp->path() + QStringLiteral("/settings")).removeRecursively();
        QDir(temp->path() + QStringLiteral("/files")).removeRecursively();
        QDir().mkpath(temp->path() + QStringLiteral("/files"));
        platform::SaveSetting(platform::kAppName, platform::kSection, platform::kDecimalKey, QStringLiteral("."));
        platform::ApplyNumberSymbols();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (fake->pending())
            std::fprintf(stderr, "%s.%s: scripted answers left unused\n", info.test_suite_name(), info.name());
        ui::Registry::reset();
        processEvents();
    }
};

} // namespace

FakeDialogs& dialogs() { return *fake; }
int exitRequests() { return exitRequests_; }
QString tempDir() { return temp->path() + QStringLiteral("/files"); }

} // namespace testing_support

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir temp;
    testing_support::temp = &temp;
    // Per process, so that parallel test programs never see each other's lock.
    qputenv("XDG_RUNTIME_DIR", temp.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, temp.path() + QStringLiteral("/settings"));

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // the web engine, loaded later, needs it
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);

    testing_support::FakeDialogs fake;
    testing_support::fake = &fake;
    ui::installDialogs(&fake);
    platform::SetExitHandler([] { ++testing_support::exitRequests_; });

    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::ResetListener);
    const int rc = RUN_ALL_TESTS();
    ui::Registry::reset();
    return rc;
}
