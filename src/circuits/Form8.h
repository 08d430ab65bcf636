#pragma once
#include "ui/form.h"

namespace ui {
class PictureBox;
class Results;
}

// Resistor networks: the Wheatstone bridge (balancing R4 or midpoint
// voltage) and the unloaded voltage divider, one tab each.
class Form8 : public ui::Form {
    Q_OBJECT
public:
    Form8();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QLineEdit *Text7, *Text8, *Text9, *Text10;
    ui::Label *Label4, *Label5, *Label6;
    ui::CommandButton *Command1, *Command2, *Command4, *Command5, *Command6;
    ui::PictureBox *Image1, *Image2;
    QMenu* asasdfsf;
    QAction *mn_direnc, *mn_gerilim;
    // Unit marks of tab 0 that follow the mode.
    QLabel *OhmR4, *VoltSupply, *OhmResult, *VoltResult;

    void Option1_Click();  // R4 mode
    void Option2_Click();  // voltage mode
    void Command1_Click(); // bridge
    void Command5_Click(); // divider
    void Command4_Click(); // clear tab 0
    void Command6_Click(); // clear tab 1
    void Command2_Click(); // Ana Menüye Dön

private:
    QLineEdit* inputRow(const char* labelName, const QString& caption, const char* boxName, int top, QWidget* tab,
                        bool result = false);
    void showMode(bool voltage);
    void drawBridge();
    void drawDivider();
    ui::Results *bridgeResults_ = nullptr, *dividerResults_ = nullptr;
};
