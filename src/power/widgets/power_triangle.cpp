#include "power/widgets/power_triangle.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace power_widgets {

void PaintPowerTriangle(QPainter& p, const QRect& r, const QString& angle) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Qt::white);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const int m = 6;
    const QPointF a(r.left() + m, r.bottom() - m - 8);   // angle vertex
    const QPointF b(r.right() - m - 8, r.bottom() - m - 8);  // right angle
    const QPointF c(r.right() - m - 8, r.top() + m);     // top
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(8, r.height() / 5));
    p.setFont(f);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    p.drawLine(b, c);
    p.setPen(QPen(QColor(0, 110, 0), 2));
    p.drawLine(a, c);
    p.setPen(QPen(Qt::black, 1));
    const double arc = (b.x() - a.x()) * 0.35;
    const double deg = std::atan2(b.y() - c.y(), c.x() - a.x()) * 180 / M_PI;
    p.drawArc(QRectF(a.x() - arc, a.y() - arc, 2 * arc, 2 * arc), 0, int(deg * 16));
    p.drawText(QPointF(a.x() + arc + 2, a.y() - 2), angle);
    p.drawText(QPointF((a.x() + b.x()) / 2 - 3, r.bottom() - 2), QStringLiteral("P"));
    p.drawText(QPointF(b.x() + 2, (b.y() + c.y()) / 2 + 4), QStringLiteral("Q"));
    p.drawText(QPointF((a.x() + c.x()) / 2 - 10, (a.y() + c.y()) / 2 - 2), QStringLiteral("S"));
}

} // namespace power_widgets

#include "ui/form.h"
#include "ui/painted_picture.h"

namespace power_widgets {

ui::PaintedPicture* PowerTrianglePicture(ui::Form* form, const char* name, int left, int top, int width, int height,
                                         const QString& angle, const QString& tip) {
    auto* img = form->add<ui::PaintedPicture>(name, left, top, width, height);
    img->setPainter([angle](QPainter& p, const QRect& r) { PaintPowerTriangle(p, r, angle); });
    img->setToolTip(tip);
    return img;
}

} // namespace power_widgets

#include "common/value_lists.h"
#include "ui/trig_boxes.h"

#include <QAction>
#include <QComboBox>

namespace power_widgets {

PowerFactorLists AddPowerFactorRows(ui::Form* form, const char* existingLabel, const char* desiredLabel, int top) {
    struct Row {
        const char *label, *caption, *list, *image, *angle, *tip;
    };
    const Row rows[2] = {{existingLabel, "Mevcut Güç Katsayısı", "Combo1", "Image1", "φ", "Cosinüs Fi"},
                         {desiredLabel, "Olması İstenen Güç Katsayısı", "Combo2", "Image2", "θ", "Cosinüs Teta"}};
    QComboBox* lists[2];
    for (int k = 0; k < 2; ++k) {
        const int y = top + k * 540;
        form->label(rows[k].label, QString::fromUtf8(rows[k].caption), 120, y + 45, 3500, 255);
        lists[k] = form->combo(rows[k].list, 3720, y, 900, 315);
        ui::fillList(lists[k], korvalis::CosPhiList());
        PowerTrianglePicture(form, rows[k].image, 4680, y - 105, 720, 480, QString::fromUtf8(rows[k].angle),
                             QString::fromUtf8(rows[k].tip));
    }
    return {lists[0], lists[1]};
}

void ConnectCosineInfoItems(QAction* fi, QAction* teta, const PowerFactorLists& lists) {
    for (auto [item, list] : {std::pair{fi, lists.existing}, std::pair{teta, lists.desired}})
        QObject::connect(item, &QAction::triggered, item, [list = list] {
            ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), list->currentText());
        });
}

} // namespace power_widgets
