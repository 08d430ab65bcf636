#pragma once
#include "ui/form.h"

namespace ui {
class ReportGuard;
class Results;
}

// Central compensation of a whole low-voltage installation, with or without
// its own transformer, and from the readings of its energy meters.
class Form27 : public ui::Form {
    Q_OBJECT
public:
    Form27();
    void Form_Load() override;

    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    QComboBox *Combo1, *Combo2;
    ui::Label *Label1, *Label12;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QMenu *a, *b, *Mn_COS;
    QAction *mn_guc, *Mn_AKIM, *Mn_Farad, *Mn_CFİ, *Mn_CTETA, *Mn_SYCKOM, *mn_gucc;

    // The tangents of the last calculation; the report prints them.
    double TanFi = 0;
    double TanTeta = 0;

    void Option1_Click();   // Trafo Yok
    void Option2_Click();   // Trafo Var
    void Command1_Click();  // Hesapla
    void Command2_Click();  // Temizle
    void Command3_Click();  // Ana Menüye Dön
    void Command4_Click();  // NOT
    void Command5_Click();  // Rapor Ver
    void Mn_SYCKOM_Click(); // from meter readings

private:
    void showTransformer(bool own);
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;       // of "Hesapla"
    ui::Results* meterResults_ = nullptr;  // of the meter readings
};
