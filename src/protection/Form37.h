#pragma once
#include "protection/cable_short_circuit.h"
#include "ui/form.h"
#include "ui/painted_picture.h"

namespace ui {
class ReportGuard;
class Results;
}

// Cable short circuit: the section, current or time a cable withstands
// (tab 0) and the minimum short-circuit current of a run against its
// breaker's magnetic trip current (tab 1), each with its report.
class Form37 : public ui::Form {
    Q_OBJECT
public:
    Form37();
    void Form_Load() override;

    ui::TabControl* SSTab1;
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label20;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    ui::PaintedPicture* Image1;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;
    QMenu *a, *bb, *b, *jljkljks;
    QAction *mn_gerilim, *mn_akım, *mn_uzunluk, *mn_alan, *mn_Kesit, *mn_cokkesıt;

    void Option1_Click();   // section mode
    void Option2_Click();   // current mode
    void Option7_Click();   // time mode
    void Command1_Click();  // Hesapla, tab 0
    void Command2_Click();  // Temizle, tab 0
    void Command4_Click();  // Rapor Ver, tab 0
    void Command5_Click();  // Not
    void Command6_Click();  // Hesapla, tab 1
    void Command7_Click();  // Temizle, tab 1
    void Command8_Click();  // Rapor Ver, tab 1
    void Command3_Click();  // Ana Menüye Dön
    void mn_kesit_Click();

private:
    korvalis::cablesc::Mode mode() const;
    void setMode(korvalis::cablesc::Mode mode);
    QLineEdit* minimumRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                          const QString& unit, int top, QWidget* tab);
    QComboBox* minimumList(const char* labelName, const QString& caption, const char* listName, const char* unitName,
                           const QString& unit, int top, QWidget* tab);

    // Kept by tab 0's calculation for its report.
    std::string insulation_, conductor_;
    double k_ = 0, iscAmperes_ = 0;
    // Kept by tab 1's calculation for its report.
    std::string conductor1_;
    double rho_ = 0, ksec_ = 0, kpar_ = 0, isKa_ = 0;
    ui::ReportGuard *report0_, *report1_;
    ui::Results *results0_, *results1_;
};
