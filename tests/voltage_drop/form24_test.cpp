// The cable voltage-drop window through its controls.
#include "voltage_drop/Form24.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "voltage_drop/emptied_results.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using testing_support::dialogs;

namespace {

const QString kBelow = QStringLiteral("Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun");
const QString kAbove = QStringLiteral("Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil");

struct Inputs {
    QRadioButton *known, *voltage, *conductor;
    const char *length, *load;
    int section;   // index in the shown section list
    int parallel;  // Combo4 index
    const char* voltageText = nullptr;
};

Form24* calculated(const Inputs& in) {
    auto* f = wh::openShown<Form24>();
    ui::press(in.known);
    ui::press(in.voltage);
    ui::press(in.conductor);
    if (in.voltageText)
        wh::type(f->Text7, in.voltageText);
    wh::type(f->Text1, in.length);
    wh::type(f->Text4, in.load);
    (f->Option8->isChecked() ? f->Combo3 : f->Combo2)->setCurrentIndex(in.section);
    f->Combo4->setCurrentIndex(in.parallel);
    ui::press(f->Command1);
    return f;
}

} // namespace

TEST(Form24, Loading) {
    auto* f = wh::openShown<Form24>();
    EXPECT_TRUE(f->Option1->isChecked() && f->Option6->isChecked() && f->Option7->isChecked());
    EXPECT_EQ(f->Label5->text(), "Gücü Giriniz");
    EXPECT_EQ(f->Label8->text(), " W");
    EXPECT_EQ(f->Text7->text(), "380");
    EXPECT_FALSE(f->Text7->isEnabled());
    EXPECT_EQ(f->Text2->text(), "56");
    EXPECT_FALSE(f->Text2->isEnabled());
    EXPECT_EQ(f->Combo2->currentText(), "1.5");
    EXPECT_EQ(f->Combo2->count(), 17);
    EXPECT_EQ(f->Combo3->itemText(0), "25");
    EXPECT_EQ(f->Combo3->count(), 11);
    EXPECT_EQ(f->Combo1->currentText(), "0.80");
    EXPECT_EQ(f->Combo4->currentText(), "Yok");
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_TRUE(f->Command4->isHidden());
    for (QWidget* w : {f->Label14, f->Label15, f->Label16, f->Label17, f->Label18, f->Label19})
        EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(f->Timer2->isEnabled());
    EXPECT_TRUE(f->Timer3->isEnabled());
}

TEST(Form24, OptionPresets) {
    auto* f = wh::openShown<Form24>();
    wh::type(f->Text1, "10");
    ui::press(f->Option3);
    EXPECT_EQ(f->Text1->text(), "10");  // options clear nothing here
    EXPECT_EQ(f->Text7->text(), "110");
    EXPECT_TRUE(f->Text7->isEnabled());
    EXPECT_TRUE(f->Combo1->isHidden());
    EXPECT_FALSE(f->mn_cos->isEnabled());
    ui::press(f->Option5);
    EXPECT_FALSE(f->Combo1->isHidden());
    EXPECT_TRUE(f->mn_cos->isEnabled());
    f->Combo2->setCurrentIndex(4);
    ui::press(f->Option8);
    EXPECT_EQ(f->Text2->text(), "35");
    EXPECT_TRUE(f->Combo2->isHidden());
    EXPECT_FALSE(f->Combo3->isHidden());
    ui::press(f->Option7);
    EXPECT_EQ(f->Combo2->currentText(), "10");
    ui::press(f->Option9);
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_TRUE(f->Text2->isEnabled());
    EXPECT_FALSE(f->Combo2->isHidden());
}

TEST(Form24, WorkedExamples) {
    auto* p = wh::openShown<Form24>();
    struct Case {
        Inputs in;
        const char *volts, *percent, *verdict;
    } cases[] = {
        {{p->Option1, p->Option5, p->Option7, "100", "2000", 1, 0}, "12.987012987013", "5.90318772137",
         "%5 Sınırından Büyük Olduğundan Uygun Değil"},
        {{p->Option1, p->Option5, p->Option7, "100", "2000", 1, 1}, "6.493506493506", "2.951593860685",
         "%5 Sınırından Küçük Olduğundan Uygun"},
        {{p->Option2, p->Option6, p->Option7, "50", "20", 2, 0}, "6.185895741317", "1.627867300347",
         "%5 Sınırından Küçük Olduğundan Uygun"},
        {{p->Option2, p->Option10, p->Option7, "50", "20", 2, 0, "400"}, "6.185895741317", "1.546473935329",
         "%5 Sınırından Küçük Olduğundan Uygun"},
        {{p->Option1, p->Option3, p->Option7, "20", "1000", 1, 0}, "2.597402597403", "2.361275088548",
         "%5 Sınırından Küçük Olduğundan Uygun"},
    };
    for (const Case& c : cases) {
        auto* f = calculated(c.in);
        SCOPED_TRACE(c.volts);
        EXPECT_EQ(f->Text5->text(), c.volts);
        EXPECT_EQ(f->Text6->text(), c.percent);
        EXPECT_EQ(f->Label12->text(), c.verdict);
        EXPECT_TRUE(f->Command5->isEnabled());
        ui::press(f->Command3);
    }
}

TEST(Form24, PercentDropExactlyAtTheLimitHasNoVerdict) {
    auto* p = wh::openShown<Form24>();
    // direct current, 2.5 mm² copper, 110 V: 10 m and 4235 W give exactly 5 %
    auto* f = calculated({p->Option1, p->Option3, p->Option7, "10", "5000", 1, 0});
    ASSERT_EQ(f->Label12->text(), "%5 Sınırından Büyük Olduğundan Uygun Değil");
    wh::type(f->Text4, "4235");
    ui::press(f->Command1);
    EXPECT_EQ(f->Text6->text(), "5");
    EXPECT_EQ(f->Label12->text(), "");
    EXPECT_TRUE(wh::isWindowColour(f->Text6));
    EXPECT_TRUE(f->Command5->isEnabled());
}

TEST(Form24, HeatingLinesAndCaptions) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option1, p->Option5, p->Option7, "100", "2000", 1, 0});
    EXPECT_EQ(f->Label15->text(), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 11.36 Amperdir.");
    EXPECT_EQ(f->Text3->text(), "11.36");
    EXPECT_EQ(f->Label16->text(), "Seçilen Kesit Toprakta 34 Amper Akım Taşımaktadır.");
    EXPECT_EQ(f->Label17->text(), "Seçilen Kesit Havada 25 Amper Akım Taşımaktadır.");
    EXPECT_TRUE(f->Timer2->isEnabled());
    f->Timer2->tick();
    for (QWidget* w : {f->Label14, f->Label15, f->Label16, f->Label17, f->Label18, f->Label19})
        EXPECT_FALSE(w->isHidden());
    ui::press(f->Command3);
    f->Combo2->setCurrentIndex(0);
    f->Combo4->setCurrentIndex(1);
    ui::press(f->Option5);
    wh::type(f->Text1, "100");
    wh::type(f->Text4, "2000");
    ui::press(f->Command1);
    EXPECT_EQ(f->Label17->text(), "Seçilen Kesit Havada 37 Amper Akım Taşımaktadır.");
    // direct current and a typed conductivity show the current line only
    ui::press(f->Option3);
    f->Timer2->tick();
    EXPECT_FALSE(f->Label15->isHidden());
    EXPECT_TRUE(f->Label16->isHidden() && f->Label18->isHidden() && f->Label14->isHidden());
}

// The capacity lines and verdicts that an option shows hold nothing of a
// calculation that did not show them. Each case first calculates on 2.5 mm²
// copper at 220 V (soil 34 A, air 25 A), then runs a calculation that hides
// the lines (direct current, or a typed conductivity), chooses 10 mm² and
// then the options that show the lines: they are empty, not "34 Amper" under
// a list showing 10. The next "Hesapla" on 10 mm² (soil 75 A, air 60 A)
// fills them: 1000 W at 220 V and cos φ 0.80 draw 1000 / 176 = 5.68 A, a
// typed current 30 A; both below 60 A.
TEST(Form24, LinesAnOptionShowsHoldNothingOfAnotherCalculation) {
    auto* p = wh::openShown<Form24>();
    struct Case {
        QRadioButton *known, *voltage, *conductor;
        const char *load, *current;  // the current line of the hiding run
    };
    const Case cases[] = {
        {p->Option1, p->Option3, p->Option7, "1000", "9.09"},  // 1000 W / 110 V
        {p->Option2, p->Option3, p->Option7, "30", "30"},
        {p->Option1, p->Option5, p->Option9, "1000", "5.68"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        auto* f = calculated({c.known, p->Option5, p->Option7, "20", c.load, 1, 0});
        f->Timer3->tick();
        ASSERT_EQ(f->Label16->text(), "Seçilen Kesit Toprakta 34 Amper Akım Taşımaktadır.");
        ui::press(c.voltage);
        ui::press(c.conductor);
        if (c.conductor == f->Option9)
            wh::type(f->Text2, "56");
        ui::press(f->Command1);
        ASSERT_TRUE(dialogs().boxes.empty());
        f->Combo2->setCurrentIndex(4);
        ui::press(f->Option5);
        ui::press(f->Option7);
        f->Timer2->tick();
        f->Timer3->tick();
        EXPECT_EQ(f->Combo2->currentText(), "10");
        EXPECT_EQ(f->Label15->text(),
                  QStringLiteral("Tesisin/Cihazın Kablo Üzerinden Çektiği Akım %1 Amperdir.").arg(c.current));
        for (QLabel* line : {f->Label16, f->Label17, f->Label18, f->Label19}) {
            EXPECT_FALSE(line->isHidden()) << line->objectName().toStdString();
            EXPECT_EQ(line->text(), QString()) << line->objectName().toStdString();
        }

        ui::press(f->Command1);
        f->Timer3->tick();
        EXPECT_EQ(f->Label16->text(), "Seçilen Kesit Toprakta 75 Amper Akım Taşımaktadır.");
        EXPECT_EQ(f->Label17->text(), "Seçilen Kesit Havada 60 Amper Akım Taşımaktadır.");
        EXPECT_EQ(f->Label18->text(), kBelow);
        EXPECT_EQ(f->Label19->text(), kBelow);
        ui::press(f->Command3);
    }
}

// What the calculation shows, and the report button that prints it.
testing_support::Shown shownResults(Form24* f) {
    return testing_support::shown({f->Text5, f->Text6, f->Label12, f->Label14, f->Label15, f->Label16, f->Label17,
                                   f->Label18, f->Label19},
                                  {f->Command5});
}

// The results emptied: as on the fresh window, except that the drop verdict,
// empty there, is hidden too.
testing_support::Shown emptied(const testing_support::Shown& fresh) {
    testing_support::Shown s = fresh;
    s.hidden[2] = true;
    return s;
}

// "Akımı Biliyorum" renames the load box from a power in W to a current in
// A: the drop of 2000 W does not stay under the name of a current. 2.5 mm²
// copper at 220 V, 100 m, 2000 W: ΔU = 2 × 100 × 2000 / (56 × 2.5 × 220) =
// 12.987012987013 V, e = 200 × 100 × 2000 / (56 × 2.5 × 220²) =
// 5.90318772137 %. The click empties the results as a failed calculation
// does and keeps what was typed; 7 A typed then gives ΔU = 2 × 100 × 7 ×
// 0.80 / (56 × 2.5) = 1120 / 140 = 8 V and e = 100 × 8 / 220 =
// 3.636363636364 % (below 5), and 7 A lies below the section's 34 A in soil
// and 25 A in air.
TEST(Form24, AnOptionThatRenamesTheLoadEmptiesTheResults) {
    auto* f = wh::openShown<Form24>();
    const testing_support::Shown fresh = shownResults(f);
    calculated({f->Option1, f->Option5, f->Option7, "100", "2000", 1, 0});
    f->Timer2->tick();
    f->Timer3->tick();
    ASSERT_EQ(f->Text5->text(), "12.987012987013");
    ASSERT_EQ(f->Text6->text(), "5.90318772137");
    ASSERT_EQ(f->Label12->text(), "%5 Sınırından Büyük Olduğundan Uygun Değil");
    ASSERT_EQ(f->Label18->text(), kBelow);  // 11.36 A against 34 A
    ASSERT_TRUE(f->Command5->isEnabled());

    ui::press(f->Option2);
    EXPECT_EQ(f->Label5->text(), "Akımı Giriniz");
    EXPECT_EQ(f->Label8->text(), "A");
    EXPECT_EQ(shownResults(f), emptied(fresh));
    EXPECT_FALSE(f->Timer2->isEnabled());  // the heating lines stay hidden
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), "");
    EXPECT_EQ(wh::texts({f->Text1, f->Text2, f->Text4, f->Text7}), (QStringList{"100", "56", "2000", "220"}));
    EXPECT_EQ(f->Combo2->currentText(), "2.5");

    wh::type(f->Text4, "7");
    ui::press(f->Command1);
    f->Timer2->tick();
    f->Timer3->tick();
    EXPECT_EQ(f->Text5->text(), "8");
    EXPECT_EQ(f->Text6->text(), "3.636363636364");
    EXPECT_EQ(f->Label12->text(), "%5 Sınırından Küçük Olduğundan Uygun");
    EXPECT_EQ(f->Label15->text(), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 7 Amperdir.");
    EXPECT_EQ(f->Label18->text(), kBelow);
    EXPECT_EQ(f->Label19->text(), kBelow);
    EXPECT_TRUE(f->Command5->isEnabled());
    EXPECT_TRUE(dialogs().boxes.empty());
}

// "Temizle" empties the results as a failed calculation does, in the colours
// of the fresh window, also under a desktop theme whose boxes are not white,
// where the judged per-cent box takes the theme's colour. Before
// each emptying 2.5 mm² copper at 220 V, 100 m, 2000 W shows e =
// 5.90318772137 % (above 5, red) and the heating lines.
TEST(Form24, ClearAndAFailureEmptyTheResultsAlike) {
    testing_support::TintedDesktop theme;
    auto* f = wh::openShown<Form24>();
    const testing_support::Shown fresh = shownResults(f);
    ASSERT_EQ(ui::backColor(f->Text6), testing_support::TintedDesktop::base());
    vd::expectClearAndFailureAlike([&] { return shownResults(f); }, emptied(fresh), [&] {
        calculated({f->Option1, f->Option5, f->Option7, "100", "2000", 1, 0});
        f->Timer2->tick();
        ASSERT_EQ(f->Text6->text(), "5.90318772137");
        ASSERT_TRUE(wh::isRed(f->Text6));
        ASSERT_FALSE(f->Label16->isHidden());
        ASSERT_TRUE(f->Command5->isEnabled());
    }, f->Command3, [&] {
        wh::type(f->Text1, "");
        ui::press(f->Command1);
    }, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
}

TEST(Form24, CurrentKnownRepeatsTheTypedText) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option2, p->Option5, p->Option7, "10", "12.50", 0, 0});
    EXPECT_EQ(f->Text3->text(), "12.50");
    EXPECT_EQ(f->Label15->text(), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 12.50 Amperdir.");
}

TEST(Form24, HeatingVerdicts) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option2, p->Option6, p->Option7, "10", "90", 5, 0});  // 16 mm²: 98 / 80
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), kBelow);
    EXPECT_EQ(ui::foreColor(f->Label18), ui::vbColor(32768));
    EXPECT_EQ(f->Label19->text(), kAbove);
    EXPECT_EQ(ui::foreColor(f->Label19), ui::vbColor(255));
    f->Combo4->setCurrentIndex(1);
    ui::press(f->Command1);
    f->Timer3->tick();
    EXPECT_EQ(f->Label19->text(), kBelow);
    // a current exactly at the capacity: no verdict
    f->Combo4->setCurrentIndex(0);
    f->Combo2->setCurrentIndex(0);
    wh::type(f->Text4, "26");
    ui::press(f->Command1);
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), "");
    EXPECT_EQ(f->Label19->text(), kAbove);
}

TEST(Form24, AluminiumPowerKnown) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option1, p->Option6, p->Option8, "100", "50000", 0, 0});
    EXPECT_EQ(f->Text3->text(), "94.96");
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), kBelow);
    EXPECT_EQ(f->Label19->text(), kAbove);
}

TEST(Form24, VerdictsOnlyForTheOptionsOfTheLastCalculation) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option1, p->Option6, p->Option8, "100", "50000", 0, 0});
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), kBelow);
    ui::press(f->Option7);  // another material: the stored current is not its own
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), "");
    EXPECT_EQ(f->Label19->text(), "");
    ui::press(f->Option8);
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), kBelow);
    ui::press(f->Option2);
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), "");
    ui::press(f->Option1);
    ui::press(f->Command3);  // forgets the run
    ui::press(f->Option8);
    f->Timer3->tick();
    EXPECT_EQ(f->Label18->text(), "");
    // power known on direct current stores no check current
    auto* g = calculated({p->Option1, p->Option3, p->Option7, "20", "1000", 1, 0});
    g->Timer3->tick();
    EXPECT_EQ(g->Label18->text(), "");
}

// One missing value loses nothing typed: the empty required boxes are
// painted under the warning, and only the results of the run are cleared.
TEST(Form24, FailureKeepsWhatWasTyped) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option1, p->Option10, p->Option8, "100", "2000", 2, 1, "400"});
    ASSERT_FALSE(f->Text6->text().isEmpty());
    f->Timer3->tick();
    ASSERT_EQ(f->Label18->text(), kBelow);
    struct Case { QLineEdit* emptied; QRadioButton* conductor; };
    const Case cases[] = {{f->Text7, f->Option8}, {f->Text1, f->Option8}, {f->Text2, f->Option9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptied->objectName().toStdString());
        ui::press(c.conductor);
        wh::type(f->Text1, "100");
        wh::type(f->Text4, "2000");
        wh::type(f->Text7, "400");
        c.emptied->clear();
        const QStringList typed = wh::texts({f->Text1, f->Text2, f->Text4, f->Text7});
        QStringList red;
        bool resultShown = true;
        dialogs().whileOpen = [&](const testing_support::Box&) {
            for (QLineEdit* b : {f->Text1, f->Text2, f->Text4, f->Text7})
                if (wh::isRed(b))
                    red << b->objectName();
            resultShown = !f->Text5->text().isEmpty() || !f->Text6->text().isEmpty() || !f->Label12->isHidden();
        };
        ui::press(f->Command1);
        dialogs().whileOpen = nullptr;
        EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
        EXPECT_EQ(red, QStringList{c.emptied->objectName()});
        EXPECT_FALSE(resultShown);
        EXPECT_EQ(wh::texts({f->Text1, f->Text2, f->Text4, f->Text7}), typed);
        EXPECT_TRUE(f->Option1->isChecked() && f->Option10->isChecked() && c.conductor->isChecked());
        EXPECT_EQ(f->Combo4->currentIndex(), 1);
        EXPECT_TRUE(wh::isWindowColour(c.emptied));
        EXPECT_FALSE(f->Timer2->isEnabled());
        EXPECT_FALSE(f->Command5->isEnabled());
        for (QWidget* w : {f->Label14, f->Label15, f->Label16, f->Label17, f->Label18, f->Label19})
            EXPECT_TRUE(w->isHidden());
        f->Timer3->tick();
        EXPECT_EQ(f->Label18->text(), "");
    }
    // Completed, the same inputs calculate again.
    ui::press(f->Option8);
    wh::type(f->Text7, "400");
    ui::press(f->Command1);
    EXPECT_FALSE(f->Text6->text().isEmpty());
    EXPECT_TRUE(f->Command5->isEnabled());
}

// A fault of the program in the calculation ends like a failure the user can
// mend: the warning, no result beside the inputs; and the fault handler hears
// of it.
TEST(Form24, AFaultOfTheProgramWarnsClearsTheResultsAndIsReported) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option1, p->Option6, p->Option7, "100", "2000", 2, 0});
    ASSERT_FALSE(f->Text5->text().isEmpty());
    ASSERT_TRUE(f->Command5->isEnabled());
    wh::RecordedFaults faults;
    wh::type(f->Text4, "3000");
    {
        wh::FaultingCalculations bug;
        ui::press(f->Command1);
    }
    EXPECT_EQ(faults.what, QStringList{"a bug"});
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(f->Text5->text(), "");
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_TRUE(f->Label12->isHidden());
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_EQ(f->Text4->text(), "3000");
}

// Enter calculates; Esc leaves the typed values and the results alone.
TEST(Form24, EnterCalculatesAndEscapeClearsNothing) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option1, p->Option5, p->Option7, "100", "2000", 1, 0});
    EXPECT_EQ(f->cancelButton(), nullptr);
    wh::type(f->Text4, "3000");
    // Esc keeps the result of 2000 W beside the new load; Enter computes 3000 W.
    struct Case { Qt::Key key; const char* volts; };
    const Case cases[] = {{Qt::Key_Escape, "12.987012987013"}, {Qt::Key_Return, "19.480519480519"}};
    for (const Case& c : cases) {
        QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(f, &key);
        EXPECT_EQ(f->Text1->text(), "100") << c.key;
        EXPECT_EQ(f->Text4->text(), "3000") << c.key;
        EXPECT_TRUE(f->Option5->isChecked()) << c.key;
        EXPECT_EQ(f->Text5->text(), c.volts) << c.key;
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form24, ClearKeepsListsAndWritesPresets) {
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option1, p->Option6, p->Option7, "100", "2000", 3, 2});
    f->Text7->setText(QStringLiteral(""));
    ui::press(f->Command3);
    EXPECT_EQ(f->Text7->text(), "380");
    EXPECT_EQ(f->Text2->text(), "56");
    EXPECT_EQ(f->Combo2->currentIndex(), 3);
    EXPECT_EQ(f->Combo4->currentIndex(), 2);
    EXPECT_TRUE(f->Label12->isHidden());
    EXPECT_EQ(f->Label12->text(), "");
    EXPECT_TRUE(wh::isWindowColour(f->Text6));
}

TEST(Form24, ReportAndItsGuard) {
    ui::setReportCharset("ISO-8859-9");
    auto* p = wh::openShown<Form24>();
    auto* f = calculated({p->Option1, p->Option5, p->Option7, "100", "5000", 4, 0});
    const QString path = testing_support::tempDir() + QStringLiteral("/gerilim.txt");
    dialogs().answerSave(path);
    ui::press(f->Command5);
    EXPECT_EQ(dialogs().last().fileName, "Kablolu Hatlarda Gerilim Düşümü Hesabı");
    const std::string bytes = wh::readBytes(path);
    EXPECT_EQ(bytes.find(wh::turkishBytes({"Kablolu Hatlarda Gerilim Düşümü Hesabı:", "Faz Durumu: Monofaze",
                                           "Gerilim: 220 Volt AC", "Hat Uzunluğu: 100 Metre", "Güç: 5000 Watt"})),
              0u);
    EXPECT_NE(bytes.find("Kablo Kesiti: 10 mm\xB2\r\nCosin\xFCs: 0.80\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(wh::turkishBytes({"Parelel Hat Sayısı : Yok", "", "Gerilim Düşümü Hesabı:"})),
              std::string::npos);
    EXPECT_NE(bytes.find(wh::turkishBytes({"V = (2 x 100 x 5000) / (56 x (10 x 1) x 220)"})), std::string::npos);
    // 5000 / (220 × 0.80) = 28.41 A: the brackets hold the whole divisor of the current that follows
    EXPECT_NE(bytes.find(wh::turkishBytes({"I = Güç / (Gerilim x Cosinüs)", "I = 5000 / (220 x 0.80)", "I = 28.41"})),
              std::string::npos);
    // 200 × 100 × 5000 / (56 × 10 × 220²) = 3.69 %: the verdict speaks of the per-cent limit
    EXPECT_NE(bytes.find("\r\n" + wh::turkishBytes({"%5 Sınırından Küçük Olduğundan Uygun", ""})), std::string::npos);
    ui::press(f->Option6);
    EXPECT_FALSE(f->Command5->isEnabled());
    ui::setReportCharset("");
}

TEST(Form24, Menus) {
    auto* f = wh::openShown<Form24>();
    dialogs().answerInput(QStringLiteral("2.5"));
    f->mn_İletkenKesit->trigger();
    EXPECT_EQ(dialogs().last().text, "Hesaplanan İletkenin Kesiti 4.90625 MiliMetreKare(mm²)'dir...");
    dialogs().answerInput(std::nullopt);
    f->mn_İletkenKesit->trigger();
    EXPECT_EQ(dialogs().last().text, "DEĞERİ GİRİNİZ");
    ui::press(f->Option2);
    dialogs().answerInput(QStringLiteral("2"));
    f->mn_HPtoKW->trigger();
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Text4->text(), "1472");
    ui::press(f->Command11);
    EXPECT_TRUE(dialogs().last().text.startsWith("Parelel Kablo Seçilmesi Durumunda"));
    ui::press(f->Command7);
    EXPECT_TRUE(dialogs().last().text.contains("Krom-Nikel : 0.91"));
}

TEST(Form24, SectionsFromBothMenusAndReturn) {
    ui::form("Form1")->showWindow();
    ui::form("Form1")->findChild<QAction*>(QStringLiteral("mn_gerDüş"))->trigger();
    auto* f = ui::form<Form24>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Command2->isHidden());
    f->mn_kesH->trigger();
    ui::Form* f31 = ui::form("Form31");
    EXPECT_TRUE(f31->isVisible());
    EXPECT_FALSE(f31->findChild<QPushButton*>(QStringLiteral("Command8"))->isHidden());
    f->mn_kabloakımduzelt->trigger();
    EXPECT_TRUE(ui::form("Form52")->isVisible());
    ui::press(f->Command2);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    for (const char* name : {"Form24", "Form10", "Form12", "Form25", "Form30", "Form31", "Form52"})
        EXPECT_FALSE(ui::form(name)->isVisible()) << name;
    ui::form("Form23")->showWindow();
    ui::press(wh::buttonOf("Form23", "Command7"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form23")->isVisible());
}

TEST(Form24, CompanionOfTheCrossSectionWindow) {
    auto* f31 = wh::openFromMainMenu("Command5", "Form31");
    f31->findChild<QAction*>(QStringLiteral("mn_gerd"))->trigger();
    auto* f = ui::form<Form24>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Command4->isHidden());
    EXPECT_TRUE(f->Command2->isHidden());
    wh::type(f->Text1, "77");
    ui::press(f->Command4);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f31->isVisible());
    f31->findChild<QAction*>(QStringLiteral("mn_gerd"))->trigger();
    EXPECT_EQ(f->Text1->text(), "77");
}

TEST(Form24, SectionAndCrossSectionCompanionKeepAWayBack) {
    ui::form("Form1")->showWindow();
    ui::form("Form1")->findChild<QAction*>(QStringLiteral("mn_gerDüş"))->trigger();
    auto* f = ui::form<Form24>();
    f->mn_kesH->trigger();
    ui::Form* f31 = ui::form("Form31");
    f31->findChild<QAction*>(QStringLiteral("mn_gerd"))->trigger();
    // the section opened first keeps its "Ana Menüye Dön"
    EXPECT_FALSE(f->Command2->isHidden());
    EXPECT_TRUE(f->Command4->isHidden());
    ui::press(f->Command2);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f31->isVisible());
}
