#include "poles/Form58.h"
#include "shell/Form40.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>

namespace {

using testing_support::dialogs;

Form58* window() { return wh::openShown<Form58>(); }

void tick(Form58* f) {
    f->Timer1->tick();
    f->Timer2->tick();
}

QStringList concrete(Form58* f) {
    QStringList texts;
    for (QLineEdit* box : f->ConcreteBoxes)
        texts << box->text();
    return texts;
}

QStringList steel(Form58* f) {
    return {f->Text8->text(), f->Text9->text(), f->Text10->text(), f->Text11->text(), f->Text12->text()};
}

TEST(Form58, LoadDefaultsShowTheFirstPoles) {
    Form58* f = window();
    EXPECT_EQ(f->client()->size(), QSize(ui::tw(8040), ui::tw(4815)));
    EXPECT_TRUE(f->LengthOptions[0]->isChecked());
    EXPECT_EQ(f->LengthOptions[0]->text(), QStringLiteral("9.3"));
    EXPECT_EQ(f->Combo1->count(), 37);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("150"));
    EXPECT_TRUE(f->Option19->isChecked());
    EXPECT_TRUE(f->Option22->isChecked());
    EXPECT_TRUE(f->KindOptions[0]->isChecked());
    EXPECT_TRUE(f->OptionD[2]->isChecked());
    EXPECT_EQ(f->OptionD[2]->objectName(), QStringLiteral("OptionD(2)"));
    EXPECT_EQ(f->OptionD[21]->text(), QStringLiteral("K5\""));
    EXPECT_TRUE(f->Frame7->isHidden());
    tick(f);
    EXPECT_EQ(concrete(f), (QStringList{"135", "274.5", "560", "0.6", "1.2", "0", "0"}));
    EXPECT_EQ(steel(f), (QStringList{"300", "150", "9.64", "55 X 75", "150"}));
}

TEST(Form58, ConcretePolesByLengthAndForce) {
    Form58* f = window();
    struct Case {
        int length, force;
        QStringList shown;
    };
    const Case cases[] = {
        {2, 16, {"315", "480", "2260", "1.7", "1.5", "3.2", "4"}},
        {16, 31, {"360", "630", "9590", "2.8", "2", "5", "6"}},
        {3, 0, {"0", "0", "0", "0", "2", "0", "0"}},
        {16, 32, {"0", "0", "0", "0", "2", "0", "0"}},
        {3, 3, {"180", "360", "1190", "0.7", "2", "0", "0"}},
    };
    for (const Case& c : cases) {
        ui::press(f->LengthOptions[size_t(c.length)]);
        f->Combo1->setCurrentIndex(c.force);
        tick(f);
        EXPECT_EQ(concrete(f), c.shown) << c.length << " " << c.force;
    }
    // With no force chosen a new length changes only the depth.
    f->Combo1->setCurrentIndex(-1);
    ui::press(f->LengthOptions[0]);
    tick(f);
    EXPECT_EQ(concrete(f), (QStringList{"180", "360", "1190", "0.7", "1.2", "0", "0"}));
}

TEST(Form58, SteelNetworkPolesByTypeAndZone) {
    Form58* f = window();
    ui::press(f->OptionD[0]);
    ui::press(f->Option18);
    tick(f);
    EXPECT_EQ(steel(f), (QStringList{"200", "163", "9.29", "50 X 70", "140"}));
    ui::press(f->OptionD[19]);
    ui::press(f->Option20);
    tick(f);
    EXPECT_EQ(steel(f), (QStringList{"2004", "566", "11.83", "120", "230"}));
    ui::press(f->OptionD[12]);
    ui::press(f->Option18);
    tick(f);
    EXPECT_EQ(f->Text10->text(), QStringLiteral("10.4"));
    ui::press(f->OptionD[13]);
    ui::press(f->Option20);
    tick(f);
    EXPECT_EQ(f->Text9->text(), QStringLiteral("230"));
}

TEST(Form58, TransformerPolesWithTheirFoundationDrawings) {
    Form58* f = window();
    ui::press(f->Option23);
    tick(f);
    EXPECT_FALSE(f->Image1->isHidden());
    EXPECT_TRUE(f->Image2->isHidden());
    EXPECT_EQ(f->Image1->size(), QSize(208, 249));
    EXPECT_EQ(f->Text13->text(), QStringLiteral("130"));
    EXPECT_EQ(f->Text13->x(), ui::tw(5840));
    EXPECT_EQ(f->Text14->x(), ui::tw(7250));
    EXPECT_EQ(f->Text14->text(), QStringLiteral("210"));
    EXPECT_EQ(wh::shownAmong(f, {"Text15", "Text16", "Text17", "Text18", "Label28", "Label31", "Text8", "Frame5", "Frame4"}),
              QSet<QString>());
    EXPECT_EQ(steel(f).mid(1), (QStringList{"787", "13.5", "1500", "160"}));
    EXPECT_EQ(f->Label21->text(), QStringLiteral("Direk Tepe Kuvveti"));
    EXPECT_EQ(f->Label18->text(), QStringLiteral("kVA"));

    ui::press(f->KindOptions[7]);
    tick(f);
    EXPECT_TRUE(f->Image1->isHidden());
    EXPECT_FALSE(f->Image2->isHidden());
    EXPECT_EQ(f->Text13->text(), QStringLiteral("290"));
    EXPECT_EQ(f->Text13->x(), ui::tw(5310));
    EXPECT_EQ(f->Text14->x(), ui::tw(7350));
    EXPECT_EQ(f->Text15->text(), QStringLiteral("220"));
    EXPECT_EQ((QStringList{f->Text16->text(), f->Text17->text(), f->Text18->text()}),
              (QStringList{"160", "50", "35"}));
    EXPECT_EQ(wh::shownAmong(f, {"Text15", "Text16", "Text17", "Text18", "Label28", "Label31"}).size(), 6);
    EXPECT_EQ(steel(f).mid(1), (QStringList{"1227", "13.5", "5000", "400"}));

    // Back to a network pole: pictures and boxes hidden, its row returns.
    ui::press(f->Option22);
    tick(f);
    EXPECT_TRUE(f->Image2->isHidden());
    EXPECT_TRUE(f->Text15->isHidden());
    EXPECT_EQ(steel(f), (QStringList{"300", "150", "9.64", "55 X 75", "150"}));
    EXPECT_EQ(f->Label21->text(), QStringLiteral("Direk Temel Genişliği"));
    EXPECT_EQ(f->Label20->text(), QStringLiteral("cm"));
}

// Where an option's circle stands in its frame.
QRect circleOf(const QRadioButton* option) {
    QStyleOptionButton opt;
    opt.initFrom(option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option).translated(option->pos());
}

// Every frame's first option has its circle 120 twips (8 px) inside the
// frame's left edge line, 7 px clear of it; the steel types' row keeps the
// same room at its right end. Before, "6,5U" stood at 45 twips (3 px): 2 px
// from the line.
TEST(Form58, EveryFramesOptionsKeepTheirRoomFromItsEdges) {
    Form58* f = window();
    for (QRadioButton* first : {f->LengthOptions[0], f->Option22, f->Option18, f->OptionD[0], f->KindOptions[0]}) {
        SCOPED_TRACE(first->text().toStdString());
        EXPECT_EQ(circleOf(first).left(), ui::tw(120));
    }
    // The last caption of each row ends 120 twips before the frame's right edge.
    for (QRadioButton* last : {f->OptionD[11], f->OptionD[21]})
        EXPECT_EQ(f->Frame5->width() - (last->geometry().right() + 1), ui::tw(120)) << last->text().toStdString();
}

// The width box under the one-block foundation ends where the frame's other
// controls end, "Not" and the last result row (3420 + 495 = 3600 + 315 = 3915
// twips, 261 px): 3 px clear of the frame's bottom line, the row 264 of its
// 3975 twips (265 px). Before, at 3585 + 360 = 3945 twips (263 px), it stood
// 1 px from the line.
TEST(Form58, TheBottomWidthBoxEndsWithTheFramesOtherControls) {
    Form58* f = window();
    ui::press(f->Option23);
    tick(f);
    ASSERT_EQ(f->Text13->text(), QStringLiteral("130"));
    EXPECT_EQ(f->Text13->geometry().bottom(), f->Command3->geometry().bottom());
    EXPECT_EQ(f->Text13->geometry().bottom(), f->Text12->geometry().bottom());
    EXPECT_EQ(f->Frame2->height() - 1 - (f->Text13->geometry().bottom() + 1), 3);
    EXPECT_EQ(f->Label26->y() - f->Text13->y(), ui::tw(45));  // "cm" level with the box's text
}

// The dimension boxes and their units of the six two-block drawings (T25 to
// GT50) keep 2 px or more clear of the steel frame's lines: its top line runs
// through the middle of the window font's height, the others along its edges.
// Before, the top width box's border lay on the top line and the "210" box
// ended on the right line.
TEST(Form58, TwoBlockDrawingsKeepTheirBoxesClearOfTheFramesLines) {
    Form58* f = window();
    ui::press(f->Option23);
    const ui::Frame* frame = static_cast<ui::Frame*>(f->Frame2);
    const int top = frame->topEdge(), right = frame->width() - 1, bottom = frame->height() - 1;
    for (int kind = 2; kind < 8; ++kind) {
        ui::press(f->KindOptions[size_t(kind)]);
        tick(f);
        SCOPED_TRACE(f->KindOptions[size_t(kind)]->text().toStdString());
        ASSERT_FALSE(f->Image2->isHidden());
        for (QWidget* w : std::initializer_list<QWidget*>{f->Text13, f->Text14, f->Text15, f->Text16, f->Text17,
                                                          f->Text18, f->Label26, f->Label27, f->Label28, f->Label29,
                                                          f->Label30, f->Label31}) {
            ASSERT_FALSE(w->isHidden()) << w->objectName().toStdString();
            const QRect r = w->geometry();
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_GE(r.top() - top - 1, 2);
            EXPECT_GE(r.left() - 1, 2);
            EXPECT_GE(right - r.right() - 1, 2);
            EXPECT_GE(bottom - r.bottom() - 1, 2);
        }
    }
}

// A tick that changes nothing writes nothing, in the transformer-pole mode
// too, where the steel row and the kind's row share the boxes.
TEST(Form58, AnUnchangedTickWritesNothing) {
    Form58* f = window();
    for (QRadioButton* mode : {f->Option22, f->Option23}) {
        ui::press(mode);
        tick(f);
        int writes = 0;
        QList<QMetaObject::Connection> watching;
        for (QLineEdit* box : {f->Text8, f->Text9, f->Text10, f->Text11, f->Text12})
            watching << QObject::connect(box, &QLineEdit::textChanged, [&writes] { ++writes; });
        tick(f);
        for (const auto& c : watching)
            QObject::disconnect(c);
        EXPECT_EQ(writes, 0) << mode->objectName().toStdString();
    }
}

TEST(Form58, ConcretePresetTakesLengthAndForceFromTheName) {
    Form58* f = ui::form<Form58>();
    struct Case {
        bool common;
        const char* name;
        int length;
        const char* force;
    };
    const Case cases[] = {
        {false, "9,3/30", 0, "3000"}, {true, "11/2", 2, "200"}, {true, "11/15", 2, "1500"},
        {false, "9,3/2", 0, "200"},   {true, "", 2, "200"},     // an empty name keeps the last force
    };
    for (const Case& c : cases) {
        f->PresetConcrete(!c.common, c.common, QString::fromUtf8(c.name));
        EXPECT_TRUE(f->LengthOptions[size_t(c.length)]->isChecked()) << c.name;
        EXPECT_EQ(f->Combo1->currentText(), QString::fromLatin1(c.force)) << c.name;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Beton Direk Bilgi Cetveli"));
        EXPECT_FALSE(f->Frame1->isHidden());
        EXPECT_TRUE(f->Frame2->isHidden());
    }
}

TEST(Form58, SteelPresetTakesZoneAndType) {
    Form58* f = ui::form<Form58>();
    f->showWindow();
    ui::press(f->Option23);
    f->PresetSteel(4, QStringLiteral("K5\""));
    EXPECT_TRUE(f->Option21->isChecked());
    EXPECT_TRUE(f->OptionD[21]->isChecked());
    EXPECT_TRUE(f->Option22->isChecked());
    EXPECT_FALSE(f->Frame5->isHidden());
    EXPECT_TRUE(f->Frame7->isHidden());
    EXPECT_EQ(f->Label19->text(), QStringLiteral("Direk Temel Derinliği"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Demir Direk Bilgi Cetveli"));
    f->PresetSteel(2, QStringLiteral("K5"));
    EXPECT_TRUE(f->OptionD[11]->isChecked());
    f->PresetSteel(2, QString());
    EXPECT_TRUE(f->OptionD[11]->isChecked());
    f->PresetSteel(2, QStringLiteral("8I"));
    EXPECT_TRUE(f->OptionD[2]->isChecked());
    // "Bu Bölümü Kapat" hides the tables only.
    EXPECT_FALSE(f->Command2->isHidden());
    EXPECT_TRUE(f->Command1->isHidden());
    ui::press(f->Command2);
    EXPECT_FALSE(f->isVisible());
}

TEST(Form58, OpensFromTheSubmenuInBothModesAndReturns) {
    for (const char* button : {"Command12", "Command13"}) {
        auto* menu = static_cast<Form40*>(wh::openFromMainMenu("Command17", "Form40"));
        ui::press(wh::buttonOf("Form40", button));
        auto* f = ui::form<Form58>();
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(menu->isVisible());
        EXPECT_FALSE(f->Command1->isHidden());
        EXPECT_TRUE(f->Command2->isHidden());
        ui::press(f->Command1);
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(ui::form("Form1")->isVisible());
    }
}

TEST(Form58, NotesNameTheSources) {
    Form58* f = window();
    dialogs().answerMessage(ui::MsgAnswer::Ok);
    ui::press(f->Command3);
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("Veriler Bu Konuda İller Bankasının Hazırladığı Kitapçık'tan Alınmıştır..."));
    dialogs().answerMessage(ui::MsgAnswer::Ok);
    ui::press(f->Command4);
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Veriler Bu Konuda Üretim Yapan Firmadan")));
}

}  // namespace
