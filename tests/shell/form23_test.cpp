#include "support/window_helpers.h"
#include "shell/Form23.h"
#include "support/fake_dialogs.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace wh;
using testing_support::dialogs;

int outerHeightTwips(const ui::Form* f) { return ui::toTwips(f->frameGeometry().height()); }

// The outer height counts the frame: the offscreen platform's is thin (no
// title bar); under a window manager the frame takes a larger part of the
// same height, which is what hides the panel.
TEST(Form23, HeightsAndTopEdge) {
    auto* f = static_cast<Form23*>(openFromMainMenu("Command11", "Form23"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    EXPECT_EQ(outerHeightTwips(f), 3450);
    EXPECT_EQ(f->frameGeometry().top(), ui::tw(4425));
    const int left = f->frameGeometry().left();

    ui::press(f->Command6);
    EXPECT_EQ(outerHeightTwips(f), 5100);
    const int screenTwips = ui::toTwips(QGuiApplication::primaryScreen()->geometry().height());
    EXPECT_EQ(f->frameGeometry().top(), ui::tw((screenTwips - 5100) / 2));
    EXPECT_EQ(f->frameGeometry().left(), left);
    EXPECT_GE(f->client()->height(), f->Frame2->geometry().bottom());
    const int openTop = f->frameGeometry().top();

    ui::press(f->Command3);
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
    openFromMainMenu("Command11", "Form23");
    EXPECT_EQ(outerHeightTwips(f), 3450);
    EXPECT_EQ(f->frameGeometry().top(), openTop);
}

// Without a caption bar (no window manager draws one, as offscreen) the
// window keeps its outer height, but its inner area ends where a caption bar
// would have ended it: the closed power-factor panel does not show as a strip.
TEST(Form23, TheClosedPanelStaysHiddenWithoutACaptionBar) {
    auto* f = static_cast<Form23*>(openFromMainMenu("Command11", "Form23"));
    ASSERT_LT(f->frameGeometry().height() - f->geometry().height(), ui::tw(ui::Form::kDesignFrameTwips));
    EXPECT_EQ(outerHeightTwips(f), 3450);
    EXPECT_LE(f->client()->height(), f->Frame2->y());
    EXPECT_GE(f->client()->height(), f->Command3->geometry().bottom());
    ui::press(f->Command6);
    EXPECT_GE(f->client()->height(), f->Frame2->geometry().bottom());
}

TEST(Form23, LoadState) {
    auto* f = ui::form<Form23>();
    EXPECT_EQ(outerHeightTwips(f), 3015);
    // Set before the window had a frame: the frame comes out of the inner area
    // once the window is shown.
    f->showWindow();
    EXPECT_EQ(outerHeightTwips(f), 3015);
    EXPECT_EQ(f->frameGeometry().top(), ui::tw(4425));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(f->windowTitle(), "Alçak Gerilim Hesaplamaları");
    EXPECT_EQ(f->Command1->toolTip(), "Alternatif Akımda Watt Kanunu");
    EXPECT_EQ(f->Command2->toolTip(), "KOMPANZASYON-Cosinüs Fi'nin Düzeltilmesi");
    EXPECT_EQ(f->Command6->toolTip(), "Cosinüs Fi ve Trigonometrik Hesaplar");
    EXPECT_EQ(f->Command4->toolTip(), "Harcanan Güç'e Göre Cosinüs Fi Değerinin Hesaplanması");
    EXPECT_EQ(f->Command8->toolTip(), "");
    EXPECT_EQ(f->Command4->geometry(), ui::twipsRect(4200, 195, 1215, 1230));
    EXPECT_EQ(f->Command4->parentWidget(), f->Frame2);
    // The two option groups are independent.
    ui::press(f->Option4);
    ui::press(f->Option2);
    EXPECT_TRUE(f->Option4->isChecked());
    EXPECT_TRUE(f->Option2->isChecked());
}

TEST(Form23, SectionButtons) {
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "Form21"}, {"Command2", "Form22"},  {"Command8", "Form27"},  {"Command9", "Form30"},
        {"Command7", "Form24"}, {"Command11", "Form32"}, {"Command12", "Form39"}, {"Command14", "Form47"},
    };
    for (const auto& [button, window] : buttons)
        EXPECT_EQ(buttonOf("Form23", button)->isEnabled(), ui::Registry::has(window)) << button;

    // The power converter, last used as a companion, opens in section look.
    ui::Form* converter = ui::form("Form30");
    buttonOf("Form30", "Command3")->hide();
    buttonOf("Form30", "Command4")->show();
    auto* f = openFromMainMenu("Command11", "Form23");
    ui::press(buttonOf("Form23", "Command9"));
    EXPECT_TRUE(converter->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(buttonOf("Form30", "Command3")->isHidden());
    EXPECT_TRUE(buttonOf("Form30", "Command4")->isHidden());
    // Back to the main menu, not to this menu.
    ui::press(buttonOf("Form30", "Command3"));
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
}

const QString kResultWarning = QStringLiteral("DEĞERLERİ GİRİNİZ...");
const QString kValueWarning = QStringLiteral("DEĞERİ GİRİNİZ...");

QString result(const char* cosine, const char* phase) {
    return QStringLiteral("Cosinüs Değeri  ") + cosine + QStringLiteral("\nVe Akım ve Gerilim Arasındaki Faz Farkı ") +
           phase + QStringLiteral(" Derecedir...");
}

TEST(Form23, CosineFromPowerVoltageAndCurrent) {
    struct Row {
        bool reactive, threePhase;
        std::optional<QString> power, voltage, current;
        QString text;  // a result, or a warning
    };
    const Row rows[] = {
        {false, false, "800", "100", "10", result("0.80", "36.87")},
        {false, true, "1385.64", "100", "10", result("0.80", "36.87")},
        {false, false, "1000", "100", "10", result("1.00", "0.00")},
        {false, false, "0", "100", "10", result("0.00", "90.00")},
        {false, false, "1004", "100", "10", result("1.00", "0.00")},
        {false, false, "0,8", "1", "1", result("0.80", "36.87")},
        {false, false, "1100", "100", "10", kResultWarning},
        {false, false, "800", "0", "10", kResultWarning},
        {false, false, std::nullopt, "100", "10", kResultWarning},
        {false, false, "800", "100", "", kResultWarning},
        // No load runs at a voltage or a current of 0 or below: read as they
        // stand, 455 W at 100 V and -5 A would give a cosine of -0.91, and
        // 800 W at -100 V and 10 A one of -0.80.
        {false, false, "455", "100", "-5", kResultWarning},
        {false, false, "800", "-100", "10", kResultWarning},
        {false, true, "1385.64", "100", "-10", kResultWarning},
        {false, false, "800", "100", "0", kResultWarning},
        // A power that flows back keeps its sign: cos = -800 / 1000 = -0.80,
        // sin = 0.6, alpha = atan(-0.8 / 0.6) = -53.13, phase = 90 + 53.13.
        {false, false, "-800", "100", "10", result("-0.80", "143.13")},
        // At full load backwards: x = -1.00, s = 0, alpha = -90 by the sign
        // of x, phase = 90 - (-90) = 180 (cos 180 = -1, as the cosine says).
        // -1732.05 / (sqrt(3) x 1000) = -0.99999997 and -998 / 1000 both
        // round to -1.00.
        {false, false, "-1000", "100", "10", result("-1.00", "180.00")},
        {false, true, "-1732.05", "100", "10", result("-1.00", "180.00")},
        {false, false, "-998", "100", "10", result("-1.00", "180.00")},
        {true, false, "600", "100", "10", result("0.799998928148509", "36.87")},
        {true, false, "1000", "100", "10", result("-3.49148133884313E-15", "90.00")},
        {true, false, "0,6", "1", "1", result("0.799998928148509", "36.87")},
        {true, false, "1100", "100", "10", kValueWarning},
        {true, true, "600", "0", "10", kValueWarning},
        {true, false, "x", "100", "10", kValueWarning},
        {true, false, "600", "100", "-10", kValueWarning},
        {true, false, "600", "-100", "10", kValueWarning},
        // sin = -600 / 1000 = -0.60: the phase is -36.87 and its cosine that
        // of +36.87.
        {true, false, "-600", "100", "10", result("0.799998928148509", "-36.87")},
        // sin = -1.00, c = 0: the phase is -90.00 (as -800 VAr gives
        // -53.13); cos(-1.5707963267949) is cos(+1.5707963267949), the text
        // that +1000 VAr shows.
        {true, false, "-1000", "100", "10", result("-3.49148133884313E-15", "-90.00")},
    };
    auto* f = ui::form<Form23>();
    for (const Row& r : rows) {
        SCOPED_TRACE(((r.power ? *r.power : QStringLiteral("<cancel>")) + " " + *r.voltage + " " + *r.current).toStdString());
        dialogs().reset();
        ui::press(r.reactive ? f->Option2 : f->Option1);
        ui::press(r.threePhase ? f->Option4 : f->Option3);
        dialogs().answerInput(r.power);
        dialogs().answerInput(r.voltage);
        dialogs().answerInput(r.current);
        ui::press(f->Command4);
        // Every prompt is asked, also after an empty answer.
        ASSERT_EQ(dialogs().boxes.size(), 4u);
        EXPECT_EQ(dialogs().boxes[0].text, r.reactive ? "ReAktif Güç'ü Giriniz(Q)" : "Aktif Güç'ü Giriniz(P)");
        EXPECT_EQ(dialogs().boxes[1].text, "Gerilim'i Giriniz(V)");
        EXPECT_EQ(dialogs().boxes[2].text, "Akım'ı Giriniz(I)");
        EXPECT_EQ(dialogs().boxes[0].title, "Korvalis");
        const auto& box = dialogs().last();
        EXPECT_EQ(box.text, r.text);
        const bool warning = r.text == kResultWarning || r.text == kValueWarning;
        EXPECT_EQ(box.title, warning ? "UYARI" : "SONUÇ");
        EXPECT_EQ(box.icon, warning ? ui::MsgIcon::Exclamation : ui::MsgIcon::Information);
    }
}

TEST(Form23, CosineFromMeterReadings) {
    const QString info = QStringLiteral(
        "Bilgi: Cosinüsü Hesaplanacak Tesisin Güçkatsayısını hesaplamak için\n"
        "Tesisdeki Bütün Alıcıların Çalıştığı belirli bir zaman aralığında değerleri alınız...");
    struct Row { std::optional<QString> active, reactive; QString start; };
    const Row rows[] = {
        {"1000", "750", "Hesaplanan Cosinüs Değeri  0.799998928148508\nBu 0.799998928148508 Cosinüs Değerinin Açısı 36.87"},
        {"1000", "0", "Hesaplanan Cosinüs Değeri  1\n"},
        {"1", "0,75", "Hesaplanan Cosinüs Değeri  0.799998928148508\n"},
        {"0", "750", kResultWarning},
        // Meters count up from 0: an active reading of 0 or below, a reactive
        // one below 0 is refused. Read as they stand, atan(750 / -1000) and
        // atan(-750 / 1000) are both -36.87 degrees, whose cosine would show
        // as for 1000 and 750.
        {"-1000", "750", kResultWarning},
        {"1000", "-750", kResultWarning},
        {"-1000", "0", kResultWarning},
        {"0", "0", kResultWarning},
        {std::nullopt, "750", kResultWarning},
        {"1000", "", kResultWarning},
    };
    auto* f = ui::form<Form23>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.start.toStdString());
        dialogs().reset();
        dialogs().answerInput(r.active);
        dialogs().answerInput(r.reactive);
        ui::press(f->Command10);
        ASSERT_EQ(dialogs().boxes.size(), 4u);
        EXPECT_EQ(dialogs().boxes[0].text, info);
        EXPECT_EQ(dialogs().boxes[0].title, "Korvalis");
        EXPECT_EQ(dialogs().boxes[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(dialogs().boxes[1].text, "Aktif Sayaçtaki Gücü Watt(W) Cinsinden Giriniz");
        EXPECT_EQ(dialogs().boxes[2].text, "Reaktif Sayaçtaki Gücü VoltAmperReaktif(VAr) Cinsinden Giriniz");
        const auto& box = dialogs().last();
        EXPECT_TRUE(box.text.startsWith(r.start)) << box.text.toStdString();
        EXPECT_EQ(box.title, r.start == kResultWarning ? "UYARI" : "SONUÇ");
    }
}

TEST(Form23, AngleToolNeverWarns) {
    auto* f = ui::form<Form23>();
    dialogs().answerInput(QStringLiteral("45,5"));
    ui::press(f->Command5);
    EXPECT_EQ(dialogs().boxes[0].text, "Açı Değerini Derece Cinsinden Giriniz");
    EXPECT_TRUE(dialogs().last().text.startsWith(
        "Bu 45.5 Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar\nCosinüsü    0.7009092643\nEk Hesaplamalar"));
    EXPECT_EQ(dialogs().last().title, "SONUÇ");

    dialogs().reset();
    dialogs().answerInput(std::nullopt);
    ui::press(f->Command5);
    EXPECT_TRUE(dialogs().last().text.startsWith(
        "Bu  Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar\nCosinüsü    1\n"));
    EXPECT_EQ(dialogs().last().title, "SONUÇ");
}

} // namespace

// The option captions are not clipped.
TEST(Form23, OptionCaptionsFitTheirButtons) {
    auto* f = ui::form<Form23>();
    for (QRadioButton* o : {f->Option1, f->Option2, f->Option3, f->Option4}) {
        EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
        EXPECT_LE(o->geometry().right(), o->parentWidget()->contentsRect().right()) << o->text().toStdString();
    }
}
