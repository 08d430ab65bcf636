#pragma once
#include "ui/form.h"

namespace ui {
class PictureBox;
class Results;
}

// Equivalent resistance, inductance and capacitance added one value at a
// time, and the star-delta conversions of three resistances.
class Form14 : public ui::Form {
    Q_OBJECT
public:
    Form14();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    QGroupBox *Frame1, *Frame2;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;
    ui::Label *Label1, *Label2;
    QLineEdit *Text1, *Text2;
    QLineEdit *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
    QLineEdit *Text9, *Text10, *Text11, *Text12, *Text13, *Text14;
    ui::CommandButton *Command1, *Command2, *Command3, *Command5, *Command6, *Command7, *Command8;
    ui::PictureBox *Picture1, *Picture2;
    QMenu* mn_Kavram;
    QAction *mn_Direnç, *mn_Kondansatör, *mn_Bobin;

    // Sum of the values (or their reciprocals) added since the last clear.
    double EquivalentSum = 0;

    void ComponentCaptions(int component);  // Option3/4/5 Click
    void Command3_Click();  // Topla
    void Command2_Click();  // Hesabı Sil, tab 0
    void Command5_Click();  // star to delta
    void Command6_Click();  // delta to star
    void Command7_Click();  // Hesabı Sil, tab 1
    void Command8_Click();  // Hesabı Sil, tab 2
    void Command1_Click();  // Ana Menüye Dön

private:
    struct BoxPlace {
        QLineEdit* Form14::*box;
        const char* name;
        int x, y;  // in the picture
        bool input;
    };
    static const BoxPlace kStarToDelta[6], kDeltaToStar[6];
    void placeBoxes(const BoxPlace (&places)[6], QWidget* tab);
    ui::Results *starResults_ = nullptr, *deltaResults_ = nullptr;
};
