#include "power/transformer_design.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis::trafo {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kLayerGap = 0.25;       // mm between layers
constexpr double kWindingAllowance = 0.5; // mm per winding
constexpr double kLaminationThickness = 0.5;

const std::array<HandoffRow, kHandoffRows> kRows = {{
    {"Text9", "Nüve Kesit Alanı", "cm²"},
    {"Text11", "Orta Ayak b Uzunluğu", "mm"},
    {"Text12", "Primer Sargı Sarım Sayısı", "Sipir"},
    {"Text13", "Sekonder Sargı Sarım Sayısı", "Sipir"},
    {"Text14", "Primer İletken Çapı", "mm"},
    {"Text15", "Sekonder İletken Çapı", "mm"},
    {"Text16", "Pencere Yüksekliği", "mm"},
    {"Text17", "Makaranın İçten İçe Yüksekliği", "mm"},
    {"Text18", "Bir Kattaki Primer Sarım Sayısı", "Sipir"},
    {"Text19", "Primer Sargısının Kat Sayısı", nullptr},
    {"Text20", "Bir Kattaki Sekonder Sarım Sayısı", "Sipir"},
    {"Text21", "Sekonder Sargısının Kat sayısı", nullptr},
    {"Text22", "Primer Sargı Yüksekliği", "mm"},
    {"Text23", "Sekonder Sargı Yüksekliği", "mm"},
    {"Text24", "Bir Pencerenin Genişliği", "mm"},
    {"Text2", "Hesaplanan Primer Güç Değeri", " W"},
    {"Text26", "0,5mm Kalınlığındaki Sac'lardan Kullanılacak Sac Miktarı", "Adet"},
    {"Text1", "Verilen Primer Gerilimi", "V"},
    {"Text3", "Verilen Sekonder Gerilimi", "V"},
    {"Text4", "Verilen-Sekonderde Olması İstenen Güç", " W"},
    {"Text10", "Verilen Nüve Orta Alan \"a\" Uzunluğu", "cm"},
    {"Text5", "Sac'ın Genişliği", "mm"},
    {"Text28", nullptr, " mm"},  // flange margin above the hole
    {"Text8", nullptr, nullptr},  // flange margin left of the hole
    {"Text25", nullptr, " mm"},  // flange margin right of the hole
    {"Text30", nullptr, nullptr}, // flange hole width across the middle leg
    {"Text29", nullptr, nullptr}, // flange hole height along the stack
    {"Text27", nullptr, " mm"},  // length of the bobbin tube
    {"Text6", nullptr, nullptr},  // tube side across the middle leg
    {"Text7", nullptr, " mm"},   // tube side along the stack
    {"Text31", nullptr, " mm"},  // flange margin below the hole
    {"Text32", "Primer Akımı ", "A"},
    {"Text33", "Sekonder Akımı", "A"},
}};

double wireDiameter(double section) { return Sqrt(Div(4 * section, kPi)) + 0.08; }

double windingHeight(double layers, double diameter) {
    return (layers * diameter) + ((layers - 1) * kLayerGap) + kWindingAllowance;
}

} // namespace

const std::array<HandoffRow, kHandoffRows>& HandoffRows() { return kRows; }

std::array<std::string, kHandoffRows> Design(const Inputs& in) {
    const double p2 = TextToNumber(in.power);
    const double u1 = TextToNumber(in.primary);
    const double u2 = TextToNumber(in.secondary);
    const double b = TextToNumber(in.fluxDensity);
    const double f = TextToNumber(in.frequency);
    const double eta = TextToNumber(in.efficiency);
    const double c = TextToNumber(in.quality);
    const double j = TextToNumber(in.currentDensity);
    const double a = TextToNumber(in.legWidth);
    // Above 100 % the primary would take less than the secondary gives.
    if (eta > 100)
        throw CalcError("efficiency above 100 %");

    const double area = c * Sqrt(p2);                       // cm²
    const double depth = Div(area, a) * 10;                  // mm
    const double n1 = Div(u1 * 100000000, (4.44 * (b * area)) * f);
    const double n2 = Div(u2 * 100000000, (4.44 * (b * area)) * f);
    const double p1 = Div(p2, eta / 100);
    const double i1 = Div(p1, u1);
    const double i2 = Div(p1, u2);  // both currents from the primary power
    const double d1 = wireDiameter(Div(i1, j));
    const double d2 = wireDiameter(Div(i2, j));
    const double window = (a * 3) * 10;
    const double inner = window - 5;
    // A leg of 1/6 cm or less leaves no inner height for the winding, and
    // every dimension after it would turn negative.
    if (!(inner > 0))
        throw CalcError("leg too narrow for a winding");
    const double t1 = Div(inner, d1);
    const double t2 = Div(inner, d2);
    const double k1 = Div(n1, t1);
    const double k2 = Div(n2, t2);
    const double h1 = windingHeight(k1, d1);
    const double h2 = windingHeight(k2, d2);
    const double stack = depth + depth * 0.05;  // the stack depth with 5 % added
    const double laminations = stack / kLaminationThickness;
    const double windows = (h1 + h2) + 5;
    const double width = (a * 20) + 2 * windows;
    const double margin = (h1 + h2) + 3;

    auto t = [](double x) { return NumberToText(x); };
    return {
        t(area), t(stack), t(n1), t(n2 + n2 * 0.05), t(d1), t(d2), t(window), t(inner), t(t1), t(k1), t(t2),
        t(k2), t(h1), t(h2), t(windows), t(p1), t(laminations), in.primary, in.secondary, in.power, in.legWidth,
        t(width), t(margin), t(margin), t(margin), t((a * 10) + 3), t(stack + 3), t(window - 3), t((a * 10) + 2),
        t(stack + 2), t(margin), t(i1), t(i2),
    };
}

} // namespace korvalis::trafo
