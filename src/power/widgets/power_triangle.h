#pragma once
#include <QString>

class QPainter;
class QRect;

namespace power_widgets {

// The power triangle that stands beside a power-factor list: active power P
// along the base, reactive power Q upright, apparent power S as the
// hypotenuse, and the angle named `angle` ("φ" or "θ") between P and S.
void PaintPowerTriangle(QPainter& p, const QRect& r, const QString& angle);

} // namespace power_widgets

namespace ui {
class Form;
class PaintedPicture;
}

namespace power_widgets {

// The triangle as a picture control of `form`, with its tooltip.
ui::PaintedPicture* PowerTrianglePicture(ui::Form* form, const char* name, int left, int top, int width, int height,
                                         const QString& angle, const QString& tip = QString());

} // namespace power_widgets

class QAction;
class QComboBox;

namespace power_widgets {

// The rows of the existing (cos phi) and the desired (cos theta) power
// factor, each a caption, a list filled with the power-factor entries and a
// triangle picture; the second row stands 540 twips below the first.
struct PowerFactorLists {
    QComboBox* existing;
    QComboBox* desired;
};
PowerFactorLists AddPowerFactorRows(ui::Form* form, const char* existingLabel, const char* desiredLabel, int top);

// The two menu items that show the cosine information of either list.
void ConnectCosineInfoItems(QAction* fi, QAction* teta, const PowerFactorLists& lists);

} // namespace power_widgets
