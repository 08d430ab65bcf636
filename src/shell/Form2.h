#pragma once
#include "ui/form.h"

namespace ui { class PaintedPicture; }

// The component-code menu. It has no fixed content: the main menu opens it
// as the resistor-code or the capacitor-code menu, and its band buttons turn
// the resistor-code menu into the menu of one band count.
class Form2 : public ui::Form {
    Q_OBJECT
public:
    Form2();

    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11, *Command12, *Command13;
    ui::PaintedPicture *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7;
    ui::Label* Label1;

    void Command1_Click();   // 4 bands
    void Command2_Click();   // 5 bands
    void Command10_Click();  // 6 bands
    void Command3_Click();   // "Ana Menüye Dön"
};
