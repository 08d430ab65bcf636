/*
 * Draws the mark pictures and writes verdicts onto a label and a box. addMark adds a painted
 * picture whose painter draws the chosen mark inside the rectangle it is given, inset by 2 pixels,
 * so the mark is sized from that rectangle on each paint. showVerdict chooses the caption's colour
 * and the box's back colour from the verdict.
 */
#include "protection/widgets/marks.h"

#include "common/value_lists.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QPainter>
#include <QPainterPath>

namespace protection {

namespace {

void drawArrow(QPainter& p, const QRectF& r) {
    // The shaft is 2/5 of the height and centred. The head starts at 60 % of the width and spans
    // the full height, ending in a point at the right edge.
    const double midY = r.center().y(), shaft = r.height() / 5, headX = r.left() + r.width() * 0.6;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    p.drawPolygon(QPolygonF({QPointF(r.left(), midY - shaft), QPointF(headX, midY - shaft), QPointF(headX, r.top()),
                             QPointF(r.right(), midY), QPointF(headX, r.bottom()), QPointF(headX, midY + shaft),
                             QPointF(r.left(), midY + shaft)}));
}

void drawTick(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.85);
    path.lineTo(r.left() + r.width() * 0.9, r.top() + r.height() * 0.15);
    // The pen width is a seventh of the height but never under 2, so a 10-pixel mark still gets a
    // 2-pixel line.
    p.setPen(QPen(QColor(0, 160, 0), std::max(2.0, r.height() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawCross(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(220, 0, 0), std::max(2.0, r.height() / 7), Qt::SolidLine, Qt::RoundCap));
    // The cross keeps a 15 % margin on every side of the rectangle.
    const QRectF in = r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15);
    p.drawLine(in.topLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomLeft());
}

} // namespace

ui::PaintedPicture* addMark(ui::Form* form, Mark mark, const char* name, int left, int top, int width, int height,
                            QWidget* parent) {
    auto* picture = form->add<ui::PaintedPicture>(name, left, top, width, height, parent);
    picture->setPainter([mark](QPainter& p, const QRect& rect) {
        const QRectF r = QRectF(rect).adjusted(2, 2, -2, -2);
        switch (mark) {
        case Mark::Arrow: drawArrow(p, r); break;
        case Mark::Tick: drawTick(p, r); break;
        case Mark::Cross: drawCross(p, r); break;
        }
    });
    return picture;
}

void showVerdict(QLabel* label, QLineEdit* box, korvalis::Verdict verdict, const QString& caption) {
    ui::setIfChanged(label, caption);
    // At the limit only the caption and the box change: the label keeps its previous text colour.
    if (verdict == korvalis::Verdict::AtLimit) {
        if (box)
            ui::setBackColor(box, ui::vbColor(0xFFFFFF));
        return;
    }
    const QColor colour =
        ui::vbColor(verdict == korvalis::Verdict::Above ? korvalis::VerdictGreen : korvalis::VerdictRed);
    ui::setForeColor(label, colour);
    if (box)
        ui::setBackColor(box, colour);
}

ui::PaintedPicture* addUnitPicture(ui::Form* form, const char* name, const QString& unit, int left, int top, int width,
                                   int height, QWidget* parent) {
    auto* picture = form->add<ui::PaintedPicture>(name, left, top, width, height, parent);
    ui::showPowerText(picture, unit);
    return picture;
}

} // namespace protection
