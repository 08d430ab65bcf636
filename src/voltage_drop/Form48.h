#pragma once
#include "ui/form.h"

#include <QString>
#include <array>
#include <optional>
#include <string>

namespace ui { class PaintedPicture; class PollingTimer; class Results; }

// Protective conduit sizing: PVC conduits for NYA conductors from a table, and
// the conduit diameter for a list of cables; a section of the menus only.
class Form48 : public ui::Form {
    Q_OBJECT
public:
    Form48();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16;
    QComboBox* Combo1;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    ui::PaintedPicture *Image1, *Image2, *Image3, *Image4;
    QGroupBox* Frame1;
    QRadioButton *Option1, *Option2;
    QListWidget* List1;
    ui::CommandButton *Command1, *Command2, *Command3;
    ui::PollingTimer* Timer1;
    QMenu *a, *b, *hkjkhsd;
    QAction *mn_uzunluk, *mn_alan, *mn_kesit, *mn_cokkesıt, *mn_cap;

    // The sum of the squared outer diameters of the listed cables, and the
    // square of the last one (mm²).
    double SumOfSquares = 0;
    double LastSquare = 0;

    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void mn_kesit_Click();
    void mn_cap_Click();

private:
    // What "Hesapla" shows: the conduit diameter in inches and centimetres.
    // The list of cables is what the user entered, and stays.
    ui::Results* results_ = nullptr;
    // The sizes of the shown section as text, made again only when the
    // section or the decimal symbol changes.
    std::array<QString, 4> sizeTexts_;
    std::optional<int> sizeRow_;
    std::string sizeDecimal_;
};
