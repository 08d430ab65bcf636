#include "installation/Form51.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"

namespace {

using testing_support::dialogs;

Form51* window() { return wh::openShown<Form51>(); }

QLineEdit* box(Form51* f, const char* name) { return f->findChild<QLineEdit*>(QString::fromLatin1(name)); }

QString text(Form51* f, const char* name) { return box(f, name)->text(); }

const std::initializer_list<const char*> kThreeRateRows = {"Label53", "Label57", "Text26", "Text27", "Command12",
                                                           "Image2",  "Text28",  "Text29", "Command13", "Image3",
                                                           "Label67", "Text32",  "Text37", "Label75", "Label78"};

TEST(Form51, LoadState) {
    Form51* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Basit Elektrik Tüketim Hesaplama"));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Akım Trafosu Yok"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("10/5"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("34,5 / 0,1 kV"));
    EXPECT_EQ(f->Combo1->count(), 22);
    EXPECT_EQ(f->Combo2->count(), 26);
    EXPECT_EQ(f->Combo3->count(), 8);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(wh::shownAmong(f, kThreeRateRows).isEmpty());
    EXPECT_EQ(f->Label66->text(), QStringLiteral("Ücreti"));
    EXPECT_EQ(f->defaultButton(), f->Command1);
    auto* night = f->findChild<QLabel*>(QStringLiteral("Label75"));
    EXPECT_EQ(night->text(), QStringLiteral("Gece Tarifesinde Tüketilen Aktif Gücünüz"));
}

TEST(Form51, ApplianceWorkedExample) {
    Form51* f = window();
    wh::type(f->Text1, "2000");
    wh::type(f->Text2, "3");
    wh::type(f->Text3, "0.5");
    ui::press(f->Command1);
    const std::pair<const char*, const char*> expected[] = {
        {"Text6", "2"},     {"Text7", "1"},    {"Text10", "48"},  {"Text11", "24"},   {"Text12", "336"},
        {"Text13", "168"},  {"Text16", "1440"}, {"Text17", "720"}, {"Text20", "17520"}, {"Text21", "8760"},
        {"Text22", "2190"}, {"Text23", "1095"}, {"Text8", "6"},    {"Text9", "3"},      {"Text14", "42"},
        {"Text15", "21"},   {"Text18", "180"},  {"Text19", "90"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(text(f, name), QString::fromLatin1(value)) << name;
    wh::type(f->Text1, "100");
    ui::press(f->Command1);
    EXPECT_EQ(text(f, "Text6"), QStringLiteral("0.1"));
}

// An empty box stops the steps where it is first read; earlier boxes keep
// their new values, later ones their old.
TEST(Form51, ApplianceFailuresStopWhereTheyOccur) {
    Form51* f = window();
    wh::type(f->Text1, "2000");
    wh::type(f->Text2, "3");
    wh::type(f->Text3, "0.5");
    ui::press(f->Command1);
    wh::type(f->Text1, "4000");
    f->Text2->clear();
    bool red = false;
    dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text2); };
    ui::press(f->Command1);
    EXPECT_TRUE(red);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
    EXPECT_EQ(text(f, "Text21"), QStringLiteral("17520"));  // around the clock: new
    EXPECT_EQ(text(f, "Text22"), QStringLiteral("2190"));   // stated hours: old
    wh::type(f->Text1, "8000");
    f->Text3->clear();
    ui::press(f->Command1);
    EXPECT_EQ(text(f, "Text6"), QStringLiteral("8"));
    EXPECT_EQ(text(f, "Text7"), QStringLiteral("2"));
}

TEST(Form51, LowVoltageMetering) {
    Form51* f = window();
    f->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f->defaultButton(), f->Command2);
    const struct {
        int ct;
        const char* t;
        const char* price;
        const char* energy;
        const char* cost;
    } single[] = {{0, "1250", "2", "1250", "2500"}, {6, "42.5", "2", "1275", "2550"}};
    for (const auto& c : single) {
        f->Combo1->setCurrentIndex(c.ct);
        wh::type(f->Text24, c.t);
        wh::type(f->Text25, c.price);
        ui::press(f->Command2);
        EXPECT_EQ(f->Text30->text(), QString::fromLatin1(c.energy));
        EXPECT_EQ(f->Text31->text(), QString::fromLatin1(c.cost));
    }
    f->Option2->setChecked(true);
    f->Combo1->setCurrentIndex(4);  // 100/5
    wh::type(f->Text24, "10");
    wh::type(f->Text25, "2");
    wh::type(f->Text26, "5");
    wh::type(f->Text27, "4");
    wh::type(f->Text28, "3");
    wh::type(f->Text29, "1");
    ui::press(f->Command2);
    EXPECT_EQ(QStringList({f->Text32->text(), f->Text33->text(), f->Text34->text(), f->Text35->text(),
                           f->Text36->text(), f->Text37->text(), f->Text30->text(), f->Text31->text()}),
              QStringList({"200", "400", "100", "400", "60", "60", "360", "860"}));
}

// Every result of the three tabs is shown from its first digit, as every
// result box is.
TEST(Form51, ResultsShowTheirFirstDigit) {
    Form51* f = window();
    wh::type(f->Text1, "123456789012");
    wh::type(f->Text2, "3");
    wh::type(f->Text3, "0.37");
    ui::press(f->Command1);
    f->Option2->setChecked(true);
    f->Combo1->setCurrentIndex(21);  // 4000/5
    for (QLineEdit* b : {f->Text24, f->Text25, f->Text26, f->Text27, f->Text28, f->Text29})
        wh::type(b, "123456.789");
    ui::press(f->Command2);
    wh::type(f->Text38, "123456.789");
    wh::type(f->Text39, "1.234");
    ui::press(f->Command3);
    ASSERT_TRUE(dialogs().boxes.empty());
    const char* const results[] = {"Text6",  "Text7",  "Text8",  "Text9",  "Text10", "Text11", "Text12",
                                   "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19",
                                   "Text20", "Text21", "Text22", "Text23", "Text30", "Text31", "Text32",
                                   "Text33", "Text34", "Text35", "Text36", "Text37", "Text40", "Text41"};
    for (const char* name : results) {
        QLineEdit* box = f->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_FALSE(box->text().isEmpty()) << name;
        EXPECT_EQ(box->cursorPosition(), 0) << name;
    }
}

TEST(Form51, TariffLayoutNotesAndClearAll) {
    Form51* f = window();
    ui::press(f->Command11);
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Not: Sayaç Üzerinde 1.80 Kodlu")));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    f->Option2->setChecked(true);
    EXPECT_EQ(wh::shownAmong(f, kThreeRateRows).size(), int(kThreeRateRows.size()));
    EXPECT_EQ(f->Label48->text(), QStringLiteral("Gündüz Tarifesindeki Toplam Tüketilen Aktif Gücü Giriniz"));
    EXPECT_EQ(f->Label49->text(), QStringLiteral("T1"));
    EXPECT_EQ(f->Label52->text(), QStringLiteral("Gündüz Tarifesi Elektrik Birim Fiyatını Giriniz"));
    EXPECT_EQ(f->Label66->text(), QStringLiteral("Toplam Ücret"));
    EXPECT_LT(f->Label48->y(), f->Text24->y() - f->Label48->height() / 2);
    ui::press(f->Command11);
    EXPECT_TRUE(dialogs().last().text.endsWith(QStringLiteral("Gündüz Tarifesi 06:00 - 17:00 Saatleri Arasını "
                                                              "Kapsamaktadır...")));
    ui::press(f->Command12);
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("17:00 \u2013 22:00")));
    ui::press(f->Command13);
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("22:00 \u2013 06:00")));
    ui::press(f->Command14);
    EXPECT_TRUE(dialogs().last().text.endsWith(QStringLiteral("Hesaplayıp Giriniz...")));

    wh::type(f->Text26, "5");
    wh::type(f->Text1, "7");
    f->Combo1->setCurrentIndex(3);
    f->Combo3->setCurrentIndex(0);
    ui::press(f->Command4);
    EXPECT_EQ(f->Text26->text(), QString());
    EXPECT_EQ(f->Text1->text(), QString());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(wh::shownAmong(f, kThreeRateRows).isEmpty());
    EXPECT_EQ(f->Label49->text(), QStringLiteral("T"));
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
    EXPECT_EQ(f->Combo3->currentIndex(), 6);
}

TEST(Form51, MediumVoltageMeteringAndEnterOnItsTab) {
    Form51* f = window();
    f->SSTab1->setCurrentIndex(2);
    f->Combo2->setCurrentIndex(5);  // 50/5
    wh::type(f->Text38, "2");
    wh::type(f->Text39, "3");
    QTest::keyClick(f->Text39, Qt::Key_Return);
    EXPECT_EQ(f->Text40->text(), QStringLiteral("6900"));
    EXPECT_EQ(f->Text41->text(), QStringLiteral("20700"));
    f->Text38->clear();
    bool red = false;
    dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text38); };
    ui::press(f->Command3);
    EXPECT_TRUE(red);
    EXPECT_EQ(f->Text40->text(), QStringLiteral("6900"));
}

// The low-voltage list is chosen from the current at 380 V, the
// medium-voltage list from the current at the primary voltage of the
// voltage transformer chosen on tab 2; without one that list stays.
TEST(Form51, CurrentTransformerFromThePower) {
    const char* const kSelected = "\nForm Üzerindeki Akım Trafosu Seçeneklerinde Seçilmiştir...";
    const struct {
        const char* answer;
        int voltage;  // Combo3
        int lv, mv;
        std::string message;
    } cases[] = {
        {"100000", 6, 7, 0,
         std::string("Tesisin Çektiği Akım Değeri: 151.93 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım Değeri: "
                     "1.67 Amper'dir...") + kSelected},
        {"65817,6", 6, 5, 0,  // exactly 100 A after rounding
         std::string("Tesisin Çektiği Akım Değeri: 100 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım Değeri: "
                     "1.1 Amper'dir...") + kSelected},
        {"3000000", 6, 3, 6,  // no low-voltage transformer is large enough
         std::string("Tesisin Çektiği Akım Değeri: 4558.03 Amper'dir...\nOG Tarafında (34.5 kV) Çektiği Akım "
                     "Değeri: 50.2 Amper'dir...") + kSelected},
        {"1000000", 2, 18, 6,
         std::string("Tesisin Çektiği Akım Değeri: 1519.34 Amper'dir...\nOG Tarafında (10.5 kV) Çektiği Akım "
                     "Değeri: 54.99 Amper'dir...") + kSelected},
        {"100000", -1, 7, 2, std::string("Tesisin Çektiği Akım Değeri: 151.93 Amper'dir...") + kSelected},
        {"50000000", -1, 3, 2, "Tesisin Çektiği Akım Değeri: 75967.14 Amper'dir..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " at " + std::to_string(c.voltage));
        ui::Registry::reset();
        dialogs().reset();
        Form51* f = window();
        f->Combo1->setCurrentIndex(3);
        f->Combo2->setCurrentIndex(2);
        f->Combo3->setCurrentIndex(c.voltage);
        dialogs().answerInput(QString::fromLatin1(c.answer));
        f->mn_akimtrhesapla->trigger();
        EXPECT_EQ(dialogs().boxes.front().text, QStringLiteral("Tesisin Kurulu Gücünü Giriniz..."));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("SONUÇ"));
        EXPECT_EQ(dialogs().last().text, QString::fromStdString(c.message));
        EXPECT_EQ(f->Combo1->currentIndex(), c.lv);
        EXPECT_EQ(f->Combo2->currentIndex(), c.mv);
        EXPECT_EQ(f->Combo3->currentIndex(), c.voltage);
    }
    dialogs().reset();
    dialogs().answerInput(std::nullopt);
    window()->mn_akimtrhesapla->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
}

TEST(Form51, ConverterMenuAndReturn) {
    Form51* f = window();
    wh::checkConverterMenu({{f->mn_guc, 5}}, f->Command5);
    EXPECT_FALSE(f->isVisible());
}

TEST(Form51, OpensFromTheMainMenuAndReturns) {
    ui::Form* f = wh::openFromMainMenu("Command22", "Form51");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    ui::press(wh::buttonOf("Form51", "Command5"));
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
}

} // namespace
