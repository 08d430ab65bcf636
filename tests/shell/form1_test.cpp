#include "platform/first_run.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/tray_icon.h"
#include "ui/polling_timer.h"
#include "shell/Form1.h"
#include "support/fake_dialogs.h"
#include "ui/registry.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

using testing_support::dialogs;
using namespace platform;

QString setting(const QString& key) { return GetSetting(kAppName, kSection, key, QStringLiteral("<none>")); }

TEST(FirstRun, NoAnswerShowsTheMenuAndWritesNothing) {
    // Answering No still leads to the menu, and the setup counter stays unwritten.
    dialogs().answerMessage(ui::MsgAnswer::No);
    mdl_start::Main();
    ASSERT_GE(dialogs().boxes.size(), 1u);
    const auto& q = dialogs().boxes[0];
    EXPECT_EQ(q.title, QStringLiteral("Kurulum Sihirbazı"));
    EXPECT_EQ(q.icon, ui::MsgIcon::Question);
    EXPECT_EQ(q.buttons, ui::MsgButtons::YesNo);
    EXPECT_TRUE(q.text.startsWith(QStringLiteral("Kurulum Yapılsın mı ?\r\n\r\n* Bu Bilgisayarda")));
    EXPECT_TRUE(q.text.contains(QStringLiteral("Gereklidir. \n   Aksi Halde Program Çalışmayacaktır !\r\n* Yeniden")));
    EXPECT_TRUE(q.text.endsWith(QStringLiteral("Tıklayabilirsiniz.\n\nNot: Bu Kurulum Program İçin Gerekli ActiveX (OCX) Dosyası içindir.")));
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    EXPECT_EQ(setting(kSetupCounterKey), QStringLiteral("<none>"));
}

TEST(FirstRun, YesCountsSetsTheDecimalSymbolAndReportsAfterTheMenuIsShown) {
    // The decimal key starts as "," so the test can show that setup changes it to ".".
    SaveSetting(kAppName, kSection, kDecimalKey, QStringLiteral(","));
    dialogs().answerMessage(ui::MsgAnswer::Yes);
    bool menuShownAtCompletion = false;
    // whileOpen runs while a box is up. It records whether Form1 was already visible at the moment
    // the completion message appeared, which fixes the order: menu first, then the report.
    dialogs().whileOpen = [&](const testing_support::Box& b) {
        if (b.text == QStringLiteral("Kurulum Başarıyla Tamamlandı !"))
            menuShownAtCompletion = ui::form(QStringLiteral("Form1"))->isVisible();
    };
    mdl_start::Main();
    EXPECT_EQ(setting(kSetupCounterKey), QStringLiteral("1"));
    EXPECT_EQ(setting(kDecimalKey), QStringLiteral("."));
    EXPECT_TRUE(menuShownAtCompletion);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Kurulum Sihirbazı"));
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Information);
}

TEST(FirstRun, DoneSetupGoesStraightToTheMenu) {
    // A setup counter already at "1" skips the question: no box at all is shown.
    SaveSetting(kAppName, kSection, kSetupCounterKey, QStringLiteral("1"));
    mdl_start::Main();
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
}

TEST(MainMenu, RunCounterGrowsByOneEachStart) {
    ui::form<Form1>();
    EXPECT_EQ(setting(kRunCounterKey), QStringLiteral("1"));
    // Resetting the registry lets the next form<Form1> build a new form, which counts as a second
    // start.
    ui::Registry::reset();
    ui::form<Form1>();
    EXPECT_EQ(setting(kRunCounterKey), QStringLiteral("2"));
}

TEST(MainMenu, SecondCopyIsRefusedAndCountsNothing) {
    SingleInstance first;
    // Holding the instance here makes the form's own attempt fail. The refusal warns once and asks
    // to exit once, and it leaves the run counter unwritten, so counting comes after the instance
    // check.
    ASSERT_TRUE(first.acquire());
    ui::form<Form1>();
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Proğram Zaten Çalışıyor..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Korvalis"));
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(testing_support::exitRequests(), 1);
    EXPECT_EQ(setting(kRunCounterKey), QStringLiteral("<none>"));
}

TEST(MainMenu, CreditLineWrapsAfter1240Moves) {
    Form1* f = ui::form<Form1>();
    EXPECT_EQ(f->label5Left(), -2800);
    // Each 20 ms step moves it three times by 10 twips: 413 steps make 1239 moves.
    for (int i = 0; i < 413; ++i)
        f->Timer1_Timer();
    // 413 steps · 3 moves · 10 = 12390, and −2800 + 12390 = 9590.
    EXPECT_EQ(f->label5Left(), 9590);
    // The 1240th move reaches 9600 and jumps back; two more follow in the step.
    f->Timer1_Timer();
    // The move to 9600 jumps back to −2800, and the step's two remaining moves give −2780.
    EXPECT_EQ(f->label5Left(), -2780);
}

TEST(MainMenu, CreditTimerMakesTwoStepsPerWakeUpAndDraws) {
    Form1* f = ui::form<Form1>();
    EXPECT_EQ(f->Timer1->interval(), 40);
    EXPECT_TRUE(f->Timer1->isEnabled());
    f->Timer1->tick();
    // One 40 ms tick runs two steps of three 10-twip moves: −2800 + 60 = −2740. The label draws
    // its text at that same position.
    EXPECT_EQ(f->label5Left(), -2740);
    EXPECT_EQ(f->Label5->textLeft(), ui::tw(-2740));
}

TEST(MainMenu, CaptionsPlacesAndToolTip) {
    Form1* f = ui::form<Form1>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Korvalis-Ana Menü"));
    // Expected in pixels: 641 × 473 for the client area, and the button's geometry.
    EXPECT_EQ(f->client()->size(), QSize(641, 473));
    EXPECT_EQ(f->Command6->text(), QStringLiteral("KAPAT"));
    EXPECT_EQ(f->Command6->toolTip(), QStringLiteral("Programı KAPAT'IR..."));
    EXPECT_EQ(f->Command7->geometry(), QRect(384, 80, 241, 57));
    // The exit button never depends on another window.
    EXPECT_TRUE(f->Command6->isEnabled());
}

TEST(MainMenu, ExtraCalculationsMenuOpensWithASeparator) {
    Form1* f = ui::form<Form1>();
    auto* menu = f->findChild<QMenu*>(QStringLiteral("mn_EkHesaplamalar"));
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_TRUE(menu->actions().first()->isSeparator());
    // Kept on screen: a leading separator is otherwise hidden.
    EXPECT_FALSE(menu->separatorsCollapsible());
}

TEST(MainMenu, IconMenuHidesAndRestoresTheMenu) {
    Form1* f = ui::form<Form1>();
    f->showWindow();
    // The icon menu keeps exactly one of its hide and restore entries enabled once the form is
    // shown and after each trigger, with ssim as the bold default action.
    EXPECT_TRUE(f->snor->isEnabled());
    EXPECT_TRUE(f->ekran->isEnabled());
    EXPECT_EQ(f->smenü->defaultAction(), f->ssim);
    EXPECT_TRUE(f->ssim->font().bold());
    f->snor->trigger();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->snor->isEnabled());
    EXPECT_TRUE(f->ekran->isEnabled());
    f->ekran->trigger();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->snor->isEnabled());
    EXPECT_FALSE(f->ekran->isEnabled());
}

TEST(MainMenu, ExitQuestion) {
    Form1* f = ui::form<Form1>();
    // The form is hidden first, so answering No must show the menu again. It must also request no
    // exit.
    f->hide();
    dialogs().answerMessage(ui::MsgAnswer::No);
    f->mn_Kapat->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Programdan Çıkmak İstiyormusunuz?"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Korvalis"));
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Question);
    EXPECT_EQ(dialogs().last().buttons, ui::MsgButtons::YesNo);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(testing_support::exitRequests(), 0);
    dialogs().answerMessage(ui::MsgAnswer::Yes);
    // Yes, given through the exit button, requests exit once and takes the tray icon away.
    ui::press(f->Command6);
    EXPECT_EQ(testing_support::exitRequests(), 1);
    EXPECT_FALSE(f->trayIcon->isShown());
}

TEST(MainMenu, AngleDialogFromTheMenu) {
    Form1* f = ui::form<Form1>();
    // At 90 degrees the tangent and secant have no number and are shown as a word. The cosine and
    // cotangent print as 0.
    dialogs().answerInput(QStringLiteral("90"));
    f->findChild<QAction*>(QStringLiteral("mn_trigonometri"))->trigger();
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("Bu 90 Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar\n"
                             "Cosinüsü      0\nSinüsü           1\nTanjantı        Tanımsız\nCoTanjantı   0\n"
                             "Sekantı          Tanımsız\nCoSekantı     1"));
}

} // namespace
