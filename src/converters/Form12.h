#pragma once
#include "converters/widgets/conversion_page.h"
#include "ui/form.h"

#include <memory>
#include <vector>

namespace ui { class PollingTimer; }

// The unit converter: length, area, volume, mass and energy in every unit of
// their kind, magnetic flux density and flux between their MKS and CGS units
// (the tab numbers are what the companion openers select), and the distance
// between two points.
class Form12 : public ui::Form {
    Q_OBJECT
public:
    Form12();
    ~Form12() override;
    void Form_Load() override;

    ui::TabControl* SSTab1;
    // Input boxes of the tabs 0..6.
    QLineEdit *Text1, *Text14, *Text25, *Text36, *Text44, *Text56, *Text54;
    // The chosen unit of the tabs 0..4.
    ui::Label *Label2, *Label8, *Label10, *Label15, *Label22;
    // Unit options and result boxes of the tabs 0..4, top to bottom.
    QList<QRadioButton*> LengthOptions, AreaOptions, VolumeOptions, MassOptions, EnergyOptions;  // Option1.., Option13.., Option23.., Option33.., Option38..
    QList<QLineEdit*> LengthResults, AreaResults, VolumeResults, MassResults, EnergyResults;       // Text2.., Text15.., Text26.., Text37.., Text45..
    // Magnetic flux density (tab 5) and magnetic flux (tab 6).
    QRadioButton *Option80, *Option81, *Option78, *Option79;
    QLineEdit *Text55, *Text53;
    ui::Label *Label26, *Label25, *Label24, *Label23;
    ui::CommandButton *Command1, *Command2, *Command3;
    QAction* mn_KoordinatMesafe;
    ui::PollingTimer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer8;

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer8_Timer();
    void Command1_Click();
    void Command2_Click();
    void mn_KoordinatMesafe_Click();

protected:
    void placeOnFirstShow() override;

private:
    struct TableTab {
        int frameTop, rowTop, resultLeft, frameWidth;
        const char *frame, *frameCaption, *input, *design, *chosen, *valueLabel, *chosenCaptionLabel, *resultsLabel;
        int firstOption, firstResult;
        std::vector<int> optionNumbers;  // where the numbering is not consecutive
    };
    void buildTableTab(int tab, const TableTab& t);
    void buildMagneticTab(int tab, const char* frameName, const char* input, const char* result,
                          const char* inputLabel, const char* resultLabel, const char* firstOption,
                          const char* secondOption);

    std::unique_ptr<ui::ConversionPage> pages_[7];
};
