#pragma once
#include <QColor>

class QWidget;

namespace ui {

// A colour in the toolkit's number notation: low byte red, then green, then blue.
QColor vbColor(unsigned value);
unsigned toVbColor(const QColor& c);

// The system window colour: the background of text boxes on this desktop.
QColor systemWindowColor();

// Background of a text box (its base colour) or of any other control. Text
// on it stays readable: where the control's text colour does not stand out
// from the new background (a verdict's dark green, say) it becomes the
// desktop's text colour, or black or white, whichever does; on a background
// it reads on again, the desktop's text colour comes back.
void setBackColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);
void setForeColor(QWidget* w, const QColor& c);
QColor foreColor(const QWidget* w);

// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (the same) to 21 (black on white); text reads from kReadableContrast.
double contrastRatio(const QColor& a, const QColor& b);
constexpr double kReadableContrast = 4.5;
// Black or white, whichever stands out more from `back`.
QColor readableTextOn(const QColor& back);

} // namespace ui
