#include "platform/web_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <cstdlib>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

// The toolkit's own hook for the context that all OpenGL contexts share
// (exported by QtGui; the web engine declares it the same way).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

#ifndef KORVALIS_WEBVIEW_INSTALL_DIR
#define KORVALIS_WEBVIEW_INSTALL_DIR "../lib/korvalis"
#endif

namespace platform {
namespace {

// The module's entry points, once it is loaded.
struct Entries {
    KorvalisWebEngineStart start = nullptr;
    KorvalisWebViewFactory create = nullptr;
};
Entries module;
bool triedToLoad = false;
bool engineRunning = false;
int requests = 0;
WebViewCreator creator = nullptr;

// Beside the executable, in the installed module folder, then in the build
// folder (tests and tools run from folders of their own there).
QStringList moduleCandidates() {
    const QString name = QStringLiteral("libkorvalis_webview.so");
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList dirs{appDir, QDir(appDir).filePath(QStringLiteral(KORVALIS_WEBVIEW_INSTALL_DIR))};
#ifdef KORVALIS_WEBVIEW_BUILD_DIR
    dirs << QStringLiteral(KORVALIS_WEBVIEW_BUILD_DIR);
#endif
    QStringList files;
    for (const QString& d : dirs)
        files << QDir(d).filePath(name);
    return files;
}

// The browser module, loaded once and kept to the program's very end. Its
// QLibrary is never destroyed: once the last QLibrary of a library is gone,
// the toolkit unloads that library as the process exits, while the engine's
// threads and exit handlers may still run its code. The object lives in
// static storage of its own, not on the heap behind a pointer: a pointer
// that nothing reads is dropped by the optimiser, and a leak check then
// reports the object as lost. Storage whose address goes to the toolkit's
// constructor has to stay, and everything the object owns is reached from it.
QLibrary& browserModule() {
    alignas(QLibrary) static unsigned char storage[sizeof(QLibrary)];
    static QLibrary* const library = new (storage) QLibrary;
    return *library;
}

// Loads the module with every symbol of it and of the engine's libraries
// bound at once; its entry points, or none. Touches nothing but the module's
// QLibrary, so it runs on any one thread.
Entries findEntries() {
    QLibrary& library = browserModule();
    for (const QString& file : moduleCandidates()) {
        if (!QFileInfo::exists(file))
            continue;
        library.setFileName(file);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const Entries found{reinterpret_cast<KorvalisWebEngineStart>(library.resolve(KORVALIS_WEBVIEW_START)),
                            reinterpret_cast<KorvalisWebViewFactory>(library.resolve(KORVALIS_WEBVIEW_FACTORY))};
        if (found.start && found.create)
            return found;
        qWarning("korvalis: cannot load the browser module %s: %s", qPrintable(file),
                 qPrintable(library.errorString()));
    }
    return {};
}

// Whether this layer makes the context that all OpenGL contexts share (none
// was there when the module was first asked for).
bool makesShareContext = false;

// The web engine checks, as its libraries load, that the toolkit has a
// context for all OpenGL contexts to share; without a working one it looks
// for OpenGL on its own as it starts, on the window's thread (tens of
// milliseconds more there). Asking the toolkit for sharing at the program's
// start (Qt::AA_ShareOpenGLContexts) makes it create that context in every
// run: tens of milliseconds, far more on a software renderer, for a window
// most runs never open. It is made here instead, when the engine is first
// needed, as the toolkit itself would make it, on the thread that calls
// this: the OpenGL driver and its compiler are loaded there.
QOpenGLContext* makeShareContext() {
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    return context;
}

// A load of the module under way on threads of its own (see
// LoadWebViewModule), and who waits for it. Used on the window's thread only,
// but for what a loading thread writes before it ends (here and the global
// share context, which the window's thread reads once that thread has been
// joined). Not the program's
// helper thread (ui::RunOnHelperThread): the toolkit's large fills on the
// window's thread wait for that thread's jobs, and this one takes up to a
// second.
struct ModuleLoad {
    std::thread thread;
    bool makesContext = false;  // the share context is to be made first
    bool contextHere = false;   // the platform has it made on the window's thread
    Entries found;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};
ModuleLoad* underWay = nullptr;

void finishModuleLoad();

// The share context, where the platform lets OpenGL contexts be made on
// other threads, then the module, on a thread of its own. The context is
// handed to the window's thread, which uses it and deletes it.
void startLoading(ModuleLoad* load) {
    load->thread = std::thread([load] {
        if (load->makesContext) {
            // Asking loads the OpenGL driver where the answer depends on
            // it: here, then, not on the window's thread.
            if (!QOpenGLContext::supportsThreadedOpenGL()) {
                load->contextHere = true;
                QMetaObject::invokeMethod(qApp, finishModuleLoad, Qt::QueuedConnection);
                return;
            }
            QOpenGLContext* context = makeShareContext();
            QThread* windowThread = qApp->thread();
            context->moveToThread(windowThread);
            if (QOpenGLContextGroup* group = context->shareGroup())
                group->moveToThread(windowThread);
            qt_gl_set_global_share_context(context);
        }
        load->found = findEntries();
        QMetaObject::invokeMethod(qApp, finishModuleLoad, Qt::QueuedConnection);
    });
}

// A loading thread has ended (or is waited for to its end). Where the
// platform has the share context made on the window's thread, it is made
// now and the module loaded on a thread again; otherwise the load's result
// is taken, and each waiter whose context is still there goes on from the
// event loop.
void finishModuleLoad() {
    if (!underWay)
        return;
    underWay->thread.join();
    if (std::exchange(underWay->contextHere, false)) {
        underWay->makesContext = false;
        qt_gl_set_global_share_context(makeShareContext());
        startLoading(underWay);
        return;
    }
    module = underWay->found;
    const auto waiting = std::move(underWay->waiting);
    delete std::exchange(underWay, nullptr);
    for (const auto& [context, ready] : waiting)
        if (context)
            QMetaObject::invokeMethod(context, ready, Qt::QueuedConnection);
}

// Before the process ends: a loading thread may not be left inside the
// dynamic linker while the libraries are taken down, nor find taken down
// what the engine reads as its libraries load.
void waitForModuleLoad() {
    if (underWay && underWay->thread.joinable())
        underWay->thread.join();
}

// Whether the engine's flags ask for its log: a switch that turns it on
// (--enable-logging), sets its level (--log-level) or its verbose messages
// (--v, --vmodule). The engine takes "-" as well as "--" before a switch, and
// the variable's words are parted by spaces, a word in quotes kept whole.
bool asksForEngineLog(const QString& flags) {
    static const QStringList kSwitches{QStringLiteral("enable-logging"), QStringLiteral("log-level"),
                                       QStringLiteral("v"), QStringLiteral("vmodule")};
    for (QString word : flags.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1Char('"')))
            word.remove(0, 1);
        if (!word.startsWith(QLatin1Char('-')))
            continue;
        word.remove(0, word.startsWith(QLatin1String("--")) ? 2 : 1);
        if (kSwitches.contains(word.section(QLatin1Char('='), 0, 0)))
            return true;
    }
    return false;
}

// The engine's own processes (its zygotes, which start its page processes,
// and those processes) write their errors to the terminal themselves, past
// the toolkit's message handler and its rules. A program that ends while one
// of them still answers it, closed or killed as its browser starts, leaves
// such a line behind it, "[...:ERROR:zygote_linux.cc(650)] write: Broken
// pipe (32)" or "[...:ERROR:broker_posix.cc(43)] Invalid node channel
// message": the engine's own business, nothing its user can act on. Only
// its fatal messages (level 3; 0 is information, 1 warnings, 2 errors) are
// let through, in every process of the engine, which passes the switch on.
// The engine's flags that say so: the user's with the switch added, or none
// where the user's are to stand as they are. A user's flags for the engine
// that ask for its log stand; so does a command line with --webEngineArgs,
// whatever follows it: the engine takes the switches after it only while
// its variable is unset.
std::optional<QByteArray> quietEngineFlags(const QString& flags) {
    for (const QString& argument : QCoreApplication::arguments())
        if (argument.compare(QLatin1String("--webEngineArgs"), Qt::CaseInsensitive) == 0)
            return std::nullopt;
    if (asksForEngineLog(flags))
        return std::nullopt;
    const QString quiet = QStringLiteral("--log-level=3");
    return (flags.trimmed().isEmpty() ? quiet : flags + QLatin1Char(' ') + quiet).toLocal8Bit();
}

// The program's words to its engine, which the engine reads from the
// environment once, as it starts: its sandbox off as root (the sandbox
// refuses to run as root) unless the user has said so already, and its
// processes' log quiet. They are put there for that start only, and the
// variables are given back as the user had them (unset where the user had
// none) right after it: every program started later (the desktop's opener
// and the mail program it starts, say) inherits the environment, and gets
// it as the user gave it. The engine has made its own command line of them
// by then, and passes that on to the processes it starts. Giving them back
// replaces an entry of the environment or takes one out, in place, so the
// engine's threads, which may read the environment meanwhile, never meet a
// list that has been freed.
class EngineStartWords {
public:
    EngineStartWords() {
        if (geteuid() == 0 && qEnvironmentVariableIsEmpty(kSandbox))
            lend(kSandbox, "1");
        if (const std::optional<QByteArray> flags = quietEngineFlags(qEnvironmentVariable(kFlags)))
            lend(kFlags, *flags);
    }
    ~EngineStartWords() {
        for (const Lent& variable : lent_) {
            if (variable.users)
                qputenv(variable.name, *variable.users);
            else
                qunsetenv(variable.name);
        }
    }
    EngineStartWords(const EngineStartWords&) = delete;
    EngineStartWords& operator=(const EngineStartWords&) = delete;

private:
    static constexpr const char* kSandbox = "QTWEBENGINE_DISABLE_SANDBOX";
    static constexpr const char* kFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
    struct Lent {
        const char* name;
        std::optional<QByteArray> users;  // the user's value; none where the variable was unset
    };
    void lend(const char* name, const QByteArray& value) {
        lent_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value);
    }
    std::vector<Lent> lent_;
};

// What has to be in place, on the window's thread, before the module is
// loaded. The share context, which the engine reads while its libraries
// load, is taken down only once a loading thread has ended: the toolkit
// runs its post routines in the reverse order of their adding, so one
// routine does both, in that order.
void prepareForModule() {
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    // The engine tells how it was set up, some twenty lines, each time it
    // starts: information for its developers, not for the program's user.
    // Its warnings still show. A page's console messages (the category
    // "js") are for the page's authors: none is printed. A user's
    // QT_LOGGING_RULES, which the toolkit applies after these rules, can
    // turn either on again.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\njs=false"));
    makesShareContext = !qt_gl_global_share_context();
#if QT_CONFIG(xcb_glx_plugin)
    // The toolkit sets up its X11 OpenGL layer on first use, unguarded, and
    // this thread reads it as it handles the X server's events: set up here
    // (well under a millisecond; asked to adopt no context, the toolkit sets
    // the layer up and gives nothing), the loading thread only uses it.
    if (makesShareContext)
        QNativeInterface::QGLXContext::fromNative(nullptr);
#endif
    qAddPostRoutine([] {
        waitForModuleLoad();
        if (makesShareContext) {
            delete qt_gl_global_share_context();
            qt_gl_set_global_share_context(nullptr);
        }
    });
    // For an end without the application object's destruction.
    std::atexit(waitForModuleLoad);
}

// The module, loaded here unless a load under way or an earlier one did.
const Entries& loadModule() {
    while (underWay)
        finishModuleLoad();
    if (!std::exchange(triedToLoad, true)) {
        prepareForModule();
        if (makesShareContext)
            qt_gl_set_global_share_context(makeShareContext());
        module = findEntries();
    }
    return module;
}

// The engine's start, with the program's words to it (see EngineStartWords).
void startEngine(const Entries& entries) {
    if (engineRunning)
        return;
    const EngineStartWords words;
    entries.start();
    engineRunning = true;
}

} // namespace

void SetWebViewCreator(WebViewCreator create) { creator = create; }

std::unique_ptr<WebView> CreateWebView(QWidget* parent) {
    if (creator)
        return std::unique_ptr<WebView>(creator(parent));
    const Entries& entries = loadModule();
    if (!entries.create)
        return nullptr;
    startEngine(entries);
    return std::unique_ptr<WebView>(entries.create(parent));
}

bool StartWebEngine() {
    if (creator)
        return true;
    const Entries& entries = loadModule();
    if (!entries.start)
        return false;
    startEngine(entries);
    return true;
}

void LoadWebViewModule(QObject* context, std::function<void()> ready) {
    ++requests;
    if (creator || (triedToLoad && !underWay)) {
        QMetaObject::invokeMethod(context, std::move(ready), Qt::QueuedConnection);
        return;
    }
    if (!underWay) {
        triedToLoad = true;
        prepareForModule();
        underWay = new ModuleLoad;
        underWay->makesContext = makesShareContext;
        startLoading(underWay);
    }
    underWay->waiting.emplace_back(context, std::move(ready));
}

bool WebViewModuleLoaded() { return module.create != nullptr; }
bool WebEngineRunning() { return engineRunning; }
int WebViewModuleRequests() { return requests; }

QString SubmitFirstFormScript(const QString& field, const QString& value) {
    // JSON is a subset of the script's literals; "<" and the two line
    // separators are written as escapes as well, so the literal stays inert
    // wherever the script text might be embedded.
    auto literal = [](const QString& s) {
        QString json = QString::fromUtf8(QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact));
        json = json.mid(1, json.size() - 2);
        json.replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
        json.replace(QChar(0x2028), QStringLiteral("\\u2028"));
        json.replace(QChar(0x2029), QStringLiteral("\\u2029"));
        return json;
    };
    return QStringLiteral(
               "(function (name, value) {"
               " var form = document.forms[0]; if (!form) return false;"
               " var field = form.elements[name]; if (!field) return false;"
               " field.value = value; form.submit(); return true;"
               "})(%1, %2);")
        .arg(literal(field), literal(value));
}

} // namespace platform
