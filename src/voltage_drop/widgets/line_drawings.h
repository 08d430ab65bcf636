#pragma once
#include <QRect>

class QPainter;

// Drawings of the voltage-drop and conduit windows, each scaled into the
// rectangle it is given.
namespace voltage_drop {

// Medium-voltage overhead line arrangements, seen along the line: a pole top
// with its three conductors.
void DrawPostInsulators(QPainter& g, const QRect& r);      // pin insulators standing on a cross-arm
void DrawFlatStringInsulators(QPainter& g, const QRect& r);  // strings hanging from a cross-arm, side by side
void DrawFlagBracket(QPainter& g, const QRect& r);         // strings on brackets on one side of the pole

// Medium-voltage cable layings, a cross-section of the trench.
void DrawFlatLaying(QPainter& g, const QRect& r);      // three single-core cables side by side
void DrawTrefoilLaying(QPainter& g, const QRect& r);   // three single-core cables in a triangle
void DrawThreeCoreCable(QPainter& g, const QRect& r);  // one three-core cable with its screen conductor

// A protective conduit's cross-section holding `conductors` insulated wires (1 to 4).
void DrawConduit(QPainter& g, const QRect& r, int conductors);

} // namespace voltage_drop
