#pragma once
#include <QApplication>

namespace platform {

// The application object with the program's start around it, every step in
// the order the start needs it. Before the object: writes past a file-size
// limit fail instead of ending the process, the font configuration is read
// on the helper thread. After it: the font list is read on the
// helper thread, the program's name and icon are set, the toolkit speaks
// Turkish, the wheel guard and the program's style are installed, and the
// last window closed does not end the program (hidden windows stay loaded;
// the program ends only through its exit question).
//
// The program, the test programs, the benchmark and the window-picture tool
// all start through it, so that each shows the windows as the program does;
// each adds only what it does differently. Create it first thing in main,
// once.
class Application : public QApplication {
    Q_OBJECT
public:
    struct Options {
        // The reading of fonts on the helper thread, which only makes the
        // start sooner; a test program leaves it to the tests of that reading,
        // which need it not yet begun.
        bool readFontsInBackground = true;
    };
    Application(int& argc, char** argv, Options options);
    Application(int& argc, char** argv) : Application(argc, argv, Options{}) {}
};

} // namespace platform
