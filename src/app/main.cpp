#include "platform/app_exit.h"
#include "platform/file_size_limit.h"
#include "platform/first_run.h"
#include "platform/program_icon.h"
#include "platform/translation.h"
#include "ui/font_list.h"
#include "ui/wheel_guard.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::LetWritesFailAtFileSizeLimit();
    ui::ReadFontConfigurationEarly();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // the web engine, loaded later, needs it
    QApplication app(argc, argv);
    ui::ReadFontListInBackground();
    QApplication::setApplicationName(QStringLiteral("Korvalis"));
    QApplication::setWindowIcon(platform::ProgramIcon());
    platform::InstallToolkitTurkish();
    ui::GuardWheelOfValueControls();
    // Hidden windows stay loaded; the program ends only through its exit question.
    QApplication::setQuitOnLastWindowClosed(false);
    mdl_start::Main();
    if (platform::ExitRequested())
        return 0;  // ended while starting: a second copy
    return app.exec();
}
