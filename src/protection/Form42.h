#pragma once
#include "ui/form.h"

namespace ui { class PictureBox; }

// The power lines of the medium-voltage short-circuit window: each line's
// impedance from its length, count and per-kilometre values, summed and
// handed to that window with the list.
class Form42 : public ui::Form {
    Q_OBJECT
public:
    Form42();
    void Form_Load() override;

    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QLineEdit *Text1, *Text2, *Text3;
    QComboBox *Combo1, *Combo2;
    ui::Label *Label1, *Label3, *Label4, *Label7, *Label8, *Label9, *Label10, *Label11;
    QListWidget* List1;
    ui::PictureBox *Image1, *Image2;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;

    void Option1_Click();   // overhead lines
    void Option2_Click();   // cables
    void Command1_Click();  // Hattı Listeye Ekle
    void Command3_Click();  // hand the list over
    void Command4_Click();  // Listeyi Komple Temizle
    void Command2_Click();  // Bu Bölümü Kapat

    double sumR() const { return sumR_; }
    double sumX() const { return sumX_; }

private:
    void fillLineType(bool overhead);
    void drawPictures();

    QString conductor_;  // the name of the last added line
    double sumR_ = 0, sumX_ = 0;
};
