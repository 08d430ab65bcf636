#pragma once
// A browser that loads nothing: each address ends, at once, in a page that
// loaded or failed, so the search window's handlers run without a network
// and without starting the browser engine (its threads and its helper
// processes).
#include "platform/web_view.h"

#include <QTimer>
#include <QWidget>

namespace testing_support {

class StillBrowser : public platform::WebView {
public:
    explicit StillBrowser(QWidget* parent) : widget_(new QWidget(parent)) {}
    // For platform::SetWebViewCreator.
    static platform::WebView* create(QWidget* parent) { return new StillBrowser(parent); }

    QWidget* widget() override { return widget_; }
    void setEvents(Events events) override { events_ = std::move(events); }
    void navigate(const QUrl& url) override {
        if (events_.navigationRequested)
            events_.navigationRequested(url);
        QTimer::singleShot(0, widget_, [this, url] {
            location_ = url;
            if (events_.loadStarted)
                events_.loadStarted();
            if (events_.progress)
                events_.progress(50, 100);
            if (events_.urlChanged)
                events_.urlChanged(url);
            if (events_.loadFinished)
                events_.loadFinished(url.port() % 2 == 0);
        });
    }
    QUrl location() const override { return location_; }
    void runScript(const QString&) override {}

private:
    QWidget* widget_;
    Events events_;
    QUrl location_;
};

} // namespace testing_support
