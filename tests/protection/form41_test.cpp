#include "protection/Form41.h"
#include "protection/Form42.h"
#include "shell/Form1.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/colors.h"
#include "ui/navigation.h"

#include <stdexcept>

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
TEST(Form41, WorkedExampleWithTheVoltageInTheCurrents) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    ui::press(f->Command2);
    const std::pair<QLineEdit*, const char*> shown[] = {
        {f->Text11, "4.8379"}, {f->Text12, "4.53"}, {f->Text13, "6.9507"}, {f->Text14, "3.15"},
        {f->Text15, "0.0105"}, {f->Text16, "24.19"}, {f->Text17, "0.47"},   {f->Text18, "1.4333"},
        {f->Text20, "270.69"}, {f->Text21, "1.03"},  {f->Text19, "6.6"}};
    for (const auto& [box, text] : shown)
        EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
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
    // The voltage typed after the list started counts only with a new list.
    wh::type(f->Text2, "10");
    ui::press(f->Command2);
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
    // u_k below u_R fails after the centre's results are written.
    f->Text11->clear();
    f->Text12->clear();
    wh::type(f->Text8, "1");
    ui::press(f->Command2);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(f->Text11->text(), QStringLiteral("4.8379"));
    EXPECT_EQ(f->Text12->text(), QStringLiteral("4.53"));
    EXPECT_EQ(f->Text13->text(), QStringLiteral("6.9507"));
}

// A fault of the program in the calculation (here a throwing listener of the
// first result box) shows the usual warning, and the fault handler hears of it.
TEST(Form41, AFaultOfTheProgramIsReported) {
    Form41* f = window();
    network(f);
    exampleLines(f);
    wh::RecordedFaults faults;
    const auto bug = QObject::connect(f->Text11, &QLineEdit::textChanged, [] { throw std::logic_error("a bug"); });
    ui::press(f->Command2);
    QObject::disconnect(bug);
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

TEST(Form41, AListThatCannotStartChangesNothing) {
    Form41* f = window();
    network(f);
    exampleLines(f);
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
        EXPECT_EQ(f->List1->count(), 2);
        EXPECT_EQ(f->Label13->text(), QStringLiteral("3.96766666666667"));
        EXPECT_FALSE(ui::form<Form42>()->isVisible());
    }
    // The stored voltage and power still give the same results.
    wh::type(f->Text2, "34.5");
    wh::type(f->Text3, "100");
    dialogs().reset();
    ui::press(f->Command2);
    EXPECT_EQ(f->Text12->text(), QStringLiteral("4.53"));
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
    // The old sums give the centre's impedance; no current without a voltage.
    EXPECT_EQ(f->Text11->text(), QStringLiteral("4.2274"));
    EXPECT_EQ(f->Text12->text(), QString());
    // The cleared run's current is forgotten: no impulse current beside empty boxes.
    dialogs().reset();
    wh::type(f->Text21, "1");
    ui::press(f->Command3);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Önce Hesaplama Yapınız ve Darbe Katsayısını Giriniz..."));
    EXPECT_EQ(f->Text19->text(), QString());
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
