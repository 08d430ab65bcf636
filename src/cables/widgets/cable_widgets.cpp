/*
 * Draws the cable windows' small pictures, writes verdicts and runs option rules. The painters
 * build filled paths from the target rectangle's size alone, so they draw from the painter's
 * origin. showVerdict compares each property before setting it. OptionRules pairs a hash of rules
 * with toggled connections, so select() runs a rule once whether or not its option was already
 * selected.
 */
#include "cables/widgets/cable_widgets.h"

#include "common/value_lists.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/painted_picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>

namespace cables_ui {

namespace {
const QColor kArrowBlue(0, 70, 200);

// The arrow head at `tip` pointing in direction (dx, dy) (unit steps).
void arrowHead(QPainterPath& path, QPointF tip, double size) {
    // The head is a triangle with its tip at `tip` and its base `size` to the left, 1.6 × size
    // tall, so every head points right.
    path.moveTo(tip);
    path.lineTo(tip.x() - size, tip.y() - size * 0.8);
    path.lineTo(tip.x() - size, tip.y() + size * 0.8);
    path.closeSubpath();
}
} // namespace

void paintRightArrow(QPainter& p, const QRect& r) {
    const double h = r.height(), w = r.width(), mid = h / 2.0, head = h * 0.7;
    QPainterPath path;
    path.addRect(QRectF(1, mid - h * 0.16, w - head - 1, h * 0.32));
    arrowHead(path, QPointF(w - 1, mid), head);
    // The shaft reaches one pixel past the head's base. Winding fill paints that overlap, where
    // odd-even fill would leave a hole.
    path.setFillRule(Qt::WindingFill);
    p.fillPath(path, kArrowBlue);
}

void paintBentArrow(QPainter& p, const QRect& r) {
    const double h = r.height(), w = r.width();
    const double shaft = h * 0.22, head = h * 0.42, y = h - head - 1;
    QPainterPath path;
    path.addRect(QRectF(2, 1, shaft, y - 1 + shaft / 2));                      // down
    path.addRect(QRectF(2, y - shaft / 2, w - head - 2, shaft));               // then right
    arrowHead(path, QPointF(w - 1, y), head);
    path.setFillRule(Qt::WindingFill);
    p.fillPath(path, kArrowBlue);
}

void paintCosPhi(QPainter& p, const QRect& r) {
    QFont f(QStringLiteral("Liberation Serif"));
    // A box 16 high gives a 14-pixel font, and the font is never smaller than 8.
    f.setPixelSize(std::max(8, r.height() - 2));
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("cos φ"));
}

ui::PaintedPicture* picture(ui::Form* form, const char* name, int left, int top, int width, int height,
                            void (*painter)(QPainter&, const QRect&), QWidget* parent) {
    auto* img = form->add<ui::PaintedPicture>(name, left, top, width, height, parent);
    img->setPainter(painter);
    return img;
}

void showVerdict(QLabel* label, QLineEdit* box, korvalis::cables::Verdict verdict, const QString& caption) {
    using korvalis::cables::Verdict;
    ui::setVisibleIfChanged(label, true);
    ui::setIfChanged(label, caption);
    // At the limit only the box is reset, and the label keeps the text colour of the last verdict.
    if (verdict == Verdict::None) {
        if (box && ui::backColor(box) != ui::systemWindowColor())
            ui::setBackColor(box, ui::systemWindowColor());
        return;
    }
    const QColor colour = ui::vbColor(verdict == Verdict::Below ? korvalis::VerdictGreen : korvalis::VerdictRed);
    if (ui::foreColor(label) != colour)
        ui::setForeColor(label, colour);
    if (box && ui::backColor(box) != colour)
        ui::setBackColor(box, colour);
}

void OptionRules::on(QRadioButton* option, std::function<void()> rule) {
    rules_.insert(option, rule);
    QObject::connect(option, &QRadioButton::toggled, option, [rule](bool on) {
        if (on)
            rule();
    });
}

void OptionRules::select(QRadioButton* option) {
    // setChecked(true) emits toggled, which runs the rule through on()'s connection, so returning
    // here avoids a second run. An option that is already checked emits nothing, so its rule is
    // looked up and called directly.
    if (!option->isChecked()) {
        option->setChecked(true);
        return;
    }
    if (auto it = rules_.find(option); it != rules_.end())
        it.value()();
}

} // namespace cables_ui
