/*
 * These tests drive the window of auxiliary electrical calculations through its own widgets. They
 * switch SSTab1 tabs, press option radio buttons, type through the boxes' key filter, and press
 * Enter, Esc or buttons, then read the result boxes and the message and input boxes recorded by
 * the fake dialog layer. Tables of worked examples feed three parameterised suites: tab
 * calculations, tab failures, and the extra-calculation menu. Further tests check how the main
 * menu, other calculators and the converter links open and close this window as a section or as a
 * companion beside a caller, through the registry and the navigation helpers.
 */
#include "converters/Form25.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "ui/colors.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/tab_rows.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using testing_support::dialogs;

// Each test reaches the window through the registry accessor, so the helpers below always act on
// the window the test holds.
Form25* window() { return ui::form<Form25>(); }

// Looks a line edit up by object name. It yields null for an unknown name, and the tests
// dereference the result directly, so every name passed must be a real child of the window.
QLineEdit* box(const char* name) { return window()->findChild<QLineEdit*>(QString::fromLatin1(name)); }

// Clearing first and then sending key clicks makes the text pass through the box's key filter, as
// a user's typing would. The tests use setText instead where they want to plant text past the
// filter, as with "old" in the failure suite.
void type(QLineEdit* b, const QString& text) {
    b->clear();
    QTest::keyClicks(b, text);
}

// The plural warning is what most tabs show. The singular one comes from the antenna tab and from
// the menu prompts that ask for one value.
const QString kValues = QStringLiteral("DEĞERLERİ GİRİNİZ...");
const QString kValue = QStringLiteral("DEĞERİ GİRİNİZ...");

} // namespace

// Tab 0 is the first shown, and the window opens in its section look rather than its companion
// look.
TEST(Form25, FirstShowIsTabZeroInSectionLook) {
    Form25* f = window();
    EXPECT_EQ(f->windowTitle(), "Elektrikte Kullanılan Yardımcı Hesaplamalar");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->count(), 13);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Label1->text(), "İletkenden Geçen Akım Şiddetini Giriniz");
    EXPECT_EQ(f->Label2->text(), "İletkenin Kesitini Giriniz");
    EXPECT_EQ(f->Label3->text(), "Akım Yoğunluğu");
    EXPECT_TRUE(f->Command31->isHidden());
    EXPECT_FALSE(f->Command4->isHidden());
    // The section close button and the companion close button sit on the same rectangle. Later
    // tests show that only one of them is visible at a time.
    EXPECT_EQ(f->Command4->geometry(), f->Command31->geometry());
    EXPECT_EQ(f->Combo1->currentText(), "HAVA");
    for (QRadioButton* o : {f->Option4, f->Option6, f->Option8, f->Option11, f->Option14, f->Option17, f->Option20,
                            f->Option22})
        EXPECT_TRUE(o->isChecked()) << o->objectName().toStdString();

    // Enter runs tab 0's calculation: with empty boxes, its warning.
    QTest::keyClick(f, Qt::Key_Return);
    // Exactly one box was recorded, so the empty boxes stop the calculation before any result
    // dialog.
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, kValues);
    EXPECT_EQ(dialogs().last().title, "UYARI");
}

// The rows are indexed by tab, and the calculate and clear buttons are not numbered in tab order:
// tab 5 uses Command3 and Command5, and tab 8 uses Command8 and Command10.
TEST(Form25, TabCaptionsAndButtonsPerTab) {
    Form25* f = window();
    struct Row {
        const char* caption;
        QPushButton* calculate;
        QPushButton* clear;
    };
    const Row rows[] = {
        {"Akım Yoğunluğu", f->Command1, f->Command2},
        {"Endüktif Reaktans", f->Command6, f->Command7},
        {"Kapasitif Reaktans", f->Command9, f->Command11},
        {"Kapasite", f->Command12, f->Command13},
        {"Kondansatörde Depo Edilen Enerji", f->Command15, f->Command16},
        {"Akım Kanunu", f->Command3, f->Command5},
        {"Frekans", f->Command27, f->Command28},
        {"Bobinde Depo Edilen Enerji", f->Command23, f->Command24},
        {"Anten Boyu Hesabı", f->Command8, f->Command10},
        {"Düzlem Plakalı Kondansatör Tasarımı", f->Command14, f->Command17},
        {"Doğru Akımda Bobin", f->Command18, f->Command19},
        {"Doğru Akımda Kondansatör", f->Command20, f->Command21},
        {"Çok İletkenlilerde Kesit Hesaplama", f->Command22, f->Command25},
    };
    // Before any tab change, the window already binds Enter and Esc to tab 0's buttons.
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
    // Visit the tabs backwards so that every one is a change.
    for (int i = 12; i >= 0; --i) {
        SCOPED_TRACE(i);
        f->SSTab1->setCurrentIndex(i);
        EXPECT_EQ(f->SSTab1->tabText(i), rows[i].caption);
        EXPECT_EQ(f->defaultButton(), rows[i].calculate);
        EXPECT_EQ(f->cancelButton(), rows[i].clear);
        // Each calculate button is a child of its own tab page, so the default button follows the
        // page that is shown.
        EXPECT_EQ(rows[i].calculate->parentWidget(), f->SSTab1->page(i));
        EXPECT_EQ(rows[i].clear->text(), "Temizle");
        // Only the last tab's clear button has an empty tooltip.
        EXPECT_EQ(rows[i].clear->toolTip(), i == 12 ? "" : "Hesabı Sil");
    }
    // The two calculate captions differ in case only.
    EXPECT_EQ(f->Command14->text(), "HESAPLA");
    EXPECT_EQ(f->Command22->text(), "Hesapla");
}

// With the default 50 Hz in Text8, 1 µF gives Xc = 1 / (2π × 50 × 1e-6) = 1 / 3.14159e-4 =
// 3183.09886 Ω. Esc then runs tab 2's clear button, which empties the capacitance and the result
// but puts the frequency back to 50.
TEST(Form25, EnterAndEscFollowTheTab) {
    Form25* f = window();
    f->SSTab1->setCurrentIndex(2);
    type(f->Text7, "0.000001");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(f->Text9->text(), "3183.09886183791");
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(f->Text7->text(), "");
    EXPECT_EQ(f->Text8->text(), "50");
    EXPECT_EQ(f->Text9->text(), "");
    // Neither key led to a dialog: the calculation succeeded, and clearing warns about nothing.
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Each box named Text… is either an input that filters keys or a read-only result.
TEST(Form25, EveryInputBoxIsFilteredAndEveryResultLocked) {
    const std::set<QString> inputs = {"Text1",  "Text2",  "Text4",  "Text5",  "Text7",  "Text8",  "Text10", "Text11",
                                      "Text13", "Text14", "Text16", "Text17", "Text19", "Text20", "Text22", "Text23",
                                      "Text25", "Text27", "Text28", "Text30", "Text31", "Text32", "Text33", "Text37",
                                      "Text38", "Text39", "Text40", "Text46", "Text47"};
    int results = 0;
    for (QLineEdit* b : window()->findChildren<QLineEdit*>()) {
        if (!b->objectName().startsWith("Text"))
            continue;
        SCOPED_TRACE(b->objectName().toStdString());
        if (inputs.count(b->objectName())) {
            EXPECT_FALSE(b->isReadOnly());
            // Typing "1,5-" leaves "1.5": the comma becomes a dot and the minus sign is refused.
            type(b, "1,5-");
            EXPECT_EQ(b->text(), "1.5");
        } else {
            EXPECT_TRUE(b->isReadOnly());
            ++results;
        }
    }
    // The 29 inputs and 19 results make 48 boxes in all.
    EXPECT_EQ(results, 19);
}

// The worked examples of the option tabs, typed into the real boxes.
struct TabCase {
    int tab;
    const char* option;
    const char* first;
    const char* second;  // nullptr on the antenna tab
    const char* result;
    const char* shown;
};

class Form25Tabs : public ::testing::TestWithParam<TabCase> {};

// Selects the tab, presses its option if one is named, types the inputs into that tab's boxes and
// presses Enter, which runs the tab's default button.
TEST_P(Form25Tabs, ComputesTheChosenQuantity) {
    const TabCase& c = GetParam();
    Form25* f = window();
    f->SSTab1->setCurrentIndex(c.tab);
    if (c.option)
        ui::press(f->findChild<QRadioButton*>(QString::fromLatin1(c.option)));
    // Maps the tab to its input boxes. Box numbers do not follow tab order: tab 5 reads Text22 and
    // Text23, while tab 6 reads Text19 and Text20.
    const auto [firstBox, secondBox] = [&]() -> std::pair<const char*, const char*> {
        switch (c.tab) {
        case 0: return {"Text1", "Text2"};
        case 1: return {"Text4", "Text5"};
        case 2: return {"Text7", "Text8"};
        case 3: return {"Text10", "Text11"};
        case 4: return {"Text13", "Text14"};
        case 5: return {"Text22", "Text23"};
        case 6: return {"Text19", "Text20"};
        case 7: return {"Text16", "Text17"};
        case 8: return {"Text25", nullptr};
        // The fallback gives the stranded-conductor boxes. Of the tabs in the table, only tab 12
        // reaches it.
        default: return {"Text46", "Text47"};
        }
    }();
    type(box(firstBox), QString::fromLatin1(c.first));
    if (secondBox)
        type(box(secondBox), QString::fromLatin1(c.second));
    QTest::keyClick(f, Qt::Key_Return);
    // No dialog means the values were accepted. Any warning would have been recorded here.
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(box(c.result)->text(), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Form25Tabs,
    ::testing::Values(TabCase{0, "Option1", "10", "2.5", "Text3", "4"}, TabCase{0, "Option2", "4", "2.5", "Text3", "10"},
                      TabCase{0, "Option3", "10", "4", "Text3", "2.5"},
                      TabCase{1, "Option4", "0.1", "50", "Text6", "31.415926535898"},
                      TabCase{2, "Option6", "0.000001", "50", "Text9", "3183.09886183791"},
                      TabCase{2, "Option7", "3183.09886183791", "50", "Text9", "1E-06"},
                      // C = (1 / 1e13) / (50 x 2π) = 3.18309886e-16 F, six significant digits, not 0.
                      TabCase{2, "Option7", "10000000000000", "50", "Text9", "3.1831E-16"},
                      TabCase{3, "Option8", "0.01", "10", "Text12", "0.001"},
                      TabCase{3, "Option9", "0.001", "10", "Text12", "0.01"},
                      TabCase{3, "Option10", "0.01", "0.001", "Text12", "10"},
                      TabCase{4, "Option11", "0.001", "10", "Text15", "0.05"},
                      TabCase{4, "Option12", "0.01", "10", "Text15", "0.05"},
                      TabCase{4, "Option13", "0.01", "0.001", "Text15", "0.05"},
                      TabCase{5, "Option17", "10", "2", "Text24", "5"}, TabCase{5, "Option18", "5", "2", "Text24", "10"},
                      TabCase{5, "Option19", "10", "5", "Text24", "2"},
                      // 1e-13 C in 1 s: 1e-13 A, kept to six significant digits, not 0.
                      TabCase{5, "Option17", "0.0000000000001", "1", "Text24", "1E-13"},
                      TabCase{6, "Option14", "0.001", "0.000001", "Text21", "5032.9212104487"},
                      TabCase{6, "Option15", "5000", "0.000001", "Text21", "0.001013211836"},
                      TabCase{6, "Option16", "5000", "0.001", "Text21", "1.013212E-06"},
                      // C = 1 / ((1e9)² x 39.4784176043574 x 1e-7) = 2.5330295911e-13 F, not 0.
                      TabCase{6, "Option16", "1000000000", "0.0000001", "Text21", "2.53303E-13"},
                      TabCase{7, nullptr, "0.5", "2", "Text18", "1"},
                      TabCase{8, "Option20", "1000", nullptr, "Text26", "300"},
                      TabCase{8, "Option21", "300", nullptr, "Text26", "1000"},
                      TabCase{12, "Option22", "0.5", "7", "Text48", "1.37"},
                      TabCase{12, "Option22", "2.52", "19", "Text48", "94.76"},
                      // One strand of 0.05 mm: 0.0025 / 4 × π = 0.0019635, shown
                      // with its 2 significant digits.
                      TabCase{12, "Option22", "0.05", "1", "Text48", "0.002"},
                      TabCase{12, "Option23", "1.5", "7", "Text48", "0.52"},
                      TabCase{12, "Option23", "95", "19", "Text48", "2.52"},
                      // One strand of a 0.1 mm² litz wire of 64: √(0.4 / (64 × π))
                      // = 0.0446031, shown with its 2 significant digits.
                      TabCase{12, "Option23", "0.1", "64", "Text48", "0.045"}));

// Failures: the message of the tab, the empty required boxes red while it is
// open, then the system colour again; the result box is emptied before the
// warning, whatever it held.
struct FailCase {
    // One failing input set per row. The pairs are typed in order. "red" lists the boxes that
    // should turn red while the warning stands, and "required" lists every box whose colour is
    // checked.
    int tab;
    const char* option;
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* result;
    QString message;
    std::vector<const char*> red;
    std::vector<const char*> required;
};

class Form25Failures : public ::testing::TestWithParam<FailCase> {};

TEST_P(Form25Failures, WarnsAndEmptiesTheResult) {
    const FailCase& c = GetParam();
    Form25* f = window();
    f->SSTab1->setCurrentIndex(c.tab);
    if (c.option)
        ui::press(f->findChild<QRadioButton*>(QString::fromLatin1(c.option)));
    // Planting "old" past the filter shows that the failure empties the result box whatever it
    // held before.
    box(c.result)->setText("old");
    for (const auto& [name, value] : c.inputs)
        type(box(name), QString::fromUtf8(value));
    // The tab's default button and its expected message are passed together with two checks: the
    // result box is empty, and each required box is red exactly when it is listed as red.
    testing_support::expectWarned(f->defaultButton(), c.message, [&] { EXPECT_EQ(box(c.result)->text(), ""); }, [&] {
        for (const char* name : c.required) {
            // The names are compared as text rather than as pointers, because equal string
            // literals need not share one address.
            const bool red = std::find_if(c.red.begin(), c.red.end(), [&](const char* r) {
                                 return std::string(r) == name;
                             }) != c.red.end();
            // A background equal to vbColor(255) counts as red here. Any other colour counts as
            // not red.
            EXPECT_EQ(ui::backColor(box(name)) == ui::vbColor(255), red) << name;
        }
    });
    // Only the warning was recorded, so no result dialog followed it.
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().title, "UYARI");
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
    // After the warning, each required box is back to the system window colour, including those
    // that were red.
    for (const char* name : c.required)
        EXPECT_EQ(ui::backColor(box(name)), ui::systemWindowColor()) << name;
}

// A filled box with a zero divisor is not painted red, and neither is Text16 holding ".". Only
// empty boxes turn red. Tab 9 has no option, and its message also asks for the dielectric.
INSTANTIATE_TEST_SUITE_P(
    Examples, Form25Failures,
    ::testing::Values(
        FailCase{0, "Option1", {{"Text1", "10"}, {"Text2", "0"}}, "Text3", kValues, {}, {"Text1", "Text2"}},
        FailCase{0, "Option1", {{"Text1", ""}, {"Text2", "2"}}, "Text3", kValues, {"Text1"}, {"Text1", "Text2"}},
        FailCase{1, "Option5", {{"Text4", "3"}, {"Text5", "0"}}, "Text6", kValues, {}, {"Text4", "Text5"}},
        FailCase{4, "Option13", {{"Text13", "0.01"}, {"Text14", "0"}}, "Text15", kValues, {}, {"Text13", "Text14"}},
        FailCase{5, "Option17", {{"Text22", "10"}, {"Text23", "0"}}, "Text24", kValues, {}, {"Text22", "Text23"}},
        FailCase{6, "Option14", {{"Text19", "0"}, {"Text20", "0.001"}}, "Text21", kValues, {}, {"Text19", "Text20"}},
        FailCase{7, nullptr, {{"Text16", "."}, {"Text17", ""}}, "Text18", kValues, {"Text17"}, {"Text16", "Text17"}},
        FailCase{8, "Option20", {{"Text25", ""}}, "Text26", kValue, {"Text25"}, {"Text25"}},
        FailCase{9, nullptr, {{"Text27", "1"}, {"Text28", "0"}}, "Text29",
                 QStringLiteral("DEĞERLERİ GİRİNİZ VE DİELEKTRİK MADDE CİNSİNİ SEÇİNİZ..."), {}, {"Text27", "Text28"}},
        FailCase{9, nullptr, {{"Text27", ""}, {"Text28", ""}}, "Text29",
                 QStringLiteral("DEĞERLERİ GİRİNİZ VE DİELEKTRİK MADDE CİNSİNİ SEÇİNİZ..."), {"Text27", "Text28"},
                 {"Text27", "Text28"}},
        FailCase{12, "Option23", {{"Text46", "1.5"}, {"Text47", "0"}}, "Text48", kValues, {}, {"Text46", "Text47"}}));

// A first result is computed so that the option change below can be seen to empty it.
TEST(Form25, OptionsRelabelTheirTab) {
    Form25* f = window();
    f->SSTab1->setCurrentIndex(1);
    type(f->Text4, "0.1");
    ui::press(f->Command6);
    ASSERT_EQ(f->Text6->text(), "31.415926535898");
    // Option 4: henry in, ohm out.
    EXPECT_FALSE(f->Label58->isHidden());
    EXPECT_TRUE(f->Image7->isHidden());
    EXPECT_FALSE(f->Image8->isHidden());
    EXPECT_TRUE(f->Label60->isHidden());
    ui::press(f->Option5);
    EXPECT_EQ(f->Label4->text(), "Bobinin Endüktif Reaktansını Giriniz");
    EXPECT_EQ(f->Text4->toolTip(), "Bobinin Direncini Ohm Cinsinden Giriniz");
    EXPECT_EQ(f->Label6->text(), "Bobinin Endüktansı");
    EXPECT_EQ(f->Text6->toolTip(), "Bobinin Henri Cinsinden Değeri");
    EXPECT_TRUE(f->Label58->isHidden());
    EXPECT_FALSE(f->Image7->isHidden());
    EXPECT_TRUE(f->Image8->isHidden());
    EXPECT_FALSE(f->Label60->isHidden());
    EXPECT_EQ(f->Label5->text(), "Şebeke Frekansını Giriniz");
    // The option keeps the typed input and changes only captions, tooltips and which pictures and
    // labels are shown.
    EXPECT_EQ(f->Text4->text(), "0.1");
    // The reactance of 0.1 H is no inductance.
    EXPECT_EQ(f->Text6->text(), "");

    // The energy tab keeps its result captions for every option.
    ui::press(f->Option13);
    EXPECT_EQ(f->Label13->text(), "Kondansatörün Elektrik Yükünü Giriniz");
    EXPECT_EQ(f->Label14->text(), "Kondansatörün Kapasitesini Giriniz");
    EXPECT_EQ(f->Label15->text(), "Kondansatörün Depo Ettiği Enerji");
    EXPECT_EQ(f->Label84->text(), "Jül (W·s)");
    EXPECT_EQ(f->Label93->text(), "Jül (W·s)");
    EXPECT_EQ(f->Text15->toolTip(), "Sonuç = Jül");

    // The stranded-conductor tab swaps its units and sets no tooltips.
    ui::press(f->Option23);
    EXPECT_EQ(f->Label49->text(), "İletkenin Kesitini Giriniz");
    EXPECT_EQ(f->Label50->text(), "mm²");
    EXPECT_EQ(f->Label54->text(), "Bir İletkenin Çapı");
    EXPECT_EQ(f->Label53->text(), "mm");
    EXPECT_EQ(f->Text46->toolTip(), "");
}

// An option that relabels a box of a tab, its result or one of its inputs,
// leaves no result of the old quantities; the inputs stay, and the next
// Hesapla computes the new quantity.
TEST(Form25, OptionThatRelabelsABoxEmptiesTheResult) {
    // The options, the caption label and the boxes are held as pointers to members and object
    // names, so one loop can run the same steps on five tabs.
    struct Case {
        int tab;
        QRadioButton* Form25::*from;
        std::vector<std::pair<const char*, const char*>> inputs;
        const char* result;
        const char* computed;
        QRadioButton* Form25::*to;
        ui::Label* Form25::*caption;
        const char* captionAfter;
        const char* shownAfter;
        const char* computedAfter;
    };
    const Case cases[] = {
        // 2.5 A/mm² in 4 mm²: 4 × 2.5 = 10 A; under "İletkenin Kesiti" nothing,
        // then 2.5 / 4 = 0.625 mm².
        {0, &Form25::Option2, {{"Text1", "2.5"}, {"Text2", "4"}}, "Text3", "10", &Form25::Option3, &Form25::Label3,
         "İletkenin Kesiti", "", "0.625"},
        // 7 strands of 0.2 mm: 7 × 0.04 / 4 × π = 0.2199 -> 0.22 mm²; under "Bir
        // İletkenin Çapı" nothing, then √((0.2 / 7) × 4 / π) = 0.1907 -> 0.19 mm.
        {12, &Form25::Option22, {{"Text46", "0.2"}, {"Text47", "7"}}, "Text48", "0.22", &Form25::Option23,
         &Form25::Label54, "Bir İletkenin Çapı", "", "0.19"},
        // 0.1 H at 50 Hz: 31.415926535898 Ω; the inductance of a 0.1 Ω
        // reactance, not rounded: 0.1 / (50 × 2π) = 0.001 / π =
        // 0.000318309886183791 H.
        {1, &Form25::Option4, {{"Text4", "0.1"}, {"Text5", "50"}}, "Text6", "31.415926535898", &Form25::Option5,
         &Form25::Label6, "Bobinin Endüktansı", "", "0.000318309886183791"},
        // 1 MHz: 300 m; 1000 m gives 300 kHz.
        {8, &Form25::Option20, {{"Text25", "1000"}}, "Text26", "300", &Form25::Option21, &Form25::Label26, "Frekans",
         "", "300"},
        // 0.001 F at 10 V: W = C × U² / 2 = 0.001 × 100 / 2 = 0.05 J. The
        // result keeps its caption, but the first box now takes a charge:
        // nothing beside 0.001 C, then W = Q × U / 2 = 0.001 × 10 / 2 =
        // 0.005 J.
        {4, &Form25::Option11, {{"Text13", "0.001"}, {"Text14", "10"}}, "Text15", "0.05", &Form25::Option12,
         &Form25::Label15, "Kondansatörün Depo Ettiği Enerji", "", "0.005"},
    };
    Form25* f = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        f->SSTab1->setCurrentIndex(c.tab);
        ui::press(f->*c.from);
        for (const auto& [name, value] : c.inputs)
            type(box(name), QString::fromLatin1(value));
        // The default button is used rather than a named one, so each case presses whichever
        // calculate button belongs to the tab just selected.
        ui::press(f->defaultButton());
        EXPECT_EQ(box(c.result)->text(), QString::fromLatin1(c.computed));
        ui::press(f->*c.to);
        EXPECT_EQ((f->*c.caption)->text(), QString::fromUtf8(c.captionAfter));
        // The result box empties at the moment the option changes, before any new calculation.
        EXPECT_EQ(box(c.result)->text(), QString::fromLatin1(c.shownAfter));
        for (const auto& [name, value] : c.inputs)
            EXPECT_EQ(box(name)->text(), QString::fromLatin1(value)) << name;
        ui::press(f->defaultButton());
        EXPECT_EQ(box(c.result)->text(), QString::fromLatin1(c.computedAfter));
    }
    // No case warned: each input set is valid for both options of its tab.
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The antenna tab opens in kilohertz to metres. Option21 swaps the two unit labels and recaptions
// the result as frequency.
TEST(Form25, AntennaTabShowsKilohertz) {
    Form25* f = window();
    EXPECT_EQ(f->Label25->text(), "Frekansı Giriniz");
    EXPECT_EQ(f->Text25->toolTip(), "KiloHz Cinsinden Giriniz");
    EXPECT_EQ(f->Label96->text(), "kHz");
    EXPECT_EQ(f->Label97->text(), "m");
    ui::press(f->Option21);
    EXPECT_EQ(f->Label96->text(), "m");
    EXPECT_EQ(f->Label26->text(), "Frekans");
    EXPECT_EQ(f->Text26->toolTip(), "Sonuç=KiloHz");
    EXPECT_EQ(f->Label97->text(), "kHz");
}

// The rows cover only the tabs with a dedicated clear check. Some boxes come back with a default
// rather than empty: 50 Hz in Text5 and Text8, and "1" in Text33 and Text40.
TEST(Form25, ClearRestoresTheDefaults) {
    Form25* f = window();
    struct Row {
        QPushButton* clear;
        std::vector<QLineEdit*> boxes;
        std::vector<QString> after;
    };
    const Row rows[] = {
        {f->Command2, {f->Text1, f->Text2, f->Text3}, {"", "", ""}},
        {f->Command7, {f->Text4, f->Text5, f->Text6}, {"", "50", ""}},
        {f->Command11, {f->Text7, f->Text8, f->Text9}, {"", "50", ""}},
        {f->Command10, {f->Text25, f->Text26}, {"", ""}},
        {f->Command19,
         {f->Text30, f->Text31, f->Text32, f->Text33, f->Text34, f->Text35, f->Text36},
         {"", "", "", "1", "", "", ""}},
        {f->Command21,
         {f->Text37, f->Text38, f->Text39, f->Text40, f->Text41, f->Text42, f->Text43, f->Text44, f->Text45},
         {"", "", "", "1", "", "", "", "", ""}},
        {f->Command25, {f->Text46, f->Text47, f->Text48}, {"", "", ""}},
    };
    // Option5 is pressed first so that the end of the test can show clearing leaves the chosen
    // option and its captions alone.
    ui::press(f->Option5);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clear->objectName().toStdString());
        for (QLineEdit* b : r.boxes)
            b->setText("7");
        ui::press(r.clear);
        for (size_t i = 0; i < r.boxes.size(); ++i)
            EXPECT_EQ(r.boxes[i]->text(), r.after[i]) << r.boxes[i]->objectName().toStdString();
    }
    // Clearing keeps the option and its captions.
    EXPECT_TRUE(f->Option5->isChecked());
    EXPECT_EQ(f->Label4->text(), "Bobinin Endüktif Reaktansını Giriniz");
}

TEST(Form25, PlateCapacitorNeedsADielectric) {
    Form25* f = window();
    f->SSTab1->setCurrentIndex(9);
    type(f->Text27, "1");
    type(f->Text28, "0.0001");
    ui::press(f->Command14);
    // 1 m² at 0.0001 m of air gives 1 / 0.0001 × 8.854e-12 = 8.854e-08 F.
    EXPECT_EQ(f->Text29->text(), "8.854E-08");

    f->Combo1->setCurrentIndex(3);  // SERAMİK
    type(f->Text27, "0.02");
    type(f->Text28, "0.001");
    ui::press(f->Command14);
    // The ceramic result is kept as shown rather than written out, and mica is then expected to
    // give the same text for the same plate values.
    const QString ceramic = f->Text29->text();
    f->Combo1->setCurrentIndex(5);  // MİKA
    // Emptying the result first means the text read afterwards must come from a fresh calculation.
    f->Text29->clear();
    ui::press(f->Command14);
    EXPECT_EQ(f->Text29->text(), ceramic);

    ui::press(f->Command17);
    // Clear leaves no dielectric chosen (index -1, with the placeholder shown) and keeps all nine
    // materials in the list.
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->Combo1->placeholderText(), "Dielektrik Maddeyi Seçiniz");
    EXPECT_EQ(f->Combo1->count(), 9);
    // No dielectric: nothing happens, with or without values.
    ui::press(f->Command14);
    type(f->Text27, "0.01");
    type(f->Text28, "0.001");
    ui::press(f->Command14);
    // Without a dielectric, the calculate button neither warns nor writes a result.
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(f->Text29->text(), "");
    f->Combo1->setCurrentIndex(4);  // CAM
    ui::press(f->Command14);
    EXPECT_EQ(f->Text29->text(), "6.1978E-10");  // 0.01 / 0.001 x 6.1978e-11, every digit kept

    // 1 cm² at 2 mm of air: 0.0001 / 0.002 x 8.854e-12 = 4.427e-13 F, not 0.
    f->Combo1->setCurrentIndex(0);  // HAVA
    type(f->Text27, "0.0001");
    type(f->Text28, "0.002");
    ui::press(f->Command14);
    EXPECT_EQ(f->Text29->text(), "4.427E-13");
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form25, CoilTabEmptiesAllItsResultsOnAFailure) {
    Form25* f = window();
    f->SSTab1->setCurrentIndex(10);
    type(f->Text30, "12");
    type(f->Text31, "0.5");
    type(f->Text32, "10");
    type(f->Text33, "0.05");
    ui::press(f->Command18);
    EXPECT_EQ(f->Text36->text(), "0.05");
    EXPECT_EQ(f->Text34->text(), "0.758544670594");
    EXPECT_EQ(f->Text35->text(), "0.441455329406");

    // L = 0: the time constant 0 was written before the currents divided by
    // it; neither it nor the currents of 0.5 H stay.
    type(f->Text31, "0");
    ui::press(f->Command18);
    // The zero inductance ends in the plural warning, and this time no box turns red because every
    // box is filled.
    EXPECT_EQ(dialogs().last().text, kValues);
    EXPECT_EQ(f->Text36->text(), "");
    EXPECT_EQ(f->Text34->text(), "");
    EXPECT_EQ(f->Text35->text(), "");

    // An empty time box turns red; the time constant of 1 H written before it
    // was read is gone while the warning stands.
    type(f->Text31, "1");
    f->Text33->clear();
    testing_support::expectWarned(f->Command18, kValues, [&] { EXPECT_EQ(f->Text36->text(), ""); }, [&] {
        EXPECT_EQ(ui::backColor(f->Text33), ui::vbColor(255));
        EXPECT_NE(ui::backColor(f->Text30), ui::vbColor(255));
    });
    // Two warnings in total: the one for zero inductance and the one for the empty time.
    EXPECT_EQ(dialogs().boxes.size(), 2u);
    // Once the warning has passed, the emptied time box has its system colour again.
    EXPECT_EQ(ui::backColor(f->Text33), ui::systemWindowColor());
}

// For 10 V, 1e-4 F and 1000 Ω: τ = 0.1 s, and at t = 1 s, e^(−1/0.1) = e⁻¹⁰ = 4.53999e-5. The
// charging voltage is 10 × (1 − 4.54e-5) = 9.999546 V and the current 0.01 × 4.54e-5 = 4.54e-7 A.
// The discharging voltage is 10 × 4.54e-5 = 4.54e-4 V, with the current negative.
TEST(Form25, CapacitorTabUsesTheShownTimeConstant) {
    Form25* f = window();
    f->SSTab1->setCurrentIndex(11);
    type(f->Text37, "10");
    type(f->Text38, "0.0001");
    type(f->Text39, "1000");
    // Time constant, charging voltage and current, discharging voltage and current.
    const auto results = [f] {
        return QStringList{f->Text45->text(), f->Text41->text(), f->Text43->text(), f->Text42->text(),
                           f->Text44->text()};
    };
    ui::press(f->Command20);
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(results(),
              QStringList({"0.1", "9.999546000702", "4.53999E-07", "0.000453999298", "-4.53999E-07"}));

    // R C = 1 x 1e-13 s, below half of the 12th decimal: shown with its
    // digits, and the charge goes on from it. At t = 1 s, e^(-1 / 1e-13) is
    // 0: charged to V = 10, no current left, discharged to 0.
    type(f->Text38, "0.0000000000001");
    type(f->Text39, "1");
    ui::press(f->Command20);
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(results(), QStringList({"1E-13", "10", "0", "0", "0"}));

    // R = 0: the time constant 0 is written and the charge divides by it;
    // the warning leaves none of the tab's results.
    type(f->Text39, "0");
    ui::press(f->Command20);
    // One warning only. The zero resistance stops the calculation without a second dialog.
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, kValues);
    EXPECT_EQ(results(), QStringList({"", "", "", "", ""}));
}

// The "Ek Hesaplamalar" menu, answered through scripted input boxes.
struct MenuCase {
    // One menu run per row. The answer is the scripted reply to the single input prompt, and
    // nullopt stands for cancelling it. "warning" selects the expected title and icon.
    const char* item;
    std::optional<QString> answer;
    QString prompt;
    QString shown;  // the result box, or the warning
    bool warning;
};

class Form25Menu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(Form25Menu, AsksComputesAndShows) {
    const MenuCase& c = GetParam();
    Form25* f = window();
    // The reply is queued before the item is triggered, because the prompt it answers opens inside
    // the trigger.
    dialogs().answerInput(c.answer);
    f->findChild<QAction*>(QString::fromUtf8(c.item))->trigger();
    // Two boxes are recorded: the input prompt first, then the result or the warning.
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[0].kind, testing_support::Box::Input);
    EXPECT_EQ(dialogs().boxes[0].text, c.prompt);
    EXPECT_EQ(dialogs().last().text, c.shown);
    EXPECT_EQ(dialogs().last().title, c.warning ? "UYARI" : "SONUÇ");
    EXPECT_EQ(dialogs().last().icon, c.warning ? ui::MsgIcon::Exclamation : ui::MsgIcon::Information);
}

const QString kDiameterPrompt = QStringLiteral("İletkenin Çapını Milimetre (mm) Cinsinden Giriniz...");
const QString kSectionPrompt = QStringLiteral("İletkenin Kesitini MilimetreKare (mm²) Cinsinden Giriniz...");
const QString kAntennaPrompt = QStringLiteral("Hesaplanan Anten Boyunu (Metre) Giriniz");
const QString kReactancePrompt = QStringLiteral("Endüktif Reaktans(Ohm) Giriniz(XL)");

INSTANTIATE_TEST_SUITE_P(
    Items, Form25Menu,
    ::testing::Values(
        MenuCase{"mn_KesitHesap", QStringLiteral("2"), kDiameterPrompt,
                 QStringLiteral("Hesaplanan İletkenin Kesiti 3.14 MiliMetreKare(mm²)'dir..."), false},
        MenuCase{"mn_KesitHesap", QStringLiteral("2,5"), kDiameterPrompt,
                 QStringLiteral("Hesaplanan İletkenin Kesiti 4.90625 MiliMetreKare(mm²)'dir..."), false},
        MenuCase{"mn_KesitHesap", std::nullopt, kDiameterPrompt, kValue, true},
        MenuCase{"mn_CapHesap", QStringLiteral("3.14"), kSectionPrompt,
                 QStringLiteral("Hesaplanan İletkenin Çapı 2 Milimetre(mm)'dir..."), false},
        MenuCase{"mn_CapHesap", QStringLiteral("4"), kSectionPrompt,
                 QStringLiteral("Hesaplanan İletkenin Çapı 2.2573305919324 Milimetre(mm)'dir..."), false},
        MenuCase{"mn_CapHesap", QStringLiteral("-4"), kSectionPrompt, kValue, true},
        MenuCase{"mn_Anten", QStringLiteral("10"), kAntennaPrompt,
                 QStringLiteral("Girilen Anten Boyunun Dört'te Biri 2.5 Metre(m)'dir...\n"
                                "Bu Hesaplanan Çeyrek Anten Boyunun Radyatör Boyu 2.375 Metre(M)'dir..."),
                 false},
        // A length below zero is no antenna: the prompt's warning.
        MenuCase{"mn_Anten", QStringLiteral("-10"), kAntennaPrompt, kValue, true},
        MenuCase{"mn_BoİletTer", QStringLiteral("4"), kReactancePrompt,
                 QStringLiteral("Bobinin Süseptansı 0.25 Siemens'dir..."), false},
        MenuCase{"mn_BoİletTer", QStringLiteral("0"), kReactancePrompt, kValue, true},
        MenuCase{"mn_BoİletTer", std::nullopt, kReactancePrompt, kValue, true},
        MenuCase{"mn_EndBul", QStringLiteral("0,5"), QStringLiteral("Bobinin Süseptansını Giriniz"),
                 QStringLiteral("Bobinin Endüktif Reaktansı 2 Ohm'dur..."), false},
        MenuCase{"mn_EndBul", QStringLiteral("abc"), QStringLiteral("Bobinin Süseptansını Giriniz"), kValue, true}));

// The menu object names are used as they stand. Each one must be found and carry its caption.
TEST(Form25, MenuCaptions) {
    Form25* f = window();
    const std::pair<const char*, const char*> items[] = {
        {"asaddfsfds", "Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"},
        {"qwrfdsf", "Birimler Arası Çevirimi Aç"},
        {"pekjöıd", "Ek Hesaplamalar"},
        {"mn_direnc", "Direncin As ve Üs Katları Arası Dönüşümü Bölümünü Aç"},
        {"mn_gerilim", "Gerilimin As ve Üs Katları Arası Dönüşümü Bölümünü Aç"},
        {"mn_alan", "Alan Ölçümleri Çevirisini Aç"},
        {"mn_Anten", "Anten Boyu Hesabının Çeyreği ve Radyatör Boyu "},
        {"mn_CapHesap", "İletken Kesitini İletkenin Çapına Dönüştürme"},
    };
    for (const auto& [name, caption] : items) {
        auto* a = f->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromUtf8(caption));
    }
    // Counts of the items under the three top menus.
    EXPECT_EQ(f->pekjöıd->actions().size(), 5);
    EXPECT_EQ(f->asaddfsfds->actions().size(), 5);
    EXPECT_EQ(f->qwrfdsf->actions().size(), 2);
}

// Other calculators open this window beside themselves on a tab.
TEST(Form25Companion, OpensOnTheAskedTabFromAnyState) {
    Form25* f = window();
    f->SSTab1->setCurrentIndex(3);
    type(f->Text10, "0.01");
    // Opening as a companion returns the registry's window and shows it on the asked tab, with
    // Enter and Esc bound to that tab's buttons.
    ASSERT_EQ(ui::OpenAsCompanion(QStringLiteral("Form25"), 12), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->SSTab1->currentIndex(), 12);
    EXPECT_EQ(f->defaultButton(), f->Command22);
    EXPECT_EQ(f->cancelButton(), f->Command25);
    // The companion look shows the companion close button in place of the section one.
    EXPECT_FALSE(f->Command31->isHidden());
    EXPECT_TRUE(f->Command4->isHidden());

    // Opened again on another tab: the same window, still a companion, inputs kept.
    ui::OpenAsCompanion(QStringLiteral("Form25"), 0);
    // Opening the window again only switches its tab, and its default button follows.
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    ui::OpenAsCompanion(QStringLiteral("Form25"), 2);
    EXPECT_EQ(ui::form<Form25>(), f);
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(f->defaultButton(), f->Command9);
    EXPECT_FALSE(f->Command31->isHidden());
    EXPECT_EQ(f->Text10->text(), "0.01");

    // Closing hides it and resets nothing.
    ui::press(f->Command31);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(f->Text10->text(), "0.01");
}

TEST(Form25Companion, FirstOpenedOnTabTwoWorks) {
    Form25* f = qobject_cast<Form25*>(ui::OpenAsCompanion(QStringLiteral("Form25"), 2));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->defaultButton(), f->Command9);
    EXPECT_EQ(f->cancelButton(), f->Command11);
    type(f->Text7, "0.000001");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(f->Text9->text(), "3183.09886183791");
}

// Closing by name loads a window that was never loaded. It stays hidden, at its defaults, and
// shows no dialog.
TEST(Form25Companion, CloseFromCodeOnANeverLoadedWindow) {
    ASSERT_FALSE(ui::Registry::isLoaded(QStringLiteral("Form25")));
    ui::CloseCompanionByName(QStringLiteral("Form25"));
    ASSERT_TRUE(ui::Registry::isLoaded(QStringLiteral("Form25")));
    Form25* f = window();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Opening the window as a section after it was a companion switches it back to the section look.
TEST(Form25Companion, SectionAfterCompanion) {
    ui::OpenAsCompanion(QStringLiteral("Form25"), 12);
    Form25* f = window();
    ui::press(f->Command31);
    ui::OpenAsSection(nullptr, QStringLiteral("Form25"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Command4->isHidden());
    EXPECT_TRUE(f->Command31->isHidden());
    // The section keeps the tab last shown.
    EXPECT_EQ(f->SSTab1->currentIndex(), 12);
}

// The main menu item replaces the menu with this window, and the section close button brings the
// menu back.
TEST(Form25Section, OpenedFromTheMainMenuAndBack) {
    ui::Form* menu = ui::form(QStringLiteral("Form1"));
    ASSERT_NE(menu, nullptr);
    menu->showWindow();
    QAction* item = menu->findChild<QAction*>(QStringLiteral("mn_elekYard"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    Form25* f = window();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(f->Command4->isHidden());
    EXPECT_EQ(f->Command4->toolTip(), "Bu Bölümü Kapatır");

    ui::press(f->Command4);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(f->isVisible());
    // The converters it may have opened are closed (loaded hidden if never used).
    for (const QString& c : {QStringLiteral("Form10"), QStringLiteral("Form12")}) {
        // Converters that are not registered are skipped. Those that are registered must end up
        // loaded and hidden.
        if (!ui::Registry::has(c))
            continue;
        EXPECT_TRUE(ui::Registry::isLoaded(c)) << c.toStdString();
        EXPECT_FALSE(ui::form(c)->isVisible()) << c.toStdString();
    }
}

// The thirteen captions wrap into rows; a click anywhere on a caption selects
// its tab, and the row of the shown tab moves next to the page.
TEST(Form25, TabCaptionsWrapIntoRows) {
    Form25* f = window();
    f->showWindow();
    auto* bar = qobject_cast<ui::RowTabBar*>(f->SSTab1->tabBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->rowCount(), 1);
    // Every row has the height of tab 0's rectangle, and the bar is exactly that many rows tall.
    const int rowHeight = bar->rowTabRect(0).height();
    EXPECT_EQ(bar->height(), bar->rowCount() * rowHeight);
    for (int i = 0; i < 13; ++i) {
        const QRect r = bar->rowTabRect(i);
        EXPECT_TRUE(bar->rect().contains(r)) << i;
        // Each tab rectangle is at least as wide as its caption and overlaps no other tab.
        EXPECT_GE(r.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
        for (int j = i + 1; j < 13; ++j)
            EXPECT_FALSE(r.intersects(bar->rowTabRect(j))) << i << " " << j;
    }
    // Tabs of the first, second and third rows, each clicked in an upper row.
    for (int target : {12, 5, 0}) {
        const QRect r = bar->rowTabRect(target);
        // Each target starts above the bottom row. After the click, its row is the bottom one,
        // with its rectangle ending on the bar's last pixel.
        EXPECT_LT(r.bottom(), bar->height() - rowHeight);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
        EXPECT_EQ(f->SSTab1->currentIndex(), target);
        EXPECT_EQ(bar->rowTabRect(target).bottom(), bar->height() - 1);
    }
    // The last click selected tab 0, so Enter is bound to tab 0's button again.
    EXPECT_EQ(f->defaultButton(), f->Command1);
}

// The calculators that open the stranded-conductor tab from their menus, and
// close it again on their way back to the main menu.
TEST(Form25Companion, OpenedAndClosedByItsCallers) {
    // Each caller is a form name paired with the object name of its back button.
    const std::pair<QString, QString> callers[] = {{"Form11", "Command6"}, {"Form54", "Command1"}};
    int tried = 0;
    for (const auto& [name, back] : callers) {
        if (!ui::Registry::has(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        ++tried;
        ui::Form* caller = ui::OpenAsSection(nullptr, name);
        Form25* f = window();
        // The window is left hidden on tab 3, so the caller's menu item must both show it and
        // switch it to tab 12.
        f->SSTab1->setCurrentIndex(3);
        f->hide();
        caller->findChild<QAction*>(QStringLiteral("mn_cokkesit"))->trigger();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(caller->isVisible());
        EXPECT_EQ(f->SSTab1->currentIndex(), 12);
        EXPECT_EQ(f->defaultButton(), f->Command22);
        EXPECT_FALSE(f->Command31->isHidden());
        EXPECT_TRUE(f->Command4->isHidden());
        // The caller's back button closes both the caller and this companion.
        ui::press(caller->findChild<QPushButton*>(back));
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(caller->isVisible());
    }
    // The test is skipped when neither caller is registered, rather than passing without checking
    // anything.
    if (!tried)
        GTEST_SKIP() << "no caller built in";
}

// The converter links open the converters beside this window on their tabs.
TEST(Form25, ConverterMenusOpenCompanions) {
    // Each link pairs a menu item with the converter it opens and the tab it should show.
    struct Link {
        const char* item;
        const char* target;
        int tab;
    };
    const Link links[] = {{"mn_direnc", "Form10", 0}, {"mn_kondansator", "Form10", 1}, {"mn_bobin", "Form10", 2},
                          {"mn_akım", "Form10", 3},   {"mn_gerilim", "Form10", 4},     {"mn_uzunluk", "Form12", 0},
                          {"mn_alan", "Form12", 1}};
    Form25* f = window();
    f->showWindow();
    for (const Link& l : links) {
        SCOPED_TRACE(l.item);
        const QString target = QString::fromLatin1(l.target);
        QAction* a = f->findChild<QAction*>(QString::fromUtf8(l.item));
        ASSERT_NE(a, nullptr);
        // A link is enabled exactly when its converter is registered in the build.
        EXPECT_EQ(a->isEnabled(), ui::Registry::has(target));
        if (!ui::Registry::has(target))
            continue;
        a->trigger();
        ui::Form* converter = ui::form(target);
        EXPECT_TRUE(converter->isVisible());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(converter->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), l.tab);
        // A converter opened beside this window shows its Command2 and hides its Command1, the
        // reverse of its own first show.
        EXPECT_FALSE(converter->findChild<QPushButton*>(QStringLiteral("Command2"))->isHidden());
        EXPECT_TRUE(converter->findChild<QPushButton*>(QStringLiteral("Command1"))->isHidden());
    }
    // Back to the main menu: the converters are closed with this window.
    ui::press(f->Command4);
    for (const char* c : {"Form10", "Form12"})
        if (ui::Registry::isLoaded(QString::fromLatin1(c))) {
            EXPECT_FALSE(ui::form(QString::fromLatin1(c))->isVisible()) << c;
        }
}

// The window is built from its tables in one pass: every member holds the
// control of its own name.
TEST(Form25Build, EveryMemberHoldsTheControlOfItsName) {
    // Each member is matched against its control's object name, so any member bound to the wrong
    // control or left null fails here.
    Form25* f = ui::form<Form25>();
    const std::pair<QObject*, const char*> members[] = {
        {f->Option1, "Option1"},   {f->Option13, "Option13"}, {f->Option14, "Option14"}, {f->Option16, "Option16"},
        {f->Option17, "Option17"}, {f->Option19, "Option19"}, {f->Option20, "Option20"}, {f->Option23, "Option23"},
        {f->Frame1, "Frame1"},     {f->Frame9, "Frame9"},     {f->Text46, "Text46"},     {f->Label53, "Label53"},
        {f->Image10, "Image10"},   {f->Command25, "Command25"}, {f->Label35, "Label35"}, {f->Text45, "Text45"},
        {f->Label82, "Label82"},   {f->Image6, "Image6"},     {f->Command21, "Command21"}, {f->Label39, "Label39"},
    };
    for (const auto& [member, name] : members) {
        ASSERT_NE(member, nullptr) << name;
        EXPECT_EQ(member->objectName(), QString::fromLatin1(name));
    }
}
