#include "network/widgets/trench_drawing.h"

#include "network/cable_trench.h"
#include "ui/form.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace network {
namespace {

const QColor kFill(181, 140, 92);
const QColor kSand(238, 214, 140);
const QColor kBedding(226, 196, 112);
const QColor kHighVoltage(200, 30, 30);
const QColor kLowVoltage(30, 70, 200);
const QColor kDimension(40, 40, 40);

// A dimension line with a tick at each end and its figure.
void dimension(QPainter& g, QPointF from, QPointF to, const QString& figure, bool vertical) {
    g.setPen(QPen(kDimension, 1));
    g.drawLine(from, to);
    const double t = 4;
    if (vertical) {
        g.drawLine(QPointF(from.x() - t, from.y()), QPointF(from.x() + t, from.y()));
        g.drawLine(QPointF(to.x() - t, to.y()), QPointF(to.x() + t, to.y()));
    } else {
        g.drawLine(QPointF(from.x(), from.y() - t), QPointF(from.x(), from.y() + t));
        g.drawLine(QPointF(to.x(), to.y() - t), QPointF(to.x(), to.y() + t));
    }
    const QPointF mid = (from + to) / 2;
    const QRectF box = vertical ? QRectF(mid.x() - 60, mid.y() - 8, 56, 16) : QRectF(mid.x() - 40, mid.y() - 17, 80, 15);
    g.drawText(box, vertical ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter, figure);
}

QString cm(int value) { return QStringLiteral("%1 cm").arg(value); }

// x of the trench wall at depth y, for the wall that runs from (topX, top) to (bottomX, bottom).
double wallAt(double y, double top, double bottom, double topX, double bottomX) {
    return topX + (bottomX - topX) * (y - top) / (bottom - top);
}

} // namespace

void PaintTrenchSketch(QPainter& g, const QRect& r) {
    g.setFont(ui::arialFont(8.25, true));
    const double w = r.width(), h = r.height();
    const double top = 40, bottom = h - 44, topLeft = 18, topRight = w - 18;
    const double inset = (topRight - topLeft) * 0.18;
    const QPolygonF section({QPointF(topLeft, top), QPointF(topRight, top), QPointF(topRight - inset, bottom),
                             QPointF(topLeft + inset, bottom)});
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(kFill.lighter(130));
    g.drawPolygon(section);
    g.setBrush(Qt::NoBrush);
    dimension(g, QPointF(topLeft, top - 12), QPointF(topRight, top - 12), QString(), false);
    g.drawText(QRectF(0, 2, w, 16), Qt::AlignCenter, QStringLiteral("Üst Genişlik"));
    dimension(g, QPointF(w / 2, top), QPointF(w / 2, bottom), QString(), true);
    g.drawText(QRectF(w / 2 + 6, (top + bottom) / 2 - 8, w / 2 - 30, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Yükseklik"));
    dimension(g, QPointF(topLeft + inset, bottom + 12), QPointF(topRight - inset, bottom + 12), QString(), false);
    g.drawText(QRectF(0, bottom + 20, w, 16), Qt::AlignCenter, QStringLiteral("Alt Genişlik"));
}

void PaintTrenchType(QPainter& g, const QRect& r, const korvalis::trench::TrenchType& type) {
    using korvalis::trench::LayersOf;
    const auto layers = LayersOf(type);
    const double w = r.width(), h = r.height();
    // A schematic: widths and depths have scales of their own, so that every
    // type fills its picture.
    const double marginLeft = 64, marginRight = 104, marginTop = 58, marginBottom = 76;
    const double sx = (w - marginLeft - marginRight) / type.topWidth;
    const double sy = (h - marginTop - marginBottom) / type.baseDepth;
    const double cx = marginLeft + (w - marginLeft - marginRight) / 2;
    const double top = marginTop, bottom = top + type.baseDepth * sy;
    const double tl = cx - type.topWidth * sx / 2, tr = cx + type.topWidth * sx / 2;
    const double bl = cx - type.bottomWidth * sx / 2, br = cx + type.bottomWidth * sx / 2;
    auto left = [&](double y) { return wallAt(y, top, bottom, tl, bl); };
    auto right = [&](double y) { return wallAt(y, top, bottom, tr, br); };
    auto band = [&](double y1, double y2, const QColor& colour) {
        g.setPen(Qt::NoPen);
        g.setBrush(colour);
        g.drawPolygon(QPolygonF({QPointF(left(y1), y1), QPointF(right(y1), y1), QPointF(right(y2), y2),
                                 QPointF(left(y2), y2)}));
    };

    g.setFont(ui::arialFont(8.25, true));
    g.setPen(Qt::black);
    g.drawText(QRectF(0, 2, w, 16), Qt::AlignCenter, QString::fromStdString(type.text));
    g.setFont(ui::arialFont(8.25));

    // The layers, bottom up.
    const double beddingTop = bottom - layers.bedding * sy;
    const double coverTop = beddingTop - layers.cover * sy;
    band(beddingTop, bottom, kBedding);
    band(coverTop, beddingTop, kSand);
    band(top, coverTop, kFill);
    // The ground on either side and the trench walls.
    g.setPen(QPen(Qt::black, 1.5));
    g.drawLine(QPointF(4, top), QPointF(tl, top));
    g.drawLine(QPointF(tr, top), QPointF(w - 4, top));
    for (double x = 8; x < tl - 4; x += 10)
        g.drawLine(QPointF(x, top), QPointF(x - 6, top + 6));
    for (double x = tr + 10; x < w - 4; x += 10)
        g.drawLine(QPointF(x, top), QPointF(x - 6, top + 6));
    g.setBrush(Qt::NoBrush);
    g.drawPolygon(QPolygonF({QPointF(tl, top), QPointF(bl, bottom), QPointF(br, bottom), QPointF(tr, top)}));
    // A warning tape lies on the cover sand.
    g.setPen(QPen(QColor(230, 120, 0), 2, Qt::DashLine));
    g.drawLine(QPointF(left(coverTop) + 4, coverTop), QPointF(right(coverTop) - 4, coverTop));

    // The cables: high-voltage rows lowest, low-voltage rows above them.
    const double dot = std::max(4.0, 2.5 * std::min(sx, sy));
    auto drawRows = [&](int cables, int firstRow, const QColor& colour) {
        g.setPen(QPen(colour.darker(150), 1));
        g.setBrush(colour);
        for (int i = 0; i < cables; ++i) {
            const int row = firstRow + i / layers.perRow;
            const int inRow = std::min(layers.perRow, cables - (i / layers.perRow) * layers.perRow);
            const int slot = i % layers.perRow;
            const double y = beddingTop - (row * 10 + 5) * sy;
            const double pitch = type.bottomWidth * sx / (inRow + 1);
            g.drawEllipse(QPointF(bl + pitch * (slot + 1), y), dot, dot);
        }
    };
    drawRows(type.hvCables, 0, kHighVoltage);
    drawRows(type.lvCables, layers.hvRows, kLowVoltage);

    // Dimensions: widths above and below, the depth on the left, the layers on the right.
    dimension(g, QPointF(tl, top - 14), QPointF(tr, top - 14), cm(type.topWidth), false);
    dimension(g, QPointF(bl, bottom + 22), QPointF(br, bottom + 22), cm(type.bottomWidth), false);
    const double depthX = std::min(tl, bl) - 14;
    dimension(g, QPointF(depthX, top), QPointF(depthX, bottom), cm(type.baseDepth), true);
    const double layerX = std::max(tr, br) + 14;
    struct Layer { double y1, y2; int thickness; const char* name; };
    const Layer named[] = {{top, coverTop, layers.fill, "Dolgu Toprağı"},
                           {coverTop, beddingTop, layers.cover, "Örtü Kumu"},
                           {beddingTop, bottom, layers.bedding, "Yatak Kumu"}};
    for (const Layer& l : named) {
        g.setPen(QPen(kDimension, 1));
        g.drawLine(QPointF(layerX, l.y1), QPointF(layerX, l.y2));
        g.drawLine(QPointF(layerX - 4, l.y1), QPointF(layerX + 4, l.y1));
        g.drawLine(QPointF(layerX - 4, l.y2), QPointF(layerX + 4, l.y2));
        const double mid = (l.y1 + l.y2) / 2;
        g.drawText(QRectF(layerX + 6, mid - 15, marginRight, 15), Qt::AlignLeft | Qt::AlignBottom,
                   cm(l.thickness));
        g.drawText(QRectF(layerX + 6, mid, marginRight, 15), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromUtf8(l.name));
    }

    // Legend.
    const double ly = bottom + 50;
    double lx = 12;
    for (const auto& [colour, caption] : {std::pair{kHighVoltage, "YG Kablo"}, std::pair{kLowVoltage, "AG Kablo"}}) {
        g.setPen(QPen(colour.darker(150), 1));
        g.setBrush(colour);
        g.drawEllipse(QPointF(lx + 5, ly), 5, 5);
        g.setPen(Qt::black);
        g.drawText(QRectF(lx + 14, ly - 8, 90, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(caption));
        lx += 100;
    }
}

} // namespace network
