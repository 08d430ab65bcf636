/*
 * Qt widgets and wiring for the band-reading forms: a plain colour band, resistor and arrow
 * pictures drawn on fixed design coordinates scaled to their widgets, a 3 × 3 grid of result
 * boxes, and BandSetReader with BandReaderForm. The form lays out pictures, bands, lists and
 * buttons, then hands lists, bands and boxes to its reader. "Hesapla" runs the reader's calculate,
 * which runs read inside Calculate: read shows the bands, paints them from the chosen rows, calls
 * an optional hook, then fills the grid and tolerance box from ReadBandSet. "Temizle" clears the
 * results and returns every list to its first entry.
 */
#include "codes/widgets/colour_band.h"

#include "common/calc_error.h"
#include "ui/colors.h"
#include "ui/calculation.h"
#include "ui/navigation.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

using korvalis::BandColour;

// Auto-filled background, with paintEvent drawing the fill from backColor below.
ColourBand::ColourBand(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void ColourBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The fill comes from the widget's back colour, so setBackColor decides what the band shows;
    // the border rect is shrunk by one pixel so its right and bottom edges stay inside the widget.
    p.fillRect(rect(), backColor(this));
    p.setPen(QColor(40, 40, 40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QColor displayColour(BandColour colour) {
    // The band info's displayColour is turned into a QColor through vbColor.
    return vbColor(korvalis::BandColourInfo(colour).displayColour);
}

void fillBand(ColourBand* band, BandColour colour) {
    // A colour that is not drawn leaves the band's previous fill as it is.
    if (korvalis::BandColourInfo(colour).drawn)
        setBackColor(band, displayColour(colour));
}

// Unlike fillBand, this also shows or hides the band by the colour's drawn flag.
void paintBand(ColourBand* band, BandColour colour) {
    const bool drawn = korvalis::BandColourInfo(colour).drawn;
    fillBand(band, colour);
    setVisibleIfChanged(band, drawn);
}

ResistorPicture::ResistorPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void ResistorPicture::paintEvent(QPaintEvent*) {
    // Drawn on the 305 x 136 pixel design and scaled to the widget.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are in the 305 × 136 design space.
    p.scale(width() / 305.0, height() / 136.0);

    // Leads: out of the body's ends, then bent down.
    QPen lead(QColor(150, 150, 150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(lead);
    QPainterPath leads;
    // Each lead starts at the body's end (x 92 and 213), runs outward, turns down in a quadratic
    // bend and ends at y 132.
    leads.moveTo(92, 40);
    leads.lineTo(40, 40);
    leads.quadTo(30, 40, 30, 52);
    leads.lineTo(30, 132);
    leads.moveTo(213, 40);
    leads.lineTo(265, 40);
    leads.quadTo(275, 40, 275, 52);
    leads.lineTo(275, 132);
    p.drawPath(leads);

    // Body: wider caps at both ends, a narrower middle under the bands.
    QPainterPath body;
    // Caps at x 86-120 and 185-219 overlap the middle rectangle at x 105-200; winding fill with
    // simplified() merges the three into one outline with no inner edges.
    body.addRoundedRect(QRectF(86, 2, 34, 76), 14, 14);
    body.addRoundedRect(QRectF(185, 2, 34, 76), 14, 14);
    body.addRect(QRectF(105, 8, 95, 64));
    body.setFillRule(Qt::WindingFill);
    // The gradient runs vertically over the body's full height, y 2 to 78.
    QLinearGradient shade(0, 2, 0, 78);
    shade.setColorAt(0, QColor(236, 214, 166));
    shade.setColorAt(0.35, QColor(222, 192, 138));
    shade.setColorAt(1, QColor(176, 146, 96));
    p.setPen(QPen(QColor(120, 96, 60), 1.2));
    p.setBrush(shade);
    p.drawPath(body.simplified());
}

ArrowPicture::ArrowPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void ArrowPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Design space 35 × 24, scaled like the resistor picture.
    p.scale(width() / 35.0, height() / 24.0);
    QPolygonF arrow;
    // A right-pointing arrow: shaft between y 8 and 16, head from x 20 to the tip at x 33.
    arrow << QPointF(2, 8) << QPointF(20, 8) << QPointF(20, 2) << QPointF(33, 12) << QPointF(20, 22)
          << QPointF(20, 16) << QPointF(2, 16);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(0, 0, 255));
    p.drawPolygon(arrow);
}

BandGrid buildBandGrid(Form* form, const BandGridLayout& l) {
    // Names run by column: column 0 holds Text4 to Text6, column 2 Text10 to Text12.
    static const char* const boxNames[3][3] = {
        {"Text4", "Text5", "Text6"}, {"Text7", "Text8", "Text9"}, {"Text10", "Text11", "Text12"}};
    BandGrid g{};
    // Arrow images are numbered from Image2 because the form's resistor picture is Image1; arrows
    // sit only after columns 0 and 1, six in all.
    int arrow = 2;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int left = l.columnLeft[col];
            const int top = l.boxTop[row];
            // Each caption sits 240 twips above its box; labelNames and unitNames are indexed
            // [column][row].
            form->label(l.labelNames[col][row], QString::fromUtf8(l.rowCaptions[row]), left, top - 240, 2895, 240);
            g.boxes[col][row] = form->resultBox(boxNames[col][row], left, top, 2055, 375);
            // The unit label sits 2160 twips right of the box, 45 lower.
            auto* unit = form->add<QLabel>(l.unitNames[col][row], left + 2160, top + 45, 420, 285);
            unit->setText(QString::fromUtf8(l.unitTexts[col]));
            unit->setFont(arialFont(9, true));
            if (col < 2) {
                const QByteArray name = "Image" + QByteArray::number(arrow++);
                form->add<ArrowPicture>(name.constData(), l.arrowLeft[col], top, 525, 360);
            }
        }
    }
    return g;
}

QComboBox* addBandList(Form* form, const char* name, int left, int top, korvalis::BandOffer offer) {
    QComboBox* list = form->combo(name, left, top, 1575, 315);
    fillList(list, korvalis::BandOfferNames(offer));
    return list;
}

void BandSetReader::hideBands() const {
    for (const auto& d : digits)
        setVisibleIfChanged(d.band, false);
    setVisibleIfChanged(multiplier.band, false);
    setVisibleIfChanged(tolerance.band, false);
    for (auto* b : extraBands)
        setVisibleIfChanged(b, false);
}

void BandSetReader::selectFirstEntries() const {
    for (const auto& d : digits)
        d.list->setCurrentIndex(0);
    multiplier.list->setCurrentIndex(0);
    tolerance.list->setCurrentIndex(0);
}

// Bands are shown first, then digits and multiplier are filled without changing visibility, while
// the tolerance band may be hidden again by paintBand; the hook runs after painting and before the
// boxes are filled.
void BandSetReader::read(const std::function<void()>& beforeValues) {
    for (const auto& d : digits)
        setVisibleIfChanged(d.band, true);
    setVisibleIfChanged(multiplier.band, true);
    setVisibleIfChanged(tolerance.band, true);
    for (auto* b : extraBands)
        setVisibleIfChanged(b, true);

    std::vector<BandColour> digitColours;
    for (const auto& d : digits) {
        const BandColour c = korvalis::OfferedColour(d.offer, ChosenRow(d.list));
        fillBand(d.band, c);
        digitColours.push_back(c);
    }
    const BandColour m = korvalis::OfferedColour(multiplier.offer, ChosenRow(multiplier.list));
    fillBand(multiplier.band, m);
    const BandColour t = korvalis::OfferedColour(tolerance.offer, ChosenRow(tolerance.list));
    paintBand(tolerance.band, t);
    if (beforeValues)
        beforeValues();

    // ReadBandSet's result is kept in last, and the nine boxes and tolerance box take their texts
    // from it.
    last = korvalis::ReadBandSet(digitColours, m, t);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            setIfChanged(grid.boxes[col][row], q(last.columns[col][row]));
    setIfChanged(toleranceBox, q(last.toleranceText));
}

void BandSetReader::clear() const {
    // Results clears the result widgets before the lists go back to their first rows.
    results->clear();
    selectFirstEntries();
}

bool BandSetReader::calculate(const std::function<void()>& more) {
    // read runs inside Calculate with the caller's hook passed through; Calculate's result is
    // returned.
    return Calculate({}, QStringLiteral("RENKLERİ SEÇİNİZ..."), [&] { read(more); }, results);
}

BandReaderForm::BandReaderForm(const QString& name, const QString& caption, int clientWidthTwips,
                               int clientHeightTwips, const BandReaderLayout& l)
    : Form(name, caption, clientWidthTwips, clientHeightTwips) {
    // Order is digits, multiplier, tolerance, extras; the index mapping into lists_ and bands_
    // further down relies on it.
    std::vector<BandSlot> positions = l.digits;
    positions.push_back(l.multiplier);
    positions.push_back(l.tolerance);
    positions.insert(positions.end(), l.extra.begin(), l.extra.end());

    Image1 = add<ResistorPicture>("Image1", l.pictureLeft, l.pictureTop, 4575, 2040);
    // Every band shares one top and a 135 × 975 size; only its left differs.
    for (const auto& s : positions)
        bands_ << add<ColourBand>(s.shape, s.shapeLeft, l.bandTop, 135, 975);
    for (const auto& s : positions) {
        captions_ << label(s.label, QString::fromUtf8(s.caption), s.listLeft, l.labelTop, 1575, 405);
        lists_ << addBandList(this, s.list, s.listLeft, l.listTop, s.offer);
    }
    Command1 = button("Command1", QStringLiteral("Hesapla"), l.calculate.x(), l.calculate.y(), l.calculate.width(),
                      l.calculate.height());

    // The nine grid boxes are copied into the named Text4 to Text12 members, column by column.
    const BandGrid grid = buildBandGrid(this, l.grid);
    Text4 = grid.boxes[0][0]; Text5 = grid.boxes[0][1]; Text6 = grid.boxes[0][2];
    Text7 = grid.boxes[1][0]; Text8 = grid.boxes[1][1]; Text9 = grid.boxes[1][2];
    Text10 = grid.boxes[2][0]; Text11 = grid.boxes[2][1]; Text12 = grid.boxes[2][2];

    const QRect& tl = l.toleranceLabelRect;
    toleranceLabel_ = label(l.toleranceLabel, QStringLiteral("Tolerans Değeri"), tl.x(), tl.y(), tl.width(), tl.height());
    const QRect& tb = l.toleranceBoxRect;
    toleranceBox_ = resultBox(l.toleranceBox, tb.x(), tb.y(), tb.width(), tb.height());
    Command3 = button("Command3", QStringLiteral("Temizle"), l.clear.x(), l.clear.y(), l.clear.width(), l.clear.height());
    Command2 = mainMenuReturn("Command2", l.back.x(), l.back.y(), l.back.width(), l.back.height());

    // With n digits: lists and bands 0..n-1 are digits, n the multiplier, n+1 the tolerance; bands
    // from n+2 are extras, whose lists are not given to the reader.
    const int digitCount = int(l.digits.size());
    for (int i = 0; i < digitCount; ++i)
        reader_.digits.push_back({lists_[i], bands_[i], l.digits[std::size_t(i)].offer});
    reader_.multiplier = {lists_[digitCount], bands_[digitCount], l.multiplier.offer};
    reader_.tolerance = {lists_[digitCount + 1], bands_[digitCount + 1], l.tolerance.offer};
    for (int i = digitCount + 2; i < bands_.size(); ++i)
        reader_.extraBands.push_back(bands_[i]);
    reader_.grid = grid;
    reader_.toleranceBox = toleranceBox_;
    // The grid and tolerance box go to Results as shown widgets and every band as hidden; its
    // extra hook clears the form's own results.
    QList<QWidget*> shown = {toleranceBox_};
    for (auto& column : grid.boxes)
        for (auto* box : column)
            shown << box;
    QList<QWidget*> hidden;
    for (auto* band : bands_)
        hidden << band;
    reader_.results = new Results(this, {.shown = shown, .hidden = hidden, .more = [this] { clearOwnResults(); }});

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &BandReaderForm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Command1 is the default button and Command3 the cancel button.
    setDefaultButton(Command1);
    setCancelButton(Command3);
}

void BandReaderForm::Form_Load() {
    // Bands stay hidden until the first calculation; every list, extras too, starts on its first
    // entry.
    reader_.hideBands();
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    for (auto* list : lists_)
        list->setCurrentIndex(0);
}

void BandReaderForm::Command1_Click() { reader_.calculate(); }

void BandReaderForm::Command3_Click() {
    // The reader resets only its digit, multiplier and tolerance lists, so the loop also resets
    // the extra lists.
    reader_.clear();
    for (auto* list : lists_)
        list->setCurrentIndex(0);
}

void BandReaderForm::Command2_Click() { ReturnToMainMenu(this); }

} // namespace ui
