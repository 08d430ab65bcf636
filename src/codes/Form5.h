#pragma once
#include "codes/widgets/colour_band.h"

// Four-band resistor reader: two digit bands, a multiplier and a tolerance.
class Form5 : public ui::BandReaderForm {
    Q_OBJECT
public:
    Form5();

    ui::ColourBand *Shape1, *Shape2, *Shape3, *Shape4;
    ui::Label *Label1, *Label2, *Label13, *Label14, *Label23;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    QLineEdit* Text1;
};
