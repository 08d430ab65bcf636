#include "ui/font_list.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <cstdlib>
#include <thread>

namespace ui {
namespace {

std::thread* configReader = nullptr;
std::thread* reader = nullptr;

void waitForConfigReader() {
    if (configReader && configReader->joinable())
        configReader->join();
    delete configReader;
    configReader = nullptr;
}

void waitForReader() {
    if (reader && reader->joinable())
        reader->join();
    delete reader;
    reader = nullptr;
    waitForConfigReader();
}

} // namespace

void ReadFontConfigurationEarly() {
    if (configReader)
        return;
    // The toolkit reads the same configuration through the same library,
    // which keeps it once per process.
    configReader = new std::thread([] { FcInit(); });
    std::atexit(&waitForConfigReader);
}

void ReadFontListInBackground() {
    if (reader || !QGuiApplication::instance())
        return;
    // The font database guards itself: the main thread's first text
    // measurement waits for the list if the worker is still reading it.
    std::thread* config = configReader;
    configReader = nullptr;
    reader = new std::thread([config] {
        if (config) {
            config->join();
            delete config;
        }
        QFontDatabase::families();
    });
    qAddPostRoutine(&waitForReader);
}

} // namespace ui
