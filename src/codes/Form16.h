#pragma once
#include "ui/colour_band.h"
#include "ui/form.h"

// Four-band coil reader: two digit bands, a multiplier in microhenries and a tolerance.
class Form16 : public ui::Form {
    Q_OBJECT
public:
    Form16();
    void Form_Load() override;

    ui::ResistorPicture* Image1;
    ui::ColourBand *Shape1, *Shape2, *Shape3, *Shape4;
    ui::Label *Label1, *Label2, *Label3, *Label13, *Label23;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    ui::CommandButton *Command1, *Command2, *Command3;
    QLineEdit *Text1, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The texts of the last calculation.
    const korvalis::BandReading& lastReading() const { return reader_.last; }

private:
    ui::BandSetReader reader_;
};
