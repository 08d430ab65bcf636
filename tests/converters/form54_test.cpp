/*
 * Tests the wire-gauge window. Combo1 holds 27 gauges; the selected gauge's section, diameter in
 * mm and diameter in inches fill the read-only Text1 to Text3, and its bird and flower names fill
 * Label11 and Label13. This happens on ticks of Timer1, a 10 ms ui::PollingTimer that the shared
 * clock drives only while the window shows, not on selection. The tests call Timer1->tick()
 * directly so that each poll happens at a known moment. Menu actions prompt through the fake
 * dialog recorder and answer with one result or warning box without writing into the window. Other
 * actions open Form12 or Form25, and Command1 returns to Form1.
 */
#include "converters/Form54.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"

#include <QSignalSpy>
#include <QTabWidget>

namespace {

using testing_support::dialogs;

Form54* window() { return ui::form<Form54>(); }

// While the window is hidden, tickAll leaves Text1 empty because this timer is not ticking.
// showWindow fills in the first gauge at once instead of waiting for the first 10 ms tick.
TEST(Form54, LoadsOnTheFirstGaugeWithItsTimerOnTheSharedClock) {
    Form54* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("AWG Metrik Dönüşüm"));
    ASSERT_EQ(f->Combo1->count(), 27);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("1272 MCM"));
    EXPECT_EQ(f->Combo1->itemText(8), QStringLiteral("397,5 MCM"));
    EXPECT_EQ(f->Label11->toolTip(), QStringLiteral("Kanada Standardında Kuş İsimleri"));
    EXPECT_EQ(f->Label13->toolTip(), QStringLiteral("Kanada Standardında Çiçek İsimleri"));
    for (QLineEdit* box : {f->Text1, f->Text2, f->Text3})
        EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(f->findChild<ui::PollingTimer*>(QStringLiteral("Timer1")), f->Timer1);
    EXPECT_TRUE(f->Timer1->isEnabled());
    EXPECT_EQ(f->Timer1->interval(), 10);
    // The shared clock drives it while the window is shown; shown, it is up
    // to date at once.
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->Timer1->isTicking());
    ui::SharedClock::tickAll();
    EXPECT_EQ(f->Text1->text(), QString());
    f->showWindow();
    EXPECT_EQ(f->Text1->text(), QStringLiteral("645.08"));
    EXPECT_TRUE(f->Timer1->isTicking());
}

// Fields s, d and inch are the expected Text1, Text2 and Text3 values. An empty name means that
// gauge has no name in that standard. The last item's numbers match the AWG 10 result of the
// calculator test.
TEST(Form54, TickShowsTheMetricSizesAndNamesOfTheSelectedGauge) {
    struct Case { int index; const char* s; const char* d; const char* inch; const char* acsr; const char* aac; };
    const Case cases[] = {
        {0, "645.08", "28.66", "1.13", "PHEASANT, BITTERN, SKYLARK", "NARICSSUS"},
        {4, "380", "22", "0.87", "", "CATTAIL, PETUINA"},
        {13, "107", "11.67", "0.46", "PENGUIN", "OXLlP"},
        {26, "5.26", "2.59", "0.1", "", ""},
    };
    Form54* f = window();
    for (const auto& c : cases) {
        f->Combo1->setCurrentIndex(c.index);
        f->Timer1->tick();
        SCOPED_TRACE(c.index);
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(c.s));
        EXPECT_EQ(f->Text2->text(), QString::fromLatin1(c.d));
        EXPECT_EQ(f->Text3->text(), QString::fromLatin1(c.inch));
        EXPECT_EQ(f->Label11->text(), QString::fromLatin1(c.acsr));
        EXPECT_EQ(f->Label13->text(), QString::fromLatin1(c.aac));
    }
}

// A gauge without names must clear both labels in the same tick, so no name from item 20 lingers.
TEST(Form54, SwitchingToAGaugeWithoutNamesClearsBothLabelsInOneTick) {
    Form54* f = window();
    f->Combo1->setCurrentIndex(20);
    f->Timer1->tick();
    EXPECT_EQ(f->Label11->text(), QStringLiteral("SWANATE, SWAN"));
    f->Combo1->setCurrentIndex(21);
    f->Timer1->tick();
    EXPECT_EQ(f->Label11->text(), QString());
    EXPECT_EQ(f->Label13->text(), QString());
}

TEST(Form54, UnreadableSectionLeavesTheOutputsAsTheyAre) {
    Form54* f = window();
    f->Timer1->tick();
    f->Combo1->setCurrentIndex(-1);
    for (const char* text : {".", "on iki", ""}) {
        f->Text1->setText(QString::fromUtf8(text));
        f->Timer1->tick();
        EXPECT_EQ(f->Text2->text(), QStringLiteral("28.66")) << text;
        EXPECT_EQ(f->Text3->text(), QStringLiteral("1.13")) << text;
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

// After one tick, ticks with unchanged inputs must not rewrite the boxes: no textChanged signal is
// emitted, and the user's selection of the first two characters of Text2 ("17") survives, which a
// rewrite would drop.
TEST(Form54, TickWithUnchangedInputsWritesNothing) {
    Form54* f = window();
    f->Combo1->setCurrentIndex(7);
    f->Timer1->tick();
    QSignalSpy s1(f->Text1, &QLineEdit::textChanged), s2(f->Text2, &QLineEdit::textChanged),
        s3(f->Text3, &QLineEdit::textChanged);
    f->Text2->setSelection(0, 2);
    for (int i = 0; i < 5; ++i)
        f->Timer1->tick();
    EXPECT_EQ(s1.count() + s2.count() + s3.count(), 0);
    EXPECT_EQ(f->Text2->selectedText(), QStringLiteral("17"));
}

// The AWG and MCM calculators: prompt, conversion, one result box or one warning.
TEST(Form54, GaugeCalculators) {
    struct Case { const char* item; std::optional<QString> answer; const char* shown; const char* title; };
    const Case cases[] = {
        {"mn_AWGtoMetrik", QStringLiteral("10"),
         "İletkenin Kesiti 5.26 mm²'dir.\nİletkenin Çapı 2.59 mm'dir.\nİletkenin Çapı 0.1 İnç'dir.", "SONUÇ"},
        {"mn_AWGtoMetrik", QStringLiteral("-3"),
         "İletkenin Kesiti 107.22 mm²'dir.\nİletkenin Çapı 11.68 mm'dir.\nİletkenin Çapı 0.46 İnç'dir.", "SONUÇ"},
        {"mn_AWGtoMetrik", QStringLiteral("4/0"), "DEĞERİ GİRİNİZ", "UYARI"},
        {"mn_AWGtoMetrik", std::nullopt, "DEĞERİ GİRİNİZ", "UYARI"},
        {"mn_MCMtoMetrik", QStringLiteral("250"),
         "İletkenin Kesiti 126.68 mm²'dir.\nİletkenin Çapı 12.7 mm'dir.\nİletkenin Çapı 0.5 İnç'dir.", "SONUÇ"},
        {"mn_MCMtoMetrik", QStringLiteral("1000"),
         "İletkenin Kesiti 506.7 mm²'dir.\nİletkenin Çapı 25.4 mm'dir.\nİletkenin Çapı 1 İnç'dir.", "SONUÇ"},
        {"mn_MCMtoMetrik", QStringLiteral("-5"), "DEĞERİ GİRİNİZ", "UYARI"},
        {"mn_MCMtoMetrik", QString(), "DEĞERİ GİRİNİZ", "UYARI"},
        {"mn_kesit", QStringLiteral("2"), "İletkenin Kesiti 3.14 mm²'dir...", "SONUÇ"},
        {"mn_kesit", std::nullopt, "DEĞERİ GİRİNİZ", "UYARI"},
        {"mn_CAPC", QStringLiteral("2,5"), "İletkenin Çapı 1.78 mm'dir...", "SONUÇ"},
        {"mn_CAPC", QStringLiteral("-1"), "DEĞERİ GİRİNİZ...", "UYARI"},
        {"mn_CAPC", std::nullopt, "DEĞERİ GİRİNİZ...", "UYARI"},
    };
    Form54* f = window();
    // One tick puts the first gauge's 645.08 into Text1, the value each case checks is left alone.
    f->Timer1->tick();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + (c.answer ? c.answer->toStdString() : "<cancel>"));
        dialogs().reset();
        dialogs().answerInput(c.answer);
        // The action is looked up by object name, so each item string must match an action's
        // objectName.
        f->findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().boxes[0].kind, testing_support::Box::Input);
        EXPECT_EQ(dialogs().last().text, QString::fromUtf8(c.shown));
        EXPECT_EQ(dialogs().last().title, QString::fromUtf8(c.title));
        // Nothing is written into the window.
        EXPECT_EQ(f->Text1->text(), QStringLiteral("645.08"));
    }
}

// Thin wires: 2 decimals, but never fewer than two significant digits.
TEST(Form54, CalculatorsKeepTwoDigitsOfAThinWire) {
    struct Case { const char* item; const char* answer; const char* shown; };
    const Case cases[] = {
        // AWG 40: 0.012668 × 92^(−4/19.5) = 0.0050105 mm², e^(2.1104 − 4.6376) =
        // 0.079882 mm, e^(−1.12436 − 4.6376) = 0.0031449 in.
        {"mn_AWGtoMetrik", "40",
         "İletkenin Kesiti 0.005 mm²'dir.\nİletkenin Çapı 0.08 mm'dir.\nİletkenin Çapı 0.0031 İnç'dir."},
        // AWG 22: 0.012668 × 92^(14/19.5) = 0.32554 mm², e^(2.1104 − 2.55068) =
        // 0.64386 mm, e^(−1.12436 − 2.55068) = 0.025348 in.
        {"mn_AWGtoMetrik", "22",
         "İletkenin Kesiti 0.33 mm²'dir.\nİletkenin Çapı 0.64 mm'dir.\nİletkenin Çapı 0.025 İnç'dir."},
        // 1 MCM: 0.5067 → 0.51 mm², √(4 × 0.51 / π) = 0.80582 → 0.81 mm,
        // 0.81 × 0.03936996 = 0.031890 in.
        {"mn_MCMtoMetrik", "1",
         "İletkenin Kesiti 0.51 mm²'dir.\nİletkenin Çapı 0.81 mm'dir.\nİletkenin Çapı 0.032 İnç'dir."},
        // 0.05² × 3.14 / 4 = 0.0019625 mm².
        {"mn_kesit", "0.05", "İletkenin Kesiti 0.002 mm²'dir..."},
        // √(0.001 × 4 / 3.14) = 0.035692 mm.
        {"mn_CAPC", "0,001", "İletkenin Çapı 0.036 mm'dir..."},
    };
    // Each case resets the recorder first, so last() is this case's result box and exactly two
    // boxes are counted.
    Form54* f = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.answer);
        dialogs().reset();
        dialogs().answerInput(QString::fromLatin1(c.answer));
        f->findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().last().text, QString::fromUtf8(c.shown));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
    }
}

// The AWG prompt writes 2/0 to 4/0 as "00" to "0000": so typed, they are
// those gauges. A gauge outside the tables (4/0 to 56) and a diameter of no
// size get the window's warning instead of a number.
TEST(Form54, LargeGaugesAsThePromptWritesThemAndAnswersThatAreNoSize) {
    struct Case { const char* item; const char* answer; const char* shown; };
    const char* const refused = "DEĞERİ GİRİNİZ";
    const Case cases[] = {
        // S = 0.012668 × 92^((36 − n) / 19.5), d = e^(2.1104 − 0.11594 n),
        // d″ = e^(−1.12436 − 0.11594 n), each to 2 decimals.
        // "0" = 1/0, n = 0: 0.012668 × 92^1.846154 = 0.012668 × 4221.38 =
        // 53.476; e^2.1104 = 8.2515; e^−1.12436 = 0.32486.
        {"mn_AWGtoMetrik", "0",
         "İletkenin Kesiti 53.48 mm²'dir.\nİletkenin Çapı 8.25 mm'dir.\nİletkenin Çapı 0.32 İnç'dir."},
        // "00" = 2/0, n = −1: 0.012668 × 92^(37 / 19.5) = 0.012668 × 5323.06 =
        // 67.433; e^2.22634 = 9.2659; e^−1.00842 = 0.36479.
        {"mn_AWGtoMetrik", "00",
         "İletkenin Kesiti 67.43 mm²'dir.\nİletkenin Çapı 9.27 mm'dir.\nİletkenin Çapı 0.36 İnç'dir."},
        // "000" = 3/0, n = −2: 0.012668 × 92^(38 / 19.5) = 0.012668 × 6712.26 =
        // 85.031; e^2.34228 = 10.4049; e^−0.89248 = 0.40964.
        {"mn_AWGtoMetrik", "000",
         "İletkenin Kesiti 85.03 mm²'dir.\nİletkenin Çapı 10.4 mm'dir.\nİletkenin Çapı 0.41 İnç'dir."},
        // "0000" = 4/0, n = −3: 0.012668 × 92² = 0.012668 × 8464 = 107.222;
        // e^2.45822 = 11.684; e^−0.77654 = 0.45999. Blanks around it as
        // around any number.
        {"mn_AWGtoMetrik", "0000",
         "İletkenin Kesiti 107.22 mm²'dir.\nİletkenin Çapı 11.68 mm'dir.\nİletkenin Çapı 0.46 İnç'dir."},
        {"mn_AWGtoMetrik", " 0000 ",
         "İletkenin Kesiti 107.22 mm²'dir.\nİletkenin Çapı 11.68 mm'dir.\nİletkenin Çapı 0.46 İnç'dir."},
        // The thinnest gauge of the tables, n = 56: 0.012668 × 92^(−20 / 19.5)
        // = 0.012668 × 0.0096796 = 0.00012262 mm², e^−4.38224 = 0.012497 mm,
        // e^−7.617 = 0.00049202 in, each with its two significant digits.
        {"mn_AWGtoMetrik", "56",
         "İletkenin Kesiti 0.00012 mm²'dir.\nİletkenin Çapı 0.012 mm'dir.\nİletkenin Çapı 0.00049 İnç'dir."},
        // Five zeros would be 5/0 (n = −4); past either end of the tables;
        // 1e300 (0 mm² before) and −100 (629316780326.24 mm² before).
        {"mn_AWGtoMetrik", "00000", refused},
        {"mn_AWGtoMetrik", "-4", refused},
        {"mn_AWGtoMetrik", "57", refused},
        {"mn_AWGtoMetrik", "1e300", refused},
        {"mn_AWGtoMetrik", "-100", refused},
        // A diameter of −5 mm squared passed for 5 mm (19.62 mm²); 0 mm is no
        // conductor either.
        {"mn_kesit", "-5", refused},
        {"mn_kesit", "0", refused},
    };
    Form54* f = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " \"" + c.answer + "\"");
        dialogs().reset();
        dialogs().answerInput(QString::fromLatin1(c.answer));
        f->findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().last().text, QString::fromUtf8(c.shown));
        // The title is chosen by comparing pointers, not text. This works because every refused
        // case stores the same refused pointer.
        EXPECT_EQ(dialogs().last().title, c.shown == refused ? QStringLiteral("UYARI") : QStringLiteral("SONUÇ"));
    }
}

// boxes[0] is the prompt. Its title and the AWG legend, which maps 1/0 to 4/0 onto 0 to -3, are
// checked word for word.
TEST(Form54, PromptsOfTheGaugeCalculators) {
    Form54* f = window();
    dialogs().answerInput(QStringLiteral("1"));
    f->mn_AWGtoMetrik->trigger();
    EXPECT_EQ(dialogs().boxes[0].text, QStringLiteral("AWG Kesitini Giriniz...\n1/0 = 0       Kesiti İçin: 0\n"
                                                      "2/0 = 00     Kesiti İçin: -1\n3/0 = 000   Kesiti İçin: -2\n"
                                                      "4/0 = 0000 Kesiti İçin: -3\nŞeklinde Giriniz..."));
    EXPECT_EQ(dialogs().boxes[0].title, QStringLiteral("Korvalis"));
    dialogs().reset();
    dialogs().answerInput(QStringLiteral("1"));
    f->mn_MCMtoMetrik->trigger();
    EXPECT_EQ(dialogs().boxes[0].text, QStringLiteral("MCM Kesitini Giriniz..."));
    EXPECT_EQ(f->mn_kesit->text(), QStringLiteral("İletkenlinin Kesitini Hesaplama  "));
    EXPECT_EQ(f->aabc->title(), QStringLiteral("İletkenin Kesitini Hesaplama"));
}

TEST(Form54, ReturnToMainMenuFromTheSection) {
    Form54* f = window();
    // Opening Form54 as a section is what makes Command1 go back to the main window Form1.
    ui::OpenAsSection(nullptr, QStringLiteral("Form54"));
    ui::press(f->Command1);
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    EXPECT_FALSE(f->isVisible());
    // The auxiliary calculations, never used, are loaded by the press of their close button and stay hidden.
    SKIP_UNLESS_REGISTERED("Form25");
    EXPECT_TRUE(ui::Registry::isLoaded(QStringLiteral("Form25")));
    EXPECT_FALSE(ui::form(QStringLiteral("Form25"))->isVisible());
}

TEST(Form54, UnitConverterOpenedFromTheMenuIsClosedOnReturn) {
    SKIP_UNLESS_REGISTERED("Form12");
    Form54* f = window();
    ui::OpenAsSection(nullptr, QStringLiteral("Form54"));
    // mn_alan opens Form12 on tab 1 with its Command2 shown. mn_uzunluk moves the same window to
    // tab 0, and Command1 hides it again.
    f->mn_alan->trigger();
    ui::Form* converter = ui::form(QStringLiteral("Form12"));
    EXPECT_TRUE(converter->isVisible());
    EXPECT_EQ(converter->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 1);
    EXPECT_TRUE(converter->findChild<QPushButton*>(QStringLiteral("Command2"))->isVisible());
    f->mn_uzunluk->trigger();
    EXPECT_EQ(converter->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 0);
    ui::press(f->Command1);
    EXPECT_FALSE(converter->isVisible());
}

TEST(Form54, StrandedSectionOpensTheAuxiliaryCalculationsOnTab12) {
    SKIP_UNLESS_REGISTERED("Form25");
    Form54* f = window();
    // mn_cokkesit opens Form25 on tab 12, showing Command31 and hiding Command4.
    f->mn_cokkesit->trigger();
    ui::Form* aux = ui::form(QStringLiteral("Form25"));
    EXPECT_TRUE(aux->isVisible());
    EXPECT_EQ(aux->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 12);
    EXPECT_TRUE(aux->findChild<QPushButton*>(QStringLiteral("Command31"))->isVisible());
    EXPECT_FALSE(aux->findChild<QPushButton*>(QStringLiteral("Command4"))->isVisible());
}

} // namespace
