#pragma once
#include <QWidget>
#include <functional>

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

} // namespace ui
