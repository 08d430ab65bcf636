/*
 * Holds the fixed tables and formulas behind Form51: the nine appliance steps, the three
 * transformer lists with their factors, and the bill, current and transformer-choice calculations.
 * The arithmetic goes through Mul, Div, Sqrt and Finite, so overflow ends in CalcError as the
 * header states. Each list is a function-local static, built once on its first call, and its
 * positions are the ones the form's combo boxes use.
 */
#include "installation/consumption.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "common/value_lists.h"

namespace korvalis::consumption {

const std::vector<ApplianceStep>& ApplianceSteps() {
    // The around-the-clock steps come first with factors in hours (1, 24, 168, 720, 8760), then
    // the stated-hours steps with factors in days (365, 1, 7, 30). The form's result boxes are
    // gathered in this order.
    static const std::vector<ApplianceStep> steps{
        {"Text6", "Text7", false, 1},      // an hour
        {"Text10", "Text11", false, 24},   // a day
        {"Text12", "Text13", false, 168},  // a week of 7 x 24 hours
        {"Text16", "Text17", false, 720},  // a month of 30 x 24 hours
        {"Text20", "Text21", false, 8760}, // a year of 365 x 24 hours
        {"Text22", "Text23", true, 365},   // a year of stated hours
        {"Text8", "Text9", true, 1},       // a day of stated hours
        {"Text14", "Text15", true, 7},     // a week of stated hours
        {"Text18", "Text19", true, 30},    // a month of stated hours
    };
    return steps;
}

double StepEnergy(const ApplianceStep& step, double kw, double hoursPerDay) {
    // For example, at 2 kW a month of stated hours at 5 hours a day gives 5 × 30 × 2 = 300 kWh,
    // while the around-the-clock month gives 720 × 2 = 1440 kWh.
    return step.statedHours ? Mul(Mul(hoursPerDay, step.factor), kw) : Mul(step.factor, kw);
}

const std::vector<RatioEntry>& LvCurrentTransformerList() {
    // Each factor is the primary current over the 5 A secondary, so "150/5" gives 30. The "no
    // transformer" entry has factor 1, so the reading passes through unchanged.
    static const std::vector<RatioEntry> list{
        {"Akım Trafosu Yok", 1}, {"50/5", 10},    {"60/5", 12},    {"75/5", 15},     {"100/5", 20},
        {"125/5", 25},           {"150/5", 30},   {"200/5", 40},   {"250/5", 50},    {"300/5", 60},
        {"400/5", 80},           {"500/5", 100},  {"600/5", 120},  {"700/5", 140},   {"750/5", 150},
        {"800/5", 160},          {"1000/5", 200}, {"1200/5", 240}, {"1600/5", 320},  {"2000/5", 400},
        {"3000/5", 600},         {"4000/5", 800},
    };
    return list;
}

const std::vector<RatioEntry>& MvCurrentTransformerList() {
    static const std::vector<RatioEntry> list{
        {"10/5", 2},     {"15/5", 3},     {"20/5", 4},     {"30/5", 6},     {"40/5", 8},     {"50/5", 10},
        {"60/5", 12},    {"75/5", 15},    {"100/5", 20},   {"125/5", 25},   {"150/5", 30},   {"200/5", 40},
        {"250/5", 50},   {"300/5", 60},   {"400/5", 80},   {"500/5", 100},  {"600/5", 120},  {"700/5", 140},
        {"750/5", 150},  {"800/5", 160},  {"1000/5", 200}, {"1200/5", 240}, {"1600/5", 320}, {"2000/5", 400},
        {"3000/5", 600}, {"4000/5", 800},
    };
    return list;
}

const std::vector<RatioEntry>& MvVoltageTransformerList() {
    // Each factor is the primary voltage over the 100 V secondary, so "34,5 / 0,1 kV" gives 345;
    // PrimaryVolts multiplies back by 100.
    static const std::vector<RatioEntry> list{
        {"3,3 / 0,1 kV", 33},   {"6,3 / 0,1 kV", 63},   {"10,5 / 0,1 kV", 105}, {"15,8 / 0,1 kV", 158},
        {"31,5 / 0,1 kV", 315}, {"33 / 0,1 kV", 330},   {"34,5 / 0,1 kV", 345}, {"36 / 0,1 kV", 360},
    };
    return list;
}

std::vector<std::string> EntryTexts(const std::vector<RatioEntry>& list) {
    std::vector<std::string> texts;
    for (const RatioEntry& e : list) texts.emplace_back(e.text);
    return texts;
}

const RatioEntry& EntryAt(const std::vector<RatioEntry>& list, int position) {
    // TableIndex checks the position against the list's size, and the header gives CalcError for a
    // position outside it.
    return list[size_t(TableIndex(position, int(list.size())))];
}

// SingleRateBill uses this rounding; ThreeRateBill multiplies the unrounded energy instead.
double CostOf(double energy, double price) { return Mul(RoundToWrittenDigits(energy), price); }

Charge SingleRateBill(double ratio, Rate rate) {
    const double energy = Mul(ratio, rate.reading);
    return {energy, CostOf(energy, rate.price)};
}

// The three rates share one transformer ratio; the arrays pair each rate with its Charge in the
// order day, peak, night.
ThreeRateCharges ThreeRateBill(double ratio, Rate day, Rate peak, Rate night) {
    ThreeRateCharges bill;
    Charge* const charges[] = {&bill.day, &bill.peak, &bill.night};
    const Rate rates[] = {day, peak, night};
    for (int i = 0; i < 3; ++i) {
        charges[i]->energy = Mul(ratio, rates[i].reading);
        charges[i]->cost = Mul(charges[i]->energy, rates[i].price);
    }
    // The totals are summed from the unrounded per-rate values, and Finite checks each sum for
    // overflow.
    bill.total.energy = Finite(bill.day.energy + bill.peak.energy + bill.night.energy);
    bill.total.cost = Finite(bill.day.cost + bill.peak.cost + bill.night.cost);
    return bill;
}

double MediumVoltageRatio(double currentFactor, double voltageFactor) { return Mul(voltageFactor, currentFactor); }

double InstallationCurrent(double s, double u) {
    // For example, s = 100000 at u = 380 gives 100000 / 658.18 = 151.934, which rounds to 151.93.
    return RoundToDecimals(Div(s, Mul(Sqrt(3), u)), 2);
}

// For example, factor 345 × 100 = 34500 V.
double PrimaryVolts(const RatioEntry& voltageTransformer) { return voltageTransformer.factor * 100; }

int CurrentTransformerFor(const std::vector<RatioEntry>& list, double current) {
    std::vector<double> primaries;
    for (const RatioEntry& e : list) primaries.push_back(LeadingNumber(e.text));
    // The comparison is strictly greater, so a current of exactly 150 A skips "150/5" and picks
    // "200/5".
    return FirstGreaterIndex(primaries, current);
}

std::string CurrentTransformerMessage(double current, int lvChoice, double mvVolts, double mvCurrent, int mvChoice) {
    const auto choice = [](const char* side, const std::vector<RatioEntry>& list, int position, double amperes) {
        const std::string where = std::string("\nForm Üzerindeki ") + side + " Akım Trafosu Seçeneklerinde ";
        if (position < 0)
            return where + NumberToText(amperes) + " Amper'den Büyük Akım Trafosu Yoktur, Seçim Değiştirilmemiştir...";
        return where + EntryAt(list, position).text + " Seçilmiştir...";
    };
    std::string text = "Tesisin Çektiği Akım Değeri: " + NumberToText(current) + " Amper'dir...";
    // At 34500 V the line shows 34500 / 1000 as the kV figure.
    if (mvVolts != 0)
        text += "\nOG Tarafında (" + NumberToText(Div(mvVolts, 1000)) + " kV) Çektiği Akım Değeri: " +
                NumberToText(mvCurrent) + " Amper'dir...";
    // Each list's line names the entry at its chosen position, or at -1 says that no entry exceeds
    // that side's current and the selection was left unchanged.
    text += choice("AG", LvCurrentTransformerList(), lvChoice, current);
    if (mvVolts != 0)
        text += choice("OG", MvCurrentTransformerList(), mvChoice, mvCurrent);
    return text;
}

std::string SingleRateNote() {
    return "Not: Sayaç Üzerinde 1.80 Kodlu Yerdeki Tüketimi Belirlediğiniz Zaman Aralığında\n"
           "Son Endeks - İlk Endeks Şeklinde Hesaplayıp Giriniz...";
}

std::string DayRateNote() {
    return "Not: Sayaç Üzerinde 1.8.1 Kodlu Yerdeki Tüketimi Belirlediğiniz Zaman Aralığında\n"
           "Son Endeks - İlk Endeks Şeklinde Hesaplayıp Giriniz.\n"
           "Gündüz Tarifesi 06:00 - 17:00 Saatleri Arasını Kapsamaktadır...";
}

std::string PeakRateNote() {
    return "Not: Sayaç Üzerinde 1.8.2 Kodlu Yerdeki Tüketimi Belirlediğiniz Zaman Aralığında\n"
           "Son Endeks - İlk Endeks Şeklinde Hesaplayıp Giriniz.\n"
           "Puant Tarifesi 17:00 – 22:00 Saatleri Arasını Kapsamaktadır...";
}

std::string NightRateNote() {
    return "Not: Sayaç Üzerinde 1.8.3 Kodlu Yerdeki Tüketimi Belirlediğiniz Zaman Aralığında\n"
           "Son Endeks - İlk Endeks Şeklinde Hesaplayıp Giriniz.\n"
           "Gece Tarifesi 22:00 – 06:00 Saatleri Arasını Kapsamaktadır...";
}

} // namespace korvalis::consumption
