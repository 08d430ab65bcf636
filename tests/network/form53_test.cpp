/*
 * Tests for the Form53 bar calculation window, driven through its controls. Each test gets the
 * window from window(). calculate sets every choice in a fixed order and presses Command1, and
 * results reads the eight output boxes in a fixed order so whole rows can be compared at once.
 * Shared state is the window registry and the dialog recorder returned by dialogs(): tests read
 * its boxes list and reset it between steps, so counts like boxes.size() only cover what happened
 * since the last reset. Later tests cover the menu bar, the companion windows Form10, Form12 and
 * Form28, and the input-box equivalents behind the menu items.
 */
#include "network/Form53.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTabWidget>

namespace {

using testing_support::dialogs;

// Every test fetches the window through this helper; AFailedCalculation calls ui::Registry::reset
// and dialogs().reset before each call so every case starts from the untouched state it asserts
// on.
Form53* window() { return wh::openShown<Form53>(); }

// Maps a bar count to its radio button: 1 to Option5, 2 to Option6, 3 to Option7, 4 to Option8.
QRadioButton* barOption(Form53* f, int bars) {
    QRadioButton* options[] = {f->Option5, f->Option6, f->Option7, f->Option8};
    // Precondition: bars is 1 to 4; the array has no other entries, so any other value reads out
    // of bounds.
    return options[bars - 1];
}

// Chooses metal, finish, size and bar count, types length and price, presses "Hesapla".
void calculate(Form53* f, bool copper, bool painted, const char* size, int bars, const char* length = "1",
               const char* price = "1") {
    // The metal is pressed first because a metal change refills Combo1 and resets it to its first
    // size; picking the size before the metal would lose it.
    ui::press(copper ? f->Option1 : f->Option2);
    ui::press(painted ? f->Option3 : f->Option4);
    // findText returns -1 for a size that is not in the current metal's list.
    f->Combo1->setCurrentIndex(f->Combo1->findText(QString::fromLatin1(size)));
    // ASSERT in a void helper returns only from calculate, so the calling test goes on and fails
    // on its own expectations.
    ASSERT_GE(f->Combo1->currentIndex(), 0) << size;
    ui::press(barOption(f, bars));
    wh::type(f->Text4, length);
    wh::type(f->Text6, price);
    ui::press(f->Command1);
}

// The order matches Case::shown below; the input boxes Text4 and Text6 are left out.
QStringList results(Form53* f) {
    QStringList r;
    for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text5, f->Text7, f->Text8, f->Text9, f->Text10})
        r << b->text();
    return r;
}

// Pins the state a fresh window shows, which the clear and warning tests compare against.
TEST(Form53, OpensWithCopperPaintedSmallestSizeAndOneBar) {
    Form53* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Bara Hesaplama"));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_TRUE(f->Option5->isChecked());
    EXPECT_EQ(f->BarCount, 1);
    EXPECT_EQ(f->Combo1->count(), 23);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("12x2"));
    EXPECT_FALSE(f->Combo1->isEditable());
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("1"));
    // No result box holds text before the first calculation.
    EXPECT_EQ(results(f), QStringList(8, QString()));
    for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text5, f->Text7, f->Text8, f->Text9, f->Text10})
        EXPECT_TRUE(b->isReadOnly());
    EXPECT_TRUE(f->Option7->isEnabled());
    EXPECT_TRUE(f->Option8->isEnabled());
    // Command1 calculates and Command2 clears, so these fix which buttons take the default and
    // cancel roles.
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
    EXPECT_EQ(f->Image8->text(), QStringLiteral("Ω"));
}

// Each row sets every choice, so a row depends on no earlier row even though one window is reused.
TEST(Form53, WorkedExamplesThroughTheControls) {
    struct Case {
        bool copper, painted;
        const char* size;
        int bars;
        const char *length, *price;
        QStringList shown;  // Text1, Text2, Text3, Text5, Text7, Text8, Text9, Text10
    };
    // Trace of the second row: copper 12x2 is 24 mm², 24 x 0.001 x 8.9 = 0.2136 kg/m shown as
    // 0.21, and 1 / 24 x 0.0178 = 0.000741666667 Ω. Text8 and Text9 are Text5 and Text7 times the
    // bar count, for example 14.24 x 4 = 56.96. The last row, length 0, keeps section, kg/m and
    // current and zeroes every total.
    const Case cases[] = {
        {true, true, "40x10", 2, "3", "250", {"400", "3.56", "1500", "10.68", "2670", "21.36", "5340", "0.0001335"}},
        {true, true, "12x2", 1, "1", "1", {"24", "0.21", "125", "0.21", "0.21", "0.21", "0.21", "0.000741666667"}},
        {true, true, "160x10", 4, "1", "1", {"1600", "14.24", "7800", "14.24", "14.24", "56.96", "56.96", "1.1125E-05"}},
        {false, true, "12x2", 2, "1", "1", {"24", "0.0648", "170", "0.06", "0.06", "0.12", "0.12", "0.0011875"}},
        {false, false, "12x2", 1, "1", "1", {"24", "0.06", "75", "0.06", "0.06", "0.06", "0.06", "0.0011875"}},
        {false, true, "15x3", 1, "1", "1", {"45", "0.122", "140", "0.12", "0.12", "0.12", "0.12", "0.000633333333"}},
        {false, true, "25x3", 1, "1", "1", {"75", "0.202", "230", "0.2", "0.2", "0.2", "0.2", "0.00038"}},
        {false, false, "30x5", 2, "1", "1", {"150", "0.4", "475", "0.4", "0.4", "0.8", "0.8", "0.00019"}},
        {false, false, "160x15", 4, "1", "1", {"2400", "6.48", "5950", "6.48", "6.48", "25.92", "25.92", "1.1875E-05"}},
        {false, true, "60x5", 3, "1", "1", {"300", "0.81", "1570", "0.81", "0.81", "2.43", "2.43", "9.5E-05"}},
        {true, false, "40x10", 1, "0", "7", {"400", "3.56", "750", "0", "0", "0", "0", "0"}},
    };
    // One window serves all rows, so a failure can leave state that shows up in a later row;
    // SCOPED_TRACE names the size.
    Form53* f = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        calculate(f, c.copper, c.painted, c.size, c.bars, c.length, c.price);
        EXPECT_EQ(results(f), c.shown);
    }
    // None of these inputs may raise a warning box.
    EXPECT_TRUE(dialogs().boxes.empty());
}

// "I" is chosen before the current is written; "III" and "IIII" are enabled
// before it for sizes with four bars and disabled only after it otherwise.
TEST(Form53, RowStepKeepsTheOrderOfItsOptionChanges) {
    Form53* f = window();
    struct Seen { bool oneSelected; bool threeEnabled; int barCount; };
    std::vector<Seen> seen;
    // Records the option state at the moment the current is written into Text3; each calculation
    // is expected to change Text3 once.
    QObject::connect(f->Text3, &QLineEdit::textChanged, f, [&] {
        seen.push_back({f->Option5->isChecked(), f->Option7->isEnabled(), f->BarCount});
    });

    // Three bars are not offered for copper 12x2, so the calculation falls back to one bar.
    calculate(f, true, false, "12x2", 3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].oneSelected);
    EXPECT_TRUE(seen[0].threeEnabled);  // still enabled while the current is written
    EXPECT_EQ(seen[0].barCount, 1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("110"));
    // Equal weights mean the total was taken for a single bar.
    EXPECT_EQ(f->Text8->text(), f->Text5->text());
    EXPECT_FALSE(f->Option7->isEnabled());
    EXPECT_FALSE(f->Option8->isEnabled());

    // Two bars are still accepted for 40x5, and three and four stay disabled.
    calculate(f, true, false, "40x5", 2);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("900"));
    EXPECT_FALSE(f->Option7->isEnabled());

    // Cleared so the next check sees only the 40x10 calculation.
    seen.clear();
    calculate(f, true, false, "40x10", 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].threeEnabled);  // enabled before the current is written
    EXPECT_EQ(f->Text3->text(), QStringLiteral("1350"));
    EXPECT_TRUE(f->Option8->isEnabled());

    // Four bars are now offered. For copper unpainted 40x10 the current is 750 A for one bar, 1350
    // A for two and 2500 A for four.
    ui::press(f->Option8);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("2500"));
    EXPECT_EQ(f->Text8->text(), QStringLiteral("14.24"));  // 3.56 x 4
    EXPECT_EQ(f->Text5->text(), QStringLiteral("3.56"));
}

TEST(Form53, DisabledBarCountsSurviveClearMetalChangeAndReturn) {
    Form53* f = window();
    // Aluminium 40x5 does not offer four bars: the choice falls back to one bar and the current is
    // that of one bar.
    calculate(f, false, true, "40x5", 4);
    EXPECT_TRUE(f->Option5->isChecked());
    EXPECT_EQ(f->Text3->text(), QStringLiteral("435"));
    EXPECT_EQ(f->BarCount, 1);
    // Clear, a metal change and leaving through Command3 each keep three and four bars disabled.
    ui::press(f->Command2);
    EXPECT_FALSE(f->Option7->isEnabled());
    ui::press(f->Option1);
    EXPECT_FALSE(f->Option8->isEnabled());
    ui::press(f->Command3);
    // Reopening from Form1's Command8 brings back the same window with its options as they were
    // left.
    wh::openFromMainMenu("Command8", "Form53");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Option7->isEnabled());
    EXPECT_FALSE(f->Option8->isEnabled());
    EXPECT_TRUE(f->Option1->isChecked());

    // Next, a size with four bars enables them again, whatever the metal.
    calculate(f, false, true, "40x10", 1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("635"));
    EXPECT_TRUE(f->Option7->isEnabled());
    ui::press(f->Option8);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("2140"));
}

// A metal change keeps finish and bar count but refills the size list and empties the results.
TEST(Form53, MetalChangeRefillsTheListAndKeepsTheOtherChoices) {
    Form53* f = window();
    calculate(f, true, false, "120x10", 2, "2", "3");
    // With copper, 120x10 sits at index 21.
    EXPECT_EQ(f->Combo1->currentIndex(), 21);
    ui::press(f->Option2);
    // The aluminium list is longer, so the same index names another size.
    EXPECT_EQ(f->Combo1->count(), 26);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("12x2"));
    EXPECT_EQ(f->Combo1->itemText(21), QStringLiteral("100x15"));
    EXPECT_TRUE(f->Option4->isChecked());
    EXPECT_TRUE(f->Option6->isChecked());
    EXPECT_EQ(f->BarCount, 2);
    // The price box now names another metal: the copper results go.
    EXPECT_EQ(results(f), QStringList(8, QString()));
}

// The metal renames the price box ("Bakır kg Fiyatı", "Alüminyum kg
// Fiyatı") and the resistance box: no result of the other metal stands, and
// the resistance caption names the metal chosen at once; length and price
// stay as typed. A finish or a bar count renames nothing: the results
// stand. Worked by hand, two painted bars 40x10 of 3 m at 250 TL/kg, section
// 400 mm²: copper 400 x 0.001 x 8.9 = 3.56 kg/m, 1500 A, 3.56 x 3 = 10.68 kg,
// 10.68 x 250 = 2670 TL, two bars 21.36 kg and 5340 TL, 3 / 400 x 0.0178 =
// 0.0001335 Ω; aluminium 400 x 0.001 x 2.7 = 1.08 kg/m, 1140 A,
// 1.08 x 3 = 3.24 kg, 3.24 x 250 = 810 TL, two bars 6.48 kg and 1620 TL,
// 3 / 400 x 0.0285 = 0.00021375 Ω.
TEST(Form53, TheMetalEmptiesTheResultsAndKeepsLengthAndPrice) {
    const QStringList copper = {"400", "3.56", "1500", "10.68", "2670", "21.36", "5340", "0.0001335"};
    const QStringList aluminium = {"400", "1.08", "1140", "3.24", "810", "6.48", "1620", "0.00021375"};
    Form53* f = window();
    calculate(f, true, true, "40x10", 2, "3", "250");
    ASSERT_EQ(results(f), copper);
    const struct {
        QRadioButton* metal;
        const char* price;
        // A reference member: copper and aluminium above outlive steps, so the references stay
        // valid through the loop.
        const QStringList& next;
        const char* resistance;
    } steps[] = {
        {f->Option2, "Alüminyum kg Fiyatı", aluminium, "1 Adet Alüminyum Baranın Direnci"},
        {f->Option1, "Bakır kg Fiyatı", copper, "1 Adet Bakır Baranın Direnci"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.price);
        ui::press(s.metal);
        EXPECT_EQ(f->Label13->text(), QString::fromUtf8(s.price));
        EXPECT_EQ(results(f), QStringList(8, QString()));
        EXPECT_EQ(f->Label21->text(), QString::fromUtf8(s.resistance));
        EXPECT_EQ(wh::texts({f->Text4, f->Text6}), QStringList({"3", "250"}));
        EXPECT_TRUE(f->Option3->isChecked());
        EXPECT_TRUE(f->Option6->isChecked());
        // The metal change has reset the list to its first size, so 40x10 is picked again before
        // calculating.
        f->Combo1->setCurrentIndex(f->Combo1->findText(QStringLiteral("40x10")));
        ui::press(f->Command1);
        EXPECT_EQ(results(f), s.next);
        EXPECT_EQ(f->Label21->text(), QString::fromUtf8(s.resistance));
        // Finish and bar-count presses must leave both the results and the resistance caption as
        // they are.
        for (QRadioButton* other : {f->Option4, f->Option5, f->Option3, f->Option6}) {
            ui::press(other);
            EXPECT_EQ(results(f), s.next) << other->objectName().toStdString();
            EXPECT_EQ(f->Label21->text(), QString::fromUtf8(s.resistance));
        }
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The price caption and the resistance caption name their boxes by the
// metal chosen: both change with the metal option, and a calculation
// changes neither.
TEST(Form53, CaptionsNameTheMetalOfWhatTheyDescribe) {
    const QString copperPrice = QStringLiteral("Bakır kg Fiyatı"), aluminiumPrice = QStringLiteral("Alüminyum kg Fiyatı");
    const QString copperBar = QStringLiteral("1 Adet Bakır Baranın Direnci"),
                  aluminiumBar = QStringLiteral("1 Adet Alüminyum Baranın Direnci");
    Form53* f = window();
    // 40x5 is only used to get copper results before the metal switch.
    calculate(f, true, true, "40x5", 1);
    EXPECT_EQ(f->Label13->text(), copperPrice);
    EXPECT_EQ(f->Label21->text(), copperBar);
    ui::press(f->Option2);
    EXPECT_EQ(f->Label13->text(), aluminiumPrice);
    EXPECT_EQ(f->Label21->text(), aluminiumBar);
    // The size was reset by the switch, so this computes aluminium 12x2, the value checked two
    // lines below.
    ui::press(f->Command1);
    EXPECT_EQ(f->Label21->text(), aluminiumBar);
    EXPECT_EQ(f->Text10->text(), QStringLiteral("0.0011875"));  // 12x2 of aluminium
    ui::press(f->Option1);
    EXPECT_EQ(f->Label13->text(), copperPrice);
    EXPECT_EQ(f->Label21->text(), copperBar);
    EXPECT_EQ(f->Text10->text(), QString());  // the aluminium resistance went with the metal
    ui::press(f->Command1);
    EXPECT_EQ(f->Label21->text(), copperBar);
}

TEST(Form53, ClearEmptiesResultsAndPutsBackLengthAndPrice) {
    Form53* f = window();
    // Clear must reset length and price to 1 but keep size and bar count.
    calculate(f, true, true, "50x10", 3, "4", "9");
    ui::press(f->Command2);
    EXPECT_EQ(results(f), QStringList(8, QString()));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("50x10"));
    EXPECT_TRUE(f->Option7->isChecked());
    EXPECT_EQ(f->BarCount, 3);
}

// The resistance caption names its box, as the price caption does: "Temizle"
// empties the resistance as a fresh window shows it, and both captions keep
// naming the metal still chosen.
TEST(Form53, ClearKeepsTheCaptionsOfTheMetalChosen) {
    Form53* f = window();
    // Snapshot of the resistance box before any calculation, compared after Clear.
    const testing_support::Shown fresh = testing_support::shown({f->Text10});
    calculate(f, false, true, "40x5", 1);
    ASSERT_EQ(f->Text10->text(), QStringLiteral("0.0001425"));  // 40 x 5 = 200 mm², 1 m / 200 x 0.0285 Ω
    ui::press(f->Command2);
    EXPECT_EQ(testing_support::shown({f->Text10}), fresh);
    EXPECT_EQ(f->Label21->text(), QStringLiteral("1 Adet Alüminyum Baranın Direnci"));
    EXPECT_EQ(f->Label13->text(), QStringLiteral("Alüminyum kg Fiyatı"));
    EXPECT_TRUE(f->Option2->isChecked());

    // With copper chosen the captions read as on the fresh window throughout.
    calculate(f, true, true, "40x5", 1);
    ui::press(f->Command2);
    EXPECT_EQ(f->Label21->text(), QStringLiteral("1 Adet Bakır Baranın Direnci"));
    EXPECT_EQ(f->Label13->text(), QStringLiteral("Bakır kg Fiyatı"));
}

// A calculation that ends in a warning leaves no result beside it: while
// the warning is open and after it every result box is empty and the
// resistance caption reads as on a fresh window; length and price stay as
// typed; the next good calculation computes as ever. Worked by hand, two
// painted copper bars 40x10 of 3 m at 250 TL/kg: section 400 mm², weight
// 400 x 0.001 x 8.9 = 3.56 kg/m, 1500 A from the catalogue, 3.56 x 3 =
// 10.68 kg costing 10.68 x 250 = 2670 TL, for two bars 21.36 kg and 5340 TL,
// resistance 3 / 400 x 0.0178 = 0.0001335 Ω.
TEST(Form53, AFailedCalculationLeavesNoResultOfEarlierInputs) {
    struct Case {
        const char *length, *price;
        bool lengthRed, priceRed;
    };
    // The lone point leaves neither box marked red and still raises the warning; an empty box is
    // marked red.
    const Case cases[] = {{"", "250", true, false}, {".", "250", false, false}, {"3", "", false, true},
                          {"", "", true, true}};
    const QStringList worked = {"400", "3.56", "1500", "10.68", "2670", "21.36", "5340", "0.0001335"};
    const QString aluminiumBar = QStringLiteral("1 Adet Alüminyum Baranın Direnci");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + "/" + c.price);
        // Each case starts from a reset registry and recorder, so the box count below covers only
        // this case.
        ui::Registry::reset();
        dialogs().reset();
        Form53* f = window();
        const auto shownResults = [&] {
            return testing_support::shown({f->Text1, f->Text2, f->Text3, f->Text5, f->Text7, f->Text8, f->Text9, f->Text10});
        };
        const testing_support::Shown fresh = shownResults();
        ASSERT_EQ(fresh.texts, QStringList(8, QString()));
        calculate(f, true, true, "40x10", 2, "3", "250");
        ASSERT_EQ(results(f), worked);
        // The resistance caption names the box by the metal chosen, also
        // beside the warning.
        ui::press(f->Option2);
        // After the switch the list holds aluminium sizes, so calculate picks 40x10 from it.
        calculate(f, false, true, "40x10", 2, "3", "250");
        ASSERT_EQ(f->Label21->text(), aluminiumBar);
        // Cleared so the only box counted is the warning.
        dialogs().reset();
        wh::type(f->Text4, c.length);
        wh::type(f->Text6, c.price);
        // The first lambda checks the results and the caption; the second checks the red marking
        // of the two inputs.
        testing_support::expectWarned(
            f->Command1, "DEĞERLERİ GİRİNİZ VE BARA KESİTİNİ SEÇİNİZ...",
            [&] {
                EXPECT_EQ(shownResults(), fresh);
                EXPECT_EQ(f->Label21->text(), aluminiumBar);
            },
            [&] {
                EXPECT_EQ(wh::isRed(f->Text4), c.lengthRed);
                EXPECT_EQ(wh::isRed(f->Text6), c.priceRed);
            });
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
        // After the warning both inputs are back to the window colour.
        EXPECT_TRUE(wh::isWindowColour(f->Text4));
        EXPECT_TRUE(wh::isWindowColour(f->Text6));
        EXPECT_EQ(f->Text4->text(), QString::fromLatin1(c.length));
        EXPECT_EQ(f->Text6->text(), QString::fromLatin1(c.price));
        EXPECT_EQ(f->Label21->text(), aluminiumBar);

        calculate(f, true, true, "40x10", 2, "3", "250");
        // Still one box: the good calculation raised no warning of its own.
        EXPECT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(results(f), worked);
    }
}

TEST(Form53, WithoutASelectedSize) {
    Form53* f = window();
    // After "Temizle" nothing is there to compute from.
    ui::press(f->Command2);
    // Index -1 leaves Combo1 with no current item.
    f->Combo1->setCurrentIndex(-1);
    ui::press(f->Command1);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(results(f), QStringList(8, QString()));
    EXPECT_TRUE(wh::isWindowColour(f->Text4));

    // With earlier results the totals are computed again from them.
    dialogs().reset();
    calculate(f, true, true, "40x10", 2, "3", "250");
    f->Combo1->setCurrentIndex(-1);
    wh::type(f->Text4, "1");
    ui::press(f->Command1);
    EXPECT_TRUE(dialogs().boxes.empty());
    // Trace: the section, kg/m and current of 40x10 stay; 3.56 x 1 = 3.56 kg, 3.56 x 250 = 890 TL,
    // for two bars 7.12 kg and 1780 TL, and 1 / 400 x 0.0178 = 4.45E-05 Ω.
    EXPECT_EQ(results(f), (QStringList{"400", "3.56", "1500", "3.56", "890", "7.12", "1780", "4.45E-05"}));
}

TEST(Form53, NoteShowsItsFourLines) {
    Form53* f = window();
    // Command4 shows one information box with the fixed text below.
    ui::press(f->Command4);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Information);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Programda Kullanılan Değerler:\nÇevre Sıcaklığı 25 °C\n"
                                                    "Isınma 30 °C\nDevamlı Yüklenme Akımı (A) - 50 Hz A.C."));
}

TEST(Form53, KeyFiltersOnLengthAndPrice) {
    Form53* f = window();
    for (QLineEdit* box : {f->Text4, f->Text6}) {
        // A typed comma is expected to appear as a point.
        wh::type(box, "12,5");
        EXPECT_EQ(box->text(), QStringLiteral("12.5"));
        // A typed minus is expected to appear as a point, giving ".3".
        wh::type(box, "-3");
        EXPECT_EQ(box->text(), QStringLiteral(".3"));
    }
}

TEST(Form53, OpensFromTheMainMenuAndReturnsClosingItsCompanionsInOrder) {
    // Form1's Command8 opens Form53 and hides Form1; the button itself stays enabled.
    Form53* f = static_cast<Form53*>(wh::openFromMainMenu("Command8", "Form53"));
    EXPECT_TRUE(wh::buttonOf("Form1", "Command8")->isEnabled());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());

    // Opens the three companion windows so that Command3 has windows to close.
    f->mn_akım->trigger();
    f->mn_agırlık->trigger();
    f->mn_DirSıcak->trigger();
    QStringList closed;
    // Records the order in which the companions' return buttons are clicked while Command3 runs.
    for (auto [window, button] : {std::pair{"Form10", "Command2"}, std::pair{"Form12", "Command2"},
                                  std::pair{"Form28", "Command4"}})
        QObject::connect(wh::buttonOf(window, button), &QAbstractButton::clicked, f,
                         [&closed, w = QString::fromLatin1(window)] { closed << w; });
    ui::press(f->Command3);
    // Command3 closes Form10, then Form12, then Form28.
    EXPECT_EQ(closed, (QStringList{"Form10", "Form12", "Form28"}));
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
    for (const char* w : {"Form10", "Form12", "Form28"})
        EXPECT_FALSE(ui::form(w)->isVisible()) << w;
}

TEST(Form53, ReturnLoadsCompanionsNeverOpenedAndLeavesThemHidden) {
    Form53* f = window();
    // Command3 loads each companion even when it was never opened and does not show it.
    ui::press(f->Command3);
    for (const char* w : {"Form10", "Form12", "Form28"}) {
        EXPECT_TRUE(ui::Registry::isLoaded(w)) << w;
        EXPECT_FALSE(ui::form(w)->isVisible()) << w;
    }
}

// Checks the captions of the menu bar and of each submenu, then what each opener shows.
TEST(Form53, MenuTreeAndCompanionOpeners) {
    Form53* f = window();
    QStringList bar;
    for (QAction* a : f->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç", "Birimler Arası Çevirimi Aç",
                                "Ek Hesaplamalar"}));
    auto captions = [](QMenu* m) {
        QStringList c;
        for (QAction* a : m->actions())
            c << a->text();
        return c;
    };
    EXPECT_EQ(captions(f->aaa), (QStringList{"Ağırlık Hesaplama", "Bakır Alüminyum Dönüşümleri",
                                             "İletkenlerin Direnç Değerlerinin Sıcaklıkla Değişimi Bölümünü Aç"}));
    EXPECT_EQ(captions(f->asd), (QStringList{"Çap Dönüşümleri", "Ağırlık Dönüşümleri"}));
    EXPECT_EQ(captions(f->asddd),
              (QStringList{"Bakır Çapının Alüminyum Karşılığı", "Alüminyum Çapının Bakır Karşılığı"}));
    EXPECT_EQ(captions(f->asdsdas),
              (QStringList{"Bakır Ağırlığının Alüminyum Karşılığı", "Alüminyum Ağırlığının Bakır Karşılığı"}));
    EXPECT_EQ(captions(f->abc), (QStringList{"Bakırın Ağırlığını Hesaplama", "Alüminyumun Ağırlığını Hesaplama"}));

    // Each opener shows its target form on the given SSTab1 tab and keeps Form53 visible.
    struct Case { QAction* item; const char* target; int tab; };
    const Case cases[] = {{f->mn_akım, "Form10", 3}, {f->mn_uzunluk, "Form12", 0}, {f->mn_alan, "Form12", 1},
                          {f->mn_agırlık, "Form12", 3}};
    for (const Case& c : cases) {
        c.item->trigger();
        ui::Form* t = ui::form(c.target);
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(t->findChild<QTabWidget*>("SSTab1")->currentIndex(), c.tab) << c.item->objectName().toStdString();
        // On a companion opened from here only Command2 is shown, and Command1 and Command3 are
        // hidden.
        EXPECT_FALSE(wh::buttonOf(c.target, "Command2")->isHidden());
        EXPECT_TRUE(wh::buttonOf(c.target, "Command1")->isHidden());
        EXPECT_TRUE(wh::buttonOf(c.target, "Command3")->isHidden());
    }
    f->mn_DirSıcak->trigger();
    EXPECT_TRUE(ui::form("Form28")->isVisible());
    // Form28 shows Command4 in place of Command3.
    EXPECT_FALSE(wh::buttonOf("Form28", "Command4")->isHidden());
    EXPECT_TRUE(wh::buttonOf("Form28", "Command3")->isHidden());
}

TEST(Form53, EquivalentsFromTheMenu) {
    // A pointer to member lets one table cover several actions; (f->*c.item) takes that action
    // from this window.
    struct Case { QAction* Form53::*item; const char* answer; const char* prompt; const char* shown; };
    const Case cases[] = {
        {&Form53::mn_agırlıkAB, "2,5", "Alüminyumun Ağırlığını Kilogram (kg) Cinsinden Giriniz...",
         "Bakırın Ağırlığı 5.1 kg'dır..."},
        {&Form53::mn_agırlıkBA, "0.5", "Bakırın Ağırlığını Kilogram (kg) Cinsinden Giriniz...",
         "Alüminyumun Ağırlığı 0.24 kg'dır..."},
        {&Form53::mn_CAPBA, "0,25", "Bakırın Çapını Milimetre (mm) Cinsinden Giriniz...",
         "Alüminyumun Çapı 0.32 mm'dir..."},
        {&Form53::mn_CAPBA, "10", "Bakırın Çapını Milimetre (mm) Cinsinden Giriniz...", "Alüminyumun Çapı 13 mm'dir..."},
        {&Form53::mn_CAPAB, "10", "Alüminyumun Çapını Milimetre (mm) Cinsinden Giriniz...",
         "Bakırın Çapı 7.7 mm'dir..."},
    };
    Form53* f = window();
    for (const Case& c : cases) {
        dialogs().reset();
        // The queued answer is given to the input box the action opens.
        dialogs().answerInput(QString::fromUtf8(c.answer));
        (f->*c.item)->trigger();
        // Two boxes: the prompt and then the result.
        ASSERT_EQ(dialogs().boxes.size(), 2u) << c.answer;
        EXPECT_EQ(dialogs().boxes[0].text, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dialogs().last().text, QString::fromUtf8(c.shown));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
        EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Information);
    }
    // No diameter or weight is 0 or below: such an answer is refused like an
    // unreadable one, on every equivalent.
    struct Refused { QAction* Form53::*item; std::optional<QString> answer; };
    // A cancel, text that is not a number, an empty answer, a negative or a zero all end in the
    // same warning after the prompt.
    const Refused refused[] = {
        {&Form53::mn_CAPAB, std::nullopt}, {&Form53::mn_CAPAB, "abc"},      {&Form53::mn_CAPAB, ""},
        {&Form53::mn_CAPAB, "-10"},        {&Form53::mn_CAPBA, "-0,5"},     {&Form53::mn_agırlıkAB, "-2"},
        {&Form53::mn_agırlıkBA, "-0.01"},  {&Form53::mn_CAPAB, "0"},        {&Form53::mn_CAPBA, "0,0"},
        {&Form53::mn_agırlıkAB, "0"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.answer.value_or("<cancel>").toStdString());
        dialogs().reset();
        dialogs().answerInput(r.answer);
        (f->*r.item)->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ"));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
    }
}

// Worked by hand, S 10 mm² and L 100 m: copper 10 x 0.001 x 8.9 x 100 =
// 8.9 kg and 100 / 10 x 0.0178 = 0.178 Ω; aluminium 10 x 0.001 x 2.7 x 100 =
// 2.7 kg and 100 / 10 x 0.0285 = 0.285 Ω.
TEST(Form53, WeightAndResistanceFromTheMenu) {
    // Each action asks for the section first and then the length, and shows one result box.
    struct Case { QAction* Form53::*item; const char *section, *length, *shown; };
    const Case cases[] = {
        {&Form53::mn_bakıragırlık, "10", "100",
         "Bakırın Ağırlığı 8.9 kg'dır.\nEk Hesaplama:\nBakırın Direnci 0.178 Ohm'dur..."},
        {&Form53::mn_alüminyumagırlık, "10", "100",
         "Alüminyumun Ağırlığı 2.7 kg'dır.\nEk Hesaplama:\nAlüminyumun Direnci 0.285 Ohm'dur..."},
    };
    Form53* f = window();
    for (const Case& c : cases) {
        dialogs().reset();
        dialogs().answerInput(QString::fromLatin1(c.section));
        dialogs().answerInput(QString::fromLatin1(c.length));
        (f->*c.item)->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 3u);
        EXPECT_EQ(dialogs().last().text, QString::fromUtf8(c.shown));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
    }
    dialogs().reset();
    // The section question is cancelled and the length is still answered: both questions are asked
    // before the warning.
    dialogs().answerInput(std::nullopt);
    dialogs().answerInput(QStringLiteral("100"));
    f->mn_alüminyumagırlık->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 3u);
    EXPECT_EQ(dialogs().boxes[0].text, QStringLiteral("Alüminyumun Kesitini Milimetrekare (mm²) Cinsinden Giriniz..."));
    EXPECT_EQ(dialogs().boxes[1].text, QStringLiteral("Alüminyumun Uzunluğunu Metre (m) Cinsinden Giriniz..."));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));

    // A section or a length of 0 or below is no conductor: both questions,
    // then the warning.
    const std::pair<const char*, const char*> refused[] = {{"0", "100"}, {"-10", "100"}, {"10", "-100"},
                                                           {"-10", "-100"}, {"10", "0"}, {"0", "0"}};
    // Each pair still produces both questions and then the warning, so three boxes.
    for (const auto& [section, length] : refused) {
        SCOPED_TRACE(std::string(section) + " / " + length);
        dialogs().reset();
        dialogs().answerInput(QString::fromLatin1(section));
        dialogs().answerInput(QString::fromLatin1(length));
        f->mn_bakıragırlık->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 3u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ"));
    }
}

} // namespace
