#pragma once
#include "ui/painted_picture.h"

namespace ui { class Form; }

namespace protection {

// The small pictures of the protection windows, drawn in code: a blue arrow
// pointing right (at a button or a check), a green tick (suitable) and a red
// cross (not suitable).
enum class Mark { Arrow, Tick, Cross };

ui::PaintedPicture* addMark(ui::Form* form, Mark mark, const char* name, int left, int top, int width, int height,
                            QWidget* parent = nullptr);

// A unit drawn as a small picture beside a box ("Ω / km", "×10⁻⁴").
ui::PaintedPicture* addUnitPicture(ui::Form* form, const char* name, const QString& unit, int left, int top, int width,
                                   int height, QWidget* parent = nullptr);

} // namespace protection
