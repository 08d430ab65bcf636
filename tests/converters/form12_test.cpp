#include "converters/Form12.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace wh;

namespace {

Form12* loaded() {
    auto* f = ui::form<Form12>();
    for (ui::PollingTimer* t : f->findChildren<ui::PollingTimer*>())
        t->tick();
    return f;
}

} // namespace

TEST(Form12, LoadDefaultsAndFirstTicks) {
    auto* f = loaded();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Birim'ler Arası Çeviri"));
    const QStringList captions = {"Uzunluk Ölçüleri Çevirsi", "Alan Ölçüleri Çevirisi", "Hacim Ölçüleri Çevirisi",
                                  "Ağırlık Ölçüleri Çevirisi", "Enerji Birimleri Çevirisi", "Manyetik Akı Yoğunluğu",
                                  "Manyetik Akı"};
    ASSERT_EQ(f->SSTab1->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f->SSTab1->tabText(i), captions[i]);
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f->Command2->isHidden());
    EXPECT_FALSE(f->Command1->isHidden());
    EXPECT_FALSE(f->Command3->isHidden());
    QStringList timers;
    for (const char* name : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer8"}) {
        auto* t = f->findChild<ui::PollingTimer*>(QString::fromLatin1(name));
        ASSERT_TRUE(t) << name;
        EXPECT_TRUE(t->isEnabled());
        EXPECT_EQ(t->interval(), 10);
    }

    EXPECT_EQ(f->Text1->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->LengthOptions[0]->isChecked());
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Nanometre(nm)"));
    for (QLineEdit* b : f->LengthResults)
        EXPECT_EQ(b->text(), QStringLiteral("0"));

    EXPECT_EQ(f->Text14->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->AreaOptions[0]->isChecked());
    EXPECT_EQ(f->Label8->text(), QStringLiteral("MilimetreKare(mm²)"));
    EXPECT_EQ(f->AreaResults[4]->text(), QStringLiteral("0.001550003"));

    EXPECT_EQ(f->Label10->text(), QStringLiteral("SantimetreKüp(cm³)"));
    EXPECT_EQ(f->VolumeResults[3]->text(), QStringLiteral("3.531467E-05"));
    EXPECT_EQ(f->Label15->text(), QStringLiteral("MikroGram(µg)"));
    EXPECT_EQ(texts(f->MassResults), QStringList({"1", "0.001", "1E-06", "1E-09", "1E-12"}));
    EXPECT_EQ(f->Label22->text(), QStringLiteral(" Watt·Saat"));
    EXPECT_EQ(f->EnergyResults[5]->text(), QStringLiteral("859.8452"));

    EXPECT_EQ(f->Label24->text(), QStringLiteral("Manyetik Akının Weber Cinsinden Değerini Giriniz"));
    EXPECT_EQ(f->Label23->text(), QStringLiteral("Manyetik Akının Maxwell Cinsinden Değeri"));
    EXPECT_EQ(f->Text53->text(), QStringLiteral("100000000"));
    EXPECT_EQ(f->Label26->text(), QStringLiteral("Manyetik Akının Yoğunluğunun Tesla Cinsinden Değerini Giriniz"));
    EXPECT_EQ(f->Text55->text(), QStringLiteral("10000"));
    EXPECT_EQ(f->Text54->toolTip(), QStringLiteral("Bir Mıknatısın Kuvvet Çizgileri Sayısına denir..."));
}

TEST(Form12, DekametreRowIsCaptionedDam) {
    auto* f = loaded();
    EXPECT_EQ(f->LengthOptions[5]->text(), QStringLiteral("Dekametre(dam)"));
    type(f->Text1, "1");
    ui::press(f->LengthOptions[5]);
    f->Timer1->tick();
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Dekametre(dam)"));
    EXPECT_EQ(f->LengthResults[4]->text(), QStringLiteral("10"));  // metres
}

TEST(Form12, LengthTabThroughTheControls) {
    auto* f = loaded();
    type(f->Text1, "1");
    ui::press(f->LengthOptions[4]);  // metre
    f->Timer1->tick();
    EXPECT_EQ(texts(f->LengthResults), QStringList({"1000000000", "1000000", "1000", "100", "1", "0.1", "0.01",
                                                    "0.001", "39.36996", "3.28083", "1.09361", "0.0006213712"}));
    type(f->Text1, "007");
    f->Timer1->tick();
    EXPECT_EQ(f->LengthResults[4]->text(), QStringLiteral("007"));
    EXPECT_EQ(f->LengthResults[2]->text(), QStringLiteral("7000"));

    // "," and "-" become "."; a second "." is refused.
    f->Text1->clear();
    QTest::keyClicks(f->Text1, "1,5-");
    EXPECT_EQ(f->Text1->text(), QStringLiteral("1.5"));
}

// The energy units are watt-hours and horsepower-hours (power times time):
// each option and, once chosen, the chosen-unit label say so.
TEST(Form12, EnergyUnitsAreNamedAsProducts) {
    const struct {
        int row;
        const char* caption;
    } cases[] = {{0, " Watt·Saat"}, {1, "KiloWatt·Saat"}, {2, "MegaWatt·Saat"}, {3, "At Gücü·Saat"}, {4, "Joule"}};
    auto* f = loaded();
    type(f->Text44, "1");
    for (const auto& c : cases) {
        EXPECT_EQ(f->EnergyOptions[c.row]->text(), QString::fromUtf8(c.caption));
        ui::press(f->EnergyOptions[c.row]);
        f->Timer5->tick();
        EXPECT_EQ(f->Label22->text(), QString::fromUtf8(c.caption));
    }
}

// An empty or unreadable input empties its tab's conversions, so that no
// conversion of an earlier value stands beside it; the next number converts
// as before. The chosen-unit label waits for a number. 3 g = 3 × 10⁶ µg,
// 3 × 10³ mg, the 3 as typed, 3 × 10⁻³ kg and 3 × 10⁻⁶ Mg.
TEST(Form12, EmptyOrUnreadableInputEmptiesThatTab) {
    const QStringList three = {"3000000", "3000", "3", "0.003", "3E-06"};
    const QStringList none = {"", "", "", "", ""};
    const struct {
        int unit;
        const char* input;
        bool pasted;  // past the key filter
        QStringList shown;
        const char* label;
    } steps[] = {
        {2, "3", false, three, "Gram(g)"},
        {2, "", false, none, "Gram(g)"},
        {3, "", false, none, "Gram(g)"},
        {3, ".", false, none, "Gram(g)"},
        {3, "7 grams", true, none, "Gram(g)"},
        {2, "3", false, three, "Gram(g)"},
        // 3 kg: 3 × 10⁹ µg, 3 × 10⁶ mg, 3 × 10³ g, 3 × 10⁻³ Mg.
        {3, "3", false, {"3000000000", "3000000", "3000", "3", "0.003"}, "KiloGram(kg)"},
    };
    auto* f = loaded();
    type(f->Text25, "2");
    for (const auto& s : steps) {
        SCOPED_TRACE(s.input);
        ui::press(f->MassOptions[s.unit]);
        if (s.pasted)
            f->Text36->setText(QString::fromLatin1(s.input));
        else
            type(f->Text36, s.input);
        for (ui::PollingTimer* t : f->findChildren<ui::PollingTimer*>())
            t->tick();
        EXPECT_EQ(texts(f->MassResults), s.shown);
        EXPECT_EQ(f->Label15->text(), QString::fromUtf8(s.label));
        EXPECT_EQ(f->VolumeResults[0]->text(), QStringLiteral("2"));  // the other tabs go on
    }
    // An idle tick beside an empty box writes nothing.
    type(f->Text36, "");
    f->Timer4->tick();
    QSignalSpy written(f->MassResults[0], &QLineEdit::textChanged);
    f->Timer4->tick();
    EXPECT_EQ(written.count(), 0);
}

// Text that reads as no number, typed over a shown value as a user does
// (all selected, then the key), empties the conversions of that value: 3 g
// showed 3000000 µg, 3000 mg, 3 g, 0.003 kg and 3E-06 Mg, and "." is none
// of them.
TEST(Form12, UnreadableTextTypedOverAShownValueEmptiesItsConversions) {
    auto* f = loaded();
    ui::press(f->MassOptions[2]);
    type(f->Text36, "3");
    f->Timer4->tick();
    ASSERT_EQ(texts(f->MassResults), QStringList({"3000000", "3000", "3", "0.003", "3E-06"}));
    typeOver(f->Text36, ".");
    ASSERT_EQ(f->Text36->text(), QStringLiteral("."));
    f->Timer4->tick();
    EXPECT_EQ(texts(f->MassResults), QStringList({"", "", "", "", ""}));
}

TEST(Form12, MagneticTabs) {
    auto* f = loaded();
    ui::press(f->Option79);
    f->Timer8->tick();
    EXPECT_EQ(f->Label24->text(), QStringLiteral("Manyetik Akının Maxwell Cinsinden Değerini Giriniz"));
    EXPECT_EQ(f->Label23->text(), QStringLiteral("Manyetik Akının Weber Cinsinden Değeri"));
    EXPECT_EQ(f->Text53->text(), QStringLiteral("1E-08"));

    ui::press(f->Option81);
    type(f->Text56, "7000");
    f->Timer8->tick();
    EXPECT_EQ(f->Text55->text(), QStringLiteral("0.7"));
    EXPECT_EQ(f->Label25->text(), QStringLiteral("Manyetik Akının Yoğunluğunun Tesla Cinsinden Değeri"));

    // An empty flux input empties its result, also when the other unit is
    // chosen, and keeps its captions; the density tab goes on converting.
    f->Text54->clear();
    ui::press(f->Option78);
    type(f->Text56, "1");
    f->Timer8->tick();
    EXPECT_EQ(f->Text53->text(), QString());
    EXPECT_EQ(f->Label23->text(), QStringLiteral("Manyetik Akının Weber Cinsinden Değeri"));
    EXPECT_EQ(f->Text55->text(), QStringLiteral("0.0001"));

    // The result boxes take typing; the next tick with an input overwrites them.
    f->Text55->setText(QStringLiteral("typed"));
    f->Timer8->tick();
    EXPECT_EQ(f->Text55->text(), QStringLiteral("0.0001"));
}

TEST(Form12, TickWithUnchangedInputsWritesNothing) {
    auto* f = loaded();
    QList<QSignalSpy*> spies;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        spies << new QSignalSpy(box, &QLineEdit::textChanged);
    for (ui::PollingTimer* t : f->findChildren<ui::PollingTimer*>())
        t->tick();
    for (QSignalSpy* s : spies) {
        EXPECT_EQ(s->count(), 0);
        delete s;
    }
}

TEST(Form12, CoordinateDistance) {
    auto& d = testing_support::dialogs();
    struct Case {
        QStringList answers;
        QString shown;
    };
    const Case cases[] = {
        {{"0", "0", "3", "4"}, "İki Koordinat Arası Mesafe 5 m'dir."},
        {{"0", "0", "0", "2,5"}, "İki Koordinat Arası Mesafe 2 m'dir."},
        {{"0", "0", "0", "2.5"}, "İki Koordinat Arası Mesafe 2 m'dir."},
        {{"1,5", "0", "-1.5", "-4"}, "İki Koordinat Arası Mesafe 5 m'dir."},
    };
    auto* f = loaded();
    for (const Case& c : cases) {
        d.reset();
        for (const QString& a : c.answers)
            d.answerInput(a);
        f->mn_KoordinatMesafe->trigger();
        ASSERT_EQ(d.boxes.size(), 5u);
        EXPECT_EQ(d.boxes[0].text, QStringLiteral("Birinci Koodinatın X Giriniz..."));
        EXPECT_EQ(d.boxes[3].text, QStringLiteral("İkinci Koodinatın Y Giriniz..."));
        EXPECT_EQ(d.last().text, c.shown);
        EXPECT_EQ(d.last().title, QStringLiteral("SONUÇ"));
        EXPECT_EQ(d.last().icon, ui::MsgIcon::Information);
    }
    // A cancelled first prompt still asks the other three, then warns.
    d.reset();
    d.answerInput(std::nullopt);
    for (const char* a : {"0", "3", "4"})
        d.answerInput(QString::fromLatin1(a));
    f->mn_KoordinatMesafe->trigger();
    ASSERT_EQ(d.boxes.size(), 5u);
    EXPECT_EQ(d.last().text, QStringLiteral("DEĞERİ GİRİNİZ"));
    EXPECT_EQ(d.last().title, QStringLiteral("UYARI"));
    EXPECT_EQ(d.last().icon, ui::MsgIcon::Exclamation);
}
