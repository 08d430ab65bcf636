#pragma once
#include "common/verdict.h"
#include "ui/painted_picture.h"

class QLabel;
class QLineEdit;

namespace ui { class Form; }

namespace protection {

// The small pictures of the protection windows, drawn in code: a blue arrow
// pointing right (at a button or a check), a green tick (suitable) and a red
// cross (not suitable).
enum class Mark { Arrow, Tick, Cross };

ui::PaintedPicture* addMark(ui::Form* form, Mark mark, const char* name, int left, int top, int width, int height,
                            QWidget* parent = nullptr);

// Writes a verdict: the caption on the label, and the label's text colour and
// the judged box's back colour green or red. At the limit the caption is empty
// and the box white; the label keeps its colour. box may be null.
void showVerdict(QLabel* label, QLineEdit* box, korvalis::Verdict verdict, const QString& caption);

// A unit drawn as a small picture beside a box ("Ω / km", "×10^-4" for a
// power of ten, its exponent raised).
ui::PaintedPicture* addUnitPicture(ui::Form* form, const char* name, const QString& unit, int left, int top, int width,
                                   int height, QWidget* parent = nullptr);

} // namespace protection
