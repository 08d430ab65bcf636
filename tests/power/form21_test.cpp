/*
 * Drives the AC power window the way a user would. The helper opens the window, picks a voltage
 * option, types voltage and current, picks a cos and presses the calculate button, Command1. The
 * eleven result boxes are then read in on-screen order. dialogs() records every message box,
 * answers input prompts and can run a hook while a box is open, so warnings and box colours can be
 * checked. The tests cover the preset, focus and keys, missing input, the watt-to-ampere menu, and
 * the report button Command4. That button is enabled only after a calculation whose inputs still
 * stand.
 */
#include "ac_expected_reports.h"
#include "ac_window_helpers.h"
#include "power/Form21.h"
#include "ui/registry.h"

#include <QApplication>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

using testing_support::dialogs;

namespace {

// Takes a function that picks the option, so callers name the mode. The voltage is typed only when
// its box is enabled, because the preset options fill and lock it.
Form21* calculate(QRadioButton* (*option)(Form21*), const char* u, const char* i, const char* cos) {
    auto* f = wh::openShown<Form21>();
    ui::press(option(f));
    if (f->Text1->isEnabled())
        wh::type(f->Text1, u);
    wh::type(f->Text2, i);
    f->Combo1->setCurrentText(QString::fromLatin1(cos));
    ui::press(f->Command1);
    return f;
}

QRadioButton* single220(Form21* f) { return f->Option1; }
QRadioButton* three380(Form21* f) { return f->Option2; }
QRadioButton* singleTyped(Form21* f) { return f->Option3; }
QRadioButton* threeTyped(Form21* f) { return f->Option4; }

// Boxes in the order the window shows them row by row, the same order Tab follows, not in numeric
// name order.
QStringList results(Form21* f) {
    QStringList out;
    for (QLineEdit* b : {f->Text3, f->Text4, f->Text5, f->Text9, f->Text7, f->Text8, f->Text6, f->Text10, f->Text11,
                         f->Text12, f->Text13})
        out << b->text();
    return out;
}

} // namespace

TEST(Form21, LoadsWithTheSinglePhasePreset) {
    auto* f = wh::openShown<Form21>();
    EXPECT_EQ(f->windowTitle(), "Alternatif Akımda Güç Hesaplanması");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->Text1->text(), "220");
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_EQ(f->Combo1->count(), 101);
    EXPECT_EQ(f->Combo1->currentText(), "0.80");
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command3);
    EXPECT_EQ(f->focusWidget(), f->Text2);
    EXPECT_EQ(f->Text3->toolTip(), "İş'e Dönüştürülen Güç");
    EXPECT_EQ(f->Command2->toolTip(), "Bu Bölümü Kapatır");
    EXPECT_TRUE(f->Text3->isReadOnly());
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form21, VoltageOptionsWriteAndLockTheBox) {
    auto* f = wh::openShown<Form21>();
    struct Row {
        QRadioButton* option;
        QString text;
        bool enabled;
    };
    wh::type(f->Text2, "7");
    for (const Row& r : {Row{f->Option3, "", true}, Row{f->Option2, "380", false}, Row{f->Option4, "", true},
                         Row{f->Option1, "220", false}}) {
        ui::press(r.option);
        EXPECT_EQ(f->Text1->text(), r.text) << r.option->objectName().toStdString();
        EXPECT_EQ(f->Text1->isEnabled(), r.enabled);
    }
    EXPECT_EQ(f->Text2->text(), "7");  // no option touches the current
}

TEST(Form21, WorkedValues) {
    // At 220 V, 10 A and cos 0.80: P = 220 x 10 x 0.8 = 1760 W, Q = 220 x 10 x 0.6 = 1320 and S =
    // 2200.
    const QStringList single = {"1760", "1320", "2200", "220", "311.17397", "197.90664", "186.70438",
                                "10", "14.14427", "8.99576", "8.48656"};
    // Three-phase at 380 V: sqrt 3 x 380 x 10 x 0.8 = 5265.43446 W.
    const QStringList three = {"5265.43446", "3949.07584", "6581.79307", "380", "537.48232", "341.83876",
                               "322.48939", "10", "14.14427", "8.99576", "8.48656"};
    EXPECT_EQ(results(calculate(single220, "", "10", "0.80")), single);
    // A typed 220 V gives exactly what the 220 V preset gives; the same holds for 380 V below.
    EXPECT_EQ(results(calculate(singleTyped, "220", "10", "0.80")), single);
    EXPECT_EQ(results(calculate(three380, "", "10", "0.80")), three);
    auto* f = calculate(threeTyped, "380", "10", "0.80");
    EXPECT_EQ(results(f), three);
    // LastCos keeps the cos text of the last calculation.
    EXPECT_EQ(f->LastCos, "0.80");
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form21, EnterCalculatesAndEscClearsBackToThePreset) {
    auto* f = wh::openShown<Form21>();
    ui::press(f->Option2);
    wh::type(f->Text2, "10");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->Text3->text(), "5265.43446");
    QTest::keyClick(f->Text2, Qt::Key_Escape);
    for (QLineEdit* b : {f->Text2, f->Text3, f->Text6, f->Text13})
        EXPECT_EQ(b->text(), "");
    // The locked box shows its preset again, so "Hesapla" works at once.
    EXPECT_EQ(f->Text1->text(), "380");
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_FALSE(f->Command4->isEnabled());
    ui::press(f->Option4);
    wh::type(f->Text1, "400");
    // In a typed-voltage mode Command3 clears the typed voltage and leaves the box open for input.
    ui::press(f->Command3);
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_TRUE(f->Text1->isEnabled());
}

// Tab runs through the window as it shows its controls: from the chosen
// voltage option down through the voltage, the current, the cos list, the
// results row by row, to the buttons, and round to the option again. A
// locked voltage box and the report button before a calculation are passed
// over.
TEST(Form21, TabRunsFromTopToBottomInEveryVoltageMode) {
    auto* f = wh::openShown<Form21>();
    // The window must be active for focusWidget to follow the Tab key clicks.
    QApplication::setActiveWindow(f);
    const QString below = QStringLiteral(
        "Combo1 Text3 Text4 Text5 Text9 Text7 Text8 Text6 Text10 Text11 Text12 Text13 Command1 Command3 Command2");
    const struct {
        QRadioButton* option;
        QString order;
    } modes[] = {
        {f->Option3, "Option3 Text1 Text2 " + below + " Option3"},
        {f->Option4, "Option4 Text1 Text2 " + below + " Option4"},
        {f->Option2, "Option2 Text2 " + below + " Option2"},
        {f->Option1, "Option1 Text2 " + below + " Option1"},
    };
    for (const auto& m : modes) {
        QTest::mouseClick(m.option, Qt::LeftButton);  // as the user picks it: the option takes the focus
        QStringList seen = {QApplication::focusWidget()->objectName()};
        // Tabs until focus comes back to the option it started on; the cap of 30 steps ends the
        // loop if the cycle never closes.
        while (seen.size() < 30 && (seen.size() == 1 || seen.last() != seen.first())) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(seen.join(QLatin1Char(' ')), m.order);
    }
}

// Tabbing to a button and pressing Enter presses that button, not the
// window's "Hesapla"; Enter in a box still calculates.
TEST(Form21, EnterOnAFocusedButtonPressesIt) {
    // Opened through Form1's menu action, so going back to the main menu can be checked.
    ui::Form* menu = ui::form(QStringLiteral("Form1"));
    menu->showWindow();
    menu->findChild<QAction*>(QStringLiteral("mn_AltGüc"))->trigger();
    auto* f = ui::form<Form21>();
    ASSERT_TRUE(f->isVisible());
    ui::press(f->Option2);
    wh::type(f->Text2, "10");
    f->Command3->setFocus();
    QTest::keyClick(f->Command3, Qt::Key_Return);  // "Temizle"
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_EQ(f->Text3->text(), "");
    f->Command2->setFocus();
    QTest::keyClick(f->Command2, Qt::Key_Return);  // "Ana Menüye Dön"
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(dialogs().boxes.empty());  // no calculation ran, so no warning
}

TEST(Form21, MissingInputPaintsTheEmptyBoxes) {
    auto& d = dialogs();
    auto* f = calculate(single220, "", "10", "0.80");
    ui::press(f->Option3);
    // Each flag starts opposite to its expected value, so a hook that never ran fails the test.
    bool voltageRed = false, currentRed = true;
    // Runs while the warning is open, sampling the colours the boxes have at that moment.
    d.whileOpen = [&](const testing_support::Box&) {
        voltageRed = wh::isRed(f->Text1);
        currentRed = wh::isRed(f->Text2);
    };
    ui::press(f->Command1);
    EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERLERİ GİRİNİZ...");
    EXPECT_TRUE(voltageRed);
    EXPECT_FALSE(currentRed);
    // After the warning closes, the voltage box is back to the window colour.
    EXPECT_TRUE(wh::isWindowColour(f->Text1));
    EXPECT_EQ(f->Text3->text(), "");  // no result of the earlier inputs stays

    d.reset();
    // A lone "." counts as missing input, just as an empty box does.
    wh::type(f->Text1, ".");
    ui::press(f->Command1);
    EXPECT_EQ(ac_tests::onlyBox(), "UYARI|DEĞERLERİ GİRİNİZ...");
    EXPECT_FALSE(f->Command4->isEnabled());
}

TEST(Form21, CurrentFromWatts) {
    auto& d = dialogs();
    auto* f = wh::openShown<Form21>();
    d.answerInput(QStringLiteral("1000"));
    f->mn_WtoA->trigger();
    // Single phase at 220 V and cos 0.80: 1000 / (220 x 0.80) = 5.68181818181818 A. The typed
    // power goes to Text3 and the report is enabled.
    EXPECT_EQ(f->Text2->text(), "5.68181818181818");
    EXPECT_EQ(f->Text3->text(), "1000");
    EXPECT_TRUE(f->Command4->isEnabled());
    // Three boxes: an information box first, then the input prompt, then the result.
    ASSERT_EQ(d.boxes.size(), 3u);
    EXPECT_EQ(d.boxes[0].title, "BİLGİ");
    EXPECT_EQ(d.boxes[0].text, "Program Üzerinden:\nGerilim Seçeneği Kısmını Seçiniz veya Gerilimi Giriniz.\n"
                               "Cosinüs Değerini Seçiniz.");
    EXPECT_EQ(d.boxes[1].text, "Gücü Watt(W) Cinsinden Giriniz");
    EXPECT_EQ(d.last().title, "SONUÇ");
    EXPECT_EQ(d.last().text, "Hesaplanan Akım Değeri 5.68181818181818 Amperdir.\n"
                             "Hesapladığınız Değer Program Üzerine Aktarılmıştır.");

    d.reset();
    ui::press(f->Option2);
    d.answerInput(QStringLiteral("1000"));
    f->mn_WtoA->trigger();
    // Three-phase at 380 V: 1000 / (sqrt 3 x 380 x 0.80) = 1.89917851707114 A.
    EXPECT_EQ(f->Text2->text(), "1.89917851707114");

    d.reset();
    // A comma in the answer is read as the decimal point, so Text3 shows 1000.5.
    d.answerInput(QStringLiteral("1000,5"));
    ui::press(f->Option1);
    f->mn_WtoA->trigger();
    EXPECT_EQ(f->Text3->text(), "1000.5");

    // Cancelled, or a zero divisor: a plain warning, nothing changes.
    const QString before = f->Text2->text();
    // An empty answer stands for a cancelled prompt; cos 0.00 makes the divisor zero.
    for (auto [cos, answer] : {std::pair{"0.80", ""}, {"0.00", "1000"}}) {
        d.reset();
        f->Combo1->setCurrentText(QString::fromLatin1(cos));
        d.answerInput(QString::fromLatin1(answer));
        f->mn_WtoA->trigger();
        ASSERT_EQ(d.boxes.size(), 3u) << cos;
        EXPECT_EQ(d.last().text, "DEĞERİ GİRİNİZ...");
        EXPECT_EQ(d.last().title, "UYARI");
        EXPECT_EQ(f->Text2->text(), before);
    }
}

TEST(Form21, ReportOfTheLastCalculation) {
    auto* f = calculate(three380, "", "10", "0.80");
    // The report is saved through Command4 and must match the expected three-phase report with
    // CRLF line ends.
    const std::string bytes = ac_tests::saveReport(f->Command4, "Alternatif Akımda Güç Hesabı");
    EXPECT_EQ(bytes, ac_tests::crlf(expected::AcPowerThreePhase()));
}

TEST(Form21, ReportOnlyWhileTheInputsStand) {
    auto* f = calculate(single220, "", "10", "0.80");
    struct Change {
        const char* what;
        std::function<void()> act;
    };
    // Each change touches one input; the last one clears and types the same current again.
    const Change changes[] = {
        {"cos", [f] { f->Combo1->setCurrentText("0.70"); }},
        {"phase", [f] { ui::press(f->Option2); }},
        {"current", [f] { QTest::keyClicks(f->Text2, "1"); }},
        {"clear", [f] { ui::press(f->Command3); wh::type(f->Text2, "10"); }},
    };
    for (const Change& c : changes) {
        // Recalculates first, so every change starts from an enabled report button.
        ui::press(f->Command1);
        ASSERT_TRUE(f->Command4->isEnabled()) << c.what;
        c.act();
        EXPECT_FALSE(f->Command4->isEnabled()) << c.what;
    }
}

TEST(Form21, CompanionsAndCosInformation) {
    auto& d = dialogs();
    auto* f = wh::openShown<Form21>();
    // The cos menu shows one result box starting with the chosen cos.
    f->mn_Cos->trigger();
    ASSERT_EQ(d.boxes.size(), 1u);
    EXPECT_TRUE(d.last().text.startsWith("Seçilen Cosinüs Değeri  0.80\n"));
    EXPECT_EQ(d.last().title, "SONUÇ");
    // The window is left through Command2, which hides it and shows the main menu.
    wh::checkConverterMenu({{f->mn_akım, 3}, {f->mn_gerilim, 4}, {f->mn_güç, 5}}, f->Command2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
}

TEST(Form21, OpensFromBothMenusAndReturnsToTheMainMenu) {
    ac_tests::checkOpenedFromMenus("mn_AltGüc", "Command1", "Form21", "Command2");
}
