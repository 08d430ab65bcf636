#pragma once
#include "ui/form.h"

#include <array>

namespace ui { class Results; }

// The results of the small transformer design: windings, core and
// laminations, and the bobbin cutting pattern. It computes nothing; the
// design window fills its 33 boxes.
class Form4 : public ui::Form {
    Q_OBJECT
public:
    Form4();
    void Form_Load() override;

    // Text1 .. Text33, all read-only.
    std::array<QLineEdit*, 34> Text{};  // Text[1] is Text1; Text[0] is unused
    ui::CommandButton *Command1, *Command2;
    QAction *mn_gerilim, *mn_Akım, *mn_güc, *mn_uzunluk, *mn_alan;
    // The 33 boxes as the design window's calculation: a design that fails
    // leaves no results of an earlier one here.
    ui::Results* designResults = nullptr;

    void Command1_Click();  // Bu Bölümü Kapat
    void Command2_Click();  // Temizle

private:
    void resultColumn(const std::initializer_list<int>& boxes, int left, int width);
    void bobbinPattern(int top);
};
