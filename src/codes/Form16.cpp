#include "codes/Form16.h"

#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form16);

using korvalis::BandOffer;

Form16::Form16() : ui::Form("Form16", QStringLiteral("4 Band Bobin Renk Kodunu Seçiniz"), 8505, 7005) {
    Image1 = add<ui::ResistorPicture>("Image1", 1920, 120, 4575, 2040);
    Shape1 = add<ui::ColourBand>("Shape1", 3600, 240, 135, 975);
    Shape2 = add<ui::ColourBand>("Shape2", 3840, 240, 135, 975);
    Shape3 = add<ui::ColourBand>("Shape3", 4080, 240, 135, 975);
    Shape4 = add<ui::ColourBand>("Shape4", 4560, 240, 135, 975);

    Label1 = label("Label1", QStringLiteral("Birinci Renk Kodunu Seçiniz"), 960, 2325, 1575, 405);
    Label2 = label("Label2", QStringLiteral("İkinci Renk Kodunu Seçiniz"), 2640, 2325, 1575, 405);
    Label3 = label("Label3", QStringLiteral("Üçüncü Renk Kodunu Seçiniz"), 4320, 2325, 1575, 405);
    Label13 = label("Label13", QStringLiteral("Dördüncü Renk Kodunu Seçiniz"), 6000, 2325, 1575, 405);
    Combo1 = ui::addBandList(this, "Combo1", 960, 2760, BandOffer::Digit);
    Combo2 = ui::addBandList(this, "Combo2", 2640, 2760, BandOffer::Digit);
    Combo3 = ui::addBandList(this, "Combo3", 4320, 2760, BandOffer::CoilMultiplier);
    Combo4 = ui::addBandList(this, "Combo4", 6000, 2760, BandOffer::CoilTolerance);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 960, 3120, 6615, 495);

    const ui::BandGrid grid = ui::buildBandGrid(
        this, {{120, 3120, 6120},
               {4080, 4920, 5760},
               {2520, 5520},
               {{"Label4", "Label5", "Label6"}, {"Label9", "Label8", "Label7"}, {"Label12", "Label11", "Label10"}},
               {"Bobin Değeri", "Minimum Toleranslı Değeri", "Maksimum Toleranslı Değeri"},
               {{"Label14", "Label15", "Label16"}, {"Label17", "Label18", "Label19"}, {"Label20", "Label21", "Label22"}},
               {"µH", "mH", "H"}});
    Text4 = grid.boxes[0][0]; Text5 = grid.boxes[0][1]; Text6 = grid.boxes[0][2];
    Text7 = grid.boxes[1][0]; Text8 = grid.boxes[1][1]; Text9 = grid.boxes[1][2];
    Text10 = grid.boxes[2][0]; Text11 = grid.boxes[2][1]; Text12 = grid.boxes[2][2];
    // "µH" and "mH" are wider than the ohm glyphs: keep them clear of the arrows.
    for (int n = 14; n <= 22; ++n)
        if (auto* unit = findChild<QLabel*>(QStringLiteral("Label%1").arg(n)))
            unit->move(unit->x() - ui::tw(45), unit->y());

    Label23 = label("Label23", QStringLiteral("Tolerans Değeri"), 120, 6540, 1335, 255);
    Text1 = resultBox("Text1", 1440, 6480, 1695, 375);
    Command3 = button("Command3", QStringLiteral("Temizle"), 3600, 6480, 2655, 495);
    Command2 = button("Command2", QStringLiteral("Ana Menüye Dön"), 6360, 6480, 2025, 495);

    reader_.digits = {{Combo1, Shape1, BandOffer::Digit}, {Combo2, Shape2, BandOffer::Digit}};
    reader_.multiplier = {Combo3, Shape3, BandOffer::CoilMultiplier};
    reader_.tolerance = {Combo4, Shape4, BandOffer::CoilTolerance};
    reader_.grid = grid;
    reader_.toleranceBox = Text1;

    connect(Command1, &QPushButton::clicked, this, &Form16::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form16::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form16::Command3_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
}

void Form16::Form_Load() {
    reader_.hideBands();
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Command2->setToolTip(QStringLiteral("Bu Bölümü Kapatır"));
    reader_.selectFirstEntries();
}

void Form16::Command1_Click() { reader_.calculate(); }

void Form16::Command3_Click() { reader_.clear(); }

void Form16::Command2_Click() { ui::ReturnToMainMenu(this); }
