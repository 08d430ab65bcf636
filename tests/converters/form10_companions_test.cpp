// The converters as sections of the main menu and as companions of other
// windows.
#include "converters/Form10.h"
#include "converters/Form12.h"
#include "converters/Form30.h"
#include "shell/Form1.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace wh;

namespace {

// Looks an action up by object name among the form's descendants; the names carry Turkish letters,
// so they are converted from UTF-8 and must match exactly, and a missing action comes back null.
QAction* menuItem(ui::Form* f, const char* name) { return f->findChild<QAction*>(QString::fromUtf8(name)); }

} // namespace

// The main menu reaches each converter by a different control: its Command3 button opens Form10,
// while the two menu actions open Form12 and Form30, so all three entry points are checked to be
// enabled before they are used.
TEST(Companions, MainMenuOpensTheConverters) {
    auto* menu = ui::form<Form1>();
    EXPECT_TRUE(menu->Command3->isEnabled());
    ASSERT_TRUE(menuItem(menu, "Mn_GUCAC")->isEnabled());
    ASSERT_TRUE(menuItem(menu, "mn_Çeviri")->isEnabled());
    ui::press(menu->Command3);
    auto* f10 = ui::form<Form10>();
    EXPECT_TRUE(f10->isVisible());
    menuItem(menu, "mn_Çeviri")->trigger();
    EXPECT_TRUE(ui::form<Form12>()->isVisible());
    menuItem(menu, "Mn_GUCAC")->trigger();
    EXPECT_TRUE(ui::form<Form30>()->isVisible());
}

// Opening a converter as a companion with a tab index returns the single registered Form10,
// selects that tab and shows only Command2 of the three buttons.
TEST(Companions, QuantityConverterReopenedOnAnotherTab) {
    auto* f = static_cast<Form10*>(ui::OpenAsCompanion(QStringLiteral("Form10"), 3));
    ASSERT_EQ(f, ui::form<Form10>());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->SSTab1->currentIndex(), 3);
    EXPECT_FALSE(f->Command2->isHidden());
    EXPECT_TRUE(f->Command1->isHidden());
    EXPECT_TRUE(f->Command3->isHidden());
    type(f->Text14, "2.5");
    // A second companion opening reuses the window: only the tab changes, the button layout stays
    // and the typed 2.5 survives.
    EXPECT_EQ(ui::OpenAsCompanion(QStringLiteral("Form10"), 5), f);
    EXPECT_EQ(f->SSTab1->currentIndex(), 5);
    EXPECT_FALSE(f->Command2->isHidden());
    EXPECT_TRUE(f->Command1->isHidden());
    EXPECT_EQ(f->Text14->text(), QStringLiteral("2.5"));
}

// A companion left open when its opener returns to the menu is hidden with it, and it comes back
// in section mode on the next menu opening without losing its tab or its input.
TEST(Companions, SectionAfterCompanionReturn) {
    auto* menu = ui::form<Form1>();
    auto* calculator = static_cast<Form30*>(ui::OpenAsSection(menu, QStringLiteral("Form30")));
    // The calculator opens the quantity converter beside itself.
    auto* f = static_cast<Form10*>(ui::OpenAsCompanion(QStringLiteral("Form10"), 4));
    type(f->Text19, "230");
    ui::press(calculator->Command3);  // "Ana Menüye Dön" closes its companions
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(calculator->isVisible());
    EXPECT_TRUE(menu->isVisible());

    ui::press(menu->Command3);
    EXPECT_TRUE(f->isVisible());
    // In section mode Command1 and Command3 show and Command2 hides, the reverse of companion
    // mode.
    EXPECT_FALSE(f->Command1->isHidden());
    EXPECT_FALSE(f->Command3->isHidden());
    EXPECT_TRUE(f->Command2->isHidden());
    EXPECT_EQ(f->SSTab1->currentIndex(), 4);
    EXPECT_EQ(f->Text19->text(), QStringLiteral("230"));

    ui::press(f->Command1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(menu->isVisible());
}

// The calculator's return loads Form10 even if it was never opened, leaving it hidden but with its
// timer running; afterwards the menu must be the only visible loaded form.
TEST(Companions, ReturnLoadsANeverOpenedCompanionHidden) {
    auto* menu = ui::form<Form1>();
    auto* calculator = static_cast<Form30*>(ui::OpenAsSection(menu, QStringLiteral("Form30")));
    ASSERT_FALSE(ui::Registry::isLoaded(QStringLiteral("Form10")));
    ui::press(calculator->Command3);
    ASSERT_TRUE(ui::Registry::isLoaded(QStringLiteral("Form10")));
    auto* f = ui::form<Form10>();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Timer1->isEnabled());
    for (ui::Form* w : ui::Registry::loaded())
        EXPECT_EQ(w->isVisible(), w == menu) << w->objectName().toStdString();

    // The same through the unit converter's close button, pressed from code.
    ASSERT_FALSE(ui::Registry::isLoaded(QStringLiteral("Form12")));
    // Looking up a control of an unloaded form loads that form, so the close button can be pressed
    // before Form12 was ever shown; one timer tick then fills its label while it stays hidden.
    ui::press(ui::control<QPushButton>(QStringLiteral("Form12"), QStringLiteral("Command2")));
    auto* u = ui::form<Form12>();
    EXPECT_FALSE(u->isVisible());
    u->Timer1->tick();
    EXPECT_EQ(u->Label2->text(), QStringLiteral("Nanometre(nm)"));
}

// After the calculator computes from 1000 into Text3, its mn_guc action opens the quantity
// converter on tab 5 as a companion; closing that companion with Command2 must leave the
// calculator visible with its result and Command5 still enabled.
TEST(Companions, CloseLeavesTheOpenerOpen) {
    auto* menu = ui::form<Form1>();
    auto* calculator = static_cast<Form30*>(ui::OpenAsSection(menu, QStringLiteral("Form30")));
    type(calculator->Text1, "1000");
    ui::press(calculator->Command1);
    calculator->mn_guc->trigger();
    auto* f = ui::form<Form10>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->SSTab1->currentIndex(), 5);
    EXPECT_FALSE(f->Command2->isHidden());
    ui::press(f->Command2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_EQ(calculator->Text3->text(), QStringLiteral("800"));
    EXPECT_TRUE(calculator->Command5->isEnabled());
}

// Form12 keeps the same companion rules as Form10: reuse, tab switch, input kept and only Command2
// shown.
TEST(Companions, UnitConverterReopenedOnAnotherTab) {
    auto* u = static_cast<Form12*>(ui::OpenAsCompanion(QStringLiteral("Form12"), 1));
    EXPECT_EQ(u->SSTab1->currentIndex(), 1);
    type(u->Text14, "12");
    EXPECT_EQ(ui::OpenAsCompanion(QStringLiteral("Form12"), 5), u);
    EXPECT_TRUE(u->isVisible());
    EXPECT_EQ(u->SSTab1->currentIndex(), 5);
    EXPECT_FALSE(u->Command2->isHidden());
    EXPECT_TRUE(u->Command1->isHidden());
    EXPECT_TRUE(u->Command3->isHidden());
    EXPECT_EQ(u->Text14->text(), QStringLiteral("12"));
}

// Form30 as a companion shows Command4 rather than Command3; after Command4 hides it, the menu
// action reopens it as a section with the two buttons swapped.
TEST(Companions, PowerConverterAsCompanionThenSection) {
    auto* f = static_cast<Form30*>(ui::OpenAsCompanion(QStringLiteral("Form30")));
    EXPECT_FALSE(f->Command4->isHidden());
    EXPECT_TRUE(f->Command3->isHidden());
    ui::press(f->Command4);
    EXPECT_FALSE(f->isVisible());
    menuItem(ui::form<Form1>(), "Mn_GUCAC")->trigger();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Command3->isHidden());
    EXPECT_TRUE(f->Command4->isHidden());
}

TEST(Companions, UnitConverterCompanionThenMainMenu) {
    auto* u = static_cast<Form12*>(ui::OpenAsCompanion(QStringLiteral("Form12"), 4));
    EXPECT_EQ(u->SSTab1->currentIndex(), 4);
    EXPECT_TRUE(u->Command3->isHidden());
    type(u->Text44, "2");
    ui::press(u->Command2);
    EXPECT_FALSE(u->isVisible());
    menuItem(ui::form<Form1>(), "mn_Çeviri")->trigger();
    EXPECT_TRUE(u->isVisible());
    // The main menu passes no tab, so the window keeps tab 4 from its companion opening.
    EXPECT_EQ(u->SSTab1->currentIndex(), 4);  // the main menu selects no tab
    EXPECT_EQ(u->Text44->text(), QStringLiteral("2"));
    EXPECT_FALSE(u->Command1->isHidden());
    EXPECT_FALSE(u->Command3->isHidden());
    EXPECT_TRUE(u->Command2->isHidden());
}

// A cross-link opens its target as a section but keeps the target's own cross-link button hidden,
// even when the target was last a companion.
TEST(Companions, CrossLinksLeaveTheTargetsOwnCrossLink) {
    // The unit converter was last a companion; the quantity converter's cross-link opens it as a section.
    auto* u = static_cast<Form12*>(ui::OpenAsCompanion(QStringLiteral("Form12"), 2));
    auto* f = static_cast<Form10*>(ui::OpenAsSection(ui::form<Form1>(), QStringLiteral("Form10")));
    ui::press(f->Command3);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(u->isVisible());
    EXPECT_FALSE(u->Command1->isHidden());
    EXPECT_TRUE(u->Command2->isHidden());
    EXPECT_TRUE(u->Command3->isHidden());
    EXPECT_EQ(u->SSTab1->currentIndex(), 2);

    // And back the other way, onto a quantity converter last opened as a companion.
    ui::OpenAsCompanion(QStringLiteral("Form10"), 1);
    // Reopening Form12 as a section from the menu shows its cross-link again so Command3 can be
    // pressed toward Form10.
    ui::OpenAsSection(ui::form<Form1>(), QStringLiteral("Form12"));
    ui::press(u->Command3);
    EXPECT_FALSE(u->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Command1->isHidden());
    EXPECT_TRUE(f->Command2->isHidden());
    EXPECT_TRUE(f->Command3->isHidden());
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
}

// Two windows shown as sections that open each other beside themselves stay
// sections: neither loses its "Ana Menüye Dön".
TEST(Companions, AWindowShownAsASectionKeepsItsSectionButtonsWhenOpenedAsACompanion) {
    auto* menu = ui::form<Form1>();
    auto* converter = static_cast<Form10*>(ui::OpenAsSection(menu, QStringLiteral("Form10")));
    // The calculator is opened as a section with no opener.
    auto* calculator = static_cast<Form30*>(ui::OpenAsSection(nullptr, QStringLiteral("Form30")));
    ASSERT_TRUE(converter->isVisible() && calculator->isVisible());
    menuItem(calculator, "mn_guc")->trigger();  // opens the converter beside itself
    EXPECT_EQ(converter->SSTab1->currentIndex(), 5);
    EXPECT_FALSE(converter->Command1->isHidden());
    EXPECT_TRUE(converter->Command2->isHidden());
    EXPECT_FALSE(converter->Command3->isHidden());
    // Asking for a companion of a window already visible as a section returns the same window and
    // keeps its section buttons.
    EXPECT_EQ(ui::OpenAsCompanion(QStringLiteral("Form30")), calculator);
    EXPECT_FALSE(calculator->Command3->isHidden());
    EXPECT_TRUE(calculator->Command4->isHidden());

    // Hidden, it opens as a companion again.
    converter->hide();
    menuItem(calculator, "mn_guc")->trigger();
    EXPECT_TRUE(converter->Command1->isHidden());
    EXPECT_FALSE(converter->Command2->isHidden());
}
