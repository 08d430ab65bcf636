#pragma once
#include "ui/form.h"

#include <optional>

namespace ui { class Results; }

// Medium-voltage three-phase short circuit: network, power transformer,
// the power lines listed in the line-entry window and a customer
// transformer; currents at three points, the far-from-generator check, the
// peak factor, the impulse current and the breaking power.
class Form41 : public ui::Form {
    Q_OBJECT
public:
    Form41();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
    QLineEdit *Text11, *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21;
    QListWidget* List1;
    ui::Label *Label13, *Label14, *Label26;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;

    void Command1_Click();  // start a new line list
    void Command2_Click();  // Hesapla
    void Command3_Click();  // impulse current
    void Command5_Click();  // Temizle
    void Command4_Click();  // Ana Menüye Dön

private:
    void calculate();  // the steps of "Hesapla"
    QLineEdit* inputRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                        const QString& unit, int top, QWidget* frame);
    QLineEdit* resultRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                         const QString& unit, int top, bool readOnly = true);

    // The medium voltage (kV) and the network power (MVA) the line list was
    // started with; none before the first list and after "Temizle".
    struct ListStart {
        double voltage, power;
    };
    std::optional<ListStart> list_;
    std::optional<double> ik1_;     // the current at the distribution centre of the last calculation
    ui::Results* results_;          // of "Hesapla", the impulse current included
    ui::Results* impulse_;          // of the impulse current alone
};
