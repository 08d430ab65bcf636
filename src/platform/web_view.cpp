#include "platform/web_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibrary>
#include <QOpenGLContext>
#include <QPointer>
#include <QStringList>

#include <new>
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

KorvalisWebViewFactory factory = nullptr;
bool triedToLoad = false;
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

// The web engine draws through OpenGL contexts that share with the toolkit's
// global share context, and only checks that one exists. Asking the toolkit
// for sharing at the start (Qt::AA_ShareOpenGLContexts) makes it create that
// context in every run: tens of milliseconds, far more on a software
// renderer, for a window most runs never open. It is made here instead, when
// the engine is first needed, as the toolkit itself would make it.
void shareOpenGLContexts() {
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        delete qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
    });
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

// What has to be in place, on the window's thread, before the module is
// loaded: the engine looks for the share context while the module loads.
void prepareForModule() {
    shareOpenGLContexts();
    // The engine's sandbox refuses to run as root; only then is it turned off.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Loads the module with every symbol of it and of the engine's libraries
// bound at once; its entry point, or nullptr. Touches nothing but the
// module's QLibrary, so it runs on any one thread.
KorvalisWebViewFactory findFactory() {
    QLibrary& module = browserModule();
    for (const QString& file : moduleCandidates()) {
        if (!QFileInfo::exists(file))
            continue;
        module.setFileName(file);
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (auto found = reinterpret_cast<KorvalisWebViewFactory>(module.resolve(KORVALIS_WEBVIEW_FACTORY)))
            return found;
        qWarning("korvalis: cannot load the browser module %s: %s", qPrintable(file),
                 qPrintable(module.errorString()));
    }
    return nullptr;
}

// A load of the module under way on a thread of its own (see
// LoadWebViewModule), and who waits for it. Used on the window's thread only,
// but for `found`, which the loading thread writes before it ends. Not the
// program's helper thread (ui::RunOnHelperThread): the toolkit's large fills
// on the window's thread wait for that thread's jobs, and this one takes up
// to a second.
struct ModuleLoad {
    std::thread thread;
    KorvalisWebViewFactory found = nullptr;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};
ModuleLoad* underWay = nullptr;

// The load under way has ended (or is waited for to its end): its result is
// taken, and each waiter whose context is still there goes on from the event
// loop.
void finishModuleLoad() {
    if (!underWay)
        return;
    underWay->thread.join();
    factory = underWay->found;
    const auto waiting = std::move(underWay->waiting);
    delete std::exchange(underWay, nullptr);
    for (const auto& [context, ready] : waiting)
        if (context)
            QMetaObject::invokeMethod(context, ready, Qt::QueuedConnection);
}

// Before the process ends: the loading thread may not be left inside the
// dynamic linker while the libraries are taken down.
void waitForModuleLoad() {
    if (underWay && underWay->thread.joinable())
        underWay->thread.join();
}

KorvalisWebViewFactory loadFactory() {
    finishModuleLoad();
    if (triedToLoad)
        return factory;
    triedToLoad = true;
    prepareForModule();
    factory = findFactory();
    return factory;
}

} // namespace

void SetWebViewCreator(WebViewCreator create) { creator = create; }

std::unique_ptr<WebView> CreateWebView(QWidget* parent) {
    if (creator)
        return std::unique_ptr<WebView>(creator(parent));
    KorvalisWebViewFactory create = loadFactory();
    return std::unique_ptr<WebView>(create ? create(parent) : nullptr);
}

void LoadWebViewModule(QObject* context, std::function<void()> ready) {
    if (creator || (triedToLoad && !underWay)) {
        QMetaObject::invokeMethod(context, std::move(ready), Qt::QueuedConnection);
        return;
    }
    if (!underWay) {
        static const bool waitsAtExit = [] {
            qAddPostRoutine(waitForModuleLoad);
            std::atexit(waitForModuleLoad);
            return true;
        }();
        Q_UNUSED(waitsAtExit);
        triedToLoad = true;
        prepareForModule();
        underWay = new ModuleLoad;
        underWay->thread = std::thread([load = underWay] {
            load->found = findFactory();
            QMetaObject::invokeMethod(qApp, finishModuleLoad, Qt::QueuedConnection);
        });
    }
    underWay->waiting.emplace_back(context, std::move(ready));
}

bool WebViewModuleLoaded() { return factory != nullptr; }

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
