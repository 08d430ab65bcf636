#include "converters/Form10.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace wh;

namespace {

Form10* loaded() {
    auto* f = ui::form<Form10>();
    f->Timer1->tick();
    return f;
}

} // namespace

TEST(Form10, LoadDefaultsAndFirstTick) {
    auto* f = loaded();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Elektrik Ve Elektronikte Kullanılan Kavramlar Arası Dönüşüm"));
    const QStringList captions = {"Direnç Kavramları Arası Dönüşüm", "Kondansatör Kavramları Arası Dönüşüm",
                                  "Bobin Kavramları Arası Dönüşüm",  "Akım Kavramları Arası Dönüşüm",
                                  "Gerilim Kavramları Arası Dönüşüm", "Güç Kavramları Arası Dönüşüm"};
    ASSERT_EQ(f->SSTab1->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f->SSTab1->tabText(i), captions[i]);
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    for (QRadioButton* o : {f->Option1, f->Option5, f->Option9, f->Option12, f->Option16, f->Option20, f->Option22})
        EXPECT_TRUE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_FALSE(f->Command1->isHidden());
    EXPECT_FALSE(f->Command3->isHidden());
    EXPECT_TRUE(f->Command2->isHidden());
    EXPECT_EQ(f->Command3->toolTip(), QStringLiteral("Uzunluk,Alan,Hacim,Ağırlık,Enerji Çevirimleri"));
    EXPECT_EQ(f->Option23->toolTip(), QStringLiteral("Görünür Güç"));
    EXPECT_TRUE(f->Text1->toolTip().startsWith(QStringLiteral("Elektrik Akımına Gösterilen Zorluktur.")));

    auto* timer = f->findChild<ui::PollingTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isEnabled());
    EXPECT_EQ(timer->interval(), 10);

    EXPECT_EQ(texts({f->Text2, f->Text3, f->Text4, f->Text28, f->Text29}), QStringList({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("OHM"));
    EXPECT_EQ(texts({f->Text6, f->Text7, f->Text8, f->Text9}), QStringList({"1E-06", "1", "1000", "1000000"}));
    EXPECT_EQ(f->Label3->text(), QStringLiteral("MİKRO FARAD"));
    EXPECT_EQ(texts({f->Text15, f->Text16, f->Text17, f->Text18}), QStringList({"0.001", "1", "1000", "1000000"}));
    EXPECT_EQ(f->Label7->text(), QStringLiteral("WATT"));
    EXPECT_EQ(f->Option18->text(), QStringLiteral("MEGA WATT"));
}

TEST(Form10, TypedValueInTheChosenUnit) {
    auto* f = loaded();
    type(f->Text1, "4.7");
    ui::press(f->Option2);
    f->Timer1->tick();
    EXPECT_EQ(f->Label2->text(), QStringLiteral("KİLO OHM"));
    EXPECT_EQ(texts({f->Text2, f->Text3, f->Text4, f->Text28, f->Text29}),
              QStringList({"0.0047", "4.7", "4700", "4700000", "4700000000"}));

    type(f->Text5, "100");
    ui::press(f->Option6);
    f->Timer1->tick();
    EXPECT_EQ(texts({f->Text6, f->Text7, f->Text8, f->Text9}), QStringList({"1E-07", "0.1", "100", "100000"}));

    // The key filter turns "," into "."; the chosen row shows the text as typed.
    type(f->Text19, "5,");
    EXPECT_EQ(f->Text19->text(), QStringLiteral("5."));
    f->Timer1->tick();
    EXPECT_EQ(texts({f->Text20, f->Text21, f->Text22}), QStringList({"0.005", "5.", "5000"}));

    // Another unit takes the same number at the next tick, without a button.
    ui::press(f->Option15);
    f->Timer1->tick();
    EXPECT_EQ(texts({f->Text20, f->Text21, f->Text22}), QStringList({"5.", "5000", "5000000"}));
    EXPECT_EQ(f->Label6->text(), QStringLiteral("KİLO VOLT"));
}

// An empty or unreadable input empties its tab's conversions, so that no
// conversion of an earlier value stands beside it; the next number converts
// as before. The chosen-unit label waits for a number. 3 µΩ = 3 × 10⁻⁶ Ω:
// 3 × 10⁻¹² MΩ, 3 × 10⁻⁹ kΩ, 3 × 10⁻⁶ Ω, 3 × 10⁻³ mΩ and the 3 as typed.
TEST(Form10, EmptyOrUnreadableInputEmptiesThatTab) {
    const QStringList three = {"3E-12", "3E-09", "3E-06", "0.003", "3"};
    const QStringList none = {"", "", "", "", ""};
    const struct {
        QRadioButton* Form10::*unit;
        const char* input;
        bool pasted;  // past the key filter
        QStringList shown;
        const char* label;
    } steps[] = {
        {&Form10::Option26, "3", false, three, "MİKRO OHM"},
        {&Form10::Option26, "", false, none, "MİKRO OHM"},
        {&Form10::Option3, "", false, none, "MİKRO OHM"},
        {&Form10::Option3, ".", false, none, "MİKRO OHM"},
        {&Form10::Option3, "12abc", true, none, "MİKRO OHM"},
        {&Form10::Option26, "3", false, three, "MİKRO OHM"},
        // 3 MΩ: 3 × 10³ kΩ, 3 × 10⁶ Ω, 3 × 10⁹ mΩ, 3 × 10¹² µΩ.
        {&Form10::Option3, "3", false, {"3", "3000", "3000000", "3000000000", "3000000000000"}, "MEGA OHM"},
    };
    auto* f = loaded();
    type(f->Text5, "2");
    for (const auto& s : steps) {
        SCOPED_TRACE(s.input);
        ui::press(f->*s.unit);
        if (s.pasted)
            f->Text1->setText(QString::fromLatin1(s.input));
        else
            type(f->Text1, s.input);
        f->Timer1->tick();
        EXPECT_EQ(texts({f->Text2, f->Text3, f->Text4, f->Text28, f->Text29}), s.shown);
        EXPECT_EQ(f->Label2->text(), QString::fromUtf8(s.label));
        EXPECT_EQ(f->Text7->text(), QStringLiteral("2"));  // the other tabs go on
    }
    // An idle tick beside an empty box writes nothing.
    type(f->Text1, "");
    f->Timer1->tick();
    QSignalSpy written(f->Text2, &QLineEdit::textChanged);
    f->Timer1->tick();
    EXPECT_EQ(written.count(), 0);
}

// Text that reads as no number, typed over a shown value as a user does
// (all selected, then the key), empties the conversions of that value: 3 µΩ
// showed 3E-12, 3E-09, 3E-06, 0.003 and 3, and "." is none of them.
TEST(Form10, UnreadableTextTypedOverAShownValueEmptiesItsConversions) {
    auto* f = loaded();
    ui::press(f->Option26);
    type(f->Text1, "3");
    f->Timer1->tick();
    const QList<QLineEdit*> conversions = {f->Text2, f->Text3, f->Text4, f->Text28, f->Text29};
    ASSERT_EQ(texts(conversions), QStringList({"3E-12", "3E-09", "3E-06", "0.003", "3"}));
    typeOver(f->Text1, ".");
    ASSERT_EQ(f->Text1->text(), QStringLiteral("."));
    f->Timer1->tick();
    EXPECT_EQ(texts(conversions), QStringList({"", "", "", "", ""}));
}

TEST(Form10, TickWithUnchangedInputsWritesNothing) {
    auto* f = loaded();
    QList<QSignalSpy*> spies;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box->isReadOnly())
            spies << new QSignalSpy(box, &QLineEdit::textChanged);
    ASSERT_EQ(spies.size(), 23);
    f->Timer1->tick();
    f->Timer1->tick();
    for (QSignalSpy* s : spies) {
        EXPECT_EQ(s->count(), 0);
        delete s;
    }
}

TEST(Form10, PowerKindRelabelsTheUnitsOnly) {
    auto* f = loaded();
    ui::press(f->Option23);
    EXPECT_EQ(f->Option18->text(), QStringLiteral("MEGA VOLT-AMPER"));
    EXPECT_EQ(f->Option21->text(), QStringLiteral("MİLİ VOLT-AMPER"));
    f->Timer1->tick();
    EXPECT_EQ(f->Label7->text(), QStringLiteral("VOLT-AMPER"));
    EXPECT_TRUE(f->Option20->isChecked());
    EXPECT_EQ(texts({f->Text24, f->Text25, f->Text26, f->Text27}), QStringList({"1E-06", "0.001", "1", "1000"}));
    ui::press(f->Option24);
    f->Timer1->tick();
    EXPECT_EQ(f->Option19->text(), QStringLiteral("KİLO VOLT-AMPER-REAKTİF"));
    EXPECT_EQ(f->Label7->text(), QStringLiteral("VOLT-AMPER-REAKTİF"));
}
