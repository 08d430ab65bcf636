#pragma once
// What a drawing widget paints, as a test reads it: its texts and the
// outlines of its shapes, in the widget's pixels and in painting order,
// taken from the widget's own paint event through a recording paint device.
#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace testing_support {

struct Drawing {
    struct Text {
        QString text;
        QRectF ink;  // where its letters stand
        int order;
    };
    // A stroked line, or an edge of a stroked or filled shape.
    struct Segment {
        QLineF line;
        double halfWidth;  // of the pen; 0 for the edge of a fill
        int order;
    };
    // A filled shape that hides what was painted before it.
    struct Fill {
        QPolygonF area;
        QColor colour;
        int order;
    };
    std::vector<Text> texts;
    std::vector<Segment> segments;
    std::vector<Fill> fills;
    int pixmaps = 0;  // pictures painted whole: what they hold cannot be read
};

// Paints the widget alone (neither its background nor its children).
Drawing recordDrawing(QWidget* widget);

// Each text whose letters a line or a shape's edge crosses, unless a fill
// painted between the two covers the text's place, as a readable line.
QStringList labelsOnLines(const Drawing& drawing);

} // namespace testing_support
