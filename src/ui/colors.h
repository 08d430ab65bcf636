#pragma once
#include <QColor>

class QWidget;

namespace ui {

// A colour in the toolkit's number notation: low byte red, then green, then blue.
QColor vbColor(unsigned value);
unsigned toVbColor(const QColor& c);

// The system window colour: the background of text boxes on this desktop.
QColor systemWindowColor();

// Background of a text box (its base colour) or of any other control.
void setBackColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);
void setForeColor(QWidget* w, const QColor& c);
QColor foreColor(const QWidget* w);

} // namespace ui
