// Saves a picture of one window as the user would see it, for reviewing
// layouts: korvalis_shot FORM OUT.png [TAB] [CONTROL...]
// Each CONTROL (a button or an option, by name) is pressed before the picture
// is taken, to show a mode the window does not open in; "+Name" shows and
// "-Name" hides a control or a frame instead. A box a pressed control opens
// is printed and answered, never shown, so the tool always ends. With
// KORVALIS_SHOT_SCREEN set the whole screen is saved instead of the window, to
// see what a real display without a window manager shows around it.
// korvalis_shot --windows prints the names of the windows built into it, one
// a line: it links the program's list of window libraries, so these are the
// windows the program holds.
#include "platform/application.h"
#include "platform/offscreen_notes.h"
#include "platform/settings_store.h"
#include "platform/web_view.h"
#include "shell/Form20.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace {

// Answers every box as a user who only presses Enter or Esc would: a message
// box with its default button, the first of its buttons (OK, or Yes where it
// asks Yes or No), an input box and the Save As dialog cancelled. No box is
// shown (offscreen nobody could close it); each is printed on the standard
// output as a block: what it is, its title and the answer, then its text.
class AnsweringDialogs : public ui::DialogService {
public:
    ui::MsgAnswer message(const ui::MessageRequest& r) override {
        const bool ok = r.buttons == ui::MsgButtons::Ok || r.buttons == ui::MsgButtons::OkCancel;
        print("message box", r.title, ok ? "OK" : "Yes", r.text);
        return ok ? ui::MsgAnswer::Ok : ui::MsgAnswer::Yes;
    }
    std::optional<QString> input(const ui::InputRequest& r) override {
        print("input box", r.title, "Cancel", r.prompt);
        return std::nullopt;
    }
    std::optional<QString> saveAs(const ui::SaveRequest& r) override {
        print("Save As dialog", r.title, "Cancel", r.fileName + QStringLiteral("  ") + r.filter);
        return std::nullopt;
    }

private:
    static void print(const char* kind, const QString& title, const char* answer, const QString& text) {
        std::printf("%s \"%s\" -> %s\n", kind, title.toUtf8().constData(), answer);
        for (const QString& line : text.split(QLatin1Char('\n')))
            std::printf("    %s\n", line.toUtf8().constData());
        std::fflush(stdout);
    }
};

// Runs `drawn` once, on the next turn of the event loop, after the first
// drawing of the page inside `browser` (the browser widget's own drawing is
// only its frame); at the latest after kLimitMs, so that a page that is never
// drawn does not hold the tool.
class FirstPageDrawing : public QObject {
public:
    FirstPageDrawing(QWidget* browser, std::function<void()> drawn) : browser_(browser), drawn_(std::move(drawn)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(kLimitMs, this, [this] { done(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched != browser_ && watched->isWidgetType() &&
            browser_->isAncestorOf(static_cast<QWidget*>(watched)))
            QTimer::singleShot(0, this, [this] { done(); });
        return false;
    }

private:
    static constexpr int kLimitMs = 10000;
    void done() {
        qApp->removeEventFilter(this);
        if (auto drawn = std::exchange(drawn_, {}))
            drawn();
    }
    QWidget* browser_;
    std::function<void()> drawn_;
};

} // namespace

int main(int argc, char** argv) {
    // What the tool prints is the boxes it answers and the user's mistakes,
    // not the offscreen platform's notes of every raise, nor how the web
    // engine of the datasheet search was set up.
    platform::DropOffscreenPlatformNotes();
    platform::DropWebEngineStartNotes();
    if (argc == 2 && qstrcmp(argv[1], "--windows") == 0) {
        for (const QString& name : ui::Registry::names())
            std::printf("%s\n", name.toUtf8().constData());
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's start, so that the picture shows the window as the
    // program draws it: its fonts, its style, the toolkit's Turkish texts.
    platform::Application app(argc, argv);
    static AnsweringDialogs answering;
    ui::installDialogs(&answering);
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvalis_shot FORM OUT.png [TAB] [CONTROL...] | --windows\n");
        return 2;
    }
    platform::ApplyNumberSymbols();
    // The name is the user's: one that is no window is told, not a fault.
    if (!ui::Registry::has(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    ui::Form* f = ui::form(QString::fromLocal8Bit(argv[1]));
    f->showWindow();
    int next = 3;
    bool isTab = false;
    const int tab = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt(&isTab) : 0;
    if (isTab) {
        ++next;
        if (auto* tabs = f->findChild<QTabWidget*>(QStringLiteral("SSTab1")))
            tabs->setCurrentIndex(tab);
    }
    for (; next < argc; ++next) {
        QString name = QString::fromLocal8Bit(argv[next]);
        const QChar sign = name.isEmpty() ? QChar() : name.front();
        const bool showOrHide = sign == QLatin1Char('+') || sign == QLatin1Char('-');
        if (showOrHide)
            name.remove(0, 1);
        auto* control = f->findChild<QWidget*>(name);
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!control || (!showOrHide && !button)) {
            std::fprintf(stderr, "no control %s on %s\n", argv[next], argv[1]);
            return 1;
        }
        if (showOrHide)
            control->setVisible(sign == QLatin1Char('+'));
        else
            ui::press(button);
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const auto takePicture = [&] {
        if (qEnvironmentVariableIsSet("KORVALIS_SHOT_SCREEN"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(out);
        else
            f->grab().save(out);
        app.quit();
    };
    // The datasheet search makes its browser in steps once it is shown, a
    // second or more on a busy machine: its picture waits for the browser and
    // the first drawing of its page, or for its start to fail, so that it
    // shows the window a user works in, not the busy bar. Every other window
    // is there once shown.
    std::optional<FirstPageDrawing> pageDrawn;
    auto* search = qobject_cast<Form20*>(f);
    if (search && search->browserState() == Form20::Browser::Starting) {
        QObject::connect(search, &Form20::browserMade, search, [&](bool made) {
            if (made)
                pageDrawn.emplace(search->browser()->widget(), takePicture);
            else
                QTimer::singleShot(0, search, takePicture);
        });
    } else {
        QTimer::singleShot(300, takePicture);
    }
    return app.exec();
}
