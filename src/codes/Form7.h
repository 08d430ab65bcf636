#pragma once
#include "codes/widgets/colour_band.h"

// Five-band (precision) resistor reader: three digit bands, a multiplier and
// a tolerance.
class Form7 : public ui::BandReaderForm {
    Q_OBJECT
public:
    Form7();

    ui::ColourBand *Shape1, *Shape2, *Shape3, *Shape4, *Shape5;
    ui::Label *Label3, *Label7, *Label13, *Label14, *Label10, *Label23;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
    QLineEdit* Text1;
};
