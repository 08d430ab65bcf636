/*
 * Sizes a room's general lighting by the lumen method. Command1 turns the three reflectances into
 * tenths and finds their table row, refusing the calculation when none exists. It then derives the
 * room values, utilisation factor and total flux, shows the lamp count and the illuminance that
 * count gives, and keeps the intermediate values in fields. Command4's report reads those fields
 * together with the boxes' text. The report guard watches every input, including the combos' typed
 * text, and the results. Command3 restores the load-time defaults and clears the results.
 */
#include "installation/Form49.h"

#include "common/value_lists.h"
#include "installation/lighting.h"
#include "power/Form35.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/report.h"

KORVALIS_REGISTER_FORM(Form49);

namespace lighting = korvalis::lighting;

namespace {
// These are indices into the percent list that Form_Load puts in each combo, so selectDefaults
// works only after the combos are filled.
constexpr int kCeilingDefault = 20, kWallDefault = 50, kFloorDefault = 90;  // 80 %, 50 %, 10 %
// The working plane's height in m and the pollution factor a new room starts
// with, written with the decimal symbol in force so that "Hesapla" reads them.
constexpr double kWorkingPlaneDefault = 0.85, kPollutionDefault = 1.25;
}

Form49::Form49() : ui::Form(QStringLiteral("Form49"), QStringLiteral("Aydınlatma Hesaplama"), 10320, 5820) {
    a = addMenu("a", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(a, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));

    Text1 = input("Label1", QStringLiteral("Tesisin Uzunluğunu Giriniz"), "Text1", "Label2", QStringLiteral("m"), 120,
                  120, 3720);
    Text2 = input("Label3", QStringLiteral("Tesisin Genişliğini Giriniz"), "Text2", "Label4", QStringLiteral("m"), 120,
                  840, 3720);
    Text3 = input("Label5", QStringLiteral("Işık Kaynağının Zeminden Yüksekliği Giriniz"), "Text3", "Label7",
                  QStringLiteral("m"), 120, 1560, 3720);
    Text4 = input("Label6", QStringLiteral("Çalışma Düzleminin Zeminden Yüksekliği"), "Text4", "Label8",
                  QStringLiteral("m"), 120, 2280, 3720);
    Text5 = input("Label12", QStringLiteral("Tesisin Kirlenme Faktörünü Giriniz"), "Text5", nullptr, QString(), 120,
                  3000, 3720);

    Label9 = label("Label9", QStringLiteral("Tavan Yansıtma/Geçirme Kaysayısını Seçiniz"), 4080, 180, 3120, 435);
    Combo1 = combo("Combo1", 7260, 240, 1200, 315);
    Label10 = label("Label10", QStringLiteral("Duvar Yansıtma/Geçirme Kaysayısını Seçiniz"), 4080, 720, 3120, 435);
    Combo2 = combo("Combo2", 7260, 780, 1200, 315);
    Label11 = label("Label11", QStringLiteral("Zemin Yansıtma/Geçirme Kaysayısını Seçiniz"), 4080, 1260, 3120, 435);
    Combo3 = combo("Combo3", 7260, 1320, 1200, 315);
    // The user may type a percentage as well as pick one; what is typed is
    // read as typed, never completed to a longer entry ("%10" is not "%100")
    // and never added to the lists.
    for (QComboBox* c : {Combo1, Combo2, Combo3}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
    }
    Command5 = button("Command5", QStringLiteral("Yansıtma Geçirme Katsayı Tablosu"), 8640, 120, 1560, 1560);

    Text6 = input("Label13", QStringLiteral("Tesis İçin Gerekli Aydınlık Seviyesini Giriniz"), "Text6", "Label14",
                  QStringLiteral("Lüks"), 4080, 2040, 6120);
    Text7 = input("Label16", QStringLiteral("Tesis'te Kullanacağınız Işık Kaynağının Verdiği Işık Akısı"), "Text7",
                  "Label15", QStringLiteral("lm"), 4080, 2760, 6120);
    // input returns only the box, so its caption and unit labels are fetched back by name to fill
    // the fields.
    Label1 = control<ui::Label>(QStringLiteral("Label1"));
    Label2 = control<ui::Label>(QStringLiteral("Label2"));
    Label3 = control<ui::Label>(QStringLiteral("Label3"));
    Label4 = control<ui::Label>(QStringLiteral("Label4"));
    Label5 = control<ui::Label>(QStringLiteral("Label5"));
    Label6 = control<ui::Label>(QStringLiteral("Label6"));
    Label7 = control<ui::Label>(QStringLiteral("Label7"));
    Label8 = control<ui::Label>(QStringLiteral("Label8"));
    Label12 = control<ui::Label>(QStringLiteral("Label12"));
    Label13 = control<ui::Label>(QStringLiteral("Label13"));
    Label14 = control<ui::Label>(QStringLiteral("Label14"));
    Label15 = control<ui::Label>(QStringLiteral("Label15"));
    Label16 = control<ui::Label>(QStringLiteral("Label16"));

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 3780, 10080, 435);
    Label17 = label("Label17", QStringLiteral("Hesaplanan Işık Kaynağı Sayısı"), 120, 4380, 3720, 255);
    Text8 = textBox("Text8", 120, 4650, 2400, 315);
    Label18 = label("Label18", QStringLiteral("Adet"), 2580, 4680, 600, 255);
    Label19 = label("Label19", QStringLiteral("Tesiste Olması Gereken Aydınlık Seviyesi"), 4080, 4380, 4200, 255);
    Text9 = textBox("Text9", 4080, 4650, 2400, 315);
    Label20 = label("Label20", QStringLiteral("Lüks"), 6540, 4680, 600, 255);

    Command4 = button("Command4", QStringLiteral("Rapor Ver"), 120, 5220, 3240, 435);
    Command3 = button("Command3", QStringLiteral("Temizle"), 3540, 5220, 3240, 435);
    Command2 = mainMenuReturn("Command2", 6960, 5220, 3240, 435, QString());

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
        ui::NumericKeyFilter(box);
    // Every input that feeds the calculation is passed to the guard, so the report is offered only
    // for results that match what is on screen.
    report_ = new ui::ReportGuard(Command4, {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Combo1, Combo2,
                                             Combo3});
    for (QComboBox* c : {Combo1, Combo2, Combo3})
        report_->watch(c->lineEdit());
    report_->watchResults({Text8, Text9});
    // Text8 and Text9 are the shown results that Command3 later clears through this object.
    results_ = new ui::Results(this, {.shown = {Text8, Text9}, .report = report_});
    connect(Command1, &QPushButton::clicked, this, &Form49::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form49::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form49::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form49::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form49::Command5_Click);
    connect(mn_uzunluk, &QAction::triggered, this, &Form49::mn_uzunluk_Click);
}

// A caption above its box, the unit to the right of the box.
QLineEdit* Form49::input(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                         const QString& unit, int left, int top, int labelWidth) {
    label(labelName, caption, left, top, labelWidth, 255);
    // The box sits 270 below its caption and the unit 2460 to the right, just past the 2400-wide
    // box; for Text1 at top 120, the box is at 390 and the unit at left 2580, top 420.
    QLineEdit* box = textBox(boxName, left, top + 270, 2400, 315);
    // Text5, the pollution factor, is passed with no unit name, so it gets no unit label.
    if (unitName)
        label(unitName, unit, left + 2460, top + 300, 600, 255);
    return box;
}

void Form49::Form_Load() {
    const std::vector<std::string> percents = korvalis::PercentList();
    // Every percent goes into all three combos in the same order, so one index means the same
    // entry in each.
    for (const std::string& p : percents)
        for (QComboBox* c : {Combo1, Combo2, Combo3})
            c->addItem(ui::q(p));
    Text4->setText(ui::Txt(kWorkingPlaneDefault));
    Text5->setText(ui::Txt(kPollutionDefault));
    selectDefaults();
    report_->disarm();
    Text6->setToolTip(QStringLiteral("Birim Yüzeye Düşen Işık Akısı Miktarına Lüks Denir."));
    Text7->setToolTip(QStringLiteral("Işık Kaynağından Çıkan ve Normal Gözün Gündüz Görmesine Ait Spektral Duyarlık "
                                     "Eğrisine Göre Değerlendirilen Enerji Akısına Lümen Denir."));
    Label15->setToolTip(QStringLiteral("Lümen"));
    Label14->setToolTip(QStringLiteral("Lüks"));
}

void Form49::selectDefaults() {
    Combo1->setCurrentIndex(kCeilingDefault);
    Combo2->setCurrentIndex(kWallDefault);
    Combo3->setCurrentIndex(kFloorDefault);
}

// Reflectances without a row of the table have no factor: they are refused
// with their own warning, before any box is read.
void Form49::Command1_Click() {
    ui::Calculate({Text1, Text2, Text3, Text4, Text5, Text6, Text7}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        // The combos' current text is read, so a typed percentage counts as much as a picked one.
        const int c = lighting::ReflectanceTenths(ui::s(Combo1->currentText()));
        const int w = lighting::ReflectanceTenths(ui::s(Combo2->currentText()));
        const int f = lighting::ReflectanceTenths(ui::s(Combo3->currentText()));
        const int row = lighting::RowOf(c, w, f);
        if (row < 0)
            ui::Refuse(QStringLiteral("Seçilen Yansıtma Oranları İçin Tabloda Faktör Yok..."));
        // The reflectance fields are written only after the row check.
        ceiling = c / 10.0;
        wall = w / 10.0;
        floor = f / 10.0;
        // Length, width, lamp height and working-plane height go in; the area, h and k that come
        // out are kept for the report.
        const lighting::Room room = lighting::RoomOf(ui::Num(Text1), ui::Num(Text2), ui::Num(Text3), ui::Num(Text4));
        area = room.area;
        h = room.h;
        k = room.k;
        n = lighting::UtilisationFactor(row, k);
        // The total flux needed comes from the required illuminance, the floor area, the pollution
        // factor from Text5 and the utilisation factor.
        t = lighting::TotalFlux(ui::Num(Text6), area, ui::Num(Text5), n);
        ui::setIfChanged(Text8, ui::Txt(lighting::LampCount(t, ui::Num(Text7))));
        // Text8 must already hold the new count: the illuminance is worked out from the count as
        // shown, not from the unrounded flux ratio, so it is the level that this many lamps give.
        ui::setIfChanged(
            Text9, ui::Txt(lighting::IlluminanceGiven(ui::Num(Text7), ui::Num(Text8), n, ui::Num(Text5), area)));
        report_->arm();
    }, results_);
}

void Form49::Command2_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form12")}, {QStringLiteral("Form35")});
}

void Form49::Command3_Click() {
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setText(QString());
    // The working plane and pollution factor go back to their starting values rather than to
    // empty, as Form_Load sets them.
    Text4->setText(ui::Txt(kWorkingPlaneDefault));
    Text5->setText(ui::Txt(kPollutionDefault));
    Text6->setText(QString());
    Text7->setText(QString());
    // The percent lists are not refilled here; the lists filled at load stay, and only the
    // selection returns to the defaults.
    selectDefaults();
    results_->clear();
}

void Form49::Command4_Click() {
    // Typed values go into the report as the text in the boxes, while h, area, k, n and t are the
    // numbers kept from the last successful calculation.
    ui::SaveTextReport(QStringLiteral("Aydınlatma Hesabı"), [this] {
        lighting::ReportInput r;
        r.a = ui::s(Text1->text());
        r.b = ui::s(Text2->text());
        r.H = ui::s(Text3->text());
        r.h1 = ui::s(Text4->text());
        r.d = ui::s(Text5->text());
        r.E = ui::s(Text6->text());
        r.L = ui::s(Text7->text());
        r.ceiling = ui::s(Combo1->currentText());
        r.wall = ui::s(Combo2->currentText());
        r.floor = ui::s(Combo3->currentText());
        r.z = ui::s(Text8->text());
        r.eGiven = ui::s(Text9->text());
        r.h = h;
        r.area = area;
        r.k = k;
        r.n = n;
        r.t = t;
        return lighting::ReportLines(r);
    });
}

void Form49::Command5_Click() {
    ShowViewerPanel(QStringLiteral("Image3"), 5580, 11505, QStringLiteral("Yansıtma Geçirme Katsayı Tablosu"));
}

void Form49::mn_uzunluk_Click() { ui::OpenAsCompanion(QStringLiteral("Form12"), 0); }
