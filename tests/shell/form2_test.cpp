/*
 * Drives the single Form2 window from the main menu and checks which controls each configuration
 * shows. Main-menu Command1 opens the resistor codes and Command9 the capacitor codes. The band
 * buttons Command1, Command2 and Command10 switch the window in place to a four-, five- or
 * six-band menu, and Command3 returns to Form1. Reader and finder buttons hide Form2 and show
 * their own window; the finder Form6 arrives with options preset.
 */
#include "codes/Form6.h"
#include "support/window_helpers.h"
#include "shell/Form2.h"
#include "support/fake_dialogs.h"
#include "ui/painted_picture.h"

#include <gtest/gtest.h>

namespace {

using namespace wh;

// Every item of the window but "Ana Menüye Dön".
#define FORM2_ITEMS                                                                                                 \
    {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9", "Command10",    \
     "Command11", "Command12", "Command13", "Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7",   \
     "Label1"}

// Command3 is not in FORM2_ITEMS, so it never appears in this set. The tests check it separately
// with isHidden, because it stays shown in every configuration.
QSet<QString> shown(Form2* f) { return shownAmong(f, FORM2_ITEMS); }

// Opening from the main menu hides Form1 and shows eight of the twenty listed items. Pressing
// Command2 swaps them in place for four others without closing the window.
TEST(Form2, ResistorCodesThenFiveBands) {
    auto* f = static_cast<Form2*>(openFromMainMenu("Command1", "Form2"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    EXPECT_EQ(f->windowTitle(), "Direnç Ana Menü");
    EXPECT_EQ(shown(f), set({"Command1", "Command2", "Command10", "Command13", "Image1", "Image2", "Image6", "Image7"}));
    EXPECT_FALSE(f->Command3->isHidden());

    ui::press(f->Command2);
    EXPECT_EQ(f->windowTitle(), "5 Band Direnç Seçenek Menüsü");
    EXPECT_EQ(shown(f), set({"Command5", "Command7", "Image3", "Label1"}));
    EXPECT_FALSE(f->Command3->isHidden());
}

TEST(Form2, BandConfigurations) {
    struct Row { const char* button; const char* caption; std::initializer_list<const char*> shown; };
    const Row rows[] = {
        {"Command1", "4 Band Direnç Seçenek Menüsü", {"Command4", "Command6", "Image3", "Label1"}},
        {"Command2", "5 Band Direnç Seçenek Menüsü", {"Command5", "Command7", "Image3", "Label1"}},
        {"Command10", "6 Band Direnç Seçenek Menüsü", {"Command11", "Command12", "Image3", "Label1"}},
    };
    // Each row first opens Form2 from the main menu, so every band menu is reached from the
    // resistor configuration. Command3 at the end brings Form1 back for the next row.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        auto* f = static_cast<Form2*>(openFromMainMenu("Command1", "Form2"));
        ui::press(buttonOf("Form2", r.button));
        EXPECT_EQ(f->windowTitle(), r.caption);
        EXPECT_EQ(shown(f), set(r.shown));
        ui::press(f->Command3);
    }
}

// The same Form2 pointer is kept throughout, because the capacitor opening reuses this window. The
// final check shows that the resistor configuration replaces the six-band and capacitor items
// rather than adding to them.
TEST(Form2, ReturnFromABandMenuThenCapacitorCodes) {
    auto* f = static_cast<Form2*>(openFromMainMenu("Command1", "Form2"));
    ui::press(f->Command10);
    ui::press(f->Command3);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());

    openFromMainMenu("Command9", "Form2");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Kondansatör Kodları Okuma Ana Menü");
    EXPECT_EQ(shown(f), set({"Command8", "Command9", "Image4", "Image5"}));

    // And back to the resistor codes: the full configuration again.
    ui::press(f->Command3);
    openFromMainMenu("Command1", "Form2");
    EXPECT_EQ(shown(f), set({"Command1", "Command2", "Command10", "Command13", "Image1", "Image2", "Image6", "Image7"}));
}

// A null band marks a button on the resistor configuration itself. Hiding the reader at the end of
// each row leaves no window shown before the next opening.
TEST(Form2, EveryButtonOpensItsReaderAsASection) {
    struct Row { const char* band; const char* button; const char* window; };
    const Row rows[] = {
        {nullptr, "Command13", "Form55"}, {"Command1", "Command4", "Form5"}, {"Command2", "Command5", "Form7"},
        {"Command10", "Command11", "Form26"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        auto* f = openFromMainMenu("Command1", "Form2");
        if (r.band)
            ui::press(buttonOf("Form2", r.band));
        auto* b = buttonOf("Form2", r.button);
        ASSERT_TRUE(b->isEnabled());
        ui::press(b);
        EXPECT_TRUE(ui::form(r.window)->isVisible());
        EXPECT_FALSE(f->isVisible());
        ui::form(r.window)->hide();
    }
    for (auto [button, window] : {std::pair{"Command9", "Form17"}, std::pair{"Command8", "Form18"}}) {
        SCOPED_TRACE(button);
        auto* f = openFromMainMenu("Command9", "Form2");
        ui::press(buttonOf("Form2", button));
        EXPECT_TRUE(ui::form(window)->isVisible());
        EXPECT_FALSE(f->isVisible());
        ui::form(window)->hide();
    }
    // None of the openings above may raise a message box.
    EXPECT_TRUE(testing_support::dialogs().boxes.empty());
}

TEST(Form2, FinderButtonsPresetTheBandCountAndTolerance) {
    struct Row { const char* band; const char* button; int bands; };
    // Each band count maps to one Form6 option: 4 to Option7, 5 to Option6 and 6 to Option8. The
    // three checks in each row require that only the matching option is checked.
    const Row rows[] = {{"Command10", "Command12", 6}, {"Command1", "Command6", 4}, {"Command2", "Command7", 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        auto* f = openFromMainMenu("Command1", "Form2");
        ui::press(buttonOf("Form2", r.band));
        ui::press(buttonOf("Form2", r.button));
        auto* finder = ui::form<Form6>();
        EXPECT_TRUE(finder->isVisible());
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(finder->Option7->isChecked(), r.bands == 4);
        EXPECT_EQ(finder->Option6->isChecked(), r.bands == 5);
        EXPECT_EQ(finder->Option8->isChecked(), r.bands == 6);
        EXPECT_TRUE(finder->Option3->isChecked());
        if (r.bands == 6) {
            EXPECT_TRUE(finder->Option9->isChecked());
        }
        // Another temperature coefficient chosen by the user; the next
        // six-band opening selects the first one again.
        ui::press(finder->Option14);
        finder->hide();
    }
    // The four- and five-band rows pressed Option14 after the six-band row ran. A new six-band
    // opening must still check Option9, so the preset overrides the last choice.
    openFromMainMenu("Command1", "Form2");
    ui::press(buttonOf("Form2", "Command10"));
    ui::press(buttonOf("Form2", "Command12"));
    EXPECT_TRUE(ui::form<Form6>()->Option9->isChecked());
}

TEST(Form2, LayoutAndToolTip) {
    auto* f = ui::form<Form2>();
    // Sizes are written in twips and converted with ui::tw and ui::twipsRect before they are
    // compared.
    EXPECT_EQ(f->client()->size(), QSize(ui::tw(9720), ui::tw(2565)));
    EXPECT_EQ(f->Command3->geometry(), ui::twipsRect(120, 1920, 9495, 495));
    EXPECT_EQ(f->Command7->geometry(), ui::twipsRect(5040, 1320, 2295, 495));
    EXPECT_EQ(f->Image5->geometry(), ui::twipsRect(3360, 120, 660, 1200));
    EXPECT_EQ(f->Command3->text(), "Ana Menüye Dön");
    EXPECT_EQ(f->Command3->toolTip(), "Bu Bölümü Kapatır");
    EXPECT_EQ(f->Command7->text(), "5 Band Direnç Renk Kodunu Bulmak İsityorum");
    EXPECT_EQ(f->Label1->text(), "190 Ohm ±%1");
    EXPECT_FALSE(f->font().bold());
}

} // namespace
