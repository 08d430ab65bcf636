#pragma once
#include "ui/form.h"

namespace ui { class ReportGuard; }

// One flat's installed power from its appliances; closing hands the total to
// the load schedule as the next flat.
class Form45 : public ui::Form {
    Q_OBJECT
public:
    Form45();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    QListWidget* List1;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;

    double linePower = 0;
    double flatTotal = 0;

    void Command1_Click();  // Listeye Ekle
    void Command2_Click();  // Bu Bölümü Kapat: hands the flat over
    void Command3_Click();  // Not
    void Command4_Click();  // Hesabı Sil
    void Command5_Click();  // Rapor Ver

private:
    ui::ReportGuard* report_ = nullptr;
};
