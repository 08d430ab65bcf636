/*
 * Tests the bridge and divider window through its controls. On the first tab, fillBridge types the
 * resistor and voltage boxes and Command1 writes the result to Text6. Option1 and Option2 switch
 * between finding R4 and finding the voltage across the bridge, and the switch changes the
 * caption, the boxes shown, the tooltip and the result. On the second tab, Text7 to Text9 feed a
 * divider: Command5 writes the result to Text10 and Command6 clears that tab. The fake dialogs
 * record each message box, and their whileOpen hook looks at the boxes while a warning is still
 * open.
 */
#include "circuits/Form8.h"
#include "support/fake_dialogs.h"
#include "ui/picture_box.h"
#include "ui/registry.h"
#include "support/window_helpers.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace wh;
using testing_support::dialogs;

namespace {

// R4 and V default to empty texts, so a three-value call types "" into Text4 and Text5 instead of
// skipping them.
void fillBridge(Form8* f, const char* r1, const char* r2, const char* r3, const char* r4 = "", const char* v = "") {
    type(f->Text1, r1);
    type(f->Text2, r2);
    type(f->Text3, r3);
    type(f->Text4, r4);
    type(f->Text5, v);
}

} // namespace

TEST(Form8, R4ModeBalancesTheBridge) {
    auto* f = openShown<Form8>();
    EXPECT_EQ(f->windowTitle(), "Direnç İle ilgili Hesaplama Programı");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->Label6->text(), "R4 Nolu Direncin Değeri");
    EXPECT_FALSE(f->Text4->isVisible());
    EXPECT_FALSE(f->Text5->isVisible());
    EXPECT_TRUE(f->OhmResult->isVisible());
    EXPECT_FALSE(f->VoltResult->isVisible());
    EXPECT_EQ(f->Text6->toolTip(), "Sonuç = Ohm");
    EXPECT_GT(f->Image1->shapeCount(), 0);
    // R4 = R2 × R3 / R1 = 200 × 150 / 100 = 300 Ω.
    fillBridge(f, "100", "200", "150");
    ui::press(f->Command1);
    EXPECT_EQ(f->Text6->text(), "300");
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form8, VoltageModeAndSwitchingEmptiesTheResult) {
    auto* f = openShown<Form8>();
    ui::press(f->Option2);
    EXPECT_EQ(f->Label6->text(), "Gerilim Yazan Noktadaki Potansiyel Farkı");
    EXPECT_TRUE(f->Text4->isVisible());
    EXPECT_TRUE(f->Label5->isVisible());
    EXPECT_FALSE(f->OhmResult->isVisible());
    EXPECT_TRUE(f->VoltResult->isVisible());
    EXPECT_EQ(f->Text6->toolTip(), "Sonuç = Volt");
    struct Row { const char *r1, *r2, *r3, *r4, *v, *shown; };
    // Each shown value is V × (R4 / (R3 + R4) − R2 / (R1 + R2)): 12 × (300/400 − 100/200) = 3, 12
    // × (100/200 − 100/200) = 0, and 12 × (100/400 − 100/200) = −3, so the sign is kept.
    const Row rows[] = {
        {"100", "100", "100", "300", "12", "3"},
        {"100", "100", "100", "100", "12", "0"},
        {"100", "100", "300", "100", "12", "-3"},
    };
    for (const Row& r : rows) {
        fillBridge(f, r.r1, r.r2, r.r3, r.r4, r.v);
        ui::press(f->Command1);
        EXPECT_EQ(f->Text6->text(), r.shown);
    }
    // Going back to R4 mode empties the volt result, but R4 from the last row stays in Text4.
    ui::press(f->Option1);
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_EQ(f->Text4->text(), "100");
}

// A mode change renames the result (ohm or volt): the other mode's result
// does not stay under the new name, the inputs stay, and the next "Hesapla"
// computes the new quantity. R1 100, R2 200, R3 300 balance with R4 =
// R2 × R3 / R1 = 200 × 300 / 100 = 600 Ω; that balanced bridge on 12 V has
// both midpoints at 12 × 2/3 = 8 V: 12 × (600 / 900 − 200 / 300) = 0 V.
TEST(Form8, AModeChangeEmptiesTheOtherModesResult) {
    // Pointers to members let one loop run the mode change in both directions. Each case starts in
    // its `from` mode, computes, and then switches to its `to` mode.
    const struct {
        QRadioButton* Form8::*from;
        const char* computed;
        QRadioButton* Form8::*to;
        const char* caption;
        const char* computedAfter;
    } cases[] = {
        {&Form8::Option1, "600", &Form8::Option2, "Gerilim Yazan Noktadaki Potansiyel Farkı", "0"},
        {&Form8::Option2, "0", &Form8::Option1, "R4 Nolu Direncin Değeri", "600"},
    };
    auto* f = openShown<Form8>();
    for (const auto& c : cases) {
        // Failures carry the first computed value, which tells the two directions apart.
        SCOPED_TRACE(c.computed);
        ui::press(f->*c.from);
        fillBridge(f, "100", "200", "300", "600", "12");
        ui::press(f->Command1);
        EXPECT_EQ(f->Text6->text(), c.computed);
        ui::press(f->*c.to);
        EXPECT_EQ(f->Label6->text(), c.caption);
        EXPECT_EQ(f->Text6->text(), "");
        EXPECT_EQ(texts({f->Text1, f->Text2, f->Text3, f->Text4, f->Text5}),
                  QStringList({"100", "200", "300", "600", "12"}));
        ui::press(f->Command1);
        EXPECT_EQ(f->Text6->text(), c.computedAfter);
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The first press leaves 300 in Text6, so the empty result afterwards shows that the warning
// removed an earlier answer.
TEST(Form8, ZeroR1WarnsWithoutVisibleRedBox) {
    auto* f = openShown<Form8>();
    fillBridge(f, "100", "200", "150");
    ui::press(f->Command1);
    type(f->Text1, "0");
    bool visibleRed = true;
    // This hook checks only the boxes that are visible. In R4 mode Text4 and Text5 are hidden, so
    // a zero R1 must warn without painting any visible box red.
    dialogs().whileOpen = [&](const auto&) {
        visibleRed = false;
        for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5})
            visibleRed = visibleRed || (b->isVisible() && isRed(b));
    };
    ui::press(f->Command1);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(dialogs().last().title, "UYARI");
    EXPECT_FALSE(visibleRed);
    EXPECT_EQ(f->Text6->text(), "");
}

// The divider gives V × R2 / (R1 + R2) = 10 × 2 / 3, which is shown to 15 significant digits.
TEST(Form8, DividerAndItsMissingInput) {
    auto* f = openShown<Form8>();
    f->SSTab1->setCurrentIndex(1);
    type(f->Text7, "10");
    type(f->Text8, "1");
    type(f->Text9, "2");
    ui::press(f->Command5);
    EXPECT_EQ(f->Text10->text(), "6.66666666666667");
    // Only the empty R1 box turns red, and only while the warning is open. Afterwards it takes
    // back the system window colour, and the old result is removed.
    type(f->Text8, "");
    std::vector<bool> red;
    dialogs().whileOpen = [&](const auto&) { red = {isRed(f->Text7), isRed(f->Text8), isRed(f->Text9)}; };
    ui::press(f->Command5);
    EXPECT_EQ(red, std::vector<bool>({false, true, false}));
    EXPECT_EQ(ui::backColor(f->Text8), ui::systemWindowColor());
    EXPECT_EQ(f->Text10->text(), "");
}

// The divider gives 12 × 2000 / 3000 = 8. Command4 clears only the bridge tab, so that 8 and the
// checked Option1 survive it.
TEST(Form8, EachClearButtonClearsItsOwnTab) {
    auto* f = openShown<Form8>();
    fillBridge(f, "100", "200", "150");
    ui::press(f->Command1);
    type(f->Text7, "12");
    type(f->Text8, "1000");
    type(f->Text9, "2000");
    ui::press(f->Command5);
    EXPECT_EQ(f->Text10->text(), "8");
    ui::press(f->Command4);
    for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text6})
        EXPECT_EQ(b->text(), "");
    EXPECT_EQ(f->Text10->text(), "8");
    EXPECT_TRUE(f->Option1->isChecked());
    ui::press(f->Command6);
    for (QLineEdit* b : {f->Text7, f->Text8, f->Text9, f->Text10})
        EXPECT_EQ(b->text(), "");
}

// The default and cancel buttons follow the shown tab. On the divider tab, Return runs Command5
// and Escape runs Command6.
TEST(Form8, DefaultButtonFollowsTheTab) {
    auto* f = openShown<Form8>();
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command4);
    f->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f->defaultButton(), f->Command5);
    EXPECT_EQ(f->cancelButton(), f->Command6);
    type(f->Text7, "12");
    type(f->Text8, "1000");
    type(f->Text9, "2000");
    QTest::keyClick(f->Text9, Qt::Key_Return);
    EXPECT_EQ(f->Text10->text(), "8");
    QTest::keyClick(f->Text9, Qt::Key_Escape);
    EXPECT_EQ(f->Text10->text(), "");
    f->SSTab1->setCurrentIndex(0);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command4);
}

// The test is skipped when no window is registered as "Form10".
TEST(Form8, ConverterMenuOpensTheCompanion) {
    if (!ui::Registry::has("Form10"))
        GTEST_SKIP() << "the quantity converter is not built into this program";
    auto* f = openShown<Form8>();
    checkConverterMenu({{f->mn_direnc, 0}, {f->mn_gerilim, 4}}, f->Command2);
}
