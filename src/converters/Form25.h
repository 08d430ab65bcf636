#pragma once
#include "ui/form.h"

#include <vector>

namespace korvalis::auxiliary { struct OptionRow; struct BoxLook; }
namespace ui { class PaintedPicture; class Results; }

// Auxiliary calculations: thirteen small electrical calculators on the tabs
// of SSTab1, five one-value calculators in the "Ek Hesaplamalar" menu and
// links to the two converters. Other calculators open it beside themselves
// on tab 0 (current density), 2 (capacitive reactance) or 12 (stranded
// conductor section).
class Form25 : public ui::Form {
    Q_OBJECT
public:
    Form25();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    ui::CommandButton *Command4, *Command31;

    // Tabs whose option buttons choose the quantity (and tab 7, which has none).
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9,
        *Option10, *Option11, *Option12, *Option13, *Option14, *Option15, *Option16, *Option17, *Option18,
        *Option19, *Option20, *Option21, *Option22, *Option23;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24,
        *Text25, *Text26, *Text46, *Text47, *Text48;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21,
        *Label22, *Label23, *Label24, *Label25, *Label26, *Label49, *Label52, *Label54;
    // Unit marks; beside ohm values the ohm-sign pictures Image7 to Image10.
    ui::Label *Label50, *Label51, *Label53, *Label55, *Label56, *Label57, *Label58, *Label59, *Label60, *Label61,
        *Label62, *Label63, *Label76, *Label77, *Label83, *Label84, *Label85, *Label86, *Label87, *Label88,
        *Label89, *Label90, *Label91, *Label92, *Label93, *Label94, *Label95, *Label96, *Label97;
    QLabel *Image7, *Image8, *Image9, *Image10;
    ui::CommandButton *Command1, *Command2, *Command6, *Command7, *Command9, *Command11, *Command12, *Command13,
        *Command15, *Command16, *Command3, *Command5, *Command27, *Command28, *Command23, *Command24, *Command8,
        *Command10, *Command22, *Command25;

    // Tab 9: parallel-plate capacitor.
    ui::Label *Label27, *Label28, *Label29, *Label30, *Label64, *Label65, *Label66;
    QLineEdit *Text27, *Text28, *Text29;
    QComboBox* Combo1;
    ui::CommandButton *Command14, *Command17;
    ui::PaintedPicture* Image1;

    // Tab 10: coil on a direct voltage.
    ui::Label *Label31, *Label32, *Label33, *Label34, *Label35, *Label36, *Label37, *Label38, *Label67, *Label68,
        *Label70, *Label71, *Label72, *Label73;
    QLineEdit *Text30, *Text31, *Text32, *Text33, *Text34, *Text35, *Text36;
    ui::CommandButton *Command18, *Command19;
    ui::PaintedPicture* Image2;
    QLabel* Image5;

    // Tab 11: capacitor on a direct voltage.
    ui::Label *Label39, *Label40, *Label41, *Label42, *Label43, *Label44, *Label45, *Label46, *Label47, *Label48,
        *Label69, *Label74, *Label75, *Label78, *Label79, *Label80, *Label81, *Label82;
    QLineEdit *Text37, *Text38, *Text39, *Text40, *Text41, *Text42, *Text43, *Text44, *Text45;
    ui::CommandButton *Command20, *Command21;
    ui::PaintedPicture* Image3;
    QLabel* Image6;

    ui::PaintedPicture* Image4;

    QMenu *asaddfsfds, *qwrfdsf, *pekjöıd;
    QAction *mn_direnc, *mn_kondansator, *mn_bobin, *mn_akım, *mn_gerilim, *mn_uzunluk, *mn_alan, *mn_BoİletTer,
        *mn_EndBul, *mn_KesitHesap, *mn_CapHesap, *mn_Anten;

    void Command4_Click();
    void Command31_Click();
    void Command14_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void Command21_Click();
    void mn_BoİletTer_Click();
    void mn_EndBul_Click();
    void mn_KesitHesap_Click();
    void mn_CapHesap_Click();
    void mn_Anten_Click();

    // One box of the tables the window is built from (see Form25.cpp).
    struct ColumnBox;

private:
    // A caption label above a box, the box and its unit mark (a label, and on
    // ohm-valued boxes also the ohm-sign picture; one of the two is shown).
    struct Field {
        ui::Label* caption = nullptr;
        QLineEdit* box = nullptr;
        ui::Label* unit = nullptr;
        QLabel* ohm = nullptr;
    };
    // A tab that computes one result from one or two inputs, the quantity
    // chosen by its options (tab 7 has a single fixed formula).
    struct OptionTab {
        int tab;
        Field first, second, result;
        QString secondDefault;
        QString message;
        QPushButton *calculate, *clear;
        std::vector<std::pair<QRadioButton*, const korvalis::auxiliary::OptionRow*>> options;
        double (*fixed)(double, double) = nullptr;
        ui::Results* results = nullptr;
    };

    struct DcTab;

    Field field(QWidget* page, const ColumnBox& c, int left, int top, int labelWidth, int boxWidth, bool result,
                int labelHeight = 240);
    void buildOptionTabs(int top);
    void column(QWidget* page, const std::vector<ColumnBox>& boxes, int left, int top, int pitch, int labelWidth,
                int boxWidth, int labelHeight, bool result);
    void buildDcTab(QWidget* page, int top, const DcTab& d);
    void buildPlateTab(QWidget* page, int top);
    void buildCoilTab(QWidget* page, int top);
    void buildCapacitorTab(QWidget* page, int top);
    void buildMenus();
    void applyLook(Field& f, const korvalis::auxiliary::BoxLook& look);
    void calculateOptionTab(OptionTab& t);
    void clearOptionTab(OptionTab& t);

    std::vector<OptionTab> optionTabs_;
    // The results of the plate-capacitor tab and of the two direct-current tabs.
    ui::Results *plateResults_ = nullptr, *coilResults_ = nullptr, *capacitorResults_ = nullptr;
};
