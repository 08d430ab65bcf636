#pragma once
#include "ui/form.h"

namespace ui { class PollingTimer; }
class QFrame;

// American wire gauges and MCM sizes in metric units, with the Canadian code
// names of the overhead conductors of each size.
class Form54 : public ui::Form {
    Q_OBJECT
public:
    Form54();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13;
    QComboBox* Combo1;
    QLineEdit *Text1, *Text2, *Text3;
    ui::CommandButton* Command1;
    QFrame* Line1;
    ui::PollingTimer* Timer1;
    QMenu *aa, *a, *aabc;
    QAction *mn_uzunluk, *mn_alan, *mn_MCMtoMetrik, *mn_AWGtoMetrik, *mn_kesit, *mn_cokkesit, *mn_CAPC;

    void Timer1_Timer();
    void Command1_Click();
    void mn_MCMtoMetrik_Click();
    void mn_AWGtoMetrik_Click();
    void mn_kesit_Click();
    void mn_CAPC_Click();
};
