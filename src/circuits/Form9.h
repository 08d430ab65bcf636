#pragma once
#include "ui/form.h"

namespace ui {
class ReportGuard;
class Results;
}

// Ohm's and Watt's laws: two known quantities among voltage, current,
// resistance and power give the two others.
class Form9 : public ui::Form {
    Q_OBJECT
public:
    Form9();
    void Form_Load() override;

    QComboBox *Combo1, *Combo2;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    QMenu *a, *asasasasdfdfgg;
    QAction *mn_gerilim, *mn_akım, *mn_direnç, *mn_güç, *mn_iletkenlik, *mn_SDenDir;

    // The ordered pair of known quantities of the last calculation begun (1..12).
    int CalculationCase = 0;

    void SameQuantityCheck();  // Combo1/Combo2 Click and Change
    void Command1_Click();     // HESAPLA
    void Command2_Click();     // Ana Menüye Dön
    void Command3_Click();     // Temizle
    void Command4_Click();     // Rapor Ver
    void mn_iletkenlik_Click();
    void mn_SDenDir_Click();

private:
    QLineEdit* boxOf(int quantity) const;
    void select(QComboBox* list, int index);
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
};
