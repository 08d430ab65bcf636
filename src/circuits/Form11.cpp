/*
 * Computes a conductor's resistance from its length in metres, its cross-section in mm² and a
 * material chosen from a list, and writes the result into Text4. The constructor builds the menus,
 * the input row, the buttons and a ReportGuard on Command2 that watches the inputs and the result;
 * Results ties Text4 to that guard. Form_Load disarms the guard, and Command1 arms it again only
 * after a calculation succeeds. Command1 also stores the resistivity in LastResistivity, which
 * Command2 later puts in the report, so the report's resistivity is always the one from the last
 * calculation.
 */
#include "circuits/Form11.h"

#include "circuits/conductor_resistance.h"
#include "converters/conductor_materials.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"
#include "ui/report.h"

KORVALIS_REGISTER_FORM(Form11);

Form11::Form11() : ui::Form(QStringLiteral("Form11"), QStringLiteral("Bir İletkenin Direncini Hesaplama"), 8910, 3045) {
    aaacccava = addMenu("aaacccava", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_direnç = addItem(aaacccava, "mn_direnç", QStringLiteral("Direnç As ve Üs Katları Arası Dönüşümü Aç"));
    aaaggad = addMenu("aaaggad", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(aaaggad, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(aaaggad, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    c = addMenu("c", QStringLiteral("Ek Hesaplamalar"));
    mn_DirSıcak = addItem(c, "mn_DirSıcak",
                          QStringLiteral("İletkenlerin Direnç Değerlerinin Sıcaklıkla Değişimi Bölümünü Aç"));
    asas = addSubmenu(c, "asas", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_kesit = addItem(asas, "mn_kesit", QStringLiteral("İletkenlinin Kesitini Hesaplama  "));
    mn_cokkesit = addItem(asas, "mn_cokkesit", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));
    // Form12 opens with 0 for lengths and 1 for areas. mn_DirSıcak passes no number, so it takes
    // ConnectCompanionOpener's default.
    ui::ConnectCompanionOpener(mn_direnç, QStringLiteral("Form10"), 0);
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_alan, QStringLiteral("Form12"), 1);
    ui::ConnectCompanionOpener(mn_DirSıcak, QStringLiteral("Form28"));
    // This item is the only one that does not open another window: it computes a section here and
    // writes it back into Text2.
    connect(mn_kesit, &QAction::triggered, this, &Form11::mn_kesit_Click);
    ui::ConnectCompanionOpener(mn_cokkesit, QStringLiteral("Form25"), 12);

    Label1 = label("Label1", QStringLiteral("İletkenin Uzunluğunu Giriniz"), 120, 120, 2415, 255);
    Text1 = textBox("Text1", 120, 480, 2055, 375);
    Label5 = label("Label5", QStringLiteral("m"), 2235, 540, 375, 255);
    Label2 = label("Label2", QStringLiteral("İletkenin Kesitini Giriniz"), 2640, 120, 2415, 255);
    Text2 = textBox("Text2", 2640, 480, 2055, 375);
    Label6 = label("Label6", QStringLiteral("mm²"), 4755, 540, 495, 255);
    Label4 = label("Label4", QStringLiteral("İletkenin Cinsini Seçiniz"), 5280, 120, 3495, 255);
    Combo1 = combo("Combo1", 5280, 480, 3495, 375);
    // The list order has to match the indices used by ResistivityTable and kCopperMaterialIndex,
    // because Command1 passes the chosen index straight to the table.
    ui::fillList(Combo1, korvalis::ConductorMaterialList());

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 1020, 8655, 495);

    Label3 = label("Label3", QStringLiteral("İletkenin Direnci"), 120, 1620, 2775, 255);
    Text4 = textBox("Text4", 120, 1920, 8295, 375);
    Image1 = ui::OhmSign(this, "Image1", 8475, 1995);

    Command4 = button("Command4", QStringLiteral("Not"), 120, 2460, 2085, 495);
    Command5 = button("Command5", QStringLiteral("Temizle"), 2310, 2460, 2085, 495);
    Command2 = button("Command2", QStringLiteral("Rapor Ver"), 4500, 2460, 2085, 495);
    Command6 = mainMenuReturn("Command6", 6690, 2460, 2085, 495);

    // Only the two inputs get the numeric filter; Text4 stays free text, even though it can be
    // typed into.
    ui::NumericKeyFilter(Text1);
    ui::NumericKeyFilter(Text2);
    connect(Command1, &QPushButton::clicked, this, &Form11::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form11::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form11::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form11::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form11::Command6_Click);
    setDefaultButton(Command1);
    setCancelButton(Command5);

    // The result box can be typed into, so it is watched like the inputs: a
    // report always shows one calculation's inputs with that calculation's result.
    report_ = new ui::ReportGuard(Command2, {Text1, Text2, Combo1, Text4});
    // Results owns clearing Text4 and is linked to report_, which is why Command5 clears the
    // result through results_ rather than directly.
    results_ = new ui::Results(this, {.shown = {Text4}, .report = report_});
}

void Form11::Form_Load() {
    Combo1->setCurrentIndex(korvalis::kCopperMaterialIndex);
    Text1->setToolTip(QStringLiteral("Uzunluğu Metre Cinsinden Giriniz..."));
    Text2->setToolTip(QStringLiteral("Kesiti MilimetreKare Cinsinden Giriniz..."));
    Text4->setToolTip(QStringLiteral("SONUÇ"));
    Command4->setToolTip(QStringLiteral("Açıklama"));
    Command5->setToolTip(QStringLiteral("Hesabı Sil"));
    // Disarming here means the report is not offered after load until Command1 finishes a
    // calculation.
    report_->disarm();
}

void Form11::Command1_Click() {
    // With no material chosen the last calculation's resistivity stays in use.
    if (const std::optional<int> material = ui::Chosen(Combo1))
        LastResistivity = korvalis::ResistivityTable(*material);
    // The third argument is the calculation itself, run on the current box contents; done reports
    // whether it completed, and only a completed run arms the report.
    const bool done = ui::Calculate({Text1, Text2}, QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ..."), [&] {
        const double length = ui::Num(Text1);
        const double section = ui::Num(Text2);
        ui::setIfChanged(Text4, ui::Txt(korvalis::ConductorResistance(length, section, LastResistivity)));
    }, results_);
    if (done)
        report_->arm();
}

// The material name is taken from the combo at save time, while the resistivity is the value
// Command1 last stored. Both boxes and the result are read as text.
void Form11::Command2_Click() {
    ui::SaveTextReport(QStringLiteral("Bir İletkenin Direncini Hesaplama"), [&] {
        return korvalis::ConductorResistanceReport(ui::s(Text1->text()), ui::s(Text2->text()),
                                                   ui::s(Combo1->currentText()), LastResistivity,
                                                   ui::s(Text4->text()));
    });
}

void Form11::Command4_Click() {
    ui::ShowNote(QStringLiteral("Bu programda hesaplanan Değerler Oda Sıcaklığı yani 20 Santigrad derece sıcaklıktaki "
                                "Değerlere Göre hesaplanmaktadır.\nBu Değer ile Diğer Sıcaklık Derecelerine Göre Bu "
                                "Programda Hesaplayabilirsiniz..."));
}

// The material selection is kept; only the two inputs are emptied, and results_ clears the result.
void Form11::Command5_Click() {
    for (QLineEdit* box : {Text1, Text2})
        ui::setIfChanged(box, QString());
    results_->clear();
}

// The list names exactly the four windows this form's menu items can open.
void Form11::Command6_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25"),
                                QStringLiteral("Form28")});
}


// The row describes a diameter-to-section dialog: %1 is filled with the computed section, and
// writeBack puts that section into Text2, ready for the next Hesapla.
void Form11::mn_kesit_Click() {
    ui::MenuCalcRow row;
    row.resultText = QStringLiteral("İletkenin Kesiti %1 mm²'dir.\nHesapladığınız İletkenin Kesiti Aktarılmıştır...");
    row.failure = QStringLiteral("DEĞERİ GİRİNİZ");
    row.writeBack = [this](double section) { ui::setIfChanged(Text2, ui::Txt(section)); };
    ui::DiameterToSection(row);
}
