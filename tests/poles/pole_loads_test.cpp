/*
 * Checks the pole-load functions against worked cases: the series of standard top forces and
 * lookups in it, the intact and broken top forces from line pulls, angles and factors, the pole
 * designations for each line type, and the geometry of the pole diagram. Lines builds the
 * PoleLines input. Shown turns a TopForces result into "concrete / steel" text, so the cases
 * compare the printed texts.
 */
#include "common/calc_error.h"
#include "common/number_format.h"
#include "poles/pole_loads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace korvalis::poles;
using korvalis::NumberToText;

PoleLines Lines(std::vector<double> pulls, std::vector<double> angles, std::vector<double> factors = {}) {
    factors.resize(pulls.size(), 0);
    return {pulls, factors, angles};
}

// Comparing texts checks results at the precision NumberToText prints, for example 355.58 rather
// than the full double.
std::string Shown(TopForces f) { return NumberToText(f.concrete) + " / " + NumberToText(f.steel); }

// 49 items because (5000 − 200) / 100 + 1 = 49; position 28 is 200 + 28 × 100 = 3000.
TEST(StandardTopForces, FortyNineHundredsFrom200To5000) {
    const auto texts = StandardTopForceTexts();
    ASSERT_EQ(texts.size(), 49u);
    EXPECT_EQ(texts.front(), "200");
    EXPECT_EQ(texts[28], "3000");
    EXPECT_EQ(texts.back(), "5000");
}

TEST(StandardTopForces, NextStrictlyGreaterItem) {
    // The result is the first item strictly greater than the force. 200 gives 1 (300), 2999.5
    // gives 28 (3000), and 5000 and above give −1 because no item is greater.
    const std::pair<double, int> cases[] = {{150, 0},  {200, 1},  {200.01, 1}, {2999.5, 28},
                                            {3000, 29}, {4999, 48}, {5000, -1},  {7000, -1}};
    for (auto [force, index] : cases)
        EXPECT_EQ(StandardTopForceIndex(force), index) << force;
}

// The force at a list position; outside the 49 items (nothing chosen is -1)
// a calculation error, not a read past the series.
TEST(StandardTopForces, ItemAtAPositionAndNoneOutside) {
    EXPECT_EQ(StandardTopForceAt(0), 200);
    EXPECT_EQ(StandardTopForceAt(28), 3000);
    EXPECT_EQ(StandardTopForceAt(48), 5000);
    EXPECT_THROW(StandardTopForceAt(-1), korvalis::CalcError);
    EXPECT_THROW(StandardTopForceAt(49), korvalis::CalcError);
}

struct ForceCase {
    std::vector<double> pulls;
    std::vector<double> angles;
    std::vector<double> factors;
    // Either text may be nullptr; the loop then skips that function for the case.
    const char* intact;
    const char* broken;  // nullptr: not given
};

// The concrete force is the resultant and the steel force is |x| + |y| of its components. For 200
// and 294 at 135: x = 200 + 294 cos 135 = −7.89 and y = 207.89, so the resultant is 208.04 and the
// sum is 215.78. For two lines from 136 to 225 the steel force equals the resultant; the 135 and
// 226 cases pin both edges of that band.
TEST(TopForce, IntactAndBrokenCases) {
    const ForceCase cases[] = {
        {{200, 294}, {90}, {0.25, 0.4}, "355.58 / 494", "355.58 / 494"},
        {{200, 294}, {180}, {0.25, 0.4}, "94 / 94", "244 / 244"},
        {{200, 294}, {135}, {}, "208.04 / 215.78", nullptr},
        {{200, 294}, {136}, {}, "204.55 / 204.55", nullptr},
        {{200, 294}, {225}, {}, "208.04 / 208.04", nullptr},
        {{200, 294}, {226}, {}, "211.53 / 215.72", nullptr},
        {{200}, {}, {}, "200 / 200", nullptr},
        {{444}, {}, {0.6}, "444 / 444", "444 / 444"},
        {{294, 294}, {180}, {}, "0 / 0", nullptr},
        {{140, 140, 140}, {120, 240}, {}, "0 / 0", nullptr},
        {{140, 140, 140, 140}, {90, 180, 270}, {}, "0 / 0", nullptr},
        {{200, 294, 296}, {90, 180}, {}, "309.28 / 390", nullptr},
        {{400, 400}, {180}, {0.25, 0.25}, "0 / 0", "300 / 300"},
        {{400, 400}, {90}, {0.25, 0.25}, "565.69 / 800", "565.69 / 800"},
        {{400, 400}, {135}, {0.25, 0.25}, nullptr, "336.8 / 465.69"},
        {{400, 400}, {136}, {0.25, 0.25}, nullptr, "335.34 / 335.34"},
        {{400, 400}, {225}, {0.25, 0.25}, nullptr, "336.8 / 336.8"},
        {{400, 400}, {226}, {0.25, 0.25}, nullptr, "338.27 / 465.6"},
        {{400, 400, 400}, {120, 240}, {0.25, 0.25, 0.25}, nullptr, "300 / 409.81"},
        {{400, 400, 400}, {90, 180}, {0.25, 0.25, 0.25}, nullptr, "500 / 700"},
        {{400, 400, 400, 400}, {90, 180, 270}, {0.25, 0.25, 0.25, 0.25}, "0 / 0", "300 / 300"},
    };
    for (const ForceCase& c : cases) {
        const PoleLines lines = Lines(c.pulls, c.angles, c.factors);
        SCOPED_TRACE(::testing::PrintToString(c.pulls) + " at " + ::testing::PrintToString(c.angles));
        if (c.intact) {
            EXPECT_EQ(Shown(IntactTopForce(lines)), c.intact);
        }
        if (c.broken) {
            EXPECT_EQ(Shown(BreakTopForce(lines)), c.broken);
        }
    }
}

TEST(TopForce, LinesBeyondTheCountAreNotRead) {
    // Two extra angles follow the three pulls, one of them NaN. The result still matches the
    // three-line case, so only pulls.size() − 1 angles are read.
    PoleLines lines = Lines({200, 294, 296}, {90, 180, std::nan(""), -1});
    EXPECT_EQ(Shown(IntactTopForce(lines)), "309.28 / 390");
}

// An angle keeps its fraction: 90.5 degrees, never 90. Two lines of 400 kg:
// x = 400 + 400 cos 90.5° = 396.5094, y = 400 sin 90.5° = 399.9848;
// resultant 563.21, sum of the magnitudes 796.49.
TEST(TopForce, AnglesKeepTheirFraction) {
    const TopForces f = IntactTopForce(Lines({400, 400}, {90.5}));
    // Exact double equality holds only because the returned values are already rounded to two
    // decimals.
    EXPECT_EQ(f.concrete, 563.21);
    EXPECT_EQ(f.steel, 796.49);
}

// Here x = 200 − 294 = −94 and y = 100, so the resultant is √(94² + 100²) = 137.24 and the steel
// force is 94 + 100 = 194.
TEST(TopForce, ThreeLinesAt180KeepTheSumForSteel) {
    // Only two lines switch the steel force to the resultant near 180 degrees.
    EXPECT_EQ(Shown(IntactTopForce(Lines({200, 294, 100}, {180, 90}))), "137.24 / 194");
}

// An empty std::optional expects the function to return no name, leaving the shown name as it is.
// An empty string expects the name to be cleared.
struct DesignationCase {
    LineType type;
    std::optional<double> force;
    std::optional<std::string> concrete, steel;
};

TEST(Designation, BandsOfBothLineTypes) {
    const auto LV = LineType::LowVoltage;
    const auto CL = LineType::Common;
    const std::optional<std::string> keep;
    const DesignationCase cases[] = {
        {LV, 200, "9,3/2", "6,5U"},
        {LV, 300, "9,3/3", "8I"},
        {CL, 200, "11/2", "10I\""},
        {CL, 300, "11/3", "10U\""},
        {LV, 500, "9,3/5", "10I"},
        {CL, 500, "11/5", "12I\""},
        {LV, 1000, "9,3/10", "K1"},
        {LV, 1100, "9,3/11", "12U"},
        {LV, 1200, "9,3/12", "12U"},
        {LV, 3000, "9,3/30", "K3"},
        {CL, 3000, "11/30", "K5\""},
        {CL, 2700, "11/27", "K4\""},
        {CL, 2800, "11/28", "K5\""},
        {CL, 4400, "", "K5\""},
        {LV, 3100, "", "K4"},
        {CL, 3100, "", "K5\""},
        {LV, 4500, "", "K5"},
        {CL, 4500, "", ""},
        {LV, 5000, "", "K5"},
        {CL, 5000, "", ""},
        {CL, 250, "11/3", "8U\""},
        {CL, 243, "11/3", "10I\""},
        // No selection: no pole name may stay from an earlier force.
        {LV, std::nullopt, "", ""},
        {CL, std::nullopt, "", ""},
        // Between bands or below 0: the shown name stays.
        {LV, 200.5, keep, keep},
        {CL, 200.5, "11/2", "10I\""},
        {LV, -1, keep, keep},
    };
    for (const DesignationCase& c : cases) {
        SCOPED_TRACE((c.type == LV ? "LV " : "CL ") + (c.force ? NumberToText(*c.force) : std::string("none")));
        EXPECT_EQ(ConcreteDesignation(c.type, c.force), c.concrete);
        EXPECT_EQ(SteelDesignation(c.type, c.force), c.steel);
    }
}

TEST(Designation, EveryStandardForceOfAConcretePoleNamesItsHundreds) {
    // Low-voltage names are checked only at exact hundreds, 300 through 3000. Common names are
    // checked at n × 100 − 99: 201 already names "11/3", just as 243 and 250 do in the band cases.
    for (int n = 3; n <= 30; ++n) {
        EXPECT_EQ(ConcreteDesignation(LineType::LowVoltage, n * 100), "9,3/" + std::to_string(n));
        EXPECT_EQ(ConcreteDesignation(LineType::Common, n * 100 - 99), "11/" + std::to_string(n));
    }
}

struct RayCase {
    double angle;
    float x, y;  // the end away from the centre
};

// Clockwise on the screen from line 1, which points left: 90 is up, 180
// right; every ray ends 1050 twips from the centre, inside the drawing.
TEST(Diagram, RaysPointAtTheirTrueAngle) {
    // Each end is (cx − 1050 cos a, cy − 1050 sin a), with y growing downward. At 30: 1500 −
    // 909.33 = 590.67 and 1500 − 525 = 975. At 360 the end meets the reference ray's end.
    const RayCase cases[] = {{30, 590.67f, 975.0f},   {45, 757.54f, 757.54f},   {90, 1500, 450},
                             {135, 2242.46f, 757.54f}, {180, 2550, 1500},       {270, 1500, 2550},
                             {300, 975, 2409.33f},    {330, 590.67f, 2025.0f}, {1, 450.16f, 1481.675f},
                             {360, 450, 1500}};
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.angle);
        const Segment ray = LineRay(c.angle, 1500, 1500);
        EXPECT_EQ(ray.x1, 1500);
        EXPECT_EQ(ray.y1, 1500);
        EXPECT_NEAR(ray.x2, c.x, 0.01);
        EXPECT_NEAR(ray.y2, c.y, 0.01);
    }
    const Segment ref = ReferenceRay(1500, 1500);
    EXPECT_EQ(ref.x2, 450);
    EXPECT_EQ(ref.y2, 1500);
}

// Every label of one to three digits, at every angle of the lists and at 0
// (line 1), stands whole inside the drawing and beyond the circle every ray
// ends on (a ray is 2 pixels wide), so that no ray of any line runs through
// it, and on the line of its own ray.
TEST(Diagram, LabelsStandBeyondTheEndsOfTheRays) {
    struct Size { double w, h; };
    const Size sizes[] = {{150, 195}, {300, 195}, {330, 225}};
    for (const Size& size : sizes) {
        for (int a = 0; a <= 360; ++a) {
            SCOPED_TRACE(std::to_string(a) + " / " + std::to_string(size.w));
            const Point p = AngleLabelCorner(a, size.w, size.h, 3000, 3000, 1500, 1500);
            EXPECT_GE(p.x, 0);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.x + size.w, 3000);
            EXPECT_LE(p.y + size.h, 3000);
            // Clamping the centre into the label's rectangle gives the rectangle's nearest point
            // to the centre. Its distance must clear the ray's end by more than 15.
            const double nearX = std::clamp(1500.0, p.x, p.x + size.w), nearY = std::clamp(1500.0, p.y, p.y + size.h);
            EXPECT_GT(std::hypot(nearX - 1500, nearY - 1500), kRayLength + 15);
            const Segment ray = LineRay(a, 1500, 1500);
            const double dx = ray.x2 - ray.x1, dy = ray.y2 - ray.y1;
            // The cross product of the ray with the offset of the label's centre, divided by the
            // ray's length, is the perpendicular distance of that centre from the ray's line.
            const double across = (dx * (p.y + size.h / 2 - ray.y1) - dy * (p.x + size.w / 2 - ray.x1)) / kRayLength;
            EXPECT_NEAR(across, 0, 0.01);
        }
    }
}

TEST(Diagram, RingsAndPrintedNumbers) {
    EXPECT_EQ(PoleMarkerRadii(), (std::vector<int>{120, 100, 90, 80, 70, 60, 50, 40, 30, 10}));
    // Non-negative numbers get a leading space in place of a sign, and −0.0 prints as " 0", never
    // "-0".
    EXPECT_EQ(PrintedNumber(0), " 0");
    EXPECT_EQ(PrintedNumber(-0.0), " 0");
    EXPECT_EQ(PrintedNumber(-5), "-5");
}

}  // namespace
