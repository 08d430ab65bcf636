/*
 * Sizes a busbar by metal, finish and bar count, and offers conversion helpers from its menus.
 * Choosing the metal refills the size list and renames the price and resistance captions. HESAPLA
 * runs metalStep, which stores the metal's density and resistivity in members and hands the table
 * for the checked finish to rowStep. rowStep writes the section, the weight per metre and the
 * current for the checked bar count; the totals, costs and resistance are then chained from the
 * texts just written. Menu items either open a companion form or prompt for values and show a
 * converted result.
 */
#include "network/Form53.h"

#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form53);

namespace busbar = korvalis::busbar;
using busbar::Finish;
using busbar::Metal;

namespace {

// The captions that name a box by the metal chosen: the price per kilogram
// and the resistance of one bar.
struct MetalCaptions {
    QString price, resistance;
};
// Any metal other than Metal::Copper gets the aluminium captions. The statics keep the returned
// reference valid after the call.
const MetalCaptions& captionsOf(Metal metal) {
    static const MetalCaptions copper{QStringLiteral("Bakır kg Fiyatı"), QStringLiteral("1 Adet Bakır Baranın Direnci")};
    static const MetalCaptions aluminium{QStringLiteral("Alüminyum kg Fiyatı"),
                                         QStringLiteral("1 Adet Alüminyum Baranın Direnci")};
    return metal == Metal::Copper ? copper : aluminium;
}

} // namespace

Form53::Form53() : ui::Form(QStringLiteral("Form53"), QStringLiteral("Bara Hesaplama"), 8280, 7215) {
    setFont(ui::arialFont(8.25));
    // Menus and submenus nest under the parent passed first, and each item keeps the object name
    // given here.
    ab = addMenu("ab", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_akım = addItem(ab, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    aa = addMenu("aa", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(aa, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(aa, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    mn_agırlık = addItem(aa, "mn_agırlık", QStringLiteral("Ağırlık Ölçümleri Çevirisini Aç"));
    aaa = addMenu("aaa", QStringLiteral("Ek Hesaplamalar"));
    abc = addSubmenu(aaa, "abc", QStringLiteral("Ağırlık Hesaplama"));
    mn_bakıragırlık = addItem(abc, "mn_bakıragırlık", QStringLiteral("Bakırın Ağırlığını Hesaplama"));
    mn_alüminyumagırlık = addItem(abc, "mn_alüminyumagırlık", QStringLiteral("Alüminyumun Ağırlığını Hesaplama"));
    asd = addSubmenu(aaa, "asd", QStringLiteral("Bakır Alüminyum Dönüşümleri"));
    asddd = addSubmenu(asd, "asddd", QStringLiteral("Çap Dönüşümleri"));
    mn_CAPBA = addItem(asddd, "mn_CAPBA", QStringLiteral("Bakır Çapının Alüminyum Karşılığı"));
    mn_CAPAB = addItem(asddd, "mn_CAPAB", QStringLiteral("Alüminyum Çapının Bakır Karşılığı"));
    asdsdas = addSubmenu(asd, "asdsdas", QStringLiteral("Ağırlık Dönüşümleri"));
    mn_agırlıkBA = addItem(asdsdas, "mn_agırlıkBA", QStringLiteral("Bakır Ağırlığının Alüminyum Karşılığı"));
    mn_agırlıkAB = addItem(asdsdas, "mn_agırlıkAB", QStringLiteral("Alüminyum Ağırlığının Bakır Karşılığı"));
    mn_DirSıcak = addItem(aaa, "mn_DirSıcak",
                          QStringLiteral("İletkenlerin Direnç Değerlerinin Sıcaklıkla Değişimi Bölümünü Aç"));

    Frame1 = frame("Frame1", QStringLiteral("Bara Metal Cinsi"), 120, 120, 2775, 1095);
    Option1 = option("Option1", QStringLiteral("Bakır Bara"), 240, 300, 2400, 285, Frame1);
    Option2 = option("Option2", QStringLiteral("Alüminyum Bara"), 240, 660, 2400, 285, Frame1);
    Frame2 = frame("Frame2", QStringLiteral("Bara Özelliği"), 3000, 120, 2295, 1095);
    Option3 = option("Option3", QStringLiteral("Boyalı Bara"), 240, 300, 1935, 285, Frame2);
    Option4 = option("Option4", QStringLiteral("Çıplak Bara"), 240, 660, 1935, 285, Frame2);
    Frame3 = frame("Frame3", QStringLiteral("Bara Adedi"), 5520, 120, 2655, 1095);
    Option5 = option("Option5", QStringLiteral("I"), 240, 300, 1095, 285, Frame3);
    Option6 = option("Option6", QStringLiteral("II"), 1440, 300, 1095, 285, Frame3);
    Option7 = option("Option7", QStringLiteral("III"), 240, 660, 1095, 285, Frame3);
    Option8 = option("Option8", QStringLiteral("IIII"), 1440, 660, 1095, 285, Frame3);

    Label1 = label("Label1", QStringLiteral("Bara Boyutunu Seçiniz"), 600, 1440, 1815, 255);
    Combo1 = combo("Combo1", 600, 1680, 1815, 315);
    label("Label2", QStringLiteral("mm"), 2460, 1725, 375, 255);
    Label9 = label("Label9", QStringLiteral("Bara Uzunluğunu Giriniz"), 3000, 1440, 1935, 255);
    Text4 = textBox("Text4", 3000, 1680, 1935, 315);
    label("Label10", QStringLiteral("m"), 4980, 1725, 255, 255);
    // Starts with the copper caption, matching Option1, which Form_Load checks.
    Label13 = label("Label13", captionsOf(Metal::Copper).price, 5400, 1440, 1935, 255);
    Text6 = textBox("Text6", 5400, 1680, 1935, 315);
    label("Label14", QStringLiteral("TL"), 7380, 1725, 375, 255);

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 2280, 8055, 855);

    // The member pointers let one loop both create each caption and box and store them in the
    // form's named fields.
    struct ResultRow {
        ui::Label* Form53::*caption;
        const char* captionName;
        const char* text;
        QLineEdit* Form53::*box;
        const char* boxName;
        int top;
        const char* unitName;
        const char* unit;
    };
    const ResultRow rows[] = {
        {&Form53::Label3, "Label3", "Baranın Kesiti", &Form53::Text1, "Text1", 3360, "Label4", "mm²"},
        {&Form53::Label5, "Label5", "1Metrelik Baranın Ağırlığı", &Form53::Text2, "Text2", 3720, "Label6", "kg / m"},
        {&Form53::Label7, "Label7", "Devamlı Yüklenme Akımı", &Form53::Text3, "Text3", 4080, "Label8", "A"},
        {&Form53::Label21, "Label21", nullptr, &Form53::Text10, "Text10", 4440, nullptr, nullptr},
        {&Form53::Label11, "Label11", "1 Adet Bara Uzunluğuna Göre Toplam Ağırlık", &Form53::Text5, "Text5", 4800,
         "Label12", "kg"},
        {&Form53::Label16, "Label16", "1 Adet Baranın Toplam Maliyeti", &Form53::Text7, "Text7", 5160, "Label15", "TL"},
        {&Form53::Label19, "Label19", "Seçilen Adet Kadar Baranın Toplam Ağırlığı", &Form53::Text8, "Text8", 5505,
         "Label20", "kg"},
        {&Form53::Label17, "Label17", "Seçilen Adet Kadar Baranın Toplam Maliyeti", &Form53::Text9, "Text9", 5880,
         "Label18", "TL"},
    };
    for (const ResultRow& r : rows) {
        // The resistance box is named by the metal, as the price box is.
        const QString text = r.text ? QString::fromUtf8(r.text) : captionsOf(Metal::Copper).resistance;
        // Captions sit 30 below their box's top, as the unit labels do.
        this->*r.caption = label(r.captionName, text, 1200, r.top + 30, 3375, 255);
        this->*r.box = resultBox(r.boxName, 4560, r.top, 1935, 315);
        if (r.unitName)
            label(r.unitName, QString::fromUtf8(r.unit), 6600, r.top + 30, 615, 255);
    }
    Image8 = ui::OhmSign(this, "Image8", 6600, 4485);

    // The captions and units name the boxes; the metal renames the price box
    // and the resistance box, and so empties the results.
    const QList<QWidget*> names =
        QList<QWidget*>{Image8} + controls({"Label1", "Label2", "Label9", "Label10", "Label13", "Label14", "Label3",
                                            "Label4", "Label5", "Label6", "Label7", "Label8", "Label21", "Label11",
                                            "Label12", "Label16", "Label15", "Label19", "Label20", "Label17", "Label18"});
    results_ = new ui::Results(this, {.shown = {Text1, Text2, Text3, Text5, Text7, Text8, Text9, Text10}, .names = names});

    Command4 = button("Command4", QStringLiteral("Not"), 120, 6480, 1815, 615);
    Command2 = button("Command2", QStringLiteral("Temizle"), 2040, 6480, 3045, 615);
    Command3 = mainMenuReturn("Command3", 5160, 6480, 3045, 615, QString());

    Text4->setText(QStringLiteral("1"));
    Text6->setText(QStringLiteral("1"));
    ui::NumericKeyFilter(Text4);
    ui::NumericKeyFilter(Text6);

    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    // Each lambda captures the next count, so Option5 to Option8 set BarCount to 1 to 4 when
    // checked.
    int bars = 1;
    for (QRadioButton* o : {Option5, Option6, Option7, Option8})
        connect(o, &QRadioButton::toggled, this, [this, n = bars++](bool on) { if (on) BarCount = n; });
    connect(Command1, &QPushButton::clicked, this, &Form53::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form53::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form53::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form53::Command4_Click);
    setDefaultButton(Command1);
    setCancelButton(Command2);

    ui::ConnectCompanionOpener(mn_akım, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_alan, QStringLiteral("Form12"), 1);
    ui::ConnectCompanionOpener(mn_agırlık, QStringLiteral("Form12"), 3);
    ui::ConnectCompanionOpener(mn_DirSıcak, QStringLiteral("Form28"));
    connect(mn_agırlıkAB, &QAction::triggered, this, &Form53::mn_agırlıkAB_Click);
    connect(mn_agırlıkBA, &QAction::triggered, this, &Form53::mn_agırlıkBA_Click);
    connect(mn_CAPAB, &QAction::triggered, this, &Form53::mn_CAPAB_Click);
    connect(mn_CAPBA, &QAction::triggered, this, &Form53::mn_CAPBA_Click);
    connect(mn_bakıragırlık, &QAction::triggered, this, &Form53::mn_bakıragırlık_Click);
    connect(mn_alüminyumagırlık, &QAction::triggered, this, &Form53::mn_alüminyumagırlık_Click);
}

// Checking Option1 goes through its toggled connection to metalChosen(Copper), which fills the
// size list. Checking Option5 sets BarCount to 1. A setChecked on an option that is already
// checked emits nothing.
void Form53::Form_Load() {
    Option1->setChecked(true);
    Option3->setChecked(true);
    Option5->setChecked(true);
}

void Form53::Option1_Click() { metalChosen(Metal::Copper); }

void Form53::Option2_Click() { metalChosen(Metal::Aluminium); }

// The list is refilled for the metal and its first size selected. The two captions are written
// only when they change.
void Form53::metalChosen(Metal metal) {
    ui::fillList(Combo1, busbar::BusbarSizeList(metal));
    Combo1->setCurrentIndex(0);
    ui::setIfChanged(Label13, captionsOf(metal).price);
    ui::setIfChanged(Label21, captionsOf(metal).resistance);
}

// Option5 to Option8 give 1 to 4 bars, and 0 when none is checked.
int Form53::selectedBars() const {
    const QRadioButton* options[] = {Option5, Option6, Option7, Option8};
    for (int n = 0; n < 4; ++n)
        if (options[n]->isChecked())
            return n + 1;
    return 0;
}

// "I" is selected before the current is written, so a size that offers two
// bars at most never shows the current of three or four; "III" and "IIII"
// are enabled before the current for sizes that offer them and disabled only
// after it for those that do not.
void Form53::rowStep(const std::vector<busbar::BusbarRow>& table) {
    // The list holds the rows of the table; with no size selected everything stays.
    const std::optional<int> size = ui::Chosen(Combo1);
    if (!size)
        return;
    // The size's list index selects the table row.
    const busbar::BusbarRow& row = busbar::RowAt(table, *size);
    ui::setIfChanged(Text1, ui::Txt(row.section));
    // The weight per metre is worked from the section text just written, so from its rounded
    // value, using the row's own number of decimals.
    ui::setIfChanged(Text2, ui::Txt(busbar::WeightPerMetre(ui::Num(Text1), MetalDensity, row.weightDecimals)));
    const bool four = busbar::OffersFourBars(row);
    if (!four && (Option7->isChecked() || Option8->isChecked()))
        Option5->setChecked(true);
    if (four) {
        Option7->setEnabled(true);
        Option8->setEnabled(true);
    }
    const int bars = selectedBars();
    // current is 0-based, so three bars read current[2].
    if (bars > 0)
        ui::setIfChanged(Text3, ui::Txt(row.current[size_t(bars - 1)]));
    if (!four) {
        Option7->setEnabled(false);
        Option8->setEnabled(false);
    }
}

void Form53::metalStep(Metal metal) {
    const busbar::MetalConstants c = busbar::ConstantsOf(metal);
    // Stored before rowStep, which reads MetalDensity, and kept for the resistance in
    // Command1_Click.
    MetalDensity = c.density;
    MetalResistivity = c.resistivity;
    // The finish selects the table; with neither finish checked, no row is written.
    if (Option3->isChecked())
        rowStep(busbar::BusbarTable(metal, Finish::Painted));
    if (Option4->isChecked())
        rowStep(busbar::BusbarTable(metal, Finish::Bare));
}

void Form53::Command1_Click() {
    ui::Calculate({Text4, Text6}, QStringLiteral("DEĞERLERİ GİRİNİZ VE BARA KESİTİNİ SEÇİNİZ..."), [this] {
        // The metal step runs first because it writes Text1 and Text2 and sets MetalResistivity,
        // and every line below reads these.
        if (Option1->isChecked())
            metalStep(Metal::Copper);
        if (Option2->isChecked())
            metalStep(Metal::Aluminium);
        // Each total reads the rounded texts written before it.
        ui::setIfChanged(Text5, ui::Txt(busbar::Total(ui::Num(Text2), ui::Num(Text4))));
        ui::setIfChanged(Text7, ui::Txt(busbar::Total(ui::Num(Text5), ui::Num(Text6))));
        ui::setIfChanged(Text8, ui::Txt(busbar::Total(ui::Num(Text5), BarCount)));
        ui::setIfChanged(Text9, ui::Txt(busbar::Total(ui::Num(Text7), BarCount)));
        // The resistance comes from the length, the section text and the stored resistivity.
        ui::setIfChanged(Text10, ui::Txt(busbar::BarResistance(ui::Num(Text4), ui::Num(Text1), MetalResistivity)));
    }, results_);
}

// Only the two inputs and the results reset; metal, finish, bar count and size stay as chosen.
void Form53::Command2_Click() {
    Text4->setText(QStringLiteral("1"));
    Text6->setText(QStringLiteral("1"));
    results_->clear();
}

// The three companion forms the menu items open are passed along with this form.
void Form53::Command3_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form28")});
}

void Form53::Command4_Click() {
    ui::ShowNote(QStringLiteral("Programda Kullanılan Değerler:\nÇevre Sıcaklığı 25 °C\nIsınma 30 °C\n"
                                "Devamlı Yüklenme Akımı (A) - 50 Hz A.C."));
}

// A weight or a diameter of 0 or below is no conductor.
void Form53::equivalent(const QString& prompt, double factor, const QString& prefix, const QString& suffix) {
    // value is shown only when TryOrWarn returns true; a false result leaves nothing shown.
    double value = 0;
    if (ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ"),
                      [&] { value = busbar::Equivalent(ui::PromptForPositive(prompt), factor); }))
        ui::ShowResult(prefix + ui::Txt(value) + suffix);
}

// 2.04 and the reverse entry's 0.49 are near reciprocals: 2.04 × 0.49 ≈ 1.00.
void Form53::mn_agırlıkAB_Click() {
    equivalent(QStringLiteral("Alüminyumun Ağırlığını Kilogram (kg) Cinsinden Giriniz..."), 2.04,
               QStringLiteral("Bakırın Ağırlığı "), QStringLiteral(" kg'dır..."));
}

void Form53::mn_agırlıkBA_Click() {
    equivalent(QStringLiteral("Bakırın Ağırlığını Kilogram (kg) Cinsinden Giriniz..."), 0.49,
               QStringLiteral("Alüminyumun Ağırlığı "), QStringLiteral(" kg'dır..."));
}

// 0.77 and the reverse entry's 1.3 are near reciprocals: 0.77 × 1.3 ≈ 1.00.
void Form53::mn_CAPAB_Click() {
    equivalent(QStringLiteral("Alüminyumun Çapını Milimetre (mm) Cinsinden Giriniz..."), 0.77,
               QStringLiteral("Bakırın Çapı "), QStringLiteral(" mm'dir..."));
}

void Form53::mn_CAPBA_Click() {
    equivalent(QStringLiteral("Bakırın Çapını Milimetre (mm) Cinsinden Giriniz..."), 1.3,
               QStringLiteral("Alüminyumun Çapı "), QStringLiteral(" mm'dir..."));
}

// Both prompts come first, whatever the first answer; the answers are read
// only by the calculation. A section or a length of 0 or below is no
// conductor.
void Form53::weightAndResistance(Metal metal, const QString& name) {
    const QString section = ui::PromptText(name + QStringLiteral(" Kesitini Milimetrekare (mm²) Cinsinden Giriniz..."));
    const QString length = ui::PromptText(name + QStringLiteral(" Uzunluğunu Metre (m) Cinsinden Giriniz..."));
    // Zero-initialised, and read only after the calculation has succeeded.
    busbar::WeightAndResistance r{};
    if (!ui::TryOrWarn(QStringLiteral("DEĞERLERİ GİRİNİZ"), [&] {
            r = busbar::ConductorWeight(ui::PositiveFromAnswer(section), ui::PositiveFromAnswer(length),
                                        busbar::ConstantsOf(metal));
        }))
        return;
    // Weight and resistance go out in one message, with the resistance given as a further
    // calculation.
    ui::ShowResult(name + QStringLiteral(" Ağırlığı ") + ui::Txt(r.weight) + QStringLiteral(" kg'dır.\nEk Hesaplama:\n") +
                   name + QStringLiteral(" Direnci ") + ui::Txt(r.resistance) + QStringLiteral(" Ohm'dur..."));
}

// The name serves as the start of each prompt and of each result line.
void Form53::mn_bakıragırlık_Click() {
    weightAndResistance(Metal::Copper, QStringLiteral("Bakırın"));
}

void Form53::mn_alüminyumagırlık_Click() {
    weightAndResistance(Metal::Aluminium, QStringLiteral("Alüminyumun"));
}
