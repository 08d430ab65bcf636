/*
 * Drives the power-conversion window through its widgets and the fake dialog recorder. One known
 * power (apparent, active or reactive, chosen by Option1 to Option3) and a cosine picked in Combo1
 * must yield all three powers in Text2 to Text4. The helpers pick an option, retype Text1, set the
 * cosine, press Command1 and read the three result boxes back. Within a test ui::form<Form30>()
 * hands back the same window on every call, which the failure test relies on when it reads f after
 * later calculate calls. Command5 ("Rapor Ver") must be enabled only while the shown results
 * belong to the current inputs.
 */
#include "converters/Form10.h"
#include "converters/Form30.h"
#include "support/fake_dialogs.h"
#include "ui/colors.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QFile>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The option is pressed first because switching to another known power empties the results but
// keeps Text1. Text1 is cleared because keyClicks appends to what the box already holds. The
// cosine is passed as item text such as "0.80".
Form30* calculate(QRadioButton* (*option)(Form30*), const char* power, const char* cosine) {
    auto* f = ui::form<Form30>();
    ui::press(option(f));
    f->Text1->clear();
    QTest::keyClicks(f->Text1, QString::fromLatin1(power));
    f->Combo1->setCurrentText(QString::fromLatin1(cosine));
    ui::press(f->Command1);
    return f;
}

// These accessors let the case tables name a known power as a plain function, since the radio
// buttons exist only once a window is loaded.
QRadioButton* apparent(Form30* f) { return f->Option1; }
QRadioButton* active(Form30* f) { return f->Option2; }
QRadioButton* reactive(Form30* f) { return f->Option3; }

// Read in apparent, active, reactive order: 1000 VA at cos φ 0.80 reads back as 1000, 800, 600 (P
// = 1000 × 0.8, Q = 1000 × 0.6).
QStringList results(Form30* f) { return {f->Text2->text(), f->Text3->text(), f->Text4->text()}; }

} // namespace

// Label2's " W" keeps its leading blank and is compared exactly. Command1 is the default button
// and Command2 the cancel button, which the Enter/Esc test depends on.
TEST(Form30, LoadDefaults) {
    auto* f = ui::form<Form30>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Güçlerin Bir Birine Çevirilmesi"));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Görünür Gücü Giriniz"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("VA"));
    EXPECT_EQ(f->Combo1->count(), 101);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("0.80"));
    EXPECT_TRUE(f->Command4->isHidden());
    EXPECT_FALSE(f->Command3->isHidden());
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
    ui::press(f->Option2);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Aktif Gücü Giriniz"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral(" W"));
    ui::press(f->Option3);
    EXPECT_EQ(f->Label2->text(), QStringLiteral("VAr"));
}

// The last case, cos φ 1.00, gives sin φ = 0, so the reactive power is 0 and the apparent and
// active powers are equal. A valid input must raise no dialog.
TEST(Form30, OtherTwoPowers) {
    struct Case {
        QRadioButton* (*option)(Form30*);
        const char* power;
        const char* cosine;
        QStringList shown;
    };
    const Case cases[] = {
        {apparent, "1000", "0.80", {"1000", "800", "600"}},
        {active, "800", "0.80", {"1000", "800", "600"}},
        {reactive, "600", "0.80", {"1000", "800", "600"}},
        {apparent, "500", "1.00", {"500", "500", "0"}},
    };
    for (const Case& c : cases) {
        auto* f = calculate(c.option, c.power, c.cosine);
        EXPECT_EQ(results(f), c.shown) << c.power;
        EXPECT_TRUE(f->Command5->isEnabled());
    }
    EXPECT_TRUE(testing_support::dialogs().boxes.empty());
}

// The known power names the input box: another one leaves no powers of the
// last one beside the same number, "Rapor Ver" waits for the next
// calculation, and that computes from the number as the new power. With
// cos φ 0.80 and sin φ = √(1 − 0.64) = 0.6: 1000 W is S = 1000 / 0.8 =
// 1250 VA and Q = 1250 × 0.6 = 750 VAr; 1000 VAr is S = 1000 / 0.6 =
// 1666.666… VA and P = 1666.666… × 0.8 = 1333.333… W (15 digits).
TEST(Form30, AnotherKnownPowerEmptiesTheResults) {
    const struct {
        QRadioButton* (*option)(Form30*);
        const char* prompt;
        const char* unit;
        QStringList computed;
    } steps[] = {
        {apparent, "Görünür Gücü Giriniz", "VA", {"1000", "800", "600"}},
        {active, "Aktif Gücü Giriniz", " W", {"1250", "1000", "750"}},
        {reactive, "Reaktif Gücü Giriniz", "VAr", {"1666.66666666667", "1333.33333333333", "1000"}},
        {apparent, "Görünür Gücü Giriniz", "VA", {"1000", "800", "600"}},
    };
    // Starting from 1000 VA makes the first step press the option that is already checked, so it
    // exercises the branch that keeps the results and leaves Command5 enabled.
    auto* f = calculate(apparent, "1000", "0.80");
    for (const auto& s : steps) {
        SCOPED_TRACE(s.prompt);
        // Read before the press: only a press that changes the known power counts as a rename,
        // which empties the three results and disables the report.
        const bool renamed = !s.option(f)->isChecked();
        const QStringList before = results(f);
        ui::press(s.option(f));
        EXPECT_EQ(f->Label1->text(), QString::fromUtf8(s.prompt));
        EXPECT_EQ(f->Label2->text(), QString::fromUtf8(s.unit));
        EXPECT_EQ(results(f), renamed ? QStringList({"", "", ""}) : before);
        EXPECT_EQ(f->Command5->isEnabled(), !renamed);
        // Text1 survives every option change, so each Command1 press reinterprets the same 1000 as
        // the newly chosen power.
        EXPECT_EQ(f->Text1->text(), QStringLiteral("1000"));
        ui::press(f->Command1);
        EXPECT_EQ(results(f), s.computed);
        EXPECT_TRUE(f->Command5->isEnabled());
    }
    EXPECT_TRUE(testing_support::dialogs().boxes.empty());
}

// Return in Text1 acts as the default button Command1, and Escape as the cancel button Command2,
// which empties Text1 along with the results.
TEST(Form30, EnterCalculatesEscClears) {
    auto* f = ui::form<Form30>();
    QTest::keyClicks(f->Text1, "1000");
    QTest::keyClick(f->Text1, Qt::Key_Return);
    EXPECT_EQ(results(f), QStringList({"1000", "800", "600"}));
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    EXPECT_EQ(results(f), QStringList({"", "", ""}));
    EXPECT_EQ(f->Text1->text(), QString());
}

TEST(Form30, FailuresWarnAndEmptyTheResults) {
    auto& d = testing_support::dialogs();
    auto* f = calculate(apparent, "1000", "0.80");

    // Empty power, apparent known: the copy is written, then the reading
    // fails; no power of the 1000 VA stays.
    bool redWhileOpen = false;
    d.whileOpen = [&](const testing_support::Box&) { redWhileOpen = ui::backColor(f->Text1) == ui::vbColor(255); };
    f->Text1->clear();
    ui::press(f->Command1);
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_EQ(d.last().text, QStringLiteral("HATA: DEĞERİ GİRİNİZ VE GÜÇ KATSAYISINI SEÇİNİZ..."));
    EXPECT_EQ(d.last().title, QStringLiteral("UYARI"));
    EXPECT_TRUE(redWhileOpen);
    EXPECT_EQ(ui::backColor(f->Text1), ui::systemWindowColor());
    EXPECT_EQ(results(f), QStringList({"", "", ""}));
    EXPECT_FALSE(f->Command5->isEnabled());

    // A zero sine or cosine: warning, no red box, the results emptied.
    struct Case {
        QRadioButton* (*option)(Form30*);
        const char* cosine;
    };
    // Reactive known with cos 1.00 leaves sin φ = 0 to divide by, and active known with cos 0.00
    // leaves cos φ = 0. Each case first computes good results so that their emptying shows.
    // redWhileOpen still holds true from the step above, so the false check only means something
    // because the single asserted box ran the callback again.
    for (const Case& c : {Case{reactive, "1.00"}, Case{active, "0.00"}}) {
        calculate(apparent, "1000", "0.80");
        d.reset();
        d.whileOpen = [&](const testing_support::Box&) { redWhileOpen = ui::backColor(f->Text1) == ui::vbColor(255); };
        calculate(c.option, "600", c.cosine);
        ASSERT_EQ(d.boxes.size(), 1u) << c.cosine;
        EXPECT_FALSE(redWhileOpen);
        EXPECT_EQ(results(f), QStringList({"", "", ""}));
        EXPECT_FALSE(f->Command5->isEnabled());
    }

    // A lone ".": no red box; the "." copied when the apparent power is known
    // is emptied with the rest.
    d.reset();
    d.whileOpen = [&](const testing_support::Box&) { redWhileOpen = ui::backColor(f->Text1) == ui::vbColor(255); };
    // A lone "." is not read as a number; the results are still emptied and no red background is
    // painted.
    calculate(apparent, ".", "0.80");
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_FALSE(redWhileOpen);
    EXPECT_EQ(results(f), QStringList({"", "", ""}));
}

// Pressing an option, changing the cosine index or typing into Text1 each disables Command5 until
// Command1 computes again.
TEST(Form30, ReportOnlyForTheCalculationShown) {
    auto* f = ui::form<Form30>();
    EXPECT_FALSE(f->Command5->isEnabled());
    calculate(active, "800", "0.80");
    EXPECT_TRUE(f->Command5->isEnabled());
    // Any change of a reported input or option disables "Rapor Ver" until the next calculation.
    ui::press(f->Option1);
    EXPECT_FALSE(f->Command5->isEnabled());
    ui::press(f->Command1);
    EXPECT_TRUE(f->Command5->isEnabled());
    f->Combo1->setCurrentIndex(0);
    EXPECT_FALSE(f->Command5->isEnabled());
    ui::press(f->Command1);
    // keyClicks appends, so Text1 turns from "800" into "8000"; this changes the input and so
    // disables the report.
    QTest::keyClicks(f->Text1, "0");
    EXPECT_FALSE(f->Command5->isEnabled());
    ui::press(f->Command1);
    EXPECT_TRUE(f->Command5->isEnabled());
    // Command2 empties all four boxes, checks Option1 and disables the report.
    ui::press(f->Command2);
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_EQ(QStringList({f->Text1->text(), f->Text2->text(), f->Text3->text(), f->Text4->text()}),
              QStringList({"", "", "", ""}));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("1.00"));
}

// The report charset is set to UTF-8 only around the press, so the file can be decoded with
// fromUtf8, and is then set back to "". The single box is the save dialog, whose suggested file
// name is checked. 800 W at 0.80 gives S = 800 / 0.80 = 1000 VA and Q = 1000 × 0.6 = 600 VAr, with
// CRLF line ends.
TEST(Form30, ReportFile) {
    auto& d = testing_support::dialogs();
    auto* f = calculate(active, "800", "0.80");
    const QString path = testing_support::tempDir() + QStringLiteral("/guc.txt");
    d.answerSave(path);
    ui::setReportCharset("UTF-8");
    ui::press(f->Command5);
    ui::setReportCharset("");
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_EQ(d.last().fileName, QStringLiteral("Alternatif Akımda Güçlerin Birbirine Çevirilmesi"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString expected = QStringLiteral(
        "Alternatif Akımda Güçlerin Birbirine Çevirilmesi:\r\nAktif Güç: 800 Waat\r\nCosinüs: 0.80\r\n"
        "Sinüs: 0.6\r\n\r\nGörünüs Güç:\r\nS = Aktif Güç / Cosinüs\r\nS = 800 / 0.80\r\nS = 1000 VA\r\n\r\n"
        "Reaktif Güç:\r\nQ = Görünür Güç x Sinüs\r\nQ = 1000 x 0.6\r\nQ = 600 VAr\r\n");
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
}

// The horsepower prompt accepts the decimal comma "1,5" and writes 1104 W into Text1 as active
// power (1104 / 1.5 = 736). The form then calculates at once: S = 1104 / 0.8 = 1380 VA and Q =
// 1380 × 0.6 = 828 VAr. There are two boxes, the prompt and the result.
TEST(Form30, MenuCalculators) {
    auto& d = testing_support::dialogs();
    auto* f = ui::form<Form30>();
    d.answerInput(QStringLiteral("1,5"));
    f->mn_HPTOW->trigger();
    EXPECT_EQ(f->Text1->text(), QStringLiteral("1104"));
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_EQ(results(f), QStringList({"1380", "1104", "828"}));
    EXPECT_TRUE(f->Command5->isEnabled());
    ASSERT_EQ(d.boxes.size(), 2u);
    EXPECT_EQ(d.last().text, QStringLiteral("Girdiğiniz Beygirgücü(HP) Değeri 1104 Watt'a Karşılık Gelmektedir.\n"
                                            "Hesapladığınız Watt Değeri Aktarılmıştır..."));
    EXPECT_EQ(d.last().title, QStringLiteral("SONUÇ"));

    d.reset();
    // A cancelled prompt shows a warning as the second box and leaves the 1104 in Text1 untouched.
    d.answerInput(std::nullopt);
    f->mn_HPTOW->trigger();
    ASSERT_EQ(d.boxes.size(), 2u);
    EXPECT_EQ(d.last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("1104"));

    d.reset();
    // mn_cos shows a single box, with no prompt, that begins with the selected cosine; the text
    // has two blanks before the value.
    f->mn_cos->trigger();
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_TRUE(d.last().text.startsWith(QStringLiteral("Seçilen Cosinüs Değeri  0.80\n")));
    EXPECT_EQ(d.last().title, QStringLiteral("SONUÇ"));
}
