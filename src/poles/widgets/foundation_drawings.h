#pragma once
#include <QRect>

class QPainter;

namespace pole_drawings {

// The foundations of the steel transformer poles in cross-section under the
// ground line, drawn for a 208 x 249 px picture. Every brace ends, through a
// short leader, at the place where the window puts the box of its dimension.
// One block: its width under it, its depth at its right.
void PaintBlockFoundation(QPainter& g, const QRect& r);
// An upper block on a wider base slab: the top width, the block's height,
// the total depth, the slab's height, the slab's overhang and the bottom width.
void PaintSteppedFoundation(QPainter& g, const QRect& r);

} // namespace pole_drawings
