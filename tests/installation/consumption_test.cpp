#include <gtest/gtest.h>

#include "common/calc_error.h"
#include "installation/consumption.h"

using namespace korvalis::consumption;

namespace {

struct Entry {
    const char* text;
    double factor;
};

// Second copies of the three lists, generated once from their tables.
const Entry kLv[] = {{"Akım Trafosu Yok", 1}, {"50/5", 10}, {"60/5", 12}, {"75/5", 15}, {"100/5", 20}, {"125/5", 25}, {"150/5", 30}, {"200/5", 40}, {"250/5", 50}, {"300/5", 60}, {"400/5", 80}, {"500/5", 100}, {"600/5", 120}, {"700/5", 140}, {"750/5", 150}, {"800/5", 160}, {"1000/5", 200}, {"1200/5", 240}, {"1600/5", 320}, {"2000/5", 400}, {"3000/5", 600}, {"4000/5", 800}};
const Entry kMvCurrent[] = {{"10/5", 2}, {"15/5", 3}, {"20/5", 4}, {"30/5", 6}, {"40/5", 8}, {"50/5", 10}, {"60/5", 12}, {"75/5", 15}, {"100/5", 20}, {"125/5", 25}, {"150/5", 30}, {"200/5", 40}, {"250/5", 50}, {"300/5", 60}, {"400/5", 80}, {"500/5", 100}, {"600/5", 120}, {"700/5", 140}, {"750/5", 150}, {"800/5", 160}, {"1000/5", 200}, {"1200/5", 240}, {"1600/5", 320}, {"2000/5", 400}, {"3000/5", 600}, {"4000/5", 800}};
const Entry kMvVoltage[] = {{"3,3 / 0,1 kV", 33}, {"6,3 / 0,1 kV", 63}, {"10,5 / 0,1 kV", 105}, {"15,8 / 0,1 kV", 158}, {"31,5 / 0,1 kV", 315}, {"33 / 0,1 kV", 330}, {"34,5 / 0,1 kV", 345}, {"36 / 0,1 kV", 360}};

template <size_t N>
void expectList(const std::vector<RatioEntry>& got, const Entry (&want)[N]) {
    ASSERT_EQ(got.size(), N);
    for (size_t i = 0; i < N; ++i) {
        EXPECT_STREQ(got[i].text, want[i].text) << i;
        EXPECT_EQ(got[i].factor, want[i].factor) << i;
    }
}

TEST(TransformerLists, EveryEntryAndFactorMatchesTheSecondCopy) {
    expectList(LvCurrentTransformerList(), kLv);
    expectList(MvCurrentTransformerList(), kMvCurrent);
    expectList(MvVoltageTransformerList(), kMvVoltage);
}

TEST(ApplianceSteps, WorkedExample) {
    // 2000 W, 3 hours a day: the kWh of each step in run order.
    const double expected[] = {2, 48, 336, 1440, 17520, 2190, 6, 42, 180};
    const auto& steps = ApplianceSteps();
    ASSERT_EQ(steps.size(), std::size(expected));
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(StepEnergy(steps[i], 2, 3), expected[i]) << steps[i].energyBox;
}

TEST(CurrentTransformer, FirstPrimaryAboveTheCurrent) {
    EXPECT_EQ(InstallationCurrent(100000), 151.93);
    const struct {
        double current;
        int lv, mv;
    } cases[] = {{151.93, 7, 11}, {100, 5, 9}, {0, 1, 0}, {10, 1, 1}, {50, 2, 6}, {3999.99, 21, 25}, {4000, -1, -1}, {4558.06, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CurrentTransformerFor(LvCurrentTransformerList(), c.current), c.lv) << c.current;
        EXPECT_EQ(CurrentTransformerFor(MvCurrentTransformerList(), c.current), c.mv) << c.current;
    }
    EXPECT_EQ(CurrentTransformerMessage(151.93, 7),
              "Tesisin Çektiği Akım Değeri: 151.93 Amper'dir...\nForm Üzerindeki AG Akım Trafosu Seçeneklerinde "
              "200/5 Seçilmiştir...");
    EXPECT_EQ(CurrentTransformerMessage(4558.06, -1),
              "Tesisin Çektiği Akım Değeri: 4558.06 Amper'dir...\nForm Üzerindeki AG Akım Trafosu Seçeneklerinde "
              "4558.06 Amper'den Büyük Akım Trafosu Yoktur, Seçim Değiştirilmemiştir...");
}

// On the medium-voltage side the same power draws the current at the
// primary voltage of the voltage transformer: its factor times 100 V. The
// message names that voltage in kV as a number, with the decimal symbol in
// force like the currents beside it ("." here), not as the entry is stored.
TEST(CurrentTransformer, MediumVoltageSide) {
    const struct {
        int entry;
        double volts;
        const char* named;  // in the message
        double current;     // of 100 kVA
    } cases[] = {{0, 3300, "(3.3 kV)", 17.5}, {2, 10500, "(10.5 kV)", 5.5}, {5, 33000, "(33 kV)", 1.75},
                 {6, 34500, "(34.5 kV)", 1.67}, {7, 36000, "(36 kV)", 1.6}};
    for (const auto& c : cases) {
        const RatioEntry& vt = MvVoltageTransformerList()[c.entry];
        SCOPED_TRACE(vt.text);
        EXPECT_EQ(PrimaryVolts(vt), c.volts);
        EXPECT_EQ(InstallationCurrent(100000, PrimaryVolts(vt)), c.current);
        const std::string message = CurrentTransformerMessage(151.93, 7, c.volts, c.current, 0);
        const std::string mvLine = message.substr(message.find('\n') + 1);
        EXPECT_EQ(mvLine.substr(0, mvLine.find(')') + 1), std::string("OG Tarafında ") + c.named);
    }
    EXPECT_EQ(InstallationCurrent(100000, 380), InstallationCurrent(100000));
    EXPECT_THROW(InstallationCurrent(100000, 0), korvalis::CalcError);
    EXPECT_EQ(CurrentTransformerMessage(151.93, 7, 34500, 1.67, 0),
              "Tesisin Çektiği Akım Değeri: 151.93 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım Değeri: 1.67 "
              "Amper'dir...\nForm Üzerindeki AG Akım Trafosu Seçeneklerinde 200/5 Seçilmiştir...\nForm Üzerindeki "
              "OG Akım Trafosu Seçeneklerinde 10/5 Seçilmiştir...");
    EXPECT_EQ(CurrentTransformerMessage(4558.03, -1, 34500, 50.2, 6),
              "Tesisin Çektiği Akım Değeri: 4558.03 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım Değeri: 50.2 "
              "Amper'dir...\nForm Üzerindeki AG Akım Trafosu Seçeneklerinde 4558.03 Amper'den Büyük Akım Trafosu "
              "Yoktur, Seçim Değiştirilmemiştir...\nForm Üzerindeki OG Akım Trafosu Seçeneklerinde 60/5 "
              "Seçilmiştir...");
}

// A factor comes from the position chosen in its list; no position outside
// the list has one.
TEST(TransformerLists, EntryAtAPosition) {
    EXPECT_STREQ(EntryAt(LvCurrentTransformerList(), 0).text, "Akım Trafosu Yok");
    EXPECT_EQ(EntryAt(LvCurrentTransformerList(), 4).factor, 20);  // 100/5
    EXPECT_EQ(EntryAt(MvCurrentTransformerList(), 25).factor, 800);  // 4000/5
    EXPECT_STREQ(EntryAt(MvVoltageTransformerList(), 7).text, "36 / 0,1 kV");
    for (const auto* list : {&LvCurrentTransformerList(), &MvCurrentTransformerList(), &MvVoltageTransformerList()}) {
        EXPECT_THROW(EntryAt(*list, -1), korvalis::CalcError);
        EXPECT_THROW(EntryAt(*list, int(list->size())), korvalis::CalcError);
    }
}

// A cost is formed from the energy as its box shows it (15 significant
// digits): 0.1 + 0.2 kWh is 0.30000000000000004 in the machine, shown 0.3,
// and costs 3 at 10 TL, not 3.0000000000000004.
TEST(Bills, ACostIsFormedFromTheEnergyAsShown) {
    EXPECT_EQ(CostOf(2, 0.5), 1);
    EXPECT_NE((0.1 + 0.2) * 10, 3);
    EXPECT_EQ(CostOf(0.1 + 0.2, 10), 3);
    EXPECT_THROW(CostOf(1e300, 1e300), korvalis::CalcError);
}

// One rate: "100/5" gives 20; a reading of 150 kWh is 20 x 150 = 3000 kWh,
// at 2 TL 6000 TL. Without a transformer (1) 1250 kWh at 2 TL: 1250, 2500.
TEST(Bills, SingleRate) {
    const double ratio = EntryAt(LvCurrentTransformerList(), 4).factor;
    const Charge bill = SingleRateBill(ratio, {150, 2});
    EXPECT_EQ(bill.energy, 3000);
    EXPECT_EQ(bill.cost, 6000);
    const Charge direct = SingleRateBill(1, {1250, 2});
    EXPECT_EQ(direct.energy, 1250);
    EXPECT_EQ(direct.cost, 2500);
    EXPECT_THROW(SingleRateBill(800, {1e306, 1}), korvalis::CalcError);  // 8e308 kWh
}

// Three rates through "200/5" (40): day 12.5 kWh at 1.5 TL is 500 kWh,
// 750 TL; peak 4 kWh at 3.25 TL is 160 kWh, 520 TL; night 7.5 kWh at 0.75 TL
// is 300 kWh, 225 TL; in all 960 kWh and 1495 TL.
TEST(Bills, ThreeRates) {
    const ThreeRateCharges bill = ThreeRateBill(40, {12.5, 1.5}, {4, 3.25}, {7.5, 0.75});
    const struct {
        const char* rate;
        Charge got;
        double energy, cost;
    } rows[] = {{"day", bill.day, 500, 750},
                {"peak", bill.peak, 160, 520},
                {"night", bill.night, 300, 225},
                {"total", bill.total, 960, 1495}};
    for (const auto& r : rows) {
        EXPECT_EQ(r.got.energy, r.energy) << r.rate;
        EXPECT_EQ(r.got.cost, r.cost) << r.rate;
    }
    // Each rate fits a double, their sum does not.
    EXPECT_THROW(ThreeRateBill(100, {1e306, 1}, {1e306, 1}, {1e306, 1}), korvalis::CalcError);
}

// Medium-voltage metering: "75/5" (15) and "15,8 / 0,1 kV" (158) give a ratio
// of 158 x 15 = 2370; 4 kWh read are 9480 kWh, at 1.5 TL 14220 TL. "50/5" (10)
// and "34,5 / 0,1 kV" (345): 3450, 2 kWh read are 6900 kWh, at 3 TL 20700 TL.
TEST(Bills, MediumVoltage) {
    const struct {
        int current, voltage;
        double ratio, reading, price, energy, cost;
    } cases[] = {{7, 3, 2370, 4, 1.5, 9480, 14220}, {5, 6, 3450, 2, 3, 6900, 20700}};
    for (const auto& c : cases) {
        const double ratio = MediumVoltageRatio(EntryAt(MvCurrentTransformerList(), c.current).factor,
                                                EntryAt(MvVoltageTransformerList(), c.voltage).factor);
        EXPECT_EQ(ratio, c.ratio);
        const Charge bill = SingleRateBill(ratio, {c.reading, c.price});
        EXPECT_EQ(bill.energy, c.energy) << c.ratio;
        EXPECT_EQ(bill.cost, c.cost) << c.ratio;
    }
}

TEST(MeterNotes, DashesAndDotsAsWritten) {
    EXPECT_EQ(SingleRateNote(), "Not: Sayaç Üzerinde 1.80 Kodlu Yerdeki Tüketimi Belirlediğiniz Zaman Aralığında\n"
                                "Son Endeks - İlk Endeks Şeklinde Hesaplayıp Giriniz...");
    EXPECT_EQ(DayRateNote(), "Not: Sayaç Üzerinde 1.8.1 Kodlu Yerdeki Tüketimi Belirlediğiniz Zaman Aralığında\n"
                             "Son Endeks - İlk Endeks Şeklinde Hesaplayıp Giriniz.\n"
                             "Gündüz Tarifesi 06:00 - 17:00 Saatleri Arasını Kapsamaktadır...");
    EXPECT_EQ(PeakRateNote(), "Not: Sayaç Üzerinde 1.8.2 Kodlu Yerdeki Tüketimi Belirlediğiniz Zaman Aralığında\n"
                              "Son Endeks - İlk Endeks Şeklinde Hesaplayıp Giriniz.\n"
                              "Puant Tarifesi 17:00 \u2013 22:00 Saatleri Arasını Kapsamaktadır...");
    EXPECT_EQ(NightRateNote(), "Not: Sayaç Üzerinde 1.8.3 Kodlu Yerdeki Tüketimi Belirlediğiniz Zaman Aralığında\n"
                               "Son Endeks - İlk Endeks Şeklinde Hesaplayıp Giriniz.\n"
                               "Gece Tarifesi 22:00 \u2013 06:00 Saatleri Arasını Kapsamaktadır...");
}

} // namespace
