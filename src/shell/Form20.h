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
    // shown first, with its controls and an empty page area, and the browser
    // is made in steps with the window drawn between them, while the
    // progress bar is a busy bar and the window shows a busy cursor. The
    // steps, in order, the thread each runs on and what it waits for:
    //  1. draw (window's thread): showEvent marks the start; the window's
    //     first paint starts nextStepTimer_, which fires once it is done;
    //  2. module asked (window's thread, waits for the draw of step 1):
    //     platform::LoadWebViewModule, which returns at once;
    //  3. module loaded (a loading thread of the browser layer, waits for
    //     nothing of the window): the shared OpenGL context (made on the
    //     window's thread between two loading threads where the platform
    //     wants it there), then the module and the engine's libraries, the
    //     window's thread drawing and answering meanwhile; its end is handed
    //     to the window's event loop;
    //  4. engine started (window's thread, waits for the end of step 3):
    //     platform::StartWebEngine, one call into the engine that can
    //     neither leave this thread nor be cut; then a draw is asked for;
    //  5. draw (window's thread): the window is drawn again, and
    //     nextStepTimer_ fires as in step 1;
    //  6. browser made (window's thread, waits for the draw of step 5):
    //     platform::CreateWebView. Made in step 4, the browser would add its
    //     own time to the engine's start, the longest the window stands
    //     still (the bench measures both).
    // A search asked for meanwhile (the last one) is made as soon as the
    // browser is there. Hidden before that, the window starts none: the
    // start's generation goes up, and what it still waits for comes to
    // nothing; shown again, it starts anew.
    enum class Browser {
        None,      // not started: the window has not been shown yet, or was hidden before its start
        Starting,  // the window is shown; the browser is on its way
        Ready,     // browser() is there
        Failed,    // the browser module could not be loaded; searches do nothing
    };
    Browser browserState() const { return browserState_; }
    // The browser once it is made; nullptr before, and when it cannot be
    // made.
    platform::WebView* browser() const { return browser_.get(); }
    // The address of the current page ("" before the first page).
    QString LocationURL() const;
    // Shows the window with `url` in its browser, as soon as the browser is
    // there; `loaded` runs once when that page has loaded (benchmark and
    // screenshots).
    static Form20* ShowPage(const QUrl& url, std::function<void(bool ok)> loaded = {});

signals:
    // The start has ended: the browser is there, or cannot be made (ok
    // false); a search asked for while it started has been sent on.
    void browserMade(bool ok);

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
    // The step a start is at (see above).
    enum class StartStep {
        Drawing,        // steps 1 and 2: the shown window is being drawn; the module is asked for then
        LoadingModule,  // step 3: the module loads on a thread of its own
        MakingBrowser,  // steps 4 to 6: the engine has started; the browser is made once the window is drawn again
    };
    void request(const QUrl& url, bool fillForm);
    void takeStep();
    void moduleLoaded();
    void makeBrowser();
    void startFailed();
    void showBusy(bool busy);
    void setStatus(const QString& text);

    std::unique_ptr<platform::WebView> browser_;
    Browser browserState_ = Browser::None;
    StartStep step_ = StartStep::Drawing;
    QTimer nextStepTimer_;            // takes the next step once the window has been drawn
    int startGeneration_ = 0;         // up at each start begun and ended: a start that a hide ended goes no further
    std::optional<Request> waiting_;  // asked for before the browser was there
    bool fillPending_ = false;        // the third service's home page is on its way
    std::function<void(bool)> onLoaded_;
};
