#pragma once
#include "ui/form.h"

namespace ui {
class PaintedPicture;
class ReportGuard;
class Results;
}

// A resistance heater made of a wire: section, resistance, current, power and
// current density, with energy, heat and power dialogs.
class Form13 : public ui::Form {
    Q_OBJECT
public:
    Form13();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16;
    QLineEdit *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12, *Text13;
    QComboBox* Combo2;
    ui::CommandButton *Command1, *Command3, *Command4, *Command5;
    ui::PaintedPicture* Image1;
    QLabel* Image2;
    QMenu *aaaabb, *aaaccccccccc, *cc;
    QAction *mn_direnç, *mn_Akım, *mn_güç, *mn_Gerilim, *mn_Uzunluk, *mn_alan, *mn_Enerji, *mn_AkımY, *mn_DirS,
        *mn_ÇapÇ, *mn_Jul, *mn_kalor, *mn_güçBul;

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void mn_ÇapÇ_Click();
    void mn_Jul_Click();
    void mn_kalor_Click();
    void mn_güçBul_Click();

private:
    // The result boxes of the energy, water-heating and power dialogs.
    void c(const QString& text);
    void dd(double Text51);
    void eee(double Text52);

    // "Jul Hesabı" reports on the last calculation: it is offered only while
    // the inputs of that calculation stand.
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
};
