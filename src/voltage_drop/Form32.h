#pragma once
#include "cables/overhead_line_drop.h"
#include "ui/form.h"

#include <array>

namespace ui { class PaintedPicture; class PollingTimer; class ReportGuard; class Results; }

// Voltage drop of a low-voltage overhead line of copper, aluminium or twisted
// aerial cable; a section of the menus and a companion of the cable sizing.
class Form32 : public ui::Form {
    Q_OBJECT
public:
    Form32();
    void Form_Load() override;

    QGroupBox *Frame2, *Frame3;
    QRadioButton *Option3, *Option4, *Option7, *Option5, *Option6, *Option1, *Option10;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text6, *Text7;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    ui::PaintedPicture *Image2, *Image3;
    ui::PollingTimer *Timer1, *Timer2;
    QMenu *a, *aa, *aaa, *ghgfhgf;
    QAction *mn_güç, *mn_akım, *mn_uzunluk, *mn_alan, *mn_iletkenkesit, *mn_cokkesıt, *mn_cos, *mn_HPtoKW, *mn_GUCC;
    ui::ReportGuard* report_ = nullptr;
    // What "Hesapla" shows: the drop, the current, their verdicts and the report.
    ui::Results* results_ = nullptr;

    // The voltage read by the last calculation; the report prints it.
    double U = 0;
    // The coefficients of each case, kept by Timer2 for its list's selection.
    std::array<korvalis::cables::OverheadCoefficients, korvalis::cables::kOverheadCaseCount> Coefficients{};
    // The current of each case's last calculation.
    std::array<double, korvalis::cables::kOverheadCaseCount> CaseCurrent{};

    void Option_Click(QRadioButton* option);
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void mn_iletkenkesit_Click();
    void mn_cos_Click();
    void mn_HPtoKW_Click();

    // The case the options select, and its section list.
    korvalis::cables::OverheadConductor conductor() const;
    korvalis::cables::OverheadPhase phase() const;
    QComboBox* sectionList(int caseIndex) const { return sectionLists_[size_t(caseIndex)]; }

private:
    std::array<QComboBox*, korvalis::cables::kOverheadCaseCount> sectionLists_{};
};
