/*
 * Builds the AWG–metric window: a size chosen in the gauge list shows its section and its Canadian
 * standard conductor names, and the diameter in millimetres and inches follows from the section.
 * No button triggers the calculation; each tick of Timer1 runs Timer1_Timer. The tick copies the
 * chosen row's section and names, then derives Text2 from Text1 and Text3 from Text2, in that
 * order. The menu opens the length and area converters and tab 12 of Form25 as companions. It also
 * offers four one-value calculators that ask for a number and show the answer in a message box.
 */
#include "converters/Form54.h"

#include "common/menu_formulas.h"
#include "converters/wire_gauge.h"
#include "ui/calculation.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QFrame>
#include <optional>

KORVALIS_REGISTER_FORM(Form54);

Form54::Form54() : ui::Form(QStringLiteral("Form54"), QStringLiteral("AWG Metrik Dönüşüm"), 6735, 5280) {
    aa = addMenu("aa", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(aa, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(aa, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    a = addMenu("a", QStringLiteral("Ek Hesaplamalar"));
    mn_MCMtoMetrik = addItem(a, "mn_MCMtoMetrik", QStringLiteral("MCM Metrik Çevirme"));
    mn_AWGtoMetrik = addItem(a, "mn_AWGtoMetrik", QStringLiteral("AWG Metrik Çevirme"));
    aabc = addSubmenu(a, "aabc", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_kesit = addItem(aabc, "mn_kesit", QStringLiteral("İletkenlinin Kesitini Hesaplama  "));
    mn_cokkesit = addItem(aabc, "mn_cokkesit", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));
    mn_CAPC = addItem(a, "mn_CAPC", QStringLiteral("İletkenin Kesitini Biliyorum, Çapına Çevireceğim"));
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_alan, QStringLiteral("Form12"), 1);
    connect(mn_MCMtoMetrik, &QAction::triggered, this, &Form54::mn_MCMtoMetrik_Click);
    connect(mn_AWGtoMetrik, &QAction::triggered, this, &Form54::mn_AWGtoMetrik_Click);
    connect(mn_kesit, &QAction::triggered, this, &Form54::mn_kesit_Click);
    // Tab 12 of Form25 is its stranded-conductor section calculator.
    ui::ConnectCompanionOpener(mn_cokkesit, QStringLiteral("Form25"), 12);
    connect(mn_CAPC, &QAction::triggered, this, &Form54::mn_CAPC_Click);

    Label1 = label("Label1", QStringLiteral("AWG Kodunu Seçiniz"), 120, 180, 2415, 255);
    Combo1 = combo("Combo1", 2640, 120, 1815, 405);
    // The items are the sizes' names ("397,5 MCM"), shown as they are under
    // either symbol; the table is read by the index.
    ui::fillListVerbatim(Combo1, korvalis::WireGaugeItems());
    // A sunken horizontal line separates the gauge choice from its equivalents.
    Line1 = add<QFrame>("Line1", 120, 600, 6495, 30);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    Label9 = label("Label9", QStringLiteral("Kanada Standardı Karşılığı"), 120, 720, 3135, 270);
    Label10 = label("Label10", QStringLiteral("Çelik Özlü Alüminyum İletken Karşılığı"), 120, 1080, 4335, 270);
    // Label11 and Label13 stay empty until a tick copies the chosen row's ACSR and AAC names into
    // them.
    Label11 = label("Label11", QString(), 120, 1440, 6495, 270);
    Label12 = label("Label12", QStringLiteral("Tam Alüminyum İletken Karşılığı"), 120, 1800, 4335, 270);
    Label13 = label("Label13", QString(), 120, 2160, 6495, 270);

    Label2 = label("Label2", QStringLiteral("İletkenin Metrik Karşılıkları"), 120, 2640, 3015, 270);
    Label3 = label("Label3", QStringLiteral("Kesit"), 120, 3060, 2175, 255);
    Text1 = resultBox("Text1", 2400, 3000, 1215, 375);
    Label4 = label("Label4", QStringLiteral("mm²"), 3720, 3060, 615, 255);
    Label6 = label("Label6", QStringLiteral("Çap"), 120, 3540, 2175, 255);
    Text2 = resultBox("Text2", 2400, 3480, 1215, 375);
    Label5 = label("Label5", QStringLiteral("mm"), 3720, 3540, 615, 255);
    Label7 = label("Label7", QStringLiteral("İnç Cinsinden Çapı"), 120, 4020, 2175, 255);
    Text3 = resultBox("Text3", 2400, 3960, 1215, 375);
    Label8 = label("Label8", QStringLiteral("\""), 3720, 4020, 615, 255);

    Command1 = mainMenuReturn("Command1", 4080, 4560, 2535, 615, QString());
    connect(Command1, &QPushButton::clicked, this, &Form54::Command1_Click);

    // The window's values are refreshed only by this timer's callback.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); }, true);
}

void Form54::Form_Load() {
    // Selecting the first size gives the first tick a row to show.
    Combo1->setCurrentIndex(0);
    Label11->setToolTip(QStringLiteral("Kanada Standardında Kuş İsimleri"));
    Label13->setToolTip(QStringLiteral("Kanada Standardında Çiçek İsimleri"));
}

void Form54::Timer1_Timer() {
    // With nothing chosen, the section and names keep their old texts, but the diameter and inch
    // values are still recomputed from whatever Text1 holds.
    if (const std::optional<int> chosen = ui::Chosen(Combo1)) {
        const korvalis::WireGaugeRow& row = korvalis::WireGaugeRowAt(*chosen);
        ui::setIfChanged(Text1, ui::Txt(row.sectionMm2));
        ui::setIfChanged(Label11, ui::q(row.acsr));
        ui::setIfChanged(Label13, ui::q(row.aac));
    }
    // An unreadable box stops the tick here: the outputs after it stay as they are.
    ui::setIfChanged(Text2, ui::Txt(korvalis::GaugeDiameterMm(ui::Num(Text1))));
    // The inch value is read from Text2, not from the section, so it depends on the line above
    // having written Text2 first in the same tick.
    ui::setIfChanged(Text3, ui::Txt(korvalis::MmToInches(ui::Num(Text2))));
}

void Form54::Command1_Click() {
    // Form12 and Form25 are named because they are the windows this menu opens as companions.
    ui::ReturnToMainMenu(this, {QStringLiteral("Form12"), QStringLiteral("Form25")});
}


namespace {

// The AWG and MCM calculators: a prompt, a conversion of the answer, the
// three-line box.
void gaugeCalculator(const QString& prompt, korvalis::GaugeConversion (*convert)(const QString& answer)) {
    // text is set only inside the guarded call, and ShowResult runs only when TryOrWarn returns
    // true.
    QString text;
    if (ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ"),
                      [&] { text = ui::q(korvalis::GaugeConversionText(convert(ui::PromptText(prompt)))); }))
        ui::ShowResult(text);
}

} // namespace

void Form54::mn_AWGtoMetrik_Click() {
    // The prompt tells the user to type 1/0 to 4/0 as 0, -1, -2 and -3. For example, 4/0 is
    // entered as -3, and AwgGaugeNumber reads that answer before the conversion.
    gaugeCalculator(QStringLiteral("AWG Kesitini Giriniz...\n"
                                   "1/0 = 0       Kesiti İçin: 0\n"
                                   "2/0 = 00     Kesiti İçin: -1\n"
                                   "3/0 = 000   Kesiti İçin: -2\n"
                                   "4/0 = 0000 Kesiti İçin: -3\n"
                                   "Şeklinde Giriniz..."),
                    [](const QString& answer) { return korvalis::AwgToMetric(korvalis::AwgGaugeNumber(ui::s(answer))); });
}

void Form54::mn_MCMtoMetrik_Click() {
    gaugeCalculator(QStringLiteral("MCM Kesitini Giriniz..."),
                    [](const QString& answer) { return korvalis::McmToMetric(ui::PositiveFromAnswer(answer)); });
}

void Form54::mn_kesit_Click() {
    ui::MenuCalcRow row = ui::RoundedRow(korvalis::kPiShort, QStringLiteral("İletkenin Kesiti %1 mm²'dir..."));
    // Only the section calculator replaces the failure text; mn_CAPC_Click keeps the one
    // ui::RoundedRow sets.
    row.failure = QStringLiteral("DEĞERİ GİRİNİZ");
    ui::DiameterToSection(row);
}

void Form54::mn_CAPC_Click() {
    ui::SectionToDiameter(ui::RoundedRow(korvalis::kPiShort, QStringLiteral("İletkenin Çapı %1 mm'dir...")));
}
