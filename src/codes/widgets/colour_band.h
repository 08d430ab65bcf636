#pragma once
#include "codes/band_colours.h"
#include "ui/form.h"

#include <QColor>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

namespace ui { class Results; }

// The pieces every colour-band window draws with: a band rectangle, the
// resistor body behind the bands, the arrow and unit glyphs of the results
// grid, and the parts shared by the band readers.
namespace ui {

// A solid-filled upright band with a thin dark outline. Its fill colour is
// its back colour (ui::backColor reads it).
class ColourBand : public QWidget {
    Q_OBJECT
public:
    explicit ColourBand(QWidget* parent = nullptr);
protected:
    void paintEvent(QPaintEvent* e) override;
};

// Fills a band with the display colour of a table colour and shows it; a
// colour that is not drawn ("RENKSİZ") hides the band.
void paintBand(ColourBand* band, korvalis::BandColour colour);
// Fills a band without touching its visibility.
void fillBand(ColourBand* band, korvalis::BandColour colour);
QColor displayColour(korvalis::BandColour colour);

// The resistor body with bent leads, drawn on a transparent background; the
// bands stand over its body.
class ResistorPicture : public QWidget {
    Q_OBJECT
public:
    explicit ResistorPicture(QWidget* parent = nullptr);
protected:
    void paintEvent(QPaintEvent* e) override;
};

// A blue arrow pointing right.
class ArrowPicture : public QWidget {
    Q_OBJECT
public:
    explicit ArrowPicture(QWidget* parent = nullptr);
protected:
    void paintEvent(QPaintEvent* e) override;
};

// The results grid of a band reader: three columns (base unit, thousands,
// millions) of three rows (nominal, minimum, maximum), each box with its row
// caption above it and its unit glyph after it, arrows between the columns.
struct BandGridLayout {
    int columnLeft[3];
    int boxTop[3];
    int arrowLeft[2];
    const char* labelNames[3][3];   // [column][row]
    const char* rowCaptions[3];     // "Direnç Değeri", ...
    const char* unitNames[3][3];    // [column][row]
    const char* unitTexts[3];       // "Ω", "kΩ", "MΩ"
};
struct BandGrid {
    QLineEdit* boxes[3][3];         // [column][row]: Text4..Text12
};
BandGrid buildBandGrid(Form* form, const BandGridLayout& layout);

// One band position of a reader: its list, its rectangle and what it offers.
struct BandList {
    QComboBox* list = nullptr;
    ColourBand* band = nullptr;
    korvalis::BandOffer offer{};
};
QComboBox* addBandList(Form* form, const char* name, int left, int top, korvalis::BandOffer offer);

// The common part of the band readers: draw the chosen bands, read them by the
// band reading rule, write the grid and the tolerance box, keep the texts.
class BandSetReader {
public:
    std::vector<BandList> digits;
    BandList multiplier;
    BandList tolerance;
    std::vector<ColourBand*> extraBands;  // further bands of the window, shown and hidden with the rest
    BandGrid grid{};
    QLineEdit* toleranceBox = nullptr;
    // What a reading shows: the grid, the tolerance box, the bands.
    Results* results = nullptr;

    // The texts of the last calculation; they survive "Temizle".
    korvalis::BandReading last;

    void hideBands() const;
    void selectFirstEntries() const;
    // "Hesapla": shows every band, draws them, runs `beforeValues` (the
    // window's further bands), then reads the values and writes the results.
    // Throws CalcError (a list with nothing chosen).
    void read(const std::function<void()>& beforeValues = {});
    // read(more) as a calculation: a failure puts the results back as the
    // fresh window showed them, then shows "RENKLERİ SEÇİNİZ...".
    bool calculate(const std::function<void()>& more = {});
    // "Temizle": puts the results back as on a fresh window, selects position 0.
    void clear() const;
};

// A band reader window: the resistor picture with one band rectangle per
// band, a caption and a list over each band, "Hesapla", the results grid, the
// tolerance box, "Temizle" and "Ana Menüye Dön". The layout gives every
// control's name and place in twips; the window adds what is its own.
struct BandSlot {
    const char* shape;   // "Shape1"
    int shapeLeft;
    const char* label;   // caption over the list
    const char* caption;
    const char* list;    // "Combo1"
    int listLeft;
    korvalis::BandOffer offer;
};
struct BandReaderLayout {
    int pictureLeft, pictureTop, bandTop, labelTop, listTop;
    std::vector<BandSlot> digits;
    BandSlot multiplier;
    BandSlot tolerance;
    std::vector<BandSlot> extra;  // drawn with the others, read by the window itself
    QRect calculate;              // "Hesapla" (Command1)
    BandGridLayout grid;
    const char* toleranceLabel;   // "Tolerans Değeri"
    QRect toleranceLabelRect;
    const char* toleranceBox;     // "Text1"
    QRect toleranceBoxRect;
    QRect clear;                  // "Temizle" (Command3)
    QRect back;                   // "Ana Menüye Dön" (Command2)
};

class BandReaderForm : public Form {
    Q_OBJECT
public:
    BandReaderForm(const QString& name, const QString& caption, int clientWidthTwips, int clientHeightTwips,
                   const BandReaderLayout& layout);

    // Hides the bands, sets the tooltips, selects position 0 in every list.
    void Form_Load() override;

    ResistorPicture* Image1;
    CommandButton *Command1, *Command2, *Command3;
    QLineEdit *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;

    virtual void Command1_Click();  // "Hesapla"
    void Command2_Click();          // "Ana Menüye Dön"
    virtual void Command3_Click();  // "Temizle"

    // The texts of the last calculation.
    const korvalis::BandReading& lastReading() const { return reader_.last; }

protected:
    // What a window shows of a reading beyond the grid, the tolerance box and
    // the bands goes back to the fresh window's look here.
    virtual void clearOwnResults() {}

    // Lists, bands and captions in band order (the extra bands last).
    QList<QComboBox*> lists_;
    QList<ColourBand*> bands_;
    QList<Label*> captions_;
    Label* toleranceLabel_;
    QLineEdit* toleranceBox_;
    BandSetReader reader_;
};

} // namespace ui
