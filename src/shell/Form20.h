#pragma once
#include "platform/local_address.h"
#include "ui/form.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>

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

    // The browser, created on first need; nullptr when it cannot be.
    platform::WebView* browser();
    // The address of the current page ("" before the first page).
    QString LocationURL() const;
    // Shows the window with `url` in its browser; `loaded` runs once when that
    // page has loaded (benchmark and screenshots).
    static Form20* ShowPage(const QUrl& url, std::function<void(bool ok)> loaded = {});

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void navigate(const QUrl& url);
    void setStatus(const QString& text);

    std::unique_ptr<platform::WebView> browser_;
    bool browserTried_ = false;
    bool fillPending_ = false;  // the third service's home page is on its way
    std::function<void(bool)> onLoaded_;
};
