/*
 * Declares the capacitor reading form. Its widget pointers are public and named as the constructor
 * creates them. The type handler, timer tick and button handlers are the slots the constructor
 * connects. Privately it keeps the list of all band lists and three Results groups, one for each
 * calculation.
 */
#pragma once
#include "ui/form.h"

namespace ui { class PaintedPicture; class PollingTimer; class Results; }

// Reads the colour bands of polyester, ceramic, disc ceramic and tantalum capacitors.
class Form18 : public ui::Form {
    Q_OBJECT
public:
    Form18();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    ui::PaintedPicture* Image1;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    // Combo7 and Combo8 are the tantalum lists that stand in for Combo3 and Combo5.
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;
    ui::PollingTimer* Timer1;

    void typeChosen(QRadioButton* type);
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    QList<QComboBox*> bandLists() const;
    // These start null and are created in the constructor, before any handler can use them.
    ui::Results *readingResults_ = nullptr, *toleranceResults_ = nullptr, *temperatureResults_ = nullptr;
};
