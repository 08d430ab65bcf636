#include "codes/resistor_colour_code.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <algorithm>

namespace korvalis {

double ResistanceAtTemperature(double r0, double celsius, double ppm) {
    const double perDegree = Mul(Div(r0, 1000000), ppm);
    return Finite(Mul(perDegree, Finite(celsius - 20)) + r0);
}

std::vector<std::string> TemperatureResultLines(const std::string& coefficientText, double celsius, double r0,
                                                double resistance) {
    return {
        "Seçilen Renklere Göre Bu Direncin Sıcaklık Katsayısı " + coefficientText + " Değeridir.",
        "Girdiğiniz Değere Göre Direncin Sıcaklığı " + NumberToText(celsius) + " °C (Santigrad Derecedir).",
        "Seçtiğiniz Renklere Göre Hesaplanan Direnç Değeri " + NumberToText(r0) + " Ohm'dur.",
        "Direncin Sıcaklığa Bağlı Olarak Olması Gereken Değeri " + NumberToText(resistance) + " Ohm'dur...",
    };
}

int FinderMaxLength(int bandCount) { return bandCount == 4 ? 11 : 12; }

FinderBands FindBands(const std::string& text, int bandCount) {
    FinderBands r;
    for (char c : text)
        if (!DigitColour(c)) {
            r.status = FinderStatus::Unreadable;
            return r;
        }
    const std::size_t significant = bandCount == 4 ? 2 : 3;
    if (text.size() < significant)
        return r;
    // A leading zero changes no number of ohms: the bands are those of the
    // number itself. A number with fewer digits than the significant bands
    // gets black leading bands ("07" is black, violet, black).
    std::string number = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    if (number.size() < significant)
        number.insert(0, significant - number.size(), '0');
    const auto power = DigitColour(static_cast<int>(number.size() - significant));
    if (!power) {
        // Longer than the finder takes: no multiplier band has that power.
        r.status = FinderStatus::Unreadable;
        return r;
    }
    for (std::size_t i = 0; i < significant; ++i)
        r.digits.push_back(*DigitColour(number[i]));
    r.multiplier = *power;
    r.status = FinderStatus::Bands;
    return r;
}

} // namespace korvalis
