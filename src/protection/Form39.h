#pragma once
#include "protection/lv_short_circuit.h"
#include "ui/form.h"
#include "ui/painted_picture.h"

namespace ui { class Results; }

// Low-voltage three-phase short circuit: the currents at the start and the
// end of a cable line fed by a transformer, and whether the phase and the
// neutral conductor withstand them for the fuse's clearing time.
class Form39 : public ui::Form {
    Q_OBJECT
public:
    Form39();
    void Form_Load() override;

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text8, *Text9, *Text10, *Text11;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
    QGroupBox *Frame1, *Frame2;
    ui::PaintedPicture *Image1, *Image2, *Image3, *Image4, *Image5, *Image6;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QMenu *a, *b, *c, *çjkhfgd;
    QAction *mn_guc, *mn_gerilim, *mn_akım, *mn_uzunluk, *mn_alan, *mn_iletkenkesit, *mn_cokkesıt, *mn_gucc;

    void Command1_Click();  // Hesapla
    void Command3_Click();  // start-of-line check
    void Command4_Click();  // end-of-line check
    void Command5_Click();  // Temizle
    void Command2_Click();  // Ana Menüye Dön

    // The values of the last complete calculation and of the checks (kept
    // through "Temizle"; a failed "Hesapla" leaves them as they were).
    korvalis::lvsc::Values values;
    double smin = 0;

private:
    QLineEdit* inputRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                        const QString& unit, int top);
    QComboBox* listRow(const char* labelName, const QString& caption, const char* listName, int top);
    QGroupBox* checkFrame(const char* frameName, const char* labelName, const char* boxName, const char* buttonName,
                          const char* arrow, const char* tick, const char* cross, int top);
    static void showVerdict(korvalis::Verdict v, QWidget* tick, QWidget* cross);

    ui::Results *results_, *startCheck_, *endCheck_;
};
