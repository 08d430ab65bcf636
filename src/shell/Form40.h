#pragma once
#include "ui/form.h"

// One submenu shared by four categories of the main menu (medium voltage,
// coils, distribution-network materials, other cable calculations): the main
// menu sets its caption and which of its buttons are visible.
class Form40 : public ui::Form {
    Q_OBJECT
public:
    Form40();

    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11, *Command12, *Command13;

    void Command3_Click();  // "Ana Menüye Dön"
};
