#pragma once
#include "ui/colour_band.h"
#include "ui/form.h"

// Six-band resistor reader: three digit bands, a multiplier, a tolerance and
// a temperature coefficient, and the resistance at a typed temperature.
class Form26 : public ui::Form {
    Q_OBJECT
public:
    Form26();
    void Form_Load() override;

    ui::ResistorPicture* Image1;
    ui::ColourBand *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6;
    ui::Label *Label7, *Label10, *Label13, *Label14, *Label15, *Label16, *Label3, *Label23;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    QLineEdit *Text1, *Text2, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2, *Option3;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // The temperature result box.
    void xx(const QString& text, double derece, double ad, double PPM);

    const korvalis::BandReading& lastReading() const { return reader_.last; }
    const QString& lastCoefficientText() const { return ppmText_; }

private:
    ui::BandSetReader reader_;
    QString ppmText_;  // temperature coefficient of the last calculation, ppm/K
};
