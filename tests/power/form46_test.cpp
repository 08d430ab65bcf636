/*
 * Checks Form46, which on each tick of its polling timer reads the brand option and power combo
 * and writes the matching catalogue row into Text1 to Text15. Nothing changes between ticks, so
 * each test ticks Timer1 by hand after changing a selection. Expected texts come from
 * StartingEquipment for the same brand and combo index. The first five texts fill the direct-start
 * boxes. The other ten fill the star-delta boxes in Frame3, which shows only from the tenth power
 * up.
 */
#include "power/Form46.h"
#include "power/starting_equipment.h"
#include "power/widgets/two_line_box.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTextBlock>

namespace {

using testing_support::dialogs;

Form46* opened() {
    auto* f = wh::openShown<Form46>();
    // One tick so that the boxes already hold the current row.
    f->Timer1->tick();
    return f;
}

// The five direct-start boxes, in catalogue order.
QStringList direct(Form46* f) {
    return {f->Text1->text(), f->Text2->text(), f->Text3->text(), f->Text4->text(), f->Text5->text()};
}

// The ten star-delta boxes, in the order they follow the direct-start texts in a catalogue row.
QStringList starDelta(Form46* f) {
    return {f->Text6->text(),  f->Text7->text(),  f->Text8->text(),  f->Text9->text(),  f->Text10->text(),
            f->Text11->text(), f->Text12->text(), f->Text13->text(), f->Text14->text(), f->Text15->text()};
}

} // namespace

TEST(Form46, FirstDisplayIsSiemensAtTheSmallestPower) {
    // The form is loaded but not shown and not yet ticked.
    auto* f = ui::form<Form46>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Motorlarda Yolverme Donanımları Seçim Bölümü"));
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(f->Combo1->count(), 28);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("0,25"));
    EXPECT_EQ(f->Text2->text(), QString());  // nothing before the first tick
    f->showWindow();
    // The first tick writes the default brand's row for the smallest power.
    f->Timer1->tick();
    EXPECT_EQ(direct(f), QStringList({"3TF40", "9 A", "2 A", "0,63 - 1 A", "4x2,5"}));
    EXPECT_TRUE(f->Frame3->isHidden());
    // No default or cancel button, so Return and Escape trigger nothing.
    EXPECT_EQ(f->defaultButton(), nullptr);
    EXPECT_EQ(f->cancelButton(), nullptr);
}

// The window shows, for each brand and power, the catalogue's row.
TEST(Form46, EveryBrandAndPowerShowsItsRow) {
    auto* f = opened();
    const std::pair<QRadioButton*, korvalis::starting::Brand> brands[] = {
        {f->Option1, korvalis::starting::Brand::Hyundai},
        {f->Option2, korvalis::starting::Brand::Moeller},
        {f->Option3, korvalis::starting::Brand::Siemens},
        {f->Option4, korvalis::starting::Brand::Telemekanik},
    };
    for (const auto& [option, brand] : brands)
        for (int i = 0; i < 28; ++i) {
            // The option is pressed again for each power so the brand and the index are both set
            // before the tick.
            ui::press(option);
            f->Combo1->setCurrentIndex(i);
            f->Timer1->tick();
            const auto& row = korvalis::starting::StartingEquipment(brand, i);
            QStringList expected;
            for (const std::string& t : row.texts)
                expected << ui::q(t);
            EXPECT_EQ(direct(f), expected.mid(0, 5)) << i;
            // Indices 0 to 8 hide the frame. The star-delta texts are compared only where the
            // frame is shown, since hidden ones may hold an earlier row.
            EXPECT_EQ(f->Frame3->isHidden(), i < 9) << i;
            if (i >= 9) {
                EXPECT_EQ(starDelta(f), expected.mid(5)) << i;
            }
        }
}

// A two-line type keeps its CR LF and shows as two lines.
TEST(Form46, TwoLineTypesKeepTheirLines) {
    auto* f = opened();
    f->Combo1->setCurrentText(QStringLiteral("18,5"));
    f->Timer1->tick();
    // The CR LF of a two-line type is kept as written in the text.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("3TA22 8U\r\n3TF45"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("40 - 38 A"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("3TA22\r\n3TF44"));
    // The text box shows the type as two blocks, and its viewport must be at least two line
    // spacings high.
    EXPECT_EQ(f->Text1->document()->blockCount(), 2);
    EXPECT_EQ(f->Text1->document()->findBlockByNumber(1).text(), QStringLiteral("3TF45"));
    // Two lines high: both lines fit without scrolling.
    const QFontMetrics fm(f->Text1->font());
    EXPECT_GE(f->Text1->viewport()->height(), 2 * fm.lineSpacing());
    EXPECT_TRUE(f->Text1->isReadOnly());
    EXPECT_TRUE(f->Text2->isReadOnly());
}

// Going back below 5.5 kW hides the star-delta frame with its texts kept;
// coming back rewrites them. Brand and power stay when the other changes.
TEST(Form46, StarDeltaFrameFollowsThePower) {
    auto* f = opened();
    f->Combo1->setCurrentText(QStringLiteral("5,5"));
    f->Timer1->tick();
    EXPECT_FALSE(f->Frame3->isHidden());
    const QStringList at55 = starDelta(f);
    EXPECT_EQ(at55, QStringList({"3TF40", "9 A", "3TF40", "9 A", "3TF40", "9 A", "20 A", "6,3 - 10 A", "4x2,5",
                                 "2(3x2,5)"}));
    f->Combo1->setCurrentText(QStringLiteral("4"));
    f->Timer1->tick();
    EXPECT_TRUE(f->Frame3->isHidden());
    // Hiding the frame leaves its texts alone.
    EXPECT_EQ(starDelta(f), at55);
    // A brand change keeps the chosen power, and a later power change keeps the brand.
    ui::press(f->Option1);
    f->Timer1->tick();
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("4"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("HİMC 12 W"));
    f->Combo1->setCurrentText(QStringLiteral("5,5"));
    f->Timer1->tick();
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Text6->text(), QStringLiteral("HİMC 9 W"));
}

// A tick that changes nothing writes nothing; no selection writes nothing.
TEST(Form46, QuietTicks) {
    auto* f = opened();
    f->Combo1->setCurrentText(QStringLiteral("30"));
    f->Timer1->tick();
    // The spies count text writes. A tick with an unchanged selection must write nothing, even the
    // same text again.
    QSignalSpy typeWrites(f->Text1, &QPlainTextEdit::textChanged);
    QSignalSpy fuseWrites(f->Text12, &QLineEdit::textChanged);
    f->Timer1->tick();
    f->Timer1->tick();
    EXPECT_EQ(typeWrites.count(), 0);
    EXPECT_EQ(fuseWrites.count(), 0);

    const QStringList before = direct(f) + starDelta(f);
    // With no power selected, a tick writes nothing even after a brand change, and the frame keeps
    // its last state.
    f->Combo1->setCurrentIndex(-1);
    ui::press(f->Option4);
    f->Timer1->tick();
    EXPECT_EQ(direct(f) + starDelta(f), before);
    EXPECT_FALSE(f->Frame3->isHidden());
}

TEST(Form46, NoteAndReturnFromTheMainMenu) {
    ui::form("Form1")->showWindow();
    auto* menuItem = ui::form("Form1")->findChild<QAction*>(QStringLiteral("mn_motor"));
    ASSERT_NE(menuItem, nullptr);
    EXPECT_TRUE(menuItem->isEnabled());
    // mn_motor opens Form46 and hides Form1.
    menuItem->trigger();
    auto* f = ui::form<Form46>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    f->Combo1->setCurrentText(QStringLiteral("11"));
    ui::press(f->Option2);
    // Command2 shows an information note.
    ui::press(f->Command2);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Buradaki Değerler Başka Bir Programdan Alıntıdır.")));
    EXPECT_TRUE(dialogs().last().text.endsWith(QStringLiteral("Programda Kablo Kesit Hesaplama Bölümü Bulunmaktadır...")));
    ui::press(f->Command1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    // Opening again keeps the brand and power chosen before the return.
    menuItem->trigger();
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("11"));
}
