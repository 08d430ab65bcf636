// The cross-section calculator through its controls: presets, "Hesapla",
// the live checks ticked by name, the fuse panel, the report and navigation.
#include "cables/Form31.h"
#include "common/number_format.h"
#include "power/Form35.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <gtest/gtest.h>

using testing_support::dialogs;

namespace {

void tick(ui::Form* f, const char* timer) { f->findChild<ui::PollingTimer*>(QString::fromLatin1(timer))->tick(); }
bool enabled(ui::Form* f, const char* timer) {
    return f->findChild<ui::PollingTimer*>(QString::fromLatin1(timer))->isEnabled();
}
QString text(ui::Form* f, const char* name) {
    if (auto* l = f->findChild<QLabel*>(QString::fromLatin1(name)))
        return l->text();
    if (auto* b = f->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return b->text();
    return f->findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
}
QComboBox* list(ui::Form* f, const char* name) { return f->findChild<QComboBox*>(QString::fromLatin1(name)); }
QLabel* lbl(ui::Form* f, const char* name) { return f->findChild<QLabel*>(QString::fromLatin1(name)); }
QLineEdit* box(ui::Form* f, const char* name) { return f->findChild<QLineEdit*>(QString::fromLatin1(name)); }
QColor fore(ui::Form* f, const char* name) { return ui::foreColor(lbl(f, name)); }
const QColor kGreen = ui::vbColor(32768), kRed = ui::vbColor(255);
const QString kBelow = QStringLiteral("Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun");
const QString kAbove = QStringLiteral("Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil");

struct Inputs {
    QRadioButton* known;
    QRadioButton* voltage;
    const char *length, *load;
    int parallel = 0;
};

Form31* calculated(const Inputs& in) {
    auto* f = wh::openShown<Form31>();
    if (in.known != f->Option1)
        ui::press(in.known);
    ui::press(in.voltage);
    wh::type(f->Text1, in.length);
    wh::type(f->Text4, in.load);
    f->Combo14->setCurrentIndex(in.parallel);
    ui::press(f->Command1);
    return f;
}

} // namespace

TEST(Form31, FirstShowing) {
    auto* f = wh::openShown<Form31>();
    EXPECT_TRUE(f->Option11->isChecked());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Label5->text(), "Gücü Giriniz");
    EXPECT_EQ(f->Label8->text(), " W");
    EXPECT_TRUE(f->Option6->isChecked());
    EXPECT_EQ(f->Text7->text(), "380");
    EXPECT_TRUE(f->Text7->isReadOnly());
    EXPECT_TRUE(f->Option7->isChecked());
    EXPECT_EQ(f->Text2->text(), "56");
    EXPECT_TRUE(f->Text2->isReadOnly());
    EXPECT_EQ(f->Text3->text(), "3");
    EXPECT_EQ(f->Combo1->currentText(), "0.80");
    EXPECT_EQ(f->Combo14->currentText(), "Yok");
    EXPECT_EQ(f->Combo13->currentText(), "1.4 (NH Sigorta)");
    for (const char* name : {"Combo2", "Combo3", "Combo5", "Combo6", "Combo7", "Combo8", "Combo12"})
        EXPECT_EQ(list(f, name)->currentIndex(), 0) << name;
    EXPECT_EQ(list(f, "Combo2")->count(), 16);
    EXPECT_EQ(list(f, "Combo6")->itemText(0), "16");
    EXPECT_EQ(list(f, "Combo8")->count(), 8);
    for (QComboBox* l : {f->Combo15, f->Combo16, f->Combo17})
        EXPECT_EQ(l->currentIndex(), -1);
    EXPECT_TRUE(f->SSTab1->isHidden() && f->SSTab2->isHidden() && f->SSTab3->isHidden());
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer6"})
        EXPECT_FALSE(enabled(f, t)) << t;
    EXPECT_FALSE(f->Command9->isEnabled());
    EXPECT_FALSE(f->Command10->isEnabled());
    EXPECT_TRUE(f->Command8->isHidden());
    EXPECT_EQ(f->Text1->toolTip(), "Uzunluğu Metre Cinsinden Giriniz...");
}

TEST(Form31, OptionPresets) {
    auto* f = wh::openShown<Form31>();
    wh::type(f->Text1, "100");
    ui::press(f->Option3);
    EXPECT_EQ(f->Text1->text(), "");  // cleared first
    EXPECT_EQ(f->Text7->text(), "110");
    EXPECT_FALSE(f->Text7->isReadOnly());
    EXPECT_TRUE(f->Combo1->isHidden());
    EXPECT_FALSE(f->mn_Cos->isEnabled());
    ui::press(f->Option2);
    EXPECT_TRUE(f->mn_Cos->isEnabled());  // the current option enables it again
    ui::press(f->Option10);
    EXPECT_EQ(f->Text7->text(), "380");
    EXPECT_FALSE(f->Text7->isReadOnly());
    ui::press(f->Option9);
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_FALSE(f->Text2->isReadOnly());
    ui::press(f->Option7);
    EXPECT_EQ(f->Text2->text(), "56");
    // overhead mode chooses aluminium, the 5 % limit and one cable
    f->Combo14->setCurrentIndex(2);
    ui::press(f->Option12);
    EXPECT_TRUE(f->Option8->isChecked());
    EXPECT_EQ(f->Text3->text(), "5");
    EXPECT_EQ(f->Combo14->currentIndex(), 0);
    EXPECT_TRUE(f->Combo14->isHidden());
    ui::press(f->Option11);
    EXPECT_TRUE(f->Option7->isChecked());
    EXPECT_EQ(f->Text3->text(), "3");
    EXPECT_FALSE(f->Combo14->isHidden());
}

TEST(Form31, ClearKeepsTypedVoltageAndConductivity) {
    auto* f = wh::openShown<Form31>();
    ui::press(f->Option10);
    ui::press(f->Option9);
    wh::type(f->Text7, "400");
    wh::type(f->Text2, "50");
    wh::type(f->Text1, "10");
    wh::type(f->Text4, "10");
    f->Combo14->setCurrentIndex(3);
    ui::press(f->Command3);
    EXPECT_EQ(f->Text7->text(), "400");
    EXPECT_EQ(f->Text2->text(), "50");
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(f->Text4->text(), "");
    EXPECT_EQ(f->Combo14->currentIndex(), 0);
}

TEST(Form31, TypingLimits) {
    auto* f = wh::openShown<Form31>();
    wh::type(f->Text3, "1234");
    EXPECT_EQ(f->Text3->text(), "123");
    ui::press(f->Option9);
    wh::type(f->Text2, "5,6-7");
    EXPECT_EQ(f->Text2->text(), "5.67");
}

TEST(Form31, SinglePhaseCopperWorkedExample) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option5, "100", "10000"});
    EXPECT_EQ(f->Text5->text(), "24.6");
    EXPECT_EQ(f->Text12->text(), "56.82");
    const QString caption = QStringLiteral("Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 56.82 Amperdir.");
    EXPECT_EQ(text(f, "Label15"), caption);
    EXPECT_EQ(text(f, "Label24"), caption);
    EXPECT_EQ(text(f, "Combo2"), "25");
    EXPECT_EQ(text(f, "Combo3"), "25");
    EXPECT_TRUE(f->SSTab1->isVisible());
    EXPECT_FALSE(f->SSTab2->isVisible());
    EXPECT_EQ(f->SSTab1->tabText(0), "2 Damarlı NYY Kablolar");
    EXPECT_TRUE(enabled(f, "Timer2") && enabled(f, "Timer3") && enabled(f, "Timer6"));
    EXPECT_FALSE(enabled(f, "Timer1"));
    EXPECT_TRUE(f->Command9->isEnabled());
    EXPECT_TRUE(f->Command10->isEnabled());
    tick(f, "Timer2");
    EXPECT_EQ(text(f, "Label7"), "Seçilen Kesit 2x25 mm²'dir.");
    EXPECT_EQ(text(f, "Label16"), "Seçilen Kablo Toprakta 150 Amper Akım Taşımaktadır.");
    EXPECT_EQ(text(f, "Label17"), "Seçilen Kablo Havada 118 Amper Akım Taşımaktadır.");
}

TEST(Form31, ThreePhaseCopperWorkedExample) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option6, "100", "20000"});
    EXPECT_EQ(f->Text5->text(), "8.24");
    EXPECT_EQ(f->Text12->text(), "37.98");
    for (const char* name : {"Label36", "Label42", "Label49"})
        EXPECT_EQ(text(f, name), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 37.98 Amperdir.");
    EXPECT_EQ(text(f, "Combo5"), "10");
    EXPECT_EQ(text(f, "Combo6"), "16");
    EXPECT_EQ(text(f, "Combo7"), "10");
    EXPECT_TRUE(f->SSTab2->isVisible());
    EXPECT_EQ(f->SSTab2->tabText(1), "3+1 Damarlı NYY Kablolar");
    // heating: I = 37.98 is held as 38; 6 mm² (56/43) green, 4 mm² (44/34) air red
    list(f, "Combo5")->setCurrentIndex(3);
    tick(f, "Timer2");
    tick(f, "Timer3");
    EXPECT_EQ(text(f, "Label33"), kBelow);
    EXPECT_EQ(text(f, "Label32"), kBelow);
    list(f, "Combo5")->setCurrentIndex(2);
    tick(f, "Timer2");
    tick(f, "Timer3");
    EXPECT_EQ(text(f, "Label33"), kBelow);
    EXPECT_EQ(text(f, "Label32"), kAbove);
    EXPECT_EQ(fore(f, "Label32"), kRed);
}

TEST(Form31, DirectCurrentWithParallelCables) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option3, "121", "1400", 2});
    EXPECT_EQ(f->Text5->text(), "5.55666666666667");
    EXPECT_EQ(f->Text12->text(), "12.73");
    EXPECT_EQ(text(f, "Label15"), "");
    EXPECT_TRUE(f->SSTab1->isHidden() && f->SSTab2->isHidden());
    EXPECT_FALSE(f->Command9->isEnabled());
    EXPECT_TRUE(f->Command10->isEnabled());
}

TEST(Form31, CurrentKnownKeepsTheTypedText) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option2, probe->Option5, "100", "12.50"});
    EXPECT_EQ(f->Text12->text(), "12.50");
    EXPECT_EQ(text(f, "Label24"), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 12.50 Amperdir.");
    const QString section = f->Text5->text();
    f->Combo1->setCurrentIndex(0);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text5->text(), section);  // cos phi does not enter single-phase
}

TEST(Form31, SectionAtOrAboveTheLastItem) {
    // single-phase copper, current known: 200 L I / (56 × 3 × 220) = 350 with L = 100, I = 646.8
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option2, probe->Option5, "100", "646.8"});
    EXPECT_EQ(f->Text5->text(), "350");
    EXPECT_EQ(text(f, "Combo3"), "400");
    EXPECT_EQ(text(f, "Combo2"), "1.5");  // kept
    // a section equal to an item selects the next: 16 → "25"
    wh::type(f->Text4, "29.568");
    ui::press(f->Command1);
    EXPECT_EQ(f->Text5->text(), "16");
    EXPECT_EQ(text(f, "Combo2"), "25");
}

TEST(Form31, CommaDecimalSymbolComparesTheNumber) {
    korvalis::setNumberSymbols({",", "."});
    auto* f = wh::openShown<Form31>();
    ui::press(f->Option2);
    ui::press(f->Option5);
    f->Text1->setText(QStringLiteral("100"));
    f->Text4->setText(QStringLiteral("3,3264"));
    ui::press(f->Command1);
    EXPECT_EQ(f->Text5->text(), "1,8");
    EXPECT_EQ(text(f, "Combo2"), "2,5");
}

TEST(Form31, MissingInputWarning) {
    auto* f = wh::openShown<Form31>();
    wh::type(f->Text4, "1000");
    bool redWhileOpen = false;
    dialogs().whileOpen = [&](const testing_support::Box&) { redWhileOpen = wh::isRed(f->Text1); };
    ui::press(f->Command1);
    EXPECT_TRUE(redWhileOpen);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(dialogs().last().title, "UYARI");
    EXPECT_TRUE(wh::isWindowColour(f->Text1));
    EXPECT_EQ(f->Text5->text(), "");
    EXPECT_FALSE(f->Command10->isEnabled());
    // a zero limit warns without a red box
    wh::type(f->Text1, "100");
    wh::type(f->Text3, "0");
    redWhileOpen = true;
    dialogs().whileOpen = [&](const testing_support::Box&) {
        redWhileOpen = wh::isRed(f->Text1) || wh::isRed(f->Text3) || wh::isRed(f->Text4);
    };
    ui::press(f->Command1);
    EXPECT_FALSE(redWhileOpen);
    EXPECT_EQ(dialogs().boxes.size(), 2u);
}

namespace {

// What of a calculation still stands where a fresh window shows nothing: the
// section, a result tab or a line "Hesapla" shows on one, a running live
// check, the fuse and report buttons.
QStringList notFresh(Form31* f) {
    QStringList left;
    if (!f->Text5->text().isEmpty())
        left << QStringLiteral("Text5");
    for (QWidget* w : {static_cast<QWidget*>(f->SSTab1), static_cast<QWidget*>(f->SSTab2),
                       static_cast<QWidget*>(f->SSTab3)})
        if (!w->isHidden())
            left << w->objectName();
    for (const Form31::CableTab& t : f->cableTabs)
        for (QWidget* w : {t.demand, t.soilVerdict, t.airVerdict})
            if (!w->isHidden())
                left << w->objectName();
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer6"})
        if (enabled(f, t))
            left << QString::fromLatin1(t);
    if (f->Command9->isEnabled())
        left << QStringLiteral("Command9");
    if (f->Command10->isEnabled())
        left << QStringLiteral("Command10");
    return left;
}

} // namespace

// A "Hesapla" that ends in its warning leaves nothing of the calculation
// before it in sight, neither while the warning stands nor after it; the
// inputs stay as typed, and the next good "Hesapla" computes as before.
// Cable, single-phase 220 V, copper, 100 m, 10000 W, limit 3 %:
// S = 200 × 100 × 10000 / (56 × 3 × 220²) = 24.596 → 24.6 mm²,
// I = 10000 / (220 × 0.80) = 56.818 → 56.82 A.
// Overhead, three-phase 380 V, aluminium, 100 m, 10000 W, limit 5 %:
// S = 100 × 100 × 10000 / (35 × 5 × 380²) = 3.957 → 3.96 mm², ROSE;
// drop 9.4e-7 × 100 × 10000 + 2.41e-7 × 100 × (10000 × 0.75) = 0.94 + 0.18075 = 1.12075 %.
TEST(Form31, AFailedCalculationLeavesNoEarlierResult) {
    struct Case {
        const char* name;
        bool overhead;
        void (*spoil)(Form31*);
        void (*mend)(Form31*);
        QString typedAfter;  // Text1 as the failing calculation left it
    };
    const Case cases[] = {
        // the limit divides before the section is written
        {"zero limit", false, [](Form31* f) { wh::type(f->Text3, "0"); }, [](Form31* f) { wh::type(f->Text3, "3"); },
         "100"},
        // a new section of 12.3 mm² (50 m) is written before the current fails on cos φ 0
        {"no cosine after the section", false,
         [](Form31* f) {
             wh::type(f->Text1, "50");
             f->Combo1->setCurrentIndex(100);
         },
         [](Form31* f) {
             wh::type(f->Text1, "100");
             f->Combo1->setCurrentIndex(20);
         },
         "50"},
        {"overhead, unreadable load", true, [](Form31* f) { wh::type(f->Text4, "."); },
         [](Form31* f) { wh::type(f->Text4, "10000"); }, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = wh::openShown<Form31>();
        ui::press(c.overhead ? f->Option12 : f->Option11);
        ui::press(c.overhead ? f->Option6 : f->Option5);
        wh::type(f->Text1, "100");
        wh::type(f->Text4, "10000");
        auto good = [&] {
            ui::press(f->Command1);
            if (c.overhead) {
                EXPECT_EQ(f->Text5->text(), "3.96");
                EXPECT_TRUE(f->SSTab3->isVisible());
                EXPECT_EQ(f->Combo15->currentText(), "ROSE");
                tick(f, "Timer1");
                EXPECT_EQ(f->Text13->text(), "1.12075");
            } else {
                EXPECT_EQ(f->Text5->text(), "24.6");
                EXPECT_TRUE(f->SSTab1->isVisible());
                EXPECT_TRUE(lbl(f, "Label15")->isVisible());
                EXPECT_EQ(text(f, "Label15"), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 56.82 Amperdir.");
                EXPECT_TRUE(enabled(f, "Timer6"));
                EXPECT_TRUE(f->Command9->isEnabled());
            }
            EXPECT_TRUE(f->Command10->isEnabled());
        };
        good();

        c.spoil(f);
        testing_support::expectWarned(f->Command1, "DEĞERLERİ GİRİNİZ...",
                                      [&] { EXPECT_EQ(notFresh(f), QStringList()); });
        EXPECT_EQ(f->Text1->text(), c.typedAfter);  // the inputs stay as typed

        c.mend(f);
        good();
        dialogs().boxes.clear();
    }
}

// "Akımı Biliyorum" renames the load box "Akımı Giriniz" in "A": the section
// worked from a power goes with its tabs, live checks and report. As every
// calculation option, it clears first: the length and the load are emptied,
// the limit, voltage and conductivity stay. "Hesapla" then works the section
// from the current. Three-phase 380 V, copper k = 56, e = 3 %, L = 100 m,
// cos φ 0.80:
// 20000 W: S = 100 × 100 × 20000 / (56 × 3 × 380²) = 2·10⁸ / 24259200 = 8.244 → 8.24 mm²;
// 40 A: S = 100 × √3 × 100 × 40 × 0.80 / (56 × 3 × 380) = 554256.3 / 63840 = 8.682 → 8.68 mm²,
// the first copper section above it "10".
TEST(Form31, TheCurrentOptionRenamesTheLoadAndEmptiesTheSection) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option6, "100", "20000"});
    ASSERT_EQ(f->Text5->text(), "8.24");
    ASSERT_TRUE(f->Command10->isEnabled());
    ui::press(f->Option2);
    EXPECT_EQ(f->Label5->text(), "Akımı Giriniz");
    EXPECT_EQ(f->Label8->text(), "A");
    EXPECT_EQ(notFresh(f), QStringList());
    EXPECT_EQ(wh::texts({f->Text1, f->Text4, f->Text3, f->Text7, f->Text2}),
              (QStringList{"", "", "3", "380", "56"}));
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "40");
    ui::press(f->Command1);
    EXPECT_EQ(f->Text5->text(), "8.68");
    EXPECT_EQ(f->Text12->text(), "40");
    EXPECT_EQ(text(f, "Label36"), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 40 Amperdir.");
    EXPECT_EQ(text(f, "Combo5"), "10");
    EXPECT_TRUE(f->SSTab2->isVisible());
    EXPECT_TRUE(f->Command10->isEnabled());
}

TEST(Form31, CableDataCaptionsFollowTheLastCalculationsCount) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option5, "10", "100"});
    list(f, "Combo2")->setCurrentIndex(0);
    tick(f, "Timer2");
    EXPECT_EQ(text(f, "Label7"), "Seçilen Kesit 2x1.5 mm²'dir.");
    EXPECT_EQ(text(f, "Label16"), "Seçilen Kablo Toprakta 32 Amper Akım Taşımaktadır.");
    // the count shown is the one "Hesapla" took, not the live list
    f->Combo14->setCurrentIndex(5);
    tick(f, "Timer2");
    EXPECT_EQ(text(f, "Label7"), "Seçilen Kesit 2x1.5 mm²'dir.");
    ui::press(f->Command1);
    tick(f, "Timer2");
    list(f, "Combo3")->setCurrentIndex(0);
    tick(f, "Timer2");
    EXPECT_EQ(text(f, "Label12"), "Seçilen Kesit 6(3x1.5) mm²'dir.");
    EXPECT_EQ(text(f, "Label22"), "Seçilen Kablo Havada 111 Amper Akım Taşımaktadır.");
    list(f, "Combo3")->setCurrentIndex(-1);
    tick(f, "Timer2");
    EXPECT_EQ(text(f, "Label12"), "Seçilen Kesit 6() mm²'dir.");
    EXPECT_EQ(text(f, "Label22"), "Seçilen Kablo Havada 111 Amper Akım Taşımaktadır.");
}

TEST(Form31, HeatingVerdicts) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option5, "1", "7150"});
    f->Combo1->setCurrentIndex(0);  // "1.00"
    list(f, "Combo2")->setCurrentIndex(0);
    list(f, "Combo3")->setCurrentIndex(0);
    tick(f, "Timer2");
    tick(f, "Timer3");  // 32.5 A: 26 and 18.5 are exceeded
    EXPECT_EQ(text(f, "Label21"), kAbove);
    EXPECT_EQ(text(f, "Label20"), kAbove);
    EXPECT_EQ(fore(f, "Label21"), kRed);
    // 32.5 exceeds the 2-core soil capacity of 32 too
    EXPECT_EQ(text(f, "Label18"), kAbove);
    wh::type(f->Text4, "6600");  // 30
    tick(f, "Timer3");
    EXPECT_EQ(text(f, "Label18"), kBelow);
    EXPECT_EQ(fore(f, "Label18"), kGreen);
    EXPECT_EQ(text(f, "Label19"), kAbove);
    // a current that cannot be formed changes nothing
    f->Text4->setText(QStringLiteral("."));
    tick(f, "Timer3");
    EXPECT_EQ(text(f, "Label18"), kBelow);
    f->Text4->setText(QStringLiteral("9999999"));
    tick(f, "Timer3");
    EXPECT_EQ(text(f, "Label18"), kBelow);
}

// The typed current is compared as it stands, not rounded to whole amperes:
// 2-core 1.5 mm² copper carries 32 A in soil.
TEST(Form31, HeatingCheckComparesTheUnroundedCurrent) {
    auto* probe = wh::openShown<Form31>();
    struct Case { const char* current; QString soil; };
    const Case cases[] = {{"32.4", kAbove}, {"31.6", kBelow}, {"32.5", kAbove}, {"32", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        auto* f = calculated({probe->Option2, probe->Option5, "1", c.current});
        list(f, "Combo2")->setCurrentIndex(0);
        tick(f, "Timer2");
        tick(f, "Timer3");
        EXPECT_EQ(text(f, "Label18"), c.soil);
    }
}

TEST(Form31, DropOfTheChosenCables) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option5, "50", "2000"});
    list(f, "Combo2")->setCurrentIndex(1);  // 2-core 2.5 mm²: R 7.41, X 0.104 (the 3-core X)
    tick(f, "Timer2");
    tick(f, "Timer6");
    // 200 × 50 × 2000 × (7.41 + 0.104 × 0.75) / (1000 × 220²) = 3.0942
    EXPECT_EQ(text(f, "Text6"), "3.0942");
    EXPECT_TRUE(wh::isRed(box(f, "Text6")));
    EXPECT_EQ(text(f, "Label60"), "%3 Sınırından Büyük Olduğundan Uygun Değil");
    // the verdict keeps the limit of the calculation, not a new typed one
    wh::type(f->Text3, "9");
    tick(f, "Timer6");
    EXPECT_EQ(text(f, "Label60"), "%3 Sınırından Büyük Olduğundan Uygun Değil");
    f->Combo1->setCurrentIndex(0);
    tick(f, "Timer6");
    EXPECT_EQ(text(f, "Text6"), "3.062");
    // an empty length changes nothing; a cosine of 0 neither
    f->Combo1->setCurrentIndex(100);
    tick(f, "Timer6");
    EXPECT_EQ(text(f, "Text6"), "3.062");
    f->Text1->clear();
    f->Combo1->setCurrentIndex(20);
    tick(f, "Timer6");
    EXPECT_EQ(text(f, "Text6"), "3.062");
}

// The single-phase formula's factor 200 already counts go and return, so a
// 2-core cable takes the reactance of one conductor, the 3-core X of its
// section, and shows the drop of the 3-core cable of the same section.
TEST(Form31, TwoCoreCablesTakeTheThreeCoreReactance) {
    // 200 × 60 m × 40000 W / (1000 × 220²) = 9.91736; tan φ = 0.75 for "0.80";
    // 95 mm², X 0.074: copper R 0.193 gives 9.91736 × (0.193 + 0.0555) = 2.4645,
    // aluminium R 0.32 gives 9.91736 × (0.32 + 0.0555) = 3.724.
    auto* probe = wh::openShown<Form31>();
    struct Case {
        QRadioButton* material;
        const char *twoCore, *threeCore, *dataTimer, *drop, *verdict;
        int index95;
    };
    const Case cases[] = {
        {probe->Option7, "Combo2", "Combo3", "Timer2", "2.4645", "%3 Sınırından Küçük Olduğundan Uygun", 10},
        {probe->Option8, "Combo8", "Combo9", "Timer4", "3.724", "%3 Sınırından Büyük Olduğundan Uygun Değil", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twoCore);
        ui::press(c.material);
        auto* f = calculated({probe->Option1, probe->Option5, "60", "40000"});
        list(f, c.twoCore)->setCurrentIndex(c.index95);
        list(f, c.threeCore)->setCurrentIndex(c.index95);
        ASSERT_EQ(text(f, c.twoCore), "95");
        ASSERT_EQ(text(f, c.threeCore), "95");
        tick(f, c.dataTimer);
        tick(f, "Timer6");
        EXPECT_EQ(text(f, "Text6"), c.drop);
        EXPECT_EQ(text(f, "Text8"), c.drop);
        EXPECT_EQ(text(f, "Label60"), c.verdict);
        EXPECT_EQ(text(f, "Label61"), c.verdict);
    }
}

TEST(Form31, DropExactlyAtTheLimitHasNoVerdict) {
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option5, "50", "2000"});
    // an unreadable length skips the drops; the boxes are judged as they stand
    f->Text1->setText(QStringLiteral("."));
    box(f, "Text8")->setText(QStringLiteral("2.9999"));
    tick(f, "Timer6");
    EXPECT_EQ(text(f, "Label61"), "%3 Sınırından Küçük Olduğundan Uygun");
    EXPECT_TRUE(wh::isGreen(box(f, "Text8")));
    box(f, "Text8")->setText(QStringLiteral("3"));
    tick(f, "Timer6");
    EXPECT_EQ(text(f, "Label61"), "");
    EXPECT_TRUE(wh::isWindowColour(box(f, "Text8")));
}

TEST(Form31, OverheadLine) {
    auto* f = wh::openShown<Form31>();
    ui::press(f->Option12);
    ui::press(f->Option5);
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "2000");
    ui::press(f->Command1);
    EXPECT_TRUE(f->SSTab3->isVisible());
    EXPECT_EQ(f->Combo15->currentText(), "ROSE");
    EXPECT_EQ(f->Combo16->currentText(), "1x16+25");
    EXPECT_TRUE(enabled(f, "Timer1"));
    EXPECT_FALSE(enabled(f, "Timer6"));
    EXPECT_FALSE(f->Command9->isEnabled());  // the fuse panel is for cables only
    tick(f, "Timer1");
    EXPECT_EQ(f->Text13->text(), "1.3275");
    EXPECT_TRUE(wh::isGreen(f->Text13));
    EXPECT_EQ(f->Label68->text(), "%5 Sınırından Küçük Olduğundan Uygun");
    EXPECT_EQ(f->Text14->text(), "2.0148");
    EXPECT_EQ(f->Label72->text(), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 11.36 Amperdir.");
    EXPECT_EQ(f->Label71->text(), "ROSE Alüminyum İletkenin Akım Taşıma Kapasitesi 140 Amperdir.");
    EXPECT_EQ(f->Label76->text(), "1x16+25 mm² Alpek Kablonun Akım Taşıma Kapasitesi 75 Amperdir.");
    EXPECT_EQ(f->Label70->text(), kBelow);
    EXPECT_EQ(f->Label77->text(), kBelow);
    // current known: the typed text in the captions
    ui::press(f->Option2);
    ui::press(f->Option5);
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "75");
    ui::press(f->Command1);
    tick(f, "Timer1");
    EXPECT_EQ(f->Label75->text(), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 75 Amperdir.");
    EXPECT_EQ(f->Combo16->currentIndex(), 2);
}

// The overhead drops are judged against the limit typed for the sizing, and
// the verdict names it: ROSE, single-phase, 100 m, 5000 W drops 3.31875 %.
TEST(Form31, OverheadDropsAreJudgedAgainstTheTypedLimit) {
    auto* f = wh::openShown<Form31>();
    ui::press(f->Option12);
    ui::press(f->Option5);
    struct Case { const char* limit; const char* verdict; QColor colour; };
    const Case cases[] = {
        {"3", "%3 Sınırından Büyük Olduğundan Uygun Değil", kRed},
        {"3.5", "%3.5 Sınırından Küçük Olduğundan Uygun", kGreen},
        {"5", "%5 Sınırından Küçük Olduğundan Uygun", kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        wh::type(f->Text1, "100");
        wh::type(f->Text4, "5000");
        wh::type(f->Text3, c.limit);
        ui::press(f->Command1);
        f->Combo15->setCurrentIndex(0);
        tick(f, "Timer1");
        EXPECT_EQ(f->Text13->text(), "3.31875");
        EXPECT_EQ(f->Label68->text(), c.verdict);
        EXPECT_EQ(ui::backColor(f->Text13), c.colour);
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form31, OverheadSectionsChooseByRange) {
    // three-phase, current known, cos 1.00: S = 100 √3 L I / (35 × 5 × 380)
    auto* f = wh::openShown<Form31>();
    ui::press(f->Option12);
    ui::press(f->Option2);
    f->Combo1->setCurrentIndex(0);
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "326.35");
    ui::press(f->Command1);
    EXPECT_EQ(f->Text5->text(), "85");
    EXPECT_EQ(f->Combo15->currentText(), "OXLIP");
    EXPECT_EQ(f->Combo17->currentText(), "3x120+95");
    EXPECT_TRUE(f->Combo16->isHidden());
}

// Three-phase 380 V, 500 m, 75000 W: S = 100 × 500 × 75000 / (35 × 5 × 380²)
// = 148.4 mm² takes "3x120+95" (K 2.23E-07, 250 A), whose drop is
// 2.23E-07 × 500 × 75000 = 8.3625 %, above 5; I = 75000 / (√3 × 380 × 0.80)
// = 142.44 A, below 250 A.
TEST(Form31, OverheadAerialCable120) {
    auto* f = wh::openShown<Form31>();
    ui::press(f->Option12);
    wh::type(f->Text1, "500");
    wh::type(f->Text4, "75000");
    ui::press(f->Command1);
    ASSERT_EQ(f->Combo17->currentText(), "3x120+95");
    tick(f, "Timer1");
    EXPECT_EQ(f->Text14->text(), "8.3625");
    EXPECT_EQ(f->Label79->text(), "%5 Sınırından Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(f->Label75->text(), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 142.44 Amperdir.");
    EXPECT_EQ(f->Label76->text(), "3x120+95 mm² Alpek Kablonun Akım Taşıma Kapasitesi 250 Amperdir.");
    EXPECT_EQ(f->Label77->text(), kBelow);
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The three-phase set of the aluminium conductor: ASTER, 100 m, 10 kW,
// cos φ 0.80: 2.93e-7 × 100 × 10000 + 2.16e-7 × 100 × 7500 = 0.293 + 0.162
// = 0.455 %; I = 10000 / (√3 × 380 × 0.80) = 18.99 A, below 260 A. A list
// that loses its selection keeps the coefficients of its last row.
TEST(Form31, OverheadThreePhaseConductor) {
    auto* f = wh::openShown<Form31>();
    ui::press(f->Option12);
    ui::press(f->Option6);
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "10000");
    ui::press(f->Command1);
    f->Combo15->setCurrentIndex(4);
    tick(f, "Timer1");
    EXPECT_EQ(f->Text13->text(), "0.455");
    EXPECT_EQ(f->Label68->text(), "%5 Sınırından Küçük Olduğundan Uygun");
    EXPECT_EQ(f->Label72->text(), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 18.99 Amperdir.");
    EXPECT_EQ(f->Label71->text(), "ASTER Alüminyum İletkenin Akım Taşıma Kapasitesi 260 Amperdir.");
    EXPECT_EQ(f->Label70->text(), kBelow);
    f->Combo15->setCurrentIndex(-1);
    tick(f, "Timer1");
    EXPECT_EQ(f->Text13->text(), "0.455");
    EXPECT_EQ(f->Label71->text(), " Alüminyum İletkenin Akım Taşıma Kapasitesi 260 Amperdir.");
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form31, OverheadWithCopperChoosesNothing) {
    auto* f = wh::openShown<Form31>();
    ui::press(f->Option12);
    ui::press(f->Option7);
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "2000");
    ui::press(f->Command1);
    EXPECT_FALSE(f->Text5->text().isEmpty());
    EXPECT_EQ(f->Combo15->currentIndex(), -1);
    EXPECT_FALSE(enabled(f, "Timer1"));
}

TEST(Form31, ReportWorkedExampleAndGuard) {
    ui::setReportCharset("ISO-8859-9");
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option5, "100", "5000"});
    const QString path = testing_support::tempDir() + QStringLiteral("/kesit.txt");
    dialogs().answerSave(path);
    ui::press(f->Command10);
    EXPECT_EQ(dialogs().last().fileName, "Kesit Hesabı");
    const std::string bytes = wh::readBytes(path);
    EXPECT_NE(bytes.find(wh::turkishBytes({"S = ((200 x 100 x 5000) / (56 x 3 x 220^2)) / 1", "S = 12.3"})),
              std::string::npos);
    // 5000 / (220 × 0.80) = 28.41 A: the brackets hold the whole divisor
    EXPECT_NE(bytes.find(wh::turkishBytes({"I = Güç / (Gerilim x Cosinüs)", "I = 5000 / (220 x 0.80)", "I = 28.41"})),
              std::string::npos);
    wh::type(f->Text1, "101");
    EXPECT_FALSE(f->Command10->isEnabled());
    ui::setReportCharset("");
}

TEST(Form31, NotesAndConductivityTable) {
    auto* f = wh::openShown<Form31>();
    ui::press(f->Command6);
    EXPECT_EQ(dialogs().last().text, "Omik Yüklenmede Cosinüs Değeri 1 Alınır...");
    EXPECT_EQ(dialogs().last().title, "BİLGİ");
    ui::press(f->Command7);
    EXPECT_TRUE(dialogs().last().text.startsWith("Özİletkenlik (Sm/mm²) Sabitleri:\n\nGümüş : 62.5\nBakır : 56"));
    ui::press(f->Command4);
    EXPECT_TRUE(dialogs().last().text.endsWith("bu değerin en fazla %3 olarak girilmesi tavsiye edilmektedir..."));
}

TEST(Form31, HorsepowerAndCosineMenus) {
    auto* f = wh::openShown<Form31>();
    dialogs().answerInput(QStringLiteral("2"));
    f->mn_HPtoKW->trigger();
    EXPECT_EQ(f->Text4->text(), "1472");
    EXPECT_EQ(dialogs().last().text,
              "Girdiğiniz Beygirgücü(HP) Değeri 1472 Watt'a Karşılık Gelmektedir.\nHesapladığınız Watt Değeri "
              "Aktarılmıştır...");
    ui::press(f->Option2);
    dialogs().answerInput(QStringLiteral("1,5"));
    f->mn_HPtoKW->trigger();
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Text4->text(), "1104");
    dialogs().answerInput(std::nullopt);
    f->mn_HPtoKW->trigger();
    EXPECT_EQ(dialogs().last().text, "DEĞERİ GİRİNİZ...");
    EXPECT_EQ(f->Text4->text(), "1104");
    f->mn_Cos->trigger();
    EXPECT_TRUE(dialogs().last().text.startsWith("Seçilen Cosinüs Değeri  0.80\n"));
}

TEST(Form31, OpensFromTheMainMenuAndReturns) {
    ui::Form* f = wh::openFromMainMenu("Command5", "Form31");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    auto* w = static_cast<Form31*>(f);
    EXPECT_FALSE(w->Command2->isHidden());
    EXPECT_TRUE(w->Command8->isHidden());
    w->mn_güç->trigger();
    EXPECT_TRUE(ui::form("Form10")->isVisible());
    w->mn_kabloakımduzelt->trigger();
    EXPECT_TRUE(ui::form("Form52")->isVisible());
    w->mn_gerd->trigger();
    EXPECT_TRUE(ui::form("Form24")->isVisible());
    ui::press(w->Command2);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    for (const char* name : {"Form31", "Form10", "Form12", "Form24", "Form30", "Form52"})
        EXPECT_FALSE(ui::form(name)->isVisible()) << name;
}

TEST(Form31, OverheadVoltageDropMenuWaitsForItsWindow) {
    auto* f = wh::openShown<Form31>();
    EXPECT_EQ(f->mn_havai->isEnabled(), ui::Registry::has(QStringLiteral("Form32")));
}

TEST(Form31, FusePanel) {
    SKIP_UNLESS_REGISTERED("Form35");
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option5, "100", "10000"});
    tick(f, "Timer2");
    f->SSTab1->setCurrentIndex(0);
    ui::press(f->Command9);
    ui::Form* v = ui::form("Form35");
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), "Sigorta Değeri Hesaplama");
    EXPECT_EQ(text(v, "Text147"), "56.82");
    EXPECT_EQ(text(v, "Label11"), "Seçilen Kesit 2x25 mm²'dir.");
    EXPECT_EQ(text(v, "Label12"), "Seçilen Kablo Toprakta 150 Amper Akım Taşımaktadır.");
    EXPECT_EQ(text(v, "Label13"), "Seçilen Kablo Havada 118 Amper Akım Taşımaktadır.");
    EXPECT_EQ(text(v, "Combo1"), "125");
    EXPECT_EQ(text(v, "Combo2"), "100");
    EXPECT_EQ(text(v, "Combo3"), "63");  // the first rating not below 56.82
    EXPECT_EQ(text(v, "Combo4"), "63");  // 40.59 takes 50, which cannot carry 56.82 A
    f->Combo13->setCurrentIndex(0);
    ui::press(f->Command9);
    EXPECT_EQ(text(v, "Combo4"), "63");
}

TEST(Form31, FusePanelRatingsAtTheirEdges) {
    SKIP_UNLESS_REGISTERED("Form35");
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option2, probe->Option5, "10", "25"});
    auto* v = ui::form<Form35>();
    list(f, "Combo2")->setCurrentIndex(0);  // 2x1.5: 32 A in soil, 20 A in air
    tick(f, "Timer2");
    f->SSTab1->setCurrentIndex(0);
    f->Combo13->setCurrentIndex(0);
    ui::press(f->Command9);
    EXPECT_EQ(v->Combo1->currentText(), "32");
    EXPECT_EQ(v->Combo2->currentText(), "20");
    EXPECT_EQ(v->Combo3->currentText(), "25");
    EXPECT_EQ(v->Combo4->currentText(), "25");  // 22.73
    EXPECT_EQ(v->Text147->text(), "25");
    f->Combo13->setCurrentIndex(1);
    wh::type(f->Text4, "35");
    ui::press(f->Command9);
    EXPECT_EQ(v->Combo3->currentText(), "40");
    EXPECT_EQ(v->Combo4->currentText(), "40");  // 25 steps up to 32, which cannot carry 35 A
    wh::type(f->Text4, "0.5");
    ui::press(f->Command9);
    EXPECT_EQ(v->Combo3->currentText(), "1");
    EXPECT_EQ(v->Combo4->currentText(), "1");
    // beyond the last rating: no selection, never an earlier press's
    wh::type(f->Text4, "4000");
    ui::press(f->Command9);
    EXPECT_EQ(v->Combo3->currentIndex(), -1);
    EXPECT_EQ(v->Combo4->currentIndex(), -1);
    // values that cannot be formed write the panel empty
    f->Text4->setText(QStringLiteral("."));
    ui::press(f->Command9);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->Text147->text(), "");
    EXPECT_EQ(v->Label11->text(), "");
    EXPECT_EQ(v->Combo1->currentIndex(), -1);
}

// A current exactly at a rating times 1.1 takes the next rating, as the fuse
// value window does: 27.5 / 1.1 is 24.999999999999996 in binary, 25 as the
// program writes it, and the first rating above 25 is 32.
TEST(Form31, FusePanelOvercurrentRatingAtAnExactMultipleOfTheFactor) {
    SKIP_UNLESS_REGISTERED("Form35");
    auto* probe = wh::openShown<Form31>();
    auto* v = ui::form<Form35>();
    struct Case { const char *current, *byFactor; };
    const Case cases[] = {{"27.5", "32"}, {"3.3", "4"}, {"110", "125"}, {"2200", "2500"}, {"22", "25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        auto* f = calculated({probe->Option2, probe->Option5, "10", c.current});
        f->Combo13->setCurrentIndex(0);  // "1.1 (Otomatik Sigorta)"
        ui::press(f->Command9);
        EXPECT_EQ(v->Combo4->currentText(), QString::fromLatin1(c.byFactor));
    }
}

TEST(Form31, FusePanelWithSixLargeCables) {
    SKIP_UNLESS_REGISTERED("Form35");
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option2, probe->Option5, "10", "25", 5});
    list(f, "Combo2")->setCurrentIndex(15);  // 2x300: 604 A and 556 A, six of them
    tick(f, "Timer2");
    ui::press(f->Command9);
    auto* v = ui::form<Form35>();
    EXPECT_EQ(v->Combo1->currentText(), "2500");
    EXPECT_EQ(v->Combo2->currentText(), "2500");
    EXPECT_EQ(v->Label11->text(), "Seçilen Kesit 6(2x300) mm²'dir.");
}

TEST(Form31, FusePanelAluminiumTwoCoreHasNoAirLine) {
    SKIP_UNLESS_REGISTERED("Form35");
    auto* f = wh::openShown<Form31>();
    auto* v = ui::form<Form35>();
    // a copper press first leaves an air caption on the panel
    ui::press(f->Option5);
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "10000");
    ui::press(f->Command1);
    tick(f, "Timer2");
    ui::press(f->Command9);
    EXPECT_FALSE(v->Label13->text().isEmpty());
    ui::press(f->Option8);
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "10000");
    ui::press(f->Command1);
    EXPECT_TRUE(f->Command9->isEnabled());
    tick(f, "Timer4");
    f->SSTab1->setCurrentIndex(0);
    ui::press(f->Command9);
    EXPECT_EQ(v->Label13->text(), "");
    EXPECT_TRUE(v->Combo2->isHidden());
    EXPECT_TRUE(v->Label15->isHidden());
    // 2x50: the 3-core 142 A in soil, above the printed 2-core 138 A
    EXPECT_EQ(v->Label12->text(), "Seçilen Kablo Toprakta 142 Amper Akım Taşımaktadır.");
    f->SSTab1->setCurrentIndex(1);
    ui::press(f->Command9);
    EXPECT_FALSE(v->Combo2->isHidden());
    EXPECT_FALSE(v->Label15->isHidden());
}

// Two loaded conductors carry more than three: a 2-core aluminium cable in
// soil carries the larger of its printed value (91, 113, 138, 174, 210, 244,
// 281, 320 A, in-air ratings) and the 3-core soil capacity of its section (99,
// 118, 142, 176, 211, 242, 270, 308 A). Each typed current lies between the
// two, so only the larger one judges it suitable.
TEST(Form31, AluminiumTwoCoreInSoilCarriesAtLeastTheThreeCoreCable) {
    SKIP_UNLESS_REGISTERED("Form35");
    auto* probe = wh::openShown<Form31>();
    auto* v = ui::form<Form35>();
    struct Case {
        int index;
        const char *section, *current, *soil, *fuse;  // fuse: the largest rating not above the capacity
    };
    const Case cases[] = {
        {0, "25", "95", "99", "80"},     {1, "35", "115", "118", "100"}, {2, "50", "140", "142", "125"},
        {3, "70", "175", "176", "160"},  {4, "95", "210.5", "211", "200"}, {5, "120", "243", "244", "225"},
        {6, "150", "275", "281", "250"}, {7, "185", "315", "320", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        ui::press(probe->Option8);
        auto* f = calculated({probe->Option2, probe->Option5, "10", c.current});
        list(f, "Combo8")->setCurrentIndex(c.index);
        ASSERT_EQ(text(f, "Combo8"), c.section);
        tick(f, "Timer4");
        tick(f, "Timer5");
        const QString caption = QStringLiteral("Seçilen Kablo Toprakta %1 Amper Akım Taşımaktadır.").arg(c.soil);
        EXPECT_EQ(text(f, "Label16"), caption);
        EXPECT_EQ(text(f, "Label18"), kBelow);
        EXPECT_EQ(fore(f, "Label18"), kGreen);
        f->SSTab1->setCurrentIndex(0);
        ui::press(f->Command9);
        EXPECT_EQ(v->Label12->text(), caption);
        EXPECT_EQ(v->Combo1->currentText(), c.fuse);
    }
}

TEST(Form31, CloseAndReturnHideTheViewer) {
    SKIP_UNLESS_REGISTERED("Form35");
    auto* probe = wh::openShown<Form31>();
    auto* f = calculated({probe->Option1, probe->Option5, "100", "10000"});
    ui::press(f->Command9);
    EXPECT_TRUE(ui::form<Form35>()->isVisible());
    ui::press(f->Command8);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(ui::form<Form35>()->isVisible());
    f->showWindow();
    ui::press(f->Command9);
    ui::press(f->Command2);
    EXPECT_FALSE(ui::form<Form35>()->isVisible());
}
