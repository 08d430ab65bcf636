#pragma once
#include "ui/form.h"

namespace korvalis {
struct LedKind;
}
namespace ui {
class PaintedPicture;
class PollingTimer;
class ReportGuard;
class Results;
}

// The series resistor of a light-emitting diode and the power it must take.
class Form15 : public ui::Form {
    Q_OBJECT
public:
    Form15();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    QRadioButton *Option1, *Option2;
    QComboBox* Combo1;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;
    ui::PaintedPicture *Image1, *Image2;
    QLabel* Image3;
    ui::PollingTimer* Timer1;
    QMenu* mn_Kavramlar;
    QAction *mn_Direnç, *mn_Gerilim, *mn_akım, *Mn_Guc;

    void sourceChosen(bool fromList);
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    // Writes the voltage and current of the LED kind at a list row into their
    // boxes.
    const korvalis::LedKind& showKind(int row);

    // The LED current of the last successful calculation, in amperes.
    double currentAmps_ = 0;
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
};
