/*
 * Factory functions add fixed-size painted pictures to a form. Each passes a painting lambda to
 * the shared helper, which creates the PaintedPicture at that size and stores the painter. Every
 * shape is scaled to the rect given at paint time, so it follows the picture's actual size.
 */
#include "installation/widgets/small_pictures.h"

#include "ui/form.h"
#include "ui/painted_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace installation {

namespace {
// The size is 35 x 24 pixels, converted with kTwipsPerPixel into the units that Form::add takes.
constexpr int kWidth = 35 * ui::kTwipsPerPixel;
constexpr int kHeight = 24 * ui::kTwipsPerPixel;

ui::PaintedPicture* picture(ui::Form* form, const char* name, int left, int top, QWidget* parent,
                            ui::PaintedPicture::Painter painter) {
    auto* p = form->add<ui::PaintedPicture>(name, left, top, kWidth, kHeight, parent);
    // The painter is moved into the picture, which keeps it for its paints.
    p->setPainter(std::move(painter));
    return p;
}
} // namespace

ui::PaintedPicture* BlueArrow(ui::Form* form, const char* name, int left, int top, QWidget* parent) {
    return picture(form, name, left, top, parent, [](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        const double w = r.width(), h = r.height();
        QPainterPath arrow;
        // Shaft from 6 % to 55 % of the width between 34 % and 66 % of the height; head from 8 %
        // to 92 % of the height, with its point at 95 % of the width.
        arrow.moveTo(r.left() + 0.06 * w, r.top() + 0.34 * h);
        arrow.lineTo(r.left() + 0.55 * w, r.top() + 0.34 * h);
        arrow.lineTo(r.left() + 0.55 * w, r.top() + 0.08 * h);
        arrow.lineTo(r.left() + 0.95 * w, r.top() + 0.5 * h);
        arrow.lineTo(r.left() + 0.55 * w, r.top() + 0.92 * h);
        arrow.lineTo(r.left() + 0.55 * w, r.top() + 0.66 * h);
        arrow.lineTo(r.left() + 0.06 * w, r.top() + 0.66 * h);
        arrow.closeSubpath();
        // Vertical gradient, light at the top and dark at the bottom.
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(120, 170, 255));
        fill.setColorAt(1, QColor(0, 60, 200));
        p.setPen(QPen(QColor(0, 40, 140), 1));
        p.setBrush(fill);
        p.drawPath(arrow);
    });
}

ui::PaintedPicture* SmallTable(ui::Form* form, const char* name, int left, int top, QWidget* parent) {
    return picture(form, name, left, top, parent, [](QPainter& p, const QRect& r) {
        // The grid is inset in the rect and its top quarter filled as a header row; the lines
        // below make 4 rows and 3 columns.
        const QRect grid = r.adjusted(3, 2, -4, -3);
        p.fillRect(grid, Qt::white);
        p.fillRect(QRect(grid.left(), grid.top(), grid.width(), grid.height() / 4), QColor(0, 60, 200));
        p.setPen(QColor(0, 40, 140));
        p.drawRect(grid);
        for (int i = 1; i < 4; ++i) {
            // Integer division, so the lines may sit a pixel off equal spacing.
            const int y = grid.top() + i * grid.height() / 4;
            p.drawLine(grid.left(), y, grid.right(), y);
        }
        for (int i = 1; i < 3; ++i) {
            const int x = grid.left() + i * grid.width() / 3;
            p.drawLine(x, grid.top(), x, grid.bottom());
        }
    });
}

ui::PaintedPicture* SmallLamp(ui::Form* form, const char* name, int left, int top, QWidget* parent) {
    return picture(form, name, left, top, parent, [](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(r.center().x(), r.top() + r.height() * 0.42);
        const double radius = r.height() * 0.28;
        p.setPen(QPen(QColor(200, 140, 0), 1));
        for (int i = 0; i < 8; ++i) {
            // With y growing downward, i = 2 (angle pi/2) points straight down, where the base is
            // drawn.
            if (i == 2) continue;  // no ray into the base
            const double a = i * 3.14159265358979 / 4;
            const QPointF d(std::cos(a), std::sin(a));
            // Each ray runs from 2 to 5 pixels outside the circle.
            p.drawLine(c + d * (radius + 2), c + d * (radius + 5));
        }
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(c, radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 120));
        // The base is as wide as the radius and starts 0.8 radius below the centre, so it overlaps
        // the bottom of the bulb.
        p.drawRect(QRectF(c.x() - radius * 0.5, c.y() + radius * 0.8, radius, radius * 0.7));
    });
}

} // namespace installation
