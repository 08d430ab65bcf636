#pragma once
#include "network/busbar.h"
#include "ui/form.h"

#include <vector>

namespace ui { class Results; }

// Busbar selection: a copper or aluminium bar of a standard size, painted or
// bare, one to four in parallel; its section, weight, current rating,
// resistance and cost. The menus open the converters beside it and offer
// small copper and aluminium calculations.
class Form53 : public ui::Form {
    Q_OBJECT
public:
    Form53();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8;
    QComboBox* Combo1;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
    ui::Label *Label1, *Label3, *Label5, *Label7, *Label9, *Label11, *Label13, *Label16, *Label17, *Label19, *Label21;
    QLabel* Image8;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    QMenu *ab, *aa, *aaa, *abc, *asd, *asddd, *asdsdas;
    QAction *mn_akım, *mn_uzunluk, *mn_alan, *mn_agırlık, *mn_bakıragırlık, *mn_alüminyumagırlık, *mn_CAPBA,
        *mn_CAPAB, *mn_agırlıkBA, *mn_agırlıkAB, *mn_DirSıcak;

    // Number of parallel bars chosen, 1 to 4.
    int BarCount = 1;
    // Constants of the metal of the last calculation.
    double MetalDensity = 0;
    double MetalResistivity = 0;

    void Option1_Click();
    void Option2_Click();
    void Command1_Click();  // Hesapla
    void Command2_Click();  // Temizle
    void Command3_Click();  // Ana Menüye Dön
    void Command4_Click();  // Not
    void mn_agırlıkAB_Click();
    void mn_agırlıkBA_Click();
    void mn_CAPAB_Click();
    void mn_CAPBA_Click();
    void mn_bakıragırlık_Click();
    void mn_alüminyumagırlık_Click();

private:
    // Looks the selected size up in one block of the catalogue and writes the
    // section, the weight per metre and the current; adjusts the bar-count
    // options on the way.
    void rowStep(const std::vector<korvalis::busbar::BusbarRow>& table);
    // The size list of the metal, and the captions that name the price and
    // the resistance box by it.
    void metalChosen(korvalis::busbar::Metal metal);
    void metalStep(korvalis::busbar::Metal metal);
    int selectedBars() const;
    void equivalent(const QString& prompt, double factor, const QString& prefix, const QString& suffix);
    // name: "Bakırın" or "Alüminyumun", the metal in the genitive.
    void weightAndResistance(korvalis::busbar::Metal metal, const QString& name);
    ui::Results* results_ = nullptr;
};
