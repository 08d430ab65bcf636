#include "codes/Form26.h"

#include "codes/resistor_colour_code.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form26);

using korvalis::BandOffer;

Form26::Form26() : ui::Form("Form26", QStringLiteral("6 Band Direnç Renk Kodunu Seçiniz"), 10215, 8325) {
    Image1 = add<ui::ResistorPicture>("Image1", 2880, 90, 4575, 2040);
    Shape1 = add<ui::ColourBand>("Shape1", 4440, 200, 135, 975);
    Shape2 = add<ui::ColourBand>("Shape2", 4680, 200, 135, 975);
    Shape3 = add<ui::ColourBand>("Shape3", 4920, 200, 135, 975);
    Shape4 = add<ui::ColourBand>("Shape4", 5160, 200, 135, 975);
    Shape5 = add<ui::ColourBand>("Shape5", 5400, 200, 135, 975);
    Shape6 = add<ui::ColourBand>("Shape6", 5640, 200, 135, 975);

    Label7 = label("Label7", QStringLiteral("Birinci Renk Kodunu Seçiniz"), 120, 2200, 1575, 405);
    Label10 = label("Label10", QStringLiteral("İkinci Renk Kodunu Seçiniz"), 1800, 2200, 1575, 405);
    Label13 = label("Label13", QStringLiteral("Üçüncü Renk Kodunu Seçiniz"), 3480, 2200, 1575, 405);
    Label14 = label("Label14", QStringLiteral("Dördüncü Renk Kodunu Seçiniz"), 5160, 2200, 1575, 405);
    Label15 = label("Label15", QStringLiteral("Beşinci Renk Kodunu Seçiniz"), 6840, 2200, 1575, 405);
    Label16 = label("Label16", QStringLiteral("Altıncı Renk Kodunu Seçiniz"), 8520, 2200, 1575, 405);
    Combo1 = ui::addBandList(this, "Combo1", 120, 2640, BandOffer::Digit);
    Combo2 = ui::addBandList(this, "Combo2", 1800, 2640, BandOffer::Digit);
    Combo3 = ui::addBandList(this, "Combo3", 3480, 2640, BandOffer::Digit);
    Combo4 = ui::addBandList(this, "Combo4", 5160, 2640, BandOffer::ResistorMultiplier);
    Combo5 = ui::addBandList(this, "Combo5", 6840, 2640, BandOffer::PrecisionTolerance);
    Combo6 = ui::addBandList(this, "Combo6", 8520, 2640, BandOffer::TemperatureCoefficient);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 3120, 9975, 495);

    const ui::BandGrid grid = ui::buildBandGrid(
        this, {{720, 3720, 6840},
               {4080, 4920, 5760},
               {3120, 6240},
               {{"Label12", "Label5", "Label6"}, {"Label8", "Label2", "Label4"}, {"Label11", "Label1", "Label9"}},
               {"Direnç Değeri", "Minimum Toleranslı Değeri", "Maksimum Toleranslı Değeri"},
               {{"Image8", "Image9", "Image10"}, {"Image11", "Image12", "Image13"}, {"Image14", "Image15", "Image16"}},
               {"Ω", "kΩ", "MΩ"}});
    Text4 = grid.boxes[0][0]; Text5 = grid.boxes[0][1]; Text6 = grid.boxes[0][2];
    Text7 = grid.boxes[1][0]; Text8 = grid.boxes[1][1]; Text9 = grid.boxes[1][2];
    Text10 = grid.boxes[2][0]; Text11 = grid.boxes[2][1]; Text12 = grid.boxes[2][2];

    Label3 = label("Label3", QStringLiteral("Direncin Sıcaklık Katsayısı Değeri"), 120, 6405, 2175, 405);
    Text1 = textBox("Text1", 120, 6840, 2055, 375);
    Frame1 = frame("Frame1", QStringLiteral("Hesaplayacağınız Direnç Değerini Seçiniz"), 2280, 6360, 7815, 855);
    Option1 = option("Option1", QStringLiteral("Normal Direnç Değerine Göre"), 120, 255, 3495, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Minimum Toleranslı Direnç Değerine Göre"), 3720, 255, 3975, 255, Frame1);
    Option3 = option("Option3", QStringLiteral("Maksimum Toleranslı Direnç Değerine Göre"), 3720, 540, 3975, 255, Frame1);
    Label23 = label("Label23", QStringLiteral("Tolerans Değeri"), 120, 7440, 1215, 255);
    Text2 = resultBox("Text2", 120, 7680, 1215, 375);
    Command4 = button("Command4", QStringLiteral("Sıcaklığa Bağlı Olarak Direncin Değerini Hesaplamak İstiyorum"),
                      1440, 7560, 4095, 615);
    Command3 = button("Command3", QStringLiteral("Temizle"), 5640, 7560, 2175, 615);
    Command2 = button("Command2", QStringLiteral("Ana Menüye Dön"), 7920, 7560, 2175, 615);

    reader_.digits = {{Combo1, Shape1, BandOffer::Digit}, {Combo2, Shape2, BandOffer::Digit},
                      {Combo3, Shape3, BandOffer::Digit}};
    reader_.multiplier = {Combo4, Shape4, BandOffer::ResistorMultiplier};
    reader_.tolerance = {Combo5, Shape5, BandOffer::PrecisionTolerance};
    reader_.extraBands = {Shape6};
    reader_.grid = grid;
    reader_.toleranceBox = Text2;

    connect(Command1, &QPushButton::clicked, this, &Form26::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form26::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form26::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form26::Command4_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
}

void Form26::Form_Load() {
    Combo6->setCurrentIndex(0);
    reader_.selectFirstEntries();
    reader_.hideBands();
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Command2->setToolTip(QStringLiteral("Bu Bölümü Kapatır"));
    Option1->setChecked(true);
    Command4->setEnabled(false);
}

void Form26::Command1_Click() {
    ui::setEnabledIfChanged(Command4, true);
    ui::setIfChanged(Text1, QString());
    reader_.calculate([this] {
        const auto colour = korvalis::OfferedColour(BandOffer::TemperatureCoefficient, Combo6->currentIndex());
        ui::fillBand(Shape6, colour);
        const auto& row = korvalis::BandColourInfo(colour);
        ui::setIfChanged(Text1, QString::fromUtf8(row.temperatureText));
        ppmText_ = ui::Txt(*row.temperatureCoefficient);
    });
}

void Form26::Command4_Click() {
    ui::TryOrWarn(QStringLiteral("HESAPLAMA YAPINIZ VE DEĞERİ GİRİNİZ..."), [this] {
        const double celsius = ui::PromptForNumber(QStringLiteral("Direncin Sıcaklığını °C (Santigrad Derece) Giriniz"));
        // From the kept texts of the last "Hesapla", not from the lists as they stand now.
        const auto& r = reader_.last;
        const auto v = korvalis::BandValuesFromTexts(r.digitsText(), r.multiplierText, r.tolerancePercentText);
        const double r0 = Option2->isChecked() ? v.minimum : Option3->isChecked() ? v.maximum : v.nominal;
        const double rt = korvalis::ResistanceAtTemperature(r0, celsius, ui::Num(ppmText_));
        xx(Text1->text(), celsius, r0, rt);
    });
}

void Form26::xx(const QString& text, double derece, double ad, double PPM) {
    QStringList lines;
    for (const auto& line : korvalis::TemperatureResultLines(ui::s(text), derece, ad, PPM))
        lines << ui::q(line);
    ui::ShowResult(lines.join(QLatin1Char('\n')));
}

void Form26::Command3_Click() {
    ui::setIfChanged(Text1, QString());
    reader_.clear();
    ui::setEnabledIfChanged(Command4, false);
    Combo6->setCurrentIndex(0);
}

void Form26::Command2_Click() { ui::ReturnToMainMenu(this); }
