#pragma once
#include "ui/form.h"

namespace power {
class ClickableBox;
class CosPhiPicture;
} // namespace power
namespace ui {
class PollingTimer;
class Results;
} // namespace ui

// Three-phase diesel generator sizing: from a demand power and four derating
// factors picked in the reference-table viewer (tab 0), from an inrush
// current and the block-loading ratio (tab 1), and from one motor's
// starting (tab 2). A section of the main menu and a companion of the load
// schedule.
class Form34 : public ui::Form {
    Q_OBJECT
public:
    Form34();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    // Tab 0.
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label12, *Label13, *Label14, *Label15;
    QLineEdit *Text1, *Text8, *Text9;
    power::ClickableBox *Text2, *Text3, *Text4, *Text5;
    QComboBox* Combo1;
    power::CosPhiPicture *Image1, *Image2, *Image3;
    ui::CommandButton *Command1, *Command3, *Command4;
    // Tab 1.
    ui::Label *Label16, *Label17, *Label18, *Label21, *Label22, *Label23, *Label24;
    QLineEdit *Text10, *Text11, *Text12;
    QComboBox *Combo2, *Combo3, *Combo4;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    ui::CommandButton *Command5, *Command6, *Command7;
    // Tab 2.
    ui::Label *Label8, *Label9, *Label10, *Label11, *Label29, *Label31, *Label36, *Label37, *Label38, *Label39;
    QLineEdit *Text6, *Text7, *Text13;
    QComboBox *Combo5, *Combo6, *Combo7, *Combo8, *Combo9;
    QGroupBox* Frame2;
    QRadioButton *Option3, *Option4;
    ui::CommandButton *Command8, *Command9, *Command10;
    // Outside the tabs.
    ui::CommandButton *Command2, *Command11;
    ui::PollingTimer* Timer1;
    QAction *mn_akım, *mn_guc, *mn_cos, *mn_gucç, *mn_HPTOW;

    void Command1_Click();   // tab 0 "Hesapla"
    void Command5_Click();   // tab 1 "Hesapla"
    void Command8_Click();   // tab 2 "Hesapla"
    void Command4_Click();   // clear tab 0
    void Command6_Click();   // clear tab 1
    void Command10_Click();  // clear tab 2
    void Command3_Click();   // notes
    void Command7_Click();
    void Command9_Click();
    void Command2_Click();   // "Ana Menüye Dön"
    void Command11_Click();  // "Bu Bölümü Kapat"
    void FactorBox_Click(int table);  // Text2 to Text5: the viewer on that table
    void Timer1_Timer();
    // The load schedule hands its demand in kVA over: it goes into Text1,
    // and tab 0's results, computed from another demand, go until "Hesapla".
    // The same demand again changes nothing. The user's typing into Text1
    // leaves the results, as in every window.
    void HandOverDemand(double kva);
    void mn_cos_Click();
    void mn_HPTOW_Click();

    // The window-level values the tick keeps current.
    double blockRatioInrush = 0;
    double inrushPower = 0;
    double blockRatioMotor = 0;
    double startCurrentFactor = 0;
    double startPowerFactor = 0;

private:
    struct RatioNames {
        const char *frame, *unknown, *brandLabel, *brands, *brandUnit, *known, *ratioLabel, *ratios, *ratioUnit;
    };
    void ratioFrame(const RatioNames& names, int top, QWidget* tab);
    // What each tab's "Hesapla" shows.
    ui::Results *demandResults_ = nullptr, *inrushResults_ = nullptr, *motorResults_ = nullptr;
};
