/*
 * Paints small schematic pictures with QPainter, each fitted into the rectangle it receives by
 * taking positions and sizes as fractions of that rectangle's width and height. The anonymous
 * helpers each paint one part (pole, cross-arm, insulator, conductor, trench, single-core cable),
 * and the exported functions put them together. Every exported drawer except DrawConduit first
 * clears the rectangle to white through begin or trench. Helpers set their own pen and brush, and
 * that painter state carries over from call to call, so the order of calls decides what covers
 * what: later shapes paint over earlier ones.
 */
#include "voltage_drop/widgets/line_drawings.h"

#include <QPainter>
#include <QPolygonF>
#include <utility>
#include <vector>

namespace voltage_drop {
namespace {

// Fill colours shared by the helpers; kCopper marks copper cores, screens and wires in the cable
// and conduit drawings.
const QColor kPole(150, 150, 150);
const QColor kSteel(70, 70, 70);
const QColor kPorcelain(250, 250, 245);
const QColor kConductor(40, 40, 40);
const QColor kCopper(205, 120, 50);
const QColor kSoil(160, 120, 80);
const QColor kSand(225, 205, 160);

// Antialiasing on and the whole rectangle painted white, so nothing of an earlier paint is left
// beneath the new drawing.
void begin(QPainter& g, const QRect& r) {
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(r, Qt::white);
}

// A concrete pole from y = top down to the bottom of r, tapering upwards.
void pole(QPainter& g, const QRect& r, double x, double top) {
    // The width is 7% of the rectangle's; the top spans 0.35 w each side of x and the foot 0.5 w,
    // so a 200-pixel-wide rectangle gives a pole 9.8 px wide at the top and 14 px at the foot.
    const double w = r.width() * 0.07;
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(kPole);
    g.drawPolygon(QPolygonF({QPointF(x - w * 0.35, top), QPointF(x + w * 0.35, top),
                             QPointF(x + w * 0.5, r.bottom()), QPointF(x - w * 0.5, r.bottom())}));
}

void arm(QPainter& g, double x1, double x2, double y) {
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(kSteel);
    // A 5-pixel bar centred on y: callers stand pin insulators on its top edge (y - 2.5) and hang
    // strings from its lower edge (y + 2.5).
    g.drawRect(QRectF(x1, y - 2.5, x2 - x1, 5));
}

// A conductor seen end-on.
void conductor(QPainter& g, QPointF at) {
    g.setPen(Qt::NoPen);
    g.setBrush(kConductor);
    // A fixed radius of 4 px, whatever the rectangle's size; callers put the centre 3 px past the
    // insulator's end, so the dot slightly overlaps it.
    g.drawEllipse(at, 4, 4);
}

// A pin insulator standing on a support at `base`, its conductor on top.
void pinInsulator(QPainter& g, QPointF base, double height) {
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(kPorcelain);
    const int sheds = 3;
    // Three sheds, each centred half a step into its slot, with half-widths of 1.1, 0.95 and 0.8
    // steps so the lowest is widest; for a height of 32 the step is about 10.7 and the centres sit
    // 5.3, 16 and 26.7 px above base.
    const double step = height / sheds;
    for (int i = 0; i < sheds; ++i) {
        const double y = base.y() - step * (i + 0.5);
        const double half = step * (1.1 - 0.15 * i);
        g.drawEllipse(QPointF(base.x(), y), half, step * 0.35);
    }
    conductor(g, QPointF(base.x(), base.y() - height - 3));
}

// A suspension string hanging from `top`, its conductor at the lower end.
void string(QPainter& g, QPointF top, double length) {
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(top, QPointF(top.x(), top.y() + length));
    g.setBrush(kPorcelain);
    // Disc centres fall at (i + 0.7) / 4.6 of the length, that is at about 0.15, 0.37, 0.59 and
    // 0.80 of it, so the last disc clears the conductor at the lower end.
    const int discs = 4;
    for (int i = 0; i < discs; ++i)
        g.drawEllipse(QPointF(top.x(), top.y() + length * (i + 0.7) / (discs + 0.6)), 6.5, 2.5);
    conductor(g, QPointF(top.x(), top.y() + length + 3));
}

void trench(QPainter& g, const QRect& r, double bedTop) {
    // Soil fills everything below the top 12%, leaving a white strip of air above the dashed
    // ground line; the sand bed covers the middle 80% of the width from the caller's bedTop down
    // to 8% of the height above the bottom.
    begin(g, r);
    g.fillRect(QRectF(r.left(), r.top() + r.height() * 0.12, r.width(), r.height() * 0.88), kSoil);
    g.fillRect(QRectF(r.left() + r.width() * 0.1, bedTop, r.width() * 0.8, r.bottom() - bedTop - r.height() * 0.08),
               kSand);
    g.setPen(QPen(QColor(90, 60, 30), 1, Qt::DashLine));
    g.drawLine(QPointF(r.left(), r.top() + r.height() * 0.12), QPointF(r.right(), r.top() + r.height() * 0.12));
}

// A single-core cable: copper core, insulation, copper screen, sheath.
void singleCore(QPainter& g, QPointF c, double radius) {
    // Each circle paints over the one before, so the order makes the rings: dark sheath to the
    // full radius, copper screen to 0.82, insulation from 0.74 in to the copper core of 0.4.
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(30, 30, 30));
    g.drawEllipse(c, radius, radius);
    g.setBrush(kCopper);
    g.drawEllipse(c, radius * 0.82, radius * 0.82);
    g.setBrush(QColor(235, 235, 235));
    g.drawEllipse(c, radius * 0.74, radius * 0.74);
    g.setBrush(kCopper);
    g.drawEllipse(c, radius * 0.4, radius * 0.4);
}

} // namespace

void DrawPostInsulators(QPainter& g, const QRect& r) {
    begin(g, r);
    const double cx = r.center().x(), w = r.width(), h = r.height();
    // The arm at 42% of the height covers the pole, which starts at 20%; two insulators stand on
    // the arm 20% in from each side, and the third stands on the pole top.
    const double armY = r.top() + h * 0.42;
    pole(g, r, cx, r.top() + h * 0.2);
    arm(g, r.left() + w * 0.12, r.right() - w * 0.12, armY);
    const double ins = h * 0.16;
    pinInsulator(g, QPointF(r.left() + w * 0.2, armY - 2.5), ins);
    pinInsulator(g, QPointF(r.right() - w * 0.2, armY - 2.5), ins);
    pinInsulator(g, QPointF(cx, r.top() + h * 0.2), ins);
}

void DrawFlatStringInsulators(QPainter& g, const QRect& r) {
    begin(g, r);
    const double cx = r.center().x(), w = r.width(), h = r.height();
    const double armY = r.top() + h * 0.15;
    pole(g, r, cx, armY);
    arm(g, r.left() + w * 0.06, r.right() - w * 0.06, armY);
    // Each string is 28% of the height long and hangs from the arm's lower edge.
    const double len = h * 0.28;
    for (double x : {r.left() + w * 0.12, cx - w * 0.16, r.right() - w * 0.12})
        string(g, QPointF(x, armY + 2.5), len);
}

void DrawFlagBracket(QPainter& g, const QRect& r) {
    begin(g, r);
    const double w = r.width(), h = r.height();
    // The pole stands at 30% of the width; three arms at 10%, 33% and 56% of the height each reach
    // half the width to the right, a strut runs from 10% of the height below the arm to 60% along
    // it, and each string hangs 4 px inside the arm's end.
    const double px = r.left() + w * 0.3;
    pole(g, r, px, r.top() + h * 0.06);
    const double reach = w * 0.5, len = h * 0.14;
    for (double y : {r.top() + h * 0.1, r.top() + h * 0.33, r.top() + h * 0.56}) {
        arm(g, px, px + reach, y);
        g.setPen(QPen(kSteel, 2));
        g.drawLine(QPointF(px, y + h * 0.1), QPointF(px + reach * 0.6, y));  // strut
        string(g, QPointF(px + reach - 4, y + 2.5), len);
    }
}

void DrawFlatLaying(QPainter& g, const QRect& r) {
    const double h = r.height(), w = r.width();
    trench(g, r, r.top() + h * 0.45);
    // The radius is 10% of the smaller side, and centres 2.6 radii apart leave a gap of 0.6 radius
    // between neighbouring cables.
    const double radius = std::min(w, h) * 0.1, y = r.top() + h * 0.7;
    for (int i = -1; i <= 1; ++i)
        singleCore(g, QPointF(r.center().x() + i * radius * 2.6, y), radius);
}

void DrawTrefoilLaying(QPainter& g, const QRect& r) {
    const double h = r.height(), w = r.width();
    trench(g, r, r.top() + h * 0.42);
    // The lower centres are 2 radii apart, and the top one sits radius × 1.732 higher, which is
    // also 2 radii from each of them, so all three cables touch.
    const double radius = std::min(w, h) * 0.1, y = r.top() + h * 0.78, cx = r.center().x();
    singleCore(g, QPointF(cx - radius, y), radius);
    singleCore(g, QPointF(cx + radius, y), radius);
    singleCore(g, QPointF(cx, y - radius * 1.732), radius);
}

void DrawThreeCoreCable(QPainter& g, const QRect& r) {
    const double h = r.height(), w = r.width();
    trench(g, r, r.top() + h * 0.42);
    const double big = std::min(w, h) * 0.2, cx = r.center().x(), cy = r.top() + h * 0.68;
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(30, 30, 30));
    g.drawEllipse(QPointF(cx, cy), big, big);
    g.setBrush(QColor(120, 120, 120));
    g.drawEllipse(QPointF(cx, cy), big * 0.9, big * 0.9);
    // Cores of 0.4 × big sit 0.46 × big from the centre, 120° apart (top, lower left, lower right,
    // using the 0.866 and 0.5 offsets).
    const double core = big * 0.4, d = big * 0.46;
    const QPointF cores[] = {{cx, cy - d}, {cx - d * 0.866, cy + d * 0.5}, {cx + d * 0.866, cy + d * 0.5}};
    for (QPointF c : cores) {
        g.setBrush(QColor(235, 235, 235));
        g.drawEllipse(c, core, core);
        g.setBrush(kCopper);
        g.drawEllipse(c, core * 0.55, core * 0.55);
    }
    // The screen (earth) conductor in the gap.
    g.setBrush(kCopper);
    g.drawEllipse(QPointF(cx, cy + d * 0.75), core * 0.3, core * 0.3);
}

void DrawConduit(QPainter& g, const QRect& r, int conductors) {
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(r).center();
    // The duct wall is 46% of the smaller side; the white bore inside it is 86% of that.
    const double outer = std::min(r.width(), r.height()) * 0.46;
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(110, 110, 120));
    g.drawEllipse(c, outer, outer);
    g.setBrush(Qt::white);
    g.drawEllipse(c, outer * 0.86, outer * 0.86);
    // Insulation colours of the wires: brown, black, grey, blue.
    const QColor colours[] = {QColor(130, 70, 30), QColor(30, 30, 30), QColor(150, 150, 150), QColor(30, 80, 200)};
    // Any count other than 1, 2 or 3 (zero, negative or above 4 included) takes the 0.32 size here
    // and the four-wire square below.
    const double wire = outer * (conductors == 1 ? 0.4 : conductors == 2 ? 0.36 : 0.32);
    std::vector<QPointF> at;
    switch (conductors) {
    case 1: at = {c}; break;
    case 2: at = {{c.x() - wire, c.y()}, {c.x() + wire, c.y()}}; break;
    case 3: at = {{c.x() - wire, c.y() + wire * 0.58}, {c.x() + wire, c.y() + wire * 0.58}, {c.x(), c.y() - wire * 1.15}}; break;
    default:
        at = {{c.x() - wire, c.y() - wire}, {c.x() + wire, c.y() - wire}, {c.x() - wire, c.y() + wire},
              {c.x() + wire, c.y() + wire}};
        break;
    }
    // At most four positions exist, so i % 4 always picks a colour within the array; each wire is
    // coloured insulation at 0.97 of its size with a copper core of half.
    for (size_t i = 0; i < at.size(); ++i) {
        g.setBrush(colours[i % 4]);
        g.drawEllipse(at[i], wire * 0.97, wire * 0.97);
        g.setBrush(kCopper);
        g.drawEllipse(at[i], wire * 0.5, wire * 0.5);
    }
}

} // namespace voltage_drop
