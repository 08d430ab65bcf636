#include "ui/painted_picture.h"

#include <QPainter>
#include <QPainterPath>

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

void PaintRightArrow(QPainter& p, const QRect& r) {
    const double w = r.width(), h = r.height();
    QPainterPath path;
    path.moveTo(r.left() + 0.05 * w, r.top() + 0.35 * h);
    path.lineTo(r.left() + 0.55 * w, r.top() + 0.35 * h);
    path.lineTo(r.left() + 0.55 * w, r.top() + 0.1 * h);
    path.lineTo(r.left() + 0.95 * w, r.top() + 0.5 * h);
    path.lineTo(r.left() + 0.55 * w, r.top() + 0.9 * h);
    path.lineTo(r.left() + 0.55 * w, r.top() + 0.65 * h);
    path.lineTo(r.left() + 0.05 * w, r.top() + 0.65 * h);
    path.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(0, 0, 255));
    p.drawPath(path);
}

} // namespace ui
