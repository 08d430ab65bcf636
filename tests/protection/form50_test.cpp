/*
 * Tests the line-parameter window by typing into its boxes and pressing each frame's button, then
 * comparing the boxes with worked numbers. The frames are meant to run from left to right, because
 * some results are copied into the next frame's inputs: Text4 into Text8, Text7 into Text18,
 * Text12 into Text19. Warnings and input prompts go through the recording fake dialogs, so a test
 * resets them before counting boxes. Its whileOpen hook runs while a warning is shown, which is
 * the only moment an input box's red paint can be checked.
 */
#include "protection/Form50.h"
#include "protection/companions.h"
#include "shell/Form1.h"
#include "support/failed_calculation.h"
#include "support/drawing_record.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"

namespace {

using testing_support::dialogs;

Form50* window() { return wh::openShown<Form50>(); }

TEST(Form50, LoadsSymmetricWithCopperAndDefaults) {
    Form50* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Enerji Nakil Hattı Hesaplamaları"));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(f->Text5->text(), QStringLiteral("1000"));
    EXPECT_EQ(f->Text10->text(), QStringLiteral("50"));
    EXPECT_EQ(f->Text20->text(), QStringLiteral("34.5"));
    EXPECT_EQ(f->Label23->text(), QStringLiteral("H / km"));
    EXPECT_EQ(f->Image8->toolTip(), QStringLiteral("Ohm"));
    EXPECT_EQ(f->Image3->toolTip(), QStringLiteral("Ohm"));
    const auto arrangement = {"Image1", "Image2", "Label1", "Label2", "Label9", "Text1", "Text2", "Text3", "Text4",
                              "Command1"};
    // On load only the symmetric arrangement's drawing and label are shown; the spacing inputs and
    // their button appear only after Option2.
    EXPECT_EQ(wh::shownAmong(f, arrangement), (QSet<QString>{"Image2", "Label1"}));
    wh::type(f->Text1, "100");
    ui::press(f->Option2);
    EXPECT_EQ(wh::shownAmong(f, arrangement),
              (QSet<QString>{"Image1", "Label2", "Label9", "Text1", "Text2", "Text3", "Text4", "Command1"}));
    // Switching to Option1 and back keeps the typed spacing in Text1.
    ui::press(f->Option1);
    ui::press(f->Option2);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("100"));
}

// The K and C results are in units of a power of ten whose exponent reads:
// raised, in digits of a readable height.
TEST(Form50, KAndCUnitsShowTheirPowerOfTen) {
    Form50* f = window();
    // The exponents use the Unicode minus sign, which is why they are read with fromUtf8 below.
    const std::pair<QWidget*, const char*> units[] = {{f->Image4, "−4"}, {f->Image5, "−6"}};
    for (const auto& [unit, exponent] : units) {
        SCOPED_TRACE(exponent);
        const testing_support::Drawing d = testing_support::recordDrawing(unit);
        ASSERT_EQ(d.texts.size(), 2u);
        EXPECT_EQ(d.texts[0].text, QStringLiteral("×10"));
        EXPECT_EQ(d.texts[1].text, QString::fromUtf8(exponent));
        // A readable exponent is at least 6 px tall, its bottom sits more than 3 px above the base
        // text's bottom, and it is drawn inside the widget.
        EXPECT_GE(d.texts[1].ink.height(), 6);
        EXPECT_LT(d.texts[1].ink.bottom(), d.texts[0].ink.bottom() - 3);
        EXPECT_TRUE(QRectF(unit->rect()).contains(d.texts[1].ink));
    }
}

TEST(Form50, FramesWorkedFromLeftToRight) {
    Form50* f = window();
    ui::press(f->Option2);
    wh::type(f->Text1, "100");
    wh::type(f->Text2, "100");
    wh::type(f->Text3, "200");
    ui::press(f->Command1);
    // ∛(100·100·200) = 125.99, shown as 126 and copied into the inductance frame's D box.
    EXPECT_EQ(f->Text4->text(), QStringLiteral("126"));
    EXPECT_EQ(f->Text8->text(), QStringLiteral("126"));
    wh::type(f->Text6, "50");
    ui::press(f->Command2);
    // 1000/(50·56) = 0.357 Ω for copper. The same press writes the radius of 50 mm², √(50/π) =
    // 3.99 mm, as 0.399 cm into Text9.
    EXPECT_EQ(f->Text7->text(), QStringLiteral("0.357"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("0.399"));
    EXPECT_EQ(f->Text18->text(), QStringLiteral("0.357"));
    ui::press(f->Command3);
    EXPECT_EQ(f->Text11->text(), QStringLiteral("0.0012"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("0.377"));
    EXPECT_EQ(f->Text16->text(), QStringLiteral("0.00968"));
    EXPECT_EQ(f->Text17->text(), QStringLiteral("0.3288"));
    EXPECT_EQ(f->Text19->text(), QStringLiteral("0.377"));
    ui::press(f->Command5);
    // K = (0.357 + 0.75·0.377)·0.08/34.5²·10⁴ = 0.43 with the default 34.5 kV.
    EXPECT_EQ(f->Text21->text(), QStringLiteral("0.43"));
    EXPECT_EQ(f->Text22->text(), QStringLiteral("0.2999"));
    ui::press(f->Option4);
    ui::press(f->Command2);
    // Option4 uses 35 in place of 56: 1000/(50·35) = 0.571.
    EXPECT_EQ(f->Text7->text(), QStringLiteral("0.571"));
    EXPECT_TRUE(dialogs().boxes.empty());
}

// A failing frame empties its own results, those written before the step
// that failed too; what it hands to the next frame's inputs stays.
TEST(Form50, FailuresEmptyTheFramesResults) {
    Form50* f = window();
    // D equal to r: the inductance and XL are written, then the capacitance fails.
    wh::type(f->Text8, "0.4");
    wh::type(f->Text9, "0.4");
    f->Text16->setText(QStringLiteral("a"));
    f->Text17->setText(QStringLiteral("b"));
    f->Text19->setText(QStringLiteral("c"));
    // With D equal to r, lg(D/r) is 0, so the capacitance step divides by zero after L and XL have
    // been written. Text19 is the next frame's input and keeps its "c".
    ui::press(f->Command3);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
    for (QLineEdit* result : {f->Text11, f->Text12, f->Text16, f->Text17})
        EXPECT_EQ(result->text(), QString()) << result->objectName().toStdString();
    EXPECT_EQ(f->Text19->text(), QStringLiteral("c"));

    // D below r goes on with a negative capacitance.
    dialogs().reset();
    // With D below r, lg(D/r) is negative, so C comes out negative and no warning is raised.
    wh::type(f->Text8, "0.2");
    ui::press(f->Command3);
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_TRUE(f->Text16->text().startsWith(QLatin1Char('-')));

    // In each case every input box gets "1" and one box is cleared; only that empty box may be red
    // while the warning is open.
    struct Case { QAbstractButton* button; QList<QLineEdit*> boxes; QLineEdit* empty; };
    const Case cases[] = {{f->Command2, {f->Text5, f->Text6}, f->Text6},
                          {f->Command5, {f->Text18, f->Text19, f->Text20}, f->Text19}};
    for (const auto& c : cases) {
        dialogs().reset();
        for (QLineEdit* b : c.boxes)
            wh::type(b, "1");
        c.empty->clear();
        QList<QLineEdit*> red;
        dialogs().whileOpen = [&](const testing_support::Box&) {
            for (QLineEdit* b : c.boxes)
                if (wh::isRed(b))
                    red << b;
        };
        ui::press(c.button);
        dialogs().whileOpen = nullptr;
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(red, QList<QLineEdit*>{c.empty});
    }
    // A voltage of 0 leaves no coefficients of 34.5 kV.
    dialogs().reset();
    wh::type(f->Text19, "0.377");
    wh::type(f->Text18, "0.357");
    wh::type(f->Text20, "34.5");
    // A good run first puts values in Text21 and Text22, so the warning with 0 kV can be seen
    // emptying them.
    ui::press(f->Command5);
    wh::type(f->Text20, "0");
    ui::press(f->Command5);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(f->Text21->text(), QString());
    EXPECT_EQ(f->Text22->text(), QString());
}

// Each frame's "Hesapla" that ends in the warning leaves none of its results
// of the last good run; the inputs stay as typed and the next good run
// computes as before.
//   Mean distance: (100·100·200)^(1/3) = 125.99, 126 to one decimal; d13 unreadable.
//   Resistance, copper: 1000/(50·56) = 0.357 Ω; a section of 0.
//   D 126 cm, r 0.399 cm, 50 Hz: lg = log10(315.789) = 2.499397,
//     L = (4.6·lg + 0.5)·10⁻⁴ = 0.0012, XL = 2π·50·0.0012 = 0.377,
//     C = 0.0242/lg = 0.00968, XC = 1/(0.00968·2π·50) = 0.3288; D equal to r
//     fails at C after L and XL are written.
//   R 0.357, X 0.377, 34.5 kV: K = (0.357 + 0.75·0.377)·0.08/34.5²·10⁴ = 0.43,
//     C = 0.357·0.001/34.5²·10⁶ = 0.2999; a voltage of 0.
TEST(Form50, AFailedCalculationLeavesNoResultOfTheLastOne) {
    Form50* f = window();
    ui::press(f->Option2);
    using Boxes = std::vector<std::pair<QLineEdit*, const char*>>;
    // Each case holds a frame's button, its good inputs, its expected results, and the input that
    // is then given a value the frame refuses.
    struct Case { const char* frame; QAbstractButton* button; Boxes inputs; Boxes results; QLineEdit* failing;
                  const char* bad; };
    const Case cases[] = {
        {"mean distance", f->Command1, {{f->Text1, "100"}, {f->Text2, "100"}, {f->Text3, "200"}}, {{f->Text4, "126"}},
         f->Text3, "."},
        {"resistance", f->Command2, {{f->Text5, "1000"}, {f->Text6, "50"}}, {{f->Text7, "0.357"}}, f->Text6, "0"},
        {"inductance", f->Command3, {{f->Text8, "126"}, {f->Text9, "0.399"}, {f->Text10, "50"}},
         {{f->Text11, "0.0012"}, {f->Text12, "0.377"}, {f->Text16, "0.00968"}, {f->Text17, "0.3288"}}, f->Text8,
         "0.399"},
        {"coefficients", f->Command5, {{f->Text18, "0.357"}, {f->Text19, "0.377"}, {f->Text20, "34.5"}},
         {{f->Text21, "0.43"}, {f->Text22, "0.2999"}}, f->Text20, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        dialogs().reset();
        const auto calculate = [&] {
            for (const auto& [box, text] : c.inputs)
                wh::type(box, text);
            ui::press(c.button);
            for (const auto& [box, text] : c.results)
                EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
        };
        calculate();
        ASSERT_TRUE(dialogs().boxes.empty());

        wh::type(c.failing, c.bad);
        const auto expectFresh = [&] {
            for (const auto& [box, text] : c.results)
                EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
        };
        // The results must already be empty while the warning is shown, not merely after it
        // closes.
        testing_support::expectWarned(c.button, QStringLiteral("DEĞERLERİ GİRİNİZ..."), expectFresh);
        // A refused input stays as typed, and the following good run reproduces the same results.
        EXPECT_EQ(c.failing->text(), QString::fromLatin1(c.bad));
        calculate();
    }
}

TEST(Form50, ClearAllRestoresTheDefaults) {
    Form50* f = window();
    ui::press(f->Option2);
    ui::press(f->Option4);
    for (QLineEdit* b : f->findChildren<QLineEdit*>())
        b->setText(QStringLiteral("9"));
    // Command4 empties every box, then writes back the defaults 1000, 50 and 34.5. The option
    // choices are left as they were.
    ui::press(f->Command4);
    for (QLineEdit* b : f->findChildren<QLineEdit*>()) {
        const QString expected = b == f->Text5 ? "1000" : b == f->Text10 ? "50" : b == f->Text20 ? "34.5" : "";
        EXPECT_EQ(b->text(), expected) << b->objectName().toStdString();
    }
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_TRUE(f->Option4->isChecked());
}

TEST(Form50, MenuCalculators) {
    Form50* f = window();
    // The answer is typed with a comma: 7.98²·π/4 = 50.01 mm², written into Text6 and also
    // reported in the message.
    dialogs().answerInput(QStringLiteral("7,98"));
    f->mn_kesit->trigger();
    EXPECT_EQ(f->Text6->text(), QStringLiteral("50.01"));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("İletkenin Kesiti 50.01 mm²'dir.\nHesapladığınız İletkenin Kesiti Aktarılmıştır..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
    dialogs().answerInput(QStringLiteral("50"));
    // For 50 mm² the radius is √(50/π) = 3.99 mm. The message gives it in mm, and the box gets
    // 0.399 cm.
    f->mn_capcevır->trigger();
    EXPECT_EQ(f->Text9->text(), QStringLiteral("0.399"));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("İletkenin Yarıçapı 3.99 mm'dir.\nHesapladığınız İletkenin Yarıçapı Aktarılmıştır..."));
    // A cancelled prompt warns and leaves the earlier 50.01 in the box.
    dialogs().answerInput(std::nullopt);
    f->mn_kesit->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
    EXPECT_EQ(f->Text6->text(), QStringLiteral("50.01"));

    dialogs().reset();
    // The three answers are taken in order as the coefficient, the old voltage and the new
    // voltage: 0.43·34.5²/15.8² = 2.0502.
    for (const char* answer : {"0.43", "34.5", "15.8"})
        dialogs().answerInput(QString::fromLatin1(answer));
    f->mn_KCCevır->trigger();
    // Four boxes are counted: three prompts, then the result.
    ASSERT_EQ(dialogs().boxes.size(), 4u);
    EXPECT_EQ(dialogs().boxes[0].text, QStringLiteral("K veya C Katsayısını Giriniz..."));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Hesaplanan Yeni K veya C Katsayısı: 2.0502"));
    dialogs().reset();
    // An empty coefficient still goes through the other two prompts before the warning, so four
    // boxes are counted again.
    for (const char* answer : {"", "34.5", "15.8"})
        dialogs().answerInput(QString::fromLatin1(answer));
    f->mn_KCCevır->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 4u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
}

TEST(Form50, OpensFromTheMainMenuAndReturns) {
    auto* menu = ui::form<Form1>();
    menu->showWindow();
    QAction* item = menu->findChild<QAction*>(QStringLiteral("mn_ENHSABIT"));
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    Form50* f = ui::form<Form50>();
    EXPECT_TRUE(f->isVisible());
    // Opening the window hides the main menu; Command6 is the button passed as the way back.
    EXPECT_FALSE(menu->isVisible());
    // Each companion menu item is paired with the window it is expected to open and a number that
    // checkCompanionsAndReturn checks there.
    protection_test::checkCompanionsAndReturn(f,
                                              {{f->mn_direnc, "Form10", 0},
                                               {f->mn_gerilim, "Form10", 4},
                                               {f->mn_uzunluk, "Form12", 0},
                                               {f->mn_alan, "Form12", 1},
                                               {f->mn_cokkesıt, "Form25", 12}},
                                              f->Command6);
}

} // namespace
