#pragma once
#include "ui/form.h"

#include <functional>
#include <optional>

namespace ui {
class PaintedPicture;
class PollingTimer;
class ReportGuard;
}
namespace installation { class ExtentListBox; }

// Installed and demand power with its load schedule: loads of a dwelling
// building or a facility are added one by one, each turned into a demand by
// its rule, and the totals, demand factor and apparent power follow.
class Form44 : public ui::Form {
    Q_OBJECT
public:
    Form44();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9;
    QRadioButton *Option10, *Option11;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    ui::Label *Label10, *Label11, *Label12, *Label13;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    ui::CommandButton *Command1, *Command2, *Command4, *Command5, *Command6, *Command7, *Command8;
    installation::ExtentListBox* List1;
    ui::PaintedPicture *Image1, *Image2, *Image3, *Image4;
    ui::PollingTimer* Timer1;
    QMenu *a, *b;
    QAction *mn_guc, *mn_Daire, *mn_cos;

    // Window-level state of the schedule.
    QString buildingType;
    int flatLimit = 0;
    int flatsAdded = 0;
    int lightingCount = 0, socketCount = 0;
    double elevatorCount = 0;
    double percentFactor = 0;
    double totalInstalled = 0, totalDemand = 0;
    int maxItemWidth = 0;

    void Option1_Click();
    void Option2_Click();
    void Option4_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Timer1_Timer();
    void Command1_Click();  // Gücü Listeye Ekle
    void Command2_Click();  // Eşzamanlılık Faktörleri
    void Command4_Click();  // Ana Menüye Dön
    void Command5_Click();  // Hesabı Sil
    void Command6_Click();  // Bu Değere Göre Jeneratör Bölümünü Aç
    void Command7_Click();  // NOT
    void Command8_Click();  // Rapor Ver
    void mn_guc_Click();
    void mn_Daire_Click();
    void mn_cos_Click();

private:
    // A load ready to be added: its sentence, the boxes it gives, and the
    // counts and options it uses up. Built in full before anything changes.
    struct Entry {
        QString item;
        double installed = 0, demand = 0;
        QString installedText, demandText, factorText, apparentText;
        std::function<void()> useUp;
    };
    std::optional<Entry> prepareEntry();
    void addEntry(const Entry& e);
    void fillKinds(int load);
    void stopAt(QRadioButton* used, QRadioButton* next);

    ui::ReportGuard* report_ = nullptr;
};
