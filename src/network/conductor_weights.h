#pragma once
#include <functional>
#include <string>
#include <vector>

// Kilograms of aluminium conductor an overhead line needs: the span between
// two poles times the number of spans is the length of one wire; no
// allowance is made for sag or joints.
namespace korvalis::conductor_weights {

// A conductor of a line's list: its list text, the mass of one metre in
// kilograms and the caption of its total ("TOPLAM KG " and its code name).
struct ConductorWeight {
    std::string name;
    double kgPerMetre;
    std::string totalCaption;
};

// The eight all-aluminium conductors of low-voltage lines, ROSE (AWG 4) to
// OXLIP (AWG 4/0), in list order.
const std::vector<ConductorWeight>& AacWeightPerMetre();

// The nine steel-cored aluminium conductors of medium-voltage lines, SWAN
// (AWG 4) to HAWK (AWG 477000), in list order.
const std::vector<ConductorWeight>& AcsrWeightPerMetre();

// The conductor at a list position; CalcError when the position is none of
// the table's (nothing chosen, or past its last row).
const ConductorWeight& ConductorAt(const std::vector<ConductorWeight>& table, int position);

// (span × kg per metre) × spans, in this order: the mass of one wire.
// Throws CalcError on overflow.
double WireMass(double span, double kgPerMetre, double spans);

// ((span × 3) × spans) × kg per metre, in this order: the three wires of a
// medium-voltage line. Throws CalcError on overflow.
double ThreeWireMass(double span, double spans, double kgPerMetre);

// The masses of the wires of a low-voltage line, summed per conductor type
// in wire order, type by type in list order. `types[w]` is the list position
// of wire w, -1 for a wire without a type (it adds nothing). Each total is
// handed to `summed` (when given) as soon as it is known, so that a caller
// shows the totals before an overflow in a later one. Throws CalcError on
// overflow.
std::vector<double> TotalsPerType(const std::vector<int>& types, const std::vector<double>& masses,
                                  const std::function<void(int type, double total)>& summed = {});

} // namespace korvalis::conductor_weights
