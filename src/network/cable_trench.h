#pragma once
#include <string>
#include <vector>

// Cable trenches of trapezoidal cross-section: the excavation volume of
// typed dimensions, and the twenty standard trench types with what their
// drawings show.
namespace korvalis::trench {

// A standard type: its list text (the type code after "Tip", in brackets the
// high-voltage "YG" and low-voltage "AG" cables it carries), its widths and
// base depth in whole centimetres, the pixel size of its drawing and its
// cable counts.
struct TrenchType {
    std::string text;
    int bottomWidth;
    int topWidth;
    int baseDepth;
    int pixelWidth;
    int pixelHeight;
    int hvCables;
    int lvCables;
};

// The twenty types in list order. Two codes occur twice ("2-C", "8-D"), each
// time with another cable set; types 1 are 80 cm deep, 2 to 7 110 cm, 8 140 cm.
const std::vector<TrenchType>& StandardTrenchTypes();

// The type at a list position; CalcError when the position is none of the
// list's (nothing chosen, or past its last type).
const TrenchType& TypeAt(int position);

// What a road crossing or a trench along a road adds to every depth, in cm.
constexpr double kRoadExtraDepth = 20;

// extraDepth + base depth, in cm.
double DepthOf(const TrenchType& type, double extraDepth);

// The cross-section ((a + b) / 2) × h in square metres, which is the volume
// of one metre of trench in cubic metres; a, b and h are given in cm and
// taken to metres first. Throws CalcError on overflow.
double VolumePerMetre(double bottomCm, double topCm, double heightCm);

// length (m) × volume of one metre. Throws CalcError on overflow.
double Volume(double lengthM, double volumePerMetre);

// The layers a drawing shows, bottom up: a sand bedding, the cable rows in
// their cover of sand, and the fill up to the surface; thicknesses in cm add
// up to the base depth. The high-voltage cables lie in the lower rows, the
// low-voltage ones above; a row holds at most perRow cables.
struct TrenchLayers {
    int bedding;
    int cover;
    int fill;
    int perRow;
    int hvRows;
    int lvRows;
};
TrenchLayers LayersOf(const TrenchType& type);

} // namespace korvalis::trench
