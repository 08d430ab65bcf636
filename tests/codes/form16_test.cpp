/*
 * Tests the four-band coil colour window by its widgets. Each table case sets the four lists,
 * presses Command1, then checks the nine value boxes, the tolerance box, the colour or hiding of
 * each band shape, and that no message box opened. Further tests check the state after loading,
 * the fourth band hidden by the uncoloured choice and shown again, Enter reading and Escape
 * clearing, and that the unit labels stay clear of the arrow pictures.
 */
#include "codes/Form16.h"
#include "support/fake_dialogs.h"
#include "ui/colors.h"
#include "ui/registry.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using testing_support::dialogs;

namespace {

// Stands for a band shape that is not shown, so hidden and drawn bands compare in one int array;
// it cannot clash with the colour numbers below, which are all non-negative.
constexpr int kHidden = -1;
// Display colours as the toolkit's numbers.
constexpr int BLACK = 0, BROWN = 16512, RED = 255, ORANGE = 33023, YELLOW = 65535, VIOLET = 8388736,
              WHITE = 16777215, GOLD = 49344, SILVER = 14737632;

int band(ui::ColourBand* shape) {
    // A hidden shape gives kHidden before its back colour is read, so a colour left on a hidden
    // shape never counts as drawn.
    return shape->isHidden() ? kHidden : int(ui::toVbColor(ui::backColor(shape)));
}

struct CoilCase {
    // List positions for Combo1 to Combo4 in that order.
    int positions[4];
    const char* grid[9];  // Text4 .. Text12: µH, mH, H; each nominal, minimum, maximum
    const char* tolerance;
    // Expected colour for Shape1 to Shape4, or kHidden for a shape that must not be drawn.
    int bands[4];
};

// Names a failing case by its four positions run together, so {1, 0, 2, 6} prints as 1026.
void PrintTo(const CoilCase& c, std::ostream* os) {
    *os << c.positions[0] << c.positions[1] << c.positions[2] << c.positions[3];
}

class CoilCases : public ::testing::TestWithParam<CoilCase> {};

TEST_P(CoilCases, DrawsTheBandsAndWritesTheGrid) {
    const CoilCase& c = GetParam();
    auto* f = ui::form<Form16>();
    QComboBox* lists[] = {f->Combo1, f->Combo2, f->Combo3, f->Combo4};
    for (int i = 0; i < 4; ++i)
        lists[i]->setCurrentIndex(c.positions[i]);
    // Reading happens only on the button press; setting the lists alone is not expected to change
    // the boxes.
    ui::press(f->Command1);
    QLineEdit* grid[] = {f->Text4, f->Text5, f->Text6, f->Text7, f->Text8, f->Text9, f->Text10, f->Text11, f->Text12};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(grid[i]->text(), QString::fromUtf8(c.grid[i])) << "Text" << 4 + i;
    EXPECT_EQ(f->Text1->text(), QString::fromUtf8(c.tolerance));
    ui::ColourBand* shapes[] = {f->Shape1, f->Shape2, f->Shape3, f->Shape4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(band(shapes[i]), c.bands[i]) << "Shape" << i + 1;
    // A valid choice must give its result without any message box.
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Example from the second case: brown, black = 10, red at position 2 gives x 100 = 1000 µH; silver
// ±10 % gives 900 and 1100; each unit step divides by 1000, so 1, 0.9, 1.1 mH. In the last case
// position 6 of Combo3 is silver, 01 x 0.01 = 0.01 µH.
INSTANTIATE_TEST_SUITE_P(
    Coil, CoilCases,
    ::testing::Values(
        // Right after loading: black, black, black, black (drawn, ±20 %).
        CoilCase{{0, 0, 0, 0}, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}, "±%20", {BLACK, BLACK, BLACK, BLACK}},
        CoilCase{{1, 0, 2, 6},
                 {"1000", "900", "1100", "1", "0.9", "1.1", "0.001", "0.0009", "0.0011"},
                 "±%10",
                 {BROWN, BLACK, RED, SILVER}},
        CoilCase{{2, 2, 1, 3},
                 {"220", "213.4", "226.6", "0.22", "0.2134", "0.2266", "0.00022", "0.0002134", "0.0002266"},
                 "±%3",
                 {RED, RED, BROWN, ORANGE}},
        CoilCase{{4, 7, 5, 5},
                 {"4.7", "4.465", "4.935", "0.0047", "0.004465", "0.004935", "4.7E-06", "4.465E-06", "4.935E-06"},
                 "±%5",
                 {YELLOW, VIOLET, GOLD, GOLD}},
        // "RENKSİZ": the same ±20 % as black, but band 4 is not drawn.
        CoilCase{{1, 0, 2, 7},
                 {"1000", "800", "1200", "1", "0.8", "1.2", "0.001", "0.0008", "0.0012"},
                 "±%20",
                 {BROWN, BLACK, RED, kHidden}},
        // The largest and the smallest non-zero value.
        CoilCase{{9, 9, 4, 4},
                 {"990000", "950400", "1029600", "990", "950.4", "1029.6", "0.99", "0.9504", "1.0296"},
                 "±%4",
                 {WHITE, WHITE, YELLOW, YELLOW}},
        CoilCase{{0, 1, 6, 1},
                 {"0.01", "0.0099", "0.0101", "1E-05", "9.9E-06", "1.01E-05", "1E-08", "9.9E-09", "1.01E-08"},
                 "±%1",
                 {BLACK, BROWN, SILVER, BROWN}}));

TEST(Form16, LoadsWithBandsHiddenAndBlackSelected) {
    auto* f = ui::form<Form16>();
    EXPECT_EQ(f->windowTitle(), "4 Band Bobin Renk Kodunu Seçiniz");
    for (auto* s : {f->Shape1, f->Shape2, f->Shape3, f->Shape4})
        EXPECT_TRUE(s->isHidden());
    for (auto* l : {f->Combo1, f->Combo2, f->Combo3, f->Combo4})
        EXPECT_EQ(l->currentText(), "SİYAH");
    // Combo3 holds seven multipliers while Combo4 holds eight tolerances, the eighth being
    // "RENKSİZ" at index 7.
    EXPECT_EQ(f->Combo3->count(), 7);
    EXPECT_EQ(f->Combo4->count(), 8);
    EXPECT_EQ(f->Combo4->itemText(7), "RENKSİZ");
    EXPECT_EQ(f->Command3->toolTip(), "Hesabı Sil");
    EXPECT_EQ(f->Command2->toolTip(), "Bu Bölümü Kapatır");
    // Found by object name; the ASSERT stops the test before a null label would be read.
    auto* unit = f->findChild<QLabel*>("Label20");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), "H");
    EXPECT_EQ(f->findChild<QLabel*>("Label14")->text(), "µH");
}

// Hiding band 4 for "RENKSİZ" must not last: a later reading with another tolerance draws it
// again, here red.
TEST(Form16, UncolouredBandShowsAgainWithAnotherTolerance) {
    auto* f = ui::form<Form16>();
    f->Combo4->setCurrentIndex(7);
    ui::press(f->Command1);
    EXPECT_TRUE(f->Shape4->isHidden());
    f->Combo4->setCurrentIndex(2);
    ui::press(f->Command1);
    EXPECT_FALSE(f->Shape4->isHidden());
    EXPECT_EQ(band(f->Shape4), RED);
}

TEST(Form16, EnterReadsAndEscClears) {
    auto* f = ui::form<Form16>();
    // Brown, black, red: 10 x 100 = 1000 µH, the value checked after Enter.
    f->Combo1->setCurrentIndex(1);
    f->Combo3->setCurrentIndex(2);
    QTest::keyClick(f->Combo1, Qt::Key_Return);
    EXPECT_EQ(f->Text4->text(), "1000");
    // Escape empties every box, hides all bands and sets every list back to index 0.
    QTest::keyClick(f->Combo1, Qt::Key_Escape);
    for (QLineEdit* box : {f->Text1, f->Text4, f->Text5, f->Text6, f->Text7, f->Text8, f->Text9, f->Text10, f->Text11,
                           f->Text12})
        EXPECT_EQ(box->text(), "");
    for (auto* s : {f->Shape1, f->Shape2, f->Shape3, f->Shape4})
        EXPECT_TRUE(s->isHidden());
    for (auto* l : {f->Combo1, f->Combo2, f->Combo3, f->Combo4})
        EXPECT_EQ(l->currentIndex(), 0);
    // The texts of the last calculation stay.
    EXPECT_EQ(f->lastReading().nominalText, "1000");
}

} // namespace

// The unit marks stand clear of the arrows after them.
TEST(Form16, UnitMarksDoNotTouchTheArrows) {
    // Six arrow pictures and the nine unit labels Label14 to Label22 are checked pair by pair.
    auto* f = ui::form<Form16>();
    const auto arrows = f->findChildren<ui::ArrowPicture*>();
    ASSERT_EQ(arrows.size(), 6);
    for (int n = 14; n <= 22; ++n) {
        auto* unit = f->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
        ASSERT_NE(unit, nullptr);
        // The text rectangle takes its width from the font's advance of the label text, not the
        // label width, so only the drawn characters count; both rectangles are mapped to form
        // coordinates so widgets under different parents compare.
        const QRect text(unit->mapTo(f, QPoint(0, 0)),
                         QSize(unit->fontMetrics().horizontalAdvance(unit->text()), unit->height()));
        for (ui::ArrowPicture* a : arrows) {
            const QRect arrow(a->mapTo(f, QPoint(0, 0)), a->size());
            // Widening the text by 2 pixels on the right demands a gap of more than 2 pixels
            // before an arrow.
            EXPECT_FALSE(text.adjusted(0, 0, 2, 0).intersects(arrow)) << unit->text().toStdString() << " " << n;
        }
    }
}
