/*
 * Checks the about window: the run count and captions it shows, the credit text typed out one
 * character per timer tick, a pause in the typing while the window is hidden, and a click on the
 * text that opens a mailto link. The fixture swaps the platform URL opener for a recorder, so each
 * link lands in links and no program starts.
 */
#include "support/window_helpers.h"
#include "platform/mail_link.h"
#include "platform/settings_store.h"
#include "shell/Form1.h"
#include "shell/Form19.h"
#include "support/fake_dialogs.h"
#include "ui/polling_timer.h"

#include <QAction>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using namespace wh;

// Records the links handed to the desktop instead of starting a program.
class About : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before each test, so any click that opens a link is caught here.
        platform::SetUrlOpener([this](const QUrl& u) { links.push_back(u); });
    }
    // Clears the recorder so no later test writes into this fixture's vector after it is
    // destroyed.
    void TearDown() override { platform::SetUrlOpener({}); }
    std::vector<QUrl> links;
};

TEST_F(About, RunCountAndToolTips) {
    // The stored count is read as it is: building the about window alone does not raise it from 7.
    platform::SaveSetting(platform::kAppName, platform::kSection, platform::kRunCounterKey, QStringLiteral("7"));
    auto* f = ui::form<Form19>();
    EXPECT_EQ(f->Label4->text(), "Bu Program 7 Defa Çalışmıştır...");
    EXPECT_EQ(f->Command1->toolTip(), "Bu Bölümü Kapatır");
    EXPECT_EQ(f->Label1->toolTip(), "e-Mail Göndermek İçin Tıkla...");
    EXPECT_EQ(f->windowTitle(), "Hakkında");
    EXPECT_EQ(f->Label2->text(), "KORVALİS ");
    EXPECT_EQ(f->Label3->text(), "Versiyon 2.3");
    EXPECT_EQ(f->client()->size(), QSize(ui::tw(4005), ui::tw(4905)));
}

TEST_F(About, CountOfTheCurrentRunFromTheMainMenu) {
    ui::form<Form1>();  // the first start counts 1
    // The about item hides the main menu and shows this window, which reports the run counted when
    // Form1 was built.
    ui::form("Form1")->findChild<QAction*>(QStringLiteral("mn_Hakkında"))->trigger();
    auto* f = ui::form<Form19>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    EXPECT_EQ(f->Label4->text(), "Bu Program 1 Defa Çalışmıştır...");
}

TEST_F(About, TypesTheCreditTextOnceThenStops) {
    const QString text = Form19::creditText();
    EXPECT_TRUE(text.contains("ÜCRETSİZ"));
    EXPECT_TRUE(text.contains("korvalis@example.org\nGÜLE GÜLE KULLANIN...\n\nNot: Bu Hesaplama programından"));
    EXPECT_TRUE(text.endsWith("Gerçek değerler için profesyonel projecilerle görüşünüz..."));

    auto* f = ui::form<Form19>();
    EXPECT_EQ(f->Label1->text(), "");
    EXPECT_TRUE(f->Timer1->isEnabled());
    // One character per tick: 12 ticks show exactly the first 12 characters of the credit text.
    EXPECT_EQ(f->Timer1->interval(), 35);
    for (int i = 1; i <= 12; ++i)
        f->Timer1->tick();
    EXPECT_EQ(f->Label1->text(), text.left(12));
    // The loop adds text.size() − 12 ticks, so the whole text is shown after one tick per
    // character. The timer then turns itself off.
    for (qsizetype i = 12; i < text.size(); ++i)
        f->Timer1->tick();
    EXPECT_EQ(f->Label1->text(), text);
    EXPECT_FALSE(f->Timer1->isEnabled());
}

TEST_F(About, TypingRestsWhileHiddenAndGoesOnWhenShownAgain) {
    ui::form<Form1>()->ssim_Click();
    auto* f = ui::form<Form19>();
    EXPECT_TRUE(f->isVisible());
    // Shown: the first letter is there before the first paint.
    EXPECT_EQ(f->Label1->text(), Form19::creditText().left(1));
    // Showing the window already typed one letter, so this tick makes two. Closing keeps the timer
    // enabled but stops its ticking: the typing pauses without restarting.
    f->Timer1->tick();
    ui::press(f->Command1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_TRUE(f->Timer1->isEnabled());
    EXPECT_FALSE(f->Timer1->isTicking());
    // Opened again from the icon: the text goes on from there.
    ui::form<Form1>()->Form_MouseMove(515);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Timer1->isTicking());
    // Showing the window again types at once, so the third letter follows the two from before.
    EXPECT_EQ(f->Label1->text(), Form19::creditText().left(3));
}

TEST_F(About, ClickOnTheTextWritesAMail) {
    auto* f = ui::form<Form19>();
    f->showWindow();
    // One tick puts text into Label1 before the click. A click on Label2 must add no second link.
    f->Timer1->tick();
    QTest::mouseClick(f->Label1, Qt::LeftButton);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].scheme(), "mailto");
    EXPECT_EQ(links[0].toString(), "mailto:korvalis@example.org");
    QTest::mouseClick(f->Label2, Qt::LeftButton);
    EXPECT_EQ(links.size(), 1u);
}

} // namespace
