#include "poles/widgets/foundation_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace pole_drawings {

namespace {

constexpr double kWidth = 208, kHeight = 249;  // the picture's design size, px
constexpr double kGround = 40;                 // the ground line

// Scales the design's pixels to the rectangle the picture has.
void scaleTo(QPainter& g, const QRect& r) {
    g.translate(r.topLeft());
    g.scale(r.width() / kWidth, r.height() / kHeight);
}

void ground(QPainter& g) {
    g.setPen(QPen(QColor(96, 96, 96), 1.5));
    g.drawLine(QPointF(0, kGround), QPointF(kWidth, kGround));
    // Hatching of the soil above the foundation's sides.
    g.setPen(QPen(QColor(150, 150, 150), 1));
    for (double x = 4; x < kWidth; x += 10)
        g.drawLine(QPointF(x, kGround), QPointF(x + 6, kGround - 6));
}

// A block of concrete from `left` to `right`, its top peaked at the middle.
void block(QPainter& g, double left, double right, double top, double bottom, bool peaked) {
    QPolygonF outline;
    outline << QPointF(left, bottom) << QPointF(left, top);
    if (peaked)
        outline << QPointF((left + right) / 2, top - 5);
    outline << QPointF(right, top) << QPointF(right, bottom);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(QColor(205, 205, 205));
    g.drawPolygon(outline);
    g.setBrush(Qt::NoBrush);
}

// A curly brace from a to b along one axis, bulging to the side `sign`
// (+1: right or down), with its tip in the middle; returns the tip.
QPointF brace(QPainter& g, QPointF a, QPointF b, int sign) {
    const bool vertical = a.x() == b.x();
    const double depth = 6 * sign;
    auto at = [&](double along, double across) {
        return vertical ? QPointF(a.x() + across, along) : QPointF(along, a.y() + across);
    };
    const double from = vertical ? a.y() : a.x();
    const double to = vertical ? b.y() : b.x();
    const double mid = (from + to) / 2;
    QPainterPath path(at(from, 0));
    path.quadTo(at(from, depth / 2), at(from + 4, depth / 2));
    path.lineTo(at(mid - 4, depth / 2));
    path.quadTo(at(mid, depth / 2), at(mid, depth));
    path.quadTo(at(mid, depth / 2), at(mid + 4, depth / 2));
    path.lineTo(at(to - 4, depth / 2));
    path.quadTo(at(to, depth / 2), at(to, 0));
    g.setPen(QPen(QColor(40, 40, 40), 1));
    g.drawPath(path);
    return at(mid, depth);
}

// From a brace's tip to the edge of its dimension box.
void leader(QPainter& g, QPointF tip, const std::initializer_list<QPointF>& points) {
    g.setPen(QPen(QColor(40, 40, 40), 1));
    QPointF from = tip;
    for (const QPointF& p : points) {
        g.drawLine(from, p);
        from = p;
    }
}

}  // namespace

void PaintBlockFoundation(QPainter& g, const QRect& r) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    scaleTo(g, r);
    ground(g);
    block(g, 52, 154, kGround, 214, true);
    // Width: close under the block, clear of the button beside its end, to
    // the box below it.
    leader(g, brace(g, QPointF(52, 216), QPointF(154, 216), +1), {QPointF(103, 229)});
    // Depth from the ground line: at the block's right, to the box beside it.
    leader(g, brace(g, QPointF(162, kGround), QPointF(162, 214), +1), {QPointF(183, 122)});
    g.restore();
}

void PaintSteppedFoundation(QPainter& g, const QRect& r) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    scaleTo(g, r);
    ground(g);
    block(g, 36, 124, 160, 212, false);  // base slab
    block(g, 50, 110, kGround, 160, true);
    // Top width of the upper block, above it.
    leader(g, brace(g, QPointF(50, 30), QPointF(110, 30), -1), {QPointF(68, 21)});
    // Height of the upper block, at its right.
    leader(g, brace(g, QPointF(116, kGround), QPointF(116, 158), +1), {QPointF(140, 103)});
    // Total depth from the ground line, further right.
    leader(g, brace(g, QPointF(178, kGround), QPointF(178, 212), +1), {QPointF(193, 122)});
    // Height of the base slab, at the slab's right.
    leader(g, brace(g, QPointF(130, 160), QPointF(130, 212), +1), {QPointF(164, 185)});
    // Overhang of the slab beyond the upper block, at its left corner.
    leader(g, brace(g, QPointF(36, 154), QPointF(50, 154), -1), {QPointF(20, 148), QPointF(20, 185)});
    // Bottom width, under the slab.
    leader(g, brace(g, QPointF(36, 218), QPointF(124, 218), +1), {QPointF(68, 229)});
    g.restore();
}

}  // namespace pole_drawings
