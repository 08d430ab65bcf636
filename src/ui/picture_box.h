#pragma once
#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace ui {

class Form;

// A drawing surface with a retained list of shapes in twips, measured from
// its own top-left corner: what was drawn stays until clear() and is
// repainted from the list.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void clear();
    void line(int x1, int y1, int x2, int y2, const QColor& colour = Qt::black, int widthPx = 1);
    void rectangle(int left, int top, int width, int height, const QColor& colour = Qt::black, bool filled = false);
    void circle(int cx, int cy, int radius, const QColor& colour = Qt::black, bool filled = false, int widthPx = 1);
    void polygon(const std::vector<QPoint>& pointsTwips, const QColor& colour = Qt::black, bool filled = false);
    // Text whose top-left corner stands at (x, y).
    void text(int x, int y, const QString& text, const QColor& colour = Qt::black);

    // The text position (twips): where print() writes next. clear() takes it
    // back to the top-left corner.
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    // Writes text with its top-left corner at the text position, then moves
    // the position to the start of the next line.
    void print(const QString& text, const QColor& colour = Qt::black);

    // A resistor symbol on the segment from (x1, y1) to (x2, y2): wires at
    // both ends and a box of the given width (twips) in the middle third.
    void resistor(int x1, int y1, int x2, int y2, int boxWidth = 150);
    // A line with a filled head at (x2, y2).
    void arrow(int x1, int y1, int x2, int y2);

    // What is drawn, in drawing order, as the picture repaints it.
    struct Shape {
        enum Kind { Line, Rect, Circle, Polygon, Text } kind;
        std::vector<QPoint> points;  // pixels
        QColor colour;
        bool filled = false;
        int width = 1;
        QString text;
    };
    const std::vector<Shape>& shapes() const { return shapes_; }
    int shapeCount() const { return int(shapes_.size()); }
    // Puts back a drawing taken with shapes().
    void setShapes(std::vector<Shape> shapes);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<Shape> shapes_;
    double currentX_ = 0, currentY_ = 0;
};

// The small ohm sign that stands as the unit mark of resistance boxes, with
// the tool tip "Ohm".
QLabel* OhmSign(Form* form, const char* name, int left, int top, QWidget* parent = nullptr);

} // namespace ui
