#pragma once
#include "ui/form.h"

#include <array>

class QFrame;
namespace ui { class Results; }

// Kilograms of aluminium conductor for an overhead line: a low-voltage line
// of one to five wires, each of its own type, and a medium-voltage line of
// three wires of one type, over a number of equal spans.
class Form29 : public ui::Form {
    Q_OBJECT
public:
    Form29();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    QGroupBox *Frame1, *Frame2;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
    QLineEdit *Text11, *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6;
    ui::Label* Label16;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    QFrame *Line1, *Line2;

    void Command1_Click();  // HESAPLA, low-voltage line
    void Command2_Click();  // TEMİZLE, low-voltage line
    void Command3_Click();  // HESAPLA, medium-voltage line
    void Command4_Click();  // TEMİZLE, medium-voltage line
    void Command5_Click();  // Ana Menüye Dön (either tab)

private:
    // A wire of the low-voltage line: its conductor list, caption and mass.
    struct WireRow {
        QComboBox* list;
        ui::Label* caption;
        QLineEdit* mass;
    };
    // Shows the rows of wires 1 to `wires`, hides the others.
    void showWireRows(int wires);
    int wireCount() const;

    std::array<WireRow, 5> rows_{};
    std::array<QRadioButton*, 5> wireOptions_{};
    // The total per conductor type, in list order.
    std::array<QLineEdit*, 8> totals_{};
    ui::Results *lvResults_ = nullptr, *mvResults_ = nullptr;
};
