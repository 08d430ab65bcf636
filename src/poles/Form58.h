#pragma once
#include "ui/form.h"

#include <array>

namespace ui {
class PaintedPicture;
class PollingTimer;
}

// The pole information tables: standard concrete poles by length and top
// force, steel network poles by type and ice zone, steel transformer poles
// by kind, each with its foundation.
class Form58 : public ui::Form {
    Q_OBJECT
public:
    Form58();
    void Form_Load() override;

    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7;
    std::array<QRadioButton*, 17> LengthOptions{};  // Option1 ... Option17
    QRadioButton *Option18, *Option19, *Option20, *Option21;  // ice zone
    QRadioButton *Option22, *Option23;                          // network or transformer pole
    std::array<QRadioButton*, 8> KindOptions{};                 // Option24 ... Option31
    std::array<QRadioButton*, 22> OptionD{};                    // steel types, OptionD(0) ... OptionD(21)
    ui::Label* Label1;
    QComboBox* Combo1;
    std::array<QLineEdit*, 7> ConcreteBoxes{};  // Text1 ... Text7
    QLineEdit *Text8, *Text9, *Text10, *Text11, *Text12;
    QLineEdit *Text13, *Text14, *Text15, *Text16, *Text17, *Text18;
    ui::Label *Label16, *Label17, *Label18, *Label19, *Label20, *Label21;
    ui::Label *Label26, *Label27, *Label28, *Label29, *Label30, *Label31;
    ui::PaintedPicture *Image1, *Image2;
    ui::PollingTimer *Timer1, *Timer2;

    // What the last ticks looked up.
    std::array<double, 7> ConcreteValues{};  // top, base, weight, width, depth, 4P, 7P
    double SteelPoleWeight = 0;
    double SteelPoleLength = 0;
    double DesignationForce = 0;  // kept from one preset to the next

    void Command1_Click();  // Ana Menüye Dön
    void Command2_Click();  // Bu Bölümü Kapat
    void Command3_Click();  // Not (steel)
    void Command4_Click();  // Not (concrete)
    void Option22_Click();  // network-pole layout
    void Option23_Click();  // transformer-pole layout
    void Timer1_Timer();    // concrete catalogue
    void Timer2_Timer();    // steel and transformer catalogues

    // Opened beside the pole calculator on the pole it chose.
    void PresetConcrete(bool lowVoltageLine, bool commonLine, const QString& designation);
    void PresetSteel(int iceZone, const QString& steelPole);

private:
    void openBeside(bool concrete);
    int selectedLength() const;
    int selectedZone() const;  // 0-3, -1 when none
    int selectedKind() const;  // the transformer pole kind, -1 when none
};
