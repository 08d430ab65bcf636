#pragma once
#include "conductors/pull_tables.h"
#include "ui/form.h"

#include <array>
#include <optional>

namespace ui {
class PictureBox;
class PollingTimer;
class Results;
}

// The pole calculator: the top force of one to six overhead lines on a pole,
// for a concrete and a steel pole, with the standard pole for each.
class Form56 : public ui::Form {
    Q_OBJECT
public:
    Form56();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;  // line count
    QRadioButton *Option7, *Option8;                                          // line type
    QRadioButton *Option9, *Option10, *Option11, *Option12;                   // ice zone
    QRadioButton *Option13, *Option14;                                        // break case
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5;                     // angle labels, lines 2-6
    ui::Label *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;          // conductor labels, lines 1-6
    ui::Label *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;                     // angles of lines 2-6
    QComboBox *Combo6, *Combo7, *Combo8, *Combo9, *Combo10, *Combo11;          // conductors of lines 1-6
    QComboBox *Combo12, *Combo13;                                              // standard top forces
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    ui::PictureBox* Picture1;
    ui::PollingTimer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5;
    QMenu* a;
    QAction* mn_trigonometri;

    // Per line k = 1..6 (index 0 unused): what the pull tables last wrote.
    std::array<double, 7> LinePull{};
    std::array<double, 7> LineBreakFactor{};
    double TopForce = 0;
    double SteelTopForce = 0;

    void LineCount_Click(int lines);  // Option1_Click ... Option6_Click
    void Option7_Click();  // low-voltage line: fills the conductor lists
    void Option8_Click();  // common line
    void Command1_Click();  // HESAPLA
    void Command2_Click();  // Temizle
    void Command3_Click();  // Ana Menüye Dön
    void Command4_Click();  // concrete pole information
    void Command5_Click();  // steel pole information
    void Command6_Click();  // Not
    void Timer1_Timer();  // low-voltage pulls, lines 1-6
    void Timer2_Timer();  // common-line pulls, lines 1-3
    void Timer3_Timer();  // common-line pulls, lines 4-6
    void Timer4_Timer();  // concrete pole designation
    void Timer5_Timer();  // steel pole designation

    int lineCount() const;
    int iceZone() const;  // 1-4, 0 when none is selected
    std::array<QComboBox*, 6> conductorLists() const { return {Combo6, Combo7, Combo8, Combo9, Combo10, Combo11}; }
    std::array<QComboBox*, 5> angleLists() const { return {Combo1, Combo2, Combo3, Combo4, Combo5}; }

private:
    void applyPulls(bool common, int firstLine, int lastLine);
    void fillConductorLists(bool common);
    void drawRays(int lines);
    void drawRings();
    void printAngleLabel(double angle, const QString& text);
    void printAngleLabels(int lines);
    void chooseStandardForces();
    void startDesignations();
    void designation(QComboBox* list, QLineEdit* box, QPushButton* info, bool concrete);
    void forgetPoleNames();
    void withdrawPoles();

    // The line type and ice zone the shown forces were computed with; the
    // pole names and the presets of the information tables belong to them.
    struct Computed {
        korvalis::conductors::LineType type;
        int iceZone;
    };
    std::optional<Computed> computed_;
    ui::Results* results_ = nullptr;
};
