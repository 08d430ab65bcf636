#include "codes/Form16.h"

#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form16);

using korvalis::BandOffer;

namespace {
ui::BandReaderLayout readerLayout() {
    return {1920, 120, 240, 2325, 2760,
            {{"Shape1", 3600, "Label1", "Birinci Renk Kodunu Seçiniz", "Combo1", 960, BandOffer::Digit},
             {"Shape2", 3840, "Label2", "İkinci Renk Kodunu Seçiniz", "Combo2", 2640, BandOffer::Digit}},
            {"Shape3", 4080, "Label3", "Üçüncü Renk Kodunu Seçiniz", "Combo3", 4320, BandOffer::CoilMultiplier},
            {"Shape4", 4560, "Label13", "Dördüncü Renk Kodunu Seçiniz", "Combo4", 6000, BandOffer::CoilTolerance},
            {},
            QRect(960, 3120, 6615, 495),
            {{120, 3120, 6120},
             {4080, 4920, 5760},
             {2520, 5520},
             {{"Label4", "Label5", "Label6"}, {"Label9", "Label8", "Label7"}, {"Label12", "Label11", "Label10"}},
             {"Bobin Değeri", "Minimum Toleranslı Değeri", "Maksimum Toleranslı Değeri"},
             {{"Label14", "Label15", "Label16"}, {"Label17", "Label18", "Label19"}, {"Label20", "Label21", "Label22"}},
             {"µH", "mH", "H"}},
            "Label23", QRect(120, 6540, 1335, 255),
            "Text1", QRect(1440, 6480, 1695, 375),
            QRect(3600, 6480, 2655, 495),
            QRect(6360, 6480, 2025, 495)};
}
} // namespace

// A little taller than the layout, so that the buttons at the bottom keep clear of
// the window's edge.
Form16::Form16() : ui::BandReaderForm("Form16", QStringLiteral("4 Band Bobin Renk Kodunu Seçiniz"), 8505, 7095, readerLayout()) {
    Shape1 = bands_[0]; Shape2 = bands_[1]; Shape3 = bands_[2]; Shape4 = bands_[3];
    Label1 = captions_[0]; Label2 = captions_[1]; Label3 = captions_[2]; Label13 = captions_[3];
    Combo1 = lists_[0]; Combo2 = lists_[1]; Combo3 = lists_[2]; Combo4 = lists_[3];
    Label23 = toleranceLabel_;
    Text1 = toleranceBox_;
    // "µH" and "mH" are wider than the ohm glyphs: keep them clear of the
    // arrows, which start a little later and keep their tips.
    for (int n = 14; n <= 22; ++n) {
        auto* unit = control<QLabel>(QStringLiteral("Label%1").arg(n));
        unit->move(unit->x() - ui::tw(45), unit->y());
    }
    for (auto* arrow : findChildren<ui::ArrowPicture*>())
        arrow->setGeometry(arrow->geometry().adjusted(ui::tw(90), 0, 0, 0));
}
