#include "ui/font_list.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <thread>

namespace ui {
namespace {

std::thread* reader = nullptr;

void waitForReader() {
    if (reader && reader->joinable())
        reader->join();
    delete reader;
    reader = nullptr;
}

} // namespace

void ReadFontListInBackground() {
    if (reader || !QGuiApplication::instance())
        return;
    // The font database guards itself: the main thread's first text
    // measurement waits for the list if the worker is still reading it.
    reader = new std::thread([] { QFontDatabase::families(); });
    qAddPostRoutine(&waitForReader);
}

} // namespace ui
