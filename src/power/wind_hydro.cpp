/*
 * Computes wind turbine power from rotor diameter, rotor diameter from required power, and hydro
 * power, all from typed texts read with TextToNumber. Results come back as text rounded to 4
 * decimals. The report functions build the lines that spell out each formula with the numbers the
 * caller passes in, writing the constants in the same number form. Only the constants are shared
 * state.
 */
#include "power/wind_hydro.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

namespace korvalis::wind_hydro {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kAirFactor = 0.625;  // half the air density, kg/m³
constexpr double kGravity = 9.81;

// The value is rounded before it is turned into text, so the text carries at most that many
// decimals.
std::string rounded(double x, int decimals) { return NumberToText(RoundToDecimals(x, decimals)); }

double cube(const std::string& speed) { return Pow(TextToNumber(speed), 3); }

double diameterOfArea(double area) { return Sqrt(Div(area * 4, kPi)); }

} // namespace

// Drops the first character and keeps up to the next three; a string of one character or none
// gives an empty string.
std::string PercentDigits(const std::string& entry) { return entry.size() > 1 ? entry.substr(1, 3) : std::string(); }

WindPower PowerFromDiameter(const std::string& diameter, const std::string& speed, const std::string& efficiency) {
    const double d = TextToNumber(diameter);
    WindPower r;
    r.area = Pow(d, 2) * (kPi / 4);
    // Gives kW: with a 2 m diameter, A ≈ 3.14159. At 10 m/s and an efficiency of 40, 0.625 ×
    // 3.14159 × 1000 × 0.4 / 1000 ≈ 0.785398, which is returned as "0.7854".
    const double p = (((kAirFactor * r.area) * cube(speed)) * (TextToNumber(efficiency) / 100)) / 1000;
    r.power = rounded(p, 4);
    return r;
}

WindDiameter DiameterForPower(const std::string& power, const std::string& speed, const std::string& efficiency) {
    WindDiameter r;
    // The efficiency scales the wanted power up: 500 at 50 % requires 1000.
    r.requiredPower = Div(TextToNumber(power) * 100, TextToNumber(efficiency));
    const double area = Div(r.requiredPower, cube(speed) * kAirFactor);
    // For 1000 at 10 m/s, area = 1000 / 625 = 1.6 and D = √(6.4 / π) ≈ 1.42730, which gives
    // "1.4273".
    r.diameter = rounded(diameterOfArea(area), 4);
    return r;
}

std::string HydroPower(const std::string& efficiency, const std::string& head, const std::string& flow) {
    const double e = TextToNumber(efficiency);
    // The efficiency of 80, a 10 m head and a 2 m³/s flow give 0.8 × 9.81 × 10 × 2 = 156.96.
    return rounded((((e / 100) * kGravity) * TextToNumber(head)) * TextToNumber(flow), 4);
}

double Flow(double section, double velocity) { return Finite(section * velocity); }

// Rounds to 2 decimals, unlike the 4 decimals of the text results.
double RotorDiameter(double area) { return RoundToDecimals(diameterOfArea(area), 2); }

std::vector<std::string> WindReportLines(bool diameterMode, const std::string& input, const std::string& efficiencyEntry,
                                         const std::string& speed, const std::string& efficiency, double stored,
                                         const std::string& result) {
    // stored is the intermediate value, the area or the required power, depending on the mode.
    const std::string value = NumberToText(stored);
    // The constants are written like the numbers beside them.
    const std::string air = NumberToText(kAirFactor), pi = PrintedPi();
    // The diameter mode prints the power derivation, and the other mode prints the diameter
    // derivation; the grouping of the printed formulas follows the order of operations in the
    // computing functions.
    if (diameterMode)
        return {
            "Rüzgar Türbinin Üreteceği Gücü Hesaplama",
            "Rotor Çapına göre Güç Hesabı:",
            "",
            "Rotor Çapı: " + input + " Metre",
            "Türbin Verimi: " + efficiencyEntry,
            "Rüzgar Hızı: " + speed,
            "",
            "Rotor Süpürme Alanı = (Pi / 4) x Rotor Çapı ^ 2 ",
            "A = (" + pi + " / 4) x " + input + " ^ 2",
            "A = " + value,
            "",
            "Türbinin Üreteceği Güç = (" + air +
                " x Rotor Süpürme Alanı x Rüzgar Hızı ^ 3) x ( Türbin Verimi / 100) / 1000",
            "W = (" + air + " x A x V ^ 3) x (Türbin Verimi / 100) / 1000",
            "W = (" + air + " x " + value + " x " + speed + " ^ 3) x (" + efficiency + " / 100) / 1000",
            "W = " + result + " Kilowatt",
        };
    return {
        "Rüzgar Türbinin Üreteceği Gücü Hesaplama",
        "Güce Göre Rotor Çapı Hesabı:",
        "",
        "İstenen Güç: " + input + " Watt",
        "Türbin Verimi: " + efficiencyEntry,
        "Rüzgar Hızı: " + speed,
        "",
        "Türbin Verimine Göre Olması Gereken Güç = (İstenen Güç x 100) /  Türbin Verimi",
        "%W = (" + input + " x 100 ) / " + efficiency,
        "%W = " + value,
        "",
        "Türbinin Rotor Çapı = Karekök (((Türbin Verimine Göre Olması Gereken Güç / (" + air +
            " x (Rüzgar Hızı ^ 3)) x 4) / Pi))",
        // D, the rotor's diameter, as the window's result box names it.
        "D = Karekök (((%W / (" + air + " x (Rüzgar Hızı ^ 3)) x 4) / " + pi + "))",
        "D = Karekök ((( " + value + " / ( " + air + " x (" + speed + " ^ 3 )) x 4) / " + pi + "))",
        "D = " + result + " Metre",
    };
}

std::vector<std::string> HydroReportLines(const std::string& head, const std::string& flow,
                                          const std::string& efficiencyEntry, const std::string& efficiency,
                                          const std::string& power) {
    // The power text is printed as it is passed in, next to the gravity constant, which is written
    // in the same number form.
    return {
        "Hidroelektrik Güç Hesabı:",
        "",
        "Suyun Türbine Çarpma Yüksekliği: " + head + " Metre",
        "Suyun Debisi: " + flow + " Metreküp/Saniye",
        "Verimi: " + efficiencyEntry,
        "",
        "Hidroelektrik Güç Potansiyeli = Verimlilik x Düşü x Suyun Debisi x Yerçekimi İvmesi",
        "Pe = (e / 100) x H x Q x g",
        "Pe = (" + efficiency + " / 100) x " + head + " x " + flow + " x " + NumberToText(kGravity),
        "Pe = " + power + " Kilowatt",
    };
}

} // namespace korvalis::wind_hydro
