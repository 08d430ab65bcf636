#include "platform/app_exit.h"
#include "platform/application.h"
#include "platform/first_run.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    mdl_start::Main();
    if (platform::ExitRequested())
        return 0;  // ended while starting: a second copy
    return app.exec();
}
