#include "ui/painted_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>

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

namespace {

struct Run {
    QString text;
    bool raised;
};

// The text in runs: plain ones, and the exponents of its powers of ten,
// each with a true minus sign.
std::vector<Run> powerRuns(const QString& text) {
    static const QRegularExpression power(QStringLiteral("10\\^(-?\\d+)"));
    std::vector<Run> runs;
    qsizetype from = 0;
    for (auto it = power.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        runs.push_back({text.mid(from, m.capturedStart(1) - 1 - from), false});
        runs.push_back({m.captured(1).replace(QLatin1Char('-'), QChar(0x2212)), true});
        from = m.capturedEnd(1);
    }
    runs.push_back({text.mid(from), false});
    return runs;
}

} // namespace

QRectF drawPowerText(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text) {
    const QFont base = p.font();
    QFont small = base;
    if (base.pixelSize() > 0)
        small.setPixelSize(std::max(1, int(std::lround(base.pixelSize() * 0.8))));
    else
        small.setPointSizeF(base.pointSizeF() * 0.8);
    const QFontMetricsF full(base, p.device()), reduced(small, p.device());
    // The exponent's baseline stands half a digit's height above the line's.
    const QString zero = QStringLiteral("0");
    const double rise = full.tightBoundingRect(zero).height() * 0.5;
    const std::vector<Run> runs = powerRuns(text);
    double width = 0;
    for (const Run& run : runs)
        width += (run.raised ? reduced : full).horizontalAdvance(run.text);
    double x = align & Qt::AlignRight     ? r.right() - width
               : align & Qt::AlignHCenter ? r.center().x() - width / 2
                                          : r.left();
    // The line stands where a plain text of its font would, level with the
    // texts beside it; the raised digits use the room above it, and move it
    // down only where the rectangle has too little.
    const double lineHeight = full.ascent() + full.descent();
    double baseline = (align & Qt::AlignBottom ? r.bottom() - lineHeight
                       : align & Qt::AlignTop  ? r.top()
                                               : r.center().y() - lineHeight / 2) + full.ascent();
    if (runs.size() > 1)
        baseline = std::max(baseline, r.top() + rise + reduced.tightBoundingRect(zero).height() + 1);
    QRectF ink;
    for (const Run& run : runs) {
        const QFontMetricsF& m = run.raised ? reduced : full;
        const QPointF at(x, baseline - (run.raised ? rise : 0));
        p.setFont(run.raised ? small : base);
        p.drawText(at, run.text);
        if (!run.text.isEmpty())
            ink |= m.tightBoundingRect(run.text).translated(at);
        x += m.horizontalAdvance(run.text);
    }
    p.setFont(base);
    return ink;
}

void showPowerText(PaintedPicture* picture, const QString& text, int indent) {
    picture->setPainter([picture, text, indent](QPainter& p, const QRect& r) {
        p.setFont(picture->font());
        p.setPen(picture->palette().color(QPalette::WindowText));
        drawPowerText(p, QRectF(r).adjusted(indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    });
}

QRectF drawLabelOnPatch(QPainter& p, QPointF baseline, const QString& text, const QColor& patch) {
    const QFontMetricsF m(p.font(), p.device());
    const QRectF ink = m.tightBoundingRect(text).translated(baseline);
    const QRectF back = ink.adjusted(-3, -2, 3, 2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(patch);
    p.drawRoundedRect(back, 3, 3);
    p.restore();
    p.drawText(baseline, text);
    return back;
}

} // namespace ui
