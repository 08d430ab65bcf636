/*
 * Checks Form15, which computes the series resistor for an LED from the source voltage and the
 * LED's voltage and current, and can save the working as a text report. With Option1 the LED
 * values are typed. With Option2 they come from Combo1, and the Timer1 polling timer copies the
 * chosen kind's values into Text2 and Text3; tests call tick() by hand instead of waiting for it.
 * The report button Command5 comes on only after a successful calculation. It goes off again when
 * the source, the option or the list choice changes, or when the form is cleared. known() selects
 * Option1 and types all three inputs.
 */
#include "circuits/Form15.h"
#include "ui/colors.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "support/failed_calculation.h"
#include "support/window_helpers.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using wh::type;
using testing_support::dialogs;

namespace {

class Form15Test : public ::testing::Test {
protected:
    void SetUp() override { f = ui::form<Form15>(); }
    void known(const char* source, const char* volts, const char* milliamps) {
        // Option1 is pressed first because Option2 disables the LED boxes.
        ui::press(f->Option1);
        type(f->Text1, source);
        type(f->Text2, volts);
        type(f->Text3, milliamps);
    }
    // Runs the timer's work once, without waiting for real time.
    void tick() { f->findChild<ui::PollingTimer*>(QStringLiteral("Timer1"))->tick(); }
    Form15* f = nullptr;
};

} // namespace

TEST_F(Form15Test, LoadState) {
    EXPECT_EQ(f->windowTitle(), "LED'e Bağlanacak Seri Direncin Hesaplama");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Combo1->count(), 6);
    EXPECT_EQ(f->Combo1->currentText(), "Standard-Standart");
    EXPECT_FALSE(f->Combo1->isEnabled());
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Text2->isEnabled());
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_EQ(f->defaultButton(), f->Command2);
    EXPECT_EQ(f->cancelButton(), f->Command4);
    // The timer is already running when the form loads.
    EXPECT_TRUE(f->findChild<ui::PollingTimer*>(QStringLiteral("Timer1"))->isEnabled());
}

TEST_F(Form15Test, KnownLedWithReport) {
    known("12", "2", "20");
    ui::press(f->Command2);
    // R = (12 − 2) / 0.02 A = 500 Ω and W = 0.02² × 500 = 0.2 W.
    EXPECT_EQ(f->Text4->text(), "500");
    EXPECT_EQ(f->Text5->text(), "0.2");
    ASSERT_TRUE(f->Command5->isEnabled());
    EXPECT_TRUE(dialogs().boxes.empty());

    // The charset applies to this save only. It is set back to empty right after, so later tests
    // write with the default.
    ui::setReportCharset("ISO-8859-9");
    const QString path = testing_support::tempDir() + QStringLiteral("/led.txt");
    // The queued path answers the save dialog, which is the one recorded box and carries the
    // suggested file name.
    dialogs().answerSave(path);
    ui::press(f->Command5);
    ui::setReportCharset("");
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().fileName, "LED'e Bağlanacak Seri Direnç Hesabı");
    EXPECT_EQ(wh::readBytes(path),
              wh::turkishBytes({
                  "LED'e Bağlanacak Seri Direnç Hesabı:",
                  "Uygulanacak Gerilim: 12 Volt",
                  "LED'in İhtiyaç Duyduğu Gerilim: 2 Volt",
                  "LED'in İhtiyaç Duyduğu Akım: 20 miliAmper = 0.02 Amper'dir.",
                  "",
                  "R = (Uygulancak Gerilim - LED'in Gerilimi) / LED'in Akımı",
                  "R = (12 - 2) / 0.02",
                  "R = 500 Ohm",
                  "",
                  "W = (LED'in Akımı^2) x LED'e Bağlanacak Seri Direnç ",
                  "W = (0.02^2) x 500",
                  "W = 0.2 Watt",
              }));
}

TEST_F(Form15Test, LedKindFromTheList) {
    type(f->Text1, "5");
    ui::press(f->Option2);
    EXPECT_FALSE(f->Text2->isEnabled());
    EXPECT_FALSE(f->Text3->isEnabled());
    EXPECT_TRUE(f->Combo1->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());
    f->Combo1->setCurrentIndex(5);
    ui::press(f->Command2);  // takes the kind's values even before a tick
    EXPECT_EQ(f->Text2->text(), "3.3");
    EXPECT_EQ(f->Text3->text(), "30");
    // (5 − 3.3) / 0.03 A = 56.67 Ω, and 0.03² × 56.67 = 0.051 W.
    EXPECT_EQ(f->Text4->text(), "56.6666666666667");
    EXPECT_EQ(f->Text5->text(), "0.051");
    EXPECT_TRUE(f->Command5->isEnabled());
}

TEST_F(Form15Test, TimerFillsTheKindsValues) {
    type(f->Text2, "9");
    type(f->Text3, "9");
    tick();  // Option1: the typed values stay
    EXPECT_EQ(f->Text2->text(), "9");

    ui::press(f->Option2);
    f->Combo1->setCurrentIndex(3);
    tick();
    // Index 3 supplies 1.8 V and 30 mA.
    EXPECT_EQ(f->Text2->text(), "1.8");
    EXPECT_EQ(f->Text3->text(), "30");

    // A tick with nothing changed writes nothing.
    QSignalSpy spy2(f->Text2, &QLineEdit::textChanged), spy3(f->Text3, &QLineEdit::textChanged);
    tick();
    EXPECT_EQ(spy2.count() + spy3.count(), 0);

    // Clearing empties the boxes; the next tick brings the kind's values back.
    ui::press(f->Command4);
    EXPECT_EQ(f->Text2->text(), "");
    // The list is still in use after the clear, so the tick refills the boxes.
    tick();
    EXPECT_EQ(f->Text2->text(), "1.8");
    EXPECT_EQ(f->Text3->text(), "30");
}

// A source below the LED's voltage lights it through no resistor: the warning,
// and the resistor of the calculation before is gone. Equal voltages need no
// resistor: (2 − 2) / 20 × 1000 = 0 Ω, 0.02² × 0 = 0 W.
TEST_F(Form15Test, SourceBelowTheLedWarnsAndClearsTheResults) {
    struct Case {
        int kind;  // -1: typed LED values
        const char *source, *volts, *milliamps;
        bool warned;
        const char *ohms, *watts;
    };
    const Case cases[] = {
        {-1, "1.5", "2", "20", true, "", ""},
        {5, "3", "3.3", "30", true, "", ""},  // Standard Blue, 3.3 V from the list
        {-1, "2", "2", "20", false, "0", "0"},
        {3, "1.8", "1.8", "30", false, "0", "0"},  // Super Bright, 1.8 V from the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " V for " + c.volts + " V");
        // Each case first produces a good 500 Ω result, so the clearing of the results can be
        // seen.
        known("12", "2", "20");
        ui::press(f->Command2);
        ASSERT_EQ(f->Text4->text(), "500");
        if (c.kind < 0) {
            known(c.source, c.volts, c.milliamps);
        } else {
            type(f->Text1, c.source);
            ui::press(f->Option2);
            f->Combo1->setCurrentIndex(c.kind);
        }
        dialogs().reset();
        ui::press(f->Command2);
        // The LED boxes show the values actually used, whether typed or taken from the list.
        EXPECT_EQ(f->Text2->text(), QString::fromLatin1(c.volts));
        EXPECT_EQ(f->Text3->text(), QString::fromLatin1(c.milliamps));
        EXPECT_EQ(f->Text4->text(), QString::fromLatin1(c.ohms));
        EXPECT_EQ(f->Text5->text(), QString::fromLatin1(c.watts));
        // The report is offered only when no warning was shown.
        EXPECT_EQ(f->Command5->isEnabled(), !c.warned);
        if (c.warned) {
            ASSERT_EQ(dialogs().boxes.size(), 1u);
            EXPECT_EQ(dialogs().last().text, "LED'e Uygulanacak Gerilim LED'in Geriliminden Küçük Olamaz...");
            EXPECT_EQ(dialogs().last().title, "UYARI");
            EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
        } else {
            EXPECT_TRUE(dialogs().boxes.empty());
        }
    }
}

TEST_F(Form15Test, FailuresWarnAndEmptyTheResults) {
    known("12", "2", "20");
    ui::press(f->Command2);
    ASSERT_EQ(f->Text4->text(), "500");

    struct Case {
        const char *source, *volts, *milliamps;
        bool sourceRed;
    };
    // The cases are 0 mA, an empty source (the only one marked red) and a lone "." that is no
    // number.
    const Case cases[] = {{"12", "2", "0", false}, {"", "2", "20", true}, {"12", ".", "20", false}};
    for (const Case& c : cases) {
        known(c.source, c.volts, c.milliamps);
        dialogs().reset();
        QColor during;
        dialogs().whileOpen = [&](const auto&) { during = ui::backColor(f->Text1); };
        ui::press(f->Command2);
        ASSERT_EQ(dialogs().boxes.size(), 1u) << c.milliamps;
        EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
        EXPECT_EQ(dialogs().last().title, "UYARI");
        EXPECT_EQ(during == ui::vbColor(255), c.sourceRed) << c.source;
        // After the warning the source box is back to the system window colour.
        EXPECT_EQ(ui::backColor(f->Text1), ui::systemWindowColor());
        EXPECT_EQ(f->Text4->text(), "");
        EXPECT_EQ(f->Text5->text(), "");
        EXPECT_FALSE(f->Command5->isEnabled());
    }
}

// With nothing chosen in the list a tick leaves the LED boxes as they are,
// and a calculation warns with no resistor of before beside the warning.
TEST_F(Form15Test, NothingChosenInTheList) {
    // A snapshot of the two resistor boxes and whether Command5 is enabled, compared as a whole.
    const auto shownResistor = [&] { return testing_support::shown({f->Text4, f->Text5}, {f->Command5}); };
    const testing_support::Shown fresh = shownResistor();
    ASSERT_EQ(fresh.texts, QStringList({"", ""}));
    ASSERT_EQ(fresh.enabled, QList<bool>{false});
    known("12", "2", "20");
    ui::press(f->Command2);
    ASSERT_EQ(f->Text4->text(), "500");
    ui::press(f->Option2);
    // Index -1 leaves nothing chosen in the list.
    f->Combo1->setCurrentIndex(-1);
    tick();
    // With no kind chosen, the tick keeps the typed 2 V and 20 mA.
    EXPECT_EQ(f->Text2->text(), "2");
    EXPECT_EQ(f->Text3->text(), "20");
    ASSERT_TRUE(dialogs().boxes.empty());
    // The check runs inside the warning call and compares against the fresh form, so the earlier
    // 500 Ω must already be gone.
    testing_support::expectWarned(f->Command2, "DEĞERLERİ GİRİNİZ...", [&] { EXPECT_EQ(shownResistor(), fresh); });
}

// A report never prints one calculation's inputs with another's results.
TEST_F(Form15Test, ReportFollowsTheLastCalculation) {
    // Repeats a good calculation and reports whether the report button came on.
    auto calculated = [&] {
        known("12", "2", "20");
        ui::press(f->Command2);
        return f->Command5->isEnabled();
    };
    ASSERT_TRUE(calculated());
    type(f->Text1, "24");
    EXPECT_FALSE(f->Command5->isEnabled());

    ASSERT_TRUE(calculated());
    ui::press(f->Option2);
    EXPECT_FALSE(f->Command5->isEnabled());

    ASSERT_TRUE(calculated());
    f->Combo1->setCurrentIndex(2);
    EXPECT_FALSE(f->Command5->isEnabled());

    ASSERT_TRUE(calculated());
    // Command4 empties every box and goes back to Option1, but keeps the list at index 2.
    ui::press(f->Command4);
    EXPECT_FALSE(f->Command5->isEnabled());
    for (QLineEdit* box : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5})
        EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Combo1->currentIndex(), 2);
}

TEST_F(Form15Test, EnterCalculatesEscClears) {
    known("12", "2", "20");
    // The window is shown so that key clicks arrive. Return acts as Command2 and Escape as
    // Command4.
    f->showWindow();
    QTest::keyClick(f->Text3, Qt::Key_Return);
    EXPECT_EQ(f->Text4->text(), "500");
    QTest::keyClick(f->Text3, Qt::Key_Escape);
    EXPECT_EQ(f->Text4->text(), "");
}

TEST_F(Form15Test, NoteAndReturn) {
    ui::press(f->Option2);
    // Command1, enabled only with Option2, shows the note about the list values.
    ui::press(f->Command1);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().title, "BİLGİ");
    EXPECT_EQ(dialogs().last().text, "Buradaki Değerler Başka Bir Programdan Alınmıştır.\n"
                                     "Ayrıca Bu Değerler Form Üzerinde Gözükmektedir.\n"
                                     "Doğru Olanı Dikkatle Seçiniz...");
    f->showWindow();
    // Command3 hides the form and shows Form1.
    ui::press(f->Command3);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
}

TEST_F(Form15Test, ConverterOpensBesideAndClosesOnReturn) {
    SKIP_UNLESS_REGISTERED("Form10");
    f->showWindow();
    // mn_akım opens Form10 beside this form on tab 3. Mn_Guc moves the same window to tab 5.
    f->mn_akım->trigger();
    ui::Form* converter = ui::form(QStringLiteral("Form10"));
    EXPECT_TRUE(converter->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(converter->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 3);
    f->Mn_Guc->trigger();
    EXPECT_EQ(converter->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 5);
    ui::press(f->Command3);
    EXPECT_FALSE(converter->isVisible());
}

TEST_F(Form15Test, ClickOnTheWrappedCaptionSelectsTheOption) {
    f->showWindow();
    const QRect r = f->Option2->rect();
    // The click lands near the bottom-right corner of the button, away from the indicator. It must
    // still check the option and enable the list.
    QTest::mouseClick(f->Option2, Qt::LeftButton, {}, QPoint(r.width() - 4, r.height() - 3));
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_TRUE(f->Combo1->isEnabled());
}
