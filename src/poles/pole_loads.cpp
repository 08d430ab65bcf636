#include "poles/pole_loads.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"
#include "common/value_lists.h"

#include <algorithm>
#include <cmath>

namespace korvalis::poles {

const std::vector<double>& StandardTopForceSeries() {
    static const std::vector<double> series = [] {
        std::vector<double> s;
        for (int f = 200; f <= 5000; f += 100)
            s.push_back(f);
        return s;
    }();
    return series;
}

std::vector<std::string> StandardTopForceTexts() {
    std::vector<std::string> texts;
    for (double f : StandardTopForceSeries())
        texts.push_back(NumberToText(f));
    return texts;
}

double StandardTopForceAt(int position) {
    const auto& series = StandardTopForceSeries();
    return series[static_cast<std::size_t>(TableIndex(position, static_cast<int>(series.size())))];
}

int StandardTopForceIndex(double force) { return FirstGreaterIndex(StandardTopForceSeries(), force); }

namespace {

double degreeToRadian() { return 4 * std::atan(1.0) / 180; }

struct Components {
    double x, y;
};

// Line 1 pulls along its own direction; the others at their angles. The
// rounding to 10 decimals removes the residues of cos and sin, so equal
// opposite pulls give exactly 0.
Components Sum(const std::vector<double>& pulls, const std::vector<double>& radians) {
    double x = pulls[0], y = 0;
    for (size_t k = 1; k < pulls.size(); ++k)
        x += pulls[k] * std::cos(radians[k - 1]);
    for (size_t k = 1; k < pulls.size(); ++k)
        y += pulls[k] * std::sin(radians[k - 1]);
    return {RoundToDecimals(Finite(x), 10), RoundToDecimals(Finite(y), 10)};
}

double Resultant(Components c) { return RoundToDecimals(Sqrt(Finite(Mul(c.x, c.x) + Mul(c.y, c.y))), 2); }
double Magnitudes(Components c) { return RoundToDecimals(std::fabs(c.x) + std::fabs(c.y), 2); }

// Two lines at 136 to 225 degrees pull nearly against each other: the steel
// pole takes the resultant there.
double SteelForce(const PoleLines& lines, Components c) {
    if (lines.pulls.size() == 2) {
        const double a = lines.angles[0];
        if (a >= 136 && a <= 225)
            return Resultant(c);
    }
    return Magnitudes(c);
}

std::vector<double> Radians(const PoleLines& lines) {
    std::vector<double> r;
    for (size_t k = 1; k < lines.pulls.size(); ++k)
        r.push_back(lines.angles.at(k - 1) * degreeToRadian());
    return r;
}

TopForces OneLine(double pull) {
    const double x = RoundToDecimals(pull * std::cos(180 * degreeToRadian()), 10);
    const double f = RoundToDecimals(Sqrt(Mul(x, x)), 2);
    return {f, f};
}

void CheckShape(const PoleLines& lines) {
    const size_t n = lines.pulls.size();
    if (n < 1 || n > 6 || lines.breakFactors.size() < n || lines.angles.size() + 1 < n)
        throw CalcError("pole lines");
}

}  // namespace

TopForces IntactTopForce(const PoleLines& lines) {
    CheckShape(lines);
    if (lines.pulls.size() == 1)
        return OneLine(lines.pulls[0]);
    const Components c = Sum(lines.pulls, Radians(lines));
    const double concrete = Resultant(c);
    return {concrete, SteelForce(lines, c)};
}

TopForces BreakTopForce(const PoleLines& lines) {
    CheckShape(lines);
    const size_t n = lines.pulls.size();
    if (n == 1)
        return OneLine(lines.pulls[0]);
    const std::vector<double> radians = Radians(lines);
    TopForces max{0, 0};
    for (size_t j = 0; j <= n; ++j) {
        std::vector<double> q = lines.pulls;
        if (j > 0)
            q[j - 1] = q[j - 1] * lines.breakFactors[j - 1];
        const Components c = Sum(q, radians);
        const double concrete = Resultant(c);
        if (max.concrete < concrete)
            max.concrete = concrete;
        const double steel = SteelForce(lines, c);
        if (max.steel < steel)
            max.steel = steel;
    }
    return max;
}

namespace {

// Bands of whole hundreds: 100N-99 to 100N names N.
std::optional<std::string> hundredsBand(double v, const char* prefix) {
    for (int n = 3; n <= 30; ++n)
        if (v >= 100 * n - 99 && v <= 100 * n)
            return prefix + NumberToText(n);
    return std::nullopt;
}

struct Band {
    double from, to;
    const char* name;
};

std::optional<std::string> inBands(const std::vector<Band>& bands, double v) {
    for (const Band& b : bands)
        if (v >= b.from && v <= b.to)
            return std::string(b.name);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ConcreteDesignation(LineType type, std::optional<double> force) {
    if (!force)
        return std::string();
    const double v = *force;
    // No standard concrete pole carries more than 3000 kg.
    if (v > 3000)
        return std::string();
    if (type == LineType::LowVoltage) {
        if (v >= 0 && v <= 200)
            return std::string("9,3/2");
        return hundredsBand(v, "9,3/");
    }
    if (v >= 0 && v < 201)
        return std::string("11/2");
    return hundredsBand(v, "11/");
}

std::optional<std::string> SteelDesignation(LineType type, std::optional<double> force) {
    if (!force)
        return std::string();
    static const std::vector<Band> lowVoltage = {
        {0, 200, "6,5U"},     {201, 300, "8I"},   {301, 400, "8U"},   {401, 500, "10I"},
        {501, 700, "10U"},    {701, 900, "12I"},  {901, 1000, "K1"},  {1001, 1200, "12U"},
        {1201, 2000, "K2"},   {2001, 3000, "K3"}, {3001, 4000, "K4"}, {4001, 5000, "K5"},
    };
    static const std::vector<Band> common = {
        {0, 243, "10I\""},     {244, 258, "8U\""},     {259, 400, "10U\""},    {401, 600, "12I\""},
        {601, 800, "12U\""},   {801, 1300, "K2\""},    {1301, 2000, "K3\""},   {2001, 2700, "K4\""},
        {2701, 4400, "K5\""},
    };
    if (type == LineType::Common && *force > 4400)
        return std::string();  // above the strongest common-line steel pole (4432 kg)
    return inBands(type == LineType::LowVoltage ? lowVoltage : common, *force);
}

Segment ReferenceRay(float cx, float cy) { return LineRay(0, cx, cy); }

namespace {

// The direction of an angle on the screen (y grows downwards): 0 points left, 90 up.
struct Direction {
    double x, y;
};
Direction Towards(double degrees) {
    const double r = degrees * degreeToRadian();
    return {-std::cos(r), -std::sin(r)};
}

} // namespace

Segment LineRay(double a, float cx, float cy) {
    const Direction u = Towards(a);
    return Segment{cx, cy, float(cx + kRayLength * u.x), float(cy + kRayLength * u.y)};
}

const std::vector<int>& PoleMarkerRadii() {
    static const std::vector<int> radii = {120, 100, 90, 80, 70, 60, 50, 40, 30, 10};
    return radii;
}

Point AngleLabelCorner(double a, double w, double h, double width, double height, float cx, float cy) {
    constexpr double kGap = 60;   // between the end of a ray (2 pixels wide) and the label
    constexpr double kEdge = 15;  // kept free at the drawing's edge
    const Direction u = Towards(a);
    // The box's centre on the ray's line, as far out as puts its nearest
    // side kGap beyond the circle the rays end on: no ray reaches into it.
    const double reach = kRayLength + kGap + w / 2 * std::fabs(u.x) + h / 2 * std::fabs(u.y);
    const double x = cx + reach * u.x - w / 2, y = cy + reach * u.y - h / 2;
    return {std::max(kEdge, std::min(x, width - kEdge - w)), std::max(kEdge, std::min(y, height - kEdge - h))};
}

std::string PrintedNumber(double x) {
    const std::string digits = NumberToText(std::fabs(x));
    return (x < 0 ? "-" : " ") + digits;
}

}  // namespace korvalis::poles
