#pragma once
#include <array>
#include <string>
#include <vector>

// Busbar selection: the standard sizes of copper and aluminium bars, their
// catalogue rows (section, weight decimals, continuous current for one to
// four parallel bars) and the arithmetic of the busbar window and its menu
// calculations. Currents are catalogue values for 25 °C ambient, a 30 °C rise
// and 50 Hz alternating current; they are looked up, never computed.
namespace korvalis::busbar {

enum class Metal { Copper, Aluminium };
enum class Finish { Painted, Bare };

// Density in g/cm³ and resistivity in Ω·mm²/m: copper 8.9 and 0.0178,
// aluminium 2.7 and 0.0285.
struct MetalConstants {
    double density;
    double resistivity;
};
MetalConstants ConstantsOf(Metal metal);

// The size list of a metal, "width x thickness" in millimetres: 23 copper
// sizes, 26 aluminium sizes. A position in the list is the row of the
// metal's tables; positions 0 to 20 name the same size in both lists.
const std::vector<std::string>& BusbarSizeList(Metal metal);

// One catalogue row. current[n - 1] is the current of n parallel bars in
// amperes; 0 where the row does not offer that many bars.
struct BusbarRow {
    int section;         // mm²
    int weightDecimals;  // decimals of the weight per metre
    std::array<int, 4> current;
};

// Rows keyed by the position in the metal's size list. Rows 0 to 11 offer
// one or two bars, the later rows one to four.
const std::vector<BusbarRow>& CopperBusbarTable(Finish finish);
const std::vector<BusbarRow>& AluminiumBusbarTable(Finish finish);
const std::vector<BusbarRow>& BusbarTable(Metal metal, Finish finish);

// The row at a list position. Throws CalcError when position is not a row
// of the table (no entry selected, or a position past the last row).
const BusbarRow& RowAt(const std::vector<BusbarRow>& table, int position);

inline bool OffersFourBars(const BusbarRow& row) { return row.current[3] != 0; }

// section × 0.001 × density, in this order, rounded half to even to
// `decimals`: kilograms per metre. Throws CalcError on overflow.
double WeightPerMetre(double section, double density, int decimals);

// a × b rounded half to even to 2 decimals (the weight and cost totals).
// Throws CalcError on overflow.
double Total(double a, double b);

// length / section × resistivity rounded half to even to 12 decimals: the
// resistance of one bar in ohms. Throws CalcError for a zero section.
double BarResistance(double length, double section, double resistivity);

// The menu's equivalents: value × factor rounded half to even to 2 decimals;
// CalcError for a negative value (no weight or diameter is). Factors:
// aluminium to copper weight 2.04, copper to aluminium weight 0.49,
// aluminium to copper diameter 0.77, copper to aluminium diameter 1.3.
double Equivalent(double value, double factor);

// The menu's weight of a conductor, S × 0.001 × density × L in this order
// rounded to 2 decimals (kg), and its resistance L / S × resistivity rounded
// to 12 decimals (Ω). Throws CalcError for a zero section, a negative
// section or length, or an overflow.
struct WeightAndResistance {
    double weight;
    double resistance;
};
WeightAndResistance ConductorWeight(double section, double length, MetalConstants metal);

} // namespace korvalis::busbar
