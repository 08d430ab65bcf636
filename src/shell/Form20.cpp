#include "shell/Form20.h"

#include "common/checked.h"
#include "platform/web_view.h"
#include "ui/colors.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

KORVALIS_REGISTER_FORM(Form20);

namespace {

constexpr unsigned kLampConnected = 49152;
constexpr unsigned kLampNotConnected = 255;

// The part code is put into the address percent-encoded, so that "#", "?",
// "&" or "/" in it stay part of the searched text.
QUrl searchAddress(const QString& base, const QString& pathAndQuery, const QString& code) {
    const QByteArray encoded = base.toUtf8() + pathAndQuery.toUtf8() + QUrl::toPercentEncoding(code);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QString addressText(const QUrl& url) { return url.isEmpty() ? QString() : url.toString(QUrl::FullyEncoded); }

} // namespace

// Over HTTPS: nobody on the network path can change the page shown inside
// the program.
const std::array<Form20::Service, 3>& Form20::defaultServices() {
    static const std::array<Service, 3> kServices{{
        {QStringLiteral("AllDataSheet.com"), QStringLiteral("https://www.alldatasheet.com")},
        {QStringLiteral("DatasheetCatalog.net"), QStringLiteral("https://search.datasheetcatalog.net")},
        {QStringLiteral("DatasheetArchive.com"), QStringLiteral("https://www.datasheetarchive.com")},
    }};
    return kServices;
}

std::array<Form20::Service, 3>& Form20::services() {
    static std::array<Service, 3> current = defaultServices();
    return current;
}

Form20::Form20()
    : ui::Form(QStringLiteral("Form20"), QStringLiteral("Elektronik Elemanların Kataloğlarını İnternette Arama"),
               15375, 10080) {
    setFont(ui::arialFont(8.25));
    // Below the window's top edge, and wide enough for its caption with the
    // frame's edge on either side; the code box and its label move right.
    Frame1 = frame("Frame1", QStringLiteral("Arama Yapılacak WebSite İsmini Seçiniz"), 120, 60, 3255, 1215);
    Option1 = option("Option1", services()[0].name, 120, 240, 1935, 255, Frame1);
    Option2 = option("Option2", services()[1].name, 120, 550, 2415, 255, Frame1);
    Option3 = option("Option3", services()[2].name, 120, 900, 2535, 195, Frame1);
    Label1 = label("Label1", QStringLiteral("Aranacak Elemanın Kodunu Giriniz"), 3480, 240, 2640, 255);
    Text1 = textBox("Text1", 3480, 480, 2535, 375);
    Text1->setFont(ui::arialFont(12));
    Command1 = button("Command1", QStringLiteral("ARA"), 6120, 480, 2775, 375);
    Command2 = mainMenuReturn("Command2", 13200, 480, 2055, 375);
    WebBrowser1 = add<QWidget>("WebBrowser1", 120, 1320, 15135, 8175);

    StatusBar1 = new QStatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFont(ui::arialFont(8.25));
    // Along the bottom, tall enough that its text, drawn in the middle of it,
    // stands as far above the window's bottom edge as the progress bar on it.
    const int barHeight = ui::tw(330);
    StatusBar1->setGeometry(0, client()->height() - barHeight, client()->width(), barHeight);

    // The connection and address texts stand on one line: wrapped, the end of
    // "İnternete bağlı değilsiniz" or of a long address would fall behind the
    // status bar or the progress bar, leaving "İnternete bağlı" or no address
    // in sight. Each label is as wide as its longest text needs (the
    // connection label was as wide as its design caption); the lamp follows.
    Label3 = label("Label3", QStringLiteral("İnternet varmı/yokmu ?"), 120, 9600, 1800, 255);
    Label3->setWordWrap(false);
    Shape1 = add<QFrame>("Shape1", 2040, 9600, 255, 180);
    static_cast<QFrame*>(Shape1)->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2 = label("Label2", QStringLiteral("IP Adres"), 12240, 9600, 3135, 255);
    Label2->setWordWrap(false);
    // On the status bar, clear of the window's right and bottom edges.
    ProgressBar1 = add<QProgressBar>("ProgressBar1", 12360, 9795, 2940, 225);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->raise();

    setDefaultButton(Command1);
    connect(Command1, &QPushButton::clicked, this, &Form20::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form20::Command2_Click);
    client()->installEventFilter(this);
    ProgressBar1->installEventFilter(this);
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); }, false);
    nextStepTimer_.setSingleShot(true);
    nextStepTimer_.setInterval(0);
    connect(&nextStepTimer_, &QTimer::timeout, this, &Form20::takeStep);
}

Form20::~Form20() = default;

void Form20::Form_Load() {
    Option1->setChecked(true);
    Timer1->setEnabled(true);
}

void Form20::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // The engine starts once the window has been drawn (see eventFilter):
    // started here, it would keep the window from the screen for seconds.
    if (browserState_ == Browser::None) {
        browserState_ = Browser::Starting;
        ++startGeneration_;
        step_ = StartStep::Drawing;
        showBusy(true);
    }
}

void Form20::hideEvent(QHideEvent* e) {
    ui::Form::hideEvent(e);
    // Hidden before its browser was made, the window starts none: what this
    // start still waits for comes to nothing. A search asked for meanwhile
    // waits for the next show.
    if (browserState_ == Browser::Starting) {
        ++startGeneration_;
        nextStepTimer_.stop();
        browserState_ = Browser::None;
        showBusy(false);
    }
}

// A busy cursor over the window, and the progress bar a busy bar (no range:
// the style moves a block to and fro), while the browser is on its way.
void Form20::showBusy(bool busy) {
    if (busy) {
        setCursor(Qt::BusyCursor);
        ProgressBar1->setRange(0, 0);
    } else {
        unsetCursor();
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(0);
    }
}

// Each step runs on the window's thread right after the window has been
// drawn, so that the busy bar moves between one step and the next.
void Form20::takeStep() {
    if (browserState_ != Browser::Starting)
        return;
    switch (step_) {
    case StartStep::Drawing:
        // The module and the engine's libraries are loaded and linked on a
        // thread of their own, the busy bar moving and the window answering
        // meanwhile. Asked once a start: the window is drawn again and again
        // while the module loads.
        step_ = StartStep::LoadingModule;
        platform::LoadWebViewModule(this, [this, start = startGeneration_] {
            if (start == startGeneration_)
                moduleLoaded();
        });
        break;
    case StartStep::LoadingModule:
        break;
    case StartStep::MakingBrowser:
        makeBrowser();
        break;
    }
}

// The window has been drawn all along the module's load: the engine starts
// now, and the browser is made once the window has been drawn again.
void Form20::moduleLoaded() {
    if (!platform::StartWebEngine()) {
        startFailed();
        return;
    }
    step_ = StartStep::MakingBrowser;
    client()->update();
}

void Form20::startFailed() {
    nextStepTimer_.stop();
    browserState_ = Browser::Failed;
    showBusy(false);
    waiting_.reset();
    emit browserMade(false);
}

void Form20::makeBrowser() {
    std::unique_ptr<platform::WebView> made = platform::CreateWebView(WebBrowser1);
    if (!made) {
        startFailed();
        return;
    }
    nextStepTimer_.stop();
    browserState_ = Browser::Ready;
    showBusy(false);
    browser_ = std::move(made);
    platform::WebView::Events events;
    events.navigationRequested = [this](const QUrl& url) { WebBrowser1_BeforeNavigate2(url); };
    events.loadStarted = [this] { WebBrowser1_DownloadBegin(); };
    events.progress = [this](int progress, int maximum) { WebBrowser1_ProgressChange(progress, maximum); };
    events.urlChanged = [this](const QUrl&) { WebBrowser1_NavigateComplete2(); };
    events.loadFinished = [this](bool ok) {
        WebBrowser1_DownloadComplete();
        // An earlier page whose loading the new one cut short ends with ok
        // false: the form waits for a page that has loaded.
        if (fillPending_ && ok) {
            // The third service's home page is there: fill in its search form.
            fillPending_ = false;
            browser_->runScript(platform::SubmitFirstFormScript(QStringLiteral("sWord"), Text1->text()));
        }
        if (auto done = std::exchange(onLoaded_, {}))
            done(ok);
    };
    browser_->setEvents(std::move(events));
    // The engine must let go of its pages before the application object
    // ends, and the windows outlive it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { browser_.reset(); });
    if (std::optional<Request> r = std::exchange(waiting_, std::nullopt))
        request(r->url, r->fillForm);
    emit browserMade(true);
}

QString Form20::LocationURL() const { return browser_ ? addressText(browser_->location()) : QString(); }

void Form20::request(const QUrl& url, bool fillForm) {
    if (browser_) {
        fillPending_ = fillForm;
        browser_->navigate(url);
    } else if (browserState_ == Browser::None || browserState_ == Browser::Starting) {
        waiting_ = Request{url, fillForm};  // the last search asked for is the one made
    }
}

void Form20::setStatus(const QString& text) {
    if (StatusBar1->currentMessage() != text)
        StatusBar1->showMessage(text);
}

void Form20::Command1_Click() {
    const int caret = Text1->cursorPosition();
    Text1->setText(Text1->text().toUpper());
    Text1->setCursorPosition(caret);
    const QString code = Text1->text();
    // A new search replaces a form that is still waiting for its page.
    fillPending_ = false;
    if (Option1->isChecked())
        request(searchAddress(services()[0].address, QStringLiteral("/view.jsp?Searchword="), code), false);
    if (Option2->isChecked())
        request(searchAddress(services()[1].address, QStringLiteral("/key/"), code), false);
    // The form is filled when the page has loaded (see makeBrowser); the
    // other windows and timers go on meanwhile.
    if (Option3->isChecked())
        request(QUrl(services()[2].address), true);
}

void Form20::Command2_Click() { ui::ReturnToMainMenu(this); }

void Form20::Timer1_Timer() {
    const platform::LocalAddressProbe::Result* r = addressProbe.refresh();
    if (!r)
        return;
    ui::setIfChanged(Label2, QStringLiteral("Bu Makinanın IP Adresi : ") + r->address);
    if (r->connected) {
        ui::setIfChanged(Label3, QStringLiteral("İnternete bağlısınız"));
        ui::setBackColor(Shape1, ui::vbColor(kLampConnected));
    } else {
        ui::setIfChanged(Label3, QStringLiteral("İnternete bağlı değilsiniz"));
        ui::setBackColor(Shape1, ui::vbColor(kLampNotConnected));
    }
}

void Form20::Form_Click() { setStatus(LocationURL()); }

bool Form20::eventFilter(QObject* watched, QEvent* e) {
    // The style moves the busy bar's block by an animation of its own, and
    // goes on with it once the bar is an empty bar again (it stops it at a
    // bar with progress in it): the bar, and what it stands on, would be
    // drawn sixty times a second for as long as the window is shown, the
    // program never idle. A step of that animation refused ends it.
    if (watched == ProgressBar1 && e->type() == QEvent::StyleAnimationUpdate && browserState_ != Browser::Starting)
        return true;
    // The window is being drawn: the start takes its next step right after.
    if (watched == client() && e->type() == QEvent::Paint && browserState_ == Browser::Starting && !nextStepTimer_.isActive())
        nextStepTimer_.start();
    // A click on a control is that control's own; the lamp is drawn on the
    // background and lets the click through.
    if (watched == client() && e->type() == QEvent::MouseButtonRelease) {
        QWidget* hit = client()->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (!hit || hit == Shape1)
            Form_Click();
    }
    return ui::Form::eventFilter(watched, e);
}

void Form20::WebBrowser1_BeforeNavigate2(const QUrl& url) {
    setStatus(QStringLiteral("Sayfaya Bağlanıyor...") + addressText(url));
}

void Form20::WebBrowser1_DownloadBegin() { setStatus(QStringLiteral("Yükleniyor")); }

void Form20::WebBrowser1_NavigateComplete2() { setStatus(LocationURL()); }

void Form20::WebBrowser1_DownloadComplete() { setStatus(QStringLiteral("Aktif sayfa :") + LocationURL()); }

void Form20::WebBrowser1_ProgressChange(double progress, double maximum) {
    // A share that cannot be computed or shown leaves the bar as it is.
    try {
        const double value = korvalis::Div(progress * 100, maximum);
        if (value >= ProgressBar1->minimum() && value <= ProgressBar1->maximum() && int(value) != ProgressBar1->value())
            ProgressBar1->setValue(int(value));
    } catch (const korvalis::CalcError&) {
    }
}

Form20* Form20::ShowPage(const QUrl& url, std::function<void(bool ok)> loaded) {
    auto* f = ui::form<Form20>();
    f->showWindow();
    f->onLoaded_ = std::move(loaded);
    f->fillPending_ = false;
    f->request(url, false);
    return f;
}
