/*
 * Reads a capacitor's colour bands and shows its value, tolerance, working voltage and temperature
 * coefficient. The user picks one of four body types and a four- or five-band count, then a colour
 * in each list. Hesapla passes the chosen rows to ReadCapacitorColours and writes the value in pF,
 * nF, µF and F. typeChosen swaps which lists stand at bands C and E and enables controls per type,
 * and the polling timer then adjusts them per band count. The tolerance and temperature buttons
 * take the pF box as their input, so they need an earlier reading. Each calculation owns a Results
 * group naming the boxes it writes.
 */
#include "codes/Form18.h"

#include "codes/band_colours.h"
#include "codes/capacitor_colour_code.h"
#include "common/calc_error.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QPainter>
#include <QPainterPath>

KORVALIS_REGISTER_FORM(Form18);

namespace {

using korvalis::BandColour;

// Turns a band colour into the colour the pictures paint, by passing the displayColour of its
// BandColourInfo row through ui::vbColor.
QColor bandColour(BandColour c) { return ui::vbColor(korvalis::BandColourInfo(c).displayColour); }

// The sample bands of the explanation, A to F: 10 000 pF, ±20 %, 200 V, -33 ppm.
const BandColour kSample[] = {BandColour::Brown, BandColour::Black, BandColour::Orange,
                              BandColour::Black, BandColour::Red,   BandColour::Brown};

// Centres the letter in a 16×16 box around the given point, so callers pass the letter's centre.
// The pen is reset to black each time because the painters leave a grey pen set.
void letterAt(QPainter& p, const QPointF& at, char letter) {
    p.setPen(Qt::black);
    p.drawText(QRectF(at.x() - 8, at.y() - 8, 16, 16), Qt::AlignCenter, QString(QLatin1Char(letter)));
}

// Every painter sets a thick grey pen for the leads first and then this thin dark pen, so the
// body's outline is drawn only after the leads.
void outlineBody(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
}

// Polyester: an upright dipped body, bands from the top, leads at the bottom.
void paintPolyester(QPainter& p, const QRectF& r) {
    // The body is 48 wide and 120 tall, centred in the cell. Both leads stop 40 above the cell
    // bottom, which keeps them clear of the type name that paintExplanation writes from 34 to 18
    // above the bottom.
    const QRectF body(r.center().x() - 24, r.top() + 10, 48, 120);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.drawLine(QPointF(body.left() + 14, body.bottom()), QPointF(body.left() + 14, r.bottom() - 40));
    p.drawLine(QPointF(body.right() - 14, body.bottom()), QPointF(body.right() - 14, r.bottom() - 40));
    outlineBody(p);
    p.setBrush(QColor(70, 120, 200));
    p.drawRoundedRect(body, 10, 10);
    // Five 14-high bands on a 20 pitch start 12 below the body top. The last one (i = 4) spans
    // top+92 to top+106, inside the 120-high body. Letters A to E sit 12 to the right, and no F is
    // drawn for this type.
    for (int i = 0; i < 5; ++i) {
        const QRectF band(body.left() + 1, body.top() + 12 + i * 20, body.width() - 2, 14);
        p.fillRect(band, bandColour(kSample[i]));
        letterAt(p, QPointF(body.right() + 12, band.center().y()), static_cast<char>('A' + i));
    }
}

// Axial ceramic: a body lying between two leads, bands from the left.
void paintCeramic(QPainter& p, const QRectF& r) {
    // A 100×40 body lies 40 below the cell top, and the leads run level with its centre out to 4
    // px from each side of the cell.
    const QRectF body(r.center().x() - 50, r.top() + 40, 100, 40);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.drawLine(QPointF(r.left() + 4, body.center().y()), QPointF(body.left(), body.center().y()));
    p.drawLine(QPointF(body.right(), body.center().y()), QPointF(r.right() - 4, body.center().y()));
    outlineBody(p);
    p.setBrush(QColor(200, 190, 140));
    p.drawRoundedRect(body, 12, 12);
    // Six 8-wide bands on a 13 pitch start 14 in from the left. The last one spans left+79 to
    // left+87 of the 100-wide body. The letters sit 12 below the body.
    for (int i = 0; i < 6; ++i) {
        const QRectF band(body.left() + 14 + i * 13, body.top() + 1, 8, body.height() - 2);
        p.fillRect(band, bandColour(kSample[i == 5 ? 5 : i]));
        letterAt(p, QPointF(band.center().x(), body.bottom() + 12), static_cast<char>('A' + i));
    }
}

// Disc ceramic: a disc on two leads, bands across its top.
void paintDisc(QPainter& p, const QRectF& r) {
    // The leads start 5 above the disc's bottom edge. Because the ellipse is painted after them,
    // their upper ends are hidden under the disc.
    const QRectF disc(r.center().x() - 40, r.top() + 20, 80, 80);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.drawLine(QPointF(disc.center().x() - 15, disc.bottom() - 5), QPointF(disc.center().x() - 15, r.bottom() - 40));
    p.drawLine(QPointF(disc.center().x() + 15, disc.bottom() - 5), QPointF(disc.center().x() + 15, r.bottom() - 40));
    outlineBody(p);
    p.setBrush(QColor(230, 150, 60));
    p.drawEllipse(disc);
    // Four 8-wide bands on a 12 pitch span left+18 to left+62 of the 80-wide disc and run from
    // top+8 to top+38. The letters go at top+48, still on the disc.
    for (int i = 0; i < 4; ++i) {
        const QRectF band(disc.left() + 18 + i * 12, disc.top() + 8, 8, 30);
        p.fillRect(band, bandColour(kSample[i]));
        letterAt(p, QPointF(band.center().x(), disc.top() + 48), static_cast<char>('A' + i));
    }
}

// Tantalum: a drop-shaped body; A and B bands, C a dot, E the voltage band at the top.
void paintTantalum(QPainter& p, const QRectF& r) {
    // The body is 56×100. Each letter's y is its band's centre: E at 14+5=19, A at 40+6=46, B at
    // 58+6=64 and C at the dot's 86.
    const QRectF body(r.center().x() - 28, r.top() + 10, 56, 100);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    p.drawLine(QPointF(body.center().x() - 10, body.bottom()), QPointF(body.center().x() - 10, r.bottom() - 40));
    p.drawLine(QPointF(body.center().x() + 10, body.bottom()), QPointF(body.center().x() + 10, r.bottom() - 40));
    outlineBody(p);
    QPainterPath drop;
    drop.moveTo(body.center().x(), body.top());
    // Two cubics run from the top centre down the right side to the bottom centre and back up the
    // left. Their control points lie 10 outside the body at top+30, which gives the round
    // shoulders of a drop.
    drop.cubicTo(body.right() + 10, body.top() + 30, body.right(), body.bottom(), body.center().x(), body.bottom());
    drop.cubicTo(body.left(), body.bottom(), body.left() - 10, body.top() + 30, body.center().x(), body.top());
    p.setBrush(QColor(235, 200, 60));
    p.drawPath(drop);
    // The E band uses a fixed red and the C dot a fixed grey, not kSample entries.
    p.fillRect(QRectF(body.left() + 12, body.top() + 14, 32, 10), bandColour(BandColour::Red));
    letterAt(p, QPointF(body.right() + 10, body.top() + 19), 'E');
    p.fillRect(QRectF(body.left() + 8, body.top() + 40, 40, 12), bandColour(kSample[0]));
    letterAt(p, QPointF(body.right() + 10, body.top() + 46), 'A');
    p.fillRect(QRectF(body.left() + 6, body.top() + 58, 44, 12), bandColour(kSample[1]));
    letterAt(p, QPointF(body.right() + 10, body.top() + 64), 'B');
    // drawEllipse fills with the brush, not with fillRect's colour, so the dot's colour is set as
    // the brush.
    p.setBrush(bandColour(BandColour::Grey));
    p.drawEllipse(QPointF(body.center().x(), body.top() + 86), 7, 7);
    letterAt(p, QPointF(body.right() + 10, body.top() + 86), 'C');
}

// Paints four type pictures side by side over a legend of the band letters. The width is split
// into four equal cells, so a 400-pixel-wide picture gives 100-pixel cells. The bottom 56 px is
// kept for the legend.
void paintExplanation(QPainter& p, const QRect& rect) {
    p.fillRect(rect, Qt::white);
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::NoBrush);
    // QRect's right and bottom are inclusive, so shrinking by one keeps the border inside the
    // painted area.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    const char* names[] = {"Polyester", "Seramik", "Disk-Seramik", "Tantalyum"};
    // The order here matches names[], so each cell gets the caption of the body it shows.
    void (*painters[])(QPainter&, const QRectF&) = {paintPolyester, paintCeramic, paintDisc, paintTantalum};
    const double w = rect.width() / 4.0;
    const double pictureHeight = rect.height() - 56;
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(rect.left() + i * w, rect.top(), w, pictureHeight);
        painters[i](p, cell);
        p.setPen(Qt::black);
        p.drawText(QRectF(cell.left(), cell.bottom() - 34, w, 16), Qt::AlignCenter, QString::fromUtf8(names[i]));
    }
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::black);
    // The legend box is 48 high, starts 52 above the bottom and has 8 px side margins. It is drawn
    // in the same 11 px size with bold turned off.
    const QRectF legend(rect.left() + 8, rect.bottom() - 52, rect.width() - 16, 48);
    p.drawText(legend, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("A: 1. Rakam   B: 2. Rakam   C: Çarpan   D: Tolerans\n"
                              "E: Çalışma Gerilimi (Volt)   F: Sıcaklık Katsayısı"));
}

// A coefficient as its box shows it: the ppm figure with the decimal symbol
// in force, the "." of the factor a multiplication dot under either symbol.
QString shownCoefficient(const korvalis::CapacitorCoefficientText& t) {
    return ui::q(t.factor) + ui::NumberInForce(t.ppm) + ui::q(t.rest);
}

} // namespace

// Builds every control in the form's own coordinates and connects them. Options are placed
// relative to the frame passed as their last argument.
Form18::Form18()
    : ui::Form(QStringLiteral("Form18"), QStringLiteral("Renk Kodu Bulunan Kondansatörleri Okuma "), 12225, 8025) {
    Frame1 = frame("Frame1", QStringLiteral("Kondansatör Tipini Seçiniz"), 120, 120, 3615, 1935);
    Option1 = option("Option1", QStringLiteral("Polyester Kondansatör"), 240, 360, 3255, 315, Frame1);
    Option2 = option("Option2", QStringLiteral("Seramik Kondansatör"), 240, 750, 3255, 315, Frame1);
    Option5 = option("Option5", QStringLiteral("Disk-Seramik Kondansatör"), 240, 1140, 3255, 315, Frame1);
    Option6 = option("Option6", QStringLiteral("Tantalyum Kondansatör"), 240, 1530, 3255, 315, Frame1);
    // Option3 stands for four bands and Option4 for five, as ReadCapacitorColours is called with 5
    // only when Option4 is checked.
    Frame2 = frame("Frame2", QStringLiteral("Kondansatör Renk Bandı Sayısını Seçiniz "), 120, 2160, 3615, 1215);
    Option3 = option("Option3", QStringLiteral("4 Band Renk Kodu"), 240, 360, 3255, 315, Frame2);
    Option4 = option("Option4", QStringLiteral("5 Band Renk Kodu"), 240, 750, 3255, 315, Frame2);
    Image1 = add<ui::PaintedPicture>("Image1", 3840, 120, 8265, 3840);
    Image1->setPainter(paintExplanation);

    // The band row: A to F, the tantalum lists standing where C and E stand.
    const int left[] = {120, 2130, 4140, 6150, 8160, 10170};
    const int listWidth = 1935;
    Label8 = label("Label8", QStringLiteral("(A) Renk Kodunu Seçiniz"), left[0], 3990, listWidth, 435);
    Label9 = label("Label9", QStringLiteral("(B) Renk Kodunu Seçiniz"), left[1], 3990, listWidth, 435);
    Label10 = label("Label10", QStringLiteral("(C) Renk Kodunu Seçiniz"), left[2], 3990, listWidth, 435);
    Label11 = label("Label11", QStringLiteral("(D) Renk Kodunu Seçiniz"), left[3], 3990, listWidth, 435);
    Label12 = label("Label12", QStringLiteral("(E) Renk Kodunu Seçiniz"), left[4], 3990, listWidth, 435);
    Label13 = label("Label13", QStringLiteral("(F) Renk Kodunu Seçiniz"), left[5], 3990, listWidth, 435);
    // Lists sit on a 2010 pitch and are 1935 wide, leaving a 75 gap between them.
    Combo1 = combo("Combo1", left[0], 4440, listWidth, 315);
    Combo2 = combo("Combo2", left[1], 4440, listWidth, 315);
    Combo3 = combo("Combo3", left[2], 4440, listWidth, 315);
    // Combo7 takes Combo3's place and Combo8 takes Combo5's; typeChosen shows only one list of
    // each pair at a time.
    Combo7 = combo("Combo7", left[2], 4440, listWidth, 315);
    Combo4 = combo("Combo4", left[3], 4440, listWidth, 315);
    Combo5 = combo("Combo5", left[4], 4440, listWidth, 315);
    Combo8 = combo("Combo8", left[4], 4440, listWidth, 315);
    Combo6 = combo("Combo6", left[5], 4440, listWidth, 315);
    // Command1 passes on the chosen row of each list, so each list keeps the row order its name
    // function gives.
    ui::fillList(Combo1, korvalis::CapacitorDigitColourNames());
    ui::fillList(Combo2, korvalis::CapacitorDigitColourNames());
    ui::fillList(Combo3, korvalis::CapacitorMultiplierNames());
    ui::fillList(Combo7, korvalis::TantalumMultiplierNames());
    ui::fillList(Combo4, korvalis::CapacitorToleranceColourNames());
    ui::fillList(Combo5, korvalis::CapacitorVoltageColourNames());
    ui::fillList(Combo8, korvalis::TantalumVoltageColourNames());
    ui::fillList(Combo6, korvalis::CapacitorTemperatureColourNames());
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 4860, 11985, 495);

    // Four value columns stand 3000 apart. Each unit label goes 2475 after its column start, 60
    // past the 2415-wide box.
    const int column[] = {120, 3120, 6120, 9120};
    Label1 = label("Label1", QStringLiteral("Kondansatörün Değeri"), column[0], 5520, 2415, 255);
    Label2 = label("Label2", QStringLiteral("Kondansatörün Değeri"), column[1], 5520, 2415, 255);
    Label3 = label("Label3", QStringLiteral("Kondansatörün Değeri"), column[2], 5520, 2415, 255);
    Label4 = label("Label4", QStringLiteral("Kondansatörün Değeri"), column[3], 5520, 2415, 255);
    Text1 = resultBox("Text1", column[0], 5790, 2415, 375);
    Text2 = resultBox("Text2", column[1], 5790, 2415, 375);
    Text3 = resultBox("Text3", column[2], 5790, 2415, 375);
    Text4 = resultBox("Text4", column[3], 5790, 2415, 375);
    // The units pair with Text1 to Text4, and Command4 and Command5 read Text1 as picofarads.
    Label14 = label("Label14", QStringLiteral("pF"), column[0] + 2475, 5850, 400, 255);
    Label15 = label("Label15", QStringLiteral("nF"), column[1] + 2475, 5850, 400, 255);
    Label16 = label("Label16", QStringLiteral("µF"), column[2] + 2475, 5850, 400, 255);
    Label17 = label("Label17", QStringLiteral("F"), column[3] + 2475, 5850, 400, 255);

    Label7 = label("Label7", QStringLiteral("Kondansatörün Tolerans Değeri"), 120, 6360, 3735, 255);
    Text7 = resultBox("Text7", 120, 6630, 2415, 375);
    Label5 = label("Label5", QStringLiteral("Kondansatörün Maksimum Çalışma Gerilimi"), 4080, 6360, 3855, 255);
    Text5 = resultBox("Text5", 4080, 6630, 2415, 375);
    Label6 = label("Label6", QStringLiteral("Kondansatörün Sıcaklık Katsayısı"), 8040, 6360, 4065, 255);
    Text6 = resultBox("Text6", 8040, 6630, 3015, 375);

    Command4 = button("Command4", QStringLiteral("Toleranslı Değerleri Görmek İstiyorum"), 120, 7260, 3495, 615);
    Command5 = button("Command5",
                      QStringLiteral("Sıcaklığa Bağlı Olarak Kondansatör Değerlerini Hesaplamak İstiyorum "), 3720,
                      7260, 4215, 615);
    Command3 = button("Command3", QStringLiteral("Temizle"), 8040, 7260, 1935, 615);
    Command2 = mainMenuReturn("Command2", 10080, 7260, 2025, 615);

    // toggled fires for the option turned off as well as the one turned on. Testing on makes
    // typeChosen run once, for the newly checked type.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) typeChosen(Option1); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) typeChosen(Option2); });
    connect(Option5, &QRadioButton::toggled, this, [this](bool on) { if (on) typeChosen(Option5); });
    connect(Option6, &QRadioButton::toggled, this, [this](bool on) { if (on) typeChosen(Option6); });
    connect(Command1, &QPushButton::clicked, this, &Form18::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form18::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form18::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form18::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form18::Command5_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
    // Option3 and Option4 have no toggled connection. Their band-count rules are applied by
    // Timer1_Timer on each tick.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); }, true);
    // What each calculation writes: a reading every box, the toleranced
    // values the tolerance box, the value at a temperature the coefficient box.
    readingResults_ = new ui::Results(this, {.shown = {Text1, Text2, Text3, Text4, Text5, Text6, Text7}});
    toleranceResults_ = new ui::Results(this, {.shown = {Text7}});
    temperatureResults_ = new ui::Results(this, {.shown = {Text6}});
}

// Includes the tantalum lists even when they are hidden, so loading and Temizle put all eight back
// on row 0.
QList<QComboBox*> Form18::bandLists() const {
    return {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8};
}

void Form18::Form_Load() {
    for (QComboBox* list : bandLists())
        list->setCurrentIndex(0);
    // Checking Option1 runs typeChosen through its toggled connection, which sets up the polyester
    // look before four bands are chosen.
    Option1->setChecked(true);
    Option3->setChecked(true);
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
}

// The capacitor type chooses which colour lists show and what can be used;
// the types without a five-band code go back to four bands.
void Form18::typeChosen(QRadioButton* type) {
    // Tantalum shows Combo7 and Combo8 at C and E and hides Combo3 and Combo5; every other type
    // does the reverse.
    const QList<QWidget*> bandLists{Combo3, Combo5}, otherLists{Combo7, Combo8};
    ui::ControlLook look;
    look.shown = type == Option6 ? otherLists : bandLists;
    look.hidden = type == Option6 ? bandLists : otherLists;
    // Controls that a branch leaves out keep their earlier state. For example, Option2 leaves
    // Command5 and Combo6 to Timer1_Timer, which sets them by band count.
    if (type == Option1) {
        look.enabled = {Option3, Option4, Command4, Combo4};
        look.disabled = {Command5};
    } else if (type == Option2) {
        look.enabled = {Combo4, Option3, Option4, Command4};
    } else if (type == Option5) {
        look.enabled = {Combo4, Command4};
        look.disabled = {Option4, Command5, Combo5, Combo6};
    } else {
        look.enabled = {Combo5};
        look.disabled = {Option4, Command4, Command5, Combo4, Combo6};
    }
    // Disc and tantalum disable Option4, so four bands are checked here before the look is
    // applied.
    if (type == Option5 || type == Option6)
        Option3->setChecked(true);
    ui::applyLook(look);
}

// The band count acts through here: the lists and boxes a type and count do not use.
void Form18::Timer1_Timer() {
    // Only checked type-and-count pairs are handled; tantalum and any other pair change nothing
    // here. With polyester and four bands, the voltage and coefficient lists are turned off and
    // their boxes emptied. With five bands, only the voltage list comes back. Ceramic with five
    // bands enables the coefficient list and Command5 instead.
    const bool four = Option3->isChecked(), five = Option4->isChecked();
    if (Option1->isChecked() && four) {
        ui::setEnabledIfChanged(Combo5, false);
        ui::setEnabledIfChanged(Combo6, false);
        ui::setIfChanged(Text5, QString());
        ui::setIfChanged(Text6, QString());
    } else if (Option1->isChecked() && five) {
        ui::setEnabledIfChanged(Combo5, true);
        ui::setEnabledIfChanged(Combo6, false);
        ui::setIfChanged(Text6, QString());
    } else if (Option2->isChecked() && four) {
        ui::setEnabledIfChanged(Combo5, false);
        ui::setEnabledIfChanged(Combo6, false);
        ui::setEnabledIfChanged(Command5, false);
        ui::setIfChanged(Text5, QString());
        ui::setIfChanged(Text6, QString());
    } else if (Option2->isChecked() && five) {
        ui::setEnabledIfChanged(Combo5, false);
        ui::setEnabledIfChanged(Combo6, true);
        ui::setEnabledIfChanged(Command5, true);
        ui::setIfChanged(Text5, QString());
    } else if (Option5->isChecked() && four) {
        ui::setIfChanged(Text5, QString());
        ui::setIfChanged(Text6, QString());
    }
}

void Form18::Command1_Click() {
    // The body throws CalcError when no type is checked, so nothing is written without a type.
    ui::Calculate({}, QStringLiteral("RENKLERİ SEÇİNİZ..."), [&] {
        korvalis::CapacitorType type;
        if (Option1->isChecked())
            type = korvalis::CapacitorType::Polyester;
        else if (Option2->isChecked())
            type = korvalis::CapacitorType::Ceramic;
        else if (Option5->isChecked())
            type = korvalis::CapacitorType::DiscCeramic;
        else if (Option6->isChecked())
            type = korvalis::CapacitorType::Tantalum;
        else
            throw korvalis::CalcError("no capacitor type");
        const bool tantalum = type == korvalis::CapacitorType::Tantalum;
        korvalis::CapacitorBandChoice bands;
        bands.a = ui::ChosenRow(Combo1);
        bands.b = ui::ChosenRow(Combo2);
        // Tantalum reads bands C and E from its own lists, whose rows follow the tantalum name
        // functions.
        bands.c = ui::ChosenRow(tantalum ? Combo7 : Combo3);
        bands.d = ui::ChosenRow(Combo4);
        bands.e = ui::ChosenRow(tantalum ? Combo8 : Combo5);
        // Band F is read from Combo6 even when it is disabled. Which bands count is left to
        // ReadCapacitorColours, through the type and band count.
        bands.f = ui::ChosenRow(Combo6);
        const auto r = korvalis::ReadCapacitorColours(type, Option4->isChecked() ? 5 : 4, bands);
        // A box this reading has no band for is emptied, not left with an earlier reading's text.
        ui::setIfChanged(Text7, ui::q(r.tolerance.value_or(std::string())));
        ui::setIfChanged(Text5, ui::q(r.volts.value_or(std::string())));
        ui::setIfChanged(Text6, r.temperature ? shownCoefficient(*r.temperature) : QString());
        ui::setIfChanged(Text1, ui::q(r.pico));
        ui::setIfChanged(Text2, ui::q(r.nano));
        ui::setIfChanged(Text3, ui::q(r.micro));
        ui::setIfChanged(Text4, ui::q(r.farad));
    }, readingResults_);
}

void Form18::Command4_Click() {
    ui::Calculate({}, QStringLiteral("HESAPLAMA YAPINIZ ÖNCE..."), [&] {
        // Writes the tolerance text first, because the message is built from Text7's text together
        // with the percent from the same row.
        const auto tolerance = korvalis::CapacitorColourToleranceAt(ui::ChosenRow(Combo4));
        ui::setIfChanged(Text7, ui::q(tolerance.text));
        // The picofarad value comes from Text1, so this works on the last reading, not on the
        // lists as they stand now.
        const double picofarads = ui::Num(Text1);
        ui::ShowResult(ui::q(
            korvalis::CapacitorColourToleranceMessage(ui::s(Text7->text()), picofarads, tolerance.percent)));
    }, toleranceResults_);
}

void Form18::Command5_Click() {
    ui::Calculate({}, QStringLiteral("HESAPLAMA YAPINIZ ÖNCE..."), [&] {
        // The typed temperature is kept as text. It is parsed with ui::Num for the calculation and
        // passed as typed to the message.
        const QString celsius = ui::PromptText(QStringLiteral("Kondansatör'ün Sıcaklığını °C (Santigrad Derece) Giriniz..."));
        const auto band = korvalis::CapacitorTemperatureAt(ui::ChosenRow(Combo6));
        ui::setIfChanged(Text6, shownCoefficient(band.text));
        const double picofarads = ui::Num(Text1);
        // Combines the pF from Text1, the typed °C and the ppm per degree of the row chosen in
        // Combo6.
        const double atTemperature = korvalis::CapacitanceAtTemperature(picofarads, ui::Num(celsius), band.ppmPerDegree);
        ui::ShowResult(ui::q(korvalis::CapacitorTemperatureMessage(ui::s(Text6->text()), ui::s(celsius),
                                                                  ui::s(Text1->text()), atTemperature)));
    }, temperatureResults_);
}

void Form18::Command3_Click() {
    for (QComboBox* list : bandLists())
        list->setCurrentIndex(0);
    // readingResults_ covers all seven boxes. The type and band count stay as chosen.
    readingResults_->clear();
}

void Form18::Command2_Click() { ui::ReturnToMainMenu(this); }
