#pragma once
#include "ui/form.h"
#include "ui/painted_picture.h"

namespace ui {
class PollingTimer;
class Results;
}

// Earthing: six calculations on six tabs sharing one soil-resistivity box —
// the foundation electrode with its protection checks, rods, the conductor
// section by joint type, polygon areas, a buried conductor and a mesh.
class Form36 : public ui::Form {
    Q_OBJECT
public:
    Form36();
    void Form_Load() override;

    QLineEdit* Text3;
    ui::CommandButton* Command12;
    ui::PaintedPicture *Image1, *Image2, *Image3;
    ui::TabControl* SSTab1;
    // Tab 0: foundation electrode.
    QLineEdit *Text21, *Text22, *Text23, *Text24, *Text26, *Text25, *Text27, *Text28, *Text29, *Text30;
    QComboBox* Combo2;
    ui::Label *Label58, *Label60, *Label61, *Label62;
    // Tab 1: rods.
    QLineEdit *Text8, *Text7, *Text9, *Text5;
    // Tab 2: section by joint type.
    QLineEdit *Text13, *Text6, *Text16, *Text19, *Text20;
    // Tab 3: polygon.
    QLineEdit *Text17, *Text18, *Text15;
    // Tab 4: buried conductor.
    QLineEdit *Text1, *Text2, *Text32, *Text4;
    QGroupBox *Frame1, *Frame5;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QComboBox* Combo1;
    ui::Label *Label3, *Label69, *Label70;
    // Tab 5: mesh.
    QLineEdit *Text11, *Text12, *Text10, *Text14;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11;
    ui::PollingTimer* Timer1;
    QMenu *a, *b, *c, *hgjkgs;
    QAction *mn_direnç, *mn_akım, *mn_uzunluk, *mn_alan, *mn_kesit, *mn_cokkesıt, *mn_ÇapÇ;

    void Command9_Click();  // foundation electrode
    void Command3_Click();  // rods
    void Command6_Click();  // section by joint type
    void Command5_Click();  // polygon
    void Command1_Click();  // buried conductor
    void Command4_Click();  // mesh
    void Timer1_Timer();    // the equivalent diameter of the chosen list item
    void Option3_Click();
    void Option4_Click();
    void Command7_Click();  // Temizle
    void Command8_Click();  // Not
    void Command10_Click(); // Not of tab 0
    void Command11_Click(); // Not of tab 4
    void Command12_Click(); // the soil-resistivity table
    void Command2_Click();  // Ana Menüye Dön

    // The buried conductor's equivalent diameter in metres, set by Timer1.
    double equivalentDiameter() const { return d_; }

private:
    QLineEdit* row(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                   const QString& unit, int top, QWidget* tab);
    QLineEdit* resultRow(const char* labelName, const QString& caption, const char* boxName, const char* ohmName,
                         int top, QWidget* tab, int left = 120);
    ui::Label* verdictLabel(const char* name, int top, QWidget* tab);
    void verdict(double limitShown, ui::Label* label, QLineEdit* box);

    double d_ = 0;   // equivalent diameter of the buried conductor
    double re_ = 0;  // the rounded total of the foundation electrode
    // The results of each tab's calculation.
    ui::Results *foundation_, *rods_, *joints_, *polygon_, *buried_, *mesh_;
};
