#pragma once
#include "platform/local_address.h"
#include "ui/form.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace platform { class WebView; }
namespace ui { class PollingTimer; }

// Searches the datasheet of an electronic part on one of three web services
// and shows the result page; shows the computer's address and whether it is
// on a network.
class Form20 : public ui::Form {
    Q_OBJECT
public:
    // A search service: the caption of its option and its base address.
    struct Service {
        QString name;
        QString address;  // scheme and host, no trailing "/"
    };
    // The services of Option1 to Option3 (tests point them at a local server).
    static std::array<Service, 3>& services();
    static const std::array<Service, 3>& defaultServices();

    Form20();
    ~Form20() override;
    void Form_Load() override;

    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2, *Option3;
    ui::Label *Label1, *Label2, *Label3;
    QLineEdit* Text1;
    ui::CommandButton *Command1, *Command2;
    QWidget* WebBrowser1;  // holds the browser once it is created
    QWidget* Shape1;
    QProgressBar* ProgressBar1;
    QStatusBar* StatusBar1;
    ui::PollingTimer* Timer1;
    platform::LocalAddressProbe addressProbe;

    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Form_Click();
    void WebBrowser1_BeforeNavigate2(const QUrl& url);
    void WebBrowser1_DownloadBegin();
    void WebBrowser1_NavigateComplete2();
    void WebBrowser1_DownloadComplete();
    void WebBrowser1_ProgressChange(double progress, double maximum);

    // The browser engine is large and takes seconds to start: the window is
    // shown first, with its controls and an empty page area, and the engine
    // starts right after the window has been drawn, while the progress bar
    // is a busy bar and the window shows a busy cursor. The start goes in
    // steps with the window drawn between them, so the busy bar keeps
    // moving: the module is loaded off the window's thread, then the engine
    // is started, then the browser made (both on the window's thread, as
    // the engine requires). A search asked for meanwhile (the last one) is
    // made as soon as the engine is there. Hidden before the engine starts,
    // the window starts none; shown again, it does.
    enum class Engine {
        None,      // not started: the window has not been shown yet, or was hidden before its start
        Starting,  // the window is shown; the engine is on its way
        Ready,     // browser() is there
        Failed,    // the browser module could not be loaded; searches do nothing
    };
    Engine engine() const { return engine_; }
    // The browser once the engine has started; nullptr before, and when it
    // cannot start.
    platform::WebView* browser() const { return browser_.get(); }
    // The address of the current page ("" before the first page).
    QString LocationURL() const;
    // Shows the window with `url` in its browser, as soon as the engine is
    // there; `loaded` runs once when that page has loaded (benchmark and
    // screenshots).
    static Form20* ShowPage(const QUrl& url, std::function<void(bool ok)> loaded = {});

signals:
    // The engine has started, or could not (ok false); a search asked for
    // while it started has been sent on.
    void engineStarted(bool ok);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A page to load: an address, and whether the search form of that page
    // is to be filled in once it has loaded (the third service).
    struct Request {
        QUrl url;
        bool fillForm = false;
    };
    // The step a start is at.
    enum class StartStep {
        Drawing,        // the shown window is being drawn; the module is asked for then
        LoadingModule,  // the module loads on a thread of its own
        MakingBrowser,  // the engine has started; the browser is made once the window has been drawn again
    };
    void request(const QUrl& url, bool fillForm);
    void takeStep();
    void moduleLoaded();
    void makeEngine();
    void startFailed();
    void showBusy(bool busy);
    void setStatus(const QString& text);

    std::unique_ptr<platform::WebView> browser_;
    Engine engine_ = Engine::None;
    StartStep step_ = StartStep::Drawing;
    QTimer engineStart_;              // takes the next step once the window has been drawn
    int engineStarts_ = 0;            // starts begun and ended: a start that a hide ended goes no further
    std::optional<Request> waiting_;  // asked for before the engine was there
    bool fillPending_ = false;        // the third service's home page is on its way
    std::function<void(bool)> onLoaded_;
};
