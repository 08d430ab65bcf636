#pragma once
#include "ui/form.h"

namespace ui { class Results; }

// Fuse value: standard ratings proposed from the load current, the line's
// current-carrying capacity and the fuse's overcurrent factor.
class Form38 : public ui::Form {
    Q_OBJECT
public:
    Form38();
    void Form_Load() override;

    QLineEdit *Text1, *Text2;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    ui::CommandButton *Command1, *Command2, *Command4;
    QMenu* a;
    QAction* mn_akım;

    void Command1_Click();  // Hesapla
    void Command2_Click();  // Temizle
    void Command4_Click();  // Ana Menüye Dön

private:
    double k_ = 0;  // the last factor read from Combo1
    ui::Results* results_;
};
