#pragma once
#include "cables/widgets/calculator_parts.h"
#include "ui/form.h"

#include <map>

namespace ui { class PaintedPicture; class PollingTimer; class ReportGuard; class Results; }

// The correction factors of the current-carrying capacity: from the load
// current, the laying (in air or in the ground), the temperature, the soil's
// thermal resistivity and the grouping, the capacity the cable must have.
class Form52 : public ui::Form {
    Q_OBJECT
public:
    Form52();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9,
        *Option10, *Option11, *Option12, *Option13, *Option14, *Option15, *Option16, *Option17, *Option18, *Option19,
        *Option20;
    QLineEdit *Text1, *Text2;
    QComboBox *Combo1, *Combo2, *Combo3;
    ui::Label *Label1, *Label5, *Label6;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    ui::PaintedPicture* Image1;
    std::map<int, ui::PaintedPicture*> Images;  // Image2 to Image40 by number
    ui::PollingTimer* Timer1;
    QMenu* a;
    QAction* mn_akım;

    // Window-level values of the last "Hesapla" (and the insulation option).
    QString IzalasyonMaddesi;
    double KabloSayisi = 0, SicaklikFaktoru = 0, SerimFaktoru = 0, IsilDirencFaktoru = 0, ToplamFaktor = 0;
    QString SerimAciklamasi, KabloMesafesi;

    void Command1_Click();  // Hesapla
    void Command2_Click();  // Toprak Isıl Direnç Tablosu
    void Command3_Click();  // Ana Menüye Dön
    void Command4_Click();  // Temizle
    void Command5_Click();  // Rapor Ver
    void Command6_Click();  // Bu Bölümü Kapat
    void Timer1_Timer();

private:
    void buildPanels();
    void showGround(bool ground);
    void fillTemperatures(bool xlpe);
    void showCores(bool single);
    void setSpacings(int laying);
    QRadioButton* wrapped(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent);

    ui::OptionRules rules_;
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
};
