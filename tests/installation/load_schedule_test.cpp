#include <gtest/gtest.h>

#include "common/calc_error.h"
#include "installation/load_schedule.h"

using namespace korvalis::schedule;

namespace {

TEST(ScheduleItems, EverySentenceAsWritten) {
    const struct {
        ItemKind kind;
        const char* text;
    } cases[] = {
        {ItemKind::Flat, "A İsimli Dairenin Kurulu Gücü 10000 Watt ve Eşzamanlılık katsayısı %45 ve Dairenin Talep "
                         "Gücü 4500 Watt'tır. "},
        {ItemKind::FlatDoubleDiversity, "A İsimli Dairenin Kurulu Gücü 10000 Watt ve Eşzamanlılık katsayısı "
                                        "%60+40+%45 ve Dairenin Talep Gücü 4500 Watt'tır. "},
        {ItemKind::DwellingOther, "A İsimli Diğer Cihaz/v.s. Kurulu Gücü 10000 Watt ve Eşzamanlılık katsayısı %45 ve "
                                  "A Talep Gücü 4500 Watt'tır. "},
        {ItemKind::DwellingElevator, "A İsimli Asansör'ün Kurulu Gücü 10000 Watt ve Eşzamanlılık katsayısı %45 ve A "
                                     "Talep Gücü 4500 Watt'tır. "},
        {ItemKind::FacilityLighting, "A İsimli Aydınlatma Tesisatı'nın Kurulu Gücü 10000 Watt ve Eşzamanlılık "
                                     "katsayısı %45 ve A Talep Gücü 4500 Watt'tır. "},
        {ItemKind::FacilitySockets, "A İsimli Priz Tesisatı'nın Kurulu Gücü 10000 Watt ve Eşzamanlılık katsayısı %45 "
                                    "ve A Talep Gücü 4500 Watt'tır. "},
        {ItemKind::FacilityElevators, "A İsimli Asansör Tesisatı'nın Kurulu Gücü 10000 Watt ve Eşzamanlılık "
                                      "katsayısı %45 ve A Talep Gücü 4500 Watt'tır. "},
        {ItemKind::FacilityMotors, "A İsimli Diğer Cihaz/v.s. Kurulu Gücü 10000 Watt ve Eşzamanlılık katsayısı %45 "
                                   "ve A Talep Gücü 4500 Watt'tır. "},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemText(c.kind, "A", "10000", "%45", "4500"), c.text);
}

TEST(ScheduleTotals, FactorAndApparentPowerFromTheShownSums) {
    Totals t = AddLoad(20000, 9000, 10000, 4500, 0.8);
    EXPECT_EQ(t.installedText, "30000");
    EXPECT_EQ(t.demandText, "13500");
    EXPECT_EQ(t.factorText, "0.45");
    EXPECT_EQ(t.apparentText, "16875");
    // Floating-point noise of the sums is rounded away at 12 decimals.
    t = AddLoad(0.1, 0.1, 0.2, 0.2, 1);
    EXPECT_EQ(t.installedText, "0.3");
    EXPECT_EQ(t.factorText, "1");
    // A schedule whose installed power is still 0, and a cos phi of 0.
    EXPECT_THROW(AddLoad(0, 0, 0, 0, 0.8), korvalis::CalcError);
    EXPECT_THROW(AddLoad(0, 0, 100, 60, 0), korvalis::CalcError);
}

TEST(FlatWindowTexts, PresetsItemAndReport) {
    EXPECT_EQ(FlatPresetItems().size(), 3u);
    EXPECT_EQ(ApplianceItemText("Lamba", "60", "5", 300),
              "Lamba İsimli Almacın Gücü 60 Watt ve 5 Adet Kullanılarak Toplam Güç 300 Watt'tır.");
    const std::vector<std::string> lines = FlatReportLines({"x"}, "7000");
    const std::vector<std::string> expected{"Daire Kurulu Gücü Hesaplama:", "", "Yükleme Cetveli:", "x", "",
                                            "Toplam Kurulu Güç: 7000 Watt"};
    EXPECT_EQ(lines, expected);
}

} // namespace
