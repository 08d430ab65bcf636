#pragma once
#include "ui/form.h"

namespace ui { class ReportGuard; class Results; }

// The power converter: apparent, active or reactive power with the power
// factor give the other two powers.
class Form30 : public ui::Form {
    Q_OBJECT
public:
    Form30();
    void Form_Load() override;

    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2, *Option3;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    QComboBox* Combo1;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QAction *mn_guc, *mn_cos, *mn_HPTOW;

    void Option_Click(int known);  // Option1_Click, Option2_Click, Option3_Click
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void mn_cos_Click();
    void mn_HPTOW_Click();

private:
    int known() const;
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
};
