#pragma once
#include "ui/form.h"

#include <string>

namespace ui { class ArrowPicture; class PaintedPicture; class PollingTimer; class Results; }

// Reads the digit or letter code printed on a capacitor.
class Form17 : public ui::Form {
    Q_OBJECT
public:
    Form17();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    QComboBox *Combo1, *Combo2;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command11;
    ui::PaintedPicture* Image1;
    ui::ArrowPicture* Image2;
    ui::PollingTimer* Timer1;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command11_Click();
    void Timer1_Timer();

private:
    ui::Results* results_ = nullptr;
    // Unit marker of the last letter reading, printed again on the drawing
    // when a code's letter is no marker.
    std::string lastMarker_;
};
