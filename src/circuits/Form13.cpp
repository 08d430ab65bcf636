/*
 * Sizes a resistance heater wire from its length in metres, its diameter in mm, the applied
 * voltage and a material. A single Hesapla run fills section, resistance, current, power and
 * current density, each from the box written before it. A table connects most menu items to
 * companion windows; four more items run prompt dialogs: section to diameter, working energy,
 * water heating and power from heat. The ReportGuard sits on the "Jul Hesabı" item, is disarmed on
 * load and is armed after a successful calculation, because that dialog reads the voltage and the
 * computed current. c, dd and eee display the dialog results.
 */
#include "circuits/Form13.h"

#include "circuits/heater_element.h"
#include "common/menu_formulas.h"
#include "converters/conductor_materials.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/picture_box.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QPainter>
#include <QPainterPath>

KORVALIS_REGISTER_FORM(Form13);

namespace {

// Used both at construction and by Temizle, so a cleared form returns to the same voltage it
// started with.
const QString kDefaultVoltage = QStringLiteral("220");

// The blue arrow that points from the material list at "Not".
void blueArrow(QPainter& painter, const QRect& r) {
    const double width = r.width(), height = r.height();
    const double mid = height / 2.0, head = height * 0.8;
    QPainterPath arrow;
    arrow.moveTo(2, mid - height * 0.18);
    arrow.lineTo(width - head, mid - height * 0.18);
    arrow.lineTo(width - head, mid - height * 0.45);
    arrow.lineTo(width - 2, mid);
    arrow.lineTo(width - head, mid + height * 0.45);
    arrow.lineTo(width - head, mid + height * 0.18);
    arrow.lineTo(2, mid + height * 0.18);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(0, 70, 200));
}

} // namespace

Form13::Form13() : ui::Form(QStringLiteral("Form13"), QStringLiteral("Isıtıcı Rezıstans Hesaplama"), 8175, 5220) {
    aaaabb = addMenu("aaaabb", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_direnç = addItem(aaaabb, "mn_direnç", QStringLiteral("Direnç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_Akım = addItem(aaaabb, "mn_Akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    mn_güç = addItem(aaaabb, "mn_güç", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_Gerilim = addItem(aaaabb, "mn_Gerilim", QStringLiteral("Gerilim As ve Üs KAtları Arası Dönüşümü Aç"));
    aaaccccccccc = addMenu("aaaccccccccc", QStringLiteral("Birim'ler Arası Çeviriyi Aç"));
    mn_Uzunluk = addItem(aaaccccccccc, "mn_Uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(aaaccccccccc, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    mn_Enerji = addItem(aaaccccccccc, "mn_Enerji", QStringLiteral("Enerji Birimleri Çevirisi Aç"));
    cc = addMenu("cc", QStringLiteral("Ek Hesaplamalar"));
    mn_AkımY = addItem(cc, "mn_AkımY", QStringLiteral("Akım Yoğunluğu Bölümünü Aç"));
    mn_DirS = addItem(cc, "mn_DirS", QStringLiteral("İletkenlerin Direnç Değerlerinin Sıcaklıkla Değişimi Bölümünü Aç"));
    mn_ÇapÇ = addItem(cc, "mn_ÇapÇ", QStringLiteral("İletkenin Kesitini Biliyorum, Çapına Çevireceğim"));
    mn_Jul = addItem(cc, "mn_Jul", QStringLiteral("Jul Hesabı"));
    mn_kalor = addItem(cc, "mn_kalor", QStringLiteral("Su'yu Isıtmak İçin Gerekli Kalori Hesabı"));
    mn_güçBul = addItem(cc, "mn_güçBul", QStringLiteral("Kaloriden Güç Değerini Bulma"));

    // Each row connects one menu item to a window name and a number passed to
    // ConnectCompanionOpener. Form28 gets −1 here.
    struct Companion {
        QAction* item;
        const char* window;
        int tab;
    };
    const Companion companions[] = {
        {mn_direnç, "Form10", 0}, {mn_Akım, "Form10", 3},  {mn_güç, "Form10", 5},  {mn_Gerilim, "Form10", 4},
        {mn_Uzunluk, "Form12", 0}, {mn_alan, "Form12", 1}, {mn_Enerji, "Form12", 4}, {mn_AkımY, "Form25", 0},
        {mn_DirS, "Form28", -1},
    };
    // The window names are plain ASCII char literals, so Latin-1 conversion turns them into
    // QStrings.
    for (const Companion& c : companions)
        ui::ConnectCompanionOpener(c.item, QString::fromLatin1(c.window), c.tab);
    connect(mn_ÇapÇ, &QAction::triggered, this, &Form13::mn_ÇapÇ_Click);
    connect(mn_Jul, &QAction::triggered, this, &Form13::mn_Jul_Click);
    connect(mn_kalor, &QAction::triggered, this, &Form13::mn_kalor_Click);
    connect(mn_güçBul, &QAction::triggered, this, &Form13::mn_güçBul_Click);

    Label6 = label("Label6", QStringLiteral("İletkenin Uzunluğunu Giriniz"), 120, 120, 2535, 240);
    Text6 = textBox("Text6", 120, 390, 2175, 345);
    Label2 = label("Label2", QStringLiteral("m"), 2355, 435, 300, 240);
    Label7 = label("Label7", QStringLiteral("İletkenin Çapı Giriniz"), 2760, 120, 2535, 240);
    Text7 = textBox("Text7", 2760, 390, 2175, 345);
    Label3 = label("Label3", QStringLiteral("mm"), 4995, 435, 375, 240);
    Label10 = label("Label10", QStringLiteral("Uygulanacak Gerilimi Giriniz"), 5400, 120, 2655, 240);
    Text8 = textBox("Text8", 5400, 390, 2175, 345);
    Text8->setText(kDefaultVoltage);
    Label1 = label("Label1", QStringLiteral("V"), 7635, 435, 300, 240);

    Label9 = label("Label9", QStringLiteral("İletkenin Cinsini Seçiniz"), 120, 870, 4215, 240);
    Combo2 = combo("Combo2", 120, 1140, 4215, 345);
    ui::fillList(Combo2, korvalis::ConductorMaterialList());
    // The picture has no image; blueArrow draws it into the widget's rect.
    Image1 = add<ui::PaintedPicture>("Image1", 4560, 1140, 1080, 345);
    Image1->setPainter(blueArrow);
    Command3 = button("Command3", QStringLiteral("Not"), 5880, 1065, 2175, 495);
    Command4 = button("Command4", QStringLiteral("Hesapla"), 120, 1680, 7935, 450);

    Label12 = label("Label12", QStringLiteral("İletkenin Kesiti"), 120, 2250, 3495, 240);
    Text10 = resultBox("Text10", 120, 2520, 3495, 345);
    Label4 = label("Label4", QStringLiteral("mm²"), 3675, 2565, 495, 240);
    Label11 = label("Label11", QStringLiteral("İletkenin Direnci"), 4320, 2250, 3135, 240);
    Text9 = resultBox("Text9", 4320, 2520, 3135, 345);
    Image2 = ui::OhmSign(this, "Image2", 7515, 2580);
    Label13 = label("Label13", QStringLiteral("Çekilecek Akım"), 120, 2970, 3495, 240);
    Text11 = resultBox("Text11", 120, 3240, 3495, 345);
    Label5 = label("Label5", QStringLiteral("A"), 3675, 3285, 300, 240);
    Label15 = label("Label15", QStringLiteral("İletkenden Geçen Akım Yoğunluğu "), 4320, 2970, 3135, 240);
    Text13 = resultBox("Text13", 4320, 3240, 3135, 345);
    Label16 = label("Label16", QStringLiteral("A / mm²"), 7515, 3285, 660, 240);
    Label14 = label("Label14", QStringLiteral("Isıtıcının Gücü"), 120, 3690, 3495, 240);
    Text12 = resultBox("Text12", 120, 3960, 3495, 345);
    Label8 = label("Label8", QStringLiteral(" W"), 3675, 4005, 375, 240);

    Command5 = button("Command5", QStringLiteral("Temizle"), 120, 4560, 3855, 495);
    Command1 = mainMenuReturn("Command1", 4200, 4560, 3855, 495);

    // Only the three inputs are filtered; the five outputs are result boxes.
    for (QLineEdit* box : {Text6, Text7, Text8})
        ui::NumericKeyFilter(box);
    connect(Command1, &QPushButton::clicked, this, &Form13::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form13::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form13::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form13::Command5_Click);
    setDefaultButton(Command4);
    setCancelButton(Command5);

    // The guard sits on the menu item, not on a button, so the energy dialog is the part gated by
    // the inputs of the last calculation.
    report_ = new ui::ReportGuard(mn_Jul, {Text6, Text7, Text8, Combo2});
    results_ = new ui::Results(this, {.shown = {Text10, Text9, Text11, Text12, Text13}, .report = report_});
}

void Form13::Form_Load() {
    // Nickel-chromium is the default, which matches the material the note recommends.
    Combo2->setCurrentIndex(korvalis::kNickelChromiumMaterialIndex);
    Text6->setToolTip(QStringLiteral("Uzunluğu Metre Cinsinden Giriniz..."));
    Text7->setToolTip(QStringLiteral("İletkenin Kesitinin Çapını Milimetre Cinsinden Giriniz..."));
    Text8->setToolTip(QStringLiteral("Isıtıcı Rezıstans'a Uygulanacak Gerilimi Volt Cinsinden Giriniz..."));
    Command3->setToolTip(QStringLiteral("Açıklama"));
    Command5->setToolTip(QStringLiteral("Hesabı Sil"));
    report_->disarm();
}

void Form13::Command4_Click() {
    // With no material chosen the button does nothing.
    const std::optional<int> material = ui::Chosen(Combo2);
    if (!material)
        return;
    // The resistivity lives only for this run; unlike the conductor-resistance form, nothing keeps
    // it between calculations.
    const double resistivity = korvalis::ResistivityTable(*material);
    const bool ok = ui::Calculate(
        {Text6, Text7, Text8}, QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ..."), [&] {
            // Each step reads what the step before it wrote.
            ui::setIfChanged(Text10, ui::Txt(korvalis::HeaterWireSection(ui::Num(Text7))));
            // Num reads back the text just written, so whatever formatting ui::Txt applies to the
            // section also feeds the resistance, and so on down the chain.
            ui::setIfChanged(Text9, ui::Txt(korvalis::ConductorResistance(ui::Num(Text6), ui::Num(Text10), resistivity)));
            ui::setIfChanged(Text11, ui::Txt(korvalis::HeaterCurrent(ui::Num(Text8), ui::Num(Text9))));
            ui::setIfChanged(Text12, ui::Txt(korvalis::HeaterPower(ui::Num(Text8), ui::Num(Text9))));
            ui::setIfChanged(Text13, ui::Txt(korvalis::HeaterCurrentDensity(ui::Num(Text11), ui::Num(Text10))));
        }, results_);
    // Arming only on success means "Jul Hesabı" is offered only while Text8 and Text11 hold a
    // consistent calculation.
    if (ok)
        report_->arm();
}

void Form13::Command3_Click() {
    // The resistivity 1.1 in the note is a number: it follows the symbol in force.
    ui::ShowNote(ui::InForce(QStringLiteral(
        "Bu Programda Isıtıcı Rezıstans için En Uygun Olacak Metal Olan Krom-Nikel(%79 Ni,%20 Cr,%1 Mn) Hesaplamada "
        "Kullanmanız Önerilir(Nedeni ÖzDirenci 1.1 yani Diğerlerinden Yüksek olması)...Not:Burada Hesaplanan "
        "İletkenin Direnç Değeri Oda Sıcaklığındaki Değerdir , Fakat Bu iletkenlerin Isınınca Çok Az bir Değişme "
        "Miktarı Göstermektedir , Buda fazla önemli değildir...")));
}

// The voltage goes back to its default instead of blank, and the material selection is kept.
void Form13::Command5_Click() {
    for (QLineEdit* box : {Text6, Text7})
        box->clear();
    Text8->setText(kDefaultVoltage);
    results_->clear();
}

// These are the same four windows the companion table can open.
void Form13::Command1_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25"),
                                QStringLiteral("Form28")});
}

// The computed diameter is written into Text7, the diameter input, so a section the user already
// knows can go straight into the next Hesapla.
void Form13::mn_ÇapÇ_Click() {
    ui::MenuCalcRow row;
    row.pi = korvalis::kPiShort;
    row.titled = false;
    row.resultText = QStringLiteral("Hesapladığınız İletkenin Çapı Aktarılmıştır...");
    row.writeBack = [this](double diameter) { ui::setIfChanged(Text7, ui::Txt(diameter)); };
    ui::SectionToDiameter(row);
}

// The message is built inside the guard, so a rejected answer or unreadable box ends in the
// warning and returns before anything is shown.
void Form13::mn_Jul_Click() {
    QString message;
    if (!ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [&] {
            // No working time is 0 hours or less.
            const double hours = ui::PromptForPositive(QStringLiteral("Çalışma Zamanını Saat Cinsinden Giriniz"));
            // Voltage and current come from Text8 and Text11 as they stand, so this reflects the
            // last Hesapla.
            message = ui::q(korvalis::WorkingEnergyMessage(hours, ui::Num(Text8), ui::Num(Text11)));
        }))
        return;
    // Unlike the water and power dialogs, the result is shown outside the guard.
    c(message);
}

// The result boxes are shown from inside the guard: a value that cannot be
// written ends in the warning instead.
void Form13::mn_kalor_Click() {
    ui::TryOrWarn(QStringLiteral("DEĞERLERİ GİRİNİZ..."), [&] {
        // Both answers are taken as text before either is checked; only the volume goes through
        // the positivity check, while the target temperature is only parsed.
        const QString litres = ui::PromptText(QStringLiteral("Su'yun Hacmini Litre Cinsinden Giriniz"));
        const QString target = ui::PromptText(QStringLiteral(
            "Su'yu Kaç Santigrad Dereceye Kadar Isıtacaksınız\n(20 Santigrad Dereceden Sizin Belirteceğiniz "
            "Dereceye Kadar)"));
        // No water is 0 litres or less; a target below 20 °C is a cooling.
        dd(korvalis::WaterHeatKcal(ui::PositiveFromAnswer(litres), ui::Num(target)));
    });
}

void Form13::mn_güçBul_Click() {
    ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [&] {
        // All three questions are asked before any answer is read.
        const QString heat = ui::PromptText(QStringLiteral("Isıyı Kalori Cinsinden Giriniz"));
        const QString efficiency = ui::PromptText(QStringLiteral("Cihazın Verimini Giriniz : 1-100"));
        const QString minutes = ui::PromptText(QStringLiteral("Cihazın Çalışma Zamanını Dakika Cinsinden Giriniz"));
        // The efficiency is passed as typed, on the 1–100 scale the prompt asks for.
        eee(korvalis::PowerFromHeatWatts(ui::Num(heat), ui::Num(efficiency), ui::Num(minutes)));
    });
}

// Energy and power results go through ShowResult, but dd shows the water-heat result as an
// information message box.
void Form13::c(const QString& text) { ui::ShowResult(text); }

void Form13::dd(double Text51) { ui::MsgBox(ui::q(korvalis::WaterHeatMessage(Text51)), ui::MsgIcon::Information); }

void Form13::eee(double Text52) { ui::ShowResult(ui::q(korvalis::PowerFromHeatMessage(Text52))); }
