#pragma once
#include "codes/widgets/colour_band.h"

// Six-band resistor reader: three digit bands, a multiplier, a tolerance and
// a temperature coefficient, and the resistance at a typed temperature.
class Form26 : public ui::BandReaderForm {
    Q_OBJECT
public:
    Form26();
    void Form_Load() override;

    ui::ColourBand *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6;
    ui::Label *Label7, *Label10, *Label13, *Label14, *Label15, *Label16, *Label3, *Label23;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6;
    ui::CommandButton* Command4;
    QLineEdit *Text1, *Text2;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2, *Option3;

    void Command1_Click() override;
    void Command4_Click();
    // The temperature result box.
    void xx(const QString& text, double derece, double ad, double PPM);

protected:
    void clearOwnResults() override;

private:
    QString ppmText_;  // temperature coefficient of the last calculation, ppm/K
};
