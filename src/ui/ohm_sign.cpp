#include "ui/ohm_sign.h"

#include "ui/form.h"

#include <QPainter>
#include <QPixmap>

namespace ui {
namespace {

QPixmap ohmPicture() {
    QPixmap p(12, 15);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    painter.setFont(arialFont(9, true));
    painter.drawText(QRect(0, 0, 12, 15), Qt::AlignCenter, QStringLiteral("Ω"));
    return p;
}

} // namespace

QLabel* OhmSign(Form* form, const char* name, int left, int top, QWidget* parent) {
    auto* l = form->add<QLabel>(name, left, top, 180, 225, parent);
    static const QPixmap picture = ohmPicture();
    l->setPixmap(picture);
    l->setToolTip(QStringLiteral("Ohm"));
    return l;
}

QMenu* addSubmenu(Form*, QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromUtf8(name));
    sub->menuAction()->setObjectName(QString::fromUtf8(name));
    return sub;
}

} // namespace ui
