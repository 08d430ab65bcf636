#include "shell/Form23.h"

#include "shell/power_factor.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "shell/widgets/menu_presets.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/trig_boxes.h"

#include <QGuiApplication>
#include <QScreen>

KORVALIS_REGISTER_FORM(Form23);

namespace {

constexpr int kClosedHeight = 3015;  // twips, frame included
constexpr int kOpenHeight = 5100;
constexpr int kLoadTop = 4425;

} // namespace

Form23::Form23() : ui::Form(QStringLiteral("Form23"), QStringLiteral("Alçak Gerilim Hesaplamaları"), 9690, 4680) {
    setFont(ui::arialFont(8.25));
    Command1 = button("Command1", QStringLiteral("Alternatif Akımda Güç Hesaplanması"), 120, 120, 3015, 615);
    Command8 = button("Command8", QStringLiteral("Komple Tesis Kompanzasyonu"), 3240, 120, 3015, 615);
    Command7 = button("Command7", QStringLiteral("Kablolu Elektrik Hatlarında Gerilim Düşümü"), 6360, 120, 3255, 615);
    Command9 = button("Command9", QStringLiteral("Güçlerin Bir Birine Çevrilmesi"), 120, 840, 3015, 615);
    Command2 = button("Command2", QStringLiteral("Tek Cihaz Kompanzasyonu"), 3240, 840, 3015, 615);
    Command11 = button("Command11", QStringLiteral("Havai Elektrik Hatlarında Gerilim Düşümü"), 6360, 840, 3255, 615);
    Command12 = button("Command12", QStringLiteral("3 Fazlı Alçak Gerilim Kısa Devre Hesaplanması"), 120, 1560, 3015,
                       615);
    Command14 = button("Command14", QStringLiteral("Elektrik Üretim Hesaplamaları"), 3240, 1560, 3015, 615);
    Command6 = button("Command6", QStringLiteral("Cosinüs Değerinin Hesaplanması"), 6360, 1560, 3255, 615);
    Command3 = mainMenuReturn("Command3", 120, 2280, 9495, 615);

    Frame2 = frame("Frame2", QStringLiteral("Cosinüs Değerinin Hesaplanması"), 120, 3000, 9495, 1575);
    // Wide enough for "Reaktif Güç'ü(VAr) Biliyorum" in this font.
    Frame1 = frame("Frame1", QStringLiteral("Güç Çeşidini Seçiniz"), 120, 240, 2595, 1095, Frame2);
    Option1 = option("Option1", QStringLiteral("Aktif Güç'ü(W) Biliyorum"), 90, 300, 2460, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Reaktif Güç'ü(VAr) Biliyorum"), 90, 600, 2460, 375, Frame1);
    Frame3 = frame("Frame3", QStringLiteral("Faz Durumu"), 2760, 240, 1335, 1095, Frame2);
    Option3 = option("Option3", QStringLiteral("Monofaze"), 120, 360, 1155, 255, Frame3);
    Option4 = option("Option4", QStringLiteral("Trifaze"), 120, 720, 1155, 255, Frame3);
    Command4 = button("Command4", QStringLiteral("Cosinüs Değerinin Hesaplanması"), 4200, 195, 1215, 1230, Frame2);
    Line1 = add<QFrame>("Line1", 5520, 240, 30, 1215, Frame2);
    Command10 = button("Command10",
                       QStringLiteral("Aktif(W) ve Reaktif(VAr) Sayaçların Yazdığı Değerlere Göre Hesaplayacağım"),
                       5640, 240, 1935, 1215, Frame2);
    Line2 = add<QFrame>("Line2", 7680, 240, 30, 1215, Frame2);
    Command5 = button("Command5", QStringLiteral("Cosinüs Değerini Açı Derecesini Vererek Hesaplayacağım"), 7800, 240,
                      1575, 1215, Frame2);
    for (QFrame* line : {Line1, Line2})
        line->setFrameShape(QFrame::VLine), line->setFrameShadow(QFrame::Sunken);

    ui::ConnectSectionOpeners(this, {
        {Command1, "Form21"}, {Command2, "Form22"}, {Command8, "Form27"}, {Command9, "Form30"},
        {Command7, "Form24"}, {Command11, "Form32"}, {Command12, "Form39"}, {Command14, "Form47"},
    });
    connect(Command3, &QPushButton::clicked, this, &Form23::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form23::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form23::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form23::Command6_Click);
    connect(Command10, &QPushButton::clicked, this, &Form23::Command10_Click);
}

void Form23::Form_Load() {
    Option1->setChecked(true);
    Option3->setChecked(true);
    setOuterHeightTwips(kClosedHeight);
    Command1->setToolTip(QStringLiteral("Alternatif Akımda Watt Kanunu"));
    Command7->setToolTip(QStringLiteral("Gerilim Düşümü Hesaplaması"));
    Command2->setToolTip(QStringLiteral("KOMPANZASYON-Cosinüs Fi'nin Düzeltilmesi"));
    Command6->setToolTip(QStringLiteral("Cosinüs Fi ve Trigonometrik Hesaplar"));
    Command4->setToolTip(QStringLiteral("Harcanan Güç'e Göre Cosinüs Fi Değerinin Hesaplanması"));
    Command5->setToolTip(QStringLiteral("Trigonometrik Hesaplar"));
}

void Form23::placeOnFirstShow() {
    // Centred like every window, then moved to the top edge this menu keeps.
    ui::Form::placeOnFirstShow();
    move(x(), ui::tw(kLoadTop));
}

void Form23::Command3_Click() { ui::ReturnToMainMenu(this); }

void Form23::Command6_Click() {
    setOuterHeightTwips(kOpenHeight);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // In twips: (screen height - window height) \ 2, the left edge kept.
    const int free = ui::toTwips(s->geometry().height()) - ui::toTwips(frameGeometry().height());
    move(x(), s->geometry().top() + ui::tw(free / 2));
}

void Form23::Command4_Click() {
    const bool active = Option1->isChecked();
    const bool threePhase = Option4->isChecked();
    ui::TryOrWarn(active ? QStringLiteral("DEĞERLERİ GİRİNİZ...") : QStringLiteral("DEĞERİ GİRİNİZ..."), [&] {
        const QString power =
            ui::PromptText(active ? QStringLiteral("Aktif Güç'ü Giriniz(P)") : QStringLiteral("ReAktif Güç'ü Giriniz(Q)"));
        const QString voltage = ui::PromptText(QStringLiteral("Gerilim'i Giriniz(V)"));
        // No load runs at a voltage or a current of 0 or below; the power
        // keeps its sign: one that flows back gives a phase beyond 90°.
        const double current = ui::PromptForPositive(QStringLiteral("Akım'ı Giriniz(I)"));
        const double p = ui::Num(power);
        const double v = ui::PositiveFromAnswer(voltage);
        const korvalis::PowerFactor r = active ? korvalis::PowerFactorFromActivePower(p, v, current, threePhase)
                                               : korvalis::PowerFactorFromReactivePower(p, v, current, threePhase);
        ui::ShowResult(ui::q(korvalis::PowerFactorText(r)));
    });
}

void Form23::Command10_Click() {
    ui::MsgBox(QStringLiteral("Bilgi: Cosinüsü Hesaplanacak Tesisin Güçkatsayısını hesaplamak için\n"
                              "Tesisdeki Bütün Alıcıların Çalıştığı belirli bir zaman aralığında değerleri alınız..."),
               ui::MsgIcon::Information);
    ui::TryOrWarn(QStringLiteral("DEĞERLERİ GİRİNİZ..."), [] {
        const QString active = ui::PromptText(QStringLiteral("Aktif Sayaçtaki Gücü Watt(W) Cinsinden Giriniz"));
        const QString reactive =
            ui::PromptText(QStringLiteral("Reaktif Sayaçtaki Gücü VoltAmperReaktif(VAr) Cinsinden Giriniz"));
        // Meters count up from 0: the active reading is above it, and the
        // reactive meter may have counted nothing.
        const std::string cosine = korvalis::PowerFactorFromMeterReadings(ui::PositiveFromAnswer(active),
                                                                          ui::NotNegativeFromAnswer(reactive));
        ui::CosineInfoBox(QStringLiteral("Hesaplanan Cosinüs Değeri  "), ui::q(cosine));
    });
}

void Form23::Command5_Click() { ui::AngleToTrig(ui::AngleDialog::WithExtraLine); }
