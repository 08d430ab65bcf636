#pragma once
#include "codes/widgets/colour_band.h"
#include "ui/form.h"

namespace ui { class PaintedPicture; }

// Resistor colour finder: paints the bands of a typed value in ohms for a
// four-, five- or six-band resistor, with the chosen tolerance and
// temperature coefficient.
class Form6 : public ui::Form {
    Q_OBJECT
public:
    Form6();
    void Form_Load() override;

    // What the menus that open the finder set after it is visible, for 4, 5
    // or 6 bands: the band-count option, the "%5" tolerance option and, for
    // six bands, the first temperature-coefficient option, in this order,
    // each selected so that its handler runs; the caption then names the
    // band count.
    static void Preset(int bands);

    QGroupBox *Frame1, *Frame2, *Frame3;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;   // tolerance
    QRadioButton *Option6, *Option7, *Option8;                       // band count
    QRadioButton *Option9, *Option10, *Option11, *Option12, *Option13, *Option14, *Option15;  // temperature
    ui::PaintedPicture *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8;
    QLabel* Image9;
    ui::Label* Label1;
    QLineEdit* Text1;
    ui::ResistorPicture* Image1;
    ui::ColourBand *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6;
    ui::CommandButton *Command2, *Command3;
    QMenu* a;
    QAction* mn_direnç;

    void Text1_Change();
    void Option7_Click();
    void Option6_Click();
    void Option8_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bandCountSelected(int bandCount);
    // The caption and the longest value of the band count.
    void nameBandCount(int bandCount);
    void paintValueBands(int bandCount);
    void hideAllBands();
    QList<QRadioButton*> temperatureOptions() const;
    QList<ui::PaintedPicture*> temperaturePictures() const;
};
