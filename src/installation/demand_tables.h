#pragma once
#include <array>
#include <limits>
#include <string>
#include <vector>

// The demand-factor rules of the load schedule: the flat-count classes of a
// dwelling building and the lighting, socket, elevator and motor rules of a
// facility. Plain data first (readable rows, also drawn as the simultaneity
// table of the reference viewer), then the rules that evaluate them.
// Powers are in W, apparent powers in VA; cos phi is the building's.
namespace korvalis::demand {

// The flat limit of the last class, "62 ve Üstü": it has no upper bound.
constexpr int kNoFlatLimit = std::numeric_limits<int>::max();

// One entry of the flat-count class list, in list order. groupFactor is 0 for
// the first class, which applies the single-flat rule alone.
struct FlatCountClass {
    const char* item;       // list entry, "1 - 2" .. "62 ve Üstü"
    int flatLimit;          // most flats the schedule accepts in this class, or kNoFlatLimit
    double groupFactor;     // factor on a flat's demand; 0: none
    const char* text;       // describing text shown beside the inputs
};
constexpr int kFlatClassCount = 14;
const std::array<FlatCountClass, kFlatClassCount>& FlatCountClassTable();

// The facility load kinds, in the order of their options.
enum class FacilityLoad { Lighting = 0, Sockets = 1, Elevators = 2, Motors = 3 };

// How a tier turns a load into a demand.
enum class TierForm {
    AsTyped,    // D = P, written as the installed power was typed
    Installed,  // D = factor x P
    Apparent    // D = (base + factor x (S - from)) x cos phi
};

// A tier applies while S <= upTo (the last tier has upTo = infinity).
struct DemandTier {
    double upTo;
    TierForm form;
    double base;
    double factor;
    double from;
};

// One entry of a facility kind list with its rule.
struct FacilityKindRule {
    FacilityLoad load;
    const char* kind;       // entry of the kind list
    const char* text;       // describing text
    std::vector<DemandTier> tiers;
};

// Every facility rule, grouped by load kind, each group in kind-list order.
const std::vector<FacilityKindRule>& FacilityDemandRules();

// The kind list of a facility load kind and the entry it selects when that
// load kind is chosen.
std::vector<std::string> FacilityKindList(FacilityLoad load);
int FacilityKindCount(FacilityLoad load);
int FacilityDefaultKind(FacilityLoad load);

// A demand: either exactly the installed power as typed (asTyped, value its
// number) or a computed double.
struct Demand {
    bool asTyped = false;
    double value = 0;
};

// Single flat: 0.6 P below 8000 W, else 4800 + 0.4 (P - 8000).
double FlatDemandRule(double p);

// A flat of class classIndex (0..13, else CalcError), with or
// without double diversity.
double FlatDemand(double p, int classIndex, bool doubleDiversity);

// Flat limit and describing text of a class (CalcError outside 0..13).
int FlatLimit(int classIndex);
std::string FlatClassText(int classIndex);

// Facility demand of a load of installed power p: S = p / cosPhi first
// (CalcError for cos phi 0 or an overflow), then the tier of S. kindIndex
// indexes the kind list of the load kind (CalcError otherwise).
Demand FacilityDemand(double p, double cosPhi, FacilityLoad load, int kindIndex);

// Describing text of a facility kind (CalcError outside the list).
std::string FacilityText(FacilityLoad load, int kindIndex);

} // namespace korvalis::demand
