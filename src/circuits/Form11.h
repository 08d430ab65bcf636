#pragma once
#include "ui/form.h"

namespace ui {
class ReportGuard;
class Results;
}

// Resistance of a conductor from its length, cross-section and material.
class Form11 : public ui::Form {
    Q_OBJECT
public:
    Form11();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLineEdit *Text1, *Text2, *Text4;
    QComboBox* Combo1;
    ui::CommandButton *Command1, *Command2, *Command4, *Command5, *Command6;
    QLabel* Image1;
    QMenu *aaacccava, *aaaggad, *c, *asas;
    QAction *mn_direnç, *mn_uzunluk, *mn_alan, *mn_DirSıcak, *mn_kesit, *mn_cokkesit;
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;

    // The resistivity of the last calculation; the report writes it.
    double LastResistivity = 0;

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void mn_kesit_Click();
};
