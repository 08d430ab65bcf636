/*
 * Tests the window that works out a conductor's resistance at a chosen temperature from its
 * 20-degree value and a material picked in Combo1, driving it only through its controls as a user
 * would. Typed values go into Text1 and Text2, Command1 computes into the read-only Text3,
 * Command5 clears and Command2 shows a note. Message boxes are captured by dialogs(), so tests
 * check their text, title and icon instead of blocking. Later tests cover how the window is opened
 * as a section or a companion, and how it hands control to Form1 and Form10.
 */
#include "converters/Form28.h"
#include "converters/conductor_materials.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"

#include <QTabWidget>

namespace {

using wh::type;
using testing_support::dialogs;

// Every test reaches the window through this helper, so all of them act on the form that
// ui::form<Form28>() returns.
Form28* window() { return ui::form<Form28>(); }

TEST(Form28, LoadsInSectionLookWithCopperSelected) {
    Form28* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("İletkenlerin Direnç Değerlerinin Sıcaklıkla Değişimi"));
    // The combo must hold exactly the shared material list in the same order, because the tests
    // below select materials by index.
    ASSERT_EQ(f->Combo1->count(), 18);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(ui::s(f->Combo1->itemText(i)), korvalis::ConductorMaterialList()[static_cast<size_t>(i)]);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Bakır"));
    EXPECT_TRUE(f->Command4->isHidden());
    EXPECT_FALSE(f->Command3->isHidden());
    // Command3 and Command4 sit in the same place, so switching which one is shown looks like one
    // button changing its caption.
    EXPECT_EQ(f->Command4->geometry(), f->Command3->geometry());
    EXPECT_TRUE(f->Text3->isReadOnly());
    EXPECT_EQ(f->Command5->toolTip(), QStringLiteral("Hesabı Sil"));
    EXPECT_EQ(f->Command3->toolTip(), QStringLiteral("Bu Bölümü Kapatır"));
    EXPECT_EQ(f->Image2->toolTip(), QStringLiteral("Ohm"));
    EXPECT_EQ(f->Image3->toolTip(), QStringLiteral("Ohm"));
    EXPECT_EQ(f->defaultButton(), f->Command1);
}

TEST(Form28, ResistanceAtTemperatureThroughTheControls) {
    struct Case { const char* r20; const char* t; int material; const char* shown; };
    const Case cases[] = {
        {"1", "100", 1, "1.3144"},
        {"1", "250", 1, "1.93564"},
        {"1", "200", 16, "1.12672"},
        {"1", "200", 17, "1.018"},          // 1 + 0.0001 x 180, no beta
        {"1", "250", 7, "1.345"},
        {"12.5", "20", 13, "12.5"},
        {"1", "1000", 9, "11.1724"},        // iron: 1 + 0.0045 x 980 + 6e-6 x 980^2
        {"40", "2427", 5, "666.49396"},     // tungsten: 40 x (1 + 0.0041 x 2407 + 1e-6 x 2407^2)
        {"107.79", "500", 11, "280.64031936"},  // Pt100: 107.79 x (1 + 0.0036 x 480 - 5.4e-7 x 480^2)
        {"11", "800", 17, "11.858"},        // nickel-chromium: 11 x (1 + 0.0001 x 780)
    };
    Form28* f = window();
    for (const auto& c : cases) {
        type(f->Text1, QString::fromLatin1(c.r20));
        type(f->Text2, QString::fromLatin1(c.t));
        f->Combo1->setCurrentIndex(c.material);
        ui::press(f->Command1);
        EXPECT_EQ(f->Text3->text(), QString::fromLatin1(c.shown)) << c.r20 << " " << c.t << " " << c.material;
    }
    // Valid input must never raise a box.
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form28, MissingInputPaintsTheEmptyBoxAndEmptiesTheResult) {
    struct Case { const char* r20; const char* t; bool text1Red; bool text2Red; };
    const Case cases[] = {
        {"", "100", true, false},
        {"2", "", false, true},
        {"", "", true, true},
        {".", "100", false, false},  // unreadable, not empty: warned, not painted
    };
    Form28* f = window();
    for (const auto& c : cases) {
        dialogs().reset();
        // Text3 is seeded with 7 so the test can prove that a failed press empties the result, not
        // just leaves it blank.
        f->Text3->setText(QStringLiteral("7"));
        type(f->Text1, QString::fromLatin1(c.r20));
        type(f->Text2, QString::fromLatin1(c.t));
        bool seen = false;
        // Colours are read while the box is still open, because by the time the press returns both
        // boxes are back to the window colour.
        dialogs().whileOpen = [&](const testing_support::Box&) {
            seen = true;
            EXPECT_EQ(wh::isRed(f->Text1), c.text1Red) << c.r20 << "/" << c.t;
            EXPECT_EQ(wh::isRed(f->Text2), c.text2Red) << c.r20 << "/" << c.t;
        };
        ui::press(f->Command1);
        dialogs().whileOpen = nullptr;
        EXPECT_TRUE(seen);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
        EXPECT_TRUE(wh::isWindowColour(f->Text1));
        EXPECT_TRUE(wh::isWindowColour(f->Text2));
        EXPECT_EQ(f->Text3->text(), QString());
    }
}

// With no material selected (index -1), a press neither fills Text3 nor warns, unlike the
// missing-number case above.
TEST(Form28, NoMaterialSelectedComputesNothingAndSaysNothing) {
    Form28* f = window();
    type(f->Text1, QStringLiteral("1"));
    for (const char* t : {"100", "250"}) {
        type(f->Text2, QString::fromLatin1(t));
        // The index is reset before each press so that every temperature runs with nothing
        // selected.
        f->Combo1->setCurrentIndex(-1);
        ui::press(f->Command1);
        EXPECT_EQ(f->Text3->text(), QString());
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form28, ClearKeepsTheMaterialAndNoteShowsTwoLines) {
    Form28* f = window();
    f->Combo1->setCurrentIndex(5);
    type(f->Text1, QStringLiteral("3"));
    type(f->Text2, QStringLiteral("40"));
    ui::press(f->Command1);
    // Clear empties all three boxes but leaves Combo1 on index 5.
    ui::press(f->Command5);
    EXPECT_EQ(f->Text1->text(), QString());
    EXPECT_EQ(f->Text2->text(), QString());
    EXPECT_EQ(f->Text3->text(), QString());
    EXPECT_EQ(f->Combo1->currentIndex(), 5);

    // The note is checked for its exact text, including the single line break.
    ui::press(f->Command2);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("Bu Programda İletkenlerin Referans Sıcaklık Katsayıları Oda Sıcaklığı Yani 20 Santigrad "
                             "Dereceki Değerleri Kullanılmıştır.\nYani Hesapladığınız Direnç 20 Santigrad Dereceden "
                             "Sizin Belirlediğiniz Sıcaklığa Göre Direnç Değişimini Hesaplamaktadır..."));
}

TEST(Form28, KeyFilterOnBothInputs) {
    Form28* f = window();
    for (QLineEdit* box : {f->Text1, f->Text2}) {
        // In the expected "1.25" the comma has become the decimal point, while the later dot, the
        // minus sign and the letter are all dropped.
        type(box, QStringLiteral("1,2.5-a"));
        EXPECT_EQ(box->text(), QStringLiteral("1.25"));
    }
}

TEST(Form28, CompanionThenSectionSwapsTheButtonPair) {
    Form28* f = window();
    type(f->Text1, QStringLiteral("4"));
    // Opening as a companion shows Command4 in place of Command3.
    ui::OpenAsCompanion(QStringLiteral("Form28"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Command4->isVisible());
    EXPECT_FALSE(f->Command3->isVisible());

    // "Bu Bölümü Kapat" hides the window and resets nothing.
    ui::press(f->Command4);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Text1->text(), QStringLiteral("4"));

    ui::Form* menu = ui::form(QStringLiteral("Form1"));
    menu->showWindow();
    // Opening as a section from the menu hides the menu, swaps the buttons back and keeps the
    // typed input.
    ui::OpenAsSection(menu, QStringLiteral("Form28"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(f->Command3->isVisible());
    EXPECT_FALSE(f->Command4->isVisible());
    EXPECT_EQ(f->Text1->text(), QStringLiteral("4"));
}

TEST(Form28, ClosePressedFromCodeWhileNeverUsedLoadsAndStaysHidden) {
    // This assumes Form28 has not been loaded yet when the test starts.
    EXPECT_FALSE(ui::Registry::isLoaded(QStringLiteral("Form28")));
    // Closing by name loads the window but leaves it hidden.
    ui::CloseCompanionByName(QStringLiteral("Form28"));
    EXPECT_TRUE(ui::Registry::isLoaded(QStringLiteral("Form28")));
    EXPECT_FALSE(window()->isVisible());
}

TEST(Form28, ReturnToMainMenuClosesTheQuantityConverter) {
    SKIP_UNLESS_REGISTERED("Form10");
    Form28* f = window();
    // A null parent is passed here, so no menu is hidden by this open.
    ui::OpenAsSection(nullptr, QStringLiteral("Form28"));
    // The menu action opens Form10 on its first tab with only its Command2 shown, and Form28 stays
    // visible next to it.
    f->Mn_Dir->trigger();
    ui::Form* converter = ui::form(QStringLiteral("Form10"));
    EXPECT_TRUE(converter->isVisible());
    EXPECT_EQ(converter->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 0);
    EXPECT_TRUE(converter->findChild<QPushButton*>(QStringLiteral("Command2"))->isVisible());
    EXPECT_FALSE(converter->findChild<QPushButton*>(QStringLiteral("Command1"))->isVisible());
    EXPECT_FALSE(converter->findChild<QPushButton*>(QStringLiteral("Command3"))->isVisible());
    EXPECT_TRUE(f->isVisible());

    // Returning to the main menu hides both Form28 and the converter it opened.
    ui::press(f->Command3);
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(converter->isVisible());
}

TEST(Form28, ReturnWithTheConverterNeverUsedLeavesOnlyTheMainMenu) {
    Form28* f = window();
    ui::OpenAsSection(nullptr, QStringLiteral("Form28"));
    ui::press(f->Command3);
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    EXPECT_FALSE(f->isVisible());
    // The skip comes after the main-menu checks, so those run even when Form10 is not registered.
    SKIP_UNLESS_REGISTERED("Form10");
    // Returning leaves Form10 loaded but hidden, even though it was never shown.
    EXPECT_TRUE(ui::Registry::isLoaded(QStringLiteral("Form10")));
    EXPECT_FALSE(ui::form(QStringLiteral("Form10"))->isVisible());
}

} // namespace
