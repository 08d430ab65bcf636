#pragma once
#include <QWidget>
#include <functional>

class QPainter;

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

} // namespace ui
