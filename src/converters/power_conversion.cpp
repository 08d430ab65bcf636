#include "converters/power_conversion.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/trigonometry.h"

namespace korvalis {

void ConvertPowers(KnownPower known, const std::string& power, const std::string& cosine,
                   const std::function<void(int result, const std::string& text)>& write) {
    auto x = [&] { return TextToNumber(power); };
    auto c = [&] { return TextToNumber(cosine); };
    switch (known) {
    case KnownPower::Apparent:
        write(0, power);
        write(1, NumberToText(Mul(c(), x())));
        write(2, NumberToText(Mul(SineFromCosine(c()), x())));
        break;
    case KnownPower::Active: {
        const double s = Div(x(), c());
        write(0, NumberToText(s));
        write(1, power);
        write(2, NumberToText(Mul(s, SineFromCosine(c()))));
        break;
    }
    case KnownPower::Reactive:
        write(0, NumberToText(Div(x(), SineFromCosine(c()))));
        write(1, NumberToText(Mul(Div(x(), SineFromCosine(c())), c())));
        write(2, power);
        break;
    }
}

std::vector<std::string> PowerReportLines(KnownPower known, const std::string& x, const std::string& c,
                                          const std::string& t2, const std::string& t3, const std::string& t4) {
    const std::string s = NumberToText(SineFromCosine(TextToNumber(c)));
    std::vector<std::string> lines = {"Alternatif Akımda Güçlerin Birbirine Çevirilmesi:"};
    switch (known) {
    case KnownPower::Apparent:
        lines.push_back("Görünür Güç: " + x + " VA");
        break;
    case KnownPower::Active:
        lines.push_back("Aktif Güç: " + x + " Waat");
        break;
    case KnownPower::Reactive:
        lines.push_back("Reaktif Güç: " + x + " VAr");
        break;
    }
    lines.push_back("Cosinüs: " + c);
    lines.push_back("Sinüs: " + s);
    lines.push_back("");
    switch (known) {
    case KnownPower::Apparent:
        lines.insert(lines.end(), {"Aktif Güç:", "P = Görünür Güç x Cosinüs", "P = " + x + " x " + c,
                                   "P = " + t3 + " Watt", "", "Reaktif Güç:", "Q = Görünür Güç x Sinüs",
                                   "Q = " + x + " x " + s, "Q = " + t4 + " VAr"});
        break;
    case KnownPower::Active:
        lines.insert(lines.end(), {"Görünüs Güç:", "S = Aktif Güç / Cosinüs", "S = " + x + " / " + c,
                                   "S = " + t2 + " VA", "", "Reaktif Güç:", "Q = Görünür Güç x Sinüs",
                                   "Q = " + t2 + " x " + s, "Q = " + t4 + " VAr"});
        break;
    case KnownPower::Reactive:
        lines.insert(lines.end(), {"Görünüs Güç:", "S = Reaktif Güç / Sinüs", "S = " + x + " / " + s,
                                   "S = " + t2 + " VA", "", "Aktif Güç:", "P = Görünür Güç x Cosinüs",
                                   "P = " + t2 + " x " + c, "P = " + t3 + " Watt"});
        break;
    }
    return lines;
}

} // namespace korvalis
