#pragma once
#include "ui/form.h"

namespace ui {
class ReportGuard;
class Results;
}

// Individual compensation: the capacitor that raises one inductive load's
// power factor from cos phi to cos theta, single phase at 220 V or
// three-phase at 380 V (star and delta).
class Form22 : public ui::Form {
    Q_OBJECT
public:
    Form22();
    void Form_Load() override;

    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QLineEdit *Text1, *Text2, *Text4, *Text5, *Text7, *Text8, *Text9;
    QComboBox *Combo1, *Combo2;
    ui::Label *Label8, *Label9, *Label13;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    QMenu *a, *tybvng, *aaaaaa, *rffhgbnhj;
    QAction *mn_akım, *mn_güç, *mn_kondansatör, *mn_Kapasitif, *Mn_CFİ, *Mn_CTETA, *mn_HPHesapla, *mn_gucc;

    // The tangents of the last calculation; the report prints them.
    double TanFi = 0;
    double TanTeta = 0;

    void Option1_Click();
    void Option2_Click();
    void Command1_Click();  // Hesapla
    void Command2_Click();  // Ana Menüye Dön
    void Command3_Click();  // Temizle
    void Command4_Click();  // Rapor Ver
    void mn_HPHesapla_Click();

private:
    void showPhase(bool three);
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
};
