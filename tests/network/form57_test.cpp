/*
 * Drives the trench-volume window through its buttons, option buttons, type list and shared timer,
 * checking the boxes, drawings and warning boxes it leaves. In the typed mode the four inputs are
 * read as typed. In the standard mode each tick writes the chosen type's widths and depth, adding
 * 20 cm along a road, and shows that type's drawing. The cross-section is a trapezium: the mean of
 * the bottom and top widths times the depth gives the volume of one metre, and that times the
 * length gives the total. Warning boxes are recorded by the fake dialogs rather than shown.
 */
#include "network/Form57.h"
#include "network/cable_trench.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"

#include <QImage>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

using testing_support::dialogs;

// Each test starts from the window opened and shown anew.
Form57* window() { return wh::openShown<Form57>(); }

// Advances every timer on the shared clock by one tick, so the standard-type timer runs exactly
// once per call.
void tick() { ui::SharedClock::tickAll(); }

// The bottom width, top width and depth boxes, in that order.
QStringList dimensions(Form57* f) { return {f->Text1->text(), f->Text2->text(), f->Text3->text()}; }

// The standard-type drawings that are not hidden, by name.
QStringList shownDrawings(Form57* f) {
    QStringList shown;
    for (ui::PaintedPicture* p : f->TypeImages)
        if (!p->isHidden())
            shown << p->objectName();
    return shown;
}

// Enters the standard mode first, then picks the road or field option, then the list position, so
// the next tick writes that type.
void chooseType(Form57* f, int position, bool road) {
    ui::press(f->Option2);
    ui::press(road ? f->Option4 : f->Option3);
    f->Combo1->setCurrentIndex(position);
}

TEST(Form57, OpensInTheTypedDimensionMode) {
    Form57* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kanal  Hesaplama"));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_TRUE(f->Combo1->isHidden());
    EXPECT_TRUE(f->Label13->isHidden());
    EXPECT_TRUE(f->Frame2->isHidden());
    EXPECT_FALSE(f->Timer1->isEnabled());
    EXPECT_TRUE(shownDrawings(f).isEmpty());
    EXPECT_FALSE(f->Image1->isHidden());
    // Image1 is the drawing of the typed mode; the standard types have drawings of their own in
    // TypeImages.
    EXPECT_EQ(f->Image1->size(), QSize(221, 254));
    ASSERT_EQ(f->Combo1->count(), 20);
    EXPECT_FALSE(f->Combo1->isEditable());
    // The list holds the standard types, with the first one selected; its dimensions match the
    // boxes' starting values.
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Tip 1-A (1 AG)"));
    EXPECT_EQ(dimensions(f), (QStringList{"40", "60", "80"}));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->Text5->isReadOnly());
    EXPECT_TRUE(f->Text6->isReadOnly());
    EXPECT_EQ(f->Text1->toolTip(), QStringLiteral("Kanalın Taban Genişliğini Santimetre Cinsinden Giriniz"));
    EXPECT_EQ(f->Text6->toolTip(),
              QStringLiteral("Girilen Değerlere Göre Toplam Uzunluğa Göre Kanalın Metreküp Cinsinden Hacmi"));
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
}

// Worked for the second case: (0.70 + 0.96) / 2 × 1.30 = 1.079 m³ a metre, and × 25 m = 26.975 m³;
// for the third, 0.725 × 1.1 = 0.7975 and × 12.5 = 9.96875. A length of 0 gives a total of 0 with
// no warning.
TEST(Form57, VolumesOfTypedDimensions) {
    struct Case { const char *a, *b, *h, *length, *perMetre, *total; };
    const Case cases[] = {
        {"40", "60", "80", "1", "0.4", "0.4"},
        {"70", "96", "130", "25", "1.079", "26.975"},
        {"60", "85", "110", "12.5", "0.7975", "9.96875"},
        {"40", "60", "80", "0", "0.4", "0"},
    };
    Form57* f = window();
    for (const Case& c : cases) {
        wh::type(f->Text1, c.a);
        wh::type(f->Text2, c.b);
        wh::type(f->Text3, c.h);
        wh::type(f->Text4, c.length);
        // Command1 is the calculate button.
        ui::press(f->Command1);
        EXPECT_EQ(f->Text5->text(), QString::fromLatin1(c.perMetre));
        EXPECT_EQ(f->Text6->text(), QString::fromLatin1(c.total));
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

// A calculation that ends in a warning paints the empty boxes and leaves no
// volume beside the warning, neither of the earlier dimensions nor the
// volume of one metre worked out before the failure; the next good
// calculation computes as ever. Worked by hand: 40 cm at the bottom, 60 cm
// at the top, 80 cm deep: (0.4 + 0.6) / 2 x 0.8 = 0.4 m³ a metre, 25 m of
// it 10 m³.
TEST(Form57, FailuresPaintTheEmptyBoxesAndLeaveNoResult) {
    // red says, for each of the four inputs in order, whether the warning paints it.
    struct Case {
        const char *a, *b, *h, *length;
        std::vector<bool> red;
    };
    const Case cases[] = {
        {"40", "60", "80", "", {false, false, false, true}},  // the volume of one metre is known
        {"", "", "", "", {true, true, true, true}},
        {".", "60", "80", "25", {false, false, false, false}},
        {"40", "60", "80", ".", {false, false, false, false}},
    };
    Form57* f = window();
    // The texts of both volume boxes and whether they are shown, for comparison with the freshly
    // opened window.
    const auto shownVolumes = [&] { return testing_support::shown({f->Text5, f->Text6}); };
    const testing_support::Shown fresh = shownVolumes();
    ASSERT_EQ(fresh.texts, QStringList(2, QString()));
    QLineEdit* boxes[] = {f->Text1, f->Text2, f->Text3, f->Text4};
    auto typeAll = [&](const char* a, const char* b, const char* h, const char* length) {
        const char* texts[] = {a, b, h, length};
        for (int i = 0; i < 4; ++i)
            wh::type(boxes[i], texts[i]);
    };
    for (const Case& c : cases) {
        dialogs().reset();
        typeAll("40", "60", "80", "25");
        ui::press(f->Command1);
        // Each case starts from a good calculation, so a failure must clear the volumes it would
        // otherwise leave behind.
        ASSERT_EQ(wh::texts({f->Text5, f->Text6}), (QStringList{"0.4", "10"}));
        ASSERT_TRUE(dialogs().boxes.empty());
        // An empty length leaves only the length box red; a lone "." in any box raises the warning
        // without painting any box.
        typeAll(c.a, c.b, c.h, c.length);
        // The first check runs while the warning box is open: the volumes must look as in a fresh
        // window. The second checks which inputs are painted red.
        testing_support::expectWarned(f->Command1, "DEĞERLERİ GİRİNİZ...", [&] { EXPECT_EQ(shownVolumes(), fresh); },
                                      [&] {
                                          for (int i = 0; i < 4; ++i)
                                              EXPECT_EQ(wh::isRed(boxes[i]), c.red[size_t(i)]) << i;
                                      });
        // Once the box is closed, every input is back to the window colour and still holds what
        // was typed.
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        for (QLineEdit* b : boxes)
            EXPECT_TRUE(wh::isWindowColour(b));
        EXPECT_EQ(wh::texts({f->Text1, f->Text2, f->Text3, f->Text4}), (QStringList{c.a, c.b, c.h, c.length}));
    }
    typeAll("40", "60", "80", "25");
    ui::press(f->Command1);
    EXPECT_EQ(wh::texts({f->Text5, f->Text6}), (QStringList{"0.4", "10"}));
}

// Every type writes its row at the next tick and shows its own drawing at its size.
TEST(Form57, EveryStandardTypeThroughTheTimer) {
    Form57* f = window();
    // Position p in the list is the p-th entry of the standard types, and TypeImages follows the
    // same order.
    const auto& types = korvalis::trench::StandardTrenchTypes();
    for (bool road : {false, true})
        for (int p = 0; p < int(types.size()); ++p) {
            SCOPED_TRACE(types[size_t(p)].text);
            chooseType(f, p, road);
            tick();
            const auto& t = types[size_t(p)];
            // Along a road the depth is the type's base depth plus 20 cm, and ExtraDepth holds
            // that 20.
            EXPECT_EQ(dimensions(f), (QStringList{QString::number(t.bottomWidth), QString::number(t.topWidth),
                                                  QString::number(t.baseDepth + (road ? 20 : 0))}));
            EXPECT_EQ(f->ExtraDepth, road ? 20 : 0);
            // Exactly one drawing is visible, named after its position plus two, since Image1
            // belongs to the typed mode.
            EXPECT_EQ(shownDrawings(f), QStringList{QStringLiteral("Image%1").arg(p + 2)});
            EXPECT_EQ(f->TypeImages[size_t(p)]->size(), QSize(t.pixelWidth, t.pixelHeight));
            // Every standard drawing sits at the same spot and takes its type's own pixel size.
            EXPECT_EQ(f->TypeImages[size_t(p)]->pos(), QPoint(472, 64));
        }
}

TEST(Form57, StandardTypeExamples) {
    Form57* f = window();
    // Switching to the standard mode starts the timer and disables the dimension boxes; the first
    // tick writes the selected first type.
    ui::press(f->Option2);
    tick();  // straight after loading: the first type
    EXPECT_EQ(dimensions(f), (QStringList{"40", "60", "80"}));
    EXPECT_EQ(shownDrawings(f), QStringList{"Image2"});
    EXPECT_TRUE(f->Timer1->isEnabled());
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_FALSE(f->Combo1->isHidden());
    EXPECT_FALSE(f->Frame2->isHidden());

    // Position 9 in the field: 70 and 96 cm wide and 110 cm deep; the road option then makes it
    // 130.
    chooseType(f, 9, false);
    tick();
    EXPECT_EQ(dimensions(f), (QStringList{"70", "96", "110"}));
    ui::press(f->Option4);
    tick();
    EXPECT_EQ(dimensions(f), (QStringList{"70", "96", "130"}));
    EXPECT_EQ(shownDrawings(f), QStringList{"Image11"});

    // Positions 6 and 7 share the same dimensions, yet each shows its own drawing, the last being
    // Image9.
    for (int p : {6, 7}) {
        chooseType(f, p, false);
        tick();
        EXPECT_EQ(dimensions(f), (QStringList{"40", "60", "110"}));
    }
    EXPECT_EQ(shownDrawings(f), QStringList{"Image9"});
}

TEST(Form57, ATickThatChangesNothingWritesNothing) {
    Form57* f = window();
    // Position 12 along the road, written once so that later ticks find the boxes already
    // matching.
    chooseType(f, 12, true);
    tick();
    int writes = 0;
    // Counts every text change of the three dimension boxes; a tick that rewrites equal values
    // would still count.
    for (QLineEdit* b : {f->Text1, f->Text2, f->Text3})
        QObject::connect(b, &QLineEdit::textChanged, f, [&writes] { ++writes; });
    tick();
    tick();
    EXPECT_EQ(writes, 0);
    // No entry selected: the tick ends before writing anything.
    f->Combo1->setCurrentIndex(-1);
    f->Text1->setText(QStringLiteral("5"));
    writes = 0;
    tick();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(shownDrawings(f), QStringList{"Image14"});
}

TEST(Form57, ClearInTheStandardModeGetsTheTypeBackAtTheNextTick) {
    Form57* f = window();
    // Position 19 along the road: a base depth of 140 plus 20 gives the 160 checked after the next
    // tick.
    chooseType(f, 19, true);
    tick();
    wh::type(f->Text4, "3");
    ui::press(f->Command1);
    // Command2 clears the dimension boxes back to 40, 60 and 80, the length to 1 and both volumes
    // to empty, even in the standard mode.
    ui::press(f->Command2);
    EXPECT_EQ(dimensions(f), (QStringList{"40", "60", "80"}));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text5->text(), QString());
    EXPECT_EQ(f->Text6->text(), QString());
    // The clear does not change the selected type, so the next tick writes it back; the volumes
    // stay empty until the next calculation.
    tick();
    EXPECT_EQ(dimensions(f), (QStringList{"100", "125", "160"}));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text5->text(), QString());
    EXPECT_EQ(shownDrawings(f), QStringList{"Image21"});
}

TEST(Form57, BackToTypedDimensionsKeepsTheTypeAndStopsTheTimer) {
    Form57* f = window();
    // Position 8 along the road: 60 and 85 cm wide, 110 + 20 = 130 cm deep.
    chooseType(f, 8, true);
    tick();
    // The typed mode keeps the last dimensions written, enables the boxes again, hides the list
    // and stops the timer.
    ui::press(f->Option1);
    EXPECT_EQ(dimensions(f), (QStringList{"60", "85", "130"}));
    EXPECT_TRUE(f->Text1->isEnabled());
    EXPECT_TRUE(shownDrawings(f).isEmpty());
    EXPECT_FALSE(f->Image1->isHidden());
    EXPECT_FALSE(f->Timer1->isEnabled());
    EXPECT_TRUE(f->Combo1->isHidden());
    // With the timer stopped, a tick no longer overwrites what is typed.
    wh::type(f->Text1, "55");
    tick();
    EXPECT_EQ(f->Text1->text(), QStringLiteral("55"));
}

// "Hesapla" right after a new choice, before any tick: the volumes are those
// of the type shown, not of the dimensions the boxes held.
TEST(Form57, CalculateWritesTheChosenTypeFirst) {
    Form57* f = window();
    chooseType(f, 0, false);
    tick();
    // The new position and the road option are set without a tick, so the boxes still hold type
    // 0's dimensions when calculating.
    f->Combo1->setCurrentIndex(9);
    ui::press(f->Option4);
    wh::type(f->Text4, "25");
    // Calculating writes the chosen type first: (0.70 + 0.96) / 2 × 1.30 = 1.079, and × 25 =
    // 26.975.
    ui::press(f->Command1);
    EXPECT_EQ(dimensions(f), (QStringList{"70", "96", "130"}));
    EXPECT_EQ(shownDrawings(f), QStringList{"Image11"});
    EXPECT_EQ(f->Text5->text(), QStringLiteral("1.079"));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("26.975"));
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form57, EveryDrawingPaintsItsPicture) {
    Form57* f = window();
    const auto& types = korvalis::trench::StandardTrenchTypes();
    // Each type's drawing must be painted rather than left blank.
    for (size_t p = 0; p < types.size(); ++p) {
        chooseType(f, int(p), false);
        tick();
        const QImage img = f->TypeImages[p]->grab().toImage();
        int painted = 0;
        // Samples every third pixel in each direction, so about width × height / 9 points are
        // read.
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                painted += img.pixelColor(x, y) != f->palette().color(QPalette::Window);
        // More than a fifth of the sampled points must differ from the window colour.
        EXPECT_GT(painted, img.width() * img.height() / 9 / 5) << types[p].text;
    }
}

TEST(Form57, EnterCalculatesAndEscClears) {
    Form57* f = window();
    // Return presses the default button and Escape the cancel button; 0.4 m³ a metre × 2 m = 0.8.
    wh::type(f->Text4, "2");
    QTest::keyClick(f->Text4, Qt::Key_Return);
    EXPECT_EQ(f->Text6->text(), QStringLiteral("0.8"));
    QTest::keyClick(f->Text4, Qt::Key_Escape);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text6->text(), QString());
}

TEST(Form57, KeyFilterOnTheFourInputs) {
    Form57* f = window();
    for (QLineEdit* box : {f->Text1, f->Text2, f->Text3, f->Text4}) {
        // A comma typed in any of the four inputs becomes a dot.
        wh::type(box, "12,5");
        EXPECT_EQ(box->text(), QStringLiteral("12.5"));
        // Typing "-4" leaves ".4" in the box.
        wh::type(box, "-4");
        EXPECT_EQ(box->text(), QStringLiteral(".4"));
    }
}

TEST(Form57, UnitConverterStaysOpenAfterTheReturn) {
    // Runs only where the window that opens this one is registered.
    SKIP_UNLESS_REGISTERED("Form40");
    wh::openFromMainMenu("Command17", "Form40");
    QAbstractButton* opener = wh::buttonOf("Form40", "Command7");
    ASSERT_TRUE(opener->isEnabled());
    // Command7 of Form40 opens this window and hides Form40.
    ui::press(opener);
    auto* f = ui::form<Form57>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form40")->isVisible());

    // The volume menu opens the unit converter on its third tab and the length menu switches it to
    // the first; only the converter's Command2 is shown.
    f->mn_hacim->trigger();
    ui::Form* converter = ui::form("Form12");
    EXPECT_TRUE(converter->isVisible());
    EXPECT_EQ(converter->findChild<QTabWidget*>("SSTab1")->currentIndex(), 2);
    f->mn_uzunluk->trigger();
    EXPECT_EQ(converter->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
    EXPECT_FALSE(wh::buttonOf("Form12", "Command2")->isHidden());
    EXPECT_TRUE(wh::buttonOf("Form12", "Command1")->isHidden());
    EXPECT_TRUE(wh::buttonOf("Form12", "Command3")->isHidden());

    // Command3 closes this window and brings back Form1 rather than Form40, while the converter
    // stays open with its Command2 still shown.
    ui::press(f->Command3);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(ui::form("Form40")->isVisible());
    EXPECT_TRUE(converter->isVisible());
    EXPECT_FALSE(wh::buttonOf("Form12", "Command2")->isHidden());
}

} // namespace
