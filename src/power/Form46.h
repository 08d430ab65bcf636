#pragma once
#include "ui/form.h"

namespace power { class TwoLineBox; }
namespace ui { class PollingTimer; }

// Motor starting switchgear: for the chosen brand and motor power, the
// catalogue's contactor, fuse, thermal relay and cable for direct-on-line
// starting and, from 5.5 kW up, for star-delta starting. Nothing is typed or
// computed; the tick shows the row of the current choice.
class Form46 : public ui::Form {
    Q_OBJECT
public:
    Form46();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QComboBox* Combo1;
    power::TwoLineBox *Text1, *Text6, *Text8, *Text10;
    QLineEdit *Text2, *Text3, *Text4, *Text5, *Text7, *Text9, *Text11, *Text12, *Text13, *Text14, *Text15;
    ui::CommandButton *Command1, *Command2;
    ui::PollingTimer* Timer1;

    void Timer1_Timer();
    void Command1_Click();  // "Ana Menüye Dön"
    void Command2_Click();  // "Not"

private:
    void showRow(int brand);
};
