#include "network/busbar.h"

#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis::busbar {
namespace {

// {section, weight decimals, {1 bar, 2 bars, 3 bars, 4 bars}}; 0: not offered.
const std::vector<BusbarRow> kCopperPainted = {
    {24, 2, {125, 250, 0, 0}},  // 0 "12x2"
    {30, 2, {155, 270, 0, 0}},  // 1 "15x2"
    {45, 2, {185, 330, 0, 0}},  // 2 "15x3"
    {40, 2, {205, 350, 0, 0}},  // 3 "20x2"
    {60, 2, {245, 425, 0, 0}},  // 4 "20x3"
    {100, 2, {325, 550, 0, 0}},  // 5 "20x5"
    {75, 2, {300, 510, 0, 0}},  // 6 "25x3"
    {125, 2, {385, 670, 0, 0}},  // 7 "25x5"
    {90, 2, {350, 600, 0, 0}},  // 8 "30x3"
    {150, 2, {450, 780, 0, 0}},  // 9 "30x5"
    {120, 2, {460, 780, 0, 0}},  // 10 "40x3"
    {200, 2, {600, 1000, 0, 0}},  // 11 "40x5"
    {400, 2, {835, 1500, 2060, 2800}},  // 12 "40x10"
    {250, 2, {720, 1200, 1750, 2300}},  // 13 "50x5"
    {500, 2, {1025, 1800, 2450, 3330}},  // 14 "50x10"
    {300, 2, {825, 1400, 1980, 2650}},  // 15 "60x5"
    {600, 2, {1200, 2100, 2800, 3800}},  // 16 "60x10"
    {400, 2, {1060, 1800, 2450, 3300}},  // 17 "80x5"
    {800, 2, {1540, 2600, 3300, 4600}},  // 18 "80x10"
    {500, 2, {1310, 2200, 2950, 3800}},  // 19 "100x5"
    {1000, 2, {1880, 3100, 4000, 5400}},  // 20 "100x10"
    {1200, 2, {2200, 3500, 4600, 6100}},  // 21 "120x10"
    {1600, 2, {2880, 4400, 5800, 7800}},  // 22 "160x10"
};

const std::vector<BusbarRow> kCopperBare = {
    {24, 2, {110, 220, 0, 0}},  // 0 "12x2"
    {30, 2, {140, 240, 0, 0}},  // 1 "15x2"
    {45, 2, {170, 300, 0, 0}},  // 2 "15x3"
    {40, 2, {185, 315, 0, 0}},  // 3 "20x2"
    {60, 2, {220, 380, 0, 0}},  // 4 "20x3"
    {100, 2, {290, 495, 0, 0}},  // 5 "20x5"
    {75, 2, {270, 460, 0, 0}},  // 6 "25x3"
    {125, 2, {350, 600, 0, 0}},  // 7 "25x5"
    {90, 2, {315, 540, 0, 0}},  // 8 "30x3"
    {150, 2, {400, 700, 0, 0}},  // 9 "30x5"
    {120, 2, {420, 710, 0, 0}},  // 10 "40x3"
    {200, 2, {520, 900, 0, 0}},  // 11 "40x5"
    {400, 2, {750, 1350, 1850, 2500}},  // 12 "40x10"
    {250, 2, {630, 1100, 1500, 2100}},  // 13 "50x5"
    {500, 2, {920, 1620, 2200, 3000}},  // 14 "50x10"
    {300, 2, {750, 1300, 1740, 2400}},  // 15 "60x5"
    {600, 2, {1100, 1860, 2500, 3400}},  // 16 "60x10"
    {400, 2, {950, 1650, 2200, 2900}},  // 17 "80x5"
    {800, 2, {1400, 2300, 3100, 4200}},  // 18 "80x10"
    {500, 2, {1100, 2000, 2600, 3400}},  // 19 "100x5"
    {1000, 2, {1700, 2700, 3600, 4800}},  // 20 "100x10"
    {1200, 2, {2000, 3200, 4200, 5500}},  // 21 "120x10"
    {1600, 2, {2600, 3900, 5200, 7000}},  // 22 "160x10"
};

// The painted aluminium rows round the weight per metre to 4 decimals below
// 0.1 kg/m and to 3 decimals below 1 kg/m. "60x5" carries the currents of
// "40x10" in both aluminium finishes, as the catalogue has them.
const std::vector<BusbarRow> kAluminiumPainted = {
    {24, 4, {95, 170, 0, 0}},  // 0 "12x2"
    {30, 4, {120, 205, 0, 0}},  // 1 "15x2"
    {45, 3, {140, 250, 0, 0}},  // 2 "15x3"
    {40, 3, {155, 265, 0, 0}},  // 3 "20x2"
    {60, 3, {185, 325, 0, 0}},  // 4 "20x3"
    {100, 3, {245, 420, 0, 0}},  // 5 "20x5"
    {75, 3, {230, 390, 0, 0}},  // 6 "25x3"
    {125, 3, {295, 510, 0, 0}},  // 7 "25x5"
    {90, 3, {265, 455, 0, 0}},  // 8 "30x3"
    {150, 3, {340, 595, 0, 0}},  // 9 "30x5"
    {120, 3, {350, 600, 0, 0}},  // 10 "40x3"
    {200, 3, {435, 760, 0, 0}},  // 11 "40x5"
    {400, 2, {635, 1140, 1570, 2140}},  // 12 "40x10"
    {250, 3, {530, 920, 1330, 1760}},  // 13 "50x5"
    {500, 2, {780, 1370, 1860, 2530}},  // 14 "50x10"
    {300, 3, {635, 1140, 1570, 2140}},  // 15 "60x5"
    {600, 2, {910, 1600, 2170, 2890}},  // 16 "60x10"
    {400, 2, {835, 1430, 1900, 2470}},  // 17 "80x5"
    {800, 2, {1190, 2030, 2720, 3600}},  // 18 "80x10"
    {500, 2, {1030, 1790, 2330, 2950}},  // 19 "100x5"
    {1000, 2, {1440, 2420, 3250, 4100}},  // 20 "100x10"
    {1500, 2, {1760, 2900, 3800, 4900}},  // 21 "100x15"
    {1200, 2, {1710, 2850, 3650, 4750}},  // 22 "120x10"
    {1800, 2, {2070, 3360, 4400, 5400}},  // 23 "120x15"
    {1600, 2, {2200, 3600, 4750, 5900}},  // 24 "160x10"
    {2400, 2, {2600, 4250, 5450, 7050}},  // 25 "160x15"
};

const std::vector<BusbarRow> kAluminiumBare = {
    {24, 2, {75, 135, 0, 0}},  // 0 "12x2"
    {30, 2, {90, 160, 0, 0}},  // 1 "15x2"
    {45, 2, {110, 200, 0, 0}},  // 2 "15x3"
    {40, 2, {115, 210, 0, 0}},  // 3 "20x2"
    {60, 2, {140, 255, 0, 0}},  // 4 "20x3"
    {100, 2, {185, 330, 0, 0}},  // 5 "20x5"
    {75, 2, {170, 315, 0, 0}},  // 6 "25x3"
    {125, 2, {220, 410, 0, 0}},  // 7 "25x5"
    {90, 2, {195, 365, 0, 0}},  // 8 "30x3"
    {150, 2, {255, 475, 0, 0}},  // 9 "30x5"
    {120, 2, {265, 475, 0, 0}},  // 10 "40x3"
    {200, 2, {330, 620, 0, 0}},  // 11 "40x5"
    {400, 2, {490, 925, 1280, 1700}},  // 12 "40x10"
    {250, 2, {405, 740, 1070, 1430}},  // 13 "50x5"
    {500, 2, {595, 1090, 1520, 2050}},  // 14 "50x10"
    {300, 2, {490, 925, 1280, 1700}},  // 15 "60x5"
    {600, 2, {695, 1260, 1800, 2380}},  // 16 "60x10"
    {400, 2, {645, 1110, 1570, 2120}},  // 17 "80x5"
    {800, 2, {890, 1620, 2240, 3000}},  // 18 "80x10"
    {500, 2, {780, 1370, 1900, 2470}},  // 19 "100x5"
    {1000, 2, {1100, 1950, 2650, 3500}},  // 20 "100x10"
    {1500, 2, {1400, 2400, 3200, 4200}},  // 21 "100x15"
    {1200, 2, {1300, 2280, 3100, 4100}},  // 22 "120x10"
    {1800, 2, {1550, 2750, 3700, 4750}},  // 23 "120x15"
    {1600, 2, {1650, 2850, 3950, 5050}},  // 24 "160x10"
    {2400, 2, {2000, 3400, 4600, 5950}},  // 25 "160x15"
};

} // namespace

MetalConstants ConstantsOf(Metal metal) {
    return metal == Metal::Copper ? MetalConstants{8.9, 0.0178} : MetalConstants{2.7, 0.0285};
}

const std::vector<std::string>& BusbarSizeList(Metal metal) {
    static const std::vector<std::string> copper = {
        "12x2", "15x2", "15x3", "20x2", "20x3", "20x5", "25x3", "25x5", "30x3", "30x5", "40x3", "40x5",
        "40x10", "50x5", "50x10", "60x5", "60x10", "80x5", "80x10", "100x5", "100x10", "120x10", "160x10"};
    static const std::vector<std::string> aluminium = {
        "12x2", "15x2", "15x3", "20x2", "20x3", "20x5", "25x3", "25x5", "30x3", "30x5", "40x3", "40x5", "40x10",
        "50x5", "50x10", "60x5", "60x10", "80x5", "80x10", "100x5", "100x10", "100x15", "120x10", "120x15",
        "160x10", "160x15"};
    return metal == Metal::Copper ? copper : aluminium;
}

const std::vector<BusbarRow>& CopperBusbarTable(Finish finish) {
    return finish == Finish::Painted ? kCopperPainted : kCopperBare;
}

const std::vector<BusbarRow>& AluminiumBusbarTable(Finish finish) {
    return finish == Finish::Painted ? kAluminiumPainted : kAluminiumBare;
}

const std::vector<BusbarRow>& BusbarTable(Metal metal, Finish finish) {
    return metal == Metal::Copper ? CopperBusbarTable(finish) : AluminiumBusbarTable(finish);
}

const BusbarRow& RowAt(const std::vector<BusbarRow>& table, int position) {
    return table[size_t(TableIndex(position, int(table.size())))];
}

double WeightPerMetre(double section, double density, int decimals) {
    return RoundToDecimals(Mul(Mul(section, 0.001), density), decimals);
}

double Total(double a, double b) { return RoundToDecimals(Mul(a, b), 2); }

double BarResistance(double length, double section, double resistivity) {
    return RoundToDecimals(Mul(Div(length, section), resistivity), 12);
}

double Equivalent(double value, double factor) {
    if (value < 0)
        throw CalcError("negative weight or diameter");
    return RoundToDecimals(Mul(value, factor), 2);
}

WeightAndResistance ConductorWeight(double section, double length, MetalConstants metal) {
    if (section < 0 || length < 0)
        throw CalcError("negative section or length");
    const double weight = RoundToDecimals(Mul(Mul(Mul(section, 0.001), metal.density), length), 2);
    return {weight, BarResistance(length, section, metal.resistivity)};
}

} // namespace korvalis::busbar
