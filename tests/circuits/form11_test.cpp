/*
 * Tests the conductor-resistance window by driving its controls the way a user would: typing into
 * the length and section boxes, picking a material and pressing buttons. Each test then checks the
 * result box, whether the report button is enabled, the dialogs recorded by dialogs(), and the
 * exact bytes of any report file written. The result is length / section x the chosen material's
 * resistivity, kept in LastResistivity, shown to at most 12 decimals. The later tests cover the
 * companion windows (the temperature window Form28 and the converters) that open from this
 * window's menus, and how the return button Command6 hides them.
 */
#include "circuits/Form11.h"
#include "converters/Form28.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"
#include "ui/report.h"

#include <QFile>
#include <QTabWidget>

namespace {

using wh::type;
using testing_support::dialogs;

// Every test reaches the window through ui::form, so each test sets the inputs it checks instead
// of assuming they are empty.
Form11* window() { return ui::form<Form11>(); }

// Length goes into Text1 and section into Text2, then the material row is selected; -1 leaves no
// row selected. Pressing Command1 runs the calculation, whose result lands in Text4.
void calculate(Form11* f, const char* length, const char* section, int material) {
    type(f->Text1, QString::fromLatin1(length));
    type(f->Text2, QString::fromLatin1(section));
    f->Combo1->setCurrentIndex(material);
    ui::press(f->Command1);
}

// A file that cannot be opened yields "<missing>", so an unwritten report fails the byte
// comparison with a readable value instead of matching an empty expectation.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The report charset is UTF-8 during each test and reset to "" afterwards, which fixes the bytes
// the expectations hold; the path has no extension, so the file name can be checked as typed.
class Form11Report : public ::testing::Test {
protected:
    void SetUp() override { ui::setReportCharset("UTF-8"); }
    void TearDown() override { ui::setReportCharset(""); }
    QString path = testing_support::tempDir() + QStringLiteral("/direnç");
};

// Before any calculation: 18 materials with "Bakır" showing, LastResistivity 0, the report button
// disabled and the result box editable; Command1 answers Enter and Command5 answers Escape.
TEST(Form11, LoadState) {
    Form11* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Bir İletkenin Direncini Hesaplama"));
    EXPECT_EQ(f->Combo1->count(), 18);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Bakır"));
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_EQ(f->LastResistivity, 0);
    EXPECT_FALSE(f->Text4->isReadOnly());
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command5);
    EXPECT_EQ(f->Text4->toolTip(), QStringLiteral("SONUÇ"));
    EXPECT_EQ(f->Image1->toolTip(), QStringLiteral("Ohm"));
    EXPECT_EQ(f->mn_kesit->text(), QStringLiteral("İletkenlinin Kesitini Hesaplama  "));
}

// Counts are compared first, then each item text by index; Form13's list joins the comparison only
// when that form is registered in this program.
TEST(Form11, MaterialListsOfTheConductorWindowsAreIdentical) {
    QComboBox* here = window()->Combo1;
    QList<QComboBox*> others{ui::form<Form28>()->Combo1};
    if (ui::Registry::has(QStringLiteral("Form13")))
        others << ui::control<QComboBox>(QStringLiteral("Form13"), QStringLiteral("Combo2"));
    for (QComboBox* other : others) {
        ASSERT_EQ(other->count(), here->count());
        for (int i = 0; i < here->count(); ++i)
            EXPECT_EQ(other->itemText(i), here->itemText(i)) << i;
    }
}

// Worked case: 100 / 2.5 = 40, and copper (row 1, 0.0178) gives 40 x 0.0178 = 0.712; for 3 / 7
// with row 3 (0.0285), 0.428571428571 x 0.0285 = 0.01221428571428 rounds to 12 decimals as
// 0.012214285714.
TEST(Form11, ResistanceThroughTheControls) {
    struct Case { const char* l; const char* a; int material; const char* shown; };
    const Case cases[] = {
        {"100", "2.5", 1, "0.712"},
        {"3", "7", 3, "0.012214285714"},
        {"100", "2.5", 9, "3.884"},   // iron: 40 x 0.0971
        {"100", "2.5", 11, "4.24"},   // platinum: 40 x 0.106
        {"31.4", "3.14", 11, "1.06"}, // the heater window's platinum wire, the same 1.06
        {"0", "4", 17, "0"},
    };
    Form11* f = window();
    for (const auto& c : cases) {
        calculate(f, c.l, c.a, c.material);
        EXPECT_EQ(f->Text4->text(), QString::fromLatin1(c.shown)) << c.l << " " << c.a << " " << c.material;
        // A successful calculation enables the report every time, and no dialog appears at all.
        EXPECT_TRUE(f->Command2->isEnabled());
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

// A zero section, an empty length, an empty section or a lone "." each give exactly one warning.
// Only the empty boxes are red while the warning is open, and both are back to the window colour
// afterwards. The preset "9" shows the result box is emptied, and the report is disabled.
TEST(Form11, FailuresWarnPaintOnlyEmptyBoxesAndEmptyTheResult) {
    struct Case { const char* l; const char* a; bool text1Red; bool text2Red; };
    const Case cases[] = {
        {"100", "0", false, false},  // division by zero
        {"", "2", true, false},
        {"5", "", false, true},
        {".", "2", false, false},
    };
    Form11* f = window();
    for (const auto& c : cases) {
        dialogs().reset();
        f->Text4->setText(QStringLiteral("9"));
        type(f->Text1, QString::fromLatin1(c.l));
        type(f->Text2, QString::fromLatin1(c.a));
        f->Combo1->setCurrentIndex(3);
        // The callback runs while the box is still open, the only moment the red painting can be
        // observed; it is cleared right after the press.
        dialogs().whileOpen = [&](const testing_support::Box&) {
            EXPECT_EQ(wh::isRed(f->Text1), c.text1Red) << c.l << "/" << c.a;
            EXPECT_EQ(wh::isRed(f->Text2), c.text2Red) << c.l << "/" << c.a;
        };
        ui::press(f->Command1);
        dialogs().whileOpen = nullptr;
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_TRUE(wh::isWindowColour(f->Text1));
        EXPECT_TRUE(wh::isWindowColour(f->Text2));
        EXPECT_EQ(f->Text4->text(), QString());
        // The newly chosen material's resistivity is already taken.
        EXPECT_EQ(f->LastResistivity, 0.0285);
        EXPECT_FALSE(f->Command2->isEnabled());
    }
}

// With no row selected, the last taken resistivity is used. At first that is 0, giving 0; after
// copper it is 0.0178, so 200 / 2.5 = 80 x 0.0178 = 1.424.
TEST(Form11, NoMaterialSelectedUsesThePreviousResistivity) {
    Form11* f = window();
    calculate(f, "100", "2.5", -1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("0"));  // nothing chosen yet: 0
    calculate(f, "100", "2.5", 1);
    calculate(f, "200", "2.5", -1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1.424"));
}

// Command5 clears the three boxes but keeps row 4 selected and its resistivity 0.045 in
// LastResistivity; the report is withdrawn.
TEST(Form11, ClearEmptiesTheBoxesKeepsTheMaterialAndDisablesTheReport) {
    Form11* f = window();
    calculate(f, "100", "2.5", 4);
    ASSERT_TRUE(f->Command2->isEnabled());
    ui::press(f->Command5);
    for (QLineEdit* box : {f->Text1, f->Text2, f->Text4})
        EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(f->Combo1->currentIndex(), 4);
    EXPECT_EQ(f->LastResistivity, 0.045);
    EXPECT_FALSE(f->Command2->isEnabled());
}

// Each change is applied after a fresh calculation. Changing the material, either input, or even
// the result box (which is not read-only) disables the report.
TEST(Form11, AnyChangeOfAReportedInputDisablesTheReport) {
    Form11* f = window();
    const std::function<void(Form11*)> changes[] = {
        [](Form11* w) { w->Combo1->setCurrentIndex(3); },
        [](Form11* w) { QTest::keyClicks(w->Text1, "0"); },
        [](Form11* w) { QTest::keyClicks(w->Text2, "5"); },
        [](Form11* w) { QTest::keyClicks(w->Text4, "1"); },
    };
    for (const auto& change : changes) {
        calculate(f, "100", "2.5", 1);
        ASSERT_TRUE(f->Command2->isEnabled());
        change(f);
        EXPECT_FALSE(f->Command2->isEnabled());
    }
    // A recalculation with the new inputs enables it again.
    ui::press(f->Command1);
    EXPECT_TRUE(f->Command2->isEnabled());
}

// The save dialog carries its prompt and suggests the window title as file name. The report has
// ten CRLF-terminated lines, and the formula line shows the inputs as typed and the resistivity of
// row 3.
TEST_F(Form11Report, WritesTheLinesOfTheLastCalculation) {
    Form11* f = window();
    calculate(f, "3", "7", 3);
    dialogs().answerSave(path);
    ui::press(f->Command2);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().kind, testing_support::Box::Save);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Raporu Kaydedeceğiniz Yeri Seçiniz"));
    EXPECT_EQ(dialogs().last().fileName, QStringLiteral("Bir İletkenin Direncini Hesaplama"));
    const QByteArray expected = "Bir İletkenin Direncini Hesaplama:\r\n"
                                "İletkenin Uzunluğu: 3 metre\r\n"
                                "İletkenin Kesiti: 7 mm²\r\n"
                                "İletkenin Cinsi: Alüminyum\r\n"
                                "Alüminyum İletkeninin Özdirenci 0.0285 Ohm·mm²/m\r\n"
                                "\r\n"
                                "İletkenin Direnci:\r\n"
                                "R = (Uzunluk / Kesit) x Özdirenç\r\n"
                                "R = (3 / 7) x 0.0285\r\n"
                                "R = 0.012214285714 Ohm\r\n";
    EXPECT_EQ(readFile(path), expected);
    // The name is used as typed: no extension added.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".txt")));
}

// The resistivity's unit as the system's character set holds it: "·" and "²"
// are single bytes in the Turkish code pages, two each in UTF-8.
TEST_F(Form11Report, ResistivityUnitInTheSystemCharacterSet) {
    const struct {
        const char* charset;
        QByteArray line;
    } cases[] = {
        {"UTF-8", "Bak\xC4\xB1r \xC4\xB0letkeninin \xC3\x96zdirenci 0.0178 Ohm\xC2\xB7mm\xC2\xB2/m\r\n"},
        {"CP1254", "Bak\xFDr \xDDletkeninin \xD6zdirenci 0.0178 Ohm\xB7mm\xB2/m\r\n"},
        {"ISO-8859-9", "Bak\xFDr \xDDletkeninin \xD6zdirenci 0.0178 Ohm\xB7mm\xB2/m\r\n"},
    };
    Form11* f = window();
    calculate(f, "100", "2.5", 1);
    // One calculation is saved once per charset to the same path, so each check reads the bytes of
    // the latest save; the hex dump makes a mismatch readable.
    for (const auto& c : cases) {
        ui::setReportCharset(c.charset);
        dialogs().answerSave(path);
        ui::press(f->Command2);
        const QByteArray bytes = readFile(path);
        EXPECT_TRUE(bytes.contains(c.line)) << c.charset << ": " << bytes.toHex(' ').toStdString();
    }
}

// Answering the save dialog with nothing writes no file, and that dialog is the only box recorded.
TEST_F(Form11Report, CancelWritesNothing) {
    Form11* f = window();
    calculate(f, "100", "2.5", 1);
    dialogs().answerSave(std::nullopt);
    ui::press(f->Command2);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(dialogs().boxes.size(), 1u);
}

// "1,5" with a decimal comma is accepted: 1.5² = 2.25, x 3.14 / 4 = 1.76625, which replaces the 9
// in Text2. Two boxes are recorded, the diameter prompt and the result message.
TEST(Form11, DiameterDialogWritesTheSectionBack) {
    Form11* f = window();
    type(f->Text2, QStringLiteral("9"));
    dialogs().answerInput(QStringLiteral("1,5"));
    f->mn_kesit->trigger();
    EXPECT_EQ(f->Text2->text(), QStringLiteral("1.76625"));
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[0].text, QStringLiteral("İletkenin Çapını Milimetre (mm) Cinsinden Giriniz..."));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("İletkenin Kesiti 1.76625 mm²'dir.\nHesapladığınız İletkenin Kesiti Aktarılmıştır..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));

    // A cancelled input and a non-numeric "x" both warn "DEĞERİ GİRİNİZ" and leave the section
    // from the first run untouched.
    for (std::optional<QString> answer : {std::optional<QString>(), std::optional<QString>(QStringLiteral("x"))}) {
        dialogs().reset();
        dialogs().answerInput(answer);
        f->mn_kesit->trigger();
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ"));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_EQ(f->Text2->text(), QStringLiteral("1.76625"));
    }
}

// The report button disabled while it holds the focus hands the focus to
// the first box, not to the next button ("Ana Menüye Dön"): Enter then
// presses "Hesapla" and the window stays. As a user does it, from the main
// menu: "Hesapla", "Rapor Ver", then the section from a diameter of the
// "Ek Hesaplamalar" menu, which writes the section box and so withdraws the
// report.
TEST(Form11, EnterAfterTheFocusedReportButtonIsDisabledCalculatesAgain) {
    ui::setReportCharset("UTF-8");
    auto* f = static_cast<Form11*>(wh::openFromMainMenu("Command4", "Form11"));
    ASSERT_TRUE(f->isVisible());
    type(f->Text1, "100");
    type(f->Text2, "2.5");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(f->Text4->text(), QStringLiteral("0.712"));
    dialogs().answerSave(testing_support::tempDir() + QStringLiteral("/direnç"));
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // This test is outside the report fixture, so it resets the charset itself once the report is
    // saved.
    ui::setReportCharset("");
    // The focus staying on the report button after saving is the precondition for the hand-off
    // checked below.
    ASSERT_EQ(f->focusWidget(), f->Command2);

    dialogs().answerInput(QStringLiteral("1.5"));
    f->mn_kesit->trigger();
    ASSERT_EQ(f->Text2->text(), QStringLiteral("1.76625"));  // 1.5² × 3.14 / 4
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_EQ(f->focusWidget(), f->Text1);

    // Return on Text1 presses the default button Command1; the window stays visible and the main
    // menu Form1 stays hidden.
    QTest::keyClick(f->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    // Copper, 0.0178 Ω·mm²/m: R = 100 / 1.76625 × 0.0178 = 1.0077848549186 Ω, to 12 decimals.
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1.007784854919"));
    EXPECT_TRUE(f->Command2->isEnabled());
}

// Command4 shows the note under the title "BİLGİ", its two sentences separated by a newline.
TEST(Form11, NoteShowsTwoLines) {
    ui::press(window()->Command4);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("Bu programda hesaplanan Değerler Oda Sıcaklığı yani 20 Santigrad derece sıcaklıktaki "
                             "Değerlere Göre hesaplanmaktadır.\nBu Değer ile Diğer Sıcaklık Derecelerine Göre Bu "
                             "Programda Hesaplayabilirsiniz..."));
}

// Opened as a section, the window shows Form28 beside itself through mn_DirSıcak, with Form28's
// close button Command4 shown and Command3 hidden. Form28's typed "5" survives both the opening
// and the hiding by Command6, which shows Form1 again.
TEST(Form11, TemperatureWindowOpensAsCompanionAndClosesOnReturn) {
    Form11* f = window();
    ui::OpenAsSection(nullptr, QStringLiteral("Form11"));
    Form28* t = ui::form<Form28>();
    t->Text1->setText(QStringLiteral("5"));
    f->mn_DirSıcak->trigger();
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(t->Command4->isVisible());
    EXPECT_FALSE(t->Command3->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(t->Text1->text(), QStringLiteral("5"));

    ui::press(f->Command6);
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(t->Text1->text(), QStringLiteral("5"));
}

// Closing the companion with its Command4 hides only Form28; this window's result 0.712 and the
// enabled report stay as they were.
TEST(Form11, ClosingTheCompanionLeavesThisWindowAsItWas) {
    Form11* f = window();
    ui::OpenAsSection(nullptr, QStringLiteral("Form11"));
    calculate(f, "100", "2.5", 1);
    f->mn_DirSıcak->trigger();
    ui::press(ui::form<Form28>()->Command4);
    EXPECT_FALSE(ui::form<Form28>()->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Text4->text(), QStringLiteral("0.712"));
    EXPECT_TRUE(f->Command2->isEnabled());
}

// Command6 loads Form28 even if it was never opened, yet leaves it hidden while returning to
// Form1.
TEST(Form11, ReturnLoadsANeverOpenedCompanionAndLeavesItHidden) {
    Form11* f = window();
    ui::OpenAsSection(nullptr, QStringLiteral("Form11"));
    EXPECT_FALSE(ui::Registry::isLoaded(QStringLiteral("Form28")));
    ui::press(f->Command6);
    EXPECT_TRUE(ui::Registry::isLoaded(QStringLiteral("Form28")));
    EXPECT_FALSE(ui::form<Form28>()->isVisible());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
}

// The converters built elsewhere: each opens on its tab in companion look.
TEST(Form11, ConverterCompanions) {
    // Each case names the menu action, the target form, the SSTab1 tab it must open on, the close
    // button that must be visible and the main-menu button that must be hidden.
    struct Case { const char* item; const char* target; int tab; const char* close; const char* mainMenu; };
    const Case cases[] = {
        {"mn_direnç", "Form10", 0, "Command2", "Command1"},
        {"mn_uzunluk", "Form12", 0, "Command2", "Command1"},
        {"mn_alan", "Form12", 1, "Command2", "Command1"},
        {"mn_cokkesit", "Form25", 12, "Command31", "Command4"},
    };
    Form11* f = window();
    int opened = 0;
    for (const auto& c : cases) {
        // Targets not registered in this program are passed over; if none opened, the test is
        // skipped before Command6 is pressed.
        if (!ui::Registry::has(QString::fromLatin1(c.target)))
            continue;
        SCOPED_TRACE(c.item);
        f->findChild<QAction*>(QString::fromUtf8(c.item))->trigger();
        ui::Form* t = ui::form(QString::fromLatin1(c.target));
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), c.tab);
        EXPECT_TRUE(t->findChild<QPushButton*>(QString::fromLatin1(c.close))->isVisible());
        EXPECT_FALSE(t->findChild<QPushButton*>(QString::fromLatin1(c.mainMenu))->isVisible());
        ++opened;
    }
    if (opened == 0)
        GTEST_SKIP() << "none of the converters is built into this program yet";
    // Command6 must then hide each converter form that has been loaded.
    ui::press(f->Command6);
    for (const char* name : {"Form10", "Form12", "Form25"})
        if (ui::Registry::isLoaded(QString::fromLatin1(name))) {
            EXPECT_FALSE(ui::form(QString::fromLatin1(name))->isVisible()) << name;
        }
}

} // namespace
