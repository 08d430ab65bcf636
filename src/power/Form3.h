#pragma once
#include "ui/form.h"

// Small transformer design: from the wanted power, the voltages and the
// material values it computes the windings, the core and the bobbin, and
// shows them in the results window.
class Form3 : public ui::Form {
    Q_OBJECT
public:
    Form3();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text10;
    ui::CommandButton *Command1, *Command2, *Command3, *Command4;
    QAction *mn_gerilim, *mn_güc, *mn_uzunluk, *mn_Akı;

    void Option1_Click();   // flux density not known: 7000 gauss at 50 Hz
    void Option2_Click();
    void Option3_Click();   // quality factor not known: 1.5
    void Option4_Click();
    void Command1_Click();  // HESAPLA
    void Command2_Click();  // Ana Menüye Dön
    void Command4_Click();  // Temizle

private:
    QLineEdit* inputRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                        const QString& unit, int top, int captionHeight, QWidget* parent = nullptr);
};
