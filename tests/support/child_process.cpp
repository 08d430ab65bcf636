#include "support/child_process.h"

#include "support/fake_dialogs.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>

namespace testing_support {
namespace {

const char* const kStepVariable = "KORVALIS_TEST_CHILD";
const char* const kFolderVariable = "KORVALIS_TEST_FOLDER";

std::map<std::string, std::function<int()>>& steps() {
    static std::map<std::string, std::function<int()>> s;
    return s;
}

} // namespace

ChildStep::ChildStep(const char* name, std::function<int()> step) { steps()[name] = std::move(step); }

ChildRun runChild(const char* name, const QStringList& environment, long long fileSizeLimit,
                  const QStringList& arguments) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kStepVariable), QString::fromLatin1(name));
    env.insert(QString::fromLatin1(kFolderVariable), testFolder());
    for (const QString& e : environment) {
        if (e.contains(QLatin1Char('=')))
            env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
        else
            env.remove(e);
    }
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    if (fileSizeLimit >= 0)
        child.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildRun run;
    // A child that walks every window takes a minute or more on a busy
    // machine under the sanitizer builds; this wait only ends one that hangs.
    const bool ended = child.waitForFinished(300000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray errors = child.readAllStandardError();
    std::fwrite(errors.constData(), 1, size_t(errors.size()), stderr);
    run.errors = QString::fromUtf8(errors);
    if (!ended)
        return run;
    run.finished = child.exitStatus() == QProcess::NormalExit;
    run.exitCode = child.exitCode();
    run.output = QString::fromUtf8(child.readAllStandardOutput());
    return run;
}

void limitFileSize(long long bytes) {
    std::fflush(stdout);
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

QString childFolder() { return qEnvironmentVariable(kFolderVariable); }

int runChildStep() {
    const QString name = qEnvironmentVariable(kStepVariable);
    if (name.isEmpty())
        return -1;
    const auto step = steps().find(name.toStdString());
    if (step == steps().end()) {
        std::fprintf(stderr, "no child step named %s\n", qPrintable(name));
        return 2;
    }
    const int result = step->second();
    std::fflush(stdout);
    return result;
}

} // namespace testing_support
