#pragma once
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace platform {

// An embedded web browser. The engine behind it is large, so it lives in a
// module of its own (korvalis_webview) that is loaded the first time a
// window asks for a browser; the program does not load it at start.
class WebView {
public:
    // What the browser reports while it loads a page.
    struct Events {
        std::function<void(const QUrl&)> navigationRequested;  // before the page is requested
        std::function<void()> loadStarted;
        std::function<void(int progress, int maximum)> progress;
        std::function<void(const QUrl&)> urlChanged;
        std::function<void(bool ok)> loadFinished;
    };

    virtual ~WebView() = default;
    // The browser's widget, a child of the parent given at creation.
    virtual QWidget* widget() = 0;
    virtual void setEvents(Events events) = 0;
    virtual void navigate(const QUrl& url) = 0;
    // The address of the current page.
    virtual QUrl location() const = 0;
    // Runs a script in the current page; failures are ignored.
    virtual void runScript(const QString& script) = 0;
};

// A new browser inside parent, loading the browser module and starting its
// engine first when this is the first one; nullptr when the module or its
// engine cannot be loaded.
std::unique_ptr<WebView> CreateWebView(QWidget* parent);

// Loads the browser module on a thread of its own, then runs `ready` from the
// event loop of `context`'s thread, unless `context` is gone by then. Most of
// a first browser's wait is the dynamic linker's work on the engine's large
// libraries, and it is done there, while the window that asked goes on
// drawing and answering; the engine is then started and the browser made on
// the window's thread, as the engine requires. `ready` runs just as well when
// the module cannot be loaded (StartWebEngine then gives false), and right
// away when it is loaded already or a creator stands in for it; asked for
// again while the load is under way, it waits for that load. CreateWebView
// or StartWebEngine called meanwhile waits for the load under way.
void LoadWebViewModule(QObject* context, std::function<void()> ready);

// Starts the browser engine, on the window's thread: the one step of a first
// browser that can neither leave that thread nor be cut into parts. Done on
// its own, with a return to the event loop before CreateWebView, the window
// is drawn between the two. True when the engine runs (at once after the
// first time, and when a creator stands in for the module); false when the
// module cannot be loaded. The program's switches to the engine are in the
// environment for the engine's start only: a program started before or
// after it gets the environment the user gave.
bool StartWebEngine();

// Makes CreateWebView use `create` instead of the module (tests give a
// browser of their own); nullptr goes back to the module.
using WebViewCreator = WebView* (*)(QWidget* parent);
void SetWebViewCreator(WebViewCreator create);

// What the browser layer has done in this process (tests and benchmark):
// whether the module is loaded, whether the engine runs (started by
// StartWebEngine or by a first CreateWebView), and how often the module has
// been asked for (LoadWebViewModule).
bool WebViewModuleLoaded();
bool WebEngineRunning();
int WebViewModuleRequests();

// A script that puts value into the field `field` of the page's first form
// and submits that form, doing nothing when the page has no such form or
// field. The value reaches the page only as a string literal: no character
// of it can become script.
QString SubmitFirstFormScript(const QString& field, const QString& value);

} // namespace platform

// The entry points the module exports: the engine's start, and a new browser
// (which starts the engine first when that has not been done).
#define KORVALIS_WEBVIEW_START "korvalis_start_web_engine_v1"
using KorvalisWebEngineStart = void (*)();
#define KORVALIS_WEBVIEW_FACTORY "korvalis_create_web_view_v1"
using KorvalisWebViewFactory = platform::WebView* (*)(QWidget* parent);
