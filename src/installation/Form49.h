#pragma once
#include "ui/form.h"

namespace ui {
class ReportGuard;
class Results;
}

// General lighting of a room by the lumen method.
class Form49 : public ui::Form {
    Q_OBJECT
public:
    Form49();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    ui::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    QComboBox *Combo1, *Combo2, *Combo3;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QMenu* a;
    QAction* mn_uzunluk;

    // Values of the last calculation, read by the report.
    double ceiling = 0, wall = 0, floor = 0;  // reflectances, in tenths / 10
    double area = 0, h = 0, k = 0, n = 0, t = 0;

    void Command1_Click();  // Hesapla
    void Command2_Click();  // Ana Menüye Dön
    void Command3_Click();  // Temizle
    void Command4_Click();  // Rapor Ver
    void Command5_Click();  // Yansıtma Geçirme Katsayı Tablosu
    void mn_uzunluk_Click();

private:
    QLineEdit* input(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                     const QString& unit, int left, int top, int labelWidth);
    void selectDefaults();
    ui::ReportGuard* report_ = nullptr;
    ui::Results* results_ = nullptr;
};
