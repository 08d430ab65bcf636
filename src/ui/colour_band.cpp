#include "ui/colour_band.h"

#include "common/calc_error.h"
#include "ui/colors.h"
#include "ui/calculation.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

using korvalis::BandColour;

ColourBand::ColourBand(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void ColourBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), backColor(this));
    p.setPen(QColor(40, 40, 40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

QColor displayColour(BandColour colour) {
    return vbColor(korvalis::BandColourInfo(colour).displayColour);
}

void fillBand(ColourBand* band, BandColour colour) {
    if (korvalis::BandColourInfo(colour).drawn)
        setBackColor(band, displayColour(colour));
}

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
    p.scale(width() / 305.0, height() / 136.0);

    // Leads: out of the body's ends, then bent down.
    QPen lead(QColor(150, 150, 150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(lead);
    QPainterPath leads;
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
    body.addRoundedRect(QRectF(86, 2, 34, 76), 14, 14);
    body.addRoundedRect(QRectF(185, 2, 34, 76), 14, 14);
    body.addRect(QRectF(105, 8, 95, 64));
    body.setFillRule(Qt::WindingFill);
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
    p.scale(width() / 35.0, height() / 24.0);
    QPolygonF arrow;
    arrow << QPointF(2, 8) << QPointF(20, 8) << QPointF(20, 2) << QPointF(33, 12) << QPointF(20, 22)
          << QPointF(20, 16) << QPointF(2, 16);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(0, 0, 255));
    p.drawPolygon(arrow);
}

BandGrid buildBandGrid(Form* form, const BandGridLayout& l) {
    static const char* const boxNames[3][3] = {
        {"Text4", "Text5", "Text6"}, {"Text7", "Text8", "Text9"}, {"Text10", "Text11", "Text12"}};
    BandGrid g{};
    int arrow = 2;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int left = l.columnLeft[col];
            const int top = l.boxTop[row];
            form->label(l.labelNames[col][row], QString::fromUtf8(l.rowCaptions[row]), left, top - 240, 2895, 240);
            g.boxes[col][row] = form->resultBox(boxNames[col][row], left, top, 2055, 375);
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

void BandSetReader::read() {
    for (const auto& d : digits)
        setVisibleIfChanged(d.band, true);
    setVisibleIfChanged(multiplier.band, true);
    setVisibleIfChanged(tolerance.band, true);
    for (auto* b : extraBands)
        setVisibleIfChanged(b, true);

    std::vector<BandColour> digitColours;
    for (const auto& d : digits) {
        const BandColour c = korvalis::OfferedColour(d.offer, d.list->currentIndex());
        fillBand(d.band, c);
        digitColours.push_back(c);
    }
    const BandColour m = korvalis::OfferedColour(multiplier.offer, multiplier.list->currentIndex());
    fillBand(multiplier.band, m);
    const BandColour t = korvalis::OfferedColour(tolerance.offer, tolerance.list->currentIndex());
    paintBand(tolerance.band, t);

    last = korvalis::ReadBandSet(digitColours, m, t);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            setIfChanged(grid.boxes[col][row], q(last.columns[col][row]));
    setIfChanged(toleranceBox, q(last.toleranceText));
}

void BandSetReader::clear() const {
    setIfChanged(toleranceBox, QString());
    for (auto& column : grid.boxes)
        for (auto* box : column)
            setIfChanged(box, QString());
    hideBands();
    selectFirstEntries();
}

bool BandSetReader::calculate(const std::function<void()>& more) {
    return TryOrWarn(QStringLiteral("RENKLERİ SEÇİNİZ..."), [&] {
        read();
        if (more)
            more();
    });
}

} // namespace ui
