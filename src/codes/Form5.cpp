/*
 * Reads a four-band resistor: two digits, a multiplier and a four-band tolerance. Everything is
 * set up by the layout table given to ui::BandReaderForm. The empty entry means there is no extra
 * band, such as a temperature band. The constructor only gives the base's bands, captions, lists,
 * tolerance label and box their form names.
 */
#include "codes/Form5.h"

#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form5);

using korvalis::BandOffer;

namespace {
// The band shapes step 240 apart except the tolerance band, which is 480 after the multiplier.
ui::BandReaderLayout readerLayout() {
    return {2115, 135, 240, 2340, 2760,
            {{"Shape1", 3720, "Label1", "Birinci Renk Kodunu Seçiniz", "Combo1", 1080, BandOffer::Digit},
             {"Shape2", 3960, "Label2", "İkinci Renk Kodunu Seçiniz", "Combo2", 2760, BandOffer::Digit}},
            {"Shape3", 4200, "Label13", "Üçüncü Renk Kodunu Seçiniz", "Combo3", 4440, BandOffer::ResistorMultiplier},
            {"Shape4", 4680, "Label14", "Dördüncü Renk Kodunu Seçiniz", "Combo4", 6120, BandOffer::FourBandTolerance},
            {},
            QRect(1080, 3120, 6615, 495),
            {{120, 3120, 6240},
             {4080, 4920, 5760},
             {2520, 5640},
             {{"Label4", "Label5", "Label6"}, {"Label8", "Label7", "Label3"}, {"Label11", "Label10", "Label9"}},
             {"Direnç Değeri", "Minimum Toleranslı Değeri", "Maksimum Toleranslı Değeri"},
             {{"Image8", "Image9", "Image10"}, {"Image11", "Image12", "Image13"}, {"Image14", "Image15", "Image16"}},
             {"Ω", "kΩ", "MΩ"}},
            "Label23", QRect(120, 6540, 1335, 255),
            "Text1", QRect(1440, 6480, 1695, 375),
            QRect(4080, 6480, 2655, 495),
            QRect(6840, 6480, 1935, 495)};
}
} // namespace

// A little taller than the layout, so that the buttons at the bottom keep clear of
// the window's edge.
Form5::Form5() : ui::BandReaderForm("Form5", QStringLiteral("4 Band Direnç Renk Kodunu Seçiniz"), 8940, 7095, readerLayout()) {
    Shape1 = bands_[0]; Shape2 = bands_[1]; Shape3 = bands_[2]; Shape4 = bands_[3];
    Label1 = captions_[0]; Label2 = captions_[1]; Label13 = captions_[2]; Label14 = captions_[3];
    Combo1 = lists_[0]; Combo2 = lists_[1]; Combo3 = lists_[2]; Combo4 = lists_[3];
    Label23 = toleranceLabel_;
    Text1 = toleranceBox_;
}
