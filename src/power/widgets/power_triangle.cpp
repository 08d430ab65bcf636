/*
 * Draws a right triangle with sides 4:3, which corresponds to a power factor of 0.8, together with
 * its P, Q and S labels and a named angle mark. PowerTrianglePicture hands that painter to a form
 * picture control. AddPowerFactorRows lays out two rows, one for the existing power factor and one
 * for the desired one, each with a caption, a list of cos φ entries and a triangle.
 * ConnectCosineInfoItems connects two menu actions so that each shows the current text of its
 * list.
 */
#include "power/widgets/power_triangle.h"

#include "ui/painted_picture.h"

#include <QFontMetricsF>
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
    QFont f(QStringLiteral("Arial"));
    // The font scales with the box, at a quarter of its height with at least 8 px; a 60 px box
    // gets a 15 px font.
    f.setPixelSize(std::max(8, r.height() / 4));
    p.setFont(f);
    const QFontMetricsF fm(f);
    // The triangle of a power factor of 0.8 (Q three quarters of P), as
    // large as the names around it leave room for: P under the base, Q
    // beside the upright, S over the slope and the angle's name before the
    // vertex, as the angle is too small at this size to hold it.
    const double margin = 2;
    // The base is raised by the ink height of "P", a 3 px gap and the margin, so the P label fits
    // underneath it.
    const double base = r.bottom() - margin - fm.tightBoundingRect(QStringLiteral("P")).height() - 3;
    const double upright = r.right() - margin - fm.horizontalAdvance(QStringLiteral("Q")) - 3;
    const double top = r.top() + margin + 1;
    const double before = fm.tightBoundingRect(angle).width() + 4;
    // The first bound keeps the upright, which is 0.75 of the width, inside the vertical room. The
    // second keeps the base clear of the angle's name. With 30 px of height and 50 px of
    // horizontal room, width = min(40, 50) = 40, so the upright is 30.
    const double width = std::min((base - top) / 0.75, upright - r.left() - margin - before);
    // b is the right-angle corner at the lower right, c is the top of the upright and a is the
    // left end of the base, where the angle sits.
    const QPointF b(upright, base), c(upright, base - width * 0.75), a(upright - width, base);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    p.drawLine(b, c);
    p.setPen(QPen(QColor(0, 110, 0), 2));
    p.drawLine(a, c);
    p.setPen(QPen(Qt::black, 1));
    // The sweep runs from the base to the slope: atan2(0.75·w, w) is about 36.87°, whatever the
    // drawn size.
    ui::drawAngleMark(p, a, 0, std::atan2(b.y() - c.y(), b.x() - a.x()) * 180 / M_PI, angle, ui::AngleName::Outside,
                      2);
    // Each other name by its ink, a pixel or two off its line.
    auto name = [&](const QString& text, QPointF anchor, Qt::Alignment side) {
        // The ink rectangle is measured relative to the baseline origin, so subtracting its
        // topLeft when drawing puts the visible glyph exactly inside at.
        const QRectF ink = fm.tightBoundingRect(text);
        QRectF at(QPointF(0, 0), ink.size());
        at.moveCenter(anchor);
        // The flags name the side of the anchor where the text goes: AlignBottom places it below,
        // AlignTop above, AlignLeft starts it at the anchor and AlignRight ends it there; anything
        // left unset stays centred on the anchor.
        if (side & Qt::AlignBottom)
            at.moveTop(anchor.y());
        if (side & Qt::AlignLeft)
            at.moveLeft(anchor.x());
        if (side & Qt::AlignRight)
            at.moveRight(anchor.x());
        if (side & Qt::AlignTop)
            at.moveBottom(anchor.y());
        p.drawText(at.topLeft() - ink.topLeft(), text);
    };
    name(QStringLiteral("P"), QPointF((a.x() + b.x()) / 2, base + 3), Qt::AlignBottom);
    name(QStringLiteral("Q"), QPointF(upright + 3, (b.y() + c.y()) / 2), Qt::AlignLeft);
    const QPointF slope = (a + c) / 2;
    // S sits up and to the left of the slope's midpoint, with its lower right corner at that
    // point, so it stays outside the triangle.
    name(QStringLiteral("S"), slope + QPointF(-3, -3), Qt::AlignRight | Qt::AlignTop);
}

} // namespace power_widgets

#include "ui/form.h"
#include "ui/painted_picture.h"

namespace power_widgets {

ui::PaintedPicture* PowerTrianglePicture(ui::Form* form, const char* name, int left, int top, int width, int height,
                                         const QString& angle, const QString& tip) {
    auto* img = form->add<ui::PaintedPicture>(name, left, top, width, height);
    // The angle name is captured by value, so the painter does not depend on the caller's string
    // after this returns.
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
        // The rows sit 540 form units apart. The caption is set 45 lower than the list, and the
        // picture starts 105 higher, so the three line up.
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
