#include "circuits/heater_element.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_symbols_guard.h"
#include "converters/conductor_materials.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace korvalis;

class WorkingEnergy : public NumberSymbolsTest {};

// Each step reads the text the step before it wrote, as the window does.
TEST(HeaterElement, NickelChromiumExample) {
    const std::string section = NumberToText(HeaterWireSection(2));
    EXPECT_EQ(section, "3.14");
    const double rho = ResistivityTable(kNickelChromiumMaterialIndex);
    const std::string ohms = NumberToText(ConductorResistance(31.4, TextToNumber(section), rho));
    EXPECT_EQ(ohms, "11");
    const std::string amps = NumberToText(HeaterCurrent(220, TextToNumber(ohms)));
    EXPECT_EQ(amps, "20");
    EXPECT_EQ(NumberToText(HeaterPower(220, TextToNumber(ohms))), "4400");
    EXPECT_EQ(NumberToText(HeaterCurrentDensity(TextToNumber(amps), TextToNumber(section))), "6.36942675159236");
    EXPECT_THROW(HeaterCurrent(220, 0), CalcError);
    EXPECT_THROW(HeaterCurrentDensity(20, 0), CalcError);
}

// At 220 V and 20 A (4400 W): the energy h × 4400 Wh, the heat Wh × 3600 ×
// 0.24 / 1000 = Wh × 0.864 kcal; the sentence names the hours as entered.
TEST_F(WorkingEnergy, HoursAsEnteredUnderEitherSymbol) {
    struct Case {
        double hours;
        const char *shownHours, *kwh, *kcal;  // with the decimal point
    };
    const Case cases[] = {
        {2, "2", "8.8", "7603.2"},
        {2.5, "2.5", "11", "9504"},  // 11 kWh are 2.5 hours, not the 2 a whole number would name
        {3.5, "3.5", "15.4", "13305.6"},
        {0.5, "0.5", "2.2", "1900.8"},
        {40000, "40000", "176000", "152064000"},  // beyond a 16-bit whole number
    };
    for (bool comma : {false, true}) {
        useDecimalComma(comma);
        const auto shown = [comma](std::string number) {
            std::replace(number.begin(), number.end(), '.', comma ? ',' : '.');
            return number;
        };
        for (const Case& c : cases)
            EXPECT_EQ(WorkingEnergyMessage(c.hours, 220, 20),
                      shown(c.shownHours) + " Saat'te  " + shown(c.kwh) +
                          "  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  " + shown(c.kcal) +
                          " KiloKoloridir...")
                << c.hours << (comma ? " with ," : " with .");
    }
    EXPECT_EQ(NumberToText(HeatOfEnergyKcal(1000)), "864");
}

// A working time below zero is no time: −5 h at 4400 W would be −22 kWh and
// −22000 × 0.864 = −19008 kcal. No time at all is 0 kWh and 0 kcal.
TEST(HeaterElement, WorkingTimeBelowZeroIsRefused) {
    EXPECT_THROW(WorkingEnergyMessage(-5, 220, 20), CalcError);
    EXPECT_THROW(WorkingEnergyMessage(-0.001, 220, 20), CalcError);
    EXPECT_EQ(WorkingEnergyMessage(0, 220, 20),
              "0 Saat'te  0  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  0 KiloKoloridir...");
}

// Water from 20 °C, one kcal per litre and degree; a volume below zero is no
// water (−4 litres to 80 °C would be −240 kcal), 0 litres need nothing.
TEST(HeaterElement, WaterHeat) {
    EXPECT_EQ(WaterHeatMessage(WaterHeatKcal(10, 80)), "Girdiğiniz Değerden Su'yu Isıtmak için Gerekli Isı 600 KiloKalori'dir.");
    EXPECT_EQ(NumberToText(WaterHeatKcal(10, 15)), "-50");
    EXPECT_EQ(NumberToText(WaterHeatKcal(2.5, 20)), "0");
    EXPECT_THROW(WaterHeatKcal(-4, 80), CalcError);
    EXPECT_THROW(WaterHeatKcal(-0.001, 80), CalcError);
    EXPECT_EQ(NumberToText(WaterHeatKcal(0, 80)), "0");
}

TEST(HeaterElement, PowerFromHeat) {
    EXPECT_EQ(PowerFromHeatMessage(PowerFromHeatWatts(86400, 100, 10)),
              "Girdiğiniz Değerlere Göre Bu Cihazın Güç'ü 600 Watt'tır...");
    EXPECT_EQ(NumberToText(PowerFromHeatWatts(86400, 50, 10)), "1200");
    EXPECT_THROW(PowerFromHeatWatts(86400, 0, 10), CalcError);
    EXPECT_THROW(PowerFromHeatWatts(86400, 100, 0), CalcError);
}

// P = Q / ((η / 100) × 0.24 × t × 60): an answer below zero is refused, also
// where two of them would give a positive power. A heat of 0 gives 0 W.
TEST(HeaterElement, PowerFromHeatRefusesAnswersBelowZero) {
    struct Case {
        double heat, efficiency, minutes;
    };
    const Case refused[] = {
        {-5, 100, 5},        // −5 / 72 = −0.0694 W
        {86400, -5, 10},     // 86400 / (−0.05 × 144) = −12000 W
        {86400, 100, -5},    // 86400 / −72 = −1200 W
        {-86400, 100, -10},  // −86400 / −144 = 600 W
    };
    for (const Case& c : refused)
        EXPECT_THROW(PowerFromHeatWatts(c.heat, c.efficiency, c.minutes), CalcError)
            << c.heat << " " << c.efficiency << " " << c.minutes;
    EXPECT_EQ(NumberToText(PowerFromHeatWatts(0, 100, 10)), "0");
}
