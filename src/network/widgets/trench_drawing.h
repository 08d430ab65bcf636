#pragma once
#include <QRect>

class QPainter;

namespace korvalis::trench {
struct TrenchType;
}

namespace network {

// The sketch beside the dimension boxes: a trapezoidal cross-section named
// with its top width, its height and its bottom width.
void PaintTrenchSketch(QPainter& g, const QRect& r);

// The dimensioned cross-section of a standard trench type: the top and
// bottom widths and the base depth in cm, the high-voltage (red) and
// low-voltage (blue) cables as dots in their rows, and the bedding, cover and
// fill layers with their thicknesses, all taken from the type's row.
void PaintTrenchType(QPainter& g, const QRect& r, const korvalis::trench::TrenchType& type);

} // namespace network
