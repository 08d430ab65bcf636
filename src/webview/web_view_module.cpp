// The browser module: the web engine behind platform::WebView. Loaded by
// platform::LoadWebViewModule (or CreateWebView) the first time a window
// needs a browser.
#include "platform/web_view.h"

#include <QQuickWindow>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

namespace {

class Page : public QWebEnginePage {
public:
    Page(QObject* parent, const platform::WebView::Events* events) : QWebEnginePage(parent), events_(events) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (isMainFrame && events_->navigationRequested)
            events_->navigationRequested(url);
        return true;
    }

private:
    const platform::WebView::Events* events_;
};

class EngineView final : public platform::WebView {
public:
    explicit EngineView(QWidget* parent) {
        view_ = new QWebEngineView(parent);
        page_ = new Page(view_, &events_);
        view_->setPage(page_);
        if (parent && !parent->layout()) {
            auto* layout = new QVBoxLayout(parent);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(view_);
        }
        QObject::connect(page_, &QWebEnginePage::loadStarted, view_, [this] {
            if (events_.loadStarted)
                events_.loadStarted();
        });
        QObject::connect(page_, &QWebEnginePage::loadProgress, view_, [this](int p) {
            if (events_.progress)
                events_.progress(p, 100);
        });
        QObject::connect(page_, &QWebEnginePage::urlChanged, view_, [this](const QUrl& url) {
            if (events_.urlChanged)
                events_.urlChanged(url);
        });
        QObject::connect(page_, &QWebEnginePage::loadFinished, view_, [this](bool ok) {
            if (events_.loadFinished)
                events_.loadFinished(ok);
        });
        view_->show();
    }
    ~EngineView() override { delete view_; }

    QWidget* widget() override { return view_; }
    void setEvents(Events events) override { events_ = std::move(events); }
    void navigate(const QUrl& url) override { page_->load(url); }
    QUrl location() const override { return page_->url(); }
    void runScript(const QString& script) override { page_->runJavaScript(script); }

private:
    Events events_;
    QWebEngineView* view_;
    Page* page_;
};

} // namespace

// The engine is started by its first profile. It draws its pages without
// OpenGL: the browser is then composed like any other widget of its window.
// Drawn through OpenGL, the first browser had the toolkit make the window's
// native window anew for that composition, on the window's thread, the
// whole window black meanwhile (a tenth of a second to seconds).
extern "C" Q_DECL_EXPORT void korvalis_start_web_engine_v1() {
    static const bool started = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return QWebEngineProfile::defaultProfile() != nullptr;
    }();
    Q_UNUSED(started);
}

extern "C" Q_DECL_EXPORT platform::WebView* korvalis_create_web_view_v1(QWidget* parent) {
    korvalis_start_web_engine_v1();
    return new EngineView(parent);
}
