// Test main of every test program: an offscreen QApplication, settings and
// files in a temporary folder, scripted dialogs, and a fresh window registry
// for every test.
#include "platform/app_exit.h"
#include "platform/application.h"
#include "platform/file_size_limit.h"
#include "platform/offscreen_notes.h"
#include "platform/settings_store.h"
#include "support/child_process.h"
#include "support/fake_dialogs.h"
#include "support/offscreen_screen.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/registry.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace testing_support {
namespace {

FakeDialogs* fake = nullptr;
QString folder;  // settings and files of the tests
QMargins startFrame;  // the desktop's frame as the program knows it at its start
int exitRequests_ = 0;
bool unusedAnswers = false;

class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ui::Registry::reset();
        processEvents();
        // A window the platform framed in an earlier test made its frame the
        // desktop's; each test starts from what the program expects at its start.
        ui::Form::setDesktopFrame(startFrame);
        platform::WaitForSettingsSaved();  // nothing of the last test lands in this one's settings
        fake->reset();
        exitRequests_ = 0;
        QDir(folder + QStringLiteral("/settings")).removeRecursively();
        QDir(folder + QStringLiteral("/files")).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/files"));
        platform::SaveSetting(platform::kAppName, platform::kSection, platform::kDecimalKey, QStringLiteral("."));
        platform::ApplyNumberSymbols();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        // A scripted answer left unused means a box the test expected never
        // came: the test fails (the program's result, too, in case the
        // failure cannot be given to the test any more).
        if (fake->pending()) {
            std::fprintf(stderr, "%s.%s: scripted answers left unused\n", info.test_suite_name(), info.name());
            ADD_FAILURE() << "scripted answers left unused";
            unusedAnswers = true;
        }
        ui::Registry::reset();
        processEvents();
    }
};

} // namespace

FakeDialogs& dialogs() { return *fake; }
int exitRequests() { return exitRequests_; }
QString tempDir() { return folder + QStringLiteral("/files"); }
QString testFolder() { return folder; }

} // namespace testing_support

int main(int argc, char** argv) {
    // The offscreen platform's notes of every raise and size hint would drown
    // a real failure; every other message is printed.
    platform::DropOffscreenPlatformNotes();
    // As the program's start does, already here: a child started under a
    // file-size limit writes its screen's file below, and such a write fails
    // instead of ending the process.
    platform::LetWritesFailAtFileSizeLimit();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A child process of a test works in its parent's folder.
    std::optional<QTemporaryDir> temp;
    testing_support::folder = testing_support::childFolder();
    if (testing_support::folder.isEmpty())
        testing_support::folder = temp.emplace().path();
    // The windows are tried on a screen as large as a common desktop's, where
    // every one of them shows whole; the platform's own is smaller. A test
    // that needs another screen starts a child with its own platform.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                testing_support::offscreenPlatform(testing_support::folder, QSize(1920, 1080)).toLocal8Bit());
    // Per process, so that parallel test programs never see each other's lock
    // (in the runtime folder, or in the temporary folder where that fails).
    qputenv("XDG_RUNTIME_DIR", testing_support::folder.toLocal8Bit());
    qputenv("TMPDIR", testing_support::folder.toLocal8Bit());
    // The toolkit's own settings (the Save dialog's view and history), its
    // data and caches stay in the test's folder too, for this program and
    // every process it starts: the user's are neither read nor changed, and
    // each test starts from the toolkit's defaults, as the program's settings
    // are cleared for each test.
    const auto inFolder = [](const char* sub) { return (testing_support::folder + QLatin1Char('/') + QLatin1String(sub)).toLocal8Bit(); };
    qputenv("XDG_CONFIG_HOME", inFolder("settings"));
    qputenv("XDG_DATA_HOME", inFolder("data"));
    qputenv("XDG_CACHE_HOME", inFolder("cache"));
    qputenv("XDG_STATE_HOME", inFolder("state"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, testing_support::folder + QStringLiteral("/settings"));

    // The program's own start, so that the windows are tried as the program
    // shows them.
    platform::Application app(argc, argv, {.readFontsInBackground = false});
    ::testing::InitGoogleTest(&argc, argv);

    testing_support::FakeDialogs fake;
    testing_support::fake = &fake;
    ui::installDialogs(&fake);
    // In the program any failure of a calculation shows the usual warning;
    // here an exception other than CalcError is a fault of the code under test.
    ui::setFaultHandler([](const QString& what) {
        ADD_FAILURE() << "exception other than CalcError in a calculation or tick: " << what.toStdString();
    });
    platform::SetExitHandler([] { ++testing_support::exitRequests_; });
    if (const int result = testing_support::runChildStep(); result >= 0) {
        ui::Registry::reset();
        return result;
    }

    testing_support::startFrame = ui::Form::desktopFrame();
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::ResetListener);
    const int rc = RUN_ALL_TESTS();
    ui::Registry::reset();
    return rc != 0 || testing_support::unusedAnswers ? 1 : 0;
}
