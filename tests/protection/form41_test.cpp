#include "protection/Form41.h"
#include "protection/Form42.h"
#include "support/tinted_desktop.h"
#include "shell/Form1.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/colors.h"
#include "ui/navigation.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <utility>

namespace {

using testing_support::dialogs;

Form41* window() { return wh::openShown<Form41>(); }

void network(Form41* f) {
    wh::type(f->Text1, "154");
    wh::type(f->Text2, "34.5");
    wh::type(f->Text3, "100");
    wh::type(f->Text4, "1000");
    wh::type(f->Text5, "50");
    wh::type(f->Text6, "250");
    wh::type(f->Text7, "12");
    wh::type(f->Text10, "1");
    wh::type(f->Text9, "11");
    wh::type(f->Text8, "6");
}

void addLine(Form42* g, bool overhead, int item, const char* km, int count, const char* r, const char* x) {
    ui::press(overhead ? g->Option1 : g->Option2);
    g->Combo1->setCurrentIndex(item);
    g->Combo2->setCurrentIndex(count - 1);
    wh::type(g->Text2, km);
    wh::type(g->Text1, r);
    wh::type(g->Text3, x);
    ui::press(g->Command1);
}

// Two lines entered and handed over: an overhead line of 10 km (R′ 1.0742,
// X′ 0.4 Ω/km) in as many parallel lines as asked, and two 2 km cables of
// 95 mm². Three overhead lines give per phase 10.742/3 Ω and 4/3 Ω: the
// sums of the window's worked example, ΣR 3.96766666666667 Ω and
// ΣX 1.45899703947692 Ω.
Form42* exampleLines(Form41* f, int overheadLines = 3) {
    ui::press(f->Command1);
    auto* g = ui::form<Form42>();
    EXPECT_TRUE(g->isVisible());
    addLine(g, true, 0, "10", overheadLines, "1.0742", "0.4");
    addLine(g, false, 2, "2", 2, "0.387", "0.4");
    ui::press(g->Command3);
    return g;
}

TEST(Form41, LineListHandoffThroughBothWindows) {
    Form41* f = window();
    network(f);
    Form42* g = exampleLines(f, 1);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->Label10->text(), QStringLiteral("34.5"));
    EXPECT_EQ(g->Label11->text(), QStringLiteral("100"));
    // ΣR = 1.0742·10/1 + 0.387·2/2 = 11.129; ΣX = 0.4·10/1 + 0.314159265358979·0.4·2/2.
    EXPECT_EQ(f->Label13->text(), QStringLiteral("11.129"));
    EXPECT_EQ(f->Label14->text(), QStringLiteral("4.12566370614359"));
    ASSERT_EQ(f->List1->count(), 2);
    EXPECT_EQ(f->List1->item(0)->text(),
              QStringLiteral("Hat Şekli: Havai - 10 km - Hat Adet Sayısı: 1 - İletken Cinsi: 3x SWALLOW (AWG 3)"));
    EXPECT_EQ(f->List1->item(1)->text(),
              QStringLiteral("Hat Şekli: Yeraltı - 2 km - Hat Adet Sayısı: 2 - Kablo Kesiti: 95 mm²"));
    EXPECT_TRUE(dialogs().boxes.empty());
}

// Z2 and Ik2 stop at the end of the customer's line, before its transformer:
// Z2 = √((3.96767 + 0.119025)² + (1.45900 + 1.309275 + 2.85412)²) = 6.9507 Ω,
// Ik2 = 1.1·34.5/(√3·6.9507) = 3.15 kA. The busbar keeps the whole path with
// the customer transformer (77.7487 Ω at 34.5 kV): Z3 0.0105 Ω, Ik3 24.19 kA.
const std::pair<const char*, const char*> kWorkedExample[] = {
    {"Text11", "4.8379"}, {"Text12", "4.53"}, {"Text13", "6.9507"}, {"Text14", "3.15"},
    {"Text15", "0.0105"}, {"Text16", "24.19"}, {"Text17", "0.47"},   {"Text18", "1.4333"},
    {"Text20", "270.69"}, {"Text21", "1.03"},  {"Text19", "6.6"}};

QLineEdit* box(Form41* f, const char* name) { return f->findChild<QLineEdit*>(QString::fromLatin1(name)); }

void expectWorkedExample(Form41* f) {
    for (const auto& [name, text] : kWorkedExample)
        EXPECT_EQ(box(f, name)->text(), QString::fromLatin1(text)) << name;
}

TEST(Form41, WorkedExampleWithTheVoltageInTheCurrents) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    ui::press(f->Command2);
    expectWorkedExample(f);
    EXPECT_FALSE(f->Label26->isHidden());
    EXPECT_EQ(f->Label26->text(), QStringLiteral("Sonuç 0,5'den Küçük Olduğundan Uygun"));
    EXPECT_TRUE(wh::isGreen(f->Text17));
    EXPECT_EQ(ui::foreColor(f->Label26), ui::vbColor(32768));
    EXPECT_TRUE(dialogs().boxes.empty());

    // Another κ recomputes only the impulse current.
    wh::type(f->Text21, "1.8");
    ui::press(f->Command3);
    EXPECT_EQ(f->Text19->text(), QStringLiteral("11.53"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("4.53"));
}

// An overhead line's typed R′ and X′ are one conductor's: a three-phase fault
// sees R′·l/n and X′·l/n per phase. 34.5 kV, S″k 1000 MVA: Z_Q = 1.1·34.5²/1000
// = 1.309275 Ω; one 10 km "3x SWALLOW (AWG 3)" line, R′ 1.0742, X′ 0.4 Ω/km.
TEST(Form41, OverheadLineImpedancePerPhase) {
    struct Case { int count; const char* entry; const char* sumR; const char* sumX; const char* z1; const char* ik1; };
    const Case cases[] = {
        // Z1 = √(10.742² + (4 + 1.309275)²) = 11.9824 Ω; Ik1 = 1.1·34.5/(√3·11.9824) = 1.83 kA.
        {1, "Hat Şekli: Havai - 10 km - Hat Adet Sayısı: 1 - İletken Cinsi: 3x SWALLOW (AWG 3)", "10.742", "4",
         "11.9824", "1.83"},
        // Two in parallel: Z1 = √(5.371² + (2 + 1.309275)²) = 6.3086 Ω; Ik1 = 37.95/(√3·6.3086) = 3.47 kA.
        {2, "Hat Şekli: Havai - 10 km - Hat Adet Sayısı: 2 - İletken Cinsi: 3x SWALLOW (AWG 3)", "5.371", "2",
         "6.3086", "3.47"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Form41* f = window();
        ui::press(f->Command5);  // empties what the last case left
        network(f);
        ui::press(f->Command1);
        auto* g = ui::form<Form42>();
        addLine(g, true, 0, "10", c.count, "1.0742", "0.4");
        ui::press(g->Command3);
        ASSERT_EQ(f->List1->count(), 1);
        EXPECT_EQ(f->List1->item(0)->text(), QString::fromUtf8(c.entry));
        EXPECT_EQ(f->Label13->text(), QString::fromLatin1(c.sumR));
        EXPECT_EQ(f->Label14->text(), QString::fromLatin1(c.sumX));
        ui::press(f->Command2);
        EXPECT_EQ(f->Text11->text(), QString::fromLatin1(c.z1));
        EXPECT_EQ(f->Text12->text(), QString::fromLatin1(c.ik1));
        EXPECT_TRUE(dialogs().boxes.empty());
    }
}

// The results of the example of one 10 km overhead line (R′ 1.0742, X′ 0.4
// Ω/km) and two 2 km cables (ΣR 11.129 Ω, ΣX 4.125664 Ω), at 34.5 kV with
// S″k 1000 MVA, a 50 MVA / 250 kW / 12 % transformer and a 1 MVA / 11 kW / 6 %
// customer transformer. Z_Q = 1.1·34.5²/1000 = 1.309275 Ω;
// Z1 = √(11.129² + 5.434939²) = 12.3852 Ω, Ik1 = 1.1·34.5/(√3·12.3852) = 1.77 kA;
// u_R = 0.5 %, u_X = √143.75 %: R_T 0.119025, X_T 2.854119 Ω, so
// Z2 = √(11.248025² + 8.289058²) = 13.9723 Ω, Ik2 = 37.95/(√3·13.9723) = 1.57 kA;
// u_R2 = 1.1 %, u_X2 = √34.79 %: R_T2 13.09275, X_T2 70.2046 Ω, the busbar path
// √(24.340775² + 78.493664²) = 82.181 Ω, Z3 = 0.16·82.181/34.5² = 0.011 Ω,
// Ik3 = 0.44/(√3·0.011) = 23.09 kA; q = 1.309275/5.434939 = 0.24 (green),
// R/X = 11.129/5.434939 = 2.0477, breaking power √3·34.5·1.77 = 105.77 MVA,
// κ = 1.02 + 0.98·e^(−3·2.047677) = 1.02, Ip = 1.02·√2·1.77 = 2.55 kA.
const std::pair<const char*, const char*> kOneLineExample[] = {
    {"Text11", "12.3852"}, {"Text12", "1.77"}, {"Text13", "13.9723"}, {"Text14", "1.57"},
    {"Text15", "0.011"},   {"Text16", "23.09"}, {"Text17", "0.24"},   {"Text18", "2.0477"},
    {"Text20", "105.77"},  {"Text21", "1.02"},  {"Text19", "2.55"}};

void expectOneLineExample(Form41* f) {
    for (const auto& [name, text] : kOneLineExample)
        EXPECT_EQ(box(f, name)->text(), QString::fromLatin1(text)) << name;
    EXPECT_FALSE(f->Label26->isHidden());
    EXPECT_TRUE(wh::isGreen(f->Text17));
}

// A "Hesapla" that ends in the warning leaves none of the results of the last
// good one, nor the current the impulse button would go on from; the inputs
// stay as typed, and the next good one computes as before.
TEST(Form41, AFailedCalculationLeavesNoResultOfTheLastOne) {
    Form41* f = window();
    const QColor freshVerdict = ui::backColor(f->Text17);
    const auto expectFresh = [&] {
        for (const auto& [name, text] : kOneLineExample)
            EXPECT_EQ(box(f, name)->text(), QString()) << name;
        EXPECT_TRUE(f->Label26->isHidden());
        EXPECT_EQ(ui::backColor(f->Text17), freshVerdict);
    };
    network(f);
    exampleLines(f, 1);
    struct Case { const char* what; QLineEdit* box; const char* value; const char* good; };
    const Case cases[] = {
        {"S″k 0: Z_Q divides by 0 before any result", f->Text4, "0", "1000"},
        // u_R = 250/(1.5·10) = 16.67 % above u_k 12 %: fails after Z1 and Ik1 are written.
        {"a 1.5 MVA power transformer", f->Text5, "1.5", "50"},
        {"u_k 0 below u_R 0.5 %", f->Text7, "0", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs().reset();
        ui::press(f->Command2);
        expectOneLineExample(f);
        ASSERT_TRUE(dialogs().boxes.empty());

        wh::type(c.box, c.value);
        testing_support::expectWarned(
            f->Command2, QStringLiteral("Değerleri Giriniz ve ENH Ekleyiniz..."), expectFresh);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.value));

        // A κ typed now has no current to multiply.
        dialogs().reset();
        wh::type(f->Text21, "1.8");
        ui::press(f->Command3);
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("Önce Hesaplama Yapınız ve Darbe Katsayısını Giriniz..."));
        EXPECT_EQ(f->Text19->text(), QString());
        wh::type(c.box, c.good);
    }
    dialogs().reset();
    ui::press(f->Command2);
    expectOneLineExample(f);
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The impulse button's own warning leaves no impulse current of an earlier κ:
// 1.8·√2·1.77 = 4.51 kA, then an empty κ.
TEST(Form41, AFailedImpulseCurrentLeavesNone) {
    Form41* f = window();
    network(f);
    exampleLines(f, 1);
    ui::press(f->Command2);
    wh::type(f->Text21, "1.8");
    ui::press(f->Command3);
    EXPECT_EQ(f->Text19->text(), QStringLiteral("4.51"));
    f->Text21->clear();
    QString shown = QStringLiteral("unseen");
    dialogs().whileOpen = [&](const testing_support::Box&) { shown = f->Text19->text(); };
    ui::press(f->Command3);
    dialogs().whileOpen = nullptr;
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Önce Hesaplama Yapınız ve Darbe Katsayısını Giriniz..."));
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(f->Text19->text(), QString());
    EXPECT_EQ(f->Text12->text(), QStringLiteral("1.77"));  // the calculation's own results stay
    wh::type(f->Text21, "1.8");
    ui::press(f->Command3);
    EXPECT_EQ(f->Text19->text(), QStringLiteral("4.51"));
}

// The medium-voltage and network-power inputs of the window, the high voltage
// and the two transformers' values.
QList<QLineEdit*> inputs(Form41* f) {
    return {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text7, f->Text8, f->Text9, f->Text10};
}

// While a line list stands, its voltage and network power boxes take typing,
// and "Hesapla" calculates only while they show the values the list was
// started with, read as numbers: another value, or none, ends in the warning
// with no result of the list's values beside it, and every input keeps what
// was typed.
TEST(Form41, AVoltageOrPowerOtherThanTheListsCalculatesNothing) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    struct Case { const char* what; QLineEdit* box; const char* typed; bool calculates; };
    const Case cases[] = {
        {"another voltage", f->Text2, "31.5", false},
        {"another network power", f->Text3, "90", false},
        {"no voltage", f->Text2, "", false},
        {"no network power", f->Text3, "", false},
        {"the list's voltage written otherwise", f->Text2, "34.50", true},
        {"the list's power written otherwise", f->Text3, "0100", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs().reset();
        ui::press(f->Command2);
        expectWorkedExample(f);
        const QString held = c.box->text();
        wh::type(c.box, c.typed);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed));
        const QStringList typed = wh::texts(inputs(f));
        if (c.calculates) {
            ui::press(f->Command2);
            expectWorkedExample(f);
            EXPECT_TRUE(dialogs().boxes.empty());
        } else {
            testing_support::expectWarned(
                f->Command2, QStringLiteral("Değerleri Giriniz ve ENH Ekleyiniz..."),
                [&] {
                    for (const auto& [name, text] : kWorkedExample)
                        EXPECT_EQ(box(f, name)->text(), QString()) << name;
                    EXPECT_TRUE(f->Label26->isHidden());
                },
                [&] { EXPECT_EQ(wh::isRed(c.box), *c.typed == '\0'); });
        }
        EXPECT_EQ(wh::texts(inputs(f)), typed);
        EXPECT_EQ(f->List1->count(), 2);
        wh::type(c.box, held);
    }
}

// The worked example at 34.5 kV, then 31.5 kV typed over the voltage: no
// result of 34.5 kV stands beside it, and "Listeye Enerji Nakil Hattı Ekle"
// starts the new list from 31.5 kV. The same two lines at 31.5 kV:
// Z_Q = 1.1·31.5²/1000 = 1.091475 Ω,
// Z1 = √(3.967667² + (1.458997 + 1.091475)²) = √22.247288 = 4.7167 Ω,
// Ik1 = 1.1·31.5/(√3·4.7167) = 34.65/8.169566 = 4.24 kA.
TEST(Form41, ANewListStartsFromTheVoltageTheBoxShows) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    ui::press(f->Command2);
    expectWorkedExample(f);
    wh::typeOver(f->Text2, "31.5");
    EXPECT_EQ(f->Text2->text(), QStringLiteral("31.5"));
    ui::press(f->Command2);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Değerleri Giriniz ve ENH Ekleyiniz..."));
    EXPECT_EQ(f->Text11->text(), QString());
    EXPECT_EQ(f->Text12->text(), QString());

    Form42* g = exampleLines(f);
    EXPECT_EQ(g->Label10->text(), QStringLiteral("31.5"));
    EXPECT_EQ(g->Label11->text(), QStringLiteral("100"));
    dialogs().reset();
    ui::press(f->Command2);
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(f->Text11->text(), QStringLiteral("4.7167"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("4.24"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("1000"));
}

// What an input method commits into the voltage box, while a list stands,
// is taken as typed keys are: "½" is no digit and comes in as the decimal
// point, once, never as itself.
TEST(Form41, TextAnInputMethodCommitsFollowsTheVoltageBoxsKeyRule) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    struct Case { const char* held; const char* committed; const char* shown; };
    const Case cases[] = {
        {"31", "½", "31."},
        {"34.5", "½", "34.5"},
        {"", "3½", "3."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.committed);
        wh::type(f->Text2, c.held);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(c.committed));
        QApplication::sendEvent(f->Text2, &commit);
        EXPECT_EQ(f->Text2->text(), QString::fromUtf8(c.shown));
    }
}

TEST(Form41, FarFromGeneratorVerdicts) {
    Form41* f = window();
    network(f);
    struct Case { const char* sk; const char* q; const char* caption; const char* colour; };
    // ΣX 1.458997: Z_Q equal to it gives exactly 0.5.
    const Case cases[] = {
        {"100", "0.9", "Sonuç 0,5'den Büyük Olduğundan Uygun Değil", "red"},
        {"897.3", "0.5", "", "white"},
        {"1000", "0.47", "Sonuç 0,5'den Küçük Olduğundan Uygun", "green"},
    };
    exampleLines(f);
    for (const auto& c : cases) {
        wh::type(f->Text4, c.sk);
        ui::press(f->Command2);
        EXPECT_EQ(f->Text17->text(), QString::fromLatin1(c.q)) << c.sk;
        EXPECT_EQ(f->Label26->text(), QString::fromUtf8(c.caption)) << c.sk;
        const QColor expected = QString::fromLatin1(c.colour) == "red"     ? ui::vbColor(255)
                                : QString::fromLatin1(c.colour) == "green" ? ui::vbColor(32768)
                                                                           : ui::vbColor(0xFFFFFF);
        EXPECT_EQ(ui::backColor(f->Text17), expected) << c.sk;
    }
}

TEST(Form41, CalculationFailures) {
    Form41* f = window();
    network(f);
    // No list handed over yet: every empty box and the empty list are painted; nothing is written.
    f->Text1->clear();
    bool listRed = false;
    QStringList red;
    dialogs().whileOpen = [&](const testing_support::Box&) {
        listRed = wh::isRed(f->List1);
        for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5})
            if (wh::isRed(b))
                red << b->objectName();
    };
    ui::press(f->Command2);
    dialogs().whileOpen = nullptr;
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Değerleri Giriniz ve ENH Ekleyiniz..."));
    EXPECT_TRUE(listRed);
    EXPECT_EQ(red, QStringList{"Text1"});
    EXPECT_EQ(f->Text11->text(), QString());
    EXPECT_TRUE(wh::isWindowColour(f->List1));

    // The high voltage is not used: with a list the calculation completes.
    exampleLines(f);
    dialogs().reset();
    ui::press(f->Command2);
    EXPECT_TRUE(dialogs().boxes.empty());
    // u_k below u_R fails after the centre's results are written: they go
    // with the others.
    wh::type(f->Text8, "1");
    ui::press(f->Command2);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(f->Text11->text(), QString());
    EXPECT_EQ(f->Text12->text(), QString());
    EXPECT_EQ(f->Text13->text(), QString());
}

// A fault of the program in the calculation shows the usual warning, and the
// fault handler hears of it.
TEST(Form41, AFaultOfTheProgramIsReported) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    wh::RecordedFaults faults;
    {
        wh::FaultingCalculations bug;
        ui::press(f->Command2);
    }
    EXPECT_EQ(faults.what, QStringList{"a bug"});
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Değerleri Giriniz ve ENH Ekleyiniz..."));
    EXPECT_TRUE(wh::isWindowColour(f->List1));
}

TEST(Form41, ImpulseCurrentNeedsACalculationFirst) {
    Form41* f = window();
    for (const char* kappa : {"1.5", ""}) {
        dialogs().reset();
        wh::type(f->Text21, kappa);
        bool red = false;
        dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text21); };
        ui::press(f->Command3);
        dialogs().whileOpen = nullptr;
        ASSERT_EQ(dialogs().boxes.size(), 1u) << kappa;
        EXPECT_EQ(dialogs().last().text, QStringLiteral("Önce Hesaplama Yapınız ve Darbe Katsayısını Giriniz..."));
        EXPECT_EQ(red, *kappa == '\0');
        EXPECT_EQ(f->Text19->text(), QString());
    }
}

// After "Temizle", a start the two boxes cannot give leaves the sums of the
// last list and opens no line window.
TEST(Form41, AListThatCannotStartChangesNothing) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    ui::press(f->Command5);
    struct Case { const char* u; const char* sn; QStringList red; const char* text; };
    const Case cases[] = {
        {"", "", {"Text2", "Text3"}, "Orta Gerilim Değerini ve Şebeke Gücünü Giriniz...\nBu İki Değeri Girmeden Hat "
                                     "Ekleyemezsiniz..."},
        {"34.5", "", {"Text3"}, "Orta Gerilim Değerini ve Şebeke Gücünü Giriniz...\nBu İki Değeri Girmeden Hat "
                                "Ekleyemezsiniz..."},
        {"34.5", ".", {}, "Orta Gerilim Değerini ve Şebeke Gücünü Giriniz...\nVe Bu İki Değeri Girmeden Hat "
                          "Ekleyemezsiniz..."},
        // A voltage no line can be added with is refused before the line window opens.
        {"0", "100", {}, "Orta Gerilim Değeri Geçersiz...\nSıfırdan Büyük Bir Orta Gerilim Değeri Girmeden Hat "
                         "Ekleyemezsiniz..."},
        {".", "100", {}, "Orta Gerilim Değeri Geçersiz...\nSıfırdan Büyük Bir Orta Gerilim Değeri Girmeden Hat "
                         "Ekleyemezsiniz..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.u) + " / " + c.sn);
        dialogs().reset();
        wh::type(f->Text2, c.u);
        wh::type(f->Text3, c.sn);
        const QStringList red = wh::redWhileWarned(f->Command1, {f->Text2, f->Text3});
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(f->List1->count(), 0);
        EXPECT_EQ(f->Label13->text(), QStringLiteral("3.96766666666667"));
        EXPECT_FALSE(ui::form<Form42>()->isVisible());
        EXPECT_FALSE(f->Text2->isReadOnly());
        EXPECT_FALSE(f->Text3->isReadOnly());
    }
}

TEST(Form41, ClearKeepsTheSumsButNeedsANewList) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    ui::press(f->Command2);
    ui::press(f->Command5);
    for (QLineEdit* b : f->findChildren<QLineEdit*>())
        EXPECT_EQ(b->text(), QString()) << b->objectName().toStdString();
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_TRUE(f->Label26->isHidden());
    EXPECT_EQ(ui::backColor(f->Text17), ui::vbColor(0xFFFFFF));
    EXPECT_EQ(f->Label13->text(), QStringLiteral("3.96766666666667"));
    network(f);
    ui::press(f->Command2);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Değerleri Giriniz ve ENH Ekleyiniz..."));
    // No current without a voltage, and no impedance of the old sums beside the warning.
    EXPECT_EQ(f->Text11->text(), QString());
    EXPECT_EQ(f->Text12->text(), QString());
    // The cleared run's current is forgotten: no impulse current beside empty boxes.
    dialogs().reset();
    wh::type(f->Text21, "1");
    ui::press(f->Command3);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Önce Hesaplama Yapınız ve Darbe Katsayısını Giriniz..."));
    EXPECT_EQ(f->Text19->text(), QString());
}

// "Temizle" leaves the results as the fresh window shows them, as a failed
// calculation does: on a desktop with dark boxes the far-from-generator box
// takes the desktop's colour back, not a white of its own, and its verdict
// is hidden.
TEST(Form41, ClearLeavesTheResultsAsTheFreshWindowShowsThem) {
    testing_support::TintedDesktop dark;
    Form41* f = window();
    QList<QWidget*> results;
    for (const auto& [name, text] : kWorkedExample)
        results << box(f, name);
    const testing_support::Shown fresh = testing_support::shown(results);
    network(f);
    exampleLines(f);
    ui::press(f->Command2);
    expectWorkedExample(f);
    ASSERT_TRUE(wh::isGreen(f->Text17));
    ui::press(f->Command5);
    EXPECT_EQ(testing_support::shown(results), fresh);
    EXPECT_TRUE(f->Label26->isHidden());
    EXPECT_EQ(wh::texts(inputs(f)), QStringList(10, QString()));
}

TEST(Form41, OpensFromBothMenusAndReturnsLeavingTheLineWindow) {
    for (const char* opener : {"Form1", "Form40"}) {
        SCOPED_TRACE(opener);
        ui::Form* menu = ui::form(QString::fromLatin1(opener));
        menu->showWindow();
        if (QString::fromLatin1(opener) == QStringLiteral("Form1")) {
            QAction* item = menu->findChild<QAction*>(QStringLiteral("mn_OGKISAD"));
            ASSERT_TRUE(item && item->isEnabled());
            item->trigger();
        } else {
            QAbstractButton* b = wh::buttonOf("Form40", "Command2");
            ASSERT_TRUE(b->isEnabled());
            ui::press(b);
        }
        Form41* f = ui::form<Form41>();
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(menu->isVisible());
        ui::press(f->Command5);  // empties what the last case left
        wh::type(f->Text2, "34.5");
        wh::type(f->Text3, "100");
        ui::press(f->Command1);
        ui::press(f->Command4);
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(ui::form<Form1>()->isVisible());
        auto* g = ui::form<Form42>();
        EXPECT_TRUE(g->isVisible());
        // Its own close button hides it and keeps what it holds.
        wh::type(g->Text2, "5");
        ui::press(g->Command2);
        EXPECT_FALSE(g->isVisible());
        EXPECT_EQ(g->Text2->text(), QStringLiteral("5"));
    }
}

} // namespace
