#include "codes/Form5.h"

#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form5);

using korvalis::BandOffer;

Form5::Form5() : ui::Form("Form5", QStringLiteral("4 Band Direnç Renk Kodunu Seçiniz"), 8940, 7005) {
    Image1 = add<ui::ResistorPicture>("Image1", 2115, 135, 4575, 2040);
    Shape1 = add<ui::ColourBand>("Shape1", 3720, 240, 135, 975);
    Shape2 = add<ui::ColourBand>("Shape2", 3960, 240, 135, 975);
    Shape3 = add<ui::ColourBand>("Shape3", 4200, 240, 135, 975);
    Shape4 = add<ui::ColourBand>("Shape4", 4680, 240, 135, 975);

    Label1 = label("Label1", QStringLiteral("Birinci Renk Kodunu Seçiniz"), 1080, 2340, 1575, 405);
    Label2 = label("Label2", QStringLiteral("İkinci Renk Kodunu Seçiniz"), 2760, 2340, 1575, 405);
    Label13 = label("Label13", QStringLiteral("Üçüncü Renk Kodunu Seçiniz"), 4440, 2340, 1575, 405);
    Label14 = label("Label14", QStringLiteral("Dördüncü Renk Kodunu Seçiniz"), 6120, 2340, 1575, 405);
    Combo1 = ui::addBandList(this, "Combo1", 1080, 2760, BandOffer::Digit);
    Combo2 = ui::addBandList(this, "Combo2", 2760, 2760, BandOffer::Digit);
    Combo3 = ui::addBandList(this, "Combo3", 4440, 2760, BandOffer::ResistorMultiplier);
    Combo4 = ui::addBandList(this, "Combo4", 6120, 2760, BandOffer::FourBandTolerance);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 1080, 3120, 6615, 495);

    const ui::BandGrid grid = ui::buildBandGrid(
        this, {{120, 3120, 6240},
               {4080, 4920, 5760},
               {2520, 5640},
               {{"Label4", "Label5", "Label6"}, {"Label8", "Label7", "Label3"}, {"Label11", "Label10", "Label9"}},
               {"Direnç Değeri", "Minimum Toleranslı Değeri", "Maksimum Toleranslı Değeri"},
               {{"Image8", "Image9", "Image10"}, {"Image11", "Image12", "Image13"}, {"Image14", "Image15", "Image16"}},
               {"Ω", "kΩ", "MΩ"}});
    Text4 = grid.boxes[0][0]; Text5 = grid.boxes[0][1]; Text6 = grid.boxes[0][2];
    Text7 = grid.boxes[1][0]; Text8 = grid.boxes[1][1]; Text9 = grid.boxes[1][2];
    Text10 = grid.boxes[2][0]; Text11 = grid.boxes[2][1]; Text12 = grid.boxes[2][2];

    Label23 = label("Label23", QStringLiteral("Tolerans Değeri"), 120, 6540, 1335, 255);
    Text1 = resultBox("Text1", 1440, 6480, 1695, 375);
    Command3 = button("Command3", QStringLiteral("Temizle"), 4080, 6480, 2655, 495);
    Command2 = button("Command2", QStringLiteral("Ana Menüye Dön"), 6840, 6480, 1935, 495);

    reader_.digits = {{Combo1, Shape1, BandOffer::Digit}, {Combo2, Shape2, BandOffer::Digit}};
    reader_.multiplier = {Combo3, Shape3, BandOffer::ResistorMultiplier};
    reader_.tolerance = {Combo4, Shape4, BandOffer::FourBandTolerance};
    reader_.grid = grid;
    reader_.toleranceBox = Text1;

    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
}

void Form5::Form_Load() {
    reader_.hideBands();
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Command2->setToolTip(QStringLiteral("Bu Bölümü Kapatır"));
    reader_.selectFirstEntries();
}

void Form5::Command1_Click() {
    reader_.calculate();
}

void Form5::Command3_Click() { reader_.clear(); }

void Form5::Command2_Click() { ui::ReturnToMainMenu(this); }
