/*
 * Builds the five-band resistor reader by passing one fixed layout to BandReaderForm, which
 * creates the band shapes, caption labels, choice lists, tolerance box and result grid from it.
 * The constructor then copies the created widgets out of the base's lists into named fields, so
 * the order of the layout's entries decides which field points at which widget.
 */
#include "codes/Form7.h"

#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form7);

using korvalis::BandOffer;

namespace {
// Three digit bands come first, then the multiplier band, then the precision tolerance band, then
// an empty entry. After those come the result grid, with rows for nominal, minimum and maximum,
// their label and picture names, and the column captions Ω, kΩ and MΩ.
ui::BandReaderLayout readerLayout() {
    return {2295, 135, 240, 2340, 2760,
            {{"Shape1", 3840, "Label3", "Birinci Renk Kodunu Seçiniz", "Combo1", 360, BandOffer::Digit},
             {"Shape2", 4080, "Label7", "İkinci Renk Kodunu Seçiniz", "Combo2", 2040, BandOffer::Digit},
             {"Shape3", 4320, "Label13", "Üçüncü Renk Kodunu Seçiniz", "Combo3", 3720, BandOffer::Digit}},
            {"Shape4", 4560, "Label14", "Dördüncü Renk Kodunu Seçiniz", "Combo4", 5400, BandOffer::ResistorMultiplier},
            {"Shape5", 4920, "Label10", "Beşinci Renk Kodunu Seçiniz", "Combo5", 7080, BandOffer::PrecisionTolerance},
            {},
            QRect(360, 3240, 8295, 495),
            {{120, 3120, 6240},
             {4200, 5040, 5880},
             {2520, 5640},
             {{"Label12", "Label5", "Label6"}, {"Label8", "Label2", "Label4"}, {"Label11", "Label1", "Label9"}},
             {"Direnç Değeri", "Minimum Toleranslı Değeri", "Maksimum Toleranslı Değeri"},
             {{"Image8", "Image9", "Image10"}, {"Image11", "Image12", "Image13"}, {"Image14", "Image15", "Image16"}},
             {"Ω", "kΩ", "MΩ"}},
            "Label23", QRect(120, 6660, 1335, 255),
            "Text1", QRect(1440, 6600, 1695, 375),
            QRect(3720, 6600, 2655, 495),
            QRect(6600, 6600, 2175, 495)};
}
} // namespace

// A little taller than the layout, so that the buttons at the bottom keep clear of
// the window's edge.
Form7::Form7() : ui::BandReaderForm("Form7", QStringLiteral("5 Band Direnç Renk Kodunu Seçiniz"), 8925, 7215, readerLayout()) {
    // Index 3 is the multiplier and index 4 the tolerance, following the order of the layout's
    // entries.
    Shape1 = bands_[0]; Shape2 = bands_[1]; Shape3 = bands_[2]; Shape4 = bands_[3]; Shape5 = bands_[4];
    Label3 = captions_[0]; Label7 = captions_[1]; Label13 = captions_[2]; Label14 = captions_[3];
    Label10 = captions_[4];
    Combo1 = lists_[0]; Combo2 = lists_[1]; Combo3 = lists_[2]; Combo4 = lists_[3]; Combo5 = lists_[4];
    Label23 = toleranceLabel_;
    Text1 = toleranceBox_;
}
