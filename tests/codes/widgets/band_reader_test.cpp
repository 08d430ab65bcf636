// The four-, five- and six-band readers, driven through their lists and buttons.
#include "codes/Form16.h"
#include "codes/Form26.h"
#include "codes/Form5.h"
#include "codes/Form7.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "ui/colors.h"
#include "ui/registry.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Marks a band whose shape widget is hidden. None of the colour numbers below is negative, so −1
// cannot match a drawn colour.
constexpr int kHidden = -1;
// Display colours as the toolkit's numbers.
constexpr int BLACK = 0, BROWN = 16512, RED = 255, ORANGE = 33023, YELLOW = 65535, GREEN = 65280, BLUE = 16711680,
              VIOLET = 8388736, WHITE = 16777215, GOLD = 49344, SILVER = 14737632;

// Finds a named control on a named form through the registry. A lookup that fails is recorded as a
// non-fatal failure naming form.control, so the log points at the missing widget.
template <class T>
T* control(const char* form, const QString& name) {
    T* c = ui::control<T>(QString::fromLatin1(form), name);
    EXPECT_NE(c, nullptr) << form << "." << name.toStdString();
    return c;
}

// Grid boxes are addressed by number: Text4 to Text12, with Text1 or Text2 for the tolerance.
QString box(const char* form, int n) {
    return control<QLineEdit>(form, QStringLiteral("Text%1").arg(n))->text();
}

// Fill colour of a band, or kHidden.
int band(const char* form, int n) {
    auto* shape = control<QWidget>(form, QStringLiteral("Shape%1").arg(n));
    // The hidden check comes first, so a band's leftover fill colour is not reported once the band
    // is hidden. The fill is turned back into the toolkit number so it compares with the constants
    // above.
    return shape->isHidden() ? kHidden : int(ui::toVbColor(ui::backColor(shape)));
}

// positions[i] goes to Combo(i+1). An empty vector leaves every list where loading put it, which
// is how the "right after loading" rows work. A shorter vector leaves the remaining lists
// untouched.
void choose(const char* form, const std::vector<int>& positions) {
    for (std::size_t i = 0; i < positions.size(); ++i)
        control<QComboBox>(form, QStringLiteral("Combo%1").arg(i + 1))->setCurrentIndex(positions[i]);
}

void pressButton(const char* form, const char* name) {
    ui::press(control<QAbstractButton>(form, QString::fromLatin1(name)));
}

// Grid order, as the rows show: Text4 to Text6 hold nominal, minimum and maximum in ohms, Text7 to
// Text9 the same in kilo-ohms, and Text10 to Text12 in mega-ohms. For example: 1000, 950, 1050,
// then 1, 0.95, 1.05, then 0.001, 0.00095, 0.00105.
struct ReaderCase {
    const char* form;
    std::vector<int> positions;     // list position per band list
    const char* grid[9];            // Text4 .. Text12
    const char* tolerance;
    int toleranceBox;               // Text1, or Text2 on the six-band reader
    std::vector<int> bands;         // colour of Shape1.. (kHidden: not drawn)
};

class ReaderCases : public ::testing::TestWithParam<ReaderCase> {};

// Opens the form, sets the lists, presses Command1, then checks the nine grid boxes, the tolerance
// box and each band in turn.
TEST_P(ReaderCases, DrawsTheBandsAndWritesTheGrid)
{
    const auto& c = GetParam();
    ui::form(QString::fromLatin1(c.form));
    choose(c.form, c.positions);
    pressButton(c.form, "Command1");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(box(c.form, 4 + i), QString::fromUtf8(c.grid[i])) << "Text" << 4 + i;
    EXPECT_EQ(box(c.form, c.toleranceBox), QString::fromUtf8(c.tolerance));
    for (std::size_t i = 0; i < c.bands.size(); ++i)
        EXPECT_EQ(band(c.form, int(i) + 1), c.bands[i]) << "Shape" << i + 1;
    // A reading that succeeds must raise no message box at all.
    EXPECT_TRUE(testing_support::dialogs().boxes.empty());
}

// Green, blue, yellow (× 10^4) on Form5 gives 560000 Ω. Tolerance position 4 is the no-band entry:
// ±20 %, 112000 either side, and band 4 is not drawn. Four white-white-white-silver rows reach the
// largest values: 99 × 10^9 on four bands and 999 × 10^9 on five. All-black on Form26 reads 0
// throughout, whatever the tolerance and coefficient bands.
INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderCases,
    ::testing::Values(
        // Right after loading: black, black, black, brown.
        ReaderCase{"Form5", {}, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}, "±%1", 1, {BLACK, BLACK, BLACK, BROWN}},
        ReaderCase{"Form5", {1, 0, 2, 2},
                   {"1000", "950", "1050", "1", "0.95", "1.05", "0.001", "0.00095", "0.00105"}, "±%5", 1,
                   {BROWN, BLACK, RED, GOLD}},
        ReaderCase{"Form5", {5, 6, 4, 4},
                   {"560000", "448000", "672000", "560", "448", "672", "0.56", "0.448", "0.672"}, "±%20", 1,
                   {GREEN, BLUE, YELLOW, kHidden}},
        ReaderCase{"Form5", {4, 7, 10, 2},
                   {"4.7", "4.465", "4.935", "0.0047", "0.004465", "0.004935", "4.7E-06", "4.465E-06", "4.935E-06"},
                   "±%5", 1, {YELLOW, VIOLET, GOLD, GOLD}},
        ReaderCase{"Form5", {9, 9, 9, 3},
                   {"99000000000", "89100000000", "108900000000", "99000000", "89100000", "108900000", "99000",
                    "89100", "108900"}, "±%10", 1, {WHITE, WHITE, WHITE, SILVER}},
        ReaderCase{"Form7", {}, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}, "±%1", 1,
                   {BLACK, BLACK, BLACK, BLACK, BROWN}},
        ReaderCase{"Form7", {1, 0, 0, 1, 0},
                   {"1000", "990", "1010", "1", "0.99", "1.01", "0.001", "0.00099", "0.00101"}, "±%1", 1,
                   {BROWN, BLACK, BLACK, BROWN, BROWN}},
        ReaderCase{"Form7", {4, 9, 9, 10, 0},
                   {"49.9", "49.401", "50.399", "0.0499", "0.049401", "0.050399", "4.99E-05", "4.9401E-05",
                    "5.0399E-05"}, "±%1", 1, {YELLOW, WHITE, WHITE, GOLD, BROWN}},
        ReaderCase{"Form7", {9, 9, 9, 9, 3},
                   {"999000000000", "899100000000", "1098900000000", "999000000", "899100000", "1098900000",
                    "999000", "899100", "1098900"}, "±%10", 1, {WHITE, WHITE, WHITE, WHITE, SILVER}},
        ReaderCase{"Form7", {0, 1, 0, 0, 1}, {"10", "9.8", "10.2", "0.01", "0.0098", "0.0102", "1E-05", "9.8E-06",
                   "1.02E-05"}, "±%2", 1, {BLACK, BROWN, BLACK, BLACK, RED}},
        ReaderCase{"Form26", {}, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}, "±%1", 2,
                   {BLACK, BLACK, BLACK, BLACK, BROWN, BROWN}},
        ReaderCase{"Form26", {2, 2, 0, 2, 2, 1},
                   {"22000", "20900", "23100", "22", "20.9", "23.1", "0.022", "0.0209", "0.0231"}, "±%5", 2,
                   {RED, RED, BLACK, RED, GOLD, RED}},
        ReaderCase{"Form26", {0, 0, 0, 0, 3, 2}, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}, "±%10", 2,
                   {BLACK, BLACK, BLACK, BLACK, SILVER, ORANGE}}));

// Before any reading every band is hidden and each list sits on its first entry. The exception is
// the tolerance list, which starts on brown; its entry 4 is the no-band choice. Return maps to
// Command1 and Escape to Command3.
TEST(Form5, LoadsWithHiddenBandsAndFirstEntries)
{
    auto* f = ui::form<Form5>();
    EXPECT_EQ(f->windowTitle(), "4 Band Direnç Renk Kodunu Seçiniz");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(band("Form5", i), kHidden);
    EXPECT_EQ(f->Combo1->currentText(), "SİYAH");
    EXPECT_EQ(f->Combo3->count(), 12);
    EXPECT_EQ(f->Combo3->itemText(11), "GÜMÜŞ");
    EXPECT_EQ(f->Combo4->currentText(), "KAHVERENGİ");
    EXPECT_EQ(f->Combo4->itemText(4), "RENKSİZ");
    EXPECT_EQ(f->Command3->toolTip(), "Hesabı Sil");
    EXPECT_EQ(f->Command2->toolTip(), "Bu Bölümü Kapatır");
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command3);
}

// Changing the tolerance list alone redraws nothing. Only Command1 hides or draws band 4 again,
// shown here going from no band (±%20) to silver.
TEST(Form5, NoBandToleranceIsHiddenAndComesBack)
{
    auto* f = ui::form<Form5>();
    f->Combo4->setCurrentIndex(4);
    ui::press(f->Command1);
    EXPECT_EQ(band("Form5", 4), kHidden);
    EXPECT_EQ(f->Text1->text(), "±%20");
    f->Combo4->setCurrentIndex(3);
    EXPECT_EQ(band("Form5", 4), kHidden) << "a list change alone draws nothing";
    ui::press(f->Command1);
    EXPECT_EQ(band("Form5", 4), SILVER);
}

// Escape fires the cancel button Command3. Red, red, red gives 22 × 100 = 2200 first. Clearing
// then empties every result box including the tolerance, hides the bands and resets the lists,
// with the tolerance list back on brown. lastReading() still holds 2200. Return then reads the
// reset lists: 0 and ±%1.
TEST(Form5, ClearEmptiesHidesAndResetsButKeepsTheLastTexts)
{
    auto* f = ui::form<Form5>();
    choose("Form5", {2, 2, 2, 2});
    ui::press(f->Command1);
    ASSERT_EQ(f->Text4->text(), "2200");
    QTest::keyClick(f, Qt::Key_Escape);
    for (int n : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(box("Form5", n), "") << n;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(band("Form5", i), kHidden);
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_EQ(f->Combo4->currentText(), "KAHVERENGİ");
    EXPECT_EQ(f->lastReading().nominalText, "2200");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(f->Text4->text(), "0");
    EXPECT_EQ(f->Text1->text(), "±%1");
}

TEST(Readers, ListWithoutSelectionWarnsInsteadOfReading)
{
    // The temperature band is read before the values: a failure there
    // leaves the grid unwritten.
    for (const auto& [form, list] : {std::pair{"Form5", "Combo3"}, std::pair{"Form26", "Combo6"}}) {
        ui::form(QString::fromLatin1(form));
        // Index −1 leaves the list with nothing chosen.
        control<QComboBox>(form, QString::fromLatin1(list))->setCurrentIndex(-1);
        pressButton(form, "Command1");
        auto& d = testing_support::dialogs();
        // Exactly one warning is raised, and Text4 stays empty as on a fresh window.
        ASSERT_EQ(d.boxes.size(), 1u) << form;
        EXPECT_EQ(d.last().text, "RENKLERİ SEÇİNİZ...");
        EXPECT_EQ(d.last().title, "UYARI");
        EXPECT_EQ(d.last().icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(box(form, 4), "") << form;
        // Clears the recorded boxes so the next form's count starts from zero.
        d.boxes.clear();
    }
}

// toleranceBox is Text1 on the four- and five-band readers and Text2 on the six-band one, where
// Text1 holds the coefficient. `good` is listed in the same order shownReading collects the boxes.
struct FailedReadingCase {
    const char* form;
    std::vector<int> positions;
    QStringList good;        // the grid, the tolerance (and the coefficient) the reading of `positions` writes
    std::vector<int> bands;  // the colour of each band it draws
    const char* emptied;     // the list that then has nothing chosen
    int toleranceBox;
};

// Names each case by form and emptied list in failure output.
void PrintTo(const FailedReadingCase& c, std::ostream* os) { *os << c.form << ", " << c.emptied << " emptied"; }

// What a reading writes, as the user sees it: the nine grid boxes, the
// tolerance box, and on the six-band reader the coefficient and whether the
// temperature button works.
testing_support::Shown shownReading(const FailedReadingCase& c) {
    // The order is the nine grid boxes, the tolerance box, then the coefficient box. It must match
    // the order of FailedReadingCase::good.
    QList<QWidget*> results;
    for (int n = 4; n <= 12; ++n)
        results << control<QLineEdit>(c.form, QStringLiteral("Text%1").arg(n));
    results << control<QLineEdit>(c.form, QStringLiteral("Text%1").arg(c.toleranceBox));
    QList<QObject*> temperature;
    // A six-colour case stands for the six-band reader. Only there are the coefficient box and the
    // temperature button Command4 added, so `enabled` has one entry there and none on the other
    // readers.
    if (c.bands.size() == 6) {
        results << control<QLineEdit>(c.form, QStringLiteral("Text1"));
        temperature << control<QPushButton>(c.form, QStringLiteral("Command4"));
    }
    return testing_support::shown(results, temperature);
}

// The colour of each band as drawn (a hidden band shows none).
std::vector<int> drawnBands(const FailedReadingCase& c) {
    // Reads Shape1 to ShapeN, with N the number of colours the case expects.
    std::vector<int> colours;
    for (std::size_t i = 1; i <= c.bands.size(); ++i)
        colours.push_back(band(c.form, int(i)));
    return colours;
}

class FailedReading : public ::testing::TestWithParam<FailedReadingCase> {};

// A reading that ends in "RENKLERİ SEÇİNİZ..." leaves no result of the last
// reading beside it: the grid, the tolerance and the bands are as on a fresh
// window while the warning is open and after; the lists stay as they were.
TEST_P(FailedReading, ShowsWhatAFreshWindowShows)
{
    const auto& c = GetParam();
    // One `true` for the six-band reader's temperature button; an empty list for the others, which
    // have no such button.
    const QList<bool> temperatureOn(c.bands.size() == 6 ? 1 : 0, true);
    ui::form(QString::fromLatin1(c.form));
    // The fresh state is captured before any reading, so it is the loaded window's view.
    const testing_support::Shown fresh = shownReading(c);
    const std::vector<int> freshBands = drawnBands(c);
    choose(c.form, c.positions);
    pressButton(c.form, "Command1");
    ASSERT_EQ(shownReading(c).texts, c.good);
    ASSERT_EQ(shownReading(c).enabled, temperatureOn);
    ASSERT_EQ(drawnBands(c), c.bands);
    auto& d = testing_support::dialogs();
    ASSERT_TRUE(d.boxes.empty());

    auto* list = control<QComboBox>(c.form, QString::fromLatin1(c.emptied));
    // The list's position is kept so it can be restored after the failed reading.
    const int position = list->currentIndex();
    list->setCurrentIndex(-1);
    // Presses Command1 and expects the given warning. The check inside compares the boxes and
    // bands with the fresh state.
    testing_support::expectWarned(control<QAbstractButton>(c.form, QStringLiteral("Command1")), "RENKLERİ SEÇİNİZ...",
                                  [&] {
                                      EXPECT_EQ(shownReading(c), fresh);
                                      EXPECT_EQ(drawnBands(c), freshBands);
                                  });
    EXPECT_EQ(d.last().title, "UYARI");

    d.reset();
    // Restoring the list and reading again must give the same result as before. This shows the
    // failed reading left the lists and later readings intact.
    list->setCurrentIndex(position);
    pressButton(c.form, "Command1");
    EXPECT_EQ(shownReading(c).texts, c.good);
    EXPECT_EQ(shownReading(c).enabled, temperatureOn);
    EXPECT_EQ(drawnBands(c), c.bands);
    EXPECT_TRUE(d.boxes.empty());
}

// Each form appears in exactly one case, so the form name is a unique test name. On the coil
// reader, position 6 of the tolerance list is silver, ±10 %.
INSTANTIATE_TEST_SUITE_P(
    Readers, FailedReading,
    ::testing::Values(
        // brown, black, red, gold: 10 x 100 = 1000 ohm, 10 x 100 x 5 / 100 = 50 either side.
        FailedReadingCase{"Form5", {1, 0, 2, 2},
                          {"1000", "950", "1050", "1", "0.95", "1.05", "0.001", "0.00095", "0.00105", "±%5"},
                          {BROWN, BLACK, RED, GOLD},
                          "Combo3", 1},
        // brown, black, black, brown, brown: 100 x 10 = 1000 ohm, 100 x 10 x 1 / 100 = 10 either side.
        FailedReadingCase{"Form7", {1, 0, 0, 1, 0},
                          {"1000", "990", "1010", "1", "0.99", "1.01", "0.001", "0.00099", "0.00101", "±%1"},
                          {BROWN, BLACK, BLACK, BROWN, BROWN},
                          "Combo1", 1},
        // red, red, black, red, gold, red: 220 x 100 = 22000 ohm, 220 x 100 x 5 / 100 = 1100
        // either side; red is 50 ppm/K. The coefficient band is read last.
        FailedReadingCase{"Form26", {2, 2, 0, 2, 2, 1},
                          {"22000", "20900", "23100", "22", "20.9", "23.1", "0.022", "0.0209", "0.0231", "±%5",
                           "±50*10^-6/K=(50 PPM)"},
                          {RED, RED, BLACK, RED, GOLD, RED},
                          "Combo6", 2},
        // brown, black, red (x 100), silver: 1000 uH, 10 x 100 x 10 / 100 = 100 either side.
        FailedReadingCase{"Form16", {1, 0, 2, 6},
                          {"1000", "900", "1100", "1", "0.9", "1.1", "0.001", "0.0009", "0.0011", "±%10"},
                          {BROWN, BLACK, RED, SILVER},
                          "Combo4", 1}),
    [](const auto& info) { return std::string(info.param.form); });

TEST(Readers, ReturnToTheMainMenu)
{
    for (const char* name : {"Form5", "Form7", "Form26"}) {
        ui::Form* f = ui::form(QString::fromLatin1(name));
        // The window is shown first, so being hidden afterwards comes from Command2, which also
        // shows the main menu Form1.
        f->showWindow();
        pressButton(name, "Command2");
        EXPECT_TRUE(f->isHidden()) << name;
        EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible()) << name;
    }
}

// Clear returns all five lists to their first entry and hides every band. It leaves Text1 empty
// rather than writing a tolerance. The fifth list has four entries.
TEST(Form7, ClearResetsTheFiveLists)
{
    auto* f = ui::form<Form7>();
    EXPECT_EQ(f->windowTitle(), "5 Band Direnç Renk Kodunu Seçiniz");
    choose("Form7", {1, 2, 3, 4, 3});
    ui::press(f->Command1);
    ui::press(f->Command3);
    for (auto* c : {f->Combo1, f->Combo2, f->Combo3, f->Combo4, f->Combo5})
        EXPECT_EQ(c->currentIndex(), 0);
    EXPECT_EQ(f->Combo5->count(), 4);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(band("Form7", i), kHidden);
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(f->cancelButton(), f->Command3);
    EXPECT_EQ(f->defaultButton(), f->Command1);
}

// Brown, black, black, black (× 1) gives 100 Ω. The next two positions give ±1 % and, from the
// coefficient list's first entry, 100 ppm/K. The reading in SetUp enables Command4.
class Form26Temperature : public ::testing::Test {
protected:
    Form26* f = nullptr;
    void SetUp() override {
        f = ui::form<Form26>();
        choose("Form26", {1, 0, 0, 0, 0, 0});  // 100 Ω, ±1 %, 100 ppm/K
        ui::press(f->Command1);
    }
    // The lines of the result box for a typed temperature.
    QStringList run(const QString& answer) {
        auto& d = testing_support::dialogs();
        d.boxes.clear();
        d.answerInput(answer);
        ui::press(f->Command4);
        EXPECT_EQ(d.boxes.size(), 2u);
        if (d.boxes.size() != 2u)
            return {};
        EXPECT_EQ(d.boxes[0].text, "Direncin Sıcaklığını °C (Santigrad Derece) Giriniz");
        return d.last().text.split(QLatin1Char('\n'));
    }
};

// Each option picks the base resistance: nominal 100, minimum 99 or maximum 101. At 70 °C that
// base gains 50 × base × 100 / 10^6. For example, 101 + 0.505 = 101.505.
TEST_F(Form26Temperature, FromNominalMinimumOrMaximum)
{
    EXPECT_EQ(f->Text1->text(), "±100*10^-6/K=(100 PPM)");
    EXPECT_EQ(f->Text2->text(), "±%1");
    EXPECT_TRUE(f->Command4->isEnabled());
    struct Case { QRadioButton* option; const char* r0; const char* rt; };
    for (const Case& c : {Case{f->Option1, "100", "100.5"}, Case{f->Option2, "99", "99.495"},
                          Case{f->Option3, "101", "101.505"}}) {
        ui::press(c.option);
        const QStringList lines = run(QStringLiteral("70"));
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], "Seçilen Renklere Göre Bu Direncin Sıcaklık Katsayısı ±100*10^-6/K=(100 PPM) Değeridir.");
        EXPECT_EQ(lines[1], "Girdiğiniz Değere Göre Direncin Sıcaklığı 70 °C (Santigrad Derecedir).");
        EXPECT_EQ(lines[2], QStringLiteral("Seçtiğiniz Renklere Göre Hesaplanan Direnç Değeri %1 Ohm'dur.").arg(c.r0));
        EXPECT_EQ(lines[3],
                  QStringLiteral("Direncin Sıcaklığa Bağlı Olarak Olması Gereken Değeri %1 Ohm'dur...").arg(c.rt));
        EXPECT_EQ(testing_support::dialogs().last().title, "SONUÇ");
    }
}

TEST_F(Form26Temperature, AnswersReadWithCommaAndBelowReference)
{
    struct Case { const char* answer; const char* shownT; const char* rt; };
    // The answer "25,5" is read with a comma and shown as 25.5, giving 100 + 5.5 × 0.01 = 100.055.
    // An answer of 20 °C leaves 100 unchanged.
    for (const Case& c : {Case{"20", "20", "100"}, Case{"-30", "-30", "99.5"}, Case{"25,5", "25.5", "100.055"}}) {
        const QStringList lines = run(QString::fromLatin1(c.answer));
        ASSERT_EQ(lines.size(), 4) << c.answer;
        EXPECT_EQ(lines[1], QStringLiteral("Girdiğiniz Değere Göre Direncin Sıcaklığı %1 °C (Santigrad Derecedir).")
                                .arg(QLatin1String(c.shownT)));
        EXPECT_TRUE(lines[3].contains(QStringLiteral(" %1 Ohm'dur...").arg(QLatin1String(c.rt)))) << lines[3].toStdString();
    }
}

TEST_F(Form26Temperature, UsesTheLastCalculationNotTheListsNow)
{
    // The lists are moved but not read. Command4 must still use the 100 Ω reading from SetUp,
    // giving 100.5 at 70 °C.
    choose("Form26", {9, 9, 9, 9, 3, 6});
    const QStringList lines = run(QStringLiteral("70"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[3].contains(QStringLiteral(" 100.5 Ohm'dur..."))) << lines[3].toStdString();
}

TEST_F(Form26Temperature, UnreadableAnswerWarns)
{
    auto& d = testing_support::dialogs();
    // Three answers are tried: text that is not a number, no answer at all, and an empty string.
    // Each ends with the prompt followed by one warning.
    for (std::optional<QString> answer : {std::optional<QString>(QStringLiteral("abc")), std::optional<QString>(),
                                          std::optional<QString>(QString())}) {
        d.boxes.clear();
        d.answerInput(answer);
        ui::press(f->Command4);
        ASSERT_EQ(d.boxes.size(), 2u);
        EXPECT_EQ(d.last().text, "HESAPLAMA YAPINIZ VE DEĞERİ GİRİNİZ...");
        EXPECT_EQ(d.last().title, "UYARI");
    }
    // The grid still shows the SetUp reading, so a refused temperature does not touch it.
    EXPECT_EQ(f->Text4->text(), "100");
}

TEST_F(Form26Temperature, ClearDisablesTheTemperatureButtonAndKeepsTheOption)
{
    ui::press(f->Option3);
    // Clearing turns Command4 off until the next reading. It keeps the chosen option and resets
    // the coefficient list to its first entry.
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_EQ(f->Combo6->currentIndex(), 0);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(band("Form26", i), kHidden);
    // A new reading through Return enables the temperature button again.
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_TRUE(f->Command4->isEnabled());
}

TEST(Form26, LoadsWithTheTemperatureButtonDisabled)
{
    auto* f = ui::form<Form26>();
    EXPECT_EQ(f->windowTitle(), "6 Band Direnç Renk Kodunu Seçiniz");
    // The temperature button stays disabled until a reading gives it values to work from. Option1,
    // the nominal base, starts checked.
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Combo6->count(), 7);
    EXPECT_EQ(f->Combo6->itemText(6), "BEYAZ");
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(band("Form26", i), kHidden);
}

} // namespace
