#include "platform/first_run.h"

#include "platform/app_exit.h"
#include "platform/settings_store.h"
#include "ui/dialogs.h"
#include "ui/registry.h"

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

QString SetupNotSavedText() {
    return QStringLiteral("Kurulum Ayarları Kaydedilemedi !") + QLatin1Char('\n') +
           QStringLiteral("* Ayar Dosyası Yazılamadı: Disk Dolu ya da Ayar Klasörü Yazmaya Kapalı Olabilir.") +
           QLatin1Char('\n') + QStringLiteral("* Program Bu Çalışmada Nokta (.) Ondalık Ayırıcısı ile Çalışacaktır.") +
           QLatin1Char('\n') + QStringLiteral("* Kurulum Sorusu Programın Bir Sonraki Açılışında Yeniden Gelecektir.");
}

void ExtractOcxResource(const QString&, const QString&, bool) {}

static void showMainMenu() {
    // Loading the main menu ends a second copy of the program: nothing more is shown then.
    ui::Form* menu = ui::form(QStringLiteral("Form1"));
    if (!platform::ExitRequested())
        menu->showWindow();
}

void Start(const std::function<void()>& loadMainMenu) {
    using namespace platform;
    platform::ApplyNumberSymbols();
    const long long counter = ReadCounter(kSetupCounterKey);
    if (counter >= 1) {
        loadMainMenu();
        return;
    }
    const ui::MsgAnswer answer = ui::MsgBox(SetupQuestionText(), ui::MsgIcon::Question, ui::MsgButtons::YesNo,
                                            QStringLiteral("Kurulum Sihirbazı"));
    if (answer != ui::MsgAnswer::Yes) {
        loadMainMenu();
        return;
    }
    static const char* const libraries[][2] = {
        {"TABCTL32", "Tabctl32.ocx"}, {"MSWINSCK", "Mswinsck.ocx"}, {"COMDLG32", "comdlg32.ocx"}};
    for (const auto& lib : libraries)
        ExtractOcxResource(QString::fromLatin1(lib[0]), QString::fromLatin1(lib[1]), true);
    // The counter and the decimal symbol land in one write, so that a setup
    // is either kept whole or asked again at the next start.
    const QString decimal = QStringLiteral(".");
    const bool saved = SaveSettings(kAppName, kSection,
                                    {{kSetupCounterKey, QString::number(NextCount(counter))}, {kDecimalKey, decimal}});
    ApplyNumberSymbols(decimal);
    loadMainMenu();
    if (platform::ExitRequested())
        return;
    if (saved)
        ui::MsgBox(QStringLiteral("Kurulum Başarıyla Tamamlandı !"), ui::MsgIcon::Information, ui::MsgButtons::Ok,
                   QStringLiteral("Kurulum Sihirbazı"));
    else
        ui::MsgBox(SetupNotSavedText(), ui::MsgIcon::Exclamation, ui::MsgButtons::Ok,
                   QStringLiteral("Kurulum Sihirbazı"));
}

void Main() { Start(showMainMenu); }

} // namespace mdl_start
