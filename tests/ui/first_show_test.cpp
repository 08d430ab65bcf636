// What showing a window costs: the tab bars measure their captions once, a
// hidden window keeps no picture of itself, and a menu bar reads no image
// files when it is made.
#include "support/event_loop.h"
#include "support/fake_dialogs.h"
#include "ui/controls.h"
#include "ui/font_list.h"
#include "ui/form.h"
#include "ui/helper_thread.h"
#include "ui/style.h"
#include "ui/tab_rows.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTabBar>
#include <atomic>
#include <chrono>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

const char* const kCaptions[] = {
    "Akım Yoğunluğu", "Endüktif Reaktans", "Kapasitif Reaktans", "Kapasite", "Kondansatörde Depo Edilen Enerji",
    "Akım Kanunu", "Frekans", "Bobinde Depo Edilen Enerji", "Anten Boyu Hesabı",
    "Düzlem Plakalı Kondansatör Tasarımı", "Doğru Akımda Bobin", "Doğru Akımda Kondansatör",
    "Çok İletkenlilerde Kesit Hesaplama",
};

// A window with one tab control of thirteen captions, in rows or wrapped.
class TabsWindow : public ui::Form {
public:
    enum Kind { Rows, Wrapped };
    TabsWindow(Kind kind, int widthTwips) : ui::Form(QStringLiteral("TestTabs"), QStringLiteral("Test"), 12500, 6000) {
        SSTab1 = tabs("SSTab1", 120, 120, widthTwips, 5000);
        if (kind == Rows)
            SSTab1->setTabsInRows();
        else
            SSTab1->wrapCaptions();
        for (const char* c : kCaptions)
            SSTab1->addPage(QString::fromUtf8(c));
    }
    ui::TabControl* SSTab1;
};

QList<QRect> tabRects(const ui::TabControl* tabs) {
    QList<QRect> out;
    const QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (auto* rows = qobject_cast<const ui::RowTabBar*>(bar))
            out << rows->rowTabRect(i);
        else
            out << bar->tabRect(i);
    }
    return out;
}

// The tab bars keep what they measured; a change of width, caption or font
// must give the same tabs as a bar made in the changed state.
TEST(TabBars, FollowWidthCaptionAndFontChanges) {
    struct Case {
        const char* what;
        TabsWindow::Kind kind;
        int widthTwips;  // the width made with, then the one changed to
        int changedWidthTwips;
        std::function<void(TabsWindow&)> change;
    };
    const QString longCaption = QStringLiteral("Çok Uzun Bir Sekme Başlığı, Satırlara Sığmayan");
    auto recaption = [&](TabsWindow& w) { w.SSTab1->setTabText(3, longCaption); };
    auto bigger = [](TabsWindow& w) {
        QFont f = w.SSTab1->font();
        f.setPointSizeF(f.pointSizeF() * 1.5);
        w.SSTab1->setFont(f);
    };
    const Case cases[] = {
        {"rows, narrower", TabsWindow::Rows, 12160, 7000, nullptr},
        {"rows, wider", TabsWindow::Rows, 7000, 12160, nullptr},
        {"rows, a longer caption", TabsWindow::Rows, 12160, 12160, recaption},
        {"rows, a bigger font", TabsWindow::Rows, 12160, 12160, bigger},
        {"wrapped, a longer caption", TabsWindow::Wrapped, 12160, 12160, recaption},
        {"wrapped, a bigger font", TabsWindow::Wrapped, 12160, 12160, bigger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabsWindow changed(c.kind, c.widthTwips);
        changed.showWindow();
        testing_support::processEvents();
        const QList<QRect> before = tabRects(changed.SSTab1);
        changed.SSTab1->resize(ui::tw(c.changedWidthTwips), changed.SSTab1->height());
        if (c.change)
            c.change(changed);
        testing_support::processEvents();

        TabsWindow fresh(c.kind, c.changedWidthTwips);
        if (c.change)
            c.change(fresh);
        fresh.showWindow();
        testing_support::processEvents();
        EXPECT_NE(tabRects(changed.SSTab1), before);
        EXPECT_EQ(tabRects(changed.SSTab1), tabRects(fresh.SSTab1));
        EXPECT_EQ(changed.SSTab1->pageOffset(), fresh.SSTab1->pageOffset());
    }
}

// Every control placed on a page asks where the pages begin; that answer
// must not measure the captions again each time: five thousand controls on
// thirteen tabs are placed in well under a second of processor time.
TEST(TabBars, PlacingManyControlsOnPagesStaysQuick) {
    for (TabsWindow::Kind kind : {TabsWindow::Rows, TabsWindow::Wrapped}) {
        TabsWindow w(kind, 12160);
        const qint64 start = testing_support::threadCpuMs();
        for (int i = 0; i < 5000; ++i)
            w.add<QWidget>("Box", 240 + (i % 20) * 500, 1200 + (i / 20 % 10) * 300, 480, 240, w.SSTab1->page(i % 13));
        EXPECT_LT(testing_support::threadCpuMs() - start, 750 * testing_support::kCpuBoundScale) << (kind == TabsWindow::Rows ? "rows" : "wrapped");
    }
}

QImage onScreen(const QWidget& w) {
    const QRect g = w.geometry();
    return QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
}

// A hidden window keeps no picture of itself (as big as the window, for
// every window the user opened once) and draws itself whole when shown again.
TEST(HiddenWindow, GivesBackItsPictureAndDrawsItselfAgainWhenShown) {
    TabsWindow w(TabsWindow::Rows, 12160);
    auto* box = w.textBox("Text1", 240, 1500, 2000, 300, w.SSTab1->page(0));
    box->setText(QStringLiteral("12,5"));
    w.showWindow();
    testing_support::processEvents();
    ASSERT_NE(w.backingStore(), nullptr);
    ASSERT_EQ(w.backingStore()->size(), w.size());
    const QImage first = onScreen(w);
    ASSERT_FALSE(first.isNull());

    w.hide();
    testing_support::processEvents();
    EXPECT_TRUE(w.backingStore()->size().isEmpty());

    w.showWindow();
    testing_support::processEvents();
    EXPECT_EQ(w.backingStore()->size(), w.size());
    EXPECT_EQ(onScreen(w), first);
    EXPECT_EQ(box->text(), QStringLiteral("12,5"));
}

bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// The menu bar's overflow arrow is read from its files only when it is
// drawn: reading them loads every image plug-in, which slowed every start.
TEST(ProgramStyle, MenuBarMakesItsArrowOnlyWhenDrawn) {
    const QString before = QApplication::style()->name();
    ui::InstallStyle();
    const bool loadedBefore = imagePluginLoaded();
    {
        auto bar = std::make_unique<QMenuBar>();
        bar->addMenu(QStringLiteral("Dosya"));
        if (!loadedBefore) {
            EXPECT_FALSE(imagePluginLoaded());
        }
    }
    const QIcon arrow = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(arrow.isNull());
    const QPixmap drawn = arrow.pixmap(QSize(16, 16));
    EXPECT_FALSE(drawn.isNull());
    QApplication::setStyle(QStyleFactory::create(before));
}

int threadsOfProcess() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A large antialiased fill (a button's rounded frame) is split over the
// global thread pool; the program lets the pool keep one helper, so the
// first pictures of its buttons start no more than that one thread.
TEST(ProgramStyle, ButtonFramesStartOneHelperThreadAtMost) {
    ui::InstallStyle();
    const int before = threadsOfProcess();
    // Sizes no other test draws, so that no frame comes from the style's cache.
    for (const QSize size : {QSize(173, 43), QSize(247, 59), QSize(401, 77)}) {
        ui::CommandButton b(QStringLiteral("Kablo ve İletken Kesit Hesaplama"));
        b.resize(size);
        EXPECT_FALSE(b.grab().isNull());
    }
    EXPECT_LE(threadsOfProcess() - before, 1);
}

// The font list read on a worker thread while the main thread goes on:
// text measured at once waits for the list and gets the same answer.
TEST(FontList, ReadInTheBackgroundWhileTextIsMeasured) {
    const QFont arial = ui::arialFont(8.25, true);
    ui::ReadFontListInBackground();
    ui::ReadFontListInBackground();  // once only
    const int width = QFontMetrics(arial).horizontalAdvance(QStringLiteral("Değer"));
    EXPECT_GT(width, 0);
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_EQ(QFontMetrics(arial).horizontalAdvance(QStringLiteral("Değer")), width);
}

// The font configuration is read on the helper, and a caller that needs it
// meanwhile waits for that reading; but a reading still queued behind other
// work (or on a helper whose thread never started) is not waited for.
TEST(FontList, ACallerDoesNotWaitForAReadingThatHasNotBegun) {
    // Shared with the busy job, which may still be asleep when the test ends:
    // a flag on the test's stack would be gone by the time it looks again.
    struct Busy {
        std::atomic<bool> released{false};
        std::atomic<bool> done{false};
    };
    const auto busy = std::make_shared<Busy>();
    ui::RunOnHelperThread([busy] {
        while (!busy->released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        busy->done = true;
    });
    ui::ReadFontConfigurationEarly();  // queued behind the busy helper
    std::thread release([busy] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!busy->released && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        busy->released = true;
    });
    EXPECT_TRUE(FcInit());
    EXPECT_FALSE(busy->released) << "the caller waited for the queued reading";
    busy->released = true;
    release.join();
    while (!busy->done)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace
