#include "ui/picture_box.h"

#include "ui/form.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setShapes(std::vector<Shape> shapes) {
    shapes_ = std::move(shapes);
    currentX_ = currentY_ = 0;
    update();
}

void PictureBox::clear() {
    shapes_.clear();
    currentX_ = currentY_ = 0;
    update();
}

void PictureBox::line(int x1, int y1, int x2, int y2, const QColor& colour, int widthPx) {
    shapes_.push_back({Shape::Line, {QPoint(tw(x1), tw(y1)), QPoint(tw(x2), tw(y2))}, colour, false, widthPx, {}});
    update();
}

void PictureBox::rectangle(int left, int top, int width, int height, const QColor& colour, bool filled) {
    shapes_.push_back({Shape::Rect, {QPoint(tw(left), tw(top)), QPoint(tw(width), tw(height))}, colour, filled, 1, {}});
    update();
}

void PictureBox::circle(int cx, int cy, int radius, const QColor& colour, bool filled, int widthPx) {
    shapes_.push_back({Shape::Circle, {QPoint(tw(cx), tw(cy)), QPoint(tw(radius), 0)}, colour, filled, widthPx, {}});
    update();
}

void PictureBox::polygon(const std::vector<QPoint>& pointsTwips, const QColor& colour, bool filled) {
    Shape s{Shape::Polygon, {}, colour, filled, 1, {}};
    for (const QPoint& p : pointsTwips)
        s.points.emplace_back(tw(p.x()), tw(p.y()));
    shapes_.push_back(std::move(s));
    update();
}

void PictureBox::text(int x, int y, const QString& t, const QColor& colour) {
    shapes_.push_back({Shape::Text, {QPoint(tw(x), tw(y))}, colour, false, 1, t});
    update();
}

void PictureBox::print(const QString& t, const QColor& colour) {
    text(int(std::lround(currentX_)), int(std::lround(currentY_)), t, colour);
    currentX_ = 0;
    currentY_ += toTwips(QFontMetrics(font()).height());
}

void PictureBox::resistor(int x1, int y1, int x2, int y2, int boxWidth) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    if (len <= 0)
        return;
    const double ux = dx / len, uy = dy / len;   // along the segment
    const double nx = -uy * boxWidth / 2, ny = ux * boxWidth / 2;  // half the box across it
    auto at = [&](double f) { return QPointF(x1 + dx * f, y1 + dy * f); };
    const QPointF a = at(1.0 / 3), b = at(2.0 / 3);
    line(x1, y1, int(std::lround(a.x())), int(std::lround(a.y())));
    line(int(std::lround(b.x())), int(std::lround(b.y())), x2, y2);
    polygon({QPoint(int(std::lround(a.x() + nx)), int(std::lround(a.y() + ny))),
             QPoint(int(std::lround(b.x() + nx)), int(std::lround(b.y() + ny))),
             QPoint(int(std::lround(b.x() - nx)), int(std::lround(b.y() - ny))),
             QPoint(int(std::lround(a.x() - nx)), int(std::lround(a.y() - ny)))});
}

void PictureBox::arrow(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y2, Qt::black, 2);
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    if (len <= 0)
        return;
    const double ux = dx / len, uy = dy / len;
    const double head = 180, half = 90;
    const QPointF base(x2 - ux * head, y2 - uy * head);
    polygon({QPoint(x2, y2), QPoint(int(std::lround(base.x() - uy * half)), int(std::lround(base.y() + ux * half))),
             QPoint(int(std::lround(base.x() + uy * half)), int(std::lround(base.y() - ux * half)))},
            Qt::black, true);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Shape& s : shapes_) {
        p.setPen(QPen(s.colour, s.width));
        p.setBrush(s.filled ? QBrush(s.colour) : QBrush(Qt::NoBrush));
        switch (s.kind) {
        case Shape::Line:
            p.drawLine(s.points[0], s.points[1]);
            break;
        case Shape::Rect:
            p.drawRect(QRect(s.points[0], QSize(s.points[1].x(), s.points[1].y())));
            break;
        case Shape::Circle:
            p.drawEllipse(s.points[0], s.points[1].x(), s.points[1].x());
            break;
        case Shape::Polygon:
            p.drawPolygon(QPolygon(QList<QPoint>(s.points.begin(), s.points.end())));
            break;
        case Shape::Text:
            p.drawText(QRect(s.points[0], QSize(width(), height())), Qt::AlignLeft | Qt::AlignTop, s.text);
            break;
        }
    }
}

QLabel* OhmSign(Form* form, const char* name, int left, int top, QWidget* parent) {
    auto* l = form->add<QLabel>(name, left, top, 180, 225, parent);
    l->setText(QStringLiteral("Ω"));
    l->setToolTip(QStringLiteral("Ohm"));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace ui
