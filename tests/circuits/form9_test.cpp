/*
 * Tests the Ohm and Watt law window. Combo1 and Combo2 choose which two quantities are typed into
 * Text1 and Text2. Command1 fills Text3 to Text6 with voltage, current, resistance and power, and
 * records the case in CalculationCase. Picking the same quantity in both lists shows a warning and
 * disables Command1. Command3 clears the window and resets the lists to GERİLİM and AKIM. The
 * report button Command4 is enabled only while the shown results match the inputs, and the menu
 * actions open input dialogs for conductance. The fake dialogs record each box, answer save and
 * input prompts, and let a hook look at the form while a box is open.
 */
#include "circuits/Form9.h"
#include "support/fake_dialogs.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "support/window_helpers.h"

#include <QTabWidget>
#include <gtest/gtest.h>

using namespace wh;
using testing_support::dialogs;

namespace {

// Combo1 changes before Combo2, so the window briefly holds the new first pick with the old second
// one. Callers choose pairs where that pair is never equal, because an equal pair would add a
// warning box.
void calculate(Form9* f, int first, int second, const char* a, const char* b) {
    f->Combo1->setCurrentIndex(first);
    f->Combo2->setCurrentIndex(second);
    type(f->Text1, a);
    type(f->Text2, b);
    ui::press(f->Command1);
}

// The order is voltage, current, resistance, power, as the rows below show.
QStringList results(Form9* f) {
    return {f->Text3->text(), f->Text4->text(), f->Text5->text(), f->Text6->text()};
}

} // namespace

TEST(Form9, LoadsWithDefaultsAndNoMessage) {
    auto* f = openShown<Form9>();
    EXPECT_EQ(f->windowTitle(), "OHM ve WATT KANUNU");
    EXPECT_EQ(f->Combo1->currentText(), "GERİLİM");
    EXPECT_EQ(f->Combo2->currentText(), "AKIM");
    EXPECT_EQ(f->Combo1->count(), 4);
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command3);
    EXPECT_TRUE(dialogs().boxes.empty());
}

// This warning box has no icon. Pressing the disabled button leaves CalculationCase at 0, and
// picking a different quantity enables Command1 again without another box.
TEST(Form9, SameQuantityDisablesCalculate) {
    auto* f = openShown<Form9>();
    f->Combo2->setCurrentIndex(0);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "AYNI DEĞERLERİ SEÇTİNİZ !");
    EXPECT_EQ(dialogs().last().title, "OHM ve WATT KANUNU");
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::None);
    EXPECT_FALSE(f->Command1->isEnabled());
    ui::press(f->Command1);  // a disabled button does nothing
    EXPECT_EQ(f->CalculationCase, 0);
    f->Combo2->setCurrentIndex(2);
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(dialogs().boxes.size(), 1u);
}

// Resetting from GÜÇ/GERİLİM to GERİLİM/AKIM meets an equal pair once on the way, which is why
// exactly one warning is expected. The reset also clears the typed value.
TEST(Form9, ClearPassesThroughEqualListsOnce) {
    auto* f = openShown<Form9>();
    f->Combo2->setCurrentIndex(0);  // GERİLİM second...
    f->Combo1->setCurrentIndex(3);  // ...and GÜÇ first
    dialogs().boxes.clear();
    type(f->Text1, "5");
    ui::press(f->Command3);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "AYNI DEĞERLERİ SEÇTİNİZ !");
    EXPECT_EQ(f->Combo1->currentText(), "GERİLİM");
    EXPECT_EQ(f->Combo2->currentText(), "AKIM");
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(f->Text1->text(), "");
}

TEST(Form9, CalculatesThroughTheControls) {
    auto* f = openShown<Form9>();
    calculate(f, 0, 2, "1", "3");
    // For V 1 and R 3: I = 1/3 → 0.333333 (six decimals), and P = 1 × 1/3 → 0.333333.
    EXPECT_EQ(results(f), QStringList({"1", "0.333333", "3", "0.333333"}));
    EXPECT_EQ(f->CalculationCase, 2);
    EXPECT_TRUE(f->Command4->isEnabled());

    // A typed value is copied as typed ("," becomes "." on the way in).
    calculate(f, 3, 2, ",5", "2");
    // For P ".5" and R 2: I = √(0.5 / 2) = 0.5 and V = 2 × 0.5 = 1.
    EXPECT_EQ(results(f), QStringList({"1", "0.5", "2", ".5"}));
    EXPECT_EQ(f->CalculationCase, 12);
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Chords held with the Super key type into a number box by its rule, as
// the key alone would: Super+minus and Super+E each give the decimal point
// (not "-2" and "1e3", which would give R = -0.002 and P = -2000). With
// V = .2 and I = 1.3:
// R = 0.2 / 1.3 = 0.153846153846..., six decimals 0.153846;
// P = 0.2 x 1.3 = 0.26.
TEST(Form9, ChordsTypeByTheKeyRule) {
    auto* f = openShown<Form9>();
    // Sends one press and release with MetaModifier held, carrying the text that key would give on
    // its own.
    const auto chord = [](QLineEdit* box, Qt::Key key, const char* text) {
        QTest::sendKeyEvent(QTest::Click, box, key, QString::fromLatin1(text), Qt::MetaModifier);
    };
    f->Text1->clear();
    chord(f->Text1, Qt::Key_Minus, "-");
    QTest::keyClick(f->Text1, '2');
    f->Text2->clear();
    QTest::keyClick(f->Text2, '1');
    chord(f->Text2, Qt::Key_E, "e");
    QTest::keyClick(f->Text2, '3');
    EXPECT_EQ(f->Text1->text(), ".2");
    EXPECT_EQ(f->Text2->text(), "1.3");
    ui::press(f->Command1);
    EXPECT_EQ(results(f), QStringList({".2", "1.3", "0.153846", "0.26"}));
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Results below the 6th decimal keep six significant digits instead of
// showing 0, and a later formula that reads one back does not divide by 0.
TEST(Form9, TinyResultsKeepTheirDigits) {
    auto* f = openShown<Form9>();
    // 3.3 V across 10 MΩ: I = 3.3 / 1e7 = 3.3e-7 A, P = 3.3² / 1e7 = 1.089e-6 W.
    calculate(f, 0, 2, "3.3", "10000000");
    EXPECT_EQ(results(f), QStringList({"3.3", "3.3E-07", "10000000", "1.089E-06"}));
    // Clearing disables the report, so the second calculation must enable it again by itself.
    ui::press(f->Command3);
    ASSERT_FALSE(f->Command4->isEnabled());
    // 1 µW at 10 V: I = 1e-6 / 10 = 1e-7 A, then R = 10 / 1e-7 = 1e8 Ω; no
    // warning, and the calculation runs to its end.
    calculate(f, 3, 0, "0.000001", "10");
    EXPECT_EQ(results(f), QStringList({"10", "1E-07", "100000000", "0.000001"}));
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_TRUE(f->Command4->isEnabled());
}

// The first calculation leaves results in place, so the final empty results show that the failure
// removes them.
TEST(Form9, EmptySecondValueLeavesNoResult) {
    auto* f = openShown<Form9>();
    calculate(f, 0, 1, "12", "2");
    dialogs().boxes.clear();
    std::vector<bool> red;
    // The hook records which boxes are red while the warning is open: only the empty second value
    // should be.
    dialogs().whileOpen = [&](const auto&) { red = {isRed(f->Text1), isRed(f->Text2)}; };
    calculate(f, 0, 2, "10", "");
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(dialogs().last().title, "UYARI");
    EXPECT_EQ(red, std::vector<bool>({false, true}));
    EXPECT_EQ(ui::backColor(f->Text2), ui::systemWindowColor());
    // Neither the copies nor the results of before stay; the new case is
    // remembered.
    EXPECT_EQ(results(f), QStringList({"", "", "", ""}));
    EXPECT_EQ(f->CalculationCase, 2);
}

TEST(Form9, ZeroResistanceWarnsWithoutRedBoxes) {
    auto* f = openShown<Form9>();
    calculate(f, 0, 1, "12", "2");
    dialogs().boxes.clear();
    bool anyRed = true;
    dialogs().whileOpen = [&](const auto&) { anyRed = isRed(f->Text1) || isRed(f->Text2); };
    // V 1 with R 0 would divide by zero. Both boxes are filled, so none is painted red.
    calculate(f, 0, 2, "1", "0");
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
    EXPECT_FALSE(anyRed);
    EXPECT_EQ(results(f), QStringList({"", "", "", ""}));
}

TEST(Form9, ReportBytes) {
    auto* f = openShown<Form9>();
    calculate(f, 0, 1, "12", "2");
    const QString path = testing_support::tempDir() + "/ohm.txt";
    // The charset is reset to "" right after saving, so later tests write with the default.
    ui::setReportCharset("ISO-8859-9");
    dialogs().answerSave(path);
    ui::press(f->Command4);
    ui::setReportCharset("");
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "Raporu Kaydedeceğiniz Yeri Seçiniz");
    EXPECT_EQ(dialogs().last().fileName, "Ohm ve Watt Kanunu Hesabı");
    // The report repeats the inputs and both formulas, with CRLF line ends: 12 / 2 = 6 Ω and 12 ×
    // 2 = 24 W.
    const QString expected = QStringLiteral(
        "Ohm ve Watt Kanunu Hesabı:\r\nGerilim: 12\r\nAkım: 2\r\n\r\n"
        "Direnç = Gerilim / Akım\r\nDirenç = 12 / 2\r\nDirenç = 6\r\n\r\n"
        "Güç = Gerilim x Akım\r\nGüç = 12 x 2\r\nGüç = 24\r\n");
    QByteArray latin5;
    for (QChar c : expected)  // ISO-8859-9: ı is 0xFD, İ 0xDD, ç 0xE7, ü 0xFC
        latin5 += c == u'ı' ? char(0xFD) : c == u'İ' ? char(0xDD) : char(c.toLatin1());
    EXPECT_EQ(readFile(path), latin5);
}

TEST(Form9, ReportNeverMixesInputsWithOlderResults) {
    auto* f = openShown<Form9>();
    calculate(f, 0, 1, "12", "2");
    ASSERT_TRUE(f->Command4->isEnabled());
    // Appending "0" makes the voltage 120, so results that are still shown would no longer match
    // the inputs.
    QTest::keyClicks(f->Text1, "0");  // edited after the calculation
    EXPECT_FALSE(f->Command4->isEnabled());
    ui::press(f->Command1);
    EXPECT_TRUE(f->Command4->isEnabled());
    // Index 3 is GÜÇ. A change of list counts as an edit, just as typing does.
    f->Combo2->setCurrentIndex(3);
    EXPECT_FALSE(f->Command4->isEnabled());
    ui::press(f->Command1);
    EXPECT_TRUE(f->Command4->isEnabled());
    ui::press(f->Command3);
    EXPECT_FALSE(f->Command4->isEnabled());
    // A failed calculation does not enable it.
    calculate(f, 0, 1, "12", "");
    EXPECT_FALSE(f->Command4->isEnabled());
}

// The only box recorded is the save prompt, and the temporary directory must still hold no file.
TEST(Form9, ReportCancelledWritesNothing) {
    auto* f = openShown<Form9>();
    calculate(f, 0, 1, "12", "2");
    dialogs().answerSave(std::nullopt);
    ui::press(f->Command4);
    EXPECT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_TRUE(QDir(testing_support::tempDir()).isEmpty());
}

// Each trigger records an input prompt and then either a result or a warning. 1/4 = 0.25 S, 1/0,5
// = 2 S and 1/0.001 = 1000 Ω. Zero, a cancelled prompt and non-numeric text all warn.
TEST(Form9, ConductanceDialogs) {
    auto* f = openShown<Form9>();
    struct Row { QAction* item; std::optional<QString> answer; const char* prompt; const char* shown; const char* title; };
    const Row rows[] = {
        {f->mn_iletkenlik, "4", "Alıcı Elemanın Direncini Giriniz(Ohm)", "Alıcının İletkenliği 0.25 Siemens'dir...", "SONUÇ"},
        {f->mn_iletkenlik, "0,5", "Alıcı Elemanın Direncini Giriniz(Ohm)", "Alıcının İletkenliği 2 Siemens'dir...", "SONUÇ"},
        {f->mn_iletkenlik, "0", "Alıcı Elemanın Direncini Giriniz(Ohm)", "DEĞERİ GİRİNİZ...", "UYARI"},
        {f->mn_iletkenlik, std::nullopt, "Alıcı Elemanın Direncini Giriniz(Ohm)", "DEĞERİ GİRİNİZ...", "UYARI"},
        {f->mn_SDenDir, "0.001", "Alıcı Elemanın Siemens(İletkenlik) Değerini Giriniz", "Alıcının Direnci Değeri 1000 Ohm'dur...", "SONUÇ"},
        {f->mn_SDenDir, "abc", "Alıcı Elemanın Siemens(İletkenlik) Değerini Giriniz", "DEĞERİ GİRİNİZ...", "UYARI"},
    };
    for (const Row& r : rows) {
        // The record is cleared for each row, so exactly two boxes belong to that trigger.
        dialogs().boxes.clear();
        dialogs().answerInput(r.answer);
        r.item->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().boxes[0].text, r.prompt);
        EXPECT_EQ(dialogs().last().text, r.shown);
        EXPECT_EQ(dialogs().last().title, r.title);
    }
}

TEST(Form9, EnterCalculatesEscClears) {
    auto* f = openShown<Form9>();
    type(f->Text1, "12");
    type(f->Text2, "2");
    // Return runs Command1, and with 12 V and 2 A the power is 24 W. Escape then runs Command3,
    // which empties both the inputs and the results.
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->Text6->text(), "24");
    QTest::keyClick(f->Text2, Qt::Key_Escape);
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_EQ(f->Text1->text(), "");
}

// The test is skipped when no window is registered as "Form10".
TEST(Form9, ConverterMenuOpensTheCompanion) {
    if (!ui::Registry::has("Form10"))
        GTEST_SKIP() << "the quantity converter is not built into this program";
    auto* f = openShown<Form9>();
    checkConverterMenu({{f->mn_direnç, 0}, {f->mn_akım, 3}, {f->mn_gerilim, 4}, {f->mn_güç, 5}}, f->Command2);
}
