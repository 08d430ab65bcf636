#include "platform/application.h"

#include "platform/file_size_limit.h"
#include "platform/program_icon.h"
#include "platform/translation.h"
#include "ui/font_list.h"
#include "ui/key_filters.h"
#include "ui/style.h"
#include "ui/wheel_guard.h"

namespace platform {
namespace {

// The steps before the application object; returns argc for its constructor.
int& beforeApplication(int& argc, const Application::Options& options) {
    LetWritesFailAtFileSizeLimit();
    if (options.readFontsInBackground)
        ui::ReadFontConfigurationEarly();
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv, Options options)
    : QApplication(beforeApplication(argc, options), argv) {
    if (options.readFontsInBackground)
        ui::ReadFontListInBackground();
    setApplicationName(QStringLiteral("Korvalis"));
    setWindowIcon(ProgramIcon());
    InstallToolkitTurkish();
    ui::GuardWheelOfValueControls();
    ui::RefuseInputMethodWhileLocked();
    setQuitOnLastWindowClosed(false);
    ui::InstallStyle();
}

} // namespace platform
