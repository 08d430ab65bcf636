#include "ui/painted_picture.h"

#include <QPainter>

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

} // namespace ui
