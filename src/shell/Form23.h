#pragma once
#include "ui/form.h"

// The low-voltage menu. Below its buttons lies a panel of three power-factor
// tools, shown when the window is made taller; the tools work through input
// boxes and message boxes only.
class Form23 : public ui::Form {
    Q_OBJECT
public:
    Form23();
    void Form_Load() override;

    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11, *Command12, *Command14;
    QGroupBox *Frame1, *Frame2, *Frame3;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QFrame *Line1, *Line2;

    void Command3_Click();   // "Ana Menüye Dön"
    void Command4_Click();   // cosine from power, voltage and current
    void Command5_Click();   // trigonometric functions of an angle
    void Command6_Click();   // opens the panel
    void Command10_Click();  // cosine from the meter readings

protected:
    void placeOnFirstShow() override;
};
