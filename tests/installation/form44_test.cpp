/*
 * Drives the Form44 load schedule through its widgets and checks what the window shows. A test
 * types a power and a name, presses Command1 to add an entry to List1, and then reads the entry
 * sentences, the four total boxes, which controls are locked and the saved report. Timer1 is
 * ticked by hand, so each test chooses whether a tick falls before or after a press. dialogs()
 * records every message box and answers save dialogs. Looping tests call ui::Registry::reset() and
 * dialogs().reset() so that each case starts from a newly loaded window.
 */
#include "installation/Form44.h"
#include "installation/Form45.h"
#include "installation/widgets/extent_list.h"
#include "power/Form35.h"
#include "support/event_loop.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/report.h"

#include <QScrollBar>

namespace {

using testing_support::dialogs;

// This is the text of the box that a refused Command1 press raises. FailedEntryChangesNothing
// compares it with dialogs().last().text.
const QString kWarning = QStringLiteral("DEĞERLERİ GİRİNİZ...");

// Reports written as a Turkish system writes them, for the length of a test.
struct TurkishReports {
    TurkishReports() { ui::setReportCharset("ISO-8859-9"); }
    // Setting the charset back to "" in the destructor also runs when an ASSERT leaves the test
    // early, so later tests do not write ISO-8859-9 reports.
    ~TurkishReports() { ui::setReportCharset(""); }
};

// Opens Form44 already shown. Tests that loop over cases call ui::Registry::reset() before each
// call, so every case begins at the load state.
Form44* window() { return wh::openShown<Form44>(); }

// Types a load and presses "Gücü Listeye Ekle", with no tick in between.
void add(Form44* f, const char* power, const char* name = "A") {
    // The power goes through wh::type so it passes Text1's key filter as typed keys would.
    wh::type(f->Text1, power);
    f->Text2->setText(QString::fromUtf8(name));  // a name has no key filter
    // No tick runs before the press, so the press must read the current options and class itself.
    ui::press(f->Command1);
}

// Gathers the item texts in list order, so a whole schedule can be compared in one EXPECT_EQ.
QStringList items(Form44* f) {
    QStringList out;
    for (int i = 0; i < f->List1->count(); ++i)
        out << f->List1->item(i)->text();
    return out;
}

// The order is installed total (Text4), demand total (Text5), demand factor (Text6) and apparent
// power (Text7), as ThreeFlatsWithoutDoubleDiversityAndTheReport shows: 30000, 13500, 0.45 and
// 16875.
QStringList totals(Form44* f) { return {f->Text4->text(), f->Text5->text(), f->Text6->text(), f->Text7->text()}; }

// Checks the defaults straight after loading, then what the first tick derives from them.
TEST(Form44, LoadState) {
    Form44* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kurulu Güç ve Talep Güç Hesaplama Bölümü"));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_TRUE(f->Option6->isChecked());
    EXPECT_TRUE(f->Option11->isChecked());
    EXPECT_EQ(f->Combo1->count(), 14);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("1 - 2"));
    EXPECT_EQ(f->Combo1->itemText(13), QStringLiteral("62 ve Üstü"));
    EXPECT_EQ(f->Combo2->count(), 100);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("%100"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("0.80"));
    EXPECT_EQ(f->Combo4->currentText(), QStringLiteral("Diğer Tesisler"));
    EXPECT_EQ(f->Combo4->count(), 4);
    EXPECT_FALSE(f->Command8->isEnabled());
    EXPECT_FALSE(f->Command6->isEnabled());
    EXPECT_EQ(f->buildingType, QStringLiteral("Konut"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Konut Sayısını Seçiniz"));
    EXPECT_EQ(f->Combo2->toolTip(),
              QStringLiteral("Bir Konut/Tesis'deki Bütün Alıcıların Aynı Zamanda Devreye Girme Olasılığı"));
    // Text3's rule text and flatLimit are first checked after this tick. Class "1 - 2" gives the 8
    // kW rule and a limit of 2 flats.
    f->Timer1->tick();
    EXPECT_EQ(f->Text3->text(), QStringLiteral("8kW %60 - Geri Kalanı %40"));
    EXPECT_EQ(f->flatLimit, 2);
    EXPECT_FALSE(f->Frame4->isVisibleTo(f));  // double diversity hidden for "1 - 2"
    EXPECT_FALSE(f->Command2->isVisibleTo(f));
    EXPECT_TRUE(f->mn_Daire->isEnabled());
    EXPECT_EQ(f->Label4->text(), QStringLiteral("Dairenin İsmini Giriniz"));
}

// A tick writes Text3 only when the rule text would change. Rewriting the same text would drop a
// user's selection in the box.
TEST(Form44, AnUnchangedTickWritesNothing) {
    Form44* f = window();
    f->Option2->setChecked(true);
    f->Timer1->tick();
    int writes = 0;
    // Counts every write to Text3 from here on, so a rewrite with an identical text still counts.
    QObject::connect(f->Text3, &QLineEdit::textChanged, [&] { ++writes; });
    f->Text3->setSelection(0, 3);  // a user selecting the rule text to copy it
    f->Timer1->tick();
    EXPECT_EQ(writes, 0);
    // The selection of the first three characters survives only if the tick left Text3 alone.
    EXPECT_EQ(f->Text3->selectedText(), QStringLiteral("%10"));
    // Index 0 of Combo4 is the hospital tariff (see HospitalLightingAboveItsFirstTier), so the
    // rule changes and the next tick writes Text3 exactly once.
    f->Combo4->setCurrentIndex(0);
    f->Timer1->tick();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("İlk 50 kVA %40, Kalan Yük %20"));
}

// Class "3 - 5" applies 45 % to each flat: 10000 W gives 4500 W. Three flats sum to 30000 W and
// 13500 W, TF = 13500 / 30000 = 0.45, and S = 13500 / 0.80 = 16875 VA.
TEST(Form44, ThreeFlatsWithoutDoubleDiversityAndTheReport) {
    Form44* f = window();
    f->Combo1->setCurrentIndex(1);  // "3 - 5", no tick before the press
    // Option10 takes the place of the default Option11 (see LoadState).
    f->Option10->setChecked(true);
    for (int i = 0; i < 3; ++i)
        add(f, "10000", "D");
    const QString item = QStringLiteral("D İsimli Dairenin Kurulu Gücü 10000 Watt ve Eşzamanlılık katsayısı %45 ve "
                                        "Dairenin Talep Gücü 4500 Watt'tır. ");
    EXPECT_EQ(items(f), QStringList({item, item, item}));
    EXPECT_EQ(totals(f), QStringList({"30000", "13500", "0.45", "16875"}));
    // After the first entry the class and the Option10/Option11 choice lock, so a schedule cannot
    // mix rules. Command6, the generator hand-off, opens up.
    EXPECT_FALSE(f->Option10->isEnabled());
    EXPECT_FALSE(f->Option11->isEnabled());
    EXPECT_FALSE(f->Combo1->isEnabled());
    EXPECT_TRUE(f->Command6->isEnabled());
    // A successful entry empties both inputs, ready for the next load.
    EXPECT_EQ(f->Text1->text(), QString());
    EXPECT_EQ(f->Text2->text(), QString());
    // Unlike class "1 - 2" in LoadState, class "3 - 5" shows Frame4 once a tick has run.
    f->Timer1->tick();
    EXPECT_TRUE(f->Frame4->isVisibleTo(f));

    // The object lives to the end of the test, so the report below is written in ISO-8859-9.
    TurkishReports charset;
    const QString path = testing_support::tempDir() + QStringLiteral("/cetvel.txt");
    // The next save dialog returns this path instead of waiting for a user.
    dialogs().answerSave(path);
    ASSERT_TRUE(f->Command8->isEnabled());
    ui::press(f->Command8);
    EXPECT_EQ(dialogs().last().fileName, QStringLiteral("Kurulu Güç ve Talep Güç Hesaplama"));
    const std::string line = item.toStdString();
    // The report repeats each item sentence unchanged, then the totals and the TF and S
    // derivations, using the same numbers as the total boxes.
    EXPECT_EQ(wh::readBytes(path), wh::turkishBytes({
                                       "Kurulu Güç ve Talep Güç Hesaplama:",
                                       "Hesaplama Yaptığınız Tür: Konut",
                                       "Cosinüs: 0.80",
                                       "",
                                       "Yükleme Cetveli:",
                                       line,
                                       line,
                                       line,
                                       "",
                                       "Toplam Kurulu Güç: 30000 Watt",
                                       "Toplam Talep Güç: 13500 Watt",
                                       "",
                                       "Talep Faktörü: ",
                                       "TF = Toplam Talep Güç / Toplam Kurulu Güç",
                                       "TF = 13500 / 30000",
                                       "TF = 0.45",
                                       "",
                                       "Konut/Tesis Görünür Gücü: ",
                                       "S = Toplam Talep Güç / Cosinüs",
                                       "S = 13500 / 0.80",
                                       "S = 16875 VA",
                                   }));
}

// Text7 was computed with the old cosine, so changing Combo3 withdraws the report until an entry
// recomputes the totals.
TEST(Form44, ChangingTheCosineAfterTheLastEntryDisablesTheReport) {
    Form44* f = window();
    add(f, "10000");
    ASSERT_TRUE(f->Command8->isEnabled());
    // Index 0 is a cosine of 1.00 (see HospitalLightingAboveItsFirstTier).
    f->Combo3->setCurrentIndex(0);
    EXPECT_FALSE(f->Command8->isEnabled());
    // Class "1 - 2" still has room for this second flat, so the entry succeeds.
    add(f, "1000");  // the second flat of "1 - 2"
    EXPECT_TRUE(f->Command8->isEnabled());
    // With cos phi 1, S = demand / 1, so both boxes show the same number.
    EXPECT_EQ(f->Text7->text(), f->Text5->text());  // cos phi 1
}

// A total typed over is no result of the schedule: the report waits for the
// next entry, whose own writes and the ticks in between leave it as it is.
// Class "1 - 2", flats of 10000 W then 1000 W (flat rule: 0.6 P below 8000 W,
// else 4800 + 0.4 (P - 8000)): demands 5600 and 600, sums 11000 and 6200,
// whatever was typed into the boxes.
TEST(Form44, ATotalTypedOverDisablesTheReportUntilTheNextEntry) {
    Form44* f = window();
    // Each pass overwrites a different one of the four total boxes.
    for (QLineEdit* box : {f->Text4, f->Text5, f->Text6, f->Text7}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Command5 empties the schedule, so each pass starts with no entries.
        ui::press(f->Command5);
        add(f, "10000");
        // A tick before the typing shows that the report was already enabled under normal polling.
        f->Timer1->tick();
        ASSERT_TRUE(f->Command8->isEnabled());
        wh::typeOver(box, "1234");
        EXPECT_FALSE(f->Command8->isEnabled());
        // A tick must not re-enable the report, because the typed total is still on screen.
        f->Timer1->tick();
        EXPECT_FALSE(f->Command8->isEnabled());
        add(f, "1000");
        EXPECT_TRUE(f->Command8->isEnabled());
        f->Timer1->tick();
        EXPECT_TRUE(f->Command8->isEnabled());
        // Both sums come from the entries, 10000 + 1000 and 5600 + 600, whatever was typed over.
        EXPECT_EQ(f->Text4->text(), QStringLiteral("11000"));
        EXPECT_EQ(f->Text5->text(), QStringLiteral("6200"));
    }
}

// Fills class 0 ("1 - 2", limit 2) and class 12 (limit 61) up to the limit. The last allowed flat
// unlocks nothing further: Option3 turns off, and Option4 is checked at 100 %, so any later load
// goes in as another load.
TEST(Form44, FlatLimitOfTheClassStopsTheFlats) {
    const struct {
        int cls;
        int limit;
    } cases[] = {{0, 2}, {12, 61}};
    for (const auto& c : cases) {
        ui::Registry::reset();
        Form44* f = window();
        f->Combo1->setCurrentIndex(c.cls);
        for (int i = 0; i < c.limit; ++i)
            add(f, "8000");
        EXPECT_EQ(f->List1->count(), c.limit);
        EXPECT_EQ(f->flatsAdded, c.limit);
        EXPECT_FALSE(f->Option3->isEnabled());
        EXPECT_TRUE(f->Option4->isChecked());
        EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("%100"));
    }
}

// "62 ve Üstü" has no upper bound: the flats after the 62nd still go in as
// flats at the class's own 23 %, not as "Diğer" at 100 %.
TEST(Form44, TheLastClassTakesAnyNumberOfFlats) {
    Form44* f = window();
    // Index 13 is "62 ve Üstü", the last class (see LoadState).
    f->Combo1->setCurrentIndex(13);
    f->Timer1->tick();
    for (int i = 0; i < 70; ++i)
        add(f, "10000");
    // No box means none of the 70 presses was refused for going over a flat limit.
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(f->flatsAdded, 70);
    EXPECT_EQ(f->List1->count(), 70);
    EXPECT_TRUE(f->Option3->isEnabled());
    EXPECT_TRUE(f->Option3->isChecked());
    for (int i : {61, 62, 69})  // 5600 W by the single-flat rule, times 23 %
        EXPECT_TRUE(items(f).value(i).endsWith(QStringLiteral("%60+40+%23 ve Dairenin Talep Gücü 1288 Watt'tır. ")))
            << i;
    // 70 x 10000 = 700000 W installed, and 70 x 1288 = 90160 W demand.
    EXPECT_EQ(totals(f).mid(0, 2), QStringList({"700000", "90160"}));
}

// At 8000 W the rule gives 0.6 x 8000 = 4800 W. At 7999 W it gives 0.6 x 7999 = 4799.4 W, and the
// sentence keeps the fraction.
TEST(Form44, FirstFlatsOfTheSmallestClassUseTheDoubleDiversitySentence) {
    Form44* f = window();
    add(f, "8000", "Zemin");
    EXPECT_EQ(items(f).value(0), QStringLiteral("Zemin İsimli Dairenin Kurulu Gücü 8000 Watt ve Eşzamanlılık "
                                                "katsayısı %60+40+8kW %60 - Geri Kalanı %40 ve Dairenin Talep Gücü "
                                                "4800 Watt'tır. "));
    add(f, "7999");
    EXPECT_TRUE(items(f).value(1).endsWith(QStringLiteral("Talep Gücü 4799.4 Watt'tır. ")));
}

TEST(Form44, DwellingOtherAndElevatorLoads) {
    Form44* f = window();
    f->Option4->setChecked(true);
    // The Combo2 entries run down from %100 at index 0 one percent at a time, so index 30 is %70
    // and 1000 W gives 700 W.
    f->Combo2->setCurrentIndex(30);  // %70
    add(f, "1000", "Hidrofor");
    EXPECT_EQ(items(f).value(0), QStringLiteral("Hidrofor İsimli Diğer Cihaz/v.s. Kurulu Gücü 1000 Watt ve "
                                                "Eşzamanlılık katsayısı %70 ve Hidrofor Talep Gücü 700 Watt'tır. "));
    // An elevator always uses 55 %, also when the press comes before a tick.
    f->Option5->setChecked(true);
    // With Option5 the press forces Combo2 to %55 and locks it, whatever it showed before: 2000 x
    // 0.55 = 1100 W.
    add(f, "2000", "Asansör 1");
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("%55"));
    EXPECT_FALSE(f->Combo2->isEnabled());
    EXPECT_EQ(items(f).value(1), QStringLiteral("Asansör 1 İsimli Asansör'ün Kurulu Gücü 2000 Watt ve "
                                                "Eşzamanlılık katsayısı %55 ve Asansör 1 Talep Gücü 1100 Watt'tır. "));
    // 1000 + 2000 = 3000 W installed, and 700 + 1100 = 1800 W demand.
    EXPECT_EQ(totals(f).mid(0, 2), QStringList({"3000", "1800"}));
    // Going back to Option4 and ticking unlocks Combo2 at %100. It leaves mn_Daire off and
    // Command2 shown.
    f->Option4->setChecked(true);
    f->Timer1->tick();
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("%100"));
    EXPECT_TRUE(f->Combo2->isEnabled());
    EXPECT_FALSE(f->mn_Daire->isEnabled());
    EXPECT_TRUE(f->Command2->isVisibleTo(f));
}

// A facility takes one lighting entry, one socket entry and one elevator entry in that order. Each
// entry moves the selection to the next option, and the rest go in as motor loads at 100 %.
TEST(Form44, FacilityHoldsOneLightingSocketAndElevatorEntry) {
    Form44* f = window();
    f->Option2->setChecked(true);
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Tesis Cinsini Seçiniz"));
    EXPECT_FALSE(f->mn_Daire->isEnabled());
    // "Diğer Tesisler" lighting: the demand is the power as typed.
    add(f, "05000", "Salon");
    EXPECT_EQ(items(f).value(0), QStringLiteral("Salon İsimli Aydınlatma Tesisatı'nın Kurulu Gücü 05000 Watt ve "
                                                "Eşzamanlılık katsayısı %100 ve Salon Talep Gücü 05000 Watt'tır. "));
    // After the lighting entry Option6 locks, Option7 is selected and Combo4 switches to its
    // sockets tariff.
    EXPECT_FALSE(f->Option6->isEnabled());
    EXPECT_TRUE(f->Option7->isChecked());
    EXPECT_EQ(f->Combo4->currentText(), QStringLiteral("Tüm Yapılarda"));
    add(f, "12000", "Prizler");  // S 15000 VA: 10000 + 2500, times 0.8
    EXPECT_TRUE(items(f).value(1).endsWith(QStringLiteral("%50 ve Prizler Talep Gücü 10000 Watt'tır. ")));
    EXPECT_TRUE(f->Option8->isChecked());
    EXPECT_EQ(f->Combo4->currentText(), QStringLiteral("Diğer Tesisler"));
    // With Option8 and "Diğer Tesisler" the tick writes %55 as the rule. Combo4 index 1 changes
    // the rule to %85.
    f->Timer1->tick();
    EXPECT_EQ(f->Text3->text(), QStringLiteral("%55"));
    f->Combo4->setCurrentIndex(1);
    f->Timer1->tick();
    EXPECT_EQ(f->Text3->text(), QStringLiteral("%85"));
    add(f, "1000", "Lift");
    // 1000 W x 0.85 = 850 W.
    EXPECT_TRUE(items(f).value(2).endsWith(QStringLiteral("%85 ve Lift Talep Gücü 850 Watt'tır. ")));
    EXPECT_TRUE(f->Option9->isChecked());
    for (int i = 0; i < 3; ++i)
        add(f, "700", "Motor");
    EXPECT_EQ(f->List1->count(), 6);
    // Installed: 5000 + 12000 + 1000 + 3 x 700 = 20100 W. Demand: 5000 + 10000 + 850 + 2100 =
    // 17950 W. TF = 17950 / 20100 = 0.893 to three places, and S = 17950 / 0.8 = 22437.5 VA.
    EXPECT_EQ(totals(f), QStringList({"20100", "17950", "0.893", "22437.5"}));
    // Choosing "Konut" empties the facility schedule.
    f->Option1->setChecked(true);
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_EQ(totals(f), QStringList({"", "", "", ""}));
    EXPECT_TRUE(f->Option6->isEnabled());
    // Switching back also unlocks Option6 and restores buildingType, so a new dwelling schedule
    // can start.
    EXPECT_EQ(f->buildingType, QStringLiteral("Konut"));
}

// At cos 1, 60000 W is 60 kVA. The first 50 kVA at 40 % gives 20000 W, the remaining 10 kVA at 20
// % gives 2000 W, so the demand is 22000 W.
TEST(Form44, HospitalLightingAboveItsFirstTier) {
    Form44* f = window();
    f->Option2->setChecked(true);
    f->Combo3->setCurrentIndex(0);  // 1.00
    f->Combo4->setCurrentIndex(0);  // Hastaneler
    add(f, "60000", "Koğuş");
    EXPECT_TRUE(items(f).value(0).endsWith(QStringLiteral("İlk 50 kVA %40, Kalan Yük %20 ve Koğuş Talep Gücü 22000 "
                                                          "Watt'tır. ")));
}

// A press that fails leaves the schedule exactly as it was.
TEST(Form44, FailedEntryChangesNothing) {
    struct Case {
        const char* what;
        bool facility;
        const char* power;
        int cosIndex;
    } cases[] = {
        {"empty power", false, "", 20},
        {"first entry of 0 W", false, "0", 20},
        {"dwelling entry at cos phi 0", false, "1000", 100},
        {"facility entry at cos phi 0", true, "1000", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Registry::reset();
        dialogs().reset();
        Form44* f = window();
        if (c.facility)
            f->Option2->setChecked(true);
        f->Combo3->setCurrentIndex(c.cosIndex);
        wh::type(f->Text1, c.power);
        // Text2 starts empty in every case, and it is the box expected to turn red.
        f->Text2->clear();
        bool red = false;
        dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text2); };
        ui::press(f->Command1);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, kWarning);
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_TRUE(red);
        EXPECT_TRUE(wh::isWindowColour(f->Text2));
        EXPECT_EQ(f->List1->count(), 0);
        EXPECT_EQ(totals(f), QStringList({"", "", "", ""}));
        // Neither the flat counter nor the lighting counter moved, so a later entry still counts
        // as the first.
        EXPECT_EQ(f->flatsAdded + f->lightingCount, 0);
        EXPECT_TRUE(f->Option10->isEnabled());
        EXPECT_TRUE(f->Option11->isEnabled());
        EXPECT_TRUE(f->Option11->isChecked());
        EXPECT_TRUE(f->Option6->isEnabled());
        EXPECT_TRUE(f->Combo1->isEnabled());
        EXPECT_FALSE(f->Command8->isEnabled());
        // Text1 keeps what was typed, so the user can correct the entry instead of retyping it.
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(c.power));
    }
}

// The item with a 300-character name is wider than the list. After Command5 clears the list,
// maxItemWidth and the horizontal extent stay at that width, even when a narrow item follows.
TEST(Form44, ClearKeepsTheWidestExtentSeen) {
    Form44* f = window();
    f->Option4->setChecked(true);
    add(f, "100", QString(300, QLatin1Char('x')).toLatin1().constData());
    const int widest = f->maxItemWidth;
    EXPECT_GT(widest, f->List1->viewport()->width());
    EXPECT_EQ(f->List1->horizontalExtent(), widest);
    ui::press(f->Command5);
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_FALSE(f->Command8->isEnabled());
    EXPECT_FALSE(f->Command6->isEnabled());
    EXPECT_TRUE(f->Option3->isChecked());
    f->Option4->setChecked(true);
    add(f, "100", "k");
    EXPECT_EQ(f->maxItemWidth, widest);
    EXPECT_EQ(f->List1->horizontalExtent(), widest);
    // Events are processed so the scroll bar takes up the extent before its maximum is read.
    testing_support::processEvents();
    EXPECT_GE(f->List1->horizontalScrollBar()->maximum(), widest - f->List1->viewport()->width());
}

// A flat wider than the list gives it a horizontal scroll bar; clearing the
// list must leave a program that settles, not one whose list lays itself out
// again for ever.
TEST(Form44, ClearingAWideScheduleLeavesTheProgramIdle) {
    Form44* f = window();
    // Class index 0 adds the long double-diversity sentence, so a single 10000 W flat is enough to
    // exceed the viewport.
    ASSERT_EQ(f->Combo1->currentIndex(), 0);
    add(f, "10000");
    ASSERT_EQ(f->List1->count(), 1);
    const int widest = f->maxItemWidth;
    ASSERT_GT(widest, f->List1->viewport()->width());

    // runEventLoop runs the loop for the given number of milliseconds and reports whether it
    // settled. The failure message shows the busy events, the CPU time and when it returned.
    const testing_support::LoopRun wide = testing_support::runEventLoop(300);
    EXPECT_TRUE(wide.idle()) << wide.busyEvents << " events, " << wide.busyCpuMs << " ms busy, back after " << wide.elapsedMs << " ms";
    EXPECT_GE(f->List1->horizontalScrollBar()->maximum(), widest - f->List1->viewport()->width());

    // Clearing a list that had a horizontal scroll bar is the case that must also settle.
    ui::press(f->Command5);
    const testing_support::LoopRun cleared = testing_support::runEventLoop(1000);
    EXPECT_TRUE(cleared.idle()) << cleared.busyEvents << " events, " << cleared.busyCpuMs << " ms busy, back after " << cleared.elapsedMs << " ms";

    // A narrow item after the clear still scrolls to the widest width seen.
    f->Option4->setChecked(true);
    add(f, "100", "k");
    const testing_support::LoopRun narrow = testing_support::runEventLoop(300);
    EXPECT_TRUE(narrow.idle()) << narrow.busyEvents << " events, " << narrow.busyCpuMs << " ms busy, back after " << narrow.elapsedMs << " ms";
    EXPECT_GE(f->List1->horizontalScrollBar()->maximum(), widest - f->List1->viewport()->width());
}

TEST(Form44, NoteCosineBoxAndConverterMenu) {
    Form44* f = window();
    // Command7 shows the information note. mn_cos reports the selected cosine.
    ui::press(f->Command7);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Hesaplanan Görünür Güç değerine göre Minimum")));
    EXPECT_TRUE(dialogs().last().text.endsWith(QStringLiteral("doğru seçimi yapınız...")));
    f->mn_cos->trigger();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇLAR"));
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Seçilen Cosinüs Değeri  0.80\n")));
    wh::checkConverterMenu({{f->mn_guc, 5}}, f->Command4);
}

// mn_Daire opens Form45. Closing Form44 with Command4 hides both windows and shows Form1.
TEST(Form44, ReturnHidesTheDwellingWindowWithoutHandingAFlatOver) {
    Form44* f = window();
    f->mn_Daire->trigger();
    auto* flat = ui::form<Form45>();
    EXPECT_TRUE(flat->isVisible());
    ui::press(f->Command4);
    EXPECT_FALSE(flat->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    // Both inputs stay empty, so closing Form44 did not run Form45's hand-off into them.
    EXPECT_EQ(f->Text1->text(), QString());  // not handed over
    EXPECT_EQ(f->Text2->text(), QString());
}

// The totals are shown from their first digit, as every result box is.
TEST(Form44, TotalsShowTheirFirstDigit) {
    Form44* f = window();
    f->Combo1->setCurrentIndex(1);
    f->Option10->setChecked(true);
    // Class "3 - 5" at 45 % turns this power into twelve-digit totals, longer than the boxes.
    add(f, "123456789012.345");
    for (QLineEdit* box : {f->Text4, f->Text5, f->Text6, f->Text7}) {
        EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
        // Cursor position 0 keeps the start of the number in view instead of its end.
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    }
}

TEST(Form44, GeneratorHandOff) {
    // Skips the test unless Form34 is registered.
    SKIP_UNLESS_REGISTERED("Form34");
    Form44* f = window();
    f->Combo1->setCurrentIndex(1);
    f->Option10->setChecked(true);
    for (int i = 0; i < 3; ++i)
        add(f, "10000");
    // Three flats of 10000 W at 45 % give S = 13500 / 0.80 = 16875 VA.
    ASSERT_EQ(f->Text7->text(), QStringLiteral("16875"));
    ui::press(f->Command6);
    ui::Form* gen = ui::form("Form34");
    EXPECT_TRUE(gen->isVisible());
    EXPECT_EQ(gen->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
    // Form34 receives the apparent power divided by 1000: 16875 / 1000 = 16.875.
    EXPECT_EQ(gen->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("16.875"));
    EXPECT_EQ(gen->findChild<QLineEdit*>("Text1")->cursorPosition(), 0);  // shown from its first digit
    // Command6 opens Form34 with its first tab, Command11 shown and Command2 hidden.
    EXPECT_FALSE(gen->findChild<QAbstractButton*>("Command11")->isHidden());
    EXPECT_TRUE(gen->findChild<QAbstractButton*>("Command2")->isHidden());
    // Closing Form44 also hides the generator window.
    ui::press(f->Command4);
    EXPECT_FALSE(gen->isVisible());
}

TEST(Form44, SimultaneityTableInTheViewer) {
    SKIP_UNLESS_REGISTERED("Form35");
    Form44* f = window();
    f->Option4->setChecked(true);
    f->Timer1->tick();
    // Whatever panel the viewer showed before.
    ShowViewerPanel(QStringLiteral("Frame3"), 3000, 4000, QStringLiteral("x"));
    ui::press(f->Command2);
    ui::Form* viewer = ui::form("Form35");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Eşzamanlılık Katsayıları Tablosu"));
    // The size is given in twips and converted by ui::tw.
    EXPECT_EQ(viewer->frameGeometry().size(), QSize(ui::tw(9240), ui::tw(6675)));
    // Only Image2 may be shown among the viewer's panels.
    EXPECT_EQ(wh::shownAmong(viewer, {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Image1", "Image2", "Image3",
                                      "Image4"}),
              QSet<QString>{QStringLiteral("Image2")});
    ui::press(f->Command4);
    EXPECT_FALSE(viewer->isVisible());
}

TEST(Form44, OpensFromTheMainMenuAndReturns) {
    // Command20 on the main window opens Form44 and hides Form1. Command4 reverses both.
    ui::Form* f = wh::openFromMainMenu("Command20", "Form44");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    ui::press(wh::buttonOf("Form44", "Command4"));
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
}

} // namespace
