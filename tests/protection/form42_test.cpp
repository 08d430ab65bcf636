#include "protection/Form41.h"
#include "protection/Form42.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/colors.h"
#include "ui/picture_box.h"

namespace {

using testing_support::dialogs;

// The line window as the short-circuit window opens it.
Form42* started() {
    auto* f = wh::openShown<Form41>();
    wh::type(f->Text2, "34.5");
    wh::type(f->Text3, "100");
    ui::press(f->Command1);
    return ui::form<Form42>();
}

// The overhead line most tests add: 10 km, one line, R′ 1.0742 Ω/km of one
// conductor, so R = 1.0742·10/1 Ω per phase.
const QString kOneLineR = QStringLiteral("10.742");

void typeLine(Form42* g, const char* km, const char* r, const char* x) {
    wh::type(g->Text2, km);
    wh::type(g->Text1, r);
    wh::type(g->Text3, x);
}

TEST(Form42, LoadsWithOverheadConductors) {
    Form42* g = started();
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Enerji Nakil Hattı Ekleme Bölümü"));
    EXPECT_TRUE(g->Option1->isChecked());
    const char* conductors[] = {"3x SWALLOW (AWG 3)", "3x RAVEN (AWG 1/0)", "3x PIGEON (AWG 3/0)",
                                "3x PARTRIDGE (AWG 266)", "3x HAWK (AWG 477)"};
    ASSERT_EQ(g->Combo1->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g->Combo1->itemText(i), QString::fromLatin1(conductors[i]));
    EXPECT_EQ(g->Combo2->count(), 10);
    EXPECT_EQ(g->Combo2->currentText(), QStringLiteral("1"));
    EXPECT_EQ(g->Label1->text(), QStringLiteral("Çelik Özlü Alüminyum İletken Kesitini Seçiniz"));
    EXPECT_EQ(g->Label8->text(), QStringLiteral("XL"));
    EXPECT_FALSE(g->Image2->isHidden());
}

TEST(Form42, SwitchingLineTypeKeepsTheList) {
    Form42* g = started();
    typeLine(g, "10", "1.0742", "0.4");
    ui::press(g->Command1);
    ui::press(g->Option2);
    const char* sections[] = {"50", "70", "95", "120", "150", "185", "240"};
    ASSERT_EQ(g->Combo1->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(g->Combo1->itemText(i), QString::fromLatin1(sections[i]));
    EXPECT_EQ(g->Combo1->currentIndex(), 0);
    EXPECT_EQ(g->Label1->text(), QStringLiteral("Bakır İletkenli XLPE Kablo Kesitini Seçiniz"));
    EXPECT_EQ(g->Label3->text(), QStringLiteral("Kablonun Direncini Giriniz"));
    EXPECT_EQ(g->Label4->text(), QStringLiteral("RC"));
    EXPECT_EQ(g->Label7->text(), QStringLiteral("Kablonun Reaktansını Giriniz"));
    EXPECT_EQ(g->Label8->text(), QStringLiteral("LC  mH/km"));
    EXPECT_TRUE(g->Image2->isHidden());
    EXPECT_EQ(g->List1->count(), 1);
    EXPECT_EQ(ui::Txt(g->sumR()), kOneLineR);
}

TEST(Form42, LinesThatCannotBeAddedChangeNothing) {
    Form42* g = started();
    typeLine(g, "10", "1.0742", "0.4");
    ui::press(g->Command1);
    ASSERT_EQ(g->List1->count(), 1);
    // A half-filled line warns like an empty one: its empty boxes are painted, nothing changes.
    struct Missing { const char *km, *r, *x; QStringList red; };
    const Missing missing[] = {
        {"3", "", "", {"Text1", "Text3"}},
        {"3", "1", "", {"Text3"}},
        {"", "1", "0.4", {"Text2"}},
        {"", "", "", {"Text1", "Text2", "Text3"}},
    };
    for (const auto& m : missing) {
        SCOPED_TRACE(m.red.join(' ').toStdString());
        dialogs().reset();
        typeLine(g, m.km, m.r, m.x);
        const QStringList red = wh::redWhileWarned(g->Command1, {g->Text1, g->Text2, g->Text3});
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("Değerleri Giriniz"));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_EQ(red, m.red);
        EXPECT_EQ(g->List1->count(), 1);
        EXPECT_EQ(ui::Txt(g->sumR()), kOneLineR);
        EXPECT_EQ(wh::texts({g->Text2, g->Text1, g->Text3}), (QStringList{m.km, m.r, m.x}));
    }
    // An unreadable value or a carried voltage of 0 refuses the line and keeps everything.
    struct Case { const char* km; const char* voltage; };
    const Case cases[] = {{".", "34.5"}, {"4", "0"}, {"4", ""}};
    for (const auto& c : cases) {
        dialogs().reset();
        g->Label10->setText(QString::fromLatin1(c.voltage));
        typeLine(g, c.km, "1", "0.4");
        ui::press(g->Command1);
        ASSERT_EQ(dialogs().boxes.size(), 1u) << c.voltage;
        EXPECT_EQ(dialogs().last().text, QStringLiteral("Değerleri Giriniz"));
        EXPECT_EQ(g->List1->count(), 1);
        EXPECT_EQ(ui::Txt(g->sumR()), kOneLineR);
        EXPECT_EQ(g->Text2->text(), QString::fromLatin1(c.km));
        EXPECT_EQ(g->Text1->text(), QStringLiteral("1"));
    }
}

// Starting the list again while the line window is open keeps the lines
// not yet handed over, with the voltage the box now shows; once handed over
// (the window hidden), a start begins an empty list.
TEST(Form42, StartingAgainKeepsTheUnsentLines) {
    Form42* g = started();
    auto* f = ui::form<Form41>();
    typeLine(g, "10", "1.0742", "0.4");
    ui::press(g->Command1);
    wh::typeOver(f->Text2, "31.5");
    ui::press(f->Command1);
    EXPECT_TRUE(g->isVisible());
    ASSERT_EQ(g->List1->count(), 1);
    EXPECT_EQ(ui::Txt(g->sumR()), kOneLineR);
    EXPECT_EQ(g->Label10->text(), QStringLiteral("31.5"));
    ui::press(g->Command3);
    EXPECT_EQ(f->List1->count(), 1);
    EXPECT_EQ(f->Label13->text(), kOneLineR);
    ui::press(f->Command1);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->List1->count(), 0);
    EXPECT_EQ(g->sumR(), 0);
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_EQ(f->Label13->text(), QString());
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form42, EmptyListIsNotHandedOver) {
    Form42* g = started();
    auto* f = ui::form<Form41>();
    bool red = false;
    dialogs().whileOpen = [&](const testing_support::Box&) { red = wh::isRed(g->List1); };
    ui::press(g->Command3);
    dialogs().whileOpen = nullptr;
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Listeye Hat Eklenmedi..."));
    EXPECT_TRUE(red);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(f->Label13->text(), QString());
}

// A line of 1E-160 km with 1E-160 Ω/km adds 1E-320 Ω, below the smallest
// full-precision double (about 2.2E-308), which no window shows: handing the
// lines over ends in the window's warning, and nothing reaches the
// short-circuit window.
TEST(Form42, ASumBelowFullPrecisionIsNotHandedOver) {
    Form42* g = started();
    auto* f = ui::form<Form41>();
    const std::string tiny = "0." + std::string(159, '0') + "1";
    typeLine(g, tiny.c_str(), tiny.c_str(), "0.4");
    ui::press(g->Command1);
    ASSERT_EQ(g->List1->count(), 1);
    ASSERT_TRUE(dialogs().boxes.empty());
    ui::press(g->Command3);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Değerleri Giriniz"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->List1->count(), 1);
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_EQ(f->Label13->text(), QString());
    EXPECT_EQ(f->Label14->text(), QString());
}

TEST(Form42, ClearEmptiesListBoxesAndSums) {
    Form42* g = started();
    typeLine(g, "10", "1.0742", "0.4");
    ui::press(g->Command1);
    wh::type(g->Text2, "7");
    ui::press(g->Command4);
    EXPECT_EQ(g->List1->count(), 0);
    EXPECT_EQ(g->Text2->text(), QString());
    EXPECT_EQ(g->sumR(), 0);
    EXPECT_EQ(g->sumX(), 0);
}

} // namespace
