#pragma once
#include "cables/cable_ampacity.h"
#include "cables/cross_section.h"
#include "cables/widgets/calculator_parts.h"
#include "ui/form.h"

#include <optional>

namespace ui { class PaintedPicture; class PollingTimer; class ReportGuard; class Results; }

// The voltage drop of a chosen cable line in volts and per cent with its
// verdict against 5 %, and the heating check of the chosen section.
class Form24 : public ui::Form {
    Q_OBJECT
public:
    Form24();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame3, *Frame4;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9, *Option10;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    ui::Label *Label1, *Label5, *Label8, *Label12, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command11;
    ui::PaintedPicture *Image1, *Image2, *Image3;
    ui::PollingTimer *Timer2, *Timer3;
    QMenu *a, *aa, *aaaaa, *nbgdcfgd;
    QAction *mn_güç, *mn_gerilim, *mn_akım, *mn_uzunluk, *mn_alan, *mn_İletkenKesit, *mn_cokkesit, *mn_cos, *mn_HPtoKW,
        *mn_gucc, *mn_kesH, *mn_kabloakımduzelt;

    // Window-level values of the last "Hesapla"; the heating verdicts read the
    // currents only while checkedRun_ holds the run that wrote them.
    double Gerilim = 0;
    int ParelelSayisi = 0;
    double CuToprakta = 0, CuHavada = 0, AlToprakta = 0, AlHavada = 0;
    double ToprakAkimi = 0, CuHavaAkimi = 0, AlHavaAkimi = 0, GirilenAkim = 0;

    void Command1_Click();  // Hesapla
    void Command2_Click();  // Ana Menüye Dön
    void Command3_Click();  // Temizle
    void Command4_Click();  // Bu Bölümü Kapat
    void Command5_Click();  // Rapor Ver
    void Timer2_Timer();    // which heating lines are shown
    void Timer3_Timer();    // the heating verdicts

private:
    void buildMenus();
    void applyVoltage(const char* volts, bool editable, bool ac);
    void applyConductor(const char* k, bool editable, bool copperList);
    korvalis::cables::Phase phase() const;
    korvalis::cables::Known known() const;
    void calculate();

    ui::OptionRules rules_;
    ui::ReportGuard* report_ = nullptr;
    // What "Hesapla" shows: the drop, its verdict, the heating lines and what
    // the heating verdicts hold of the run; the inputs and options stay.
    ui::Results* results_ = nullptr;
    // The options of the last "Hesapla" that stored a check current; the
    // heating verdicts hold only while the window still has them.
    struct CheckedRun {
        korvalis::cables::Known known;
        korvalis::cables::Material material;
    };
    std::optional<CheckedRun> checkedRun_;
};
