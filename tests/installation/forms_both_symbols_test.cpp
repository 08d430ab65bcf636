// The installed power, lighting and consumption windows' worked examples
// under either decimal symbol: the same keys give the same numbers, written
// with the symbol in force.
#include "installation/consumption.h"
#include "support/worked_example.h"

namespace {

using namespace worked;

// The voltage-transformer entries are stored with decimal commas and shown
// as they stand under either symbol.
QStringList voltageTransformerTexts() {
    QStringList texts;
    for (const korvalis::consumption::RatioEntry& e : korvalis::consumption::MvVoltageTransformerList())
        texts << QString::fromUtf8(e.text);
    return texts;
}

// The describing text of the warehouse lighting rule is a fixed sentence
// ("İlk 12,5 kVA %100, Kalan Yük %50").
const QString kWarehouseRule = QStringLiteral("12,5 kVA");

const std::vector<Example> kExamples = {
    // Three flats of 10000 W in class "3 - 5" without double diversity take
    // 0.45 each: 4500 W; then a "Diğer" load typed 1250,5 W at %80 gives
    // 1250.5 × 0.8 = 1000.4 W. Installed 31250.5 W, demand 14500.4 W, factor
    // 14500.4 / 31250.5 = 0.46400… = 0.464, apparent 14500.4 / 0.80 =
    // 18125.5 VA.
    {"Form44_dwelling_schedule_and_report",
     {press("Form1", "Command20"), pick("Form44", "Combo1", 1), press("Form44", "Option10"),
      type("Form44", "Text2", "D1"), type("Form44", "Text1", "10000"), press("Form44", "Command1"),
      type("Form44", "Text2", "D2"), type("Form44", "Text1", "10000"), press("Form44", "Command1"),
      type("Form44", "Text2", "D3"), type("Form44", "Text1", "10000"), press("Form44", "Command1"),
      expect("Form44", "Text5", "13500"), expect("Form44", "Text6", "0,45"), expect("Form44", "Text7", "16875"),
      press("Form44", "Option4"), pick("Form44", "Combo2", 20), type("Form44", "Text2", "Pompa"),
      type("Form44", "Text1", "1250,5"), press("Form44", "Command1"), expect("Form44", "Text4", "31250,5"),
      expect("Form44", "Text5", "14500,4"), expect("Form44", "Text6", "0,464"),
      expect("Form44", "Text7", "18125,5"), saveAs("schedule.txt"), press("Form44", "Command8"),
      trigger("Form44", "mn_cos")}},
    // The building's apparent power goes to the generator window in kVA: one
    // flat of 8500,5 W in class "1 - 2" demands 4800 + 0.4 × 500.5 = 5000.2 W,
    // 5000.2 / 0.8 = 6250.25 VA, 6.25025 kVA; a second flat of 7000 W adds
    // 0.6 × 7000 = 4200 W: 9200.2 / 0.8 = 11500.25 VA, 11.50025 kVA over the
    // first value.
    {"Form44_generator_handoff",
     {press("Form1", "Command20"), type("Form44", "Text2", "D1"), type("Form44", "Text1", "8500,5"),
      press("Form44", "Command1"), expect("Form44", "Text7", "6250,25"), press("Form44", "Command6"),
      expect("Form34", "Text1", "6,25025"), type("Form44", "Text2", "D2"), type("Form44", "Text1", "7000"),
      press("Form44", "Command1"), press("Form44", "Command6"), expect("Form34", "Text1", "11,50025")}},
    // A facility at cos φ 0.80. Warehouse lighting of 15000 W: S = 18750 VA,
    // D = (12500 + 0.5 × (18750 − 12500)) × 0.8 = 12500 W. Sockets typed
    // 9000.5 W: S = 11250.625 VA, D = (10000 + 0.5 × 1250.625) × 0.8 =
    // 8500.25 W. Elevators of a school, 4000 W × 0.85 = 3400 W. Motors typed
    // 2500,75 W, taken as typed. Installed 30501.25 W, demand 26901 W, factor
    // 0.88196… = 0.882, apparent 26901 / 0.8 = 33626.25 VA.
    {"Form44_facility_schedule",
     {press("Form1", "Command20"), press("Form44", "Option2"), pick("Form44", "Combo4", 2),
      type("Form44", "Text2", "Depo"), type("Form44", "Text1", "15000"), press("Form44", "Command1"),
      type("Form44", "Text2", "Priz"), type("Form44", "Text1", "9000.5"), press("Form44", "Command1"),
      pick("Form44", "Combo4", 1), type("Form44", "Text2", "Asansor"), type("Form44", "Text1", "4000"),
      press("Form44", "Command1"), type("Form44", "Text2", "Motor"), type("Form44", "Text1", "2500,75"),
      press("Form44", "Command1"), expect("Form44", "Text4", "30501,25"), expect("Form44", "Text5", "26901"),
      expect("Form44", "Text6", "0,882"), expect("Form44", "Text7", "33626,25"), saveAs("facility.txt"),
      press("Form44", "Command8")},
     {kWarehouseRule}},
    // A flat of the three preset circuits (7000 W) and five lamps of 60.5 W:
    // 302.5 W, total 7302.5 W, handed to the schedule as the next flat. Class
    // "1 - 2": 0.6 × 7302.5 = 4381.5 W, factor 0.6, apparent 4381.5 / 0.8 =
    // 5476.875 VA.
    {"Form45_flat_handed_to_the_schedule",
     {press("Form1", "Command20"), trigger("Form44", "mn_Daire"), type("Form45", "Text1", "Lamba"),
      type("Form45", "Text2", "60,5"), type("Form45", "Text3", "5"), press("Form45", "Command1"),
      expect("Form45", "Text4", "7302,5"), saveAs("flat.txt"), press("Form45", "Command5"),
      press("Form45", "Command2"), expect("Form44", "Text1", "7302,5"), press("Form44", "Command1"),
      expect("Form44", "Text5", "4381,5"), expect("Form44", "Text6", "0,6"), expect("Form44", "Text7", "5476,875")}},
    // The room of the lumen method with the window's own h1 = 0.85 m and
    // d = 1.25: h = 3.85 − 0.85 = 3 m, A = 50 m², k = 50 / (15 × 3) = 1.1,
    // n = 0.38, T = 300 × 50 × 1.25 / 0.38 = 49342 lm, Z = 49342 / 3350 → 15,
    // E' = 3350 × 15 × 0.38 / (1.25 × 50) = 306 lux.
    {"Form49_loaded_defaults_and_report",
     {press("Form1", "Command21"), expect("Form49", "Text4", "0,85"), expect("Form49", "Text5", "1,25"),
      type("Form49", "Text1", "10"), type("Form49", "Text2", "5"), type("Form49", "Text3", "3,85"),
      type("Form49", "Text6", "300"), type("Form49", "Text7", "3350"), press("Form49", "Command1"),
      expect("Form49", "Text8", "15"), expect("Form49", "Text9", "306"), saveAs("lighting.txt"),
      press("Form49", "Command4")}},
    // "Temizle" writes the same defaults; typed with a point they read the same.
    {"Form49_after_clearing",
     {press("Form1", "Command21"), press("Form49", "Command3"), type("Form49", "Text1", "10"),
      type("Form49", "Text2", "5"), type("Form49", "Text3", "3.85"), type("Form49", "Text6", "300"),
      type("Form49", "Text7", "3350"), press("Form49", "Command1"), expect("Form49", "Text8", "15"),
      expect("Form49", "Text9", "306")}},
    // 2000 W for 3 hours a day at 0.5 TL/kWh: 2 kWh an hour costing 1 TL, a
    // year around the clock 17520 kWh, 8760 TL; a day of 3 hours 6 kWh, 3 TL.
    {"Form51_appliance",
     {press("Form1", "Command22"), type("Form51", "Text1", "2000"), type("Form51", "Text2", "3"),
      type("Form51", "Text3", "0,5"), press("Form51", "Command1"), expect("Form51", "Text7", "1"),
      expect("Form51", "Text21", "8760"), expect("Form51", "Text9", "3")},
     voltageTransformerTexts()},
    // "150/5" (factor 30) and 42.5 kWh at 2 TL: 1275 kWh, 2550 TL. Then three
    // rates through "100/5" (20): 10, 5 and 3 kWh at 2, 4 and 1 TL give 200,
    // 100 and 60 kWh costing 400, 400 and 60 TL, 360 kWh and 860 TL in all.
    {"Form51_low_voltage_metering",
     {press("Form1", "Command22"), tab("Form51", "SSTab1", 1), pick("Form51", "Combo1", 6),
      type("Form51", "Text24", "42,5"), type("Form51", "Text25", "2"), press("Form51", "Command2"),
      expect("Form51", "Text30", "1275"), expect("Form51", "Text31", "2550"), press("Form51", "Option2"),
      pick("Form51", "Combo1", 4), type("Form51", "Text24", "10"), type("Form51", "Text26", "5"),
      type("Form51", "Text27", "4"), type("Form51", "Text28", "3"), type("Form51", "Text29", "1"),
      press("Form51", "Command2"), expect("Form51", "Text30", "360"), expect("Form51", "Text31", "860")},
     voltageTransformerTexts()},
    // "50/5" (10) and "34,5 / 0,1 kV" (345): 2.5 kWh metered are 10 × 345 ×
    // 2.5 = 8625 kWh, at 3 TL 25875 TL.
    {"Form51_medium_voltage_metering",
     {press("Form1", "Command22"), tab("Form51", "SSTab1", 2), pick("Form51", "Combo2", 5),
      type("Form51", "Text38", "2,5"), type("Form51", "Text39", "3"), press("Form51", "Command3"),
      expect("Form51", "Text40", "8625"),
      expect("Form51", "Text41", "25875")},
     voltageTransformerTexts()},
    // 99999.5 VA at 380 V: 99999.5 / (√3 × 380) = 151.9335… → 151.93 A takes
    // "200/5"; at 34.5 kV 1.6734… → 1.67 A takes "10/5".
    {"Form51_current_transformer_choice",
     {press("Form1", "Command22"), tab("Form51", "SSTab1", 1), answer("99999,5"),
      trigger("Form51", "mn_akımtrhesapla"), expect("Form51", "Combo1", "200/5"), expect("Form51", "Combo2", "10/5")},
     voltageTransformerTexts()},
    // 100000.5 VA: at 380 V 100000.5 / (√3 × 380) = 100000.5 / 658.1793 =
    // 151.93504… → 151.94 A, "200/5"; at the default "34,5 / 0,1 kV" (34500 V)
    // 100000.5 / 59755.7529 = 1.67349… → 1.67 A, "10/5". The message names
    // that voltage as a number in the symbol in force, "(34,5 kV)" beside
    // "1,67" under ",", "(34.5 kV)" beside "1.67" under ".".
    {"Form51_current_transformer_message",
     {press("Form1", "Command22"), answer("100000.5"), trigger("Form51", "mn_akımtrhesapla"),
      expectMessage("Tesisin Çektiği Akım Değeri: 151,94 Amper'dir...\nOG Tarafında (34,5 kV) Çektiği Akım Değeri: "
                    "1,67 Amper'dir...\nForm Üzerindeki AG Akım Trafosu Seçeneklerinde 200/5 Seçilmiştir...\nForm "
                    "Üzerindeki OG Akım Trafosu Seçeneklerinde 10/5 Seçilmiştir..."),
      expect("Form51", "Combo1", "200/5"), expect("Form51", "Combo2", "10/5")},
     voltageTransformerTexts()},
    // 3000000 VA: 3000000 / 658.1793 = 4558.028… → 4558.03 A, above every
    // low-voltage entry, which the box says with the current in the symbol
    // in force; at 34.5 kV 3000000 / 59755.7529 = 50.204… → 50.2 A, "60/5".
    {"Form51_current_transformer_none_larger",
     {press("Form1", "Command22"), answer("3000000"), trigger("Form51", "mn_akımtrhesapla"),
      expectMessage("Tesisin Çektiği Akım Değeri: 4558,03 Amper'dir...\nOG Tarafında (34,5 kV) Çektiği Akım Değeri: "
                    "50,2 Amper'dir...\nForm Üzerindeki AG Akım Trafosu Seçeneklerinde 4558,03 Amper'den Büyük Akım "
                    "Trafosu Yoktur, Seçim Değiştirilmemiştir...\nForm Üzerindeki OG Akım Trafosu Seçeneklerinde 60/5 "
                    "Seçilmiştir..."),
      expect("Form51", "Combo1", "Akım Trafosu Yok"), expect("Form51", "Combo2", "60/5")},
     voltageTransformerTexts()},
};

class InstallationWindows : public ::testing::TestWithParam<Example> {};

TEST_P(InstallationWindows, SameNumbersUnderEitherDecimalSymbol) { checkBothSymbols(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, InstallationWindows, ::testing::ValuesIn(kExamples), ExampleName());

} // namespace
