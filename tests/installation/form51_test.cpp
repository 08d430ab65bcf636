#include "installation/Form51.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"

#include <functional>

namespace {

using testing_support::dialogs;

Form51* window() { return wh::openShown<Form51>(); }

QLineEdit* box(Form51* f, const char* name) { return f->findChild<QLineEdit*>(QString::fromLatin1(name)); }

QString text(Form51* f, const char* name) { return box(f, name)->text(); }

const std::initializer_list<const char*> kThreeRateRows = {"Label53", "Label57", "Text26", "Text27", "Command12",
                                                           "Image2",  "Text28",  "Text29", "Command13", "Image3",
                                                           "Label67", "Text32",  "Text37", "Label75", "Label78"};

TEST(Form51, LoadState) {
    Form51* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Basit Elektrik Tüketim Hesaplama"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Akım Trafosu Yok"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("10/5"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("34,5 / 0,1 kV"));
    EXPECT_EQ(f->Combo1->count(), 22);
    EXPECT_EQ(f->Combo2->count(), 26);
    EXPECT_EQ(f->Combo3->count(), 8);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(wh::shownAmong(f, kThreeRateRows).isEmpty());
    EXPECT_EQ(f->Label66->text(), QStringLiteral("Ücreti"));
    EXPECT_EQ(f->defaultButton(), f->Command1);
    auto* night = f->findChild<QLabel*>(QStringLiteral("Label75"));
    EXPECT_EQ(night->text(), QStringLiteral("Gece Tarifesinde Tüketilen Aktif Gücünüz"));
}

TEST(Form51, ApplianceWorkedExample) {
    Form51* f = window();
    wh::type(f->Text1, "2000");
    wh::type(f->Text2, "3");
    wh::type(f->Text3, "0.5");
    ui::press(f->Command1);
    const std::pair<const char*, const char*> expected[] = {
        {"Text6", "2"},     {"Text7", "1"},    {"Text10", "48"},  {"Text11", "24"},   {"Text12", "336"},
        {"Text13", "168"},  {"Text16", "1440"}, {"Text17", "720"}, {"Text20", "17520"}, {"Text21", "8760"},
        {"Text22", "2190"}, {"Text23", "1095"}, {"Text8", "6"},    {"Text9", "3"},      {"Text14", "42"},
        {"Text15", "21"},   {"Text18", "180"},  {"Text19", "90"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(text(f, name), QString::fromLatin1(value)) << name;
    wh::type(f->Text1, "100");
    ui::press(f->Command1);
    EXPECT_EQ(text(f, "Text6"), QStringLiteral("0.1"));
}

// An empty box fails the calculation: it turns red while the warning is
// open, and no result of the tab stands beside the warning, neither those of
// the earlier inputs nor those the steps before the failure worked out.
TEST(Form51, ApplianceFailuresPaintTheEmptyBoxAndLeaveNoResult) {
    Form51* f = window();
    wh::type(f->Text1, "2000");
    wh::type(f->Text2, "3");
    wh::type(f->Text3, "0.5");
    ui::press(f->Command1);
    wh::type(f->Text1, "4000");
    f->Text2->clear();
    bool red = false;
    dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text2); };
    ui::press(f->Command1);
    EXPECT_TRUE(red);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
    EXPECT_EQ(text(f, "Text21"), QString());  // around the clock, worked out before the failure
    EXPECT_EQ(text(f, "Text22"), QString());  // stated hours, of the earlier inputs
    wh::type(f->Text1, "8000");
    f->Text3->clear();
    ui::press(f->Command1);
    EXPECT_EQ(text(f, "Text6"), QString());
    EXPECT_EQ(text(f, "Text7"), QString());
}

// A "Hesapla" that ends in a warning leaves no result of its tab: while the
// warning is open and after it every result box of the tab is empty, as on
// a fresh window, the inputs stay as typed, and the next good calculation
// computes as ever. Worked by hand:
// - tab 0, 1500 W, 4 hours a day, 2 TL/kWh: P = 1.5 kW; an hour 1.5 kWh,
//   3 TL; a day 36 kWh, 72 TL; a week 168 x 1.5 = 252 kWh, 504 TL; a month
//   720 x 1.5 = 1080 kWh, 2160 TL; a year 8760 x 1.5 = 13140 kWh, 26280 TL;
//   stated hours: a day 4 x 1.5 = 6 kWh, 12 TL; a week 42 kWh, 84 TL; a
//   month 180 kWh, 360 TL; a year 4 x 365 x 1.5 = 2190 kWh, 4380 TL;
// - tab 1, one rate through "100/5" (20): 150 kWh read are 3000 kWh, at
//   2 TL 6000 TL;
// - tab 1, three rates through "200/5" (40): day 12.5 kWh at 1.5 TL is 500
//   kWh, 750 TL; peak 4 kWh at 3.25 TL 160 kWh, 520 TL; night 7.5 kWh at
//   0.75 TL 300 kWh, 225 TL; in all 960 kWh, 1495 TL;
// - tab 2, "75/5" (15) and "15,8 / 0,1 kV" (158): 4 kWh read are
//   15 x 158 x 4 = 9480 kWh, at 1.5 TL 14220 TL.
TEST(Form51, AFailedCalculationLeavesNoResultOfEarlierInputs) {
    using Texts = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        const char* what;
        int tab;
        std::function<void(Form51*)> choose;
        Texts inputs;
        const char* button;
        const char* emptied;  // the input emptied for the failing calculation
        Texts results;        // every result box of the calculation
    };
    const Case cases[] = {
        {"appliance", 0, [](Form51*) {}, {{"Text1", "1500"}, {"Text2", "4"}, {"Text3", "2"}}, "Command1", "Text2",
         {{"Text6", "1.5"},    {"Text7", "3"},     {"Text10", "36"},    {"Text11", "72"},   {"Text12", "252"},
          {"Text13", "504"},   {"Text16", "1080"}, {"Text17", "2160"},  {"Text20", "13140"}, {"Text21", "26280"},
          {"Text8", "6"},      {"Text9", "12"},    {"Text14", "42"},    {"Text15", "84"},   {"Text18", "180"},
          {"Text19", "360"},   {"Text22", "2190"}, {"Text23", "4380"}}},
        {"one rate", 1, [](Form51* f) { f->Combo1->setCurrentIndex(4); },
         {{"Text24", "150"}, {"Text25", "2"}}, "Command2", "Text25", {{"Text30", "3000"}, {"Text31", "6000"}}},
        {"three rates", 1,
         [](Form51* f) {
             f->Option2->setChecked(true);
             f->Combo1->setCurrentIndex(7);
         },
         {{"Text24", "12.5"}, {"Text25", "1.5"}, {"Text26", "4"}, {"Text27", "3.25"}, {"Text28", "7.5"},
          {"Text29", "0.75"}},
         "Command2", "Text28",
         {{"Text32", "500"}, {"Text33", "750"}, {"Text34", "160"}, {"Text35", "520"}, {"Text36", "300"},
          {"Text37", "225"}, {"Text30", "960"}, {"Text31", "1495"}}},
        {"medium voltage", 2,
         [](Form51* f) {
             f->Combo2->setCurrentIndex(7);
             f->Combo3->setCurrentIndex(3);
         },
         {{"Text38", "4"}, {"Text39", "1.5"}}, "Command3", "Text38", {{"Text40", "9480"}, {"Text41", "14220"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Registry::reset();
        dialogs().reset();
        Form51* f = window();
        f->SSTab1->setCurrentIndex(c.tab);
        c.choose(f);
        auto* button = f->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
        QStringList worked;
        QList<QWidget*> results;
        for (const auto& [name, value] : c.results) {
            worked << QString::fromLatin1(value);
            results << box(f, name);
        }
        const testing_support::Shown fresh = testing_support::shown(results);
        ASSERT_EQ(fresh.texts, QStringList(worked.size(), QString()));
        for (const auto& [name, value] : c.inputs)
            wh::type(box(f, name), value);
        ui::press(button);
        ASSERT_TRUE(dialogs().boxes.empty());
        EXPECT_EQ(testing_support::shown(results).texts, worked);

        box(f, c.emptied)->clear();
        testing_support::expectWarned(button, "DEĞERLERİ GİRİNİZ...",
                                      [&] { EXPECT_EQ(testing_support::shown(results), fresh); });
        for (const auto& [name, value] : c.inputs)
            EXPECT_EQ(text(f, name), name == std::string(c.emptied) ? QString() : QString::fromLatin1(value)) << name;

        for (const auto& [name, value] : c.inputs)
            wh::type(box(f, name), value);
        ui::press(button);
        EXPECT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(testing_support::shown(results).texts, worked);
    }
}

// The tariff renames the boxes of the low-voltage bill (the first reading
// becomes the day reading, the total cost's "Ücreti" becomes "Toplam
// Ücret"): no bill of the other tariff stands, the readings and prices stay
// as typed, and the other tabs keep their results. Worked by hand with the
// current transformer 100/5 (factor 100 / 5 = 20): one rate, 150 kWh at 2 TL
// gives 20 x 150 = 3000 kWh costing 6000 TL; three rates add peak 5 kWh at
// 4 TL (100 kWh, 400 TL) and night 3 kWh at 1 TL (60 kWh, 60 TL), in all
// 3160 kWh and 6460 TL. The appliance of 2000 W uses 2 kWh an hour; the
// medium-voltage meter's 2 kWh through 50/5 and 34,5 / 0,1 kV are
// 2 x 10 x 345 = 6900 kWh.
TEST(Form51, TheTariffEmptiesTheBillAndKeepsTheReadings) {
    Form51* f = window();
    const QList<QLineEdit*> bill = {f->Text32, f->Text33, f->Text34, f->Text35,
                                    f->Text36, f->Text37, f->Text30, f->Text31};
    const QList<QLineEdit*> readings = {f->Text24, f->Text25, f->Text26, f->Text27, f->Text28, f->Text29};
    const QStringList typed = {"150", "2", "5", "4", "3", "1"};
    wh::type(f->Text1, "2000");
    wh::type(f->Text2, "3");
    wh::type(f->Text3, "0.5");
    ui::press(f->Command1);
    f->SSTab1->setCurrentIndex(2);
    f->Combo2->setCurrentIndex(5);  // 50/5
    wh::type(f->Text38, "2");
    wh::type(f->Text39, "3");
    ui::press(f->Command3);
    f->SSTab1->setCurrentIndex(1);
    f->Combo1->setCurrentIndex(4);  // 100/5
    for (int i = 0; i < readings.size(); ++i)
        wh::type(readings[i], typed[i]);
    ui::press(f->Command2);
    ASSERT_EQ(wh::texts(bill), QStringList({"", "", "", "", "", "", "3000", "6000"}));
    const struct {
        QRadioButton* option;
        const char* totalCost;
        QStringList next;
    } steps[] = {
        {f->Option2, "Toplam Ücret", {"3000", "6000", "100", "400", "60", "60", "3160", "6460"}},
        {f->Option1, "Ücreti", {"", "", "", "", "", "", "3000", "6000"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.totalCost);
        ui::press(s.option);
        EXPECT_EQ(f->Label66->text(), QString::fromUtf8(s.totalCost));
        EXPECT_EQ(wh::texts(bill), QStringList(bill.size(), QString()));
        EXPECT_EQ(wh::texts(readings), typed);
        EXPECT_EQ(f->Combo1->currentIndex(), 4);
        EXPECT_EQ(text(f, "Text6"), QStringLiteral("2"));
        EXPECT_EQ(f->Text40->text(), QStringLiteral("6900"));
        ui::press(f->Command2);
        EXPECT_EQ(wh::texts(bill), s.next);
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form51, LowVoltageMetering) {
    Form51* f = window();
    f->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f->defaultButton(), f->Command2);
    const struct {
        int ct;
        const char* t;
        const char* price;
        const char* energy;
        const char* cost;
    } single[] = {{0, "1250", "2", "1250", "2500"}, {6, "42.5", "2", "1275", "2550"}};
    for (const auto& c : single) {
        f->Combo1->setCurrentIndex(c.ct);
        wh::type(f->Text24, c.t);
        wh::type(f->Text25, c.price);
        ui::press(f->Command2);
        EXPECT_EQ(f->Text30->text(), QString::fromLatin1(c.energy));
        EXPECT_EQ(f->Text31->text(), QString::fromLatin1(c.cost));
    }
    f->Option2->setChecked(true);
    f->Combo1->setCurrentIndex(4);  // 100/5
    wh::type(f->Text24, "10");
    wh::type(f->Text25, "2");
    wh::type(f->Text26, "5");
    wh::type(f->Text27, "4");
    wh::type(f->Text28, "3");
    wh::type(f->Text29, "1");
    ui::press(f->Command2);
    EXPECT_EQ(QStringList({f->Text32->text(), f->Text33->text(), f->Text34->text(), f->Text35->text(),
                           f->Text36->text(), f->Text37->text(), f->Text30->text(), f->Text31->text()}),
              QStringList({"200", "400", "100", "400", "60", "60", "360", "860"}));
}

// Every result of the three tabs is shown from its first digit, as every
// result box is.
TEST(Form51, ResultsShowTheirFirstDigit) {
    Form51* f = window();
    wh::type(f->Text1, "123456789012");
    wh::type(f->Text2, "3");
    wh::type(f->Text3, "0.37");
    ui::press(f->Command1);
    f->Option2->setChecked(true);
    f->Combo1->setCurrentIndex(21);  // 4000/5
    for (QLineEdit* b : {f->Text24, f->Text25, f->Text26, f->Text27, f->Text28, f->Text29})
        wh::type(b, "123456.789");
    ui::press(f->Command2);
    wh::type(f->Text38, "123456.789");
    wh::type(f->Text39, "1.234");
    ui::press(f->Command3);
    ASSERT_TRUE(dialogs().boxes.empty());
    const char* const results[] = {"Text6",  "Text7",  "Text8",  "Text9",  "Text10", "Text11", "Text12",
                                   "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19",
                                   "Text20", "Text21", "Text22", "Text23", "Text30", "Text31", "Text32",
                                   "Text33", "Text34", "Text35", "Text36", "Text37", "Text40", "Text41"};
    for (const char* name : results) {
        QLineEdit* box = f->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_FALSE(box->text().isEmpty()) << name;
        EXPECT_EQ(box->cursorPosition(), 0) << name;
    }
}

TEST(Form51, TariffLayoutNotesAndClearAll) {
    Form51* f = window();
    ui::press(f->Command11);
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Not: Sayaç Üzerinde 1.80 Kodlu")));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    f->Option2->setChecked(true);
    EXPECT_EQ(wh::shownAmong(f, kThreeRateRows).size(), int(kThreeRateRows.size()));
    EXPECT_EQ(f->Label48->text(), QStringLiteral("Gündüz Tarifesindeki Toplam Tüketilen Aktif Gücü Giriniz"));
    EXPECT_EQ(f->Label49->text(), QStringLiteral("T1"));
    EXPECT_EQ(f->Label52->text(), QStringLiteral("Gündüz Tarifesi Elektrik Birim Fiyatını Giriniz"));
    EXPECT_EQ(f->Label66->text(), QStringLiteral("Toplam Ücret"));
    EXPECT_LT(f->Label48->y(), f->Text24->y() - f->Label48->height() / 2);
    ui::press(f->Command11);
    EXPECT_TRUE(dialogs().last().text.endsWith(QStringLiteral("Gündüz Tarifesi 06:00 - 17:00 Saatleri Arasını "
                                                              "Kapsamaktadır...")));
    ui::press(f->Command12);
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("17:00 \u2013 22:00")));
    ui::press(f->Command13);
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("22:00 \u2013 06:00")));
    ui::press(f->Command14);
    EXPECT_TRUE(dialogs().last().text.endsWith(QStringLiteral("Hesaplayıp Giriniz...")));

    wh::type(f->Text26, "5");
    wh::type(f->Text1, "7");
    f->Combo1->setCurrentIndex(3);
    f->Combo3->setCurrentIndex(0);
    ui::press(f->Command4);
    EXPECT_EQ(f->Text26->text(), QString());
    EXPECT_EQ(f->Text1->text(), QString());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(wh::shownAmong(f, kThreeRateRows).isEmpty());
    EXPECT_EQ(f->Label49->text(), QStringLiteral("T"));
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_EQ(f->Combo3->currentIndex(), 6);
}

TEST(Form51, MediumVoltageMeteringAndEnterOnItsTab) {
    Form51* f = window();
    f->SSTab1->setCurrentIndex(2);
    f->Combo2->setCurrentIndex(5);  // 50/5
    wh::type(f->Text38, "2");
    wh::type(f->Text39, "3");
    QTest::keyClick(f->Text39, Qt::Key_Return);
    EXPECT_EQ(f->Text40->text(), QStringLiteral("6900"));
    EXPECT_EQ(f->Text41->text(), QStringLiteral("20700"));
    f->Text38->clear();
    bool red = false;
    dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text38); };
    ui::press(f->Command3);
    EXPECT_TRUE(red);
    EXPECT_EQ(f->Text40->text(), QString());
    EXPECT_EQ(f->Text41->text(), QString());
}

// The low-voltage list is chosen from the current at 380 V, the
// medium-voltage list from the current at the primary voltage of the
// voltage transformer chosen on tab 2; without one that list stays. The box
// says, for each list, the transformer it chose, or that none in it is
// larger than the current (the list then keeps what it had).
const char* const kLvChose = "\nForm Üzerindeki AG Akım Trafosu Seçeneklerinde ";
const char* const kMvChose = "\nForm Üzerindeki OG Akım Trafosu Seçeneklerinde ";
const char* const kNoneLarger = " Amper'den Büyük Akım Trafosu Yoktur, Seçim Değiştirilmemiştir...";

TEST(Form51, CurrentTransformerFromThePower) {
    const struct {
        const char* answer;
        int voltage;  // Combo3
        int lv, mv;
        std::string message;
    } cases[] = {
        // 100000 / (sqrt(3) x 380) = 151.93 A: "200/5"; at 34.5 kV 1.67 A: "10/5".
        {"100000", 6, 7, 0,
         std::string("Tesisin Çektiği Akım Değeri: 151.93 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım Değeri: "
                     "1.67 Amper'dir...") + kLvChose + "200/5 Seçilmiştir..." + kMvChose + "10/5 Seçilmiştir..."},
        {"65817,6", 6, 5, 0,  // exactly 100 A after rounding: the next entry, "125/5"
         std::string("Tesisin Çektiği Akım Değeri: 100 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım Değeri: "
                     "1.1 Amper'dir...") + kLvChose + "125/5 Seçilmiştir..." + kMvChose + "10/5 Seçilmiştir..."},
        // 3000000 / 658.179 = 4558.03 A, above "4000/5": the low-voltage list
        // keeps "75/5"; at 34.5 kV 50.2 A takes "60/5".
        {"3000000", 6, 3, 6,
         std::string("Tesisin Çektiği Akım Değeri: 4558.03 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım "
                     "Değeri: 50.2 Amper'dir...") + kLvChose + "4558.03" + kNoneLarger + kMvChose + "60/5 Seçilmiştir..."},
        // 1519.34 A: "1600/5"; at 10.5 kV 54.99 A: "60/5".
        {"1000000", 2, 18, 6,
         std::string("Tesisin Çektiği Akım Değeri: 1519.34 Amper'dir...\nOG Tarafında (10.5 kV) Çektiği Akım "
                     "Değeri: 54.99 Amper'dir...") + kLvChose + "1600/5 Seçilmiştir..." + kMvChose + "60/5 Seçilmiştir..."},
        {"100000", -1, 7, 2, std::string("Tesisin Çektiği Akım Değeri: 151.93 Amper'dir...") + kLvChose + "200/5 Seçilmiştir..."},
        {"50000000", -1, 3, 2,
         std::string("Tesisin Çektiği Akım Değeri: 75967.14 Amper'dir...") + kLvChose + "75967.14" + kNoneLarger},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " at " + std::to_string(c.voltage));
        ui::Registry::reset();
        dialogs().reset();
        Form51* f = window();
        f->Combo1->setCurrentIndex(3);
        f->Combo2->setCurrentIndex(2);
        f->Combo3->setCurrentIndex(c.voltage);
        dialogs().answerInput(QString::fromLatin1(c.answer));
        f->mn_akimtrhesapla->trigger();
        EXPECT_EQ(dialogs().boxes.front().text, QStringLiteral("Tesisin Kurulu Gücünü Giriniz..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
        EXPECT_EQ(dialogs().last().text, QString::fromStdString(c.message));
        EXPECT_EQ(f->Combo1->currentIndex(), c.lv);
        EXPECT_EQ(f->Combo2->currentIndex(), c.mv);
        EXPECT_EQ(f->Combo3->currentIndex(), c.voltage);
    }
    dialogs().reset();
    dialogs().answerInput(std::nullopt);
    window()->mn_akimtrhesapla->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
}

// Two answers in a row: the second current is above every low-voltage
// entry, so that list still shows the first answer's "125/5", and the box
// says so instead of claiming a choice; the medium-voltage list moves on.
// 65817.2 / (sqrt(3) x 380) = 99.9994 -> 100 A: "125/5"; at 34.5 kV
// 65817.2 / 59755.75 = 1.10 A: "10/5". 3000000 VA: 4558.03 A, none; at
// 34.5 kV 50.2 A: "60/5". A third, 300000000 VA, is above every entry of
// both lists: 300000000 / 658.1793 = 455802.84 A, and at 34.5 kV
// 300000000 / 59755.75 = 5020.44 A, above "4000/5"; each line names its own
// side's current, and both lists keep the second answer's choice.
TEST(Form51, ACurrentAboveEveryTransformerKeepsTheEarlierChoiceAndSaysSo) {
    Form51* f = window();
    f->Combo3->setCurrentIndex(6);
    const struct {
        const char* answer;
        const char *lv, *mv;
        std::string choices;
    } answers[] = {
        {"65817.2", "125/5", "10/5", std::string(kLvChose) + "125/5 Seçilmiştir..." + kMvChose + "10/5 Seçilmiştir..."},
        {"3000000", "125/5", "60/5", std::string(kLvChose) + "4558.03" + kNoneLarger + kMvChose + "60/5 Seçilmiştir..."},
        {"300000000", "125/5", "60/5",
         std::string(kLvChose) + "455802.84" + kNoneLarger + kMvChose + "5020.44" + kNoneLarger},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        dialogs().reset();
        dialogs().answerInput(QString::fromLatin1(a.answer));
        f->mn_akimtrhesapla->trigger();
        const QString text = dialogs().last().text;
        EXPECT_TRUE(text.endsWith(QString::fromStdString(a.choices))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Form Üzerindeki Akım Trafosu Seçeneklerinde Seçilmiştir")));
        EXPECT_EQ(f->Combo1->currentText(), QString::fromLatin1(a.lv));
        EXPECT_EQ(f->Combo2->currentText(), QString::fromLatin1(a.mv));
    }
}

// An installation of 0 VA or below draws no current to measure: the item's
// warning, no result, and both lists keep the transformers they had. (Read
// as it stands, -100000 VA would be -151.93 A at 380 V, below every entry,
// so "Akım Trafosu Yok" and "10/5"; 0 VA would be 0 A, so "50/5".)
TEST(Form51, NoInstalledPowerPicksNoTransformer) {
    for (const char* answer : {"-100000", "0", "-0,5"}) {
        SCOPED_TRACE(answer);
        dialogs().reset();
        Form51* f = window();
        f->Combo1->setCurrentIndex(3);
        f->Combo2->setCurrentIndex(2);
        dialogs().answerInput(QString::fromLatin1(answer));
        f->mn_akimtrhesapla->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(f->Combo1->currentIndex(), 3);
        EXPECT_EQ(f->Combo2->currentIndex(), 2);
    }
}

TEST(Form51, ConverterMenuAndReturn) {
    Form51* f = window();
    wh::checkConverterMenu({{f->mn_guc, 5}}, f->Command5);
    EXPECT_FALSE(f->isVisible());
}

TEST(Form51, OpensFromTheMainMenuAndReturns) {
    ui::Form* f = wh::openFromMainMenu("Command22", "Form51");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    ui::press(wh::buttonOf("Form51", "Command5"));
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
}

} // namespace
