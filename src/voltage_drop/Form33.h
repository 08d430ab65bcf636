#pragma once
#include "ui/form.h"
#include "voltage_drop/mv_line_drop.h"

#include <array>
#include <string>

namespace ui { class PaintedPicture; class PollingTimer; class ReportGuard; class Results; }

// Voltage drop, power loss and current check of a medium-voltage overhead or
// underground line; a section of the menus only.
class Form33 : public ui::Form {
    Q_OBJECT
public:
    Form33();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
    QRadioButton *Option1, *Option2, *Option13, *Option3, *Option11, *Option12, *Option4, *Option5, *Option6,
        *Option7, *Option10, *Option9, *Option8;
    ui::PaintedPicture *Image1, *Image2, *Image3, *Image4, *Image5, *Image6;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15;
    QComboBox *Combo1, *Combo2, *Combo3;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    ui::PollingTimer *Timer1, *Timer2;
    QMenu *a, *b, *c;
    QAction *mn_guc, *mn_akım, *mn_uzunluk, *mn_gucc, *mn_akımtasımaduzeltme;
    ui::ReportGuard* report_ = nullptr;
    // What "Hesapla" shows: the four result boxes, their verdicts and the report.
    ui::Results* results_ = nullptr;

    // Kept by Timer1 for the report: the line type and arrangement texts.
    const std::string* LineTypeText = nullptr;
    const std::string* ArrangementText = nullptr;
    // K, C, Iz and U of the selection, kept by Timer2.
    korvalis::voltage_drop::MvCoefficients Coefficients;
    // Of the last calculation: active power, current and conductor text.
    double P = 0;
    double I = 0;
    std::string ConductorText;

    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    korvalis::voltage_drop::MvLineType lineType() const;
    // The selected arrangement of the shown frame (0..2), the voltage (0..4)
    // and the list the conductor is chosen from; -1 / nullptr when none is selected.
    int arrangement() const;
    int voltage() const;
    QComboBox* conductorList() const;

private:
    std::array<QRadioButton*, korvalis::voltage_drop::kMvVoltageCount> voltages_{};
    std::array<QRadioButton*, korvalis::voltage_drop::kMvArrangementCount> overheadArrangements_{}, layings_{};
    std::array<ui::PaintedPicture*, korvalis::voltage_drop::kMvArrangementCount> overheadImages_{}, layingImages_{};
};
