/*
 * Builds the power converter: one known power (apparent, active or reactive) and a power factor
 * chosen from a list give the other two powers. The three options index kKnown, which supplies the
 * prompt and unit shown beside Text1, and known() turns the checked option back into that index.
 * Command1_Click passes the texts of Text1 and the cosine list to korvalis::ConvertPowers, which
 * writes each result through a callback by row. When the calculation succeeds, report_ is armed so
 * that Command5 can save a text report. The menu opens Form10 on tab 5, shows facts about the
 * chosen cosine and converts horsepower to watts into Text1.
 */
#include "converters/Form30.h"

#include "common/value_lists.h"
#include "converters/power_conversion.h"
#include "ui/calculation.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "ui/trig_boxes.h"

KORVALIS_REGISTER_FORM(Form30);

namespace {

// Texts for one known-power option; rows 0, 1 and 2 belong to Option1, Option2 and Option3 and
// match the indices known() returns.
struct KnownRow {
    const char* option;
    const char* prompt;
    const char* unit;
};
// The active-power unit " W" keeps its leading space, like Label7's text.
const KnownRow kKnown[] = {
    {"Görünür Güç", "Görünür Gücü Giriniz", "VA"},
    {"Aktif Güç", "Aktif Gücü Giriniz", " W"},
    {"Reaktif Güç", "Reaktif Gücü Giriniz", "VAr"},
};

} // namespace

Form30::Form30() : ui::Form(QStringLiteral("Form30"), QStringLiteral("Güçlerin Bir Birine Çevirilmesi"), 7080, 3900) {
    QMenu* a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_guc = addItem(a, "mn_guc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    QMenu* aa = addMenu("aa", QStringLiteral("Ek Hesaplamalar"));
    mn_cos = addItem(aa, "mn_cos", QStringLiteral("Seçilen Cosinüs Değeri İle İlgili Bilgiler"));
    mn_HPTOW = addItem(aa, "mn_HPTOW", QStringLiteral("Beygirgücü (HP) Değerini Watt Değerine Çevirme"));
    ui::ConnectCompanionOpener(mn_guc, QStringLiteral("Form10"), 5);
    connect(mn_cos, &QAction::triggered, this, &Form30::mn_cos_Click);
    connect(mn_HPTOW, &QAction::triggered, this, &Form30::mn_HPTOW_Click);

    Frame1 = frame("Frame1", QStringLiteral("Bildiğiniz Güç Çeşidini Seçiniz"), 120, 120, 3135, 1335);
    Option1 = option("Option1", QString::fromUtf8(kKnown[0].option), 240, 300, 2655, 285, Frame1);
    Option2 = option("Option2", QString::fromUtf8(kKnown[1].option), 240, 630, 2655, 285, Frame1);
    Option3 = option("Option3", QString::fromUtf8(kKnown[2].option), 240, 960, 2655, 285, Frame1);
    const QList<QRadioButton*> options = {Option1, Option2, Option3};
    // Only the button being checked calls Option_Click; the one losing its check also emits
    // toggled, but with false.
    for (int k = 0; k < options.size(); ++k)
        connect(options[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Option_Click(k);
        });

    // Label1 and Label2 start empty and get their prompt and unit from Option_Click.
    Label1 = label("Label1", QString(), 3480, 180, 2775, 255);
    Text1 = textBox("Text1", 3480, 435, 2295, 315);
    ui::NumericKeyFilter(Text1);
    Label2 = label("Label2", QString(), 5850, 465, 600, 255);
    Label3 = label("Label3", QStringLiteral("Güç Katsayısını Seçiniz"), 3480, 870, 2775, 255);
    Combo1 = combo("Combo1", 3480, 1125, 1215, 315);

    Label4 = label("Label4", QStringLiteral("Görünür Güç"), 120, 1755, 1455, 255);
    Text2 = resultBox("Text2", 1620, 1710, 2535, 315);
    Label5 = label("Label5", QStringLiteral("VA"), 4230, 1755, 600, 255);
    Label6 = label("Label6", QStringLiteral("Aktif Güç"), 120, 2175, 1455, 255);
    Text3 = resultBox("Text3", 1620, 2130, 2535, 315);
    Label7 = label("Label7", QStringLiteral(" W"), 4230, 2175, 600, 255);
    Label8 = label("Label8", QStringLiteral("Reaktif Güç"), 120, 2595, 1455, 255);
    Text4 = resultBox("Text4", 1620, 2550, 2535, 315);
    Label9 = label("Label9", QStringLiteral("VAr"), 4230, 2595, 600, 255);

    Command1 = button("Command1", QStringLiteral("Hesapla"), 5040, 1620, 1920, 435);
    Command2 = button("Command2", QStringLiteral("Temizle"), 5040, 2100, 1920, 435);
    Command5 = button("Command5", QStringLiteral("Rapor Ver"), 5040, 2580, 1920, 435);
    Command3 = mainMenuReturn("Command3", 5040, 3240, 1920, 495, QString());
    Command4 = sectionClose("Command4", 5040, 3240, 1920, 495);
    setTwoModeButtons(Command3, Command4);
    connect(Command1, &QPushButton::clicked, this, &Form30::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form30::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form30::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form30::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form30::Command5_Click);
    setDefaultButton(Command1);
    setCancelButton(Command2);
    // "Rapor Ver" reports what "Hesapla" computed from these inputs only.
    report_ = new ui::ReportGuard(Command5, {Text1, Combo1, Option1, Option2, Option3});
    // The known power names the input box: results of another known power
    // do not stay beside it.
    results_ = new ui::Results(this, {.shown = {Text2, Text3, Text4}, .report = report_, .names = {Label1, Label2}});
}

void Form30::Form_Load() {
    // Checking Option1 from the unchecked state emits toggled, so Option_Click(0) sets the prompt
    // "Görünür Gücü Giriniz" and the unit "VA".
    Option1->setChecked(true);
    // The cosines come as source texts ("0.80"); the list shows them with
    // the symbol in force ("0,80" under ","), and they are read back with it.
    ui::fillList(Combo1, korvalis::CosPhiList());
    Combo1->setCurrentIndex(korvalis::kCosPhiDefaultIndex);
}

// Reads the options in the order 2, 3 and then falls back to 0, so Option1 checked, or none
// checked, both give apparent power.
int Form30::known() const { return Option2->isChecked() ? 1 : Option3->isChecked() ? 2 : 0; }

void Form30::Option_Click(int known) {
    Label1->setText(QString::fromUtf8(kKnown[known].prompt));
    Label2->setText(QString::fromUtf8(kKnown[known].unit));
}

void Form30::Command1_Click() {
    // Indexed by the row number r the callback receives: 0 writes Text2 (apparent), 1 writes Text3
    // (active) and 2 writes Text4 (reactive).
    QLineEdit* const results[] = {Text2, Text3, Text4};
    // report_ is armed only when ui::Calculate returns true; a failed calculation leaves "Rapor
    // Ver" as it was.
    if (ui::Calculate({Text1}, QStringLiteral("HATA: DEĞERİ GİRİNİZ VE GÜÇ KATSAYISINI SEÇİNİZ..."), [&] {
            // The input and the cosine go in as texts, so reading them as numbers happens inside
            // ConvertPowers.
            korvalis::ConvertPowers(korvalis::KnownPower(known()), ui::s(Text1->text()), ui::s(Combo1->currentText()),
                                    [&](int r, const std::string& text) { results[r]->setText(ui::q(text)); });
        }, results_))
        report_->arm();
}

void Form30::Command2_Click() {
    // Command2 is also the cancel button; it empties only the input, and the option and the cosine
    // choice stay.
    Text1->setText(QString());
    results_->clear();
}

void Form30::Command5_Click() {
    ui::SaveTextReport(QStringLiteral("Alternatif Akımda Güçlerin Birbirine Çevirilmesi"), [this] {
        // The report lines are built at save time from the texts the boxes hold then.
        return korvalis::PowerReportLines(korvalis::KnownPower(known()), ui::s(Text1->text()),
                                          ui::s(Combo1->currentText()), ui::s(Text2->text()), ui::s(Text3->text()),
                                          ui::s(Text4->text()));
    });
}

void Form30::Command3_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }

void Form30::Command4_Click() { ui::CloseCompanion(this); }


// The information shown is for the cosine text currently shown in Combo1.
void Form30::mn_cos_Click() { ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), Combo1->currentText()); }

void Form30::mn_HPTOW_Click() {
    ui::HorsepowerToWatt(QStringLiteral("DEĞERİ GİRİNİZ..."), [this](const QString& watts) {
        // The watts go in as the known power. Checking Option2 switches the prompt to active
        // power, and pressing Command1 then runs the conversion at once.
        ui::setIfChanged(Text1, watts);
        Option2->setChecked(true);
        ui::press(Command1);
    });
}
