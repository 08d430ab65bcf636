// The colour finder, driven through its options, its value box and the
// openers of the main menu.
#include "codes/Form6.h"
#include "support/drawing_record.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/colors.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Marks a hidden band in bands(); it lies outside the named colours below, so a hidden band never
// compares equal to a painted one.
constexpr int kHidden = -1;
// Named fills, compared with the value ui::toVbColor reports for a shape's background.
constexpr int BLACK = 0, BROWN = 16512, RED = 255, ORANGE = 33023, YELLOW = 65535, GREEN = 65280, VIOLET = 8388736,
              WHITE = 16777215, GOLD = 49344, SILVER = 14737632;

// Reads the six band shapes in order: positions 0 to 3 carry the value digits and the multiplier,
// 4 the tolerance, 5 the temperature coefficient. A hidden shape reports kHidden instead of its
// fill, so a test compares what the user sees and not a colour a hidden shape still holds.
std::vector<int> bands(Form6* f) {
    std::vector<int> out;
    for (auto* s : {f->Shape1, f->Shape2, f->Shape3, f->Shape4, f->Shape5, f->Shape6})
        out.push_back(s->isHidden() ? kHidden : int(ui::toVbColor(ui::backColor(s))));
    return out;
}

// The fill whether the shape is shown or not, for cases where a hidden band still holds a colour,
// such as the gold tolerance band of a fresh window.
int fill(const QWidget* shape) { return int(ui::toVbColor(ui::backColor(shape))); }

// One row of the parameterised finder test; the options are named as strings and looked up by
// object name.
struct FinderCase {
    const char* mode;         // Option7, Option6, Option8
    const char* tolerance;    // Option1..Option5
    // nullptr presses no coefficient option and leaves the one already chosen, Option9 on a fresh
    // window.
    const char* temperature;  // Option9..Option15, or nullptr
    const char* typed;
    // The expected bands() result after the whole text is typed.
    std::vector<int> bands;
    const char* caption;
};

class FinderCases : public ::testing::TestWithParam<FinderCase> {};

// Presses the mode first, because changing the band count empties the box and forces Option3, and
// then the tolerance, so the row's own choice survives that reset; the value is typed last, once
// the options are set.
TEST_P(FinderCases, PaintsTheBandsWhileTyping)
{
    const auto& c = GetParam();
    auto* f = ui::form<Form6>();
    ui::press(f->findChild<QRadioButton*>(QString::fromLatin1(c.mode)));
    ui::press(f->findChild<QRadioButton*>(QString::fromLatin1(c.tolerance)));
    if (c.temperature)
        ui::press(f->findChild<QRadioButton*>(QString::fromLatin1(c.temperature)));
    // keyClicks sends one key at a time, so the finder repaints after every digit; only the state
    // after the last digit is checked.
    QTest::keyClicks(f->Text1, QString::fromLatin1(c.typed));
    EXPECT_EQ(bands(f), c.bands);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
}

const std::vector<int> H = {};
// Each row traced: "4700" on four bands is 4, 7 and x 10^2 (red); on five bands it is 4, 7, 0 and
// x 10^1 (brown). "10" is 1, 0 and x 10^0 (black). "99000000000", eleven digits, is 9, 9 and x
// 10^9. "22000" on six bands is 2, 2, 0 and x 10^2, with Option10 painting red. "0" on four bands
// and "47" on five bands have fewer digits than the significant bands, so no band is shown.
INSTANTIATE_TEST_SUITE_P(
    Finder, FinderCases,
    ::testing::Values(
        FinderCase{"Option7", "Option3", nullptr, "4700", {YELLOW, VIOLET, RED, kHidden, GOLD, kHidden},
                   "4 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option7", "Option3", nullptr, "4567", {YELLOW, GREEN, RED, kHidden, GOLD, kHidden},
                   "4 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option7", "Option3", nullptr, "10", {BROWN, BLACK, BLACK, kHidden, GOLD, kHidden},
                   "4 Band Direnç Renk Kodunu Bulma"},
        // A leading zero takes no band: "047" is 47 Ω, "0470" 470 Ω.
        FinderCase{"Option7", "Option1", nullptr, "047", {YELLOW, VIOLET, BLACK, kHidden, BROWN, kHidden},
                   "4 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option7", "Option4", nullptr, "00", {BLACK, BLACK, BLACK, kHidden, SILVER, kHidden},
                   "4 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option7", "Option5", nullptr, "4700", {YELLOW, VIOLET, RED, kHidden, kHidden, kHidden},
                   "4 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option7", "Option3", nullptr, "99000000000", {WHITE, WHITE, WHITE, kHidden, GOLD, kHidden},
                   "4 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option7", "Option3", nullptr, "0", {kHidden, kHidden, kHidden, kHidden, kHidden, kHidden},
                   "4 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option6", "Option3", nullptr, "4700", {YELLOW, VIOLET, BLACK, BROWN, GOLD, kHidden},
                   "5 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option6", "Option2", nullptr, "999000000000", {WHITE, WHITE, WHITE, WHITE, RED, kHidden},
                   "5 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option6", "Option3", nullptr, "0470", {YELLOW, VIOLET, BLACK, BLACK, GOLD, kHidden},
                   "5 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option6", "Option3", nullptr, "47", {kHidden, kHidden, kHidden, kHidden, kHidden, kHidden},
                   "5 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option8", "Option3", "Option10", "22000", {RED, RED, BLACK, RED, GOLD, RED},
                   "6 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option8", "Option1", "Option15", "000", {BLACK, BLACK, BLACK, BLACK, BROWN, WHITE},
                   "6 Band Direnç Renk Kodunu Bulma"},
        FinderCase{"Option8", "Option3", "Option11", "1500", {BROWN, GREEN, BLACK, BROWN, GOLD, ORANGE},
                   "6 Band Direnç Renk Kodunu Bulma"}));

// A fresh window shows no band, yet Shape5 and Shape6 already hold gold and brown, matching the
// default Option3 and Option9, so the first valid value shows them without a press.
TEST(Form6, FreshWindowIsInFourBandModeWithFivePercent)
{
    auto* f = ui::form<Form6>();
    EXPECT_EQ(f->windowTitle(), "Direnç Renk Kodunu Bulma");
    EXPECT_TRUE(f->Option7->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_TRUE(f->Option9->isChecked());
    EXPECT_TRUE(f->Option5->isEnabled());
    EXPECT_TRUE(f->Frame3->isHidden());
    EXPECT_EQ(bands(f), std::vector<int>(6, kHidden));
    EXPECT_EQ(fill(f->Shape5), GOLD);
    EXPECT_EQ(fill(f->Shape6), BROWN);
    EXPECT_EQ(f->Text1->text(), "");
    // The fresh box allows 12 characters; pressing Option7 later gives 11, as checked further
    // down.
    EXPECT_EQ(f->Text1->maxLength(), 12);
    EXPECT_EQ(f->Text1->toolTip(), "Direncin Değerini Ohm Cinsinden Giriniz...");
    EXPECT_EQ(f->Option5->toolTip(), "3 Band Direnç İçin %20 Seçiniz");
    EXPECT_EQ(f->defaultButton(), nullptr);
    EXPECT_EQ(f->cancelButton(), f->Command3);
}

TEST(Form6, OnlyDigitsCanBeTypedUpToTheModesLength)
{
    auto* f = ui::form<Form6>();
    // Only the digits are kept; the letter, the punctuation, the minus sign and the space are all
    // dropped.
    QTest::keyClicks(f->Text1, "4a7.,-0 0");
    EXPECT_EQ(f->Text1->text(), "4700");
    f->Text1->clear();
    QTest::keyClicks(f->Text1, "123456789012");
    // Although maxLength is 12, four-band mode keeps only 11 digits; 11 digits are 2 significant
    // digits and x 10^9, so the multiplier band is white.
    EXPECT_EQ(f->Text1->text(), "12345678901");
    EXPECT_EQ(bands(f)[2], WHITE);
    // Changing to five bands empties the box, so the thirteen digits that follow start from
    // nothing; 12 of them stay, 3 significant digits and x 10^9, so the multiplier band (index 3)
    // is white.
    ui::press(f->Option6);
    QTest::keyClicks(f->Text1, "1234567890123");
    EXPECT_EQ(f->Text1->text(), "123456789012");
    EXPECT_EQ(bands(f)[3], WHITE);
}

// A text with fewer digits than the significant bands is no value to paint:
// the bands of the last value go, the tolerance and temperature bands stay.
struct ShortTextCase {
    const char* mode;     // Option7, Option6, Option8
    const char* before;   // typed first
    std::vector<int> beforeBands;
    // An empty after is done with Delete, since typing an empty string would leave the old text in
    // place.
    const char* after;    // then typed over the whole text ("" empties the box)
    std::vector<int> afterBands;
};

class ShortText : public ::testing::TestWithParam<ShortTextCase> {};

TEST_P(ShortText, ShowsNoValueBands)
{
    const auto& c = GetParam();
    auto* f = ui::form<Form6>();
    ui::press(f->findChild<QRadioButton*>(QString::fromLatin1(c.mode)));
    QTest::keyClicks(f->Text1, QString::fromLatin1(c.before));
    ASSERT_EQ(bands(f), c.beforeBands);
    // Selecting everything makes the next keys replace the text instead of adding to it.
    f->Text1->selectAll();
    if (*c.after)
        QTest::keyClicks(f->Text1, QString::fromLatin1(c.after));
    else
        QTest::keyClick(f->Text1, Qt::Key_Delete);
    EXPECT_EQ(f->Text1->text(), QString::fromLatin1(c.after));
    EXPECT_EQ(bands(f), c.afterBands);
}

// 220 on four bands: 2, 2 and one more digit, x 10^1 (brown); on five and
// six bands: 2, 2, 0 and x 10^0 (black). The tolerance is %5 (gold), the
// temperature coefficient 100 ppm/K (brown) as the window starts.
INSTANTIATE_TEST_SUITE_P(
    Finder, ShortText,
    ::testing::Values(
        ShortTextCase{"Option6", "220", {RED, RED, BLACK, BLACK, GOLD, kHidden}, "47",
                      {kHidden, kHidden, kHidden, kHidden, GOLD, kHidden}},
        ShortTextCase{"Option6", "220", {RED, RED, BLACK, BLACK, GOLD, kHidden}, "",
                      {kHidden, kHidden, kHidden, kHidden, GOLD, kHidden}},
        ShortTextCase{"Option7", "220", {RED, RED, BROWN, kHidden, GOLD, kHidden}, "1",
                      {kHidden, kHidden, kHidden, kHidden, GOLD, kHidden}},
        ShortTextCase{"Option7", "220", {RED, RED, BROWN, kHidden, GOLD, kHidden}, "",
                      {kHidden, kHidden, kHidden, kHidden, GOLD, kHidden}},
        ShortTextCase{"Option8", "220", {RED, RED, BLACK, BLACK, GOLD, BROWN}, "",
                      {kHidden, kHidden, kHidden, kHidden, GOLD, BROWN}},
        ShortTextCase{"Option8", "220", {RED, RED, BLACK, BLACK, GOLD, BROWN}, "22",
                      {kHidden, kHidden, kHidden, kHidden, GOLD, BROWN}}));

// "47" on four bands is 4, 7 and x 10^0 (black); one more Backspace leaves "4", below the two
// significant digits, so the value bands go while the tolerance band stays, and typing "7" brings
// them back.
TEST(Form6, DeletingBelowTheSignificantDigitsTakesTheValueBandsAway)
{
    auto* f = ui::form<Form6>();
    QTest::keyClicks(f->Text1, "4700");
    QTest::keyClick(f->Text1, Qt::Key_Backspace);
    QTest::keyClick(f->Text1, Qt::Key_Backspace);
    EXPECT_EQ(f->Text1->text(), "47");
    EXPECT_EQ(bands(f), (std::vector<int>{YELLOW, VIOLET, BLACK, kHidden, GOLD, kHidden}));
    QTest::keyClick(f->Text1, Qt::Key_Backspace);
    EXPECT_EQ(bands(f), (std::vector<int>{kHidden, kHidden, kHidden, kHidden, GOLD, kHidden}));
    QTest::keyClicks(f->Text1, "7");
    EXPECT_EQ(bands(f), (std::vector<int>{YELLOW, VIOLET, BLACK, kHidden, GOLD, kHidden}));
}

// The caption changes on the press alone, with the box still empty. The order ends on four bands,
// so the last check sees the limit fall from 12 to 11.
TEST(Form6, ChoosingABandCountNamesItAtOnce)
{
    auto* f = ui::form<Form6>();
    ASSERT_EQ(f->Text1->text(), "");
    struct Case { QRadioButton* option; const char* caption; int maxLength; };
    for (const Case& c : {Case{f->Option8, "6 Band Direnç Renk Kodunu Bulma", 12},
                          Case{f->Option6, "5 Band Direnç Renk Kodunu Bulma", 12},
                          Case{f->Option7, "4 Band Direnç Renk Kodunu Bulma", 11}}) {
        ui::press(c.option);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f->Text1->maxLength(), c.maxLength) << c.caption;
    }
}

// setText does not go through the key filter, so a text with a letter reaches the box. The finder
// then hides every band, the tolerance band included, and tints the box 255 (the RED value above);
// a valid text brings back the bands and the system window colour.
TEST(Form6, PastedTextThatIsNoValuePaintsNoBand)
{
    auto* f = ui::form<Form6>();
    QTest::keyClicks(f->Text1, "4700");
    f->Text1->setText(QStringLiteral("4k7"));  // as a paste would put it there
    EXPECT_EQ(bands(f), std::vector<int>(6, kHidden));
    EXPECT_EQ(ui::toVbColor(ui::backColor(f->Text1)), 255u);
    f->Text1->setText(QStringLiteral("4700"));
    EXPECT_EQ(bands(f), (std::vector<int>{YELLOW, VIOLET, RED, kHidden, GOLD, kHidden}));
    EXPECT_EQ(ui::backColor(f->Text1), ui::systemWindowColor());
}

// The loop ends on Option3, so gold is the last colour shown. Option5 (%20) hides the tolerance
// band, typing keeps it hidden, and going back to Option3 only repaints the hidden shape gold; the
// Backspace that turns "4700" into "470" is the text change that shows it again.
TEST(Form6, ToleranceOptionsColourTheBandAndTwentyHidesIt)
{
    auto* f = ui::form<Form6>();
    QTest::keyClicks(f->Text1, "470");
    struct Case { QRadioButton* option; int colour; };
    for (const Case& c : {Case{f->Option1, BROWN}, Case{f->Option2, RED}, Case{f->Option4, SILVER},
                          Case{f->Option3, GOLD}}) {
        ui::press(c.option);
        EXPECT_EQ(bands(f)[4], c.colour);
    }
    ui::press(f->Option5);
    EXPECT_EQ(bands(f)[4], kHidden);
    QTest::keyClicks(f->Text1, "0");
    EXPECT_EQ(bands(f)[4], kHidden) << "typing with %20 never shows the tolerance band";
    ui::press(f->Option3);
    EXPECT_EQ(bands(f)[4], kHidden) << "shown only at the next change of the text";
    EXPECT_EQ(fill(f->Shape5), GOLD);
    QTest::keyClick(f->Text1, Qt::Key_Backspace);
    EXPECT_EQ(bands(f)[4], GOLD);
}

// Leaving four bands for five empties the box, hides the bands, resets %10 (Option4) to %5 and
// disables %20. Going back to four bands enables %20 again but keeps the tolerance then chosen
// (Option2), and the coefficient chosen on six bands (Option10, red) is still there on the next
// six-band visit.
TEST(Form6, SwitchingBandCountEmptiesAndForcesFivePercent)
{
    auto* f = ui::form<Form6>();
    ui::press(f->Option4);
    QTest::keyClicks(f->Text1, "4700");
    ui::press(f->Option6);
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(bands(f), std::vector<int>(6, kHidden));
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_FALSE(f->Option5->isEnabled());
    EXPECT_TRUE(f->Frame3->isHidden());
    EXPECT_EQ(f->windowTitle(), "5 Band Direnç Renk Kodunu Bulma");
    ui::press(f->Option8);
    EXPECT_FALSE(f->Frame3->isHidden());
    ui::press(f->Option10);
    ui::press(f->Option2);
    ui::press(f->Option7);
    EXPECT_TRUE(f->Option5->isEnabled());
    EXPECT_TRUE(f->Option2->isChecked()) << "four bands keep the tolerance";
    EXPECT_TRUE(f->Frame3->isHidden());
    ui::press(f->Option8);
    QTest::keyClicks(f->Text1, "470");
    EXPECT_EQ(bands(f)[5], RED) << "the temperature colour survives a mode change";
}

// Clicked on the screen, where the window finds the picture under the pointer.
void clickOnScreen(QWidget* w) {
    // Sends the click to the window at the widget's centre, mapped into window coordinates, so
    // that Qt's own hit testing picks the widget under the pointer; this needs the window shown
    // and exposed first.
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
}

// Image2 to Image8 belong to Option9 to Option15, so Image5 selects Option12 (yellow) and Image8
// selects Option15 (white), and the temperature band follows the click.
TEST(Form6, CoefficientPicturesSelectTheirOption)
{
    auto* f = ui::form<Form6>();
    ui::press(f->Option8);
    f->showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    clickOnScreen(f->Image5);
    EXPECT_TRUE(f->Option12->isChecked());
    EXPECT_EQ(fill(f->Shape6), YELLOW);
    clickOnScreen(f->Image8);
    EXPECT_TRUE(f->Option15->isChecked());
    EXPECT_EQ(fill(f->Shape6), WHITE);
}

// Each coefficient reads its power of ten, the exponent raised in digits
// large enough to read, stands whole in its picture and starts as far from
// its option's circle as an option's own caption would.
TEST(Form6, CoefficientsShowTheirPowerOfTenClearOfTheCircle)
{
    // pictures[i], options[i] and values[i] belong together. recordDrawing gives each painted text
    // with its ink rectangle, and three pieces are expected: the base "±N×10", the exponent "−6"
    // written with a minus sign character, and "/K (N ppm)".
    auto* f = ui::form<Form6>();
    const QList<QRadioButton*> options = {f->Option9,  f->Option10, f->Option11, f->Option12,
                                          f->Option13, f->Option14, f->Option15};
    const QList<QWidget*> pictures = {f->Image2, f->Image3, f->Image4, f->Image5, f->Image6, f->Image7, f->Image8};
    const char* values[] = {"100", "50", "15", "25", "10", "5", "1"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(values[i]);
        const testing_support::Drawing d = testing_support::recordDrawing(pictures[i]);
        QStringList drawn;
        for (const auto& t : d.texts)
            drawn << t.text;
        EXPECT_EQ(drawn, (QStringList{QStringLiteral("±%1×10").arg(QLatin1String(values[i])), QStringLiteral("−6"),
                                      QStringLiteral("/K (%1 ppm)").arg(QLatin1String(values[i]))}));
        // With the wrong count, the checks below would index past the texts; the check above has
        // already failed.
        if (d.texts.size() != 3)
            continue;
        // The exponent is at least 6 pixels tall, and its bottom lies more than 3 pixels above the
        // base's bottom, so it reads as raised.
        EXPECT_GE(d.texts[1].ink.height(), 6);
        EXPECT_LT(d.texts[1].ink.bottom(), d.texts[0].ink.bottom() - 3);
        // No piece is clipped by the picture's rectangle.
        for (const auto& t : d.texts)
            EXPECT_TRUE(QRectF(pictures[i]->rect()).contains(t.ink)) << t.text.toStdString();
        // The circle's rectangle comes from the option's own style and is mapped into Frame3 like
        // the picture's text, so both are measured in the same coordinates.
        QStyleOptionButton opt;
        opt.initFrom(options[i]);
        const QRect circle = options[i]->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, options[i]);
        const int circleRight = options[i]->mapTo(f->Frame3, circle.topRight()).x();
        const double textLeft = pictures[i]->mapTo(f->Frame3, QPoint()).x() + d.texts[0].ink.left();
        // As far from the circle as an option's own caption stands.
        EXPECT_GE(textLeft - circleRight,
                  options[i]->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, options[i]));
    }
}

// Escape goes to the window, not to the box; it clears the value and its bands but keeps the band
// count and the coefficient.
TEST(Form6, EscapeClearsAndKeepsTheOptions)
{
    auto* f = ui::form<Form6>();
    ui::press(f->Option8);
    ui::press(f->Option13);
    QTest::keyClicks(f->Text1, "1000");
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(bands(f), std::vector<int>(6, kHidden));
    EXPECT_TRUE(f->Option8->isChecked());
    EXPECT_TRUE(f->Option13->isChecked());
}

// What the menus do to open the finder: show it, hide the menu, then select
// the band count, "%5" and, for six bands, 100 ppm/K, each by its name.
Form6* openWithPreset(int bandCount) {
    // Shows the menu first so that hiding it afterwards matches what the menus do; the options are
    // pressed through ui::control with the form's name, the way the menus find them.
    auto* menu = ui::form(QStringLiteral("Form1"));
    menu->showWindow();
    auto* f = ui::form<Form6>();
    f->showWindow();
    menu->hide();
    auto select = [](const char* name) {
        ui::press(ui::control<QRadioButton>(QStringLiteral("Form6"), QString::fromLatin1(name)));
    };
    // 4 selects Option7 and 5 selects Option6; any other count selects Option8.
    select(bandCount == 4 ? "Option7" : bandCount == 5 ? "Option6" : "Option8");
    select("Option3");
    // Only six bands reset the coefficient; the other band counts keep whatever was chosen.
    if (bandCount == 6)
        select("Option9");
    return f;
}

// The five-band main menu item gives the same preset as openWithPreset(5): five bands, %5, and %20
// disabled.
TEST(Form6, OpensFromTheMainMenuItem)
{
    auto* menu = ui::form(QStringLiteral("Form1"));
    menu->showWindow();
    auto* item = menu->findChild<QAction*>(QStringLiteral("mn_BesDB"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* f = ui::form<Form6>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(menu->isHidden());
    EXPECT_TRUE(f->Option6->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_FALSE(f->Option5->isEnabled());
}

TEST(Form6, MainMenuPresets)
{
    auto* f = openWithPreset(6);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isHidden());
    EXPECT_TRUE(f->Option8->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_FALSE(f->Option5->isEnabled());
    EXPECT_FALSE(f->Frame3->isHidden());
    EXPECT_TRUE(f->Option9->isChecked());
    EXPECT_EQ(fill(f->Shape6), BROWN);

    // A visit in another mode, then the six-band preset brings brown back.
    ui::press(f->Option14);
    openWithPreset(5);
    EXPECT_TRUE(f->Option6->isChecked());
    EXPECT_TRUE(f->Frame3->isHidden());
    openWithPreset(6);
    EXPECT_TRUE(f->Option9->isChecked());
    EXPECT_EQ(fill(f->Shape6), BROWN);

    // Four bands enable %20 again and hide the coefficients.
    openWithPreset(4);
    EXPECT_TRUE(f->Option7->isChecked());
    EXPECT_TRUE(f->Option5->isEnabled());
    EXPECT_TRUE(f->Frame3->isHidden());
}

// Opened by a menu on a fresh window, the finder names in its caption the
// band count the menu chose: four bands as well as five and six, from the
// resistor code menu and from the main menu's items alike.
TEST(Form6, EveryOpenerNamesItsBandCountOnAFreshWindow)
{
    struct Opener {
        const char* name;
        std::function<void()> open;
        const char* caption;
    };
    // Opens the resistor code menu (Form2) from the main menu's Command1, presses its band-count
    // button and then its finder button.
    auto fromCodeMenu = [](const char* bands, const char* finder) {
        return [=] {
            wh::openFromMainMenu("Command1", "Form2");
            ui::press(wh::buttonOf("Form2", bands));
            ui::press(wh::buttonOf("Form2", finder));
        };
    };
    // The item names contain Turkish letters, hence fromUtf8.
    auto fromMainMenu = [](const char* item) {
        return [=] {
            auto* menu = ui::form(QStringLiteral("Form1"));
            menu->showWindow();
            menu->findChild<QAction*>(QString::fromUtf8(item))->trigger();
        };
    };
    const Opener openers[] = {
        {"Command6", fromCodeMenu("Command1", "Command6"), "4 Band Direnç Renk Kodunu Bulma"},
        {"Command7", fromCodeMenu("Command2", "Command7"), "5 Band Direnç Renk Kodunu Bulma"},
        {"Command12", fromCodeMenu("Command10", "Command12"), "6 Band Direnç Renk Kodunu Bulma"},
        {"mn_DörtDB", fromMainMenu("mn_DörtDB"), "4 Band Direnç Renk Kodunu Bulma"},
        {"mn_BesDB", fromMainMenu("mn_BesDB"), "5 Band Direnç Renk Kodunu Bulma"},
        {"mn_AltıDB", fromMainMenu("mn_AltıDB"), "6 Band Direnç Renk Kodunu Bulma"},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.name);
        // Resetting the registry unloads every window, so each opener meets a Form6 that is not
        // loaded yet; the ASSERT confirms this before opening.
        ui::Registry::reset();
        ASSERT_FALSE(ui::Registry::isLoaded(QStringLiteral("Form6")));
        o.open();
        auto* f = ui::form<Form6>();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(o.caption));
    }
}

// Each of the main menu's finder items, pressed while the finder stands in
// another band count with "%1" and 5 ppm/K chosen, shows its own band count,
// the "%5" tolerance and, for six bands, 100 ppm/K: 4700 Ω is 47 x 10^2
// (yellow, violet, red) in four bands and 470 x 10^1 (yellow, violet, black,
// brown) in five and six; "%5" is gold, 100 ppm/K brown.
TEST(Form6, EachMainMenuItemPresetsItsOwnBandCount)
{
    struct Item {
        const char* name;
        const char* leftIn;  // the band count the finder stood in
        const char* bandCount;
        bool twentyPercent;  // "%20" offered: four bands only
        bool coefficients;   // the temperature frame: six bands only
        std::vector<int> bands;
        const char* caption;
    };
    const Item items[] = {
        {"mn_DörtDB", "Option8", "Option7", true, false, {YELLOW, VIOLET, RED, kHidden, GOLD, kHidden},
         "4 Band Direnç Renk Kodunu Bulma"},
        {"mn_BesDB", "Option7", "Option6", false, false, {YELLOW, VIOLET, BLACK, BROWN, GOLD, kHidden},
         "5 Band Direnç Renk Kodunu Bulma"},
        {"mn_AltıDB", "Option6", "Option8", false, true, {YELLOW, VIOLET, BLACK, BROWN, GOLD, BROWN},
         "6 Band Direnç Renk Kodunu Bulma"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        auto* f = ui::form<Form6>();
        // Leaves the finder in another band count with %1 and 25 ppm/K pressed; Option14 is
        // pressed even when the coefficient frame is hidden.
        for (const char* option : {item.leftIn, "Option1", "Option14"})
            ui::press(f->control<QRadioButton>(QString::fromLatin1(option)));
        auto* menu = ui::form(QStringLiteral("Form1"));
        menu->showWindow();
        QAction* opener = menu->control<QAction>(QString::fromUtf8(item.name));
        ASSERT_TRUE(opener->isEnabled());
        opener->trigger();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(menu->isHidden());
        // Exactly the item's band-count option is checked and the other two are not.
        for (QRadioButton* o : {f->Option7, f->Option6, f->Option8})
            EXPECT_EQ(o->isChecked(), o->objectName() == QLatin1String(item.bandCount)) << o->objectName().toStdString();
        EXPECT_TRUE(f->Option3->isChecked());
        EXPECT_EQ(f->Option5->isEnabled(), item.twentyPercent);
        EXPECT_EQ(f->Frame3->isVisible(), item.coefficients);
        if (item.coefficients) {
            EXPECT_TRUE(f->Option9->isChecked());
        }
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(item.caption));
        // The band count changed, so the box comes back empty.
        EXPECT_EQ(f->Text1->text(), "");
        QTest::keyClicks(f->Text1, "4700");
        EXPECT_EQ(bands(f), item.bands);
    }
}

// Closing with Command2 hides the finder and shows the menu again. Reopening in four bands keeps
// "4700" but resets %1 to %5, so the tolerance band is gold, not brown; reopening in five bands
// empties the box.
TEST(Form6, ReopeningInTheSameModeKeepsTheValue)
{
    auto* f = openWithPreset(4);
    ui::press(f->Option1);
    QTest::keyClicks(f->Text1, "4700");
    ui::press(f->Command2);
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
    openWithPreset(4);
    EXPECT_EQ(f->Text1->text(), "4700");
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(bands(f), (std::vector<int>{YELLOW, VIOLET, RED, kHidden, GOLD, kHidden}));
    openWithPreset(5);
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(bands(f), std::vector<int>(6, kHidden));
}

} // namespace
