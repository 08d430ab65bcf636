#pragma once
#include <string>
#include <vector>

// Electricity consumption of one appliance and billing from meter readings,
// directly or through current and voltage transformers. Energies in kWh,
// powers in W (appliance) or VA (installation), prices per kWh.
namespace korvalis::consumption {

// One consumption step of the appliance tab: energy = hours x P for the
// around-the-clock rows, (t x days) x P for the rows of stated hours a day.
struct ApplianceStep {
    const char* energyBox;  // the kWh box it fills
    const char* costBox;    // the box of its cost
    bool statedHours;       // false: hours is the period's length in hours
    double factor;          // hours (around the clock) or days (stated hours)
};
// The nine steps in the order they are run.
const std::vector<ApplianceStep>& ApplianceSteps();
// The energy of a step for the power in kW and t hours a day.
double StepEnergy(const ApplianceStep& step, double kw, double hoursPerDay);

// A transformer list entry and the factor its position gives.
struct RatioEntry {
    const char* text;
    double factor;
};
const std::vector<RatioEntry>& LvCurrentTransformerList();   // 22, "Akım Trafosu Yok" first
const std::vector<RatioEntry>& MvCurrentTransformerList();   // 26
const std::vector<RatioEntry>& MvVoltageTransformerList();   // 8, decimal commas as stored
std::vector<std::string> EntryTexts(const std::vector<RatioEntry>& list);
// The entry at a list position; CalcError when the position is none of the
// list's (nothing chosen, or past its last entry).
const RatioEntry& EntryAt(const std::vector<RatioEntry>& list, int position);

// The cost of an energy at a price per kWh, formed from the energy as it is
// shown (15 significant digits), so that the energy box times the price gives
// the cost box. CalcError on overflow.
double CostOf(double energy, double price);

// --- Bills from meter readings ---
// The meter counts what passes the secondary side of its transformers: the
// energy drawn is the reading (last index minus first) times the ratio of
// the transformers, 1 without any.

// An energy in kWh and its cost.
struct Charge {
    double energy = 0;
    double cost = 0;
};
// The reading of one rate and its price per kWh.
struct Rate {
    double reading = 0;
    double price = 0;
};

// One rate: energy = ratio x reading, and its cost (CostOf). CalcError on
// overflow.
Charge SingleRateBill(double ratio, Rate rate);

// Day, peak and night rates through one current transformer: each energy is
// ratio x its reading and each cost that energy x its price, not as shown;
// the totals are summed day + peak + night from those values. CalcError on
// overflow.
struct ThreeRateCharges {
    Charge day, peak, night, total;
};
ThreeRateCharges ThreeRateBill(double ratio, Rate day, Rate peak, Rate night);

// The ratio of medium-voltage metering, voltage factor x current factor; its
// bill is a SingleRateBill at this ratio. CalcError on overflow.
double MediumVoltageRatio(double currentFactor, double voltageFactor);

// The current of an installation of power s on three-phase voltage u,
// s / (sqrt(3) x u), rounded to 2 decimals; 380 V unless told. CalcError
// for u = 0.
double InstallationCurrent(double s, double u = 380);

// The primary voltage of a voltage-transformer entry in V, its factor times
// the 100 V secondary (34500 for "34,5 / 0,1 kV").
double PrimaryVolts(const RatioEntry& voltageTransformer);

// The first entry of a current-transformer list whose primary current (the
// number before "/", 0 for "Akım Trafosu Yok") is strictly greater than
// current; -1 when none is.
int CurrentTransformerFor(const std::vector<RatioEntry>& list, double current);

// The result box of the transformer choice: the current line; the line of
// the current on the medium-voltage side when mvVolts (the primary voltage
// in V) is not 0, its voltage written in kV as a number ("34.5 kV" with "."
// in force); then, for the low-voltage list and, with a medium-voltage side,
// for the medium-voltage list, what the choice did to it: the entry chosen
// (its position in the list), or, at -1, that no entry is larger than the
// current and the list kept what it had. The box never claims a choice
// that was not made.
std::string CurrentTransformerMessage(double current, int lvChoice, double mvVolts = 0, double mvCurrent = 0,
                                      int mvChoice = -1);

// The notes of the meter-reading tabs, lines joined with a line feed.
std::string SingleRateNote();   // the first "Not" with one rate, and the medium-voltage tab's
std::string DayRateNote();
std::string PeakRateNote();
std::string NightRateNote();

} // namespace korvalis::consumption
