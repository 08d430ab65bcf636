/*
 * Drives the fuse value window only through its controls: the load current IB goes in Text1, the
 * line capacity IZ in Text2, the factor k is chosen in Combo1, and Command1 proposes a rating in
 * each of three lists (Combo2 by IZ, Combo3 by IB, Combo4 by IB / k). Warnings are caught by the
 * fake dialogs, so tests reset them before a press whose boxes they count. Several tests reuse one
 * window across cases, so each case must overwrite what the previous press selected. Command2
 * clears and Command4 returns to the main menu.
 */
#include "protection/Form38.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "shell/Form1.h"
#include "ui/navigation.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using testing_support::dialogs;

Form38* window() { return wh::openShown<Form38>(); }

TEST(Form38, LoadsWithTheRatingListsAndNhFuse) {
    Form38* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Sigorta Değeri Hesaplama"));
    // All three lists hold these 30 ratings in this order, so an index in any list names the same
    // rating.
    const char* ratings[] = {"1",   "2",   "3",   "4",   "6",   "10",  "16",   "20",   "25",   "32",
                             "40",  "50",  "63",  "80",  "100", "125", "160",  "200",  "225",  "250",
                             "300", "400", "500", "630", "800", "1000", "1250", "1600", "2000", "2500"};
    for (QComboBox* list : {f->Combo2, f->Combo3, f->Combo4}) {
        ASSERT_EQ(list->count(), 30);
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(list->itemText(i), QString::fromLatin1(ratings[i]));
        // At the start each list shows index 0, the same selection the clear button restores.
        EXPECT_EQ(list->currentText(), QStringLiteral("1"));
    }
    EXPECT_EQ(f->Combo1->count(), 2);
    // Index 1 is k 1.4 and is the start choice; index 0 is the other factor, 1.1, which the cases
    // below select with 0.
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("1.4 (NH Sigorta)"));
    EXPECT_EQ(f->defaultButton(), f->Command1);
}

TEST(Form38, ProposesRatingsThroughTheControls) {
    // factor is the Combo1 index (1 for k 1.4, 0 for 1.1). For example, IB 14, IZ 20, k 1.4: by IZ
    // the largest rating not above 20 is 20, by IB the first not below 14 is 16, and 14 / 1.4 = 10
    // takes the first rating above 10, which is 16.
    struct Case { const char* ib; const char* iz; int factor; const char* byIz; const char* byIb; const char* byQ; };
    const Case cases[] = {
        {"10", "16", 1, "16", "10", "10"},
        {"14", "20", 1, "20", "16", "16"},     // IB 14 takes the first rating not below it
        {"0.5", "1", 1, "1", "1", "1"},
        {"100", "3000", 1, "2500", "100", "100"},  // 71.43 takes 80, which cannot carry 100 A
        {"10", "15.5", 1, "10", "10", "10"},   // the capacity is not rounded to a whole number
        {"100", "40000", 0, "2500", "100", "100"},
        {"10", "16", 0, "16", "10", "10"},
        {"27.5", "40", 0, "40", "32", "32"},  // 27.5 / 1.1 is 25 as written: the next rating
    };
    Form38* f = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iz);
        wh::type(f->Text1, c.ib);
        wh::type(f->Text2, c.iz);
        f->Combo1->setCurrentIndex(c.factor);
        ui::press(f->Command1);
        EXPECT_EQ(f->Combo2->currentText(), QString::fromLatin1(c.byIz));
        EXPECT_EQ(f->Combo3->currentText(), QString::fromLatin1(c.byIb));
        EXPECT_EQ(f->Combo4->currentText(), QString::fromLatin1(c.byQ));
    }
    // None of these currents is invalid, so no box may have opened during the whole loop.
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form38, ALoadAboveEveryRatingShowsNoSelection) {
    Form38* f = window();
    // IB 3000 with k 1.4: q 2142.86 has 2500 above it, but 2500 A cannot
    // carry the 3000 A load.
    wh::type(f->Text1, "3000");
    wh::type(f->Text2, "4000");
    ui::press(f->Command1);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("2500"));
    // By IB no rating reaches 3000, and by IB / k the 2500 found cannot carry the load, so both
    // lists show no selection.
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_EQ(f->Combo4->currentIndex(), -1);
    // With k 1.1, q 2727.27: nothing fits, and no earlier choice is left standing.
    f->Combo1->setCurrentIndex(0);
    ui::press(f->Command1);
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_EQ(f->Combo4->currentIndex(), -1);
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The note stands alone: no rating proposed for earlier currents stays selected.
TEST(Form38, CapacityNotAboveTheLoadShowsTheNoteAndNoRating) {
    Form38* f = window();
    wh::type(f->Text1, "10");
    wh::type(f->Text2, "16");
    ui::press(f->Command1);
    for (const char* iz : {"16", "12"}) {
        // Resetting before each press lets the count below see only this press's note.
        dialogs().reset();
        wh::type(f->Text1, "16");
        wh::type(f->Text2, iz);
        ui::press(f->Command1);
        // IZ equal to IB (16) gets the note just as IZ below IB (12) does, so the capacity must be
        // strictly above the load.
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text,
                  QStringLiteral("Hattın Akım Taşıma Kapasitesi ; Tesise İhtiyaç Duyulan Akım Değerinden Küçük Olamaz..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
        EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Information);
        for (QComboBox* list : {f->Combo2, f->Combo3, f->Combo4})
            EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    }
}

// A calculation that ends in the warning proposes no rating, as the note on
// the currents does: none of the last good run stays selected. IB 10 A,
// IZ 16 A, k 1.4: by IZ 16, by IB 10, by IB/k = 7.14 the next rating 10.
TEST(Form38, AFailedCalculationLeavesNoRatingOfTheLastOne) {
    Form38* f = window();
    const auto ratings = [f] {
        return QStringList{f->Combo2->currentText(), f->Combo3->currentText(), f->Combo4->currentText()};
    };
    const auto noneSelected = [f] {
        return f->Combo2->currentIndex() == -1 && f->Combo3->currentIndex() == -1 && f->Combo4->currentIndex() == -1;
    };
    struct Case { const char* ib; const char* iz; const char* message; };
    const Case cases[] = {
        {"10", "", "DEĞERLERİ GİRİNİZ..."},
        {"10", ".", "DEĞERLERİ GİRİNİZ..."},
        {"16", "16", "Hattın Akım Taşıma Kapasitesi ; Tesise İhtiyaç Duyulan Akım Değerinden Küçük Olamaz..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs().reset();
        // A good run is repeated before each failure so that there are ratings from the last good
        // run which the failing press must remove.
        wh::type(f->Text1, "10");
        wh::type(f->Text2, "16");
        ui::press(f->Command1);
        EXPECT_EQ(ratings(), (QStringList{"16", "10", "10"}));
        ASSERT_TRUE(dialogs().boxes.empty());

        wh::type(f->Text1, c.ib);
        wh::type(f->Text2, c.iz);
        // The callback checks that none of the three lists keeps a selection while the warning
        // stands.
        testing_support::expectWarned(f->Command1, QString::fromUtf8(c.message), [&] { EXPECT_TRUE(noneSelected()); });
        // The input that failed stays as typed rather than being cleared.
        EXPECT_EQ(f->Text2->text(), QString::fromLatin1(c.iz));
    }
}

TEST(Form38, MissingInputPaintsTheEmptyBoxes) {
    struct Case { const char* ib; const char* iz; bool red1; bool red2; };
    // A lone "." in Text1 is not painted, yet the calculation still warns as for missing values.
    const Case cases[] = {{"", "16", true, false}, {"10", "", false, true}, {"", "", true, true}, {".", "16", false, false}};
    Form38* f = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ib) + "/" + c.iz);
        dialogs().reset();
        wh::type(f->Text1, c.ib);
        wh::type(f->Text2, c.iz);
        bool seen = false;
        // The colours are checked inside the hook because once the box closes both boxes are back
        // to the window colour.
        dialogs().whileOpen = [&](const testing_support::Box&) {
            seen = true;
            EXPECT_EQ(wh::isRed(f->Text1), c.red1);
            EXPECT_EQ(wh::isRed(f->Text2), c.red2);
        };
        ui::press(f->Command1);
        // The hook is dropped so it cannot fire for later cases or tests.
        dialogs().whileOpen = nullptr;
        EXPECT_TRUE(seen);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_TRUE(wh::isWindowColour(f->Text1));
        EXPECT_TRUE(wh::isWindowColour(f->Text2));
    }
}

TEST(Form38, ClearRestoresTheStart) {
    Form38* f = window();
    wh::type(f->Text1, "100");
    wh::type(f->Text2, "160");
    f->Combo1->setCurrentIndex(0);
    ui::press(f->Command1);
    ui::press(f->Command2);
    EXPECT_EQ(f->Text1->text(), QString());
    EXPECT_EQ(f->Text2->text(), QString());
    // Clear puts the factor back to index 1 (1.4) even though index 0 was chosen above.
    EXPECT_EQ(f->Combo1->currentIndex(), 1);
    for (QComboBox* list : {f->Combo2, f->Combo3, f->Combo4})
        EXPECT_EQ(list->currentIndex(), 0);
}

// Only the clear button clears: Escape leaves what was typed.
TEST(Form38, EscapeKeepsTheTypedCurrents) {
    Form38* f = window();
    wh::type(f->Text1, "10");
    wh::type(f->Text2, "16");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the form, so only the form's own handling of Escape is tested.
    QCoreApplication::sendEvent(f, &esc);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("10"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("16"));
}

TEST(Form38, OpensFromTheMainMenuAndReturns) {
    auto* menu = ui::form<Form1>();
    menu->showWindow();
    // The window is reached through the main menu's mn_sigorta action, which must exist and be
    // enabled.
    QAction* item = menu->findChild<QAction*>(QStringLiteral("mn_sigorta"));
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    Form38* f = ui::form<Form38>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(menu->isVisible());
    // After this helper has exercised the mn_akım converter item and pressed Command4, the main
    // menu is shown again and the fuse window hidden.
    wh::checkConverterMenu({{f->mn_akım, 3}}, f->Command4);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(f->isVisible());
}

} // namespace
