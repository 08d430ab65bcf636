#pragma once
#include "ui/form.h"

namespace ui {
class PaintedPicture;
class Results;
}

// Inductance of air-core coils: a single-layer solenoid by Nagaoka's formula
// and a semi-empirical one, and a multi-layer (honeycomb) coil.
class Form43 : public ui::Form {
    Q_OBJECT
public:
    Form43();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    // Single-layer tab.
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label9, *Label10, *Label11, *Label12,
        *Label24, *Label25;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QComboBox* Combo1;
    ui::CommandButton* Command1;
    ui::PaintedPicture* Image1;
    // Honeycomb tab.
    ui::Label *Label7, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21,
        *Label22, *Label23;
    QLineEdit *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    ui::CommandButton* Command2;
    ui::PaintedPicture* Image2;
    ui::CommandButton *Command3, *Command4;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    double ratio_ = 0;        // 2r/l of the last single-layer calculation
    double coefficient_ = 0;  // Nagaoka's coefficient in use
    ui::Results *singleResults_ = nullptr, *multiResults_ = nullptr;
};
