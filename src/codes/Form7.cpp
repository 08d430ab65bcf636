#include "codes/Form7.h"

#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form7);

using korvalis::BandOffer;

Form7::Form7() : ui::Form("Form7", QStringLiteral("5 Band Direnç Renk Kodunu Seçiniz"), 8925, 7095) {
    Image1 = add<ui::ResistorPicture>("Image1", 2295, 135, 4575, 2040);
    Shape1 = add<ui::ColourBand>("Shape1", 3840, 240, 135, 975);
    Shape2 = add<ui::ColourBand>("Shape2", 4080, 240, 135, 975);
    Shape3 = add<ui::ColourBand>("Shape3", 4320, 240, 135, 975);
    Shape4 = add<ui::ColourBand>("Shape4", 4560, 240, 135, 975);
    Shape5 = add<ui::ColourBand>("Shape5", 4920, 240, 135, 975);

    Label3 = label("Label3", QStringLiteral("Birinci Renk Kodunu Seçiniz"), 360, 2340, 1575, 405);
    Label7 = label("Label7", QStringLiteral("İkinci Renk Kodunu Seçiniz"), 2040, 2340, 1575, 405);
    Label13 = label("Label13", QStringLiteral("Üçüncü Renk Kodunu Seçiniz"), 3720, 2340, 1575, 405);
    Label14 = label("Label14", QStringLiteral("Dördüncü Renk Kodunu Seçiniz"), 5400, 2340, 1575, 405);
    Label10 = label("Label10", QStringLiteral("Beşinci Renk Kodunu Seçiniz"), 7080, 2340, 1575, 405);
    Combo1 = ui::addBandList(this, "Combo1", 360, 2760, BandOffer::Digit);
    Combo2 = ui::addBandList(this, "Combo2", 2040, 2760, BandOffer::Digit);
    Combo3 = ui::addBandList(this, "Combo3", 3720, 2760, BandOffer::Digit);
    Combo4 = ui::addBandList(this, "Combo4", 5400, 2760, BandOffer::ResistorMultiplier);
    Combo5 = ui::addBandList(this, "Combo5", 7080, 2760, BandOffer::PrecisionTolerance);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 360, 3240, 8295, 495);

    const ui::BandGrid grid = ui::buildBandGrid(
        this, {{120, 3120, 6240},
               {4200, 5040, 5880},
               {2520, 5640},
               {{"Label12", "Label5", "Label6"}, {"Label8", "Label2", "Label4"}, {"Label11", "Label1", "Label9"}},
               {"Direnç Değeri", "Minimum Toleranslı Değeri", "Maksimum Toleranslı Değeri"},
               {{"Image8", "Image9", "Image10"}, {"Image11", "Image12", "Image13"}, {"Image14", "Image15", "Image16"}},
               {"Ω", "kΩ", "MΩ"}});
    Text4 = grid.boxes[0][0]; Text5 = grid.boxes[0][1]; Text6 = grid.boxes[0][2];
    Text7 = grid.boxes[1][0]; Text8 = grid.boxes[1][1]; Text9 = grid.boxes[1][2];
    Text10 = grid.boxes[2][0]; Text11 = grid.boxes[2][1]; Text12 = grid.boxes[2][2];

    Label23 = label("Label23", QStringLiteral("Tolerans Değeri"), 120, 6660, 1335, 255);
    Text1 = resultBox("Text1", 1440, 6600, 1695, 375);
    Command3 = button("Command3", QStringLiteral("Temizle"), 3720, 6600, 2655, 495);
    Command2 = button("Command2", QStringLiteral("Ana Menüye Dön"), 6600, 6600, 2175, 495);

    reader_.digits = {{Combo1, Shape1, BandOffer::Digit}, {Combo2, Shape2, BandOffer::Digit},
                      {Combo3, Shape3, BandOffer::Digit}};
    reader_.multiplier = {Combo4, Shape4, BandOffer::ResistorMultiplier};
    reader_.tolerance = {Combo5, Shape5, BandOffer::PrecisionTolerance};
    reader_.grid = grid;
    reader_.toleranceBox = Text1;

    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form7::Command3_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
}

void Form7::Form_Load() {
    reader_.hideBands();
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Command2->setToolTip(QStringLiteral("Bu Bölümü Kapatır"));
    reader_.selectFirstEntries();
}

void Form7::Command1_Click() { reader_.calculate(); }

void Form7::Command3_Click() { reader_.clear(); }

void Form7::Command2_Click() { ui::ReturnToMainMenu(this); }
