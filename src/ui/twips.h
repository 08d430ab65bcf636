#pragma once
#include <QRect>

namespace ui {

// Layouts are given in twips: 15 twips make one pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
inline int tw(int twips) { return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline int toTwips(int px) { return px * kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

} // namespace ui
