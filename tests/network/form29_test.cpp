/*
 * Drives the Form29 window through its widgets and checks what it shows. The first tab takes one
 * to five wires, an AAC type for each in Combo1 to Combo5, a span in Text1 and a span count in
 * Text2. Its Command1 writes each counted wire's mass to Text3 to Text7 and one total per AAC type
 * to eight boxes. The second tab takes an ACSR type in Combo6 with Text11 and Text12. Its Command3
 * writes a three-wire mass to Text13 and names the conductor in Label16. Warnings are recorded by
 * dialogs(), whose whileOpen hook lets a test inspect the window while a warning is open.
 */
#include "network/Form29.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"

#include <QtTest/QTest>

#include <functional>

namespace {

using testing_support::dialogs;

Form29* window() { return wh::openShown<Form29>(); }

// The eight total boxes in AAC list order, ROSE to OXLIP: a single OXLIP wire lands in the last
// one, Text18.
QStringList totals(Form29* f) {
    QStringList t;
    for (QLineEdit* b : {f->Text8, f->Text9, f->Text10, f->Text14, f->Text15, f->Text16, f->Text17, f->Text18})
        t << b->text();
    return t;
}

// One mass box per wire, from Text3 for wire 1 to Text7 for wire 5.
QStringList masses(Form29* f) {
    QStringList m;
    for (QLineEdit* b : {f->Text3, f->Text4, f->Text5, f->Text6, f->Text7})
        m << b->text();
    return m;
}

// The defaults are five wires, each of type ROSE, a 40 m span over 1 span, and no results. On the
// second tab only the three-wire choice is enabled and SWALLOW is selected. Enter and Esc start on
// the first tab's buttons.
TEST(Form29, OpensOnTheLowVoltageTabWithItsDefaults) {
    Form29* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Alüminyum İletkenlerin Kilogram Karşılıklarını Bulma Bölümü"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->tabText(0), QStringLiteral("AG Hat"));
    EXPECT_EQ(f->SSTab1->tabText(1), QStringLiteral("OG Hat"));
    EXPECT_TRUE(f->Option5->isChecked());
    for (QComboBox* c : {f->Combo1, f->Combo2, f->Combo3, f->Combo4, f->Combo5}) {
        EXPECT_FALSE(c->isHidden());
        EXPECT_FALSE(c->isEditable());
        ASSERT_EQ(c->count(), 8);
        EXPECT_EQ(c->currentText(), QStringLiteral("ROSE (AWG 4)"));
        EXPECT_EQ(c->itemText(7), QStringLiteral("OXLIP (AWG 4/0)"));
    }
    EXPECT_EQ(f->Text1->text(), QStringLiteral("40"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(masses(f), QStringList(5, QString()));
    EXPECT_EQ(totals(f), QStringList(8, QString()));
    EXPECT_TRUE(f->Option8->isChecked());
    EXPECT_FALSE(f->Option6->isEnabled());
    EXPECT_FALSE(f->Option7->isEnabled());
    ASSERT_EQ(f->Combo6->count(), 9);
    EXPECT_FALSE(f->Combo6->isEditable());
    EXPECT_EQ(f->Combo6->currentText(), QStringLiteral("SWALLOW (AWG 3)"));
    EXPECT_EQ(f->Text11->text(), QStringLiteral("40"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Label16->text(), QStringLiteral("SONUÇ :"));
    EXPECT_EQ(f->Text13->text(), QString());
    for (QLineEdit* b : {f->Text3, f->Text8, f->Text18, f->Text13})
        EXPECT_TRUE(b->isReadOnly());
    EXPECT_EQ(f->Text1->toolTip(), QStringLiteral("2 Direk Arası Mesafeyi Metre Olarak Giriniz"));
    EXPECT_EQ(f->Text12->toolTip(), QStringLiteral("Kaç Adet Direk Arası Olduğunu Giriniz"));
    EXPECT_EQ(f->Option8->toolTip(), QStringLiteral("OG Hatlarda Bütün Teller Aynı Cins Çekilir"));
    EXPECT_EQ(f->Command6->toolTip(), QStringLiteral("Bu Bölümü Kapatır"));
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
}

TEST(Form29, LowVoltageLineThroughTheControls) {
    struct Case {
        // Points at the radio button that sets the wire count: Option1 to Option5 count one to
        // five wires, as the lengths of types show.
        QRadioButton* Form29::*wires;
        std::vector<int> types;
        const char *span, *spans;
        QStringList masses;  // of the wires calculated
        QStringList totals;
    };
    const QString z = QStringLiteral("0");
    // ROSE at 40 m over 1 span is 40 x 0.05915 = 2.366 kg per wire, and five of them total 11.83.
    // With zero spans every counted mass and every total is "0" rather than empty.
    const Case cases[] = {
        {&Form29::Option5, {0, 0, 0, 0, 0}, "40", "1", {"2.366", "2.366", "2.366", "2.366", "2.366"},
         {"11.83", z, z, z, z, z, z, z}},
        {&Form29::Option1, {7}, "40", "1", {"11.9544"}, {z, z, z, z, z, z, z, "11.9544"}},
        {&Form29::Option2, {0, 0}, "40", "10", {"23.66", "23.66"}, {"47.32", z, z, z, z, z, z, z}},
        {&Form29::Option3, {0, 1, 1}, "40", "3", {"7.098", "8.9352", "8.9352"}, {"7.098", "17.8704", z, z, z, z, z, z}},
        {&Form29::Option5, {2, 3, 4, 5, 6}, "35.5", "4", {"13.18328", "16.80144", "21.14664", "26.65056", "33.60288"},
         {z, z, "13.18328", "16.80144", "21.14664", "26.65056", "33.60288", z}},
        {&Form29::Option4, {0, 1, 6, 7}, "1000", "1", {"59.15", "74.46", "236.64", "298.86"},
         {"59.15", "74.46", z, z, z, z, "236.64", "298.86"}},
        {&Form29::Option5, {0, 3, 3, 5, 7}, "40", "0", {z, z, z, z, z}, {z, z, z, z, z, z, z, z}},
    };
    Form29* f = window();
    QComboBox* lists[] = {f->Combo1, f->Combo2, f->Combo3, f->Combo4, f->Combo5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masses.join(" ").toStdString());
        // Marks every mass box so the check can tell which boxes this calculation wrote.
        for (int i = 0; i < 5; ++i)
            f->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 3))->setText(QStringLiteral("old"));
        // The wire count is chosen before the types, and only the first combos, one per counted
        // wire, get a type.
        ui::press(f->*c.wires);
        for (size_t w = 0; w < c.types.size(); ++w)
            lists[w]->setCurrentIndex(c.types[w]);
        wh::type(f->Text1, c.span);
        wh::type(f->Text2, c.spans);
        ui::press(f->Command1);
        QStringList expected = c.masses;
        while (expected.size() < 5)
            expected << QStringLiteral("old");  // wires not counted keep their texts
        EXPECT_EQ(masses(f), expected);
        EXPECT_EQ(totals(f), c.totals);
    }
    // No case, including the one with zero spans, may raise a warning.
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form29, WireCountShowsRowsAndKeepsTheirTexts) {
    Form29* f = window();
    ui::press(f->Command1);
    // Option2 is chosen after a five-wire calculation: the rows of wires 3 to 5 hide, but their
    // mass boxes keep 2.366.
    ui::press(f->Option2);
    for (int w = 1; w <= 5; ++w) {
        const bool shown = w <= 2;
        for (const QString& name : {QStringLiteral("Combo%1").arg(w), QStringLiteral("Label%1").arg(w + 3),
                                    QStringLiteral("Text%1").arg(w + 2)})
            EXPECT_EQ(f->findChild<QWidget*>(name)->isHidden(), !shown) << name.toStdString();
    }
    EXPECT_EQ(f->Text5->text(), QStringLiteral("2.366"));
    // Two wires now: wires 3 to 5 keep their old masses, the totals count two.
    f->Combo2->setCurrentIndex(1);
    ui::press(f->Command1);
    // LILY at 40 m gives 40 x 0.07446 = 2.9784 kg. The hidden wires 3 to 5 still show ROSE's 2.366
    // but add nothing to the totals, so IRIS stays 0.
    EXPECT_EQ(masses(f), (QStringList{"2.366", "2.9784", "2.366", "2.366", "2.366"}));
    EXPECT_EQ(totals(f).mid(0, 3), (QStringList{"2.366", "2.9784", "0"}));
    ui::press(f->Option5);
    EXPECT_FALSE(f->Text7->isHidden());
    // Showing the rows again shows the texts they kept.
    EXPECT_EQ(f->Text7->text(), QStringLiteral("2.366"));
}

TEST(Form29, LowVoltageFailuresWarnAndPaintTheEmptyBox) {
    struct Case { const char *span, *spans; bool spanRed, spansRed; };
    // An empty input is painted red while the warning is open. "." warns without painting either
    // box, so the paint marks only empty inputs.
    const Case cases[] = {{"", "1", true, false}, {"40", "", false, true}, {".", "1", false, false}, {"", "", true, true}};
    Form29* f = window();
    for (const Case& c : cases) {
        dialogs().reset();
        wh::type(f->Text1, c.span);
        wh::type(f->Text2, c.spans);
        bool seen = false;
        dialogs().whileOpen = [&](const testing_support::Box&) {
            seen = true;
            // Checked inside the hook because the red lasts only while the warning is open;
            // afterwards both boxes are back to the window colour.
            EXPECT_EQ(wh::isRed(f->Text1), c.spanRed);
            EXPECT_EQ(wh::isRed(f->Text2), c.spansRed);
        };
        ui::press(f->Command1);
        dialogs().whileOpen = nullptr;
        EXPECT_TRUE(seen);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_TRUE(wh::isWindowColour(f->Text1));
        EXPECT_TRUE(wh::isWindowColour(f->Text2));
        // A warned calculation writes no mass and no total; the boxes stay as on a fresh window.
        EXPECT_EQ(masses(f), QStringList(5, QString()));
        EXPECT_EQ(totals(f), QStringList(8, QString()));
    }
}

TEST(Form29, WiresWithoutATypeAreSkippedSilently) {
    Form29* f = window();
    ui::press(f->Option2);
    // Index -1 leaves wire 1 without a type: it is skipped, its box stays empty and no warning is
    // raised.
    f->Combo1->setCurrentIndex(-1);
    ui::press(f->Command1);
    EXPECT_EQ(masses(f), (QStringList{"", "2.366", "", "", ""}));
    EXPECT_EQ(totals(f), (QStringList{"2.366", "0", "0", "0", "0", "0", "0", "0"}));
    // With no type on any counted wire even empty inputs raise nothing.
    f->Combo2->setCurrentIndex(-1);
    wh::type(f->Text1, "");
    ui::press(f->Command1);
    // Empty inputs alone raised nothing here, because no counted wire had a type.
    EXPECT_TRUE(dialogs().boxes.empty());
}

// An overflow in one total fails the calculation: no mass and no total
// stands beside the warning. Each wire fits a double (ROSE 1e308 x 0.05915
// x 5 = 2.9575e307 kg, OXLIP 1e308 x 0.29886 x 5 = 1.4943e308 kg), the two
// OXLIP wires together (2.9886e308 kg) do not.
TEST(Form29, AnOverflowInATotalLeavesNoResult) {
    Form29* f = window();
    ui::press(f->Option3);
    f->Combo1->setCurrentIndex(0);  // ROSE
    f->Combo2->setCurrentIndex(7);  // OXLIP
    f->Combo3->setCurrentIndex(7);  // OXLIP: each wire fits a double, their sum does not
    // One followed by 308 zeros is 1e308 metres.
    f->Text1->setText(QStringLiteral("1") + QString(308, QLatin1Char('0')));
    f->Text2->setText(QStringLiteral("5"));
    // The totals start as "old", so the check shows that the failure empties them instead of
    // leaving them.
    for (QLineEdit* b : {f->Text8, f->Text9, f->Text10, f->Text14, f->Text15, f->Text16, f->Text17, f->Text18})
        b->setText(QStringLiteral("old"));
    ui::press(f->Command1);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ..."));
    EXPECT_EQ(masses(f), QStringList(5, QString()));
    EXPECT_EQ(totals(f), QStringList(8, QString()));
}

// A calculation that ends in a warning leaves no result of its tab beside
// it, while the warning is open and after: the masses and totals of the
// low-voltage line, the mass and its caption of the medium-voltage line are
// as on a fresh window; the inputs stay as typed; the next good calculation
// computes as ever. Worked by hand:
// - three wires ROSE, LILY, LILY over 3 spans of 40 m: ROSE 40 x 0.05915 x 3
//   = 7.098 kg, LILY 40 x 0.07446 x 3 = 8.9352 kg each, 17.8704 kg of LILY;
// - HAWK over 12 spans of 250 m: 250 x 3 x 12 x 0.99226 = 8930.34 kg.
TEST(Form29, AFailedCalculationLeavesNoResultOfEarlierInputs) {
    using Texts = std::vector<std::pair<const char*, const char*>>;
    // what names the case; tab is the tab to show; choose sets the wire count and types; inputs
    // are typed; button is pressed; emptied is cleared to force the warning; results and fresh are
    // the result widgets' texts after a good calculation and on a fresh window.
    struct Case {
        const char* what;
        int tab;
        std::function<void(Form29*)> choose;
        Texts inputs;
        const char* button;
        const char* emptied;
        Texts results;  // every result of the tab, as worked out, then as on a fresh window
        Texts fresh;
    };
    const Case cases[] = {
        {"low-voltage line", 0,
         [](Form29* f) {
             ui::press(f->Option3);
             f->Combo1->setCurrentIndex(0);
             f->Combo2->setCurrentIndex(1);
             f->Combo3->setCurrentIndex(1);
         },
         {{"Text1", "40"}, {"Text2", "3"}}, "Command1", "Text2",
         {{"Text3", "7.098"}, {"Text4", "8.9352"}, {"Text5", "8.9352"}, {"Text8", "7.098"}, {"Text9", "17.8704"},
          {"Text10", "0"}, {"Text14", "0"}, {"Text15", "0"}, {"Text16", "0"}, {"Text17", "0"}, {"Text18", "0"}},
         {{"Text3", ""}, {"Text4", ""}, {"Text5", ""}, {"Text8", ""}, {"Text9", ""}, {"Text10", ""}, {"Text14", ""},
          {"Text15", ""}, {"Text16", ""}, {"Text17", ""}, {"Text18", ""}}},
        {"medium-voltage line", 1, [](Form29* f) { f->Combo6->setCurrentIndex(8); },
         {{"Text11", "250"}, {"Text12", "12"}}, "Command3", "Text11",
         {{"Text13", "8930.34"}, {"Label16", "TOPLAM KG HAWK"}}, {{"Text13", ""}, {"Label16", "SONUÇ :"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case resets the registry and the recorded dialogs before opening its window, and
        // the fresh texts are asserted before any input is typed.
        ui::Registry::reset();
        dialogs().reset();
        Form29* f = window();
        f->SSTab1->setCurrentIndex(c.tab);
        c.choose(f);
        auto* button = f->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
        QList<QWidget*> results;
        for (const auto& [name, value] : c.results)
            results << f->findChild<QWidget*>(QString::fromLatin1(name));
        auto textsOf = [](const Texts& t) {
            QStringList texts;
            for (const auto& [name, value] : t)
                texts << QString::fromUtf8(value);
            return texts;
        };
        auto type = [&] {
            for (const auto& [name, value] : c.inputs)
                wh::type(f->findChild<QLineEdit*>(QString::fromLatin1(name)), value);
        };
        // A snapshot of the result widgets before any calculation. The warned state is later
        // compared with the whole snapshot, not only with its texts.
        const testing_support::Shown fresh = testing_support::shown(results);
        ASSERT_EQ(fresh.texts, textsOf(c.fresh));
        type();
        ui::press(button);
        // The first calculation must succeed without a warning, so the failure has an earlier
        // result to remove.
        ASSERT_TRUE(dialogs().boxes.empty());
        EXPECT_EQ(testing_support::shown(results).texts, textsOf(c.results));

        f->findChild<QLineEdit*>(QString::fromLatin1(c.emptied))->clear();
        // Presses the button with one input emptied and requires, while the warning is open, that
        // the results look as on the fresh window.
        testing_support::expectWarned(button, "DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ...",
                                      [&] { EXPECT_EQ(testing_support::shown(results), fresh); });
        // The failure leaves the inputs as typed; only the emptied box is empty.
        for (const auto& [name, value] : c.inputs)
            EXPECT_EQ(f->findChild<QLineEdit*>(QString::fromLatin1(name))->text(),
                      name == std::string(c.emptied) ? QString() : QString::fromLatin1(value));

        type();
        ui::press(button);
        // The one recorded box is the earlier warning. The retyped calculation adds none and
        // writes the same results again.
        EXPECT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(testing_support::shown(results).texts, textsOf(c.results));
    }
}

TEST(Form29, MediumVoltageLineThroughTheControls) {
    const char* at40[] = {"10.4772", "13.1952", "16.6092", "20.9796", "26.4624",
                          "42.0936", "66.5616", "75.0192", "119.0712"};
    const char* names[] = {"SWAN", "SWALLOW", "SPARROW", "ROBIN", "RAVEN", "PIGEON", "PARTRIDGE", "OSTRICH", "HAWK"};
    Form29* f = window();
    f->SSTab1->setCurrentIndex(1);
    ui::press(f->Command3);
    // The default SWALLOW at 40 m over 1 span gives 40 x 3 x 1 x 0.10996 = 13.1952 kg, and the
    // caption names its code word.
    EXPECT_EQ(f->Text13->text(), QStringLiteral("13.1952"));
    EXPECT_EQ(f->Label16->text(), QStringLiteral("TOPLAM KG SWALLOW"));
    for (int k = 0; k < 9; ++k) {
        f->Combo6->setCurrentIndex(k);
        ui::press(f->Command3);
        EXPECT_EQ(f->Text13->text(), QString::fromLatin1(at40[k]));
        EXPECT_EQ(f->Label16->text(), QStringLiteral("TOPLAM KG ") + QString::fromLatin1(names[k]));
    }
    struct Case { int k; const char *span, *spans, *shown; };
    // HAWK gives 250 x 3 x 12 x 0.99226 = 8930.34, and SWAN gives 40 x 3 x 1.5 x 0.08731 =
    // 15.7158. A span count of 0 gives "0".
    const Case cases[] = {{8, "250", "12", "8930.34"}, {0, "40", "1.5", "15.7158"}, {4, "35.5", "3", "70.45614"},
                          {2, "40", "0", "0"}};
    for (const Case& c : cases) {
        f->Combo6->setCurrentIndex(c.k);
        wh::type(f->Text11, c.span);
        wh::type(f->Text12, c.spans);
        ui::press(f->Command3);
        EXPECT_EQ(f->Text13->text(), QString::fromLatin1(c.shown));
    }
    EXPECT_TRUE(dialogs().boxes.empty());
    // The other tab is untouched.
    EXPECT_EQ(masses(f), QStringList(5, QString()));
}

TEST(Form29, MediumVoltageFailureLeavesNoResultAndNoCaption) {
    Form29* f = window();
    f->Combo6->setCurrentIndex(8);
    // A HAWK result is on screen first, so each failure has a result and a caption to remove.
    ui::press(f->Command3);
    struct Case { const char *span, *spans; bool spanRed, spansRed; };
    const Case cases[] = {{"40", "", false, true}, {".", "1", false, false}, {"", "1", true, false}};
    for (const Case& c : cases) {
        dialogs().reset();
        f->Combo6->setCurrentIndex(0);
        wh::type(f->Text11, c.span);
        wh::type(f->Text12, c.spans);
        dialogs().whileOpen = [&](const testing_support::Box&) {
            EXPECT_EQ(wh::isRed(f->Text11), c.spanRed);
            EXPECT_EQ(wh::isRed(f->Text12), c.spansRed);
        };
        ui::press(f->Command3);
        dialogs().whileOpen = nullptr;
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ..."));
        EXPECT_TRUE(wh::isWindowColour(f->Text11));
        EXPECT_TRUE(wh::isWindowColour(f->Text12));
        EXPECT_EQ(f->Text13->text(), QString());
        // The caption goes back to its plain text together with the result.
        EXPECT_EQ(f->Label16->text(), QStringLiteral("SONUÇ :"));
    }
    // No conductor selected: nothing written and no warning. HAWK over one
    // span of 40 m: 40 x 3 x 1 x 0.99226 = 119.0712 kg.
    dialogs().reset();
    f->Combo6->setCurrentIndex(8);
    wh::type(f->Text11, "40");
    wh::type(f->Text12, "1");
    ui::press(f->Command3);
    ASSERT_EQ(f->Text13->text(), QStringLiteral("119.0712"));
    f->Combo6->setCurrentIndex(-1);
    ui::press(f->Command3);
    EXPECT_TRUE(dialogs().boxes.empty());
    // Without a conductor the button leaves the earlier HAWK result and its caption as they were.
    EXPECT_EQ(f->Text13->text(), QStringLiteral("119.0712"));
    EXPECT_EQ(f->Label16->text(), QStringLiteral("TOPLAM KG HAWK"));
}

TEST(Form29, ClearButtonsResetOnlyTheirTab) {
    Form29* f = window();
    ui::press(f->Option3);
    f->Combo2->setCurrentIndex(4);
    wh::type(f->Text1, "12");
    ui::press(f->Command1);
    f->Combo6->setCurrentIndex(8);
    ui::press(f->Command3);

    // Command2 clears only the first tab. Its inputs go back to 40 and 1, its results empty and
    // Combo2 returns to ROSE. The three-wire choice and its hidden rows stay, and the second tab
    // keeps HAWK's 119.0712.
    ui::press(f->Command2);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("40"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("1"));
    EXPECT_EQ(masses(f), QStringList(5, QString()));
    EXPECT_EQ(totals(f), QStringList(8, QString()));
    EXPECT_EQ(f->Combo2->currentIndex(), 0);
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_TRUE(f->Combo4->isHidden());
    EXPECT_TRUE(f->Combo5->isHidden());
    EXPECT_EQ(f->Text13->text(), QStringLiteral("119.0712"));

    wh::type(f->Text11, "7");
    // Command4 puts the second tab back to its defaults, SWALLOW included.
    ui::press(f->Command4);
    EXPECT_EQ(f->Text11->text(), QStringLiteral("40"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text13->text(), QString());
    EXPECT_EQ(f->Combo6->currentText(), QStringLiteral("SWALLOW (AWG 3)"));
    // The caption named the cleared result's conductor: it goes with it.
    EXPECT_EQ(f->Label16->text(), QStringLiteral("SONUÇ :"));
}

TEST(Form29, EnterAndEscFollowTheTab) {
    Form29* f = window();
    f->SSTab1->setCurrentIndex(1);
    // Enter and Esc follow the shown tab: on the second tab they run Command3 and Command4.
    EXPECT_EQ(f->defaultButton(), f->Command3);
    EXPECT_EQ(f->cancelButton(), f->Command4);
    f->Text12->setFocus();
    QTest::keyClick(f->Text12, Qt::Key_Return);
    // Return in Text12 calculates the default SWALLOW, 13.1952, and Escape then clears it.
    EXPECT_EQ(f->Text13->text(), QStringLiteral("13.1952"));
    QTest::keyClick(f->Text12, Qt::Key_Escape);
    EXPECT_EQ(f->Text13->text(), QString());
    f->SSTab1->setCurrentIndex(0);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
    QTest::keyClick(f->Text1, Qt::Key_Return);
    // Back on the first tab, Return calculates ROSE at 40 m, 2.366.
    EXPECT_EQ(f->Text3->text(), QStringLiteral("2.366"));
}

TEST(Form29, DisabledWireCountsOfTheMediumVoltageTabCannotBeChosen) {
    Form29* f = window();
    f->SSTab1->setCurrentIndex(1);
    QTest::mouseClick(f->Option6, Qt::LeftButton);
    QTest::mouseClick(f->Option7, Qt::LeftButton);
    // Clicks on the disabled choices change nothing; the three-wire choice stays checked.
    EXPECT_TRUE(f->Option8->isChecked());
}

TEST(Form29, KeyFilterOnTheFourInputs) {
    Form29* f = window();
    for (QLineEdit* box : {f->Text1, f->Text2, f->Text11, f->Text12}) {
        wh::type(box, "12,5");
        // A comma is taken as a decimal point.
        EXPECT_EQ(box->text(), QStringLiteral("12.5"));
        wh::type(box, "1.5-");
        // A minus sign is refused, leaving the text typed before it.
        EXPECT_EQ(box->text(), QStringLiteral("1.5"));
    }
}

TEST(Form29, OpensFromTheNetworkMenuAndReturnsAsItWasLeft) {
    // The test runs only when Form40 is registered, because it reaches Form29 through Form40.
    SKIP_UNLESS_REGISTERED("Form40");
    wh::openFromMainMenu("Command17", "Form40");
    QAbstractButton* opener = wh::buttonOf("Form40", "Command8");
    ASSERT_TRUE(opener->isEnabled());
    ui::press(opener);
    auto* f = ui::form<Form29>();
    EXPECT_TRUE(f->isVisible());
    // Opening Form29 hides Form40.
    EXPECT_FALSE(ui::form("Form40")->isVisible());
    f->SSTab1->setCurrentIndex(1);
    wh::type(f->Text11, "250");
    ui::press(f->Command3);
    ui::press(f->Command6);
    // Command6 returns to Form1, and neither Form29 nor Form40 stays visible.
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(ui::form("Form40")->isVisible());

    wh::openFromMainMenu("Command17", "Form40");
    ui::press(opener);
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(f->Text11->text(), QStringLiteral("250"));
    // The window comes back as it was left: the second tab, span 250 and its result, 250 x 3 x 1 x
    // 0.10996 = 82.47 for SWALLOW.
    EXPECT_EQ(f->Text13->text(), QStringLiteral("82.47"));
    ui::press(f->Command5);
    // Command5 also leaves to Form1 and hides Form29.
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
}

} // namespace
