#pragma once
// The top force that one to six overhead lines put on a pole, the standard
// pole that carries it, and the plan-view diagram of the lines.
//
// Angles come as the texts of the angle lists ("1" to "360"): the force
// formulas read them as a leading number with "." as decimal point, the steel
// rule of two lines reads them in the user's number format (TextToNumber,
// which throws CalcError for a text that is not a number). Every sum is
// rounded to 10 decimals and every force to 2, an exact half to even.
#include "conductors/pull_tables.h"

#include <optional>
#include <string>
#include <vector>

namespace korvalis::poles {

using conductors::LineType;

// The standard top forces both result lists offer: "200" to "5000" in steps of 100.
const std::vector<double>& StandardTopForceSeries();
std::vector<std::string> StandardTopForceTexts();
// The position of the first standard force strictly greater than `force`;
// -1 for a force of 5000 or more, which no standard pole carries.
int StandardTopForceIndex(double force);

struct TopForces {
    double concrete;  // resultant, kg
    double steel;     // sum of the component magnitudes (or the resultant, see below), kg
};

// One line's pull on the pole: line 1 is the reference direction, line k
// (k >= 2) pulls at angleTexts[k - 2] degrees from it.
struct PoleLines {
    std::vector<double> pulls;            // kg, lines 1..n
    std::vector<double> breakFactors;     // lines 1..n
    std::vector<std::string> angleTexts;  // lines 2..n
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

// Diagram geometry, in twips from the drawing's top-left corner.
struct Segment {
    float x1, y1, x2, y2;
};
// Rays end on a diamond 2000 twips around the centre, 22.22 twips per degree
// along each side: exact in direction only at multiples of 45 degrees.
Segment ReferenceRay(float cx, float cy);
std::optional<Segment> LineRay(double angle, float cx, float cy);
// The radii of the rings that mark the pole, in drawing order.
const std::vector<int>& PoleMarkerRadii();
// Where line k's angle label is printed: 200 twips left of and above its
// point on the circle of half the inner size, or right of and below it near
// the left and top edges. An empty coordinate (exactly 200 before the
// shift) keeps the text position where it was.
struct LabelPlace {
    std::optional<double> x, y;
};
LabelPlace AngleLabelPlace(double angle, double innerWidth, double innerHeight);
// The shift of one label coordinate: +200 below 200, -200 above, empty at exactly 200.
std::optional<double> LabelShift(double coordinate);
// A number printed on the diagram: a blank for its sign, then its digits.
std::string PrintedNumber(double x);

}  // namespace korvalis::poles
