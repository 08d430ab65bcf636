#pragma once
#include "cables/cable_ampacity.h"
#include "cables/cross_section.h"
#include "cables/widgets/calculator_parts.h"
#include "ui/form.h"
#include "cables/overhead_line_drop.h"

#include <array>

namespace ui { class PaintedPicture; class PollingTimer; class ReportGuard; class Results; }

// The cable and conductor cross-section calculator: the section that keeps
// the voltage drop within the limit, then live checks of the standard cables
// chosen on the result tabs (capacity, heating, voltage drop) or, for
// overhead lines, of the aluminium conductor and the aerial cable; the fuse
// panel of the viewer and a text report.
class Form31 : public ui::Form {
    Q_OBJECT
public:
    Form31();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9,
        *Option10, *Option11, *Option12;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text7, *Text12, *Text13, *Text14;
    QComboBox *Combo1, *Combo13, *Combo14, *Combo15, *Combo16, *Combo17;
    ui::Label *Label1, *Label5, *Label8, *Label66, *Label67;
    ui::Label *Label68, *Label70, *Label71, *Label72, *Label75, *Label76, *Label77, *Label79;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11;
    ui::PaintedPicture *Image1, *Image2, *Image3, *Image4, *Image5;
    ui::TabControl *SSTab1, *SSTab2, *SSTab3;
    ui::PollingTimer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6;
    QMenu *a, *aa, *aaa;
    QAction *mn_güç, *mn_gerilim, *mn_akım, *mn_uzunluk, *mn_alan, *mn_Cos, *mn_HPtoKW, *Mn_GUCC, *mn_gerd,
        *mn_kabloakımduzelt, *mn_havai;

    // One cable tab: its two size lists and the lines the live checks write.
    struct CableTab {
        korvalis::cables::Cores cores;
        bool singlePhase;
        QComboBox *copper, *aluminium;
        ui::Label *section, *demand, *soil, *air, *soilVerdict, *airVerdict, *dropVerdict;
        QLineEdit* drop;
    };
    // SSTab1 tabs 0, 1, then SSTab2 tabs 0, 1, 2.
    std::array<CableTab, 5> cableTabs;

    // What the cable-data timers keep per list (0 until first written).
    struct CableValues {
        double soil = 0, air = 0, r = 0, x = 0;
    };

    // Window-level values of the last "Hesapla".
    double Gerilim = 0;
    int ParelelSayisi = 0;
    double DusumLimiti = 0;
    QString DusumLimitiText;  // the limit as "Hesapla" read it, for the verdict captions
    std::array<CableValues, 5> Copper, Aluminium;
    double TanFi = 0;

    void Command1_Click();   // Hesapla
    void Command3_Click();   // Temizle
    void Command2_Click();   // Ana Menüye Dön
    void Command8_Click();   // Bu Bölümü Kapat
    void Command9_Click();   // Sigorta Değeri Hesapla
    void Command10_Click();  // Rapor Ver
    void Timer1_Timer();     // overhead line check
    void Timer2_Timer();     // copper cable data
    void Timer3_Timer();     // copper heating check
    void Timer4_Timer();     // aluminium cable data
    void Timer5_Timer();     // aluminium heating check
    void Timer6_Timer();     // voltage drop of the chosen cables
    void mn_cos_Click();
    void mn_HPtoKW_Click();

private:
    void buildCableTab(int index, ui::TabControl* tabs, int page, const char* const names[11]);
    void buildOverheadTabs();
    void buildMenus();
    void applyVoltage(const char* volts, bool editable, bool ac);
    void applyConductor(const char* k, bool editable);
    void setCableMode(bool cable);
    korvalis::cables::Phase phase() const;
    korvalis::cables::Known known() const;
    bool copper() const { return Option7->isChecked(); }
    void cableDataTick(korvalis::cables::Material material);
    void heatingTick(korvalis::cables::Material material);
    void searchLists(bool singlePhase, korvalis::cables::Material material, double section);
    void chooseOverhead(bool singlePhase);
    const CableTab* tabOnTop() const;
    int tabOnTopIndex() const;
    void fillFusePanel();

    ui::OptionRules rules_;
    ui::VoltageOptions voltages_;
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
    double lastSection_ = 0;  // the computed section of the last "Hesapla"

    // Overhead-line coefficients of the chosen conductor and aerial cable.
    korvalis::cables::OverheadCoefficients aac_, alpek_;

    // Fuse panel values of the last press.
    double AsiriAkimKatsayisi = 0, ToplamTopraktaAkim = 0, ToplamHavadaAkim = 0;
    QString IhtiyacAkimi;
};
