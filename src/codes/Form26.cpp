/*
 * Reads a six-band resistor on top of ui::BandReaderForm, which builds the bands, lists and value
 * grid from the layout table. The constructor copies the base's widget arrays into named members.
 * It then adds a coefficient box, a frame choosing nominal, minimum or maximum resistance, and a
 * temperature button. Hesapla runs the base reader and then paints the sixth band and keeps its
 * coefficient text. The temperature button works from reader_.last and that text, so it needs an
 * earlier Hesapla, and clearOwnResults disables it again.
 */
#include "codes/Form26.h"

#include "codes/resistor_colour_code.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form26);

using korvalis::BandOffer;

namespace {
// Three digit bands, a multiplier, a precision tolerance and one temperature-coefficient band. The
// band shapes step 240 apart and their lists 1680 apart. The value grid has three rows (value,
// minimum, maximum), each in Ω, kΩ and MΩ.
ui::BandReaderLayout readerLayout() {
    return {2880, 90, 200, 2200, 2640,
            {{"Shape1", 4440, "Label7", "Birinci Renk Kodunu Seçiniz", "Combo1", 120, BandOffer::Digit},
             {"Shape2", 4680, "Label10", "İkinci Renk Kodunu Seçiniz", "Combo2", 1800, BandOffer::Digit},
             {"Shape3", 4920, "Label13", "Üçüncü Renk Kodunu Seçiniz", "Combo3", 3480, BandOffer::Digit}},
            {"Shape4", 5160, "Label14", "Dördüncü Renk Kodunu Seçiniz", "Combo4", 5160, BandOffer::ResistorMultiplier},
            {"Shape5", 5400, "Label15", "Beşinci Renk Kodunu Seçiniz", "Combo5", 6840, BandOffer::PrecisionTolerance},
            {{"Shape6", 5640, "Label16", "Altıncı Renk Kodunu Seçiniz", "Combo6", 8520,
              BandOffer::TemperatureCoefficient}},
            QRect(120, 3120, 9975, 495),
            {{720, 3720, 6840},
             {4080, 4920, 5760},
             {3120, 6240},
             {{"Label12", "Label5", "Label6"}, {"Label8", "Label2", "Label4"}, {"Label11", "Label1", "Label9"}},
             {"Direnç Değeri", "Minimum Toleranslı Değeri", "Maksimum Toleranslı Değeri"},
             {{"Image8", "Image9", "Image10"}, {"Image11", "Image12", "Image13"}, {"Image14", "Image15", "Image16"}},
             {"Ω", "kΩ", "MΩ"}},
            "Label23", QRect(120, 7440, 1305, 255),
            "Text2", QRect(120, 7680, 1215, 375),
            QRect(5640, 7560, 2175, 615),
            QRect(7920, 7560, 2175, 615)};
}
} // namespace

Form26::Form26() : ui::BandReaderForm("Form26", QStringLiteral("6 Band Direnç Renk Kodunu Seçiniz"), 10215, 8325, readerLayout()) {
    Shape1 = bands_[0]; Shape2 = bands_[1]; Shape3 = bands_[2];
    Shape4 = bands_[3]; Shape5 = bands_[4]; Shape6 = bands_[5];
    Label7 = captions_[0]; Label10 = captions_[1]; Label13 = captions_[2];
    Label14 = captions_[3]; Label15 = captions_[4]; Label16 = captions_[5];
    Combo1 = lists_[0]; Combo2 = lists_[1]; Combo3 = lists_[2];
    Combo4 = lists_[3]; Combo5 = lists_[4]; Combo6 = lists_[5];
    Label23 = toleranceLabel_;
    Label23->setFont(ui::arialFont(8.25));  // fits over its box in one line
    Text2 = toleranceBox_;

    Label3 = label("Label3", QStringLiteral("Direncin Sıcaklık Katsayısı Değeri"), 120, 6405, 2175, 405);
    Text1 = textBox("Text1", 120, 6840, 2055, 375);
    Frame1 = frame("Frame1", QStringLiteral("Hesaplayacağınız Direnç Değerini Seçiniz"), 2280, 6360, 7815, 855);
    Option1 = option("Option1", QStringLiteral("Normal Direnç Değerine Göre"), 120, 255, 3495, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Minimum Toleranslı Direnç Değerine Göre"), 3720, 255, 3975, 255, Frame1);
    Option3 = option("Option3", QStringLiteral("Maksimum Toleranslı Direnç Değerine Göre"), 3720, 540, 3975, 255, Frame1);
    Command4 = button("Command4", QStringLiteral("Sıcaklığa Bağlı Olarak Direncin Değerini Hesaplamak İstiyorum"),
                      1440, 7560, 4095, 615);
    connect(Command4, &QPushButton::clicked, this, &Form26::Command4_Click);
}

void Form26::Form_Load() {
    ui::BandReaderForm::Form_Load();
    Option1->setChecked(true);
    Command4->setEnabled(false);
}

// Command4 is enabled and Text1 emptied before reader_.calculate runs its lambda.
void Form26::Command1_Click() {
    ui::setEnabledIfChanged(Command4, true);
    ui::setIfChanged(Text1, QString());
    reader_.calculate([this] {
        const auto colour = korvalis::OfferedColour(BandOffer::TemperatureCoefficient, ui::ChosenRow(Combo6));
        ui::fillBand(Shape6, colour);
        const auto& row = korvalis::BandColourInfo(colour);
        ui::setIfChanged(Text1, QString::fromUtf8(row.temperatureText));
        // Kept as text and parsed with ui::Num only when Command4 is pressed.
        ppmText_ = ui::Txt(*row.temperatureCoefficient);
    });
}

void Form26::Command4_Click() {
    ui::TryOrWarn(QStringLiteral("HESAPLAMA YAPINIZ VE DEĞERİ GİRİNİZ..."), [this] {
        const double celsius = ui::PromptForNumber(QStringLiteral("Direncin Sıcaklığını °C (Santigrad Derece) Giriniz"));
        // From the kept texts of the last "Hesapla", not from the lists as they stand now.
        const auto& r = reader_.last;
        const auto v = korvalis::BandValuesFromTexts(r.digitsText(), r.multiplierText, r.tolerancePercentText);
        // Option2 picks the minimum and Option3 the maximum; with neither checked, the nominal
        // value is used.
        const double r0 = Option2->isChecked() ? v.minimum : Option3->isChecked() ? v.maximum : v.nominal;
        const double rt = korvalis::ResistanceAtTemperature(r0, celsius, ui::Num(ppmText_));
        xx(Text1->text(), celsius, r0, rt);
    });
}

// Joins the lines TemperatureResultLines builds into one newline-separated text, shown as a single
// result.
void Form26::xx(const QString& text, double derece, double ad, double PPM) {
    QStringList lines;
    for (const auto& line : korvalis::TemperatureResultLines(ui::s(text), derece, ad, PPM))
        lines << ui::q(line);
    ui::ShowResult(lines.join(QLatin1Char('\n')));
}

// The coefficient and the temperature button belong to the last reading.
void Form26::clearOwnResults() {
    ui::setIfChanged(Text1, QString());
    ui::setEnabledIfChanged(Command4, false);
}
