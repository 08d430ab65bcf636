#pragma once
#include "ui/form.h"

namespace ui {
class ReportGuard;
class Results;
class VoltagePresets;
}

// AC power: active, reactive and apparent power of a single- or three-phase
// load, and the waveform values of its voltage and current.
class Form21 : public ui::Form {
    Q_OBJECT
public:
    Form21();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13;
    QComboBox* Combo1;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    QMenu *a, *aaa;
    QAction *mn_gerilim, *mn_akım, *mn_güç, *mn_WtoA, *mn_Cos;

    // The cos list's text taken by the last calculation; gives the report's sine.
    QString LastCos;

    void Command1_Click();  // Hesapla
    void Command2_Click();  // Ana Menüye Dön
    void Command3_Click();  // Temizle
    void Command4_Click();  // Rapor Ver
    void mn_WtoA_Click();
    void mn_Cos_Click();

private:
    bool threePhase() const;
    ui::VoltagePresets* presets_ = nullptr;
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
};
