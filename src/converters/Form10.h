#pragma once
#include "converters/widgets/conversion_page.h"
#include "ui/form.h"

#include <memory>
#include <vector>

namespace ui { class PollingTimer; }

// The quantity converter: resistance, capacitance, inductance, current,
// voltage and power between their decimal prefixes, one tab per quantity
// (the tab numbers are what the companion openers select).
class Form10 : public ui::Form {
    Q_OBJECT
public:
    Form10();
    ~Form10() override;
    void Form_Load() override;

    ui::TabControl* SSTab1;
    QLineEdit *Text1, *Text5, *Text10, *Text14, *Text19, *Text23;
    QLineEdit *Text2, *Text3, *Text4, *Text28, *Text29;  // resistance rows
    QLineEdit *Text6, *Text7, *Text8, *Text9;            // capacitance
    QLineEdit *Text11, *Text12, *Text13;                 // inductance
    QLineEdit *Text15, *Text16, *Text17, *Text18;        // current
    QLineEdit *Text20, *Text21, *Text22;                 // voltage
    QLineEdit *Text24, *Text25, *Text26, *Text27;        // power
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9,
        *Option10, *Option11, *Option12, *Option13, *Option14, *Option15, *Option16, *Option17, *Option18,
        *Option19, *Option20, *Option21, *Option22, *Option23, *Option24, *Option25, *Option26;
    ui::Label *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;  // the chosen unit of each tab
    ui::CommandButton *Command1, *Command2, *Command3;
    ui::PollingTimer* Timer1;

    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void PowerKind_Click(int kind);  // Option22_Click, Option23_Click, Option24_Click

private:
    struct Page {
        QLineEdit* input;
        QList<QRadioButton*> units;
        ui::Label* chosen;
        QList<QLineEdit*> results;
    };
    Page buildPage(int tab, const char* input, const char* design, std::vector<const char*> options,
                   const char* chosenLabel, std::vector<const char*> results, int top);

    std::vector<std::unique_ptr<ui::ConversionPage>> pages_;
};
