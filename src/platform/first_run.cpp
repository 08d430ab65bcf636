#include "platform/first_run.h"

#include "platform/app_exit.h"
#include "platform/settings_store.h"
#include "ui/dialogs.h"
#include "ui/registry.h"
#include "ui/style.h"

namespace mdl_start {

QString SetupQuestionText() {
    const QString crlf = QStringLiteral("\r\n");
    const QString lf = QStringLiteral("\n");
    return QStringLiteral("Kurulum Yapılsın mı ?") + crlf + crlf +
           QStringLiteral("* Bu Bilgisayarda Programı İlk Çalıştırışınız ise Kurulum Gereklidir. ") + lf +
           QStringLiteral("   Aksi Halde Program Çalışmayacaktır !") + crlf +
           QStringLiteral("* Yeniden Başlatma Gerektirmez.") + lf + lf +
           QStringLiteral("* Bu Programın Bu Sürümü için Daha Önce Evet'e Tıkladınız ise Hayır'a Tıklayabilirsiniz.") + lf + lf +
           QStringLiteral("Not: Bu Kurulum Program İçin Gerekli ActiveX (OCX) Dosyası içindir.");
}

void ExtractOcxResource(const QString&, const QString&, bool) {}

static void showMainMenu() {
    // Loading the main menu ends a second copy of the program: nothing more is shown then.
    ui::Form* menu = ui::Registry::get(QStringLiteral("Form1"));
    if (menu && !platform::ExitRequested())
        menu->showWindow();
}

void Main() {
    using namespace platform;
    ui::InstallStyle();
    platform::ApplyNumberSymbols();
    const double counter = GetSetting(kAppName, kSection, kSetupCounterKey, QStringLiteral("0")).toDouble();
    if (counter >= 1) {
        showMainMenu();
        return;
    }
    const ui::MsgAnswer answer = ui::MsgBox(SetupQuestionText(), ui::MsgIcon::Question, ui::MsgButtons::YesNo,
                                            QStringLiteral("Kurulum Sihirbazı"));
    if (answer != ui::MsgAnswer::Yes) {
        showMainMenu();
        return;
    }
    static const char* const libraries[][2] = {
        {"TABCTL32", "Tabctl32.ocx"}, {"MSWINSCK", "Mswinsck.ocx"}, {"COMDLG32", "comdlg32.ocx"}};
    for (const auto& lib : libraries)
        ExtractOcxResource(QString::fromLatin1(lib[0]), QString::fromLatin1(lib[1]), true);
    SaveSetting(kAppName, kSection, kSetupCounterKey, QString::number(int(counter) + 1));
    SetDecimalSymbol(QStringLiteral("."));
    showMainMenu();
    if (platform::ExitRequested())
        return;
    ui::MsgBox(QStringLiteral("Kurulum Başarıyla Tamamlandı !"), ui::MsgIcon::Information, ui::MsgButtons::Ok,
               QStringLiteral("Kurulum Sihirbazı"));
}

} // namespace mdl_start
