#pragma once
#include "ui/form.h"

namespace ui {
class ReportGuard;
class Results;
} // namespace ui

// Electricity generation: wind turbine power or rotor diameter, and
// hydroelectric power, one tab each.
class Form47 : public ui::Form {
    Q_OBJECT
public:
    Form47();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    QComboBox *Combo1, *Combo2, *Combo3;
    ui::Label *Label1, *Label2, *Label6, *Label7;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9;
    QAction *mn_guc, *mn_uzunluk, *mn_ROTOR, *mn_Debi;

    // Kept by the last calculation of each tab for its report.
    QString WindEfficiency;   // the percent number of the wind efficiency entry
    double SweptArea = 0;     // power from the rotor diameter
    double RequiredPower = 0; // rotor diameter for a wanted power
    QString HydroEfficiency;

    void Option1_Click();
    void Option2_Click();
    void Command1_Click();  // wind Hesapla
    void Command4_Click();  // wind Temizle
    void Command8_Click();  // wind Rapor Ver
    void Command6_Click();  // hydro Hesapla
    void Command7_Click();  // hydro Temizle
    void Command9_Click();  // hydro Rapor Ver
    void Command3_Click();  // Ana Menüye Dön
    void mn_ROTOR_Click();
    void mn_Debi_Click();

private:
    void showCalculation(bool fromDiameter);
    ui::ReportGuard* windReport_ = nullptr;
    ui::ReportGuard* hydroReport_ = nullptr;
    ui::Results* windResults_ = nullptr;
    ui::Results* hydroResults_ = nullptr;
};
