#pragma once
#include <string>
#include <vector>

// American wire gauges and MCM sizes with their metric equivalents and the
// Canadian code names of the overhead conductors of each size.
namespace korvalis {

struct WireGaugeRow {
    std::string item;   // list text, "," as decimal separator ("397,5 MCM")
    double sectionMm2;
    std::string acsr;   // steel-cored aluminium names (birds), may be empty
    std::string aac;    // all-aluminium names (flowers), may be empty
};

// The 27 list rows, from "1272 MCM" down to "10".
const std::vector<WireGaugeRow>& WireGaugeTable();
// The row at a position of the list; throws CalcError for a position outside
// it (a list with nothing chosen).
const WireGaugeRow& WireGaugeRowAt(int position);
std::vector<std::string> WireGaugeItems();

// Every size below is rounded by RoundConductorSize (number_format.h): to 2
// decimals, but a thin wire keeps two significant digits (AWG 40: 0.005 mm²).

// d = √(4 × S / π) with π = 3.14159265358979, rounded.
double GaugeDiameterMm(double sectionMm2);
// d × 0.03936996, rounded.
double MmToInches(double diameterMm);

struct GaugeConversion {
    double sectionMm2;
    double diameterMm;
    double diameterInches;
};

// The gauges the AWG tables hold, 4/0 (entered as −3) to 56.
constexpr double kLargestAwg = -3;
constexpr double kThinnestAwg = 56;

// The gauge number of an answer to the AWG prompt. The prompt writes 1/0 to
// 4/0 as "0", "00", "000" and "0000": a row of k zeros (blanks around
// allowed) is the gauge k/0, entered as 1 − k (−1 to −3 for 2/0 to 4/0).
// Any other answer is read by TextToNumber, which throws CalcError for an
// unreadable one.
double AwgGaugeNumber(const std::string& answer);

// Gauge number n (1/0 to 4/0 entered as 0 to −3): S = 0.012668 × 92^((36 − n) / 19.5),
// d = e^(2.1104 − 0.11594 n) mm, d″ = e^(−1.12436 − 0.11594 n) in, each rounded.
// Throws CalcError for a gauge outside kLargestAwg .. kThinnestAwg, which the
// formulas were not fitted to.
GaugeConversion AwgToMetric(double gauge);
// m thousand circular mils: S = m × 0.5067, then d from the rounded S and
// d″ from d before it is rounded, each rounded.
GaugeConversion McmToMetric(double mcm);

// The three lines of the result box, joined by line feeds.
std::string GaugeConversionText(const GaugeConversion& c);

} // namespace korvalis
