#pragma once
#include <QString>

namespace ui {
class Form;
class PaintedPicture;
}
class QWidget;

namespace installation {

// The small blue arrow pointing right that stands beside the "Not" and
// table buttons, 35 x 24 pixels.
ui::PaintedPicture* BlueArrow(ui::Form* form, const char* name, int left, int top, QWidget* parent = nullptr);

// A small table: a framed grid with a shaded head row.
ui::PaintedPicture* SmallTable(ui::Form* form, const char* name, int left, int top, QWidget* parent = nullptr);

// A small lamp (a bulb with its rays), for the lighting of the schedule.
ui::PaintedPicture* SmallLamp(ui::Form* form, const char* name, int left, int top, QWidget* parent = nullptr);

} // namespace installation
