#pragma once
#include "ui/colour_band.h"
#include "ui/form.h"

// Five-band (precision) resistor reader: three digit bands, a multiplier and
// a tolerance.
class Form7 : public ui::Form {
    Q_OBJECT
public:
    Form7();
    void Form_Load() override;

    ui::ResistorPicture* Image1;
    ui::ColourBand *Shape1, *Shape2, *Shape3, *Shape4, *Shape5;
    ui::Label *Label3, *Label7, *Label13, *Label14, *Label10, *Label23;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
    ui::CommandButton *Command1, *Command2, *Command3;
    QLineEdit *Text1, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    const korvalis::BandReading& lastReading() const { return reader_.last; }

private:
    ui::BandSetReader reader_;
};
