/*
 * Drives the Form13 heating-resistor window through its widgets and checks what it computes and
 * shows. Each test gets the form in SetUp. example() fills in length, diameter and voltage and
 * presses the calculate button. results() reads the five output boxes in this order: section,
 * resistance, current, power and current density. Message and input boxes go through the shared
 * dialogs() recorder: tests queue answers with answerInput, read back the recorded boxes, and
 * reset the recorder between cases. Several tests check that the energy item mn_Jul is offered
 * only after a successful calculation whose inputs have not changed since.
 */
#include "circuits/Form13.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/registry.h"
#include "support/window_helpers.h"

#include <QTabWidget>
#include <gtest/gtest.h>

using wh::type;
using testing_support::dialogs;

namespace {

class Form13Test : public ::testing::Test {
protected:
    // Every test starts from the form as loaded. LoadState shows that state: 220 V typed and
    // material 17 chosen.
    void SetUp() override { f = ui::form<Form13>(); }
    // The nickel-chromium example: 3.14 mm², 11 Ω, 20 A, 4400 W.
    void example() {
        // The voltage is typed even though 220 is the default, so the example still works after a
        // test has cleared or changed Text8. 31.4 m at 2 mm gives π × 1² ≈ 3.14 mm². The ratio
        // 31.4 / 3.14 = 10, and 11 Ω over that ratio puts nickel-chromium at 1.1, then 220 / 11 =
        // 20 A and 220 × 20 = 4400 W.
        type(f->Text6, "31.4");
        type(f->Text7, "2");
        type(f->Text8, "220");
        ui::press(f->Command4);
    }
    std::vector<QString> results() const {
        // The order is not the numbering of the boxes: Text10 holds the section and Text9 the
        // resistance.
        return {f->Text10->text(), f->Text9->text(), f->Text11->text(), f->Text12->text(), f->Text13->text()};
    }
    Form13* f = nullptr;
};

using Results = std::vector<QString>;
// The fifth value is the current density, 20 A / 3.14 mm² = 6.36942675159236.
const Results kExample = {"3.14", "11", "20", "4400", "6.36942675159236"};

} // namespace

TEST_F(Form13Test, LoadState) {
    EXPECT_EQ(f->windowTitle(), "Isıtıcı Rezıstans Hesaplama");
    // There are 18 materials, and the default, index 17, is the last one.
    EXPECT_EQ(f->Combo2->count(), 18);
    EXPECT_EQ(f->Combo2->currentIndex(), 17);
    EXPECT_EQ(f->Combo2->currentText(), "Krom-Nikel(%79 Ni,%20 Cr,%1 Mn)");
    EXPECT_EQ(f->Text8->text(), "220");
    // No calculation has run yet, so the energy item is off.
    EXPECT_FALSE(f->mn_Jul->isEnabled());
    EXPECT_TRUE(f->Text9->isReadOnly());
    EXPECT_EQ(f->defaultButton(), f->Command4);
    EXPECT_EQ(f->cancelButton(), f->Command5);
}

TEST_F(Form13Test, NickelChromiumExample) {
    example();
    // A successful calculation shows no box at all.
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(results(), kExample);
    EXPECT_TRUE(f->mn_Jul->isEnabled());
}

// The same wire of iron and of platinum: 31.4 m over 3.14 mm² is ten times
// the resistivity, and the current, power and density follow from it.
TEST_F(Form13Test, IronAndPlatinumWires) {
    struct Case {
        int material;
        Results expected;
    };
    // With the ratio of 10, index 9 gives 0.971 Ω and index 11 gives 1.06 Ω. Current is 220 / R,
    // power is 220 × current and density is current / 3.14. For example, 220 / 0.971 = 226.57 A
    // and 226.57 / 3.14 = 72.156 A/mm².
    const Case cases[] = {
        {9, {"3.14", "0.971", "226.570545829042", "49845.5200823893", "72.1562247863191"}},
        {11, {"3.14", "1.06", "207.547169811321", "45660.3773584906", "66.0978247806755"}},
    };
    for (const Case& c : cases) {
        // example() does not touch Combo2, so the material set here is the one used.
        f->Combo2->setCurrentIndex(c.material);
        example();
        EXPECT_TRUE(dialogs().boxes.empty()) << c.material;
        EXPECT_EQ(results(), c.expected) << c.material;
    }
}

TEST_F(Form13Test, FailuresWarnAndEmptyTheResults) {
    struct Case {
        const char *length, *diameter, *volts;
        bool voltsRed;
    };
    // Each case breaks one input of the working example. An empty voltage is the only case that
    // marks a box red. A zero diameter gives a 0 section and a zero length gives 0 Ω. In the last
    // case 1e-13 m × 1.1 / 3.14 ≈ 3.5e-14 Ω, which rounds to 0.
    const Case cases[] = {
        {"62.8", "2", "", true},
        {"31.4", "0", "220", false},
        {"0", "2", "220", false},
        // Below half of 10^-12 Ω the resistance rounds to 0.
        {"0.0000000000001", "2", "220", false},
    };
    for (const Case& c : cases) {
        // Starting from filled results makes the later check that every output was emptied
        // meaningful.
        example();
        ASSERT_EQ(results(), kExample);
        type(f->Text6, c.length);
        type(f->Text7, c.diameter);
        type(f->Text8, c.volts);
        dialogs().reset();
        QColor during;
        // The colour is sampled while the warning is open, because once the warning closes Text8
        // is back to the system window colour.
        dialogs().whileOpen = [&](const auto&) { during = ui::backColor(f->Text8); };
        ui::press(f->Command4);
        ASSERT_EQ(dialogs().boxes.size(), 1u) << c.length;
        EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ...");
        EXPECT_EQ(dialogs().last().title, "UYARI");
        EXPECT_EQ(during == ui::vbColor(255), c.voltsRed) << c.length;
        EXPECT_EQ(ui::backColor(f->Text8), ui::systemWindowColor());
        // Results(5) is five empty strings, so a failure leaves no output box filled.
        EXPECT_EQ(results(), Results(5)) << c.length;
        EXPECT_FALSE(f->mn_Jul->isEnabled()) << c.length;
    }
}

TEST_F(Form13Test, ClearRestoresTheVoltage) {
    f->Combo2->setCurrentIndex(1);
    example();
    // Command5 empties length and diameter, puts the voltage back to 220, and keeps the chosen
    // material.
    ui::press(f->Command5);
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_EQ(f->Text7->text(), "");
    EXPECT_EQ(f->Text8->text(), "220");
    EXPECT_EQ(results(), Results(5));
    EXPECT_FALSE(f->mn_Jul->isEnabled());
    EXPECT_EQ(f->Combo2->currentIndex(), 1);
}

TEST_F(Form13Test, EnergyOverWorkingTime) {
    example();
    struct Case {
        const char* answer;
        const char* message;
    };
    // The kWh value is 4400 × hours / 1000, and the kcal value is the Wh figure × 3600 × 0.24 /
    // 1000, that is × 0.864. For 2 h that gives 8.8 kWh and 8800 × 0.864 = 7603.2 kcal.
    const Case cases[] = {
        {"2", "2 Saat'te  8.8  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  7603.2 KiloKoloridir..."},
        // 2.5 h × 4400 W = 11 kWh, 11000 × 3600 × 0.24 / 1000 = 9504 kcal, for the hours as typed.
        {"2,5", "2.5 Saat'te  11  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  9504 KiloKoloridir..."},
        // 2200 Wh, 2200 × 0.864 = 1900.8 kcal.
        {"0.5", "0.5 Saat'te  2.2  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  1900.8 KiloKoloridir..."},
        // More hours than a 16-bit whole number holds: 176 000 000 Wh, × 0.864 = 152 064 000 kcal.
        {"40000", "40000 Saat'te  176000  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  152064000 "
                  "KiloKoloridir..."},
    };
    for (const Case& c : cases) {
        dialogs().reset();
        // Each queued answer is returned by the next input box. The answer "2,5" is computed and
        // shown as 2.5.
        dialogs().answerInput(QString::fromUtf8(c.answer));
        f->mn_Jul->trigger();
        // Two boxes are recorded: the hours question, then the result.
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().boxes[0].text, "Çalışma Zamanını Saat Cinsinden Giriniz");
        EXPECT_EQ(dialogs().last().text, c.message);
        EXPECT_EQ(dialogs().last().title, "SONUÇ");
        EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Information);
    }
    // A cancelled question (no value) and a non-numeric answer both end in the warning right after
    // the one question.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>("iki saat")}) {
        dialogs().reset();
        dialogs().answerInput(answer);
        f->mn_Jul->trigger();
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().last().text, "DEĞERİ GİRİNİZ...");
        EXPECT_EQ(dialogs().last().title, "UYARI");
    }
}

// A heat-to-power answer below zero gets the item's own warning and no
// result; a heat of 0 is an answer. A working time or a volume of water of 0
// or below is no time and no water and is refused the same way. At 4400 W,
// −5 h would be −22 kWh and −19008 kcal, 0 h nothing at all, while 0.1 h is
// 4.4 kW × 0.1 h = 0.44 kWh and 440 Wh × 3600 × 0.24 / 1000 = 380.16 kcal;
// −5 cal at 100 % over 5 min would be −5 / 72 = −0.0694 W; −4 litres to
// 80 °C would be −240 kcal. Water from 20 °C: Q = m × c × Δt = 10 kg ×
// 1 kcal/(kg·°C) × (80 − 20) °C = 600 kcal.
TEST_F(Form13Test, AnswersBelowZeroAreRefused) {
    // The example supplies the 4400 W that the energy and heat answers are reckoned from.
    example();
    struct Case {
        QAction* item;
        std::vector<const char*> answers;
        const char* shown;
        QString title;
    };
    const Case cases[] = {
        {f->mn_Jul, {"-5"}, "DEĞERİ GİRİNİZ...", "UYARI"},
        {f->mn_Jul, {"0"}, "DEĞERİ GİRİNİZ...", "UYARI"},
        {f->mn_Jul, {"0,1"},
         "0.1 Saat'te  0.44  KiloWattSaat Elektrik Harcamaktadır.\nVe Yaydığı Isı  380.16 KiloKoloridir...", "SONUÇ"},
        {f->mn_güçBul, {"-5", "100", "5"}, "DEĞERİ GİRİNİZ...", "UYARI"},
        {f->mn_güçBul, {"86400", "100", "-5"}, "DEĞERİ GİRİNİZ...", "UYARI"},
        {f->mn_güçBul, {"0", "100", "10"}, "Girdiğiniz Değerlere Göre Bu Cihazın Güç'ü 0 Watt'tır...", "SONUÇ"},
        {f->mn_kalor, {"-4", "80"}, "DEĞERLERİ GİRİNİZ...", "UYARI"},
        {f->mn_kalor, {"10", "80"}, "Girdiğiniz Değerden Su'yu Isıtmak için Gerekli Isı 600 KiloKalori'dir.",
         ui::appTitle()},
        {f->mn_kalor, {"0", "80"}, "DEĞERLERİ GİRİNİZ...", "UYARI"},
    };
    for (const Case& c : cases) {
        dialogs().reset();
        for (const char* a : c.answers)
            dialogs().answerInput(QString::fromLatin1(a));
        c.item->trigger();
        // Each queued answer uses up one input box. A refused first answer still lets the later
        // questions be asked, so the count is always the number of answers plus the final box.
        ASSERT_EQ(dialogs().boxes.size(), c.answers.size() + 1) << c.answers[0];
        EXPECT_EQ(dialogs().last().text, c.shown) << c.answers[0];
        EXPECT_EQ(dialogs().last().title, c.title) << c.answers[0];
    }
}

// The energy dialog reports on the last calculation: it is not offered once
// an input of that calculation has changed.
TEST_F(Form13Test, EnergyDialogFollowsTheLastCalculation) {
    example();
    ASSERT_TRUE(f->mn_Jul->isEnabled());
    // Typing a new voltage withdraws the energy item even without a new calculation.
    type(f->Text8, "380");
    EXPECT_FALSE(f->mn_Jul->isEnabled());

    example();
    // Choosing another material counts as a changed input too.
    f->Combo2->setCurrentIndex(0);
    EXPECT_FALSE(f->mn_Jul->isEnabled());

    f->Combo2->setCurrentIndex(17);
    example();
    dialogs().answerInput(QStringLiteral("3.14"));  // gives the same 2 mm
    f->mn_ÇapÇ->trigger();
    // Writing back the same 2 mm is no change, so the item stays on.
    EXPECT_TRUE(f->mn_Jul->isEnabled());
    // 12.56 mm² is four times 3.14 mm², which doubles the diameter to 4 mm, a real change.
    dialogs().answerInput(QStringLiteral("12.56"));
    f->mn_ÇapÇ->trigger();
    EXPECT_EQ(f->Text7->text(), "4");
    EXPECT_FALSE(f->mn_Jul->isEnabled());
}

TEST_F(Form13Test, DiameterFromSection) {
    // A comma answer is accepted and the computed diameter is written into Text7.
    dialogs().answerInput(QStringLiteral("3,14"));
    f->mn_ÇapÇ->trigger();
    EXPECT_EQ(f->Text7->text(), "2");
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[0].text, "İletkenin Kesitini MilimetreKare (mm²) Cinsinden Giriniz...");
    EXPECT_EQ(dialogs().last().text, "Hesapladığınız İletkenin Çapı Aktarılmıştır...");
    EXPECT_EQ(dialogs().last().title, ui::appTitle());
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Information);

    dialogs().reset();
    // A cancelled question warns and leaves the earlier diameter in place.
    dialogs().answerInput(std::nullopt);
    f->mn_ÇapÇ->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().last().text, "DEĞERİ GİRİNİZ...");
    EXPECT_EQ(f->Text7->text(), "2");
}

TEST_F(Form13Test, WaterHeating) {
    dialogs().answerInput(QStringLiteral("10"));
    dialogs().answerInput(QStringLiteral("80"));
    f->mn_kalor->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 3u);
    EXPECT_EQ(dialogs().boxes[0].text, "Su'yun Hacmini Litre Cinsinden Giriniz");
    EXPECT_EQ(dialogs().boxes[1].text, "Su'yu Kaç Santigrad Dereceye Kadar Isıtacaksınız\n"
                                       "(20 Santigrad Dereceden Sizin Belirteceğiniz Dereceye Kadar)");
    EXPECT_EQ(dialogs().last().text, "Girdiğiniz Değerden Su'yu Isıtmak için Gerekli Isı 600 KiloKalori'dir.");
    EXPECT_EQ(dialogs().last().title, ui::appTitle());
    EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Information);

    dialogs().reset();
    dialogs().answerInput(QStringLiteral("10"));
    // A cancelled second question still records three boxes: both questions, then the warning.
    dialogs().answerInput(std::nullopt);
    f->mn_kalor->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 3u);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
}

TEST_F(Form13Test, PowerFromHeat) {
    // 86400 cal at 100 % over 10 min: 86400 / 600 s = 144 cal/s, and 144 / 0.24 = 600 W.
    for (const char* a : {"86400", "100", "10"})
        dialogs().answerInput(QString::fromLatin1(a));
    f->mn_güçBul->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 4u);
    EXPECT_EQ(dialogs().boxes[0].text, "Isıyı Kalori Cinsinden Giriniz");
    EXPECT_EQ(dialogs().boxes[1].text, "Cihazın Verimini Giriniz : 1-100");
    EXPECT_EQ(dialogs().boxes[2].text, "Cihazın Çalışma Zamanını Dakika Cinsinden Giriniz");
    EXPECT_EQ(dialogs().last().text, "Girdiğiniz Değerlere Göre Bu Cihazın Güç'ü 600 Watt'tır...");
    EXPECT_EQ(dialogs().last().title, "SONUÇ");

    // A cancelled first question still asks the other two, then warns.
    dialogs().reset();
    dialogs().answerInput(std::nullopt);
    dialogs().answerInput(QStringLiteral("100"));
    dialogs().answerInput(QStringLiteral("10"));
    f->mn_güçBul->trigger();
    ASSERT_EQ(dialogs().boxes.size(), 4u);
    EXPECT_EQ(dialogs().last().text, "DEĞERİ GİRİNİZ...");
    EXPECT_EQ(dialogs().last().title, "UYARI");
}

TEST_F(Form13Test, EnterCalculatesEscClears) {
    // The window is shown so that key clicks reach its boxes. Text8 keeps its default 220 V,
    // Return acts as Command4 and Escape as Command5.
    f->showWindow();
    type(f->Text6, "31.4");
    type(f->Text7, "2");
    QTest::keyClick(f->Text7, Qt::Key_Return);
    EXPECT_EQ(results(), kExample);
    QTest::keyClick(f->Text7, Qt::Key_Escape);
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_EQ(results(), Results(5));
}

TEST_F(Form13Test, ReturnClosesTheResistanceWindow) {
    // The test is skipped when the program has no Form28.
    SKIP_UNLESS_REGISTERED("Form28");
    f->showWindow();
    // The temperature window opens beside this one, with its Command4 visible and its Command3
    // hidden.
    f->mn_DirS->trigger();
    ui::Form* temperature = ui::form(QStringLiteral("Form28"));
    EXPECT_TRUE(temperature->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(temperature->findChild<QPushButton*>(QStringLiteral("Command4"))->isHidden());
    EXPECT_TRUE(temperature->findChild<QPushButton*>(QStringLiteral("Command3"))->isHidden());
    // Command1 hides both windows and brings Form1 back.
    ui::press(f->Command1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(temperature->isVisible());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
}

TEST_F(Form13Test, ConvertersOpenOnTheirTabs) {
    struct Case {
        QAction* item;
        const char* window;
        int tab;
    };
    const Case cases[] = {
        {f->mn_direnç, "Form10", 0}, {f->mn_Akım, "Form10", 3},  {f->mn_güç, "Form10", 5},
        {f->mn_Gerilim, "Form10", 4}, {f->mn_Uzunluk, "Form12", 0}, {f->mn_alan, "Form12", 1},
        {f->mn_Enerji, "Form12", 4},  {f->mn_AkımY, "Form25", 0},
    };
    int opened = 0;
    f->showWindow();
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.window);
        // Converters not built into the program are skipped, so the tab checks run only for those
        // present.
        if (!ui::Registry::has(name))
            continue;
        c.item->trigger();
        ui::Form* w = ui::form(name);
        EXPECT_TRUE(w->isVisible()) << c.window;
        EXPECT_EQ(w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), c.tab) << c.window;
        ++opened;
    }
    // Without a single converter nothing has been checked, so the test reports a skip rather than
    // a pass.
    if (opened == 0)
        GTEST_SKIP() << "no converter is built into this program";
    ui::press(f->Command1);
    for (const char* name : {"Form10", "Form12", "Form25"})
        if (ui::Registry::isLoaded(QString::fromLatin1(name))) {
            EXPECT_FALSE(ui::form(QString::fromLatin1(name))->isVisible()) << name;
        }
}
