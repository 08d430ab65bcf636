/*
 * Sizes protective conduit for cables on two tabs. On the table page, Timer1 fills four boxes with
 * the NYA conduit sizes for one to four cables of the section chosen in Combo1. On the calculation
 * page, each Hesapla adds one cable's outer diameter to List1 and to a running sum of squares.
 * From the cable count, last square, sum and armour choice it derives a diameter in inches and in
 * centimetres. Temizle empties the list and the sum and re-enables the cable-type options, which
 * the first Hesapla locks.
 */
#include "voltage_drop/Form48.h"

#include "common/checked.h"
#include "common/menu_formulas.h"
#include "common/number_format.h"
#include "ui/calculation.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "voltage_drop/conduit_size.h"
#include "voltage_drop/widgets/line_drawings.h"

#include <QPainter>

KORVALIS_REGISTER_FORM(Form48);

using namespace korvalis::voltage_drop;

Form48::Form48()
    : ui::Form(QStringLiteral("Form48"), QStringLiteral("Kablolar İçin Koruyucu Boru Çapı Seçimi/Hesaplama Bölümü"), 8400,
               6255) {
    a = addMenu("a", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(a, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(a, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    b = addMenu("b", QStringLiteral("Ek Hesaplamalar"));
    hkjkhsd = addSubmenu(b, "hkjkhsd", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_kesit = addItem(hkjkhsd, "mn_kesit", QStringLiteral("İletkenlinin Kesitini Hesaplama"));
    mn_cokkesıt = addItem(hkjkhsd, "mn_cokkesıt", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));
    mn_cap = addItem(b, "mn_cap", QStringLiteral("İletkenin Kesitini Biliyorum, Çapına Çevireceğim"));
    // The integer handed to each opener goes with the companion form name; the section and
    // diameter items are wired to this form's own handlers instead.
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_alan, QStringLiteral("Form12"), 1);
    ui::ConnectCompanionOpener(mn_cokkesıt, QStringLiteral("Form25"), 12);
    connect(mn_kesit, &QAction::triggered, this, &Form48::mn_kesit_Click);
    connect(mn_cap, &QAction::triggered, this, &Form48::mn_cap_Click);

    SSTab1 = tabs("SSTab1", 120, 120, 8160, 5400);
    QWidget* table = SSTab1->addPage(QStringLiteral("NYA İletkenler İçin PVC Boru Seçimi"));
    QWidget* calc = SSTab1->addPage(QStringLiteral("Boru Çapı Hesaplama Bölümü"));
    // Page controls are placed below the tab headers by converting the page offset to twips and
    // adding it to each y.
    const int top = ui::toTwips(SSTab1->pageOffset().y());

    Label1 = label("Label1", QStringLiteral("NYA İletken Kesitini Seçiniz"), 240, top + 180, 3000, 255, table);
    Combo1 = combo("Combo1", 240, top + 450, 1500, 315, table);
    ui::fillList(Combo1, NyaSectionItems());
    Label2 = label("Label2", QStringLiteral("mm²"), 1800, top + 480, 600, 255, table);
    Label3 = label("Label3", QStringLiteral("PVC Boru İçerisinden Geçecek Kablo Sayısına Göre Boru Çapını Seçiniz:"),
                   240, top + 960, 7680, 255, table);
    struct Row {
        const char* label;
        const char* box;
        const char* unit;
        const char* image;
        const char* caption;
    };
    // Each row names one label, box, unit label and picture, and the pointer arrays below let the
    // loop assign the matching members in the same order.
    const Row rows[] = {
        {"Label4", "Text1", "Label5", "Image1", "1x Kablo İçin:"},
        {"Label6", "Text2", "Label7", "Image2", "2x Kablo İçin:"},
        {"Label8", "Text3", "Label9", "Image3", "3x Kablo İçin:"},
        {"Label10", "Text4", "Label11", "Image4", "4x Kablo İçin:"},
    };
    ui::Label** labels[] = {&Label4, &Label6, &Label8, &Label10};
    QLineEdit** boxes[] = {&Text1, &Text2, &Text3, &Text4};
    ui::Label** units[] = {&Label5, &Label7, &Label9, &Label11};
    ui::PaintedPicture** images[] = {&Image1, &Image2, &Image3, &Image4};
    for (int i = 0; i < 4; ++i) {
        // Rows are 840 apart: row 2 starts at top + 2940, with its picture at y, its box at y +
        // 210 and its labels at y + 270.
        const int y = top + 1260 + i * 840;
        *labels[i] = label(rows[i].label, QString::fromUtf8(rows[i].caption), 1200, y + 270, 1500, 255, table);
        *boxes[i] = textBox(rows[i].box, 2760, y + 210, 1500, 345, table);
        *units[i] = label(rows[i].unit, QStringLiteral("mm"), 4320, y + 270, 600, 255, table);
        *images[i] = add<ui::PaintedPicture>(rows[i].image, 240, y, 780, 780, table);
        (*images[i])->setPainter([n = i + 1](QPainter& g, const QRect& r) { voltage_drop::DrawConduit(g, r, n); });
    }

    Frame1 = frame("Frame1", QStringLiteral("Kablo Tipini Seçiniz"), 240, top + 180, 3600, 1035, calc);
    Option1 = option("Option1", QStringLiteral("Zırhsız Kablo"), 180, 330, 3200, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Zırhlı Kablo"), 180, 660, 3200, 255, Frame1);
    Label12 = label("Label12", QStringLiteral("Kablo Dış Çapını Giriniz"), 240, top + 1440, 3600, 255, calc);
    Text5 = textBox("Text5", 240, top + 1710, 2400, 345, calc);
    Label13 = label("Label13", QStringLiteral("mm"), 2700, top + 1770, 600, 255, calc);
    Command2 = button("Command2", QStringLiteral("Hesapla"), 240, top + 2280, 3600, 495, calc);
    Command3 = button("Command3", QStringLiteral("Temizle"), 240, top + 2880, 3600, 495, calc);
    List1 = add<QListWidget>("List1", 4080, top + 180, 3840, 2520, calc);
    Label14 = label("Label14", QStringLiteral("Hesaplanan Boru Çapı"), 4080, top + 2880, 3840, 255, calc);
    Text6 = textBox("Text6", 4080, top + 3150, 2400, 345, calc);
    Label15 = label("Label15", QStringLiteral("İnç"), 6540, top + 3210, 600, 255, calc);
    Text7 = textBox("Text7", 4080, top + 3600, 2400, 345, calc);
    Label16 = label("Label16", QStringLiteral("cm"), 6540, top + 3660, 600, 255, calc);

    Command1 = mainMenuReturn("Command1", 120, 5640, 8160, 495, QString());

    ui::NumericKeyFilter(Text5);
    connect(Command1, &QPushButton::clicked, this, &Form48::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form48::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form48::Command3_Click);
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    // Only the two calculated diameter boxes are handed to Results; the table boxes are kept up to
    // date by Timer1.
    results_ = new ui::Results(this, {.shown = {Text6, Text7}});
}

void Form48::Form_Load() {
    Combo1->setCurrentIndex(0);
    Option1->setChecked(true);
    SSTab1->setCurrentIndex(0);
}

void Form48::Timer1_Timer() {
    // No section chosen: the boxes keep what they show.
    const std::optional<int> row = ui::Chosen(Combo1);
    if (!row)
        return;
    // The four size texts are formatted again only when the row or the decimal symbol changes, and
    // the cached texts are written to the boxes on every tick.
    const std::string& decimal = korvalis::DecimalSymbolInForce();
    if (row != sizeRow_ || decimal != sizeDecimal_) {
        const std::array<double, 4>& sizes = NyaConduitSizes(*row);
        for (size_t k = 0; k < sizes.size(); ++k)
            sizeTexts_[k] = ui::Txt(sizes[k]);
        sizeRow_ = row;
        sizeDecimal_ = decimal;
    }
    QLineEdit* const boxes[] = {Text1, Text2, Text3, Text4};
    for (size_t k = 0; k < sizeTexts_.size(); ++k)
        ui::setIfChanged(boxes[k], sizeTexts_[k]);
}

void Form48::Command2_Click() {
    // The cable type is fixed from the first cable until "Temizle".
    Option1->setEnabled(false);
    Option2->setEnabled(false);
    ui::Calculate({Text5}, QStringLiteral("DEĞERİ GİRİNİZ..."), [this] {
        // A cable of 0 mm measures nothing, yet would count in the fill factor.
        const double square = korvalis::Pow(korvalis::Positive(ui::Num(Text5)), 2);
        LastSquare = square;
        SumOfSquares += square;
        List1->addItem(ui::q(ConduitCableLine(ui::s(Text5->text()))));
        // The count already includes the line just added, so the first cable is computed with a
        // count of 1.
        const double d = ConduitDiameterMm(List1->count(), LastSquare, SumOfSquares, Option2->isChecked());
        ui::setIfChanged(Text6, ui::Txt(ConduitInches(d)));
        // Text5 is emptied for the next cable before Text7 is derived from the inches text in
        // Text6.
        ui::setIfChanged(Text5, QString());
        // Centimetres from the inches as written, rounded.
        ui::setIfChanged(Text7, ui::Txt(ConduitCentimetres(ui::Num(Text6))));
    }, results_);
}

// LastSquare is left alone, because the next Hesapla sets it before it is used.
void Form48::Command3_Click() {
    ui::setIfChanged(Text5, QString());
    List1->clear();
    SumOfSquares = 0;
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    results_->clear();
}

void Form48::Command1_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form12"), QStringLiteral("Form25")});
}

// The calculator takes the π constant and a row format whose %1 receives the rounded section;
// mn_cap_Click below does the same for the diameter.
void Form48::mn_kesit_Click() {
    ui::DiameterToSection(ui::RoundedRow(korvalis::kPiLong, QStringLiteral("İletkenin Kesiti %1 mm²'dir.")));
}

void Form48::mn_cap_Click() {
    ui::SectionToDiameter(ui::RoundedRow(korvalis::kPiLong, QStringLiteral("İletkenin Çapı %1 mm'dir.")));
}
