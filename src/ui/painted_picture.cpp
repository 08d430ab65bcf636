#include "ui/painted_picture.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

PaintedPicture::PaintedPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void PaintedPicture::setPainter(Painter p) {
    painter_ = std::move(p);
    update();
}

void PaintedPicture::paintEvent(QPaintEvent*) {
    if (!painter_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    painter_(p, rect());
}

QRectF drawAngleMark(QPainter& p, QPointF vertex, double fromDegrees, double toDegrees, const QString& name,
                     AngleName where, double clearance) {
    const double from = fromDegrees * M_PI / 180, to = toDegrees * M_PI / 180, middle = (from + to) / 2;
    const QPointF along(std::cos(middle), -std::sin(middle));  // the bisector, on the screen
    const QRectF ink = QFontMetricsF(p.font()).tightBoundingRect(name);
    QRectF place(QPointF(0, 0), ink.size());
    double radius;
    if (where == AngleName::Inside) {
        // How far a point lies inside a leg's side of the angle (negative: outside).
        auto inside = [&](QPointF at) {
            const double x = at.x() - vertex.x(), up = vertex.y() - at.y();
            return std::min(std::cos(from) * up - std::sin(from) * x, std::sin(to) * x - std::cos(to) * up);
        };
        for (double d = 1; d < 1000; d += 0.5) {
            place.moveCenter(vertex + d * along);
            if (std::min({inside(place.topLeft()), inside(place.topRight()), inside(place.bottomLeft()),
                          inside(place.bottomRight())}) >= clearance)
                break;
        }
        // The arc ends where the name begins, seen from the vertex.
        const QPointF closest(std::clamp(vertex.x(), place.left(), place.right()),
                              std::clamp(vertex.y(), place.top(), place.bottom()));
        radius = std::max(3.0, std::hypot(closest.x() - vertex.x(), closest.y() - vertex.y()) - 2);
    } else {
        // Behind the vertex on the bisector, clear of it.
        const double reach = std::abs(along.x()) * place.width() / 2 + std::abs(along.y()) * place.height() / 2;
        place.moveCenter(vertex - (reach + clearance) * along);
        radius = 3 * clearance;
    }
    p.drawArc(QRectF(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius), int(fromDegrees * 16),
              int((toDegrees - fromDegrees) * 16));
    p.drawText(place.topLeft() - ink.topLeft(), name);
    return place;
}

} // namespace ui
