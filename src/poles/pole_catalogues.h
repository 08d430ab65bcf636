#pragma once
// The standard poles the information tables list: concrete poles by length
// and top force, steel network poles by type and ice zone, steel transformer
// poles by kind. Every lookup is a direct index; nothing is searched.
#include <string>
#include <vector>

namespace korvalis::poles {

// --- Concrete poles -------------------------------------------------------

constexpr int kConcreteLengthCount = 17;  // 9.3, 10, 11, ..., 25 m
constexpr int kConcreteForceCount = 37;   // 150, 200, 250, 300, 350, 400, 500 ... 3500 kg

const std::vector<std::string>& ConcreteLengthCaptions();  // "9.3", "10" ... "25"
const std::vector<double>& ConcreteLengths();               // metres
const std::vector<std::string>& ConcreteForceTexts();       // "150" ... "3500"

struct ConcretePole {
    double topDiameter;      // mm
    double baseDiameter;     // mm
    double weight;           // kg
    double foundationWidth;  // m
    double twinWidth4P;      // m, 0 below 500 kg
    double twinWidth7P;      // m, 0 below 500 kg
};

// All six numbers are 0 where no standard pole of that length carries that
// force. Throws CalcError for an index outside the catalogue.
ConcretePole ConcretePoleAt(int lengthIndex, int forceIndex);
// Foundation depth in m, by length alone: 1.2 at 9.3 m, 1.5 at 10 and 11, 2 above.
double ConcreteFoundationDepth(int lengthIndex);

// --- Steel network poles --------------------------------------------------

struct SteelPole {
    const char* name;  // the type option's caption; the common-line types end in '"'
    int topForce;      // kg
    double weight[4];  // kg, ice zones 1-4
    double length[4];  // m, ice zones 1-4
    const char* foundationWidth;  // cm, as shown ("50 X 70", "90")
    int foundationDepth;          // cm
};
const std::vector<SteelPole>& SteelPoleCatalogue();  // 22 rows, by option index

// --- Steel transformer poles ----------------------------------------------

struct TransformerPole {
    const char* caption;
    double weight;     // kg
    double length;     // m
    int topForce;      // kg
    int power;         // kVA of the transformer it carries
    bool stepped;      // foundation drawing: false one block, true upper block on a base slab
    int bottomWidth;   // cm, the width under the foundation
    int topWidth;      // cm, the upper block's top width (stepped only)
};
const std::vector<TransformerPole>& TransformerPoleCatalogue();  // 8 rows

}  // namespace korvalis::poles
