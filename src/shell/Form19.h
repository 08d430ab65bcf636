#pragma once
#include "ui/form.h"

namespace ui { class PollingTimer; }

// The About window: the product's name, the version, how often the program
// has run, and a credit text that types itself out; a click on the text
// writes a mail to the project.
class Form19 : public ui::Form {
    Q_OBJECT
public:
    Form19();
    void Form_Load() override;

    ui::Label *Label1, *Label2, *Label3, *Label4;
    ui::CommandButton* Command1;
    ui::PollingTimer* Timer1;

    void Timer1_Timer();
    void Label1_Click();
    void Command1_Click();  // "Ana Menüye Dön"

    // The whole credit text, as it stands once typed out.
    static QString creditText();
    static QString contactAddress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int typed_ = 0;  // characters typed so far
};
