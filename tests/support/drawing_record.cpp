/*
 * Records what a widget paints by rendering it onto a paint device whose engine keeps no pixels
 * but, for each call, the text's ink box, each stroked line or shape edge as a segment with its
 * pen's half width, and the outline of each opaque fill, all in the widget's pixels. A counter of
 * painting calls stamps every record, so later checks can tell what was painted over what.
 * labelsOnLines then tests each text's box against every segment, and a fill painted between the
 * two excuses the meeting when it covers the text.
 */
#include "support/drawing_record.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace testing_support {
namespace {

// The painter's current transform, pen and brush come in through updateState and are applied at
// each draw call; order_ goes up once per call, once per rectangle in drawRects, and once at each
// text, so records of one call share a number.
class RecordingEngine : public QPaintEngine {
public:
    // Every feature, so that the painter hands each shape over as it was
    // drawn, with the transform apart, instead of taking it to pieces first.
    explicit RecordingEngine(Drawing& out) : QPaintEngine(AllFeatures), out_(out) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only transform, pen and brush are followed; changes of clip, font or composition leave the
    // records as they are.
    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags dirty = s.state();
        if (dirty & DirtyTransform)
            transform_ = s.transform();
        if (dirty & DirtyPen)
            pen_ = s.pen();
        if (dirty & DirtyBrush)
            brush_ = s.brush();
    }

    void drawLines(const QLineF* lines, int n) override {
        for (int i = 0; i < n; ++i)
            stroke(QPolygonF({lines[i].p1(), lines[i].p2()}), false);
        // One order number for the whole batch, after its segments: every line of one call counts
        // as painted at once.
        ++order_;
    }
    void drawLines(const QLine* lines, int n) override {
        for (int i = 0; i < n; ++i)
            stroke(QPolygonF({QPointF(lines[i].p1()), QPointF(lines[i].p2())}), false);
        ++order_;
    }
    void drawRects(const QRectF* rects, int n) override {
        for (int i = 0; i < n; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            // Each rectangle is its own shape, so each takes its own order number.
            shape(path);
        }
    }
    void drawRects(const QRect* rects, int n) override {
        for (int i = 0; i < n; ++i) {
            QPainterPath path;
            path.addRect(QRectF(rects[i]));
            shape(path);
        }
    }
    void drawEllipse(const QRectF& r) override {
        QPainterPath path;
        path.addEllipse(r);
        shape(path);
    }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
    void drawPath(const QPainterPath& path) override { shape(path); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
        const QPolygonF polygon(QList<QPointF>(points, points + n));
        // Polyline mode draws only an open outline; any other mode fills, so the polygon is closed
        // first.
        if (mode == PolylineMode) {
            stroke(polygon, false);
            ++order_;
            return;
        }
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        shape(path);
    }
    void drawPolygon(const QPoint* points, int n, PolygonDrawMode mode) override {
        QList<QPointF> f;
        for (int i = 0; i < n; ++i)
            f << QPointF(points[i]);
        drawPolygon(f.constData(), n, mode);
    }
    void drawPoints(const QPointF*, int) override { ++order_; }
    void drawPoints(const QPoint*, int) override { ++order_; }
    // Pictures leave no outline and are only counted; each still takes an order number so that
    // what follows stays after it.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++out_.pixmaps, ++order_; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++out_.pixmaps, ++order_; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++out_.pixmaps, ++order_;
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // Text with no pen, an invisible pen or only blanks makes no record and takes no order
        // number.
        if (pen_.style() == Qt::NoPen || pen_.color().alpha() == 0 || item.text().trimmed().isEmpty())
            return;
        // The tight box is relative to the baseline origin, so translating by p puts it where the
        // letters stand; mapRect takes it to widget pixels, as the bounding box of the mapped
        // rectangle when the transform rotates.
        const QRectF ink = QFontMetricsF(item.font(), paintDevice()).tightBoundingRect(item.text()).translated(p);
        out_.texts.push_back({item.text(), transform_.mapRect(ink), order_++});
    }

private:
    double penHalfWidth() const {
        // A width of 0 counts as one pixel. A cosmetic pen keeps its width; any other grows by the
        // square root of the transform's area scale: width 3 under a scale of 2 on both axes,
        // determinant 4, gives a half width of 3 × 2 / 2 = 3.
        const double w = pen_.widthF() > 0 ? pen_.widthF() : 1;
        const double scale = pen_.isCosmetic() ? 1 : std::sqrt(std::abs(transform_.determinant()));
        return w * scale / 2;
    }

    // A fill of one colour or of a gradient, mostly opaque throughout,
    // hides what lies under it.
    static bool hides(const QBrush& b) {
        // Textures and hatches hide nothing here; a gradient hides only when every stop has alpha
        // 200 or more, and one with no stops hides nothing.
        if (b.style() == Qt::SolidPattern)
            return b.color().alpha() >= 200;
        if (!b.gradient())
            return false;
        const QGradientStops stops = b.gradient()->stops();
        return !stops.isEmpty() && std::all_of(stops.begin(), stops.end(),
                                               [](const QGradientStop& s) { return s.second.alpha() >= 200; });
    }

    void stroke(const QPolygonF& outline, bool closed) {
        if (pen_.style() == Qt::NoPen || pen_.color().alpha() == 0)
            return;
        edges(transform_.map(outline), closed, penHalfWidth());
    }

    void edges(const QPolygonF& p, bool closed, double halfWidth) {
        for (qsizetype i = 0; i + 1 < p.size(); ++i)
            out_.segments.push_back({QLineF(p[i], p[i + 1]), halfWidth, order_});
        // The closing edge is added only when the outline does not already end where it starts,
        // and not for two points, which would repeat the one edge.
        if (closed && p.size() > 2 && p.front() != p.back())
            out_.segments.push_back({QLineF(p.back(), p.front()), halfWidth, order_});
    }

    void shape(const QPainterPath& path) {
        // Each subpath becomes its own polygon, curves flattened, already in widget pixels.
        const QList<QPolygonF> parts = path.toSubpathPolygons(transform_);
        const bool filled = brush_.style() != Qt::NoBrush && brush_.color().alpha() > 0;
        const bool stroked = pen_.style() != Qt::NoPen && pen_.color().alpha() > 0;
        for (const QPolygonF& part : parts) {
            // A closed outline: its last point meets its first.
            const bool closed = part.size() > 2 && (filled || part.isClosed());
            // A fill closes its outline even when the path did not. Stroked edges take the pen's
            // half width; a fill alone gives edges of width 0, so a label on a coloured area's
            // border still meets it.
            if (stroked)
                edges(part, closed, penHalfWidth());
            else if (filled)
                edges(part, true, 0);
            // A faint fill leaves its edges but is not recorded, so it can excuse no meeting in
            // labelsOnLines.
            if (filled && hides(brush_))
                out_.fills.push_back({part, brush_.color(), order_});
        }
        ++order_;
    }

    Drawing& out_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    int order_ = 0;
};

class RecordingDevice : public QPaintDevice {
public:
    // Every size and resolution is read from like_ while painting, so that widget must outlive the
    // device.
    RecordingDevice(const QWidget* like, Drawing& out) : like_(like), engine_(out) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return like_->width();
        case PdmHeight: return like_->height();
        case PdmWidthMM: return like_->widthMM();
        case PdmHeightMM: return like_->heightMM();
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: return like_->logicalDpiX();
        case PdmDpiY: return like_->logicalDpiY();
        case PdmPhysicalDpiX: return like_->physicalDpiX();
        case PdmPhysicalDpiY: return like_->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    const QWidget* like_;
    mutable RecordingEngine engine_;
};

// The part of the segment that lies inside the rectangle, by the
// parameters along it; true when some length of it does.
bool crosses(const QLineF& line, const QRectF& r) {
    // Clips the parameter range 0 to 1 against each edge in turn: where p is negative the line
    // enters there and t0 rises, where positive it leaves and t1 falls. From (0,0) to (10,0)
    // against x 2 to 4, y -1 to 1: the left edge gives t0 = 0.2, the right t1 = 0.4, the
    // horizontal edges are parallel with room, so 0.2 of it lies inside. Touching only a corner
    // leaves no length.
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(), r.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(p[i]) < 1e-12) {
            if (q[i] <= 0)
                return false;  // parallel to this edge and outside it, or on it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t1 - t0 > 1e-9;
}

bool covers(const QPolygonF& area, const QRectF& r) {
    // The rectangle counts as covered when all four of its corners lie inside the area, by the
    // odd-even rule.
    for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (!area.containsPoint(corner, Qt::OddEvenFill))
            return false;
    return true;
}

QString point(QPointF p) { return QStringLiteral("(%1, %2)").arg(std::lround(p.x())).arg(std::lround(p.y())); }

} // namespace

Drawing recordDrawing(QWidget* widget) {
    Drawing drawing;
    RecordingDevice device(widget, drawing);
    // With no render flags neither background nor children are drawn; the empty region stands for
    // the whole widget, placed at the device's origin.
    widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return drawing;
}

QStringList labelsOnLines(const Drawing& d) {
    QStringList faults;
    for (const Drawing::Text& text : d.texts) {
        for (const Drawing::Segment& s : d.segments) {
            const double w = s.halfWidth;
            // The ink box grows by the half width on every side, so a thick pen that reaches the
            // letters counts though its centre line misses them.
            if (!crosses(s.line, text.ink.adjusted(-w, -w, w, w)))
                continue;
            // Excused only when the segment came first and a fill painted after it and before the
            // text covers the ungrown ink box; a segment painted over the text is never excused.
            const bool hidden = s.order < text.order && std::any_of(d.fills.begin(), d.fills.end(), [&](const auto& f) {
                return f.order > s.order && f.order < text.order && covers(f.area, text.ink);
            });
            if (!hidden) {
                faults << QStringLiteral("\"%1\" at %2 meets the line %3-%4")
                              .arg(text.text, point(text.ink.topLeft()), point(s.line.p1()), point(s.line.p2()));
                // One fault per text: once one segment meets it, the rest are not looked at.
                break;
            }
        }
    }
    return faults;
}

} // namespace testing_support
