#pragma once
// The top force that one to six overhead lines put on a pole, the standard
// pole that carries it, and the plan-view diagram of the lines.
//
// Angles come in degrees, as the window reads them from its angle lists
// ("1" to "360"). Every sum is rounded to 10 decimals and every force to 2,
// an exact half to even.
#include "conductors/pull_tables.h"

#include <optional>
#include <string>
#include <vector>

namespace korvalis::poles {

using conductors::LineType;

// The standard top forces both result lists offer: "200" to "5000" in steps of 100.
const std::vector<double>& StandardTopForceSeries();
std::vector<std::string> StandardTopForceTexts();
// The force at a list position; throws CalcError outside the list (TableIndex).
double StandardTopForceAt(int position);
// The position of the first standard force strictly greater than `force`;
// -1 for a force of 5000 or more, which no standard pole carries.
int StandardTopForceIndex(double force);

struct TopForces {
    double concrete;  // resultant, kg
    double steel;     // sum of the component magnitudes (or the resultant, see below), kg
};

// One line's pull on the pole: line 1 is the reference direction, line k
// (k >= 2) pulls at angles[k - 2] degrees from it.
struct PoleLines {
    std::vector<double> pulls;         // kg, lines 1..n
    std::vector<double> breakFactors;  // lines 1..n
    std::vector<double> angles;        // degrees, lines 2..n
};

// All conductors intact. One line gives its pull in both results; two lines
// take the resultant for the steel pole too when their angle is 136-225.
TopForces IntactTopForce(const PoleLines& lines);
// The largest result over the scenarios "none broken" and "line j broken"
// (line j pulls pull x factor); the two maxima may come from different
// scenarios. One line gives the intact result.
TopForces BreakTopForce(const PoleLines& lines);

// The standard pole named for a standard force `force` (a list item; empty
// when the list has no selection). std::nullopt: no band holds the force
// (a fraction between bands, a negative), and the shown name stays. The
// empty name: no standard pole of this kind carries the force.
std::optional<std::string> ConcreteDesignation(LineType type, std::optional<double> force);
std::optional<std::string> SteelDesignation(LineType type, std::optional<double> force);

// Diagram geometry, in twips from the drawing's top-left corner. Line k
// points at its angle counted clockwise on the screen from line 1, which
// points to the left. Every ray is kRayLength long from the centre, so
// that with the centre in the middle of the 3000-twip drawing all rays end
// inside it, leaving room for their labels beyond their ends.
constexpr double kRayLength = 1050;
struct Segment {
    float x1, y1, x2, y2;
};
Segment ReferenceRay(float cx, float cy);
Segment LineRay(double angle, float cx, float cy);
// The radii of the rings that mark the pole, in drawing order.
const std::vector<int>& PoleMarkerRadii();
// The top-left corner of the angle label of the line at `angle` (0 for
// line 1), a box of labelWidth x labelHeight: on the line of its ray, just
// beyond the circle all rays end on, so that no ray runs through a label;
// moved in where the drawing (width x height) would cut the box.
struct Point {
    double x, y;
};
Point AngleLabelCorner(double angle, double labelWidth, double labelHeight, double width, double height, float cx,
                       float cy);
// A number printed on the diagram: a blank for its sign, then its digits.
std::string PrintedNumber(double x);

}  // namespace korvalis::poles
