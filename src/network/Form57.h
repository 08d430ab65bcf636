#pragma once
#include "ui/form.h"

#include <array>

namespace ui {
class PaintedPicture;
class PollingTimer;
class Results;
}

// Excavation volume of a cable trench of trapezoidal cross-section, from
// typed dimensions or from one of twenty standard trench types with its
// drawing.
class Form57 : public ui::Form {
    Q_OBJECT
public:
    Form57();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    ui::Label* Label13;
    QComboBox* Combo1;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    ui::CommandButton *Command1, *Command2, *Command3;
    ui::PaintedPicture* Image1;
    // Image2 ... Image21, the drawings of the standard types in list order.
    std::array<ui::PaintedPicture*, 20> TypeImages{};
    ui::PollingTimer* Timer1;
    QMenu* a;
    QAction *mn_uzunluk, *mn_hacim;

    // What the trench's environment adds to every standard depth, in cm.
    double ExtraDepth = 0;

    void Option1_Click();   // typed dimensions
    void Option2_Click();   // standard types
    void Command1_Click();  // Hesapla
    void Command2_Click();  // Temizle
    void Command3_Click();  // Ana Menüye Dön
    void Timer1_Timer();

private:
    ui::Results* results_ = nullptr;
};
