#pragma once
#include "ui/form.h"
#include "ui/painted_picture.h"

namespace ui {
class PictureBox;
class Results;
}

// Power-line parameters in four frames worked from left to right: the mean
// distance of the conductors, the DC resistance, inductance and capacitance
// per kilometre, and the K and C coefficients.
class Form50 : public ui::Form {
    Q_OBJECT
public:
    Form50();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame7;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    QLineEdit *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label23, *Label33;
    ui::PictureBox *Image1, *Image2;
    QLabel *Image3, *Image8;
    ui::PaintedPicture *Image4, *Image5, *Image6, *Image7, *Image9;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    QMenu *a, *aa, *aaa, *aaas;
    QAction *mn_direnc, *mn_gerilim, *mn_uzunluk, *mn_alan, *mn_KCCevır, *mn_kesit, *mn_cokkesıt, *mn_capcevır;

    void Option1_Click();   // symmetric
    void Option2_Click();   // asymmetric
    void Command1_Click();  // mean distance
    void Command2_Click();  // resistance
    void Command3_Click();  // inductance and capacitance
    void Command5_Click();  // K and C
    void Command4_Click();  // Hepsini Temizle
    void Command6_Click();  // Ana Menüye Dön
    void mn_kesit_Click();
    void mn_capcevır_Click();
    void mn_KCCevır_Click();

private:
    QLineEdit* row(const char* labelName, const QString& caption, const char* boxName, int top, QWidget* frame,
                   int labelHeight = 255);
    void drawArrangements();
    void writeDefaults();
    void showArrangement(bool symmetric);

    // The results of each frame's calculation; the values it hands to the
    // next frame's inputs are inputs there.
    ui::Results *distance_, *resistance_, *inductance_, *coefficients_;
};
