#pragma once
#include <QWidget>
#include <functional>

#include <QColor>

class QPainter;
class QPointF;
class QRectF;
class QString;

namespace ui {

// A fixed picture drawn by code instead of loaded from a file: the painter
// function draws it into the widget's rectangle whenever it is shown.
class PaintedPicture : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRect&)>;
    explicit PaintedPicture(QWidget* parent = nullptr);
    void setPainter(Painter p);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Painter painter_;
};

// Marks the angle at `vertex` between two legs drawn from it, given as
// directions in degrees counter-clockwise from the right (`from` the lower,
// the angle less than 180°), with an arc between the legs and the angle's
// name. Inside: the name stands within the angle at the first place where it
// keeps `clearance` pixels from both legs, the arc just short of it. Outside,
// for an angle too small to hold its name: the name stands behind the
// vertex, the arc close to it. Drawn with the painter's pen and font;
// returns where the name's ink stands.
enum class AngleName { Inside, Outside };
QRectF drawAngleMark(QPainter& p, QPointF vertex, double fromDegrees, double toDegrees, const QString& name,
                     AngleName where = AngleName::Inside, double clearance = 3);

// A text in which "10^e" stands for a power of ten, e a whole number with
// "-" for its minus ("×10^-6/K"): the exponent is written raised, its digits
// four fifths the size of the rest, as the superscript characters of a small
// font are too small to read. Drawn with the painter's pen and font into r,
// aligned as given; returns where its ink stands.
QRectF drawPowerText(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text);

// Shows such a text as the picture's whole drawing, in the picture's font
// and text colour, from `indent` pixels in from its left edge.
void showPowerText(PaintedPicture* picture, const QString& text, int indent = 0);

// A label that reads on any colour and across any line: its letters stand
// on a light rounded patch of their own, painted over what lies under them.
// Drawn with the painter's pen and font, its baseline starting at `baseline`;
// returns where the patch stands.
QRectF drawLabelOnPatch(QPainter& p, QPointF baseline, const QString& text,
                        const QColor& patch = QColor(255, 255, 255, 225));

} // namespace ui
