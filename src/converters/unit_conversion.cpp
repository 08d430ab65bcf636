#include "converters/unit_conversion.h"

#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis {
namespace {

// The constants of every ordered pair of units, row = from, column = to,
// generated from the units' sizes by rounding each quotient to seven
// significant digits (halves up), with the departures and the dividing pairs
// the converter has always used; in a dividing pair the constant is the
// divisor. unit_grid_test regenerates them and compares.
const double kLength[] = {
    0, 1000, 1000000, 1e+07, 1e+09, 1e+10, 1e+11, 1e+12, 3.937008e-08, 3.28084e-09, 1.093613e-09, 6.213712e-13,  // nm
    1000, 0, 0.001, 0.0001, 1000000, 1e+07, 1e+08, 1e+09, 3.936996e-05, 3.28083e-06, 1.09361e-06, 6.213712e-10,  // µm
    1000000, 1000, 0, 0.1, 1000, 10000, 100000, 1000000, 0.03936996, 0.00328083, 0.00109361, 6.213712e-07,  // mm
    1e+07, 10000, 10, 0, 0.01, 0.001, 0.0001, 100000, 0.3937008, 0.0328083, 0.0109361, 6.213712e-06,  // cm
    1e+09, 1000000, 1000, 100, 0, 0.1, 0.01, 0.001, 39.36996, 3.28083, 1.09361, 0.0006213712,  // m
    1e+10, 1e+07, 10000, 1000, 10, 0, 0.1, 0.01, 393.6996, 32.8083, 10.9361, 0.006213712,  // dam
    1e+11, 1e+08, 100000, 10000, 100, 10, 0, 0.1, 3936.996, 328.083, 109.361, 0.06213712,  // hm
    1e+12, 1e+09, 1000000, 100000, 1000, 100, 10, 0, 39369.96, 3280.83, 1093.613, 0.6213712,  // km
    2.54e+07, 25400, 25.4, 2.54, 0.0254, 0.00254, 0.000254, 2.54e-05, 0, 0.08333333, 0.02777778, 1.578283e-05,  // in
    3.048e+08, 304800, 304.8, 30.48, 0.3048, 0.03048, 0.003048, 0.0003048009, 12, 0, 0.3333333, 0.0001893939,  // ft
    9.144e+08, 914400, 914.4, 91.44, 0.9144, 0.09144, 0.009144, 0.0009144028, 36, 3, 0, 0.0005681818,  // yd
    1.609344e+12, 1.609344e+09, 1609344, 160934.4, 1609.344, 160.9344, 16.09344, 1.609344, 63360, 5280, 1760, 0,  // mi
};
const unsigned char kLengthDivides[] = {
    0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
const double kArea[] = {
    0, 0.01, 1e-06, 1e-12, 0.001550003, 1.076391e-05, 1.19599e-06, 3.861022e-13, 1e-10, 2.471044e-10,  // mm²
    100, 0, 0.0001, 1e-10, 0.1550003, 0.001076391, 0.000119599, 3.861022e-11, 1e-08, 2.471044e-08,  // cm²
    1000000, 10000, 0, 1e-06, 1550.003, 10.76391, 1.19599, 3.861022e-07, 0.0001, 0.0002471044,  // m²
    1e+12, 1e+10, 1000000, 0, 1.550003e+09, 1.076391e+07, 1195990, 0.3861022, 100, 247.1044,  // km²
    645.16, 6.4516, 0.00064516, 6.4516e-10, 0, 0.006944444, 0.0007716049, 2.490977e-10, 6.4516e-08, 1.594219e-07,  // in²
    92903.04, 929.0304, 0.09290304, 9.290304e-08, 144, 0, 0.1111111, 3.587006e-08, 9.290304e-06, 2.295675e-05,  // ft²
    836127.4, 8361.274, 0.8361274, 8.361274e-07, 1296, 9, 0, 3.228306e-07, 8.361274e-05, 0.0002066107,  // yd²
    2.589988e+12, 2.589988e+10, 2589988, 2.589988, 4.01449e+09, 2.78784e+07, 3097600, 0, 258.9988, 639.9974,  // mi²
    1e+10, 1e+08, 10000, 0.01, 1.550003e+07, 107639.1, 11959.9, 0.003861022, 0, 2.471044,  // ha
    4.046856e+09, 4.046856e+07, 4046.825, 0.004046859, 6272591, 43560, 4839.963, 0.0015625, 0.4046863, 0,  // acre
};
const double kVolume[] = {
    0, 1e-06, 0.06102374, 3.531467e-05, 1.307951e-06, 0.0002641721, 0.03381402, 0.002113376, 0.2705104, 0.001056688,  // cm³
    1000000, 0, 61023.74, 35.31467, 1.307951, 264.1721, 33814.02, 2113.376, 270510.4, 1056.688,  // m³
    16.38706, 1.638706e-05, 0, 0.0005787037, 2.143347e-05, 0.004329004, 0.5541126, 0.03463203, 4.43287, 0.01731602,  // in³
    28316.85, 0.02831685, 1728, 0, 0.03703704, 7.480519, 957.5065, 59.84416, 7660, 29.92208,  // ft³
    764554.9, 0.7645549, 46656, 27, 0, 201.974, 25852.68, 1615.792, 206820, 807.8961,  // yd³
    3785.412, 0.003785412, 231, 0.1336806, 0.004951132, 0, 128, 8, 1023.993, 4,  // gallon
    29.57353, 2.957353e-05, 1.804688, 0.001044379, 3.868072e-05, 0.0078125, 0, 0.0625, 7.999946, 0.03125,  // ounce
    473.1765, 0.0004731765, 28.875, 0.01671007, 0.0006188915, 0.125, 16, 0, 127.9991, 0.5,  // pint
    3.696716, 3.696716e-06, 0.2255875, 0.0001305483, 4.835122e-06, 0.0009765691, 0.1250008, 0.007812553, 0, 0.003906276,  // dram
    946.3529, 0.0009463529, 57.75, 0.03342014, 0.001237783, 0.25, 32, 2, 255.9983, 0,  // quart
};
const double kMass[] = {
    0, 0.001, 1e-06, 1e-09, 1e-12,  // µg
    1000, 0, 0.001, 1e-06, 1e-09,  // mg
    1000000, 1000, 0, 0.001, 1e-06,  // g
    1e+09, 1000000, 1000, 0, 0.001,  // kg
    1e+12, 1e+09, 1000000, 1000, 0,  // Mg
};
const double kEnergy[] = {
    0, 0.001, 1e-06, 0.001341022, 3600, 859.8452, 0.8598452, 3.412142,  // Wh
    1000, 0, 0.001, 1.341022, 3600000, 859845.2, 859.8452, 3412.142,  // kWh
    1000000, 1000, 0, 1341.022, 3.6e+09, 8.598452e+08, 859845.2, 3412142,  // MWh
    745.6999, 0.7456999, 0.0007456999, 0, 2684520, 641186.5, 641.1865, 2544.434,  // hp·h
    0.0002777778, 2.777778e-07, 2.777778e-10, 3.725061e-07, 0, 0.2388459, 0.0002388459, 0.0009478171,  // J
    0.001163, 1.163e-06, 1.163e-09, 1.559609e-06, 4.1868, 0, 0.001, 0.003968321,  // cal
    1.163, 0.001163, 1.163e-06, 0.001559609, 4186.8, 1000, 0, 3.968321,  // kcal
    0.2930711, 0.0002930711, 2.930711e-07, 0.0003930148, 1055.056, 251.9958, 0.2519958, 0,  // BTU
};

const UnitGrid kGrids[kUnitGridCount] = {
    {{"Nanometre(nm)", "Mikrometre(µm)", "Milimetre(mm)", "Santimetre(cm)", "Metre(m)", "Dekametre(dam)",
      "Hectometre(hm)", "Kilometre(km)", "İnch(in)-İnç ( \" )", "Foot(ft)-Ayak", "Yarda(yd)", "Mil"},
     kLength,
     kLengthDivides},
    {{"MilimetreKare(mm²)", "SantimetreKare(cm²)", "MetreKare(m²)", "KilometreKare(km²)",
      "İnchKare-İnçKare( \" ²)", "FootKare-Ayak²", "YardaKare", "MilKare", "Hektar", "Acre"},
     kArea,
     nullptr},
    {{"SantimetreKüp(cm³)", "MetreKüp(m³)", "İnchKüp-İnçKüp ( \" ³)", "FootKüp-AyakKüp", "YardaKüp", "Galon",
      "Ons-Zerre", "Pint-Galon'un Sekizde Biri", "Dram-Dirhem", "Quart-Galon'un Dörtte Biri"},
     kVolume,
     nullptr},
    {{"MikroGram(µg)", "MiliGram(mg)", "Gram(g)", "KiloGram(kg)", "MegaGram(Mg)=TON"}, kMass, nullptr},
    {{" Watt·Saat", "KiloWatt·Saat", "MegaWatt·Saat", "At Gücü·Saat", "Joule", "Kalori", "KiloKalori", "BTU"},
     kEnergy,
     nullptr},
};

const MagneticPage kFlux = {
    "Manyetik Akının Cinsini Seçiniz",
    {{" Weber(MKS Birim Sistemi) ", "Manyetik Akının Weber Cinsinden Değerini Giriniz",
      "Manyetik Akının Maxwell Cinsinden Değeri", 100000000},
     {"Maxwell(CGS Birim Sistemi)", "Manyetik Akının Maxwell Cinsinden Değerini Giriniz",
      "Manyetik Akının Weber Cinsinden Değeri", 1e-08}},
};

const MagneticPage kFluxDensity = {
    "Manyetik Akı Yoğunluğunun Cinsini Seçiniz ",
    {{"Tesla=>Weber/MetreKare(MKS Birim Sistemi)", "Manyetik Akının Yoğunluğunun Tesla Cinsinden Değerini Giriniz",
      "Manyetik Akının Yoğunluğunun Gauss Cinsinden Değeri", 10000},
     {"Gauss=>Maxwell/SantiMetreKare(CGS Birim Sistemi)",
      "Manyetik Akının Yoğunluğunun Gauss Cinsinden Değerini Giriniz",
      "Manyetik Akının Yoğunluğunun Tesla Cinsinden Değeri", 0.0001}},
};

} // namespace

const UnitGrid& UnitGridAt(int tab) { return kGrids[tab]; }

std::vector<std::string> UnitResultTexts(const UnitGrid& grid, int chosen, const std::string& input) {
    std::vector<std::string> texts;
    texts.reserve(grid.size());
    for (int row = 0; row < grid.size(); ++row) {
        if (row == chosen) {
            texts.push_back(input);  // as typed, not rewritten
            continue;
        }
        const double x = TextToNumber(input);
        const double c = grid.constant(chosen, row);
        texts.push_back(NumberToText(grid.dividesBy(chosen, row) ? Div(x, c) : Mul(x, c)));
    }
    return texts;
}

const MagneticPage& MagneticFluxPage() { return kFlux; }
const MagneticPage& MagneticFluxDensityPage() { return kFluxDensity; }

std::string MagneticResultText(const MagneticRow& row, const std::string& input) {
    return NumberToText(Mul(TextToNumber(input), row.factor));
}

double CoordinateDistance(const std::string& x1, const std::string& y1, const std::string& x2,
                          const std::string& y2) {
    const double dx = TextToNumber(x1) - TextToNumber(x2);
    const double dy = TextToNumber(y1) - TextToNumber(y2);
    return RoundToDecimals(Sqrt(Finite(Mul(dx, dx) + Mul(dy, dy))), 0);
}

} // namespace korvalis
