/*
 * Drives the grounding calculator window through its own widgets and checks what it shows. Each
 * test opens a shown window, types into input boxes, presses a tab's calculate button and compares
 * result texts, verdict captions and box colours. It also checks the warnings recorded by the
 * shared fake-dialog recorder, which tests reset between cases. The helper foundation fills the
 * foundation tab's inputs, and verdictOf reduces a verdict label and its box to one word. Later
 * tests cover clearing, the default button per tab, the note and menu calculators, and opening
 * from and returning to the main menu.
 */
#include "protection/Form36.h"
#include "protection/companions.h"
#include "support/tinted_desktop.h"
#include "shell/Form1.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/colors.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"

#include <vector>

namespace {

using testing_support::dialogs;

// The tests read load-time defaults (Text3 "100", empty results) right after calling this, so they
// rely on each call handing back the window in its loaded state.
Form36* window() { return wh::openShown<Form36>(); }

// verdictOf compares these captions whole, so any change to the wording shown by the form makes
// every verdict read as "mixed".
const QString kSuitable = QStringLiteral("Hesaplanan Topraklama Değerinden Küçük Olduğundan Uygun");
const QString kNotSuitable = QStringLiteral("Hesaplanan Topraklama Değerinden Büyük Olduğundan Uygun Değil");

// Fills soil resistivity Text3, area Text21, strip length Text22, rod length Text23 and rod count
// Text24 in that order. The multiple Text26 keeps whatever it holds, "5" on a loaded window.
void foundation(Form36* f, const char* rho, const char* area, const char* strip, const char* rod, const char* rods) {
    wh::type(f->Text3, rho);
    wh::type(f->Text21, area);
    wh::type(f->Text22, strip);
    wh::type(f->Text23, rod);
    wh::type(f->Text24, rods);
}

// "green", "red" or "" (no verdict: empty caption, white box).
QString verdictOf(ui::Label* label, QLineEdit* box) {
    // Hidden is tested first, so a hidden label never counts as a verdict whatever its stale
    // caption or colour.
    if (label->isHidden())
        return QStringLiteral("hidden");
    // Green needs all three at once: the suitable caption, caption colour 32768 and a green box.
    // Any partial match falls through to "mixed".
    if (label->text() == kSuitable && ui::foreColor(label) == ui::vbColor(32768) && wh::isGreen(box))
        return QStringLiteral("green");
    if (label->text() == kNotSuitable && ui::foreColor(label) == ui::vbColor(255) && wh::isRed(box))
        return QStringLiteral("red");
    // "No verdict" needs both an empty caption and a box back at 0xFFFFFF. A cleared caption over
    // a still-coloured box returns "mixed".
    if (label->text().isEmpty() && ui::backColor(box) == ui::vbColor(0xFFFFFF))
        return QString();
    return QStringLiteral("mixed");
}

// On load the first of the six tabs is current, the defaults are filled in, the strip list is used
// rather than a typed diameter, the verdicts are hidden and the timer runs.
TEST(Form36, LoadsOnTheFoundationTab) {
    Form36* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Topraklama Hesaplama Bölümü"));
    EXPECT_EQ(f->SSTab1->count(), 6);
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("100"));
    EXPECT_EQ(f->Text26->text(), QStringLiteral("5"));
    EXPECT_EQ(f->Combo2->count(), 30);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("16"));
    EXPECT_EQ(f->Combo1->count(), 11);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("16 mm2 Dolu Kesit"));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    // shownAmong returns the names from the list that are visible. Only the strip-section caption
    // and list show, and the typed-diameter widgets stay hidden until Option4.
    EXPECT_EQ(wh::shownAmong(f, {"Label3", "Combo1", "Label69", "Label70", "Text32", "Image2", "Command11"}),
              (QSet<QString>{"Label3", "Combo1"}));
    for (ui::Label* l : {f->Label58, f->Label60, f->Label61, f->Label62})
        EXPECT_TRUE(l->isHidden());
    // The timer must be running from load, because the strip diameter used by the buried-conductor
    // tab is only picked up on its tick.
    EXPECT_TRUE(f->Timer1->isEnabled());
}

TEST(Form36, FoundationElectrodeWithItsChecks) {
    Form36* f = window();
    foundation(f, "100", "100", "40", "3", "4");
    ui::press(f->Command9);
    // Text25 holds Re. Text27 to Text30 hold the four limits it is judged against, laid out in the
    // worked example above the failure test.
    EXPECT_EQ(f->Text25->text(), QStringLiteral("3.784"));
    EXPECT_EQ(f->Text27->text(), QStringLiteral("0.625"));
    EXPECT_EQ(f->Text28->text(), QStringLiteral("2.875"));
    EXPECT_EQ(f->Text29->text(), QStringLiteral("1666.667"));
    EXPECT_EQ(f->Text30->text(), QStringLiteral("166.667"));
    // Re 3.784 is above the 0.625 and 2.875 limits, so those two verdicts are red. It is below
    // 1666.667 and 166.667, so those two are green.
    EXPECT_EQ(verdictOf(f->Label58, f->Text27), QStringLiteral("red"));
    EXPECT_EQ(verdictOf(f->Label60, f->Text28), QStringLiteral("red"));
    EXPECT_EQ(verdictOf(f->Label61, f->Text29), QStringLiteral("green"));
    EXPECT_EQ(verdictOf(f->Label62, f->Text30), QStringLiteral("green"));
    // A complete run raises no dialog at all.
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Checks that the verdicts judge Re against the limit values as displayed, on both sides of a
// boundary.
TEST(Form36, LimitsAreTheOnesShown) {
    Form36* f = window();
    // Re 1666.753: above the 1666.667 the 30 mA box shows.
    foundation(f, "1690800", "100", "40", "1000", "1");
    // With one 1000 m rod, Rr = 1690800/1000 = 1690.8. The strip part is far larger, so the
    // parallel result lands just over the 1666.667 limit.
    ui::press(f->Command9);
    EXPECT_EQ(f->Text25->text(), QStringLiteral("1666.753"));
    EXPECT_EQ(verdictOf(f->Label61, f->Text29), QStringLiteral("red"));
    EXPECT_EQ(verdictOf(f->Label62, f->Text30), QStringLiteral("red"));
    // Re 0.625, exactly the TT limit: no verdict, not the previous one.
    foundation(f, "16.52", "100", "40", "3", "4");
    ui::press(f->Command9);
    EXPECT_EQ(f->Text25->text(), QStringLiteral("0.625"));
    // The shown Re equals the TT limit, and the test expects this to give neither verdict. A red
    // left from the previous run would read as "red" or "mixed".
    EXPECT_EQ(verdictOf(f->Label58, f->Text27), QString());
    // TN 230/80 = 2.875 is still above Re 0.625, so that verdict turns green.
    EXPECT_EQ(verdictOf(f->Label60, f->Text28), QStringLiteral("green"));
    EXPECT_EQ(verdictOf(f->Label61, f->Text29), QStringLiteral("green"));
}

// The total a run writes before its multiple is found missing goes with it.
TEST(Form36, FoundationFailures) {
    Form36* f = window();
    // Each case empties one input, and red names the one box that must be painted while the
    // warning is open.
    struct Case { const char* strip; const char* multiple; const char* red; };
    const Case cases[] = {{"", "5", "Text22"}, {"40", "", "Text26"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        // Resetting makes the box count per case. Clearing Text25 means the check below sees
        // whether a run wrote Re and then left it in place.
        dialogs().reset();
        f->Text25->clear();
        foundation(f, "100", "100", c.strip, "3", "4");
        wh::type(f->Text26, c.multiple);
        // redWhileWarned presses the button and returns the names of the listed boxes that are red
        // while the warning is shown.
        const QStringList red =
            wh::redWhileWarned(f->Command9, {f->Text3, f->Text21, f->Text22, f->Text23, f->Text24, f->Text26});
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
        // Only the missing input is painted. The filled soil, area and rod boxes stay unpainted.
        EXPECT_EQ(red, QStringList{QString::fromLatin1(c.red)});
        // In the empty-multiple case Re is written before the missing multiple is noticed, so an
        // empty Text25 shows the failure takes it back out.
        EXPECT_EQ(f->Text25->text(), QString());
        // No verdict appears for a failed run.
        EXPECT_TRUE(f->Label58->isHidden());
    }
}

TEST(Form36, RodsSectionsPolygonAndMesh) {
    Form36* f = window();
    struct Case { QAbstractButton* button; std::vector<std::pair<QLineEdit*, const char*>> inputs;
                  std::vector<std::pair<QLineEdit*, const char*>> outputs; };
    // Cases run in order and each keeps the boxes earlier cases typed. The second rods case
    // changes only the count: 34/4 = 8.5. The second joints case halves the time, scaling each
    // result by √0.5: 35.26·0.7071 = 24.93. A time of 0 gives zeros rather than a warning.
    const Case cases[] = {
        {f->Command3, {{f->Text8, "3"}, {f->Text7, "2"}, {f->Text9, "1"}}, {{f->Text5, "34"}}},
        {f->Command3, {{f->Text9, "4"}}, {{f->Text5, "8.5"}}},
        {f->Command6, {{f->Text13, "10"}, {f->Text6, "1"}}, {{f->Text16, "35.26"}, {f->Text19, "46.2"}, {f->Text20, "58.46"}}},
        {f->Command6, {{f->Text6, "0.5"}}, {{f->Text16, "24.93"}, {f->Text19, "32.67"}, {f->Text20, "41.34"}}},
        {f->Command6, {{f->Text6, "0"}}, {{f->Text16, "0"}, {f->Text19, "0"}, {f->Text20, "0"}}},
        {f->Command5, {{f->Text17, "40"}, {f->Text18, "50"}}, {{f->Text15, "5.2"}}},
        {f->Command4, {{f->Text11, "10"}, {f->Text12, "10"}, {f->Text10, "100"}}, {{f->Text14, "5.43"}}},
    };
    for (const auto& c : cases) {
        for (const auto& [box, text] : c.inputs)
            wh::type(box, text);
        ui::press(c.button);
        for (const auto& [box, text] : c.outputs)
            EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
    }
    // None of the cases, including the zero time, raises a dialog.
    EXPECT_TRUE(dialogs().boxes.empty());
    // A mesh of no area: warned, nothing painted, the result of the last mesh gone.
    wh::type(f->Text11, "0");
    bool red = true;
    // whileOpen runs while the fake box is up, so the colours are sampled during the warning and
    // not after it closes.
    dialogs().whileOpen = [&](const testing_support::Box&) {
        red = wh::isRed(f->Text10) || wh::isRed(f->Text11) || wh::isRed(f->Text12) || wh::isRed(f->Text3);
    };
    ui::press(f->Command4);
    dialogs().whileOpen = nullptr;
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    // No input, not even the soil box shared by all tabs, is painted for this warning.
    EXPECT_FALSE(red);
    // The 5.43 from the last good mesh run must be gone.
    EXPECT_EQ(f->Text14->text(), QString());
}

// Each tab's "Hesapla" that ends in the warning leaves none of its results of
// the last good run (boxes, verdicts and their colours as on a fresh window);
// the inputs stay as typed and the next good run computes as before.
//   Foundation: ρ 100, A 100 m², Ls 40 m, 4 rods of 3 m, In 16 A × 5:
//     D = 2·√(100/π) = 11.28379, Rs = 100/22.56758 + 100/40 = 6.931135,
//     Rr = 100/12 = 8.333333, Re = Rs·Rr/(Rs + Rr) = 3.784; Ia = 80 A:
//     TT 50/80 = 0.625 and TN 230/80 = 2.875 (below Re, red), 50/0.03 =
//     1666.667 and 50/0.3 = 166.667 (above, green). An empty multiple fails
//     after Re is written.
//   Rods: (100·0.3672/3)·log10(4·3/0.02)/1 = 12.24·2.778151 = 34; no rods divide by 0.
//   Joints, 10 kA for 1 s: 10·6.96/1.974 = 35.26, 10·9.12/1.974 = 46.2,
//     10·11.54/1.974 = 58.46; an unreadable current.
//   Polygon: 100·(1.6/40 + 0.6/50) = 5.2; a perimeter of 0.
//   Buried strip of 16 mm² (d 0.0045 m), 20 m at 0.8 m:
//     100·0.3672·log10(2·20·20/(0.0045·0.8))/20 = 36.72·5.346787/20 = 9.82; a depth of 0.
//   Mesh 10 × 10 m, 100 m: r = √(100/π) = 5.641896, 100·(1/22.56758 + 1/100) = 5.43;
//     a width of 0.
TEST(Form36, AFailedCalculationLeavesNoResultOfTheLastOne) {
    // The foundation case must stay first: the other tabs' failures are later checked to leave its
    // verdicts showing.
    Form36* f = window();
    using Boxes = std::vector<std::pair<QLineEdit*, const char*>>;
    // failing names the input that is set to bad to force the warning. The bad values are an empty
    // multiple, an unreadable ".", or zeros that divide by nothing.
    struct Case { const char* tab; QAbstractButton* button; Boxes inputs; Boxes results;
                  QLineEdit* failing; const char* bad; };
    const Case cases[] = {
        {"foundation", f->Command9,
         {{f->Text21, "100"}, {f->Text22, "40"}, {f->Text23, "3"}, {f->Text24, "4"}, {f->Text26, "5"}},
         {{f->Text25, "3.784"}, {f->Text27, "0.625"}, {f->Text28, "2.875"}, {f->Text29, "1666.667"},
          {f->Text30, "166.667"}},
         f->Text26, ""},
        {"rods", f->Command3, {{f->Text8, "3"}, {f->Text7, "2"}, {f->Text9, "1"}}, {{f->Text5, "34"}}, f->Text9, "0"},
        {"joints", f->Command6, {{f->Text13, "10"}, {f->Text6, "1"}},
         {{f->Text16, "35.26"}, {f->Text19, "46.2"}, {f->Text20, "58.46"}}, f->Text13, "."},
        {"polygon", f->Command5, {{f->Text17, "40"}, {f->Text18, "50"}}, {{f->Text15, "5.2"}}, f->Text17, "0"},
        {"buried", f->Command1, {{f->Text1, "20"}, {f->Text2, "0.8"}}, {{f->Text4, "9.82"}}, f->Text2, "0"},
        {"mesh", f->Command4, {{f->Text11, "10"}, {f->Text12, "10"}, {f->Text10, "100"}}, {{f->Text14, "5.43"}},
         f->Text11, "0"},
    };
    // A tab's results, and for the foundation its verdicts.
    const auto shownResults = [&](const Case& c) {
        // For the foundation, the four verdict labels are appended after the result boxes. shown()
        // then snapshots the displayed state of the whole list, including texts and hidden flags.
        QList<QWidget*> results;
        for (const auto& [box, text] : c.results)
            results << box;
        if (c.button == f->Command9)
            results << f->Label58 << f->Label60 << f->Label61 << f->Label62;
        return testing_support::shown(results);
    };
    // A snapshot of each tab's results is taken before any calculation, as the state a failed run
    // must return to.
    std::vector<testing_support::Shown> fresh;
    for (const auto& c : cases) {
        const int boxes = int(c.results.size());
        fresh.push_back(shownResults(c));
        // first(boxes) covers only the result boxes. For the foundation, sliced(boxes) covers the
        // four labels appended after them.
        EXPECT_EQ(fresh.back().texts.first(boxes), QStringList(boxes, QString()));
        if (c.button == f->Command9) {
            EXPECT_EQ(fresh.back().hidden.sliced(boxes), QList<bool>(4, true));  // the verdicts
        }
    }
    // The buried tab's expected 9.82 needs d 0.0045 m, which the form only reads on a timer tick.
    f->Timer1->tick();  // the 16 mm² strip's diameter
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tab);
        dialogs().reset();
        for (const auto& [box, text] : c.inputs)
            wh::type(box, text);
        const auto expectGood = [&] {
            for (const auto& [box, text] : c.results)
                EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
        };
        // A good run first, so the failure has earlier results to remove.
        ui::press(c.button);
        expectGood();
        ASSERT_TRUE(dialogs().boxes.empty());

        wh::type(c.failing, c.bad);
        // The lambda runs while the warning is open and compares against the fresh snapshot,
        // colours included.
        testing_support::expectWarned(c.button, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [&] {
            EXPECT_EQ(shownResults(c), fresh[i]);
            // The foundation ran first with red and green verdicts. A failure on any other tab
            // must leave those labels showing.
            if (c.button != f->Command9) {  // the foundation's verdicts stay
                for (QWidget* verdict : {f->Label58, f->Label60, f->Label61, f->Label62})
                    EXPECT_FALSE(verdict->isHidden()) << verdict->objectName().toStdString();
            }
        });
        // The bad input stays as typed. The form does not clear or correct it.
        EXPECT_EQ(c.failing->text(), QString::fromLatin1(c.bad));

        // Retyping every input undoes the bad value, so the rerun must give the same results as
        // the first run.
        for (const auto& [box, text] : c.inputs)
            wh::type(box, text);
        ui::press(c.button);
        expectGood();
    }
    // Each tab's failure empties its own results only.
    EXPECT_EQ(f->Text25->text(), QStringLiteral("3.784"));
    EXPECT_EQ(verdictOf(f->Label58, f->Text27), QStringLiteral("red"));
    EXPECT_EQ(verdictOf(f->Label61, f->Text29), QStringLiteral("green"));
}

TEST(Form36, BuriedConductorFollowsTheTimerAndTheTypedDiameter) {
    Form36* f = window();
    // Index 4 is the buried-conductor tab, whose button Command1 the test presses.
    f->SSTab1->setCurrentIndex(4);
    wh::type(f->Text1, "20");
    wh::type(f->Text2, "0.8");
    // The option press alone changes nothing. The tick below is what reads the choice into
    // equivalentDiameter().
    ui::press(f->Option1);
    f->Timer1->tick();
    // The first strip entry yields 0.0045 m, the d of the 9.82 worked above the failure test.
    EXPECT_EQ(f->equivalentDiameter(), 0.0045);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("9.82"));
    // With the same inputs Option2 gives 9.26 instead of 9.82.
    ui::press(f->Option2);
    f->Timer1->tick();
    ui::press(f->Command1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("9.26"));
    // Entry 10 of the strip list yields 0.0406 m once the timer has ticked.
    f->Combo1->setCurrentIndex(10);
    f->Timer1->tick();
    EXPECT_EQ(f->equivalentDiameter(), 0.0406);

    // Option4 swaps the strip list for the typed-diameter caption, box, picture and note button.
    ui::press(f->Option4);
    EXPECT_EQ(wh::shownAmong(f, {"Label3", "Combo1", "Label69", "Label70", "Text32", "Image2", "Command11"}),
              (QSet<QString>{"Label69", "Label70", "Text32", "Image2", "Command11"}));
    // 9.18 = 36.72·5/20, which the buried-strip formula gives when the typed 1 yields d = 0.01 m,
    // since log10(800/(0.01·0.8)) = 5.
    wh::type(f->Text32, "1");
    ui::press(f->Option1);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("9.18"));
    ui::press(f->Option2);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("8.63"));
    EXPECT_TRUE(dialogs().boxes.empty());

    // The hidden typed diameter is still in the warning's list.
    ui::press(f->Option3);
    // Option3 has hidden the typed-diameter box again. Emptying it checks whether its content is
    // still validated.
    f->Text32->clear();
    f->Text2->clear();
    // Text3 still holds its "100" and Text1 holds "20", so only the two emptied boxes can be
    // painted.
    const QStringList red = wh::redWhileWarned(f->Command1, {f->Text1, f->Text2, f->Text3, f->Text32});
    EXPECT_EQ(red, (QStringList{"Text2", "Text32"}));
}

// The typed diameter has no key filter: a decimal comma is a decimal point,
// never a grouping symbol that is skipped.
TEST(Form36, TypedDiameterReadsADecimalComma) {
    // Uses setText rather than typing, so each value reaches the box as written.
    Form36* f = window();
    f->SSTab1->setCurrentIndex(4);
    wh::type(f->Text1, "20");
    wh::type(f->Text2, "0.8");
    ui::press(f->Option4);
    ui::press(f->Option1);
    QStringList results;
    // "1,5" is compared against both readings: the point form "1.5", and "15", which is what
    // dropping the comma as grouping would give.
    for (const char* typed : {"1.5", "1,5", "15"}) {
        f->Text32->setText(QString::fromLatin1(typed));
        ui::press(f->Command1);
        results << f->Text4->text();
    }
    // The comma form must compute the same result as the point form, and not the result of 15.
    EXPECT_EQ(results[1], results[0]);
    EXPECT_NE(results[1], results[2]);
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Sets up a run with verdicts, a second option, another list entry and another tab, so the clear
// has something to undo.
TEST(Form36, ClearRestoresTheSoilBoxAndHidesTheVerdicts) {
    Form36* f = window();
    foundation(f, "100", "100", "40", "3", "4");
    ui::press(f->Command9);
    ui::press(f->Option2);
    f->Combo1->setCurrentIndex(3);
    f->SSTab1->setCurrentIndex(2);
    // Command7 is the clear button, pressed here from tab 2.
    ui::press(f->Command7);
    // Line edits inside combo boxes are the combos' own editors and are skipped. Text3 is checked
    // separately because it is refilled.
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget()) && box != f->Text3) {
            EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
        }
    // The soil resistivity is put back to 100 rather than emptied.
    EXPECT_EQ(f->Text3->text(), QStringLiteral("100"));
    EXPECT_TRUE(f->Option1->isChecked());
    // The strip choice returns to Option1 and the list's first entry, but the current tab is left
    // where it was.
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    // Hidden verdicts and white boxes are the state verdictOf reads as no verdict.
    for (auto [label, box] : {std::pair{f->Label58, f->Text27}, std::pair{f->Label62, f->Text30}}) {
        EXPECT_TRUE(label->isHidden());
        EXPECT_EQ(ui::backColor(box), ui::vbColor(0xFFFFFF));
    }
    // The multiple is not refilled: the next calculation asks for it.
    f->SSTab1->setCurrentIndex(0);
    // The clear also emptied Text26, and foundation() does not refill it, so this run warns.
    foundation(f, "100", "100", "40", "3", "4");
    ui::press(f->Command9);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
}

// "Temizle" leaves the results as the fresh window shows them, as a failed
// calculation does: on a desktop with dark boxes the four judged limits take
// the desktop's colour back, not a white of their own, and their verdicts
// are hidden.
TEST(Form36, ClearLeavesTheResultsAsTheFreshWindowShowsThem) {
    // The dark desktop makes a loaded window's result boxes a colour other than white, so
    // restoring a fixed white would not match the snapshot.
    testing_support::TintedDesktop dark;
    Form36* f = window();
    const QList<QWidget*> results = {f->Text25, f->Text27, f->Text28, f->Text29, f->Text30};
    // The snapshot is taken before any run, as the reference the clear must return to.
    const testing_support::Shown fresh = testing_support::shown(results);
    foundation(f, "100", "100", "40", "3", "4");
    ui::press(f->Command9);
    ASSERT_TRUE(wh::isRed(f->Text27));  // Re 3.784 Ω above the TT limit 0.625 Ω
    ui::press(f->Command7);
    // Texts and colours must both match the load-time snapshot after the clear.
    EXPECT_EQ(testing_support::shown(results), fresh);
    for (ui::Label* verdict : {f->Label58, f->Label60, f->Label61, f->Label62})
        EXPECT_TRUE(verdict->isHidden());
}

// The calculate button of the current tab becomes the window's default, tab by tab.
TEST(Form36, DefaultButtonFollowsTheTab) {
    Form36* f = window();
    QPushButton* expected[] = {f->Command9, f->Command3, f->Command6, f->Command5, f->Command1, f->Command4};
    // Walking down from 5 makes every index, 0 included, an actual change of tab, since tab 0 is
    // current at load.
    for (int tab = 5; tab >= 0; --tab) {
        f->SSTab1->setCurrentIndex(tab);
        EXPECT_EQ(f->defaultButton(), expected[tab]) << tab;
    }
    f->SSTab1->setCurrentIndex(3);
    wh::type(f->Text17, "40");
    wh::type(f->Text18, "50");
    // Return in an input box triggers the polygon tab's default button, which computes 100·(1.6/40
    // + 0.6/50) = 5.2.
    QTest::keyClick(f->Text18, Qt::Key_Return);
    EXPECT_EQ(f->Text15->text(), QStringLiteral("5.2"));
}

// Three note buttons show fixed texts titled BİLGİ. Two menu actions ask for a number and show the
// converted value titled SONUÇ.
TEST(Form36, NotesAndMenuCalculators) {
    Form36* f = window();
    struct Case { QAbstractButton* button; QString text; };
    const Case cases[] = {
        {f->Command8, QStringLiteral("Bu Bölümü RADSAN Firmasının Hazırladığı Topraklama Direnci Hesabı adlı programdan "
                                     "faydalanarak yapılmıştır.")},
        {f->Command10, QStringLiteral("W Otomat Sigortalar İçin;\nB: 5\nC: 10\nD: 15\nDeğerlerini Kullanabilirsiniz.")},
        {f->Command11, QStringLiteral("Çap için:\nŞerit İletkenin Kalınlığının Yarısını giriniz.\nYuvarlak Kesitli "
                                      "İletkenin Çapını giriniz.")},
    };
    for (const auto& c : cases) {
        ui::press(c.button);
        EXPECT_EQ(dialogs().last().text, c.text);
        EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    }
    // answerInput queues the reply for the next input dialog the form opens.
    dialogs().answerInput(QStringLiteral("10"));
    f->mn_kesit->trigger();
    // A diameter of 10 mm gives π·10²/4 = 78.54 mm².
    EXPECT_EQ(dialogs().last().text, QStringLiteral("İletkenin Kesiti 78.54 mm²'dir."));
    dialogs().answerInput(QStringLiteral("16"));
    // A section of 16 mm² gives √(4·16/π) = 4.51 mm.
    f->mn_ÇapÇ->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("İletkenin Çapı 4.51 mm'dir."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
    // An unreadable reply ends in the single-value warning instead of a result.
    dialogs().answerInput(QStringLiteral("x"));
    f->mn_ÇapÇ->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
}

TEST(Form36, SoilTableInTheViewerClosesOnReturn) {
    // The test needs the soil table viewer Form35 and is skipped when that form is not registered.
    SKIP_UNLESS_REGISTERED("Form35");
    auto* menu = ui::form<Form1>();
    menu->showWindow();
    // Opening through the main menu's Command15 puts the window on the navigation path that
    // Command2 later returns along.
    ui::press(wh::buttonOf("Form1", "Command15"));
    Form36* f = ui::form<Form36>();
    ASSERT_TRUE(f->Command12->isEnabled());
    // Command12 opens the viewer on top, and the calculator stays visible behind it.
    ui::press(f->Command12);
    ui::Form* viewer = ui::form(QStringLiteral("Form35"));
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Toprak Özgül Direnç Tablosu"));
    // Of the viewer's frames and pictures only Image1 is shown.
    EXPECT_EQ(wh::shownAmong(viewer, {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Image1", "Image2", "Image3",
                                      "Image4"}),
              QSet<QString>{"Image1"});
    // Leaving the calculator also closes the viewer it opened and brings the main menu back.
    ui::press(f->Command2);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(menu->isVisible());
}

// The window is opened the way a user reaches it, so the check of returning to the menu is
// meaningful.
TEST(Form36, OpensFromTheMainMenuAndReturns) {
    auto* menu = ui::form<Form1>();
    menu->showWindow();
    QAbstractButton* opener = wh::buttonOf("Form1", "Command15");
    ASSERT_TRUE(opener->isEnabled());
    // The opener hides the main menu while the calculator is shown.
    ui::press(opener);
    Form36* f = ui::form<Form36>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(menu->isVisible());
    // Each menu action is paired with the form name and number the helper checks it against.
    // Command2 is the button used to return.
    protection_test::checkCompanionsAndReturn(f,
                                              {{f->mn_direnç, "Form10", 0},
                                               {f->mn_akım, "Form10", 3},
                                               {f->mn_uzunluk, "Form12", 0},
                                               {f->mn_alan, "Form12", 1},
                                               {f->mn_cokkesıt, "Form25", 12}},
                                              f->Command2);
}

} // namespace
