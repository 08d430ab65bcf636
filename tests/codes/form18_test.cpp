#include "codes/Form18.h"
#include "platform/settings_store.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using testing_support::dialogs;

namespace {

struct Bands {
    int a, b, c, d, e, f;
};

// Chooses type and band count, picks the bands, reads them and lets the timer tick once.
Form18* read(QRadioButton* (*type)(Form18*), bool five, Bands bands) {
    auto* f = ui::form<Form18>();
    type(f)->setChecked(true);
    (five ? f->Option4 : f->Option3)->setChecked(true);
    const bool tantalum = f->Option6->isChecked();
    f->Combo1->setCurrentIndex(bands.a);
    f->Combo2->setCurrentIndex(bands.b);
    (tantalum ? f->Combo7 : f->Combo3)->setCurrentIndex(bands.c);
    f->Combo4->setCurrentIndex(bands.d);
    (tantalum ? f->Combo8 : f->Combo5)->setCurrentIndex(bands.e);
    f->Combo6->setCurrentIndex(bands.f);
    ui::press(f->Command1);
    f->Timer1->tick();
    return f;
}

QRadioButton* polyester(Form18* f) { return f->Option1; }
QRadioButton* ceramic(Form18* f) { return f->Option2; }
QRadioButton* disc(Form18* f) { return f->Option5; }
QRadioButton* tantalum(Form18* f) { return f->Option6; }

QStringList valueBoxes(Form18* f) { return {f->Text1->text(), f->Text2->text(), f->Text3->text(), f->Text4->text()}; }

} // namespace

TEST(Form18, LoadsPolyesterFourBands) {
    auto* f = ui::form<Form18>();
    EXPECT_EQ(f->windowTitle(), "Renk Kodu Bulunan Kondansatörleri Okuma ");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Combo7->isHidden());
    EXPECT_EQ(f->Combo7->itemText(4), "Gri ");
    EXPECT_EQ(f->Combo8->itemText(6), "Pembe");
    EXPECT_EQ(f->Combo3->count(), 8);
    for (QComboBox* list : {f->Combo1, f->Combo2, f->Combo3, f->Combo4, f->Combo5, f->Combo6, f->Combo7, f->Combo8})
        EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command3);
}

TEST(Form18, PolyesterFourBands) {
    auto* f = read(polyester, false, {1, 0, 3, 0, 0, 0});
    EXPECT_EQ(valueBoxes(f), QStringList({"10000", "10", "0.01", "1E-08"}));
    EXPECT_EQ(f->Text7->text(), " ± % 20");
    EXPECT_EQ(f->Text5->text(), "");
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_FALSE(f->Combo5->isEnabled());
    EXPECT_FALSE(f->Combo6->isEnabled());
}

TEST(Form18, PolyesterFiveBands) {
    auto* f = read(polyester, true, {4, 7, 7, 3, 1, 0});
    EXPECT_EQ(valueBoxes(f), QStringList({"4.7", "0.0047", "4.7E-06", "4.7E-12"}));
    EXPECT_EQ(f->Text7->text(), " ± % 5");
    EXPECT_EQ(f->Text5->text(), "200");
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_TRUE(f->Combo5->isEnabled());
    EXPECT_FALSE(f->Command5->isEnabled());
}

TEST(Form18, CeramicFiveBandsAndTemperature) {
    auto* f = read(ceramic, true, {1, 0, 1, 1, 0, 1});
    EXPECT_EQ(f->Text1->text(), "100");
    EXPECT_EQ(f->Text6->text(), "-33.10^-6 %C=(-33 PPM)");
    EXPECT_EQ(f->Text5->text(), "");
    ASSERT_TRUE(f->Command5->isEnabled());
    dialogs().answerInput(QStringLiteral("85"));
    ui::press(f->Command5);
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[0].text, "Kondansatör'ün Sıcaklığını °C (Santigrad Derece) Giriniz...");
    EXPECT_EQ(dialogs().last().title, "SONUÇ");
    EXPECT_EQ(dialogs().last().text,
              "Seçilen Renklere Göre Bu Kondansatör'ün Sıcaklık Katsayısı -33.10^-6 %C=(-33 PPM) Değeridir.\n"
              "Girdiğiniz Kondansatör Sıcaklığı 85 °C (Santigrad Derece)\n"
              "Renklere Göre Hesaplanan Kondansatör Değeri 100 PikoFarad\n"
              // 100 + (85 - 20) x (100 / 1e6 x -33) = 100 - 0.2145
              "Kondansatör'ün Sıcaklığa Bağlı Olarak Olması Gereken Değeri 99.7855 PikoFarad'dır...");
}

// The ppm figure in brackets is a number written with the decimal symbol in
// force, "0." as well as "0.1"; the "." of "0.10^-6" is a multiplication dot
// under either symbol.
TEST(Form18, BlackTemperatureBandTwoTexts) {
    const struct {
        const char* decimal;
        const char* reading;
        const char* temperature;
        const char* value;  // 100 + 100 x (100 pF / 1e6 x 0.1)
    } cases[] = {
        {".", "0.10^-6 %C=(0. PPM)", "0.10^-6 %C=(0.1 PPM)", "Değeri 100.001 PikoFarad'dır..."},
        {",", "0.10^-6 %C=(0, PPM)", "0.10^-6 %C=(0,1 PPM)", "Değeri 100,001 PikoFarad'dır..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimal);
        ui::Registry::reset();
        dialogs().reset();
        platform::ApplyNumberSymbols(QString::fromLatin1(c.decimal));
        auto* f = read(ceramic, true, {1, 0, 1, 1, 0, 0});
        EXPECT_EQ(f->Text6->text(), c.reading);
        dialogs().answerInput(QStringLiteral("120"));
        ui::press(f->Command5);
        EXPECT_EQ(f->Text6->text(), c.temperature);
        EXPECT_NE(dialogs().last().text.indexOf(c.value), -1) << dialogs().last().text.toStdString();
    }
}

TEST(Form18, TemperatureCancelledOrUnreadable) {
    auto* f = read(ceramic, true, {1, 0, 1, 1, 0, 1});
    for (std::optional<QString> answer : {std::optional<QString>(), std::optional<QString>("abc")}) {
        dialogs().reset();
        dialogs().answerInput(answer);
        ui::press(f->Command5);
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().last().text, "HESAPLAMA YAPINIZ ÖNCE...");
        EXPECT_EQ(dialogs().last().title, "UYARI");
    }
    // A comma is read as the decimal point.
    dialogs().reset();
    dialogs().answerInput(QStringLiteral("20,5"));
    ui::press(f->Command5);
    EXPECT_NE(dialogs().last().text.indexOf("Sıcaklığı 20.5 °C"), -1);
}

// Tantalum has no tolerance or temperature band: their boxes are emptied,
// not left with the previous reading's texts.
TEST(Form18, TantalumEmptiesToleranceAndCoefficient) {
    read(ceramic, true, {1, 0, 1, 3, 0, 1});
    auto* f = read(tantalum, false, {2, 2, 4, 0, 1, 0});
    EXPECT_EQ(valueBoxes(f), QStringList({"220000", "220", "0.22", "2.2E-07"}));
    EXPECT_EQ(f->Text5->text(), "6.3");
    EXPECT_EQ(f->Text7->text(), "");
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_TRUE(f->Combo3->isHidden());
    EXPECT_FALSE(f->Combo7->isHidden());
    EXPECT_FALSE(f->Option4->isEnabled());
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_FALSE(f->Combo4->isEnabled());
}

TEST(Form18, DiscCeramicIsFourBandsOnly) {
    auto* f = ui::form<Form18>();
    f->Option4->setChecked(true);
    auto* r = read(disc, false, {4, 7, 2, 1, 3, 2});
    EXPECT_EQ(r, f);
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_FALSE(f->Option4->isEnabled());
    EXPECT_EQ(f->Text1->text(), "4700");
    EXPECT_EQ(f->Text7->text(), " ± % 1");
    EXPECT_EQ(f->Text5->text(), "");
    EXPECT_EQ(f->Text6->text(), "");
}

TEST(Form18, ToleranceValues) {
    auto* f = read(polyester, false, {1, 0, 3, 3, 0, 0});
    ui::press(f->Command4);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().title, "SONUÇ");
    EXPECT_EQ(dialogs().last().text,
              "Seçilen Renklere Göre Bu Kondansatör'ün Toleransı  ± % 5'dir. Ve Bu Değerlere Göre Sonuçlar :\n"
              "PikoFarad'ın Maksimum Tolerans'lı Değeri 10500   Minimum Tolerans'lı Değeri 9500 PikoFarad'dır...\n"
              "NanoFarad'ın Maksimum Tolerans'lı Değeri 10.5   Minimum Tolerans'lı Değeri 9.5 NanoFarad'dır...\n"
              "MikroFarad'ın Maksimum Tolerans'lı Değeri 0.0105   Minimum Tolerans'lı Değeri 0.0095 "
              "MikroFarad'dır...\n"
              "Farad'ın Maksimum Tolerans'lı Değeri 1.05E-08   Minimum Tolerans'lı Değeri 9.5E-09 Farad'dır...");
}

TEST(Form18, ClearThenToleranceWarns) {
    auto* f = read(polyester, false, {1, 0, 3, 3, 0, 0});
    QTest::keyClick(f->Combo1, Qt::Key_Escape);
    for (QLineEdit* box : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text7})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(f->Combo4->currentIndex(), 0);
    EXPECT_TRUE(f->Option1->isChecked());
    ui::press(f->Command4);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "HESAPLAMA YAPINIZ ÖNCE...");
}

namespace {

// What a reading shows: the four values, the voltage, the coefficient and the tolerance.
testing_support::Shown shownReading(Form18* f) {
    return testing_support::shown({f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text7});
}

} // namespace

// A reading that ends in "RENKLERİ SEÇİNİZ..." leaves no result of the last
// reading beside it: every box is empty as on a fresh window while the
// warning is open and after; the type and the lists stay.
TEST(Form18, FailedReadingLeavesNoEarlierResult) {
    const testing_support::Shown fresh = shownReading(ui::form<Form18>());
    ASSERT_EQ(fresh.texts, QStringList(7, QString()));
    // Ceramic, 5 bands: brown, black = 10, brown x 10 = 100 pF, 0.1 nF, 0.0001 uF,
    // 100 / 1e12 = 1E-10 F; brown D 1 %; brown F -33 ppm; no voltage band.
    const QStringList good = {"100", "0.1", "0.0001", "1E-10", "", "-33.10^-6 %C=(-33 PPM)", " ± % 1"};
    auto* f = read(ceramic, true, {1, 0, 1, 1, 0, 1});
    ASSERT_EQ(shownReading(f).texts, good);
    ASSERT_TRUE(dialogs().boxes.empty());
    f->Combo2->setCurrentIndex(-1);
    testing_support::expectWarned(f->Command1, "RENKLERİ SEÇİNİZ...", [&] { EXPECT_EQ(shownReading(f), fresh); });
    EXPECT_EQ(dialogs().last().title, "UYARI");
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_EQ(f->Combo6->currentIndex(), 1);
    dialogs().reset();
    EXPECT_EQ(shownReading(read(ceramic, true, {1, 0, 1, 1, 0, 1})).texts, good);
    EXPECT_TRUE(dialogs().boxes.empty());
}

// The toleranced values and the value at a temperature write the tolerance
// and the coefficient of the chosen band into their boxes; when they end in
// "HESAPLAMA YAPINIZ ÖNCE..." (no reading to work on) those boxes are empty,
// as on a fresh window, and not left with a text beside the warning.
TEST(Form18, FailedToleranceOrTemperatureLeavesItsBoxEmpty) {
    struct Case {
        const char* name;
        QRadioButton* (*type)(Form18*);
        bool five;
        Bands bands;
        QPushButton* (*button)(Form18*);
        QComboBox* (*list)(Form18*);  // the band the calculation writes again
        int position;
        QLineEdit* (*box)(Form18*);
        const char* written;
    };
    const Case cases[] = {
        // Polyester 4 bands, green D: 5 %.
        {"tolerance", polyester, false, {1, 0, 3, 3, 0, 0}, [](Form18* f) -> QPushButton* { return f->Command4; },
         [](Form18* f) { return f->Combo4; }, 3, [](Form18* f) { return f->Text7; }, " ± % 5"},
        // Ceramic 5 bands, brown F: -33 ppm, the temperature typed 85.
        {"temperature", ceramic, true, {1, 0, 1, 1, 0, 1}, [](Form18* f) -> QPushButton* { return f->Command5; },
         [](Form18* f) { return f->Combo6; }, 1, [](Form18* f) { return f->Text6; }, "-33.10^-6 %C=(-33 PPM)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().reset();
        auto* f = read(c.type, c.five, c.bands);
        auto run = [&] {
            if (c.button(f) == f->Command5)
                dialogs().answerInput(QStringLiteral("85"));
            ui::press(c.button(f));
        };
        run();
        ASSERT_EQ(dialogs().last().title, "SONUÇ");
        EXPECT_EQ(c.box(f)->text(), QString::fromUtf8(c.written));

        ui::press(f->Command3);
        c.list(f)->setCurrentIndex(c.position);
        dialogs().reset();
        testing_support::expectWarned(run, "HESAPLAMA YAPINIZ ÖNCE...", [&] { EXPECT_EQ(c.box(f)->text(), ""); });

        dialogs().reset();
        read(c.type, c.five, c.bands);
        run();
        EXPECT_EQ(dialogs().last().title, "SONUÇ");
        EXPECT_EQ(c.box(f)->text(), QString::fromUtf8(c.written));
    }
}
