#include "circuits/heater_element.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "converters/conductor_materials.h"

#include <gtest/gtest.h>

using namespace korvalis;

// Each step reads the text the step before it wrote, as the window does.
TEST(HeaterElement, NickelChromiumExample) {
    const std::string section = NumberToText(HeaterWireSection(2));
    EXPECT_EQ(section, "3.14");
    const double rho = *ResistivityTable(kNickelChromiumMaterialIndex);
    const std::string ohms = NumberToText(ConductorResistance(31.4, TextToNumber(section), rho));
    EXPECT_EQ(ohms, "11");
    const std::string amps = NumberToText(HeaterCurrent(220, TextToNumber(ohms)));
    EXPECT_EQ(amps, "20");
    EXPECT_EQ(NumberToText(HeaterPower(220, TextToNumber(ohms))), "4400");
    EXPECT_EQ(NumberToText(HeaterCurrentDensity(TextToNumber(amps), TextToNumber(section))), "6.36942675159236");
    EXPECT_THROW(HeaterCurrent(220, 0), CalcError);
    EXPECT_THROW(HeaterCurrentDensity(20, 0), CalcError);
}

TEST(HeaterElement, WorkingEnergyAndHeat) {
    struct Case {
        double hours;
        const char* message;
    };
    const Case cases[] = {
        // The heat counts the seconds of every hour: 8.8 kWh give 7 603.2 kcal.
        {2, "2 Saat'te  8.8  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  7603.2 KiloKoloridir..."},
        // The shown hours are whole (ties to even); the energy uses them as entered.
        {2.5, "2 Saat'te  11  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  9504 KiloKoloridir..."},
        {3.5, "4 Saat'te  15.4  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  13305.6 KiloKoloridir..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkingEnergyMessage(c.hours, 220, 20), c.message) << c.hours;
    EXPECT_EQ(NumberToText(HeatOfEnergyKcal(1000)), "864");
    EXPECT_NO_THROW(WorkingEnergyMessage(32767.4, 220, 20));
    EXPECT_THROW(WorkingEnergyMessage(32767.5, 220, 20), CalcError);
}

TEST(HeaterElement, WaterHeat) {
    EXPECT_EQ(WaterHeatMessage(WaterHeatKcal(10, 80)), "Girdiğiniz Değerden Su'yu Isıtmak için Gerekli Isı 600 KiloKalori'dir.");
    EXPECT_EQ(NumberToText(WaterHeatKcal(10, 15)), "-50");
    EXPECT_EQ(NumberToText(WaterHeatKcal(2.5, 20)), "0");
}

TEST(HeaterElement, PowerFromHeat) {
    EXPECT_EQ(PowerFromHeatMessage(PowerFromHeatWatts(86400, 100, 10)),
              "Girdiğiniz Değerlere Göre Bu Cihazın Güç'ü 600 Watt'tır...");
    EXPECT_EQ(NumberToText(PowerFromHeatWatts(86400, 50, 10)), "1200");
    EXPECT_THROW(PowerFromHeatWatts(86400, 0, 10), CalcError);
    EXPECT_THROW(PowerFromHeatWatts(86400, 100, 0), CalcError);
}
