#pragma once
#include "ui/form.h"

namespace ui { class Results; }

// Resistance of a conductor at a chosen temperature from its resistance at
// 20 °C; a section of the main menu and a companion of the conductor windows.
class Form28 : public ui::Form {
    Q_OBJECT
public:
    Form28();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label6;
    QLineEdit *Text1, *Text2, *Text3;
    QComboBox* Combo1;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QLabel *Image1, *Image2, *Image3;
    QMenu* a;
    QAction* Mn_Dir;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    ui::Results* results_ = nullptr;
};
