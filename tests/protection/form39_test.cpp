#include "protection/Form39.h"
#include "protection/companions.h"
#include "shell/Form1.h"
#include "shell/Form23.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/navigation.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using testing_support::dialogs;

Form39* window() { return wh::openShown<Form39>(); }

void enter(Form39* f, const char* kva, const char* uk, const char* pcu, const char* length, int phase, int neutral,
           int material, int start, int end) {
    wh::type(f->Text1, kva);
    wh::type(f->Text2, "0.4");
    wh::type(f->Text3, uk);
    wh::type(f->Text4, pcu);
    wh::type(f->Text10, length);
    f->Combo2->setCurrentIndex(phase);
    f->Combo3->setCurrentIndex(neutral);
    f->Combo4->setCurrentIndex(material);
    f->Combo1->setCurrentIndex(start);
    f->Combo5->setCurrentIndex(end);
}

// Shown verdict pictures: "tick", "cross" or "" for neither.
QString verdict(QWidget* tick, QWidget* cross) {
    if (!tick->isHidden() && cross->isHidden())
        return QStringLiteral("tick");
    if (tick->isHidden() && !cross->isHidden())
        return QStringLiteral("cross");
    return tick->isHidden() ? QString() : QStringLiteral("both");
}

TEST(Form39, LoadsWithSectionListsAndHiddenChecks) {
    Form39* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Alçak Gerilim 3 Faz Kısa Devre Hesabı"));
    const char* sections[] = {"1.5", "2.5", "4", "6", "10", "16", "25", "35", "50",
                              "70", "95", "120", "150", "185", "240", "300", "400"};
    for (QComboBox* list : {f->Combo2, f->Combo3}) {
        ASSERT_EQ(list->count(), 17);
        for (int i = 0; i < 17; ++i)
            EXPECT_EQ(list->itemText(i), QString::fromLatin1(sections[i]));
        EXPECT_EQ(list->currentIndex(), 0);
    }
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("En Büyük Kısa Devre Akımı"));
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("En Küçük Kısa Devre Akımı"));
    EXPECT_EQ(f->Combo4->currentText(), QStringLiteral("Bakır"));
    EXPECT_TRUE(f->Frame1->isHidden());
    EXPECT_TRUE(f->Frame2->isHidden());
}

TEST(Form39, WorkedExamplesAndTheirChecks) {
    Form39* f = window();
    enter(f, "1000", "6", "10500", "100", 10, 8, 0, 0, 1);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text5->text(), QStringLiteral("25.26"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("2.44"));
    EXPECT_FALSE(f->Frame1->isHidden());
    EXPECT_FALSE(f->Frame2->isHidden());
    EXPECT_EQ(verdict(f->Image2, f->Image3), QString());
    EXPECT_EQ(verdict(f->Image5, f->Image6), QString());
    EXPECT_FALSE(f->Image1->isHidden());
    EXPECT_FALSE(f->Image4->isHidden());

    wh::type(f->Text8, "0.1");
    ui::press(f->Command3);
    EXPECT_EQ(verdict(f->Image2, f->Image3), QStringLiteral("tick"));
    f->Combo2->setCurrentIndex(0);  // the check reads the section as it stands now
    ui::press(f->Command3);
    EXPECT_EQ(verdict(f->Image2, f->Image3), QStringLiteral("cross"));

    struct Case { const char* t; const char* shown; };
    const Case cases[] = {{"5", "tick"}, {"6", "cross"}, {"5.5534", ""}};  // Smin 47.44, 51.97, 50 (= 50 mm²)
    for (const auto& c : cases) {
        wh::type(f->Text11, c.t);
        ui::press(f->Command4);
        EXPECT_EQ(verdict(f->Image5, f->Image6), QString::fromLatin1(c.shown)) << c.t;
    }

    enter(f, "400", "4", "4600", "50", 5, 5, 1, 1, 0);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text5->text(), QStringLiteral("13.71"));
    EXPECT_EQ(f->Text9->text(), QStringLiteral("1.31"));
    EXPECT_TRUE(dialogs().boxes.empty());
}

// "En Büyük Kısa Devre Akımı" at the end of the line takes the conductors at
// 20 °C (RL = L/(κ·S)·1000), "En Küçük" at the end of the fault (1.55 times
// that); the end check judges the neutral against the current so found.
TEST(Form39, LargestEndCurrentTakesTheConductorsCold) {
    struct Case { const char* what; const char* kva; const char* uk; const char* pcu; const char* length;
                  int phase, neutral, material, end; const char* i2; const char* t; double smin; const char* shown; };
    const Case cases[] = {
        // Al 16/16, 50 m: RL = RN = 89.29, Z 184.788 mΩ, I2 = 1.05·231/184.788 = 1.31 kA.
        // Smin = 1310·2/76 = 34.47 > 16 mm² for 4 s; 1310·1/76 = 17.24 > 16 for 1 s.
        {"aluminium, 4 s", "400", "4", "4600", "50", 5, 5, 1, 0, "1.31", "4", 34.47, "cross"},
        {"aluminium, 1 s", "400", "4", "4600", "50", 5, 5, 1, 0, "1.31", "1", 17.24, "cross"},
        // Cu 95/50, 100 m: RL 18.80, RN 35.71, Z 61.6856 mΩ, I2 = 3.93 kA;
        // Smin = 3930·2/115 = 68.35 > 50 mm² for 4 s.
        {"copper, largest", "1000", "6", "10500", "100", 10, 8, 0, 0, "3.93", "4", 68.35, "cross"},
        // The smallest current keeps 1.55: I2 2.44 kA, Smin = 2440·2/115 = 42.43 < 50.
        {"copper, smallest", "1000", "6", "10500", "100", 10, 8, 0, 1, "2.44", "4", 42.43, "tick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form39* f = window();
        enter(f, c.kva, c.uk, c.pcu, c.length, c.phase, c.neutral, c.material, 0, c.end);
        ui::press(f->Command1);
        EXPECT_EQ(f->Text9->text(), QString::fromLatin1(c.i2));
        wh::type(f->Text11, c.t);
        ui::press(f->Command4);
        EXPECT_EQ(f->smin, c.smin);
        EXPECT_EQ(verdict(f->Image5, f->Image6), QString::fromLatin1(c.shown));
        EXPECT_TRUE(dialogs().boxes.empty());
    }
}

// The checks use k of the material of the last "Hesapla" (copper 115,
// aluminium 76), as they use its currents: choosing another material
// afterwards changes nothing until the next calculation.
TEST(Form39, ChecksUseTheFactorOfTheCalculatedMaterial) {
    struct Case { int computed; int selectedAfter; const char* i2; const char* endT; const char* start; const char* end; };
    const Case cases[] = {
        // Aluminium, 95/50 mm²: I1 25.26 kA; κ 35 gives R 136.87, X 25.4519, Z 139.2164 mΩ, I2 1.58 kA.
        // Start, t 0.1: 76²·95² = 52128400 < 0.1·25260² = 63806760 (Smin 105.1 mm² > 95): cross.
        // End, t 9: Smin = 1580·3/76 = 62.37 > 50: cross (115 would give 41.22, a tick).
        {1, 1, "1.58", "9", "cross", "cross"},
        {1, 0, "1.58", "9", "cross", "cross"},
        // Copper: 115²·95² = 119355625 > 63806760; Smin = 2440·√5/115 = 47.44 < 50 (76 would give 71.79).
        {0, 1, "2.44", "5", "tick", "tick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.computed) + " then " + std::to_string(c.selectedAfter));
        Form39* f = window();
        enter(f, "1000", "6", "10500", "100", 10, 8, c.computed, 0, 1);
        ui::press(f->Command1);
        EXPECT_EQ(f->Text5->text(), QStringLiteral("25.26"));
        EXPECT_EQ(f->Text9->text(), QString::fromLatin1(c.i2));
        f->Combo4->setCurrentIndex(c.selectedAfter);
        wh::type(f->Text8, "0.1");
        ui::press(f->Command3);
        EXPECT_EQ(verdict(f->Image2, f->Image3), QString::fromLatin1(c.start));
        wh::type(f->Text11, c.endT);
        ui::press(f->Command4);
        EXPECT_EQ(verdict(f->Image5, f->Image6), QString::fromLatin1(c.end));
        EXPECT_TRUE(dialogs().boxes.empty());
    }
}

// Above 300 mm² a PVC conductor stands k = 103 (copper) or 68 (aluminium)
// instead of 115 or 76, in both checks (IEC 60364-4-43, Table 43A); 300 mm²
// keeps 115 and 76. 1000 kVA, 6 %, 10500 W, 100 m, phase and neutral of the
// same section: I1 = 1.05·16.667/(√3·0.4) = 25.26 kA, I1² = 638067600 A².
TEST(Form39, LargeSectionsCheckedWithTheirOwnFactor) {
    struct Case { const char* what; int material; int section; const char* i2;
                  const char* startT; const char* start; const char* endT; const char* end; double smin; };
    const Case cases[] = {
        // Copper 400 mm², 3 s: 103²·400² = 1697440000 < 3·638067600 = 1914202800 (115: 2116000000, a tick).
        // RL = RN = 155/(400·56)·1000 = 6.92; R 15.52, X 25.4519, Z 29.8105 mΩ; I2 = 219.45/29.8105 = 7.36 kA.
        // End, 36 s: Smin = 7360·6/103 = 428.74 > 400 (115: 384, a tick).
        {"copper 400", 0, 16, "7.36", "3", "cross", "36", "cross", 428.74},
        // Copper 300 mm², 1.7 s: 115²·300² = 1190250000 > 1.7·638067600 = 1084714920 (103: 954810000, a cross).
        // RL = RN = 155/(300·56)·1000 = 9.23; R 20.14, Z 32.4564 mΩ; I2 = 6.76 kA.
        // End, 25 s: Smin = 6760·5/115 = 293.91 < 300 (103: 328.16, a cross).
        {"copper 300", 0, 15, "6.76", "1.7", "tick", "25", "tick", 293.91},
        // Aluminium 400 mm², 1.3 s: 68²·400² = 739840000 < 1.3·638067600 = 829487880 (76: 924160000, a tick).
        // RL = RN = 155/(400·35)·1000 = 11.07; R 23.82, Z 34.8596 mΩ; I2 = 6.3 kA.
        // End, 20.25 s: Smin = 6300·4.5/68 = 416.91 > 400 (76: 373.03, a tick).
        {"aluminium 400", 1, 16, "6.3", "1.3", "cross", "20.25", "cross", 416.91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form39* f = window();
        enter(f, "1000", "6", "10500", "100", c.section, c.section, c.material, 0, 1);
        ui::press(f->Command1);
        EXPECT_EQ(f->Text5->text(), QStringLiteral("25.26"));
        EXPECT_EQ(f->Text9->text(), QString::fromLatin1(c.i2));
        wh::type(f->Text8, c.startT);
        ui::press(f->Command3);
        EXPECT_EQ(verdict(f->Image2, f->Image3), QString::fromLatin1(c.start));
        wh::type(f->Text11, c.endT);
        ui::press(f->Command4);
        EXPECT_EQ(verdict(f->Image5, f->Image6), QString::fromLatin1(c.end));
        EXPECT_EQ(f->smin, c.smin);
        EXPECT_TRUE(dialogs().boxes.empty());
    }
}

// The cable length has no key filter: "100,5" is 100.5 m, not 1005 m.
TEST(Form39, LengthReadsADecimalComma) {
    Form39* f = window();
    QList<QStringList> results;
    for (const char* length : {"100.5", "100,5", "1005"}) {
        enter(f, "1000", "6", "10500", length, 10, 8, 0, 0, 1);
        ui::press(f->Command1);
        results << QStringList{f->Text5->text(), f->Text9->text()};
    }
    EXPECT_EQ(results[1], results[0]);
    EXPECT_NE(results[1], results[2]);
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form39, SmallTransformerGetsARealStartCurrent) {
    Form39* f = window();
    enter(f, "10", "4", "100", "10", 0, 0, 0, 0, 1);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text5->text(), QStringLiteral("0.38"));
    wh::type(f->Text8, "100");
    ui::press(f->Command3);
    EXPECT_EQ(verdict(f->Image2, f->Image3), QStringLiteral("cross"));
}

TEST(Form39, StartCheckExactlyAtTheLimitShowsNoVerdict) {
    Form39* f = window();
    enter(f, "30.35", "4", "100", "10", 4, 4, 0, 0, 1);  // I1 1.15 kA; 115 × 10 mm² = 1150 A for 1 s
    ui::press(f->Command1);
    ASSERT_EQ(f->Text5->text(), QStringLiteral("1.15"));
    wh::type(f->Text8, "0.5");
    ui::press(f->Command3);
    EXPECT_EQ(verdict(f->Image2, f->Image3), QStringLiteral("tick"));
    wh::type(f->Text8, "1");
    ui::press(f->Command3);
    EXPECT_EQ(verdict(f->Image2, f->Image3), QString());
}

TEST(Form39, FailedCalculationWarnsAndEmptiesTheResults) {
    Form39* f = window();
    enter(f, "1000", "6", "10500", "100", 10, 8, 0, 0, 1);
    ui::press(f->Command1);
    struct Case { const char* kva; const char* uk; const char* pcu; const char* kv; const char* length; QList<int> red; };
    const Case cases[] = {
        {"100", "1", "5000", "0.4", "100", {}},      // RT above ZT
        {"", "6", "10500", "", "100", {1, 2}},       // the voltage is painted with the others
        {"1000", "0", "10500", "0.4", "100", {}},
        {"1000", "6", "10500", "0.4", "-3", {}},     // a negative length would give 24.35 kA
        {"1000", "6", "10500", "0.4", "-0,5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kva) + " kVA, " + c.length + " m");
        dialogs().reset();
        wh::type(f->Text1, c.kva);
        wh::type(f->Text3, c.uk);
        wh::type(f->Text4, c.pcu);
        wh::type(f->Text2, c.kv);
        wh::type(f->Text10, c.length);
        QList<int> red;
        dialogs().whileOpen = [&](const testing_support::Box&) {
            const QLineEdit* boxes[] = {f->Text1, f->Text2, f->Text3, f->Text4, f->Text10};
            for (int i = 0; i < 5; ++i)
                if (wh::isRed(boxes[i]))
                    red << i + 1;
        };
        ui::press(f->Command1);
        dialogs().whileOpen = nullptr;
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(f->Text5->text(), QString());
        EXPECT_EQ(f->Text9->text(), QString());
        EXPECT_TRUE(f->Frame1->isHidden());
    }
    // The operating voltage is never read.
    dialogs().reset();
    enter(f, "1000", "6", "10500", "100", 10, 8, 0, 0, 1);
    f->Text2->clear();
    ui::press(f->Command1);
    EXPECT_TRUE(dialogs().boxes.empty());
}

// A run that stored its own current and then failed hides the checks; the
// next good run's check judges the current it shows.
TEST(Form39, FailedCalculationLeavesNoCheckOfItsCurrent) {
    Form39* f = window();
    enter(f, "1000", "6", "10500", "100", 8, 8, 0, 0, 1);  // 50 mm²
    ui::press(f->Command1);
    ASSERT_EQ(f->Text5->text(), QStringLiteral("25.26"));
    // 100 kVA at 1 % would give 15.16 kA, then RT exceeds ZT.
    enter(f, "100", "1", "5000", "100", 8, 8, 0, 0, 1);
    ui::press(f->Command1);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(f->Text5->text(), QString());
    EXPECT_TRUE(f->Frame1->isHidden());
    enter(f, "1000", "6", "10500", "100", 8, 8, 0, 0, 1);
    ui::press(f->Command1);
    ASSERT_EQ(f->Text5->text(), QStringLiteral("25.26"));
    // 115² × 50² = 33062500 stands below 0.1 × 25260² (and above 0.1 × 15160²).
    wh::type(f->Text8, "0.1");
    ui::press(f->Command3);
    EXPECT_EQ(verdict(f->Image2, f->Image3), QStringLiteral("cross"));
}

// "Hesapla" or a check that ends in the warning leaves none of its results of
// the last good run: the currents and the checks with them, or the check's
// verdict; the inputs stay as typed and the next good run judges as before.
//   1000 kVA, 6 %, 10500 W, 100 m of copper 95/50 mm², largest current at the
//   start, smallest at the end: I1 = 1.05·16.667/(√3·0.4) = 25.26 kA;
//   RL = 155/(95·56)·1000 = 29.14, RN = 155/(50·56)·1000 = 55.36, XL = XN = 8,
//   ZT 9.6, RT = 10500·0.4²/1000 = 1.68, XT = √(9.6² − 1.68²) = 9.4519 mΩ,
//   Z = √(86.18² + 25.4519²) = 89.86 mΩ, I2 = 0.95·231/89.86 = 2.44 kA.
//   Start check, 0.1 s: 115²·95² = 119355625 > 0.1·25260² = 63806760: tick.
//   End check, 5 s: Smin = 2440·√5/115 = 47.44 < 50 mm²: tick.
TEST(Form39, AFailedCalculationLeavesNoResultOfTheLastOne) {
    Form39* f = window();
    const auto currents = [f] { return QStringList{f->Text5->text(), f->Text9->text()}; };
    const auto calculateAndCheck = [&] {
        dialogs().reset();
        enter(f, "1000", "6", "10500", "100", 10, 8, 0, 0, 1);
        wh::type(f->Text8, "0.1");
        wh::type(f->Text11, "5");
        for (QAbstractButton* b : {f->Command1, f->Command3, f->Command4})
            ui::press(b);
        EXPECT_EQ(currents(), (QStringList{"25.26", "2.44"}));
        EXPECT_EQ(verdict(f->Image2, f->Image3), QStringLiteral("tick"));
        EXPECT_EQ(verdict(f->Image5, f->Image6), QStringLiteral("tick"));
        EXPECT_TRUE(dialogs().boxes.empty());
    };
    struct Case { const char* what; QAbstractButton* button; std::vector<std::pair<QLineEdit*, const char*>> bad;
                  QWidget* tick; QWidget* cross; const char* message; };
    const Case cases[] = {
        // 100 kVA at 1 % with 5000 W: RT = 5000·4²/1000 = 80 mΩ above ZT = 16 mΩ.
        {"Hesapla", f->Command1, {{f->Text1, "100"}, {f->Text3, "1"}, {f->Text4, "5000"}}, nullptr, nullptr,
         "DEĞERLERİ GİRİNİZ..."},
        {"start check", f->Command3, {{f->Text8, ""}}, f->Image2, f->Image3, "SANİYEYİ GİRİNİZ..."},
        {"end check", f->Command4, {{f->Text11, ""}}, f->Image5, f->Image6, "SANİYEYİ GİRİNİZ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calculateAndCheck();

        for (const auto& [box, text] : c.bad)
            wh::type(box, text);
        const auto expectFresh = [&] {
            if (c.tick) {
                EXPECT_EQ(verdict(c.tick, c.cross), QString());
                EXPECT_EQ(currents(), (QStringList{"25.26", "2.44"}));  // the results of "Hesapla" stay
            } else {
                EXPECT_EQ(currents(), (QStringList{"", ""}));
                EXPECT_TRUE(f->Frame1->isHidden());
                EXPECT_TRUE(f->Frame2->isHidden());
            }
        };
        testing_support::expectWarned(c.button, QString::fromUtf8(c.message), expectFresh);
        for (const auto& [box, text] : c.bad)
            EXPECT_EQ(box->text(), QString::fromLatin1(text));
    }
    calculateAndCheck();
}

TEST(Form39, CheckWithoutTimeWarns) {
    Form39* f = window();
    enter(f, "1000", "6", "10500", "100", 10, 8, 0, 0, 1);
    ui::press(f->Command1);
    for (auto [box, button] : {std::pair{f->Text8, f->Command3}, std::pair{f->Text11, f->Command4}}) {
        dialogs().reset();
        box->clear();
        bool red = false;
        dialogs().whileOpen = [&, box = box](const testing_support::Box&) { red = wh::isRed(box); };
        ui::press(button);
        dialogs().whileOpen = nullptr;
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("SANİYEYİ GİRİNİZ..."));
        EXPECT_TRUE(red);
        EXPECT_TRUE(wh::isWindowColour(box));
    }
}

TEST(Form39, ClearEmptiesEveryBoxAndHidesTheChecks) {
    Form39* f = window();
    enter(f, "1000", "6", "10500", "100", 10, 8, 1, 1, 0);
    ui::press(f->Command1);
    wh::type(f->Text8, "1");
    ui::press(f->Command5);
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget())) {
            EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
        }
    EXPECT_TRUE(f->Frame1->isHidden());
    EXPECT_TRUE(f->Frame2->isHidden());
    for (QComboBox* list : {f->Combo1, f->Combo2, f->Combo3, f->Combo4})
        EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(f->Combo5->currentIndex(), 1);
}

// Only the clear button clears: Escape leaves the nine boxes as typed.
TEST(Form39, EscapeKeepsTheTypedValues) {
    Form39* f = window();
    enter(f, "1000", "6", "10500", "100", 10, 8, 0, 0, 1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f, &esc);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("1000"));
    EXPECT_EQ(f->Text10->text(), QStringLiteral("100"));
}

TEST(Form39, SectionMenuCalculator) {
    Form39* f = window();
    dialogs().answerInput(QStringLiteral("2"));
    f->mn_iletkenkesit->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Hesaplanan İletkenin Kesiti 3.14 MiliMetreKare(mm²)'dir..."));
    dialogs().answerInput(QString());
    f->mn_iletkenkesit->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
}

TEST(Form39, OpensFromBothMenusAndReturnsClosingItsCompanions) {
    for (const char* opener : {"Form1", "Form23"}) {
        SCOPED_TRACE(opener);
        ui::Form* menu = ui::form(QString::fromLatin1(opener));
        menu->showWindow();
        if (QString::fromLatin1(opener) == QStringLiteral("Form1")) {
            QAction* item = menu->findChild<QAction*>(QStringLiteral("mn_AGKISADEVRE"));
            ASSERT_TRUE(item && item->isEnabled());
            item->trigger();
        } else {
            QAbstractButton* b = wh::buttonOf("Form23", "Command12");
            ASSERT_TRUE(b->isEnabled());
            ui::press(b);
        }
        Form39* f = ui::form<Form39>();
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(menu->isVisible());
        protection_test::checkCompanionsAndReturn(f,
                                                  {{f->mn_guc, "Form10", 5},
                                                   {f->mn_gerilim, "Form10", 4},
                                                   {f->mn_akım, "Form10", 3},
                                                   {f->mn_uzunluk, "Form12", 0},
                                                   {f->mn_alan, "Form12", 1},
                                                   {f->mn_cokkesıt, "Form25", 12},
                                                   {f->mn_gucc, "Form30", -1}},
                                                  f->Command2);
    }
}

} // namespace
