/*
 * Tests the Form45 flat calculator and its hand-off into Form44. List1 opens with three preset
 * appliances totalling 7000 W in Text4. Command1 adds the power in Text2 times the count in Text3
 * to the list and the total, Command4 clears, and Command5 writes the report. Command2 closes the
 * window and writes "Daire" and the shown total into Form44's Text2 and Text1 once the list has
 * been built. The tests check the sums, the refusals and that a total typed over is not mistaken
 * for the list's own sum.
 */
#include "installation/Form44.h"
#include "installation/Form45.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/report.h"

namespace {

using testing_support::dialogs;

// Opens Form45 already shown.
Form45* window() { return wh::openShown<Form45>(); }

// Gathers the item texts of the given list in order, so a whole list can be compared at once.
QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The three presets add up to 2500 + 2500 + 2000 = 7000 W, the starting total.
const QStringList kPresets = {
    QStringLiteral("Çamaşır Makinası İsimli Almacın Gücü 2500 Watt ve 1 Adet Kullanılarak Toplam Güç 2500 Watt'tır."),
    QStringLiteral("Bulaşık Makinası İsimli Almacın Gücü 2500 Watt ve 1 Adet Kullanılarak Toplam Güç 2500 Watt'tır."),
    QStringLiteral("Elektrikli Fırın / Ocak İsimli Almacın Gücü 2000 Watt ve 1 Adet Kullanılarak Toplam Güç 2000 "
                   "Watt'tır."),
};

TEST(Form45, LoadStateAndHandOffOfTheFreshFlat) {
    Form44* schedule = wh::openShown<Form44>();
    schedule->mn_Daire->trigger();
    Form45* f = ui::form<Form45>();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Daire Kurulu Gücü Hesaplama Bölümü"));
    EXPECT_EQ(items(f->List1), kPresets);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("7000"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("1"));
    // The report is disabled on load and opens up only after an appliance has been added.
    EXPECT_FALSE(f->Command5->isEnabled());
    ui::press(f->Command2);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(schedule->Text2->text(), QStringLiteral("Daire"));
    EXPECT_EQ(schedule->Text1->text(), QStringLiteral("7000"));
    // The schedule takes it like a typed flat.
    ui::press(schedule->Command1);
    // Form44 starts at class "1 - 2", and 7000 W is below 8000 W, so the demand is 0.6 x 7000 =
    // 4200 W.
    EXPECT_EQ(schedule->Text5->text(), QStringLiteral("4200"));
}

// The total, and the flat's power handed to the schedule, are shown from
// their first digit, as every result box is.
TEST(Form45, TotalShowsItsFirstDigit) {
    Form44* schedule = wh::openShown<Form44>();
    schedule->mn_Daire->trigger();
    Form45* f = ui::form<Form45>();
    EXPECT_EQ(f->Text4->cursorPosition(), 0);  // the preset total
    f->Text1->setText(QStringLiteral("Fırın"));
    wh::type(f->Text2, "123456789012.5");
    wh::type(f->Text3, "3");
    ui::press(f->Command1);
    // 123456789012.5 x 3 = 370370367037.5, plus the 7000 W of presets, gives 370370374037.5.
    ASSERT_EQ(f->Text4->text(), QStringLiteral("370370374037.5"));
    EXPECT_EQ(f->Text4->cursorPosition(), 0);
    ui::press(f->Command2);
    EXPECT_EQ(schedule->Text1->text(), QStringLiteral("370370374037.5"));
    // The value handed to Form44 is also shown from its first digit.
    EXPECT_EQ(schedule->Text1->cursorPosition(), 0);
}

TEST(Form45, AddingAnApplianceAndTheReport) {
    Form45* f = window();
    f->Text1->setText(QStringLiteral("Lamba"));
    wh::type(f->Text2, "60");
    wh::type(f->Text3, "5");
    ui::press(f->Command1);
    const QString lamp =
        QStringLiteral("Lamba İsimli Almacın Gücü 60 Watt ve 5 Adet Kullanılarak Toplam Güç 300 Watt'tır.");
    EXPECT_EQ(items(f->List1), kPresets + QStringList{lamp});
    // 60 W x 5 = 300 W is added to the 7000 W of presets. The count goes back to 1, and the name
    // and power boxes are emptied.
    EXPECT_EQ(f->Text4->text(), QStringLiteral("7300"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Text1->text(), QString());
    EXPECT_EQ(f->Text2->text(), QString());
    ASSERT_TRUE(f->Command5->isEnabled());

    // The charset is set back right after the press, so later tests write their reports in the
    // default charset.
    ui::setReportCharset("ISO-8859-9");
    const QString path = testing_support::tempDir() + QStringLiteral("/daire.txt");
    dialogs().answerSave(path);
    ui::press(f->Command5);
    ui::setReportCharset("");
    EXPECT_EQ(dialogs().last().fileName, QStringLiteral("Daire Kurulu Gücü Hesaplama"));
    // The report lists the presets and then the added appliance in list order, followed by the
    // total.
    std::vector<std::string> lines{"Daire Kurulu Gücü Hesaplama:", "", "Yükleme Cetveli:"};
    for (const QString& i : kPresets + QStringList{lamp})
        lines.push_back(i.toStdString());
    lines.push_back("");
    lines.push_back("Toplam Kurulu Güç: 7300 Watt");
    EXPECT_EQ(wh::readBytes(path), wh::turkishBytes(lines));
}

// A total typed over is not the sum of the list: the report waits for the
// next appliance, which adds to the list's own sum (7000 W of presets +
// 60 W x 5 = 7300 W, + 100 W x 2 = 7500 W), not to the typed 9999. Closing
// still hands over what the box shows.
TEST(Form45, ATotalTypedOverDisablesTheReportUntilTheNextAppliance) {
    Form44* schedule = wh::openShown<Form44>();
    Form45* f = window();
    // No name is typed, so an appliance without a name is accepted.
    auto addAppliance = [f](const char* power, const char* count) {
        wh::type(f->Text2, power);
        wh::type(f->Text3, count);
        ui::press(f->Command1);
    };
    addAppliance("60", "5");
    ASSERT_EQ(f->Text4->text(), QStringLiteral("7300"));
    ASSERT_TRUE(f->Command5->isEnabled());
    wh::typeOver(f->Text4, "9999");
    EXPECT_FALSE(f->Command5->isEnabled());
    addAppliance("100", "2");
    EXPECT_EQ(f->Text4->text(), QStringLiteral("7500"));
    EXPECT_TRUE(f->Command5->isEnabled());
    wh::typeOver(f->Text4, "9999");
    EXPECT_FALSE(f->Command5->isEnabled());
    ui::press(f->Command2);
    EXPECT_EQ(schedule->Text2->text(), QStringLiteral("Daire"));
    // Closing hands over the typed 9999 as it stands, not the list's sum.
    EXPECT_EQ(schedule->Text1->text(), QStringLiteral("9999"));
}

// A failed entry adds no item and leaves the total as it was.
TEST(Form45, FailedEntryAddsNothing) {
    const struct {
        const char* power;
        const char* count;
        bool countRed;
    } cases[] = {{"60", "", true}, {"", "2", false}, {".", "2", false}};
    for (const auto& c : cases) {
        ui::Registry::reset();
        dialogs().reset();
        Form45* f = window();
        wh::type(f->Text2, c.power);
        wh::type(f->Text3, c.count);
        bool red = false;
        dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(f->Text3); };
        ui::press(f->Command1);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERLERİ GİRİNİZ..."));
        EXPECT_EQ(red, c.countRed);
        // The three presets and their 7000 W stay, and the report stays disabled.
        EXPECT_EQ(f->List1->count(), 3);
        EXPECT_EQ(f->Text4->text(), QStringLiteral("7000"));
        EXPECT_FALSE(f->Command5->isEnabled());
    }
}

TEST(Form45, ClearThenCloseHandsNothingOver) {
    Form44* schedule = wh::openShown<Form44>();
    // Text1 is set in advance, so the test can see whether closing overwrote it.
    schedule->Text1->setText(QStringLiteral("123"));
    Form45* f = window();
    ui::press(f->Command4);
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_EQ(f->Text4->text(), QString());
    // Command4 empties the list and the total and sets flatTotal to 0.
    EXPECT_EQ(f->flatTotal, 0);
    ui::press(f->Command2);
    EXPECT_FALSE(f->isVisible());
    // With nothing added after the clear, closing leaves the schedule's inputs as they were.
    EXPECT_EQ(schedule->Text1->text(), QStringLiteral("123"));
    EXPECT_EQ(schedule->Text2->text(), QString());
}

TEST(Form45, Note) {
    ui::press(window()->Command3);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("BİLGİ"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Aydınlatmada Kullanılan Ampul v.s. bilinmiyor ise: 60 Watt Olarak "
                                                    "Ekleyebilirsiniz\nPrizleri: 300 Watt\n\nÖzel Linyeler:\nÇamaşır "
                                                    "Makinası: 2500 Watt\nBulaşık Makinası: 2500 Watt\nElektrikli "
                                                    "Fırın / Ocak: 2000 Watt"));
}

} // namespace
