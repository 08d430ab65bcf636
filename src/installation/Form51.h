#pragma once
#include "ui/form.h"

namespace ui {
class PaintedPicture;
class Results;
}

// Consumption and cost of an appliance, and billing from meter readings with
// low- and medium-voltage metering transformers.
class Form51 : public ui::Form {
    Q_OBJECT
public:
    Form51();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    QLineEdit *Text1, *Text2, *Text3;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QComboBox *Combo1, *Combo2, *Combo3;
    QLineEdit *Text24, *Text25, *Text26, *Text27, *Text28, *Text29, *Text30, *Text31;
    QLineEdit *Text32, *Text33, *Text34, *Text35, *Text36, *Text37;
    QLineEdit *Text38, *Text39, *Text40, *Text41;
    ui::Label *Label48, *Label49, *Label52, *Label66;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;
    ui::CommandButton *Command11, *Command12, *Command13, *Command14;
    ui::PaintedPicture *Image1, *Image2, *Image3, *Image4;
    QMenu *aaa, *aa;
    QAction *mn_guc, *mn_akimtrhesapla;

    // Kept from the last calculation of each tab.
    double appliancePower = 0;          // kW
    double lvFactor = 0;                // tab 1 current transformer
    double mvCurrentFactor = 0, mvVoltageFactor = 0;

    void Command1_Click();  // Hesapla, appliance
    void Command2_Click();  // Hesapla, low-voltage metering
    void Command3_Click();  // Hesapla, medium-voltage metering
    void Command4_Click();  // Hepsini Temizle
    void Command5_Click();  // Ana Menüye Dön
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Option1_Click();   // Normal Tarife
    void Option2_Click();   // Puantlı Tarife
    void mn_guc_Click();
    void mn_akimtrhesapla_Click();

private:
    QLineEdit* box(const char* name) const;
    void selectDefaults();
    void layTariff(bool threeRates);
    QList<QWidget*> threeRateControls_;
    // What each tab's "Hesapla" shows.
    ui::Results *applianceResults_ = nullptr, *lvResults_ = nullptr, *mvResults_ = nullptr;
};
