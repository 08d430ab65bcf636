#pragma once
// Parts of a test that must run in a process of their own, for what would
// harm the test program itself: a file-size limit, say. The child is this
// test program started again, set up as for a test (offscreen application,
// scripted dialogs) in the parent's folder of settings and files; it runs
// only the named step and ends with the step's result. What the step prints
// on its standard output and standard error reaches the parent through
// pipes, which no file-size limit stops.
#include <QString>
#include <QStringList>
#include <functional>

namespace testing_support {

// Registers a step under a name, at namespace scope in a test file.
struct ChildStep {
    ChildStep(const char* name, std::function<int()> step);
};

struct ChildRun {
    bool finished = false;  // false: it crashed, was killed or hung
    int exitCode = -1;
    QString output;
    QString errors;  // its standard error, passed on to the parent's as well
};
// Runs the step in a child with the given extra environment ("NAME=value";
// "NAME" alone takes that variable away) and command line arguments. A
// file-size limit of 0 or more (bytes) is in force from the child's start
// on, as the shell's "ulimit -f" sets it for the programs it starts.
ChildRun runChild(const char* name, const QStringList& environment = {}, long long fileSizeLimit = -1,
                  const QStringList& arguments = {});

// Inside a step: from here on no file this process writes grows past
// `bytes`; a write past it fails with EFBIG, as a write on a full disk
// fails, since the test main, as the program's start, lets such writes fail.
void limitFileSize(long long bytes);

// For the test main: the folder a child shares with its parent (empty in the
// parent), and the step to run (returns its result, or -1 when this process
// is not a child).
QString childFolder();
int runChildStep();

} // namespace testing_support
