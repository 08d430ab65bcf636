#pragma once
#include "codes/widgets/colour_band.h"

// Four-band coil reader: two digit bands, a multiplier in microhenries and a tolerance.
class Form16 : public ui::BandReaderForm {
    Q_OBJECT
public:
    Form16();

    ui::ColourBand *Shape1, *Shape2, *Shape3, *Shape4;
    ui::Label *Label1, *Label2, *Label3, *Label13, *Label23;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    QLineEdit* Text1;
};
