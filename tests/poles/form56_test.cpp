#include "poles/Form56.h"
#include "poles/Form58.h"
#include "shell/Form40.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/picture_box.h"
#include "ui/polling_timer.h"

#include <QFontMetrics>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>

namespace {

using testing_support::dialogs;

Form56* window() { return wh::openShown<Form56>(); }

void tick(Form56* f) {
    for (ui::PollingTimer* t : {f->Timer1, f->Timer2, f->Timer3, f->Timer4, f->Timer5})
        if (t->isTicking())
            t->tick();
}

// Lines 1..n on the given conductor positions; the other choices as they are.
void chooseLines(Form56* f, std::initializer_list<int> positions, std::initializer_list<int> angles = {}) {
    ui::press(std::array<QRadioButton*, 6>{f->Option1, f->Option2, f->Option3, f->Option4, f->Option5,
                                           f->Option6}[positions.size() - 1]);
    int k = 0;
    for (int p : positions)
        f->conductorLists()[size_t(k++)]->setCurrentIndex(p);
    k = 0;
    for (int a : angles)
        f->angleLists()[size_t(k++)]->setCurrentIndex(a - 1);
}

TEST(Form56, OpensWithOneLowVoltageLineAndNothingCalculated) {
    Form56* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Direk Hesaplama"));
    EXPECT_EQ(f->client()->size(), QSize(ui::tw(7680), ui::tw(10200)));
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option7->isChecked());
    EXPECT_TRUE(f->Option10->isChecked());
    EXPECT_TRUE(f->Option13->isChecked());
    EXPECT_TRUE(f->Frame4->isHidden());
    EXPECT_EQ(wh::shownAmong(f, {"Combo1", "Combo6", "Combo7", "Label1", "Label6", "Label7", "Combo12", "Combo13",
                                  "Label13", "Label14", "Label15", "Label17", "Text2", "Text3", "Text1", "Text4"}),
              (QSet<QString>{"Combo6", "Label6", "Text1", "Text4"}));
    for (QComboBox* list : f->conductorLists()) {
        EXPECT_EQ(list->count(), 27);
        EXPECT_EQ(list->currentText(), QStringLiteral("3xP+R/P"));
        EXPECT_FALSE(list->isEditable());
    }
    for (QComboBox* list : f->angleLists())
        EXPECT_EQ(list->count(), 360);
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("330"));
    EXPECT_EQ(f->Combo12->count(), 49);
    EXPECT_EQ(f->Combo12->currentIndex(), -1);
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_FALSE(f->Command5->isEnabled());
    EXPECT_EQ(f->Timer4->interval(), 0);
    EXPECT_FALSE(f->Timer4->isTicking());
    EXPECT_FALSE(f->Timer5->isTicking());
    EXPECT_EQ(f->Combo11->toolTip(), QStringLiteral("Altıncı İletkeni Seçiniz"));
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command2);
    EXPECT_EQ(f->Picture1->geometry(), ui::twipsRect(4560, 6360, 3000, 3000));
    tick(f);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(f->LinePull[size_t(k)], 654);
        EXPECT_EQ(f->LineBreakFactor[size_t(k)], 0.5);
    }
}

TEST(Form56, LineCountShowsRowsAndChoosesTheBreakCase) {
    Form56* f = window();
    ui::press(f->Option3);
    EXPECT_EQ(wh::shownAmong(f, {"Combo1", "Combo2", "Combo3", "Combo7", "Combo8", "Combo9", "Label2", "Label8"}),
              (QSet<QString>{"Combo1", "Combo2", "Combo7", "Combo8", "Label2", "Label8"}));
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("90"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("180"));
    EXPECT_FALSE(f->Frame4->isHidden());
    EXPECT_TRUE(f->Option14->isChecked());
    ui::press(f->Option1);
    EXPECT_TRUE(f->Option13->isChecked());
    EXPECT_TRUE(f->Frame4->isHidden());
}

TEST(Form56, PullTablesFollowTheLineTypeZoneAndConductors) {
    Form56* f = window();
    ui::press(f->Option8);
    EXPECT_EQ(f->Combo9->count(), 77);
    EXPECT_EQ(f->Combo9->currentText(), QStringLiteral("3xSWL+3xP+R/P"));
    tick(f);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(f->LinePull[size_t(k)], 851) << k;
        EXPECT_EQ(f->LineBreakFactor[size_t(k)], 0.6) << k;
    }
    f->Combo7->setCurrentIndex(1);    // "3xR"
    f->Combo10->setCurrentIndex(45);  // "3x1/0+3xO+R/A"
    f->Combo11->setCurrentIndex(26);  // aerial cable, any zone
    ui::press(f->Option12);
    tick(f);
    EXPECT_EQ(f->LinePull[2], 444 * 0.81);
    EXPECT_EQ(f->LineBreakFactor[2], 0.25);
    EXPECT_EQ(f->LinePull[5], 1623);
    EXPECT_EQ(f->LinePull[6], 1140 * 0.81);
    EXPECT_EQ(f->LineBreakFactor[6], 0);
    // A list with no selection keeps its line's values; the others still follow.
    f->Combo7->setCurrentIndex(-1);
    f->Combo8->setCurrentIndex(0);
    ui::press(f->Option10);
    tick(f);
    EXPECT_EQ(f->LinePull[2], 444 * 0.81);
    EXPECT_EQ(f->LinePull[3], 200 * 0.81);
    // Back to the low-voltage type: the lists refill and its table takes over.
    ui::press(f->Option7);
    EXPECT_EQ(f->Combo9->count(), 27);
    tick(f);
    EXPECT_EQ(f->LinePull[5], 654);
}

TEST(Form56, CalculateUsesTheConductorChosenJustBefore) {
    Form56* f = window();
    tick(f);
    EXPECT_EQ(f->LinePull[1], 654);
    f->Combo6->setCurrentIndex(0);  // "2xR", 200 kg in zone 2, no tick in between
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("200"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("200"));
    ui::press(f->Option11);  // zone 3: 294 kg
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("294"));
}

TEST(Form56, IntactCaseShowsForcesStandardPolesAndDiagram) {
    Form56* f = window();
    chooseLines(f, {0, 1}, {90});  // 200 and 300 kg in zone 2
    ui::press(f->Option13);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("360.56"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("500"));
    EXPECT_EQ(f->Combo12->currentText(), QStringLiteral("400"));
    EXPECT_EQ(f->Combo13->currentText(), QStringLiteral("600"));
    // Both names are written at once, and their buttons enabled with them.
    EXPECT_EQ(f->Text2->text(), QStringLiteral("9,3/4"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("10U"));
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Command5->isEnabled());
    EXPECT_EQ(f->Timer4->interval(), 10);
    EXPECT_TRUE(f->Timer5->isTicking());
    EXPECT_EQ(wh::shownAmong(f, {"Combo12", "Combo13", "Label13", "Label14", "Label15", "Label17", "Text2", "Text3"})
                  .size(),
              8);
    // Two rays, ten rings, the label 0 and the label of line 2.
    EXPECT_EQ(f->Picture1->shapeCount(), 2 + 10 + 1 + 1);
    // Another line count changes nothing shown until the next calculation.
    ui::press(f->Option4);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("360.56"));
    EXPECT_EQ(f->Picture1->shapeCount(), 2 + 10 + 1 + 1);
    // Another standard force renames its pole without a new calculation.
    f->Combo12->setCurrentIndex(3);  // "500"
    f->Combo13->setCurrentIndex(3);
    tick(f);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("9,3/5"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("10I"));
    // Another line type names no pole: no force was computed for it.
    ui::press(f->Option8);
    tick(f);
    EXPECT_EQ(f->Text2->text(), QString());
    EXPECT_EQ(f->Text3->text(), QString());
    EXPECT_EQ(f->Text1->text(), QStringLiteral("360.56"));
}

// The pole names and the presets of the information tables belong to the
// line type and ice zone of the last "HESAPLA": another choice of either
// empties both names and disables both buttons until the next one.
TEST(Form56, PoleNamesBelongToTheLastCalculation) {
    Form56* f = window();
    auto* tables = ui::form<Form58>();
    struct Case { QRadioButton* change; const char *concrete, *steel; QRadioButton* zone; };
    const Case cases[] = {
        {f->Option8, "11/9", "K2\"", tables->Option19},   // common line, zone 2: 851 kg
        {f->Option11, "9,3/9", "12I", tables->Option20},  // zone 3: 899 kg
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change->objectName().toStdString());
        ui::press(f->Option7);
        ui::press(f->Option10);
        ui::press(f->Command1);  // one low-voltage line of 654 kg in zone 2
        ASSERT_EQ(f->Text2->text(), QStringLiteral("9,3/7"));
        ASSERT_EQ(f->Text3->text(), QStringLiteral("10U"));
        ui::press(c.change);
        tick(f);
        EXPECT_EQ(f->Text2->text(), QString());
        EXPECT_EQ(f->Text3->text(), QString());
        EXPECT_FALSE(f->Command4->isEnabled());
        EXPECT_FALSE(f->Command5->isEnabled());
        EXPECT_FALSE(f->Timer4->isTicking());
        EXPECT_FALSE(f->Timer5->isTicking());
        EXPECT_EQ(f->Text1->text(), QStringLiteral("654"));
        ui::press(f->Command5);
        EXPECT_FALSE(tables->isVisible());
        // The next calculation names the poles for the choices now made.
        ui::press(f->Command1);
        EXPECT_EQ(f->Text2->text(), QString::fromUtf8(c.concrete));
        EXPECT_EQ(f->Text3->text(), QString::fromUtf8(c.steel));
        ui::press(f->Command5);
        EXPECT_TRUE(tables->isVisible());
        EXPECT_TRUE(c.zone->isChecked());
        tables->hide();
    }
}

TEST(Form56, BreakCaseTakesTheWorstBrokenLine) {
    Form56* f = window();
    chooseLines(f, {0, 1}, {180});  // 200 kg (factor 0) against 300 kg (factor 0.25)
    EXPECT_TRUE(f->Option14->isChecked());
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("300"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("300"));
    ui::press(f->Option13);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("100"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("100"));
    // Equal opposite pulls give exactly 0, shown without a sign.
    chooseLines(f, {1, 1}, {180});
    ui::press(f->Option13);
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("0"));
}

TEST(Form56, NoStalePoleNameForAForceNoStandardPoleCarries) {
    Form56* f = window();
    ui::press(f->Command1);  // one line of 654 kg
    EXPECT_EQ(f->Text2->text(), QStringLiteral("9,3/7"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("10U"));
    // Six lines of 2610 kg all pulling one way.
    ui::press(f->Option8);
    ui::press(f->Option11);
    chooseLines(f, {76, 76, 76, 76, 76, 76}, {360, 360, 360, 360, 360});
    ui::press(f->Command1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("15660"));
    EXPECT_EQ(f->Combo12->currentIndex(), -1);
    EXPECT_EQ(f->Combo13->currentIndex(), -1);
    EXPECT_EQ(f->Text2->text(), QString());
    EXPECT_EQ(f->Text3->text(), QString());
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_FALSE(f->Command5->isEnabled());
    tick(f);
    EXPECT_FALSE(f->Command4->isEnabled());
    // A common line of 3050 kg: no concrete pole, the steel K5 type.
    chooseLines(f, {0}, {});
    f->Combo13->setCurrentIndex(29);  // "3100"
    f->Combo12->setCurrentIndex(29);
    tick(f);
    EXPECT_EQ(f->Text2->text(), QString());
    EXPECT_EQ(f->Text3->text(), QStringLiteral("K5\""));
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Command5->isEnabled());
}

// Each conductor list reads in the lists' dark text colour and shows its
// line's colour, the colour of its ray on the diagram, as a mark beside the
// text, also after the line type fills the lists anew.
TEST(Form56, ConductorListsMarkTheirLinesColourBesideDarkText) {
    Form56* f = window();
    const QColor colours[] = {QColor(0, 0, 0),   QColor(127, 63, 0), QColor(255, 0, 0),
                              QColor(0, 0, 255), QColor(0, 255, 0),  QColor(205, 173, 0)};
    for (QRadioButton* type : {f->Option7, f->Option8}) {
        ui::press(type);
        ui::press(f->Option6);
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k + 1);
            QComboBox* list = f->conductorLists()[size_t(k)];
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
                EXPECT_EQ(list->palette().color(role), f->Combo1->palette().color(role));
            const QImage shown = list->grab().toImage();
            int marked = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    marked += shown.pixelColor(x, y) == colours[k];
            EXPECT_GE(marked, 60);
        }
    }
}

TEST(Form56, SixLinesDrawEveryRayRingAndLabel) {
    Form56* f = window();
    ui::press(f->Option6);
    ui::press(f->Command1);
    EXPECT_EQ(f->Picture1->shapeCount(), 6 + 10 + 1 + 5);
    QImage img(f->Picture1->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    f->Picture1->render(&img);
    // Line 2 points up in brown, line 3 right in red.
    EXPECT_EQ(img.pixelColor(100, 40), QColor(127, 63, 0));
    EXPECT_EQ(img.pixelColor(160, 100), QColor(255, 0, 0));
}

// In the drawing list: every ray points at its line's angle (clockwise on
// the screen from line 1, to the left) and ends inside the drawing, and
// every label, line 1's "0" too, stands whole inside the drawing beyond the
// end of every ray.
TEST(Form56, DiagramRaysAtTheirAnglesAndLabelsBeyondTheirEnds) {
    Form56* f = window();
    ui::press(f->Option6);
    const int angleSets[][5] = {{90, 180, 270, 300, 330}, {30, 45, 60, 120, 359}, {1, 135, 181, 225, 360}};
    const QFontMetrics metrics(f->Picture1->font());
    const QRectF inside(f->Picture1->rect());
    const QPointF centre = inside.center();
    for (const auto& angles : angleSets) {
        for (int k = 0; k < 5; ++k)
            f->angleLists()[size_t(k)]->setCurrentIndex(angles[k] - 1);
        ui::press(f->Command1);
        const auto& shapes = f->Picture1->shapes();
        ASSERT_EQ(shapes.size(), 6u + 10 + 1 + 5);
        double longest = 0;
        for (int k = 0; k < 6; ++k) {
            const auto& ray = shapes[size_t(k)];
            ASSERT_EQ(ray.kind, ui::PictureBox::Shape::Line);
            const QPointF from = ray.points[0], to = ray.points[1];
            EXPECT_TRUE(inside.contains(to)) << k;
            longest = std::max(longest, std::hypot(to.x() - centre.x(), to.y() - centre.y()));
            if (k > 0) {
                const double drawn = std::atan2(from.y() - to.y(), from.x() - to.x()) * 180 / M_PI;
                EXPECT_NEAR(std::remainder(drawn - angles[k - 1], 360.0), 0, 0.5) << angles[k - 1];
            }
        }
        for (int k = 0; k < 6; ++k) {
            const auto& label = shapes[size_t(16 + k)];
            ASSERT_EQ(label.kind, ui::PictureBox::Shape::Text);
            const QString expected = k == 0 ? QStringLiteral(" 0") : f->angleLists()[size_t(k - 1)]->currentText();
            EXPECT_EQ(label.text, expected);
            const QRectF box(label.points[0], QSizeF(metrics.horizontalAdvance(label.text), metrics.height()));
            EXPECT_TRUE(inside.contains(box)) << expected.toStdString();
            const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                                  std::clamp(centre.y(), box.top(), box.bottom()));
            EXPECT_GT(std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()), longest + 1)
                << expected.toStdString();
        }
    }
}

TEST(Form56, ClearHidesResultsStopsTheNamesAndKeepsAngles) {
    Form56* f = window();
    ui::press(f->Option3);
    f->Combo2->setCurrentIndex(44);
    ui::press(f->Command1);
    ui::press(f->Option8);
    f->Combo6->setCurrentIndex(60);
    ui::press(f->Command2);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option7->isChecked());
    EXPECT_EQ(f->Combo6->count(), 27);
    EXPECT_EQ(f->Combo6->currentText(), QStringLiteral("3xP+R/P"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("45"));
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_TRUE(f->Text4->text().isEmpty());
    EXPECT_TRUE(f->Combo12->isHidden());
    EXPECT_TRUE(f->Text2->isHidden());
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->Timer4->interval(), 0);
    EXPECT_FALSE(f->Timer5->isTicking());
    EXPECT_EQ(f->Picture1->shapeCount(), 0);
    // With the low-voltage type already chosen the conductors stay.
    f->Combo6->setCurrentIndex(2);
    ui::press(f->Command2);
    EXPECT_EQ(f->Combo6->currentIndex(), 2);
}

// What "HESAPLA" shows, as the user sees it: the two forces, the shapes of
// the diagram, the standard forces and pole names with their headings, the
// two information buttons, and whether the names follow the standard forces.
QStringList shownCalculation(Form56* f) {
    return {f->Text1->text(),
            f->Text4->text(),
            QString::number(f->Picture1->shapeCount()),
            QString::number(wh::shownAmong(f, {"Combo12", "Combo13", "Label13", "Label14", "Label15", "Label17",
                                               "Text2", "Text3"})
                                .size()),
            f->Command4->isEnabled() ? "concrete info on" : "concrete info off",
            f->Command5->isEnabled() ? "steel info on" : "steel info off",
            f->Timer4->isTicking() || f->Timer5->isTicking() ? "names follow" : "names stopped"};
}

// A calculation that ends in "AÇI VE HAT TERTİBİNİ SEÇİNİZ..." leaves no
// force, pole or diagram of the last calculation beside it: the window shows
// what a fresh one shows while the warning is open and after; the choices stay.
TEST(Form56, FailedCalculationLeavesNoEarlierResult) {
    Form56* f = window();
    const QStringList fresh = shownCalculation(f);
    ASSERT_EQ(fresh, QStringList({"", "", "0", "0", "concrete info off", "steel info off", "names stopped"}));
    // 200 and 300 kg at 90 degrees: x = 200 + 300 cos 90 = 200, y = 300 sin 90 = 300;
    // concrete sqrt(200^2 + 300^2) = sqrt(130000) = 360.56, steel 200 + 300 = 500;
    // two rays, ten rings, the labels of lines 1 and 2.
    chooseLines(f, {0, 1}, {90});
    ui::press(f->Option13);
    const QStringList good = {"360.56", "500", "14", "8", "concrete info on", "steel info on", "names follow"};
    ui::press(f->Command1);
    ASSERT_EQ(shownCalculation(f), good);
    ASSERT_TRUE(dialogs().boxes.empty());

    f->Combo1->setCurrentIndex(-1);
    testing_support::expectWarned(f->Command1, "AÇI VE HAT TERTİBİNİ SEÇİNİZ...",
                                  [&] { EXPECT_EQ(shownCalculation(f), fresh); });
    EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_TRUE(f->Option13->isChecked());

    dialogs().reset();
    f->Combo1->setCurrentIndex(89);
    ui::press(f->Command1);
    EXPECT_EQ(shownCalculation(f), good);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("9,3/4"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("10U"));
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(Form56, InformationButtonsOpenTheTablesOnTheChosenPoles) {
    Form56* f = window();
    ui::press(f->Option9);
    ui::press(f->Command1);  // 489 kg: "9,3/5" and "10I"
    ui::press(f->Command4);
    auto* tables = ui::form<Form58>();
    EXPECT_TRUE(tables->isVisible());
    EXPECT_EQ(tables->windowTitle(), QStringLiteral("Beton Direk Bilgi Cetveli"));
    EXPECT_TRUE(tables->LengthOptions[0]->isChecked());
    EXPECT_EQ(tables->Combo1->currentText(), QStringLiteral("500"));
    EXPECT_FALSE(tables->Command2->isHidden());
    EXPECT_TRUE(tables->Command1->isHidden());
    ui::press(f->Command5);
    EXPECT_EQ(tables->windowTitle(), QStringLiteral("Demir Direk Bilgi Cetveli"));
    EXPECT_TRUE(tables->Option18->isChecked());
    EXPECT_TRUE(tables->OptionD[3]->isChecked());
    // Back to the main menu: the tables stay open.
    ui::press(f->Command3);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_TRUE(tables->isVisible());
}

TEST(Form56, OpensFromTheSubmenuAndReturns) {
    auto* menu = static_cast<Form40*>(wh::openFromMainMenu("Command17", "Form40"));
    ASSERT_TRUE(menu->Command6->isEnabled());
    ui::press(menu->Command6);
    auto* f = ui::form<Form56>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(menu->isVisible());
    ui::press(f->Command3);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
}

TEST(Form56, NoteThanksTheEngineer) {
    Form56* f = window();
    dialogs().answerMessage(ui::MsgAnswer::Ok);
    ui::press(f->Command6);
    const auto box = dialogs().last();
    EXPECT_EQ(box.title, QStringLiteral("BİLGİ"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Bu programda hesaplanan Değerler Bilgi Amaçlıdır.\n"
                                                   "Teknik Bilgi ve Desteklerinden Dolayı\n"
                                                   "Elektrik Mühendisi Sayın ")));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral(" Bey'e Teşekkürlerimi Sunarım...")));
}

TEST(Form56, AngleMenuAcceptsADecimalCommaAndWarnsOnLetters) {
    Form56* f = window();
    dialogs().answerInput(QStringLiteral("45,5"));
    f->mn_trigonometri->trigger();
    EXPECT_TRUE(dialogs().last().text.startsWith(
        QStringLiteral("Bu 45.5 Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar\n")));
    dialogs().answerInput(QStringLiteral("45a"));
    f->mn_trigonometri->trigger();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("DEĞERİ GİRİNİZ..."));
}

}  // namespace
