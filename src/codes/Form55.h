#pragma once
#include "ui/form.h"

#include <optional>

namespace ui { class PaintedPicture; class Results; }

// Reads the code printed on a surface-mount resistor.
class Form55 : public ui::Form {
    Q_OBJECT
public:
    Form55();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    ui::PaintedPicture* Image4;
    ui::Label *Image1, *Image2, *Image3;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    ui::Results* results_ = nullptr;
    // The tolerance percent of the code last shown.
    std::optional<int> tolerance_;
};
