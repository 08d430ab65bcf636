#pragma once
#include "cables/overhead_line_drop.h"

#include <string>
#include <vector>

// Voltage drop, power loss and current of a three-phase medium-voltage line:
// an overhead line of steel-cored aluminium conductors or an underground line
// of copper XLPE cables, at 6.3, 15.8, 31.5, 33 or 34.5 kV.
namespace korvalis::voltage_drop {

// The current is judged against the capacity in the words of the
// low-voltage overhead lines.
using cables::CurrentCapacityVerdict;

enum class MvLineType { Overhead, Underground };

constexpr int kMvVoltageCount = 5;        // 6.3, 15.8, 31.5, 33, 34.5 kV
constexpr int kMvArrangementCount = 3;    // see below
constexpr int kMvOverheadConductors = 5;  // SWALLOW, RAVEN, PIGEON, PARTRIDGE, HAWK
constexpr int kMvCableSections = 7;       // 50, 70, 95, 120, 150, 185, 240 mm²

// Arrangement index of an overhead line: 0 post insulators ("Mesnet
// İzolatörlü"), 1 flat string insulators, 2 string insulators on a flag
// bracket. Of an underground line: 0 flat laying, 1 trefoil laying, 2
// three-core cables.

// Every lookup by index below throws CalcError for an index outside its
// range (a list or an option group with nothing chosen, -1, among them).
// The voltages are in the order of the window's voltage options.
double MvVoltage(int voltageIndex);  // kV
// The caption of a voltage option, written from its voltage in the source
// form: "6.3 kV", "33 kV".
std::string MvVoltageCaption(int voltageIndex);

// MvLineCoefficientTable. The conductor is the list position (overhead 0..4,
// underground 0..6).
double MvK(MvLineType type, int voltageIndex, int arrangement, int conductor);
double MvC(MvLineType type, int voltageIndex, int conductor);
int MvIz(MvLineType type, int voltageIndex, int arrangement, int conductor);

// The values a window keeps between ticks.
struct MvCoefficients {
    double k = 0;
    double c = 0;
    int iz = 0;
    double u = 0;  // kV
};
// K, C, Iz and U of a selection, all four or none.
MvCoefficients LookupMvCoefficients(MvLineType type, int voltageIndex, int arrangement, int conductor);

// The lists: overhead conductors, single-core and three-core cables.
std::vector<std::string> MvOverheadConductorItems();
std::vector<std::string> MvSingleCoreCableItems();
std::vector<std::string> MvThreeCoreCableItems();

// e% = K × 0.0001 × S × l, rounded half to even to 4 decimals.
double MvVoltageDrop(double k, double apparentKva, double lengthKm);
// ΔP = C × 0.000001 × S² × l in kW (S in kVA, l in km), rounded to 4 decimals.
double MvPowerLoss(double c, double apparentKva, double lengthKm);
// The loss in percent of the active power S × 0.9, rounded to 2 decimals;
// throws CalcError for S = 0.
double MvLossPercent(double lossKw, double apparentKva);
// I = S / (U × √3), rounded to 2 decimals.
double MvCurrent(double apparentKva, double voltageKv);
// The line is taken to run at a power factor of 0.9.
double MvActivePower(double apparentKva);

std::string MvDropVerdict(Verdict v);  // against 7 %; "" at the limit
std::string MvLossVerdict(Verdict v);  // against 5 %; "" at the limit

// "<item>  Çelik Özlü Alüminyum İletkenin Akım Taşıma Kapasitesi <Iz> Amperdir."
// or the XLPE cable form.
std::string MvCapacitySentence(MvLineType type, const std::string& item, int iz);
// "Çelik Özlü Alüminyum Cinsi: <item>" or "Bakır İletkenli XLPE Kablonun Cinsi: <item>".
std::string MvConductorText(MvLineType type, const std::string& item);
// "Havai" or "Yeraltı", and "Hat Tertibatı Şekli: ..." / "Kablo Serim Şekli: ..."
const std::string& MvLineTypeText(MvLineType type);
const std::string& MvArrangementText(MvLineType type, int arrangement);
// The captions of the arrangement options, in arrangement order.
const std::string& MvArrangementCaption(MvLineType type, int arrangement);

struct MvReportInput {
    std::string lineType;     // "Havai" / "Yeraltı"
    std::string arrangement;  // the arrangement text
    std::string conductor;    // the conductor text of the last calculation
    double u = 0, k = 0, c = 0, p = 0;
    std::string s, l;         // Text1, Text2
    std::string drop, loss, lossPercent, current;  // Text3 .. Text6
    std::string dropVerdict, lossVerdict, capacity, currentVerdict;  // Label11 .. Label14
};
std::vector<std::string> MvLineReport(const MvReportInput& in);

} // namespace korvalis::voltage_drop
