#pragma once
#include <string>
#include <vector>

// Sizing a three-phase diesel generator set three ways: from a demand power
// and four derating factors, from an inrush current and the block-loading
// ratio, and from one motor's starting. Powers in kW and kVA, unrounded; the
// window rounds what it writes.
//
// Every function throws CalcError for a division by zero or a non-finite
// result (a factor or ratio of 0, an efficiency or cosine of 0).
namespace korvalis::generator_sizing {

// The engine brands and the share of its power (%) a generator of that
// make takes on at once; the ratio goes by the list position.
struct BrandRatio {
    const char* entry;
    double ratio;
};
const std::vector<BrandRatio>& BrandBlockRatioTable();
// The ratio of the brand at a list position; throws CalcError outside the
// table (-1: nothing chosen).
double BrandBlockRatio(int position);

// Starting methods: the starting current as a multiple of the rated current
// and the power factor while starting.
struct StartingMethod {
    const char* entry;
    double currentFactor;
    double powerFactor;
};
const std::vector<StartingMethod>& StartingMethodTable();
// The method at a list position; throws CalcError outside the table.
const StartingMethod& StartingMethodAt(int position);

// Demand power S (kVA), cos φ and the diesel derating D: the continuous
// engine power in kW, (1/D)·S·cos φ·1.25/0.95.
double EnginePowerFromDemand(double s, double cosPhi, double derating);
// S and the load power factor, ambient temperature and altitude factors: the
// continuous generator power in kVA, S/(Fp·Ft·Fh)·1.15.
double GeneratorPowerFromDemand(double s, double fp, double ft, double fh);

// √3·380·I·cos φ in W.
double InrushPower(double current, double cosPhi);
// The power a generator must have to take `power` at once with a block
// loading ratio in percent, in the unit of `power`: power·100/ratio.
double BlockPower(double power, double ratioPercent);
// The same for an inrush power in W, given in kW.
double InrushEnginePower(double watts, double ratioPercent);
// The generator power (kVA) of an engine power: kW / 0.8.
double GeneratorPowerFromEngine(double engineKw);

// A motor of P kW, efficiency η (%) and cos φ started with a method of the
// table: the power in kW the generator sees at the start.
double MotorStartingPower(double p, double efficiencyPercent, double cosPhi, const StartingMethod& method);

} // namespace korvalis::generator_sizing
