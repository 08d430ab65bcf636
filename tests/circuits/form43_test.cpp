#include "circuits/Form43.h"
#include "ui/colors.h"
#include "ui/registry.h"
#include "support/window_helpers.h"

#include <gtest/gtest.h>

using wh::type;
using testing_support::dialogs;

namespace {

class Form43Test : public ::testing::Test {
protected:
    void SetUp() override { f = ui::form<Form43>(); }
    void singleLayer(const char* r, const char* l, const char* n) {
        type(f->Text1, r);
        type(f->Text2, l);
        type(f->Text3, n);
        ui::press(f->Command1);
    }
    Form43* f = nullptr;
};

} // namespace

TEST_F(Form43Test, LoadState) {
    EXPECT_EQ(f->windowTitle(), "Hava Nüveli Bobin Hesaplama");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->tabText(0), "Düz Sarım Tek Katmanlı Bobin");
    EXPECT_EQ(f->SSTab1->tabText(1), "Petek Bobin");
    EXPECT_EQ(f->Combo1->count(), 59);
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command4);
}

TEST_F(Form43Test, SingleLayerExamples) {
    struct Case {
        const char *r, *l, *n, *item, *nagaoka, *wire, *empirical;
    };
    const Case cases[] = {
        {"1", "10", "100", "0,20", "36.322", "0.1", "36.147"},        // ratio 0.2: its own row, K = 0.92
        {"5", "10", "100", "1,00", "679.056", "0.1", "679.31"},       // ratio 1: K = 0.688
        {"7.25", "10", "100", "1,40", "1253.401", "0.1", "1253.23"},  // 1.45: K = 0.604, nearer 1.40
        // L = K x N² x 0.00987 x r² x 4 / l = K x 1579.2 here; ratio 40: 0.0728 x 1579.2
        {"20", "1", "10", "40,00", "114.966", "0.1", "82.947"},
        {"0.8", "1", "10", "1,60", "1.465", "0.1", "1.466"},          // 1.6: 0.58 x 2.52672 = 1.4654976
        // 60: K = 0.0528462203 (flat-coil limit), nearer 50; x 3553.2 = 187.773
        {"30", "1", "10", "50,00", "187.773", "0.1", "126.643"},
        // 70: K = (2 / 70π) x (ln 280 - 0.5) = 0.0466986941; x 4836.3 = 225.849
        // (the straight line's K = 0.0611 - 0.4 x 0.0261 = 0.05066 gave 245.007);
        // empirical 1225 x 0.394 x 100 / (315 + 10) = 48265 / 325 = 148.508
        {"35", "1", "10", "50,00", "225.849", "0.1", "148.508"},
        {"0", "10", "100", "0,00", "0", "0.1", "0"},
    };
    for (const Case& c : cases) {
        singleLayer(c.r, c.l, c.n);
        EXPECT_TRUE(dialogs().boxes.empty()) << c.r;
        EXPECT_EQ(f->Combo1->currentText(), c.item) << c.r;
        EXPECT_EQ(f->Text4->text(), c.nagaoka) << c.r;
        EXPECT_EQ(f->Text5->text(), c.wire) << c.r;
        EXPECT_EQ(f->Text6->text(), c.empirical) << c.r;
    }
}

// A ratio beyond the table shows its last item and takes the flat-coil
// coefficient (2 / (π x)) (ln 4x - 0.5), whatever coil came before and
// whatever the user picked. Ratio 120: K = 0.0301003701, L = K x 14212.8 =
// 427.81054; ratio 300: K = 0.0139845774, L = K x 88830 = 1242.25001.
TEST_F(Form43Test, RatioBeyondTheTableUsesTheLastItem) {
    singleLayer("60", "1", "10");
    EXPECT_EQ(f->Combo1->currentText(), "100,00");
    EXPECT_EQ(f->Text4->text(), "427.811");

    singleLayer("1", "10", "100");
    ASSERT_EQ(f->Combo1->currentText(), "0,20");
    singleLayer("60", "1", "10");
    EXPECT_EQ(f->Combo1->currentText(), "100,00");
    EXPECT_EQ(f->Text4->text(), "427.811");
    singleLayer("150", "1", "10");
    EXPECT_EQ(f->Combo1->currentText(), "100,00");
    EXPECT_EQ(f->Text4->text(), "1242.25");

    f->Combo1->setCurrentIndex(3);  // chosen by hand: computes nothing
    EXPECT_EQ(f->Text4->text(), "1242.25");
    singleLayer("1", "10", "100");
    EXPECT_EQ(f->Combo1->currentText(), "0,20");
    EXPECT_EQ(f->Text4->text(), "36.322");
}

TEST_F(Form43Test, SingleLayerFailuresLeaveNoResult) {
    singleLayer("1", "10", "100");
    QColor turnsDuring;
    dialogs().whileOpen = [&](const auto&) { turnsDuring = ui::backColor(f->Text3); };

    singleLayer("5", "10", "");  // the list had moved to the new ratio's row
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(dialogs().last().title, "UYARI");
    EXPECT_EQ(turnsDuring, ui::vbColor(255));
    EXPECT_EQ(ui::backColor(f->Text3), ui::systemWindowColor());
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->Text4->text(), "");
    EXPECT_EQ(f->Text5->text(), "");
    EXPECT_EQ(f->Text6->text(), "");

    singleLayer("1", "10", "0");  // Nagaoka had been written, the wire step divides by zero
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(turnsDuring, ui::systemWindowColor());  // "0" is not empty: not painted
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->Text4->text(), "");

    singleLayer("1", "0", "100");  // the ratio divides by zero
    ASSERT_EQ(dialogs().boxes.size(), 3u);
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->Text4->text(), "");
}

TEST_F(Form43Test, MultiLayer) {
    f->SSTab1->setCurrentIndex(1);
    type(f->Text7, "2");
    type(f->Text8, "1");
    type(f->Text9, "0.5");
    type(f->Text10, "200");
    ui::press(f->Command2);
    EXPECT_EQ(f->Text11->text(), "1938.462");
    EXPECT_EQ(f->Text12->text(), "0.05");

    type(f->Text10, "0");
    ui::press(f->Command2);
    ASSERT_EQ(dialogs().boxes.size(), 1u);
    EXPECT_EQ(dialogs().last().text, "DEĞERLERİ GİRİNİZ...");
    EXPECT_EQ(f->Text11->text(), "");
    EXPECT_EQ(f->Text12->text(), "");
}

TEST_F(Form43Test, ClearEmptiesBothTabs) {
    singleLayer("1", "10", "100");
    type(f->Text7, "2");
    f->SSTab1->setCurrentIndex(1);
    ui::press(f->Command4);
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    // The ratio the calculation chose is a result too: none stays chosen
    // beside the empty boxes, as after a failed calculation.
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
}

TEST_F(Form43Test, EnterRunsTheShownTabsCalculationEscClears) {
    f->showWindow();
    type(f->Text7, "2");
    type(f->Text8, "1");
    type(f->Text9, "0.5");
    type(f->Text10, "200");
    f->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f->defaultButton(), f->Command2);
    QTest::keyClick(f->Text10, Qt::Key_Return);
    EXPECT_EQ(f->Text11->text(), "1938.462");
    EXPECT_TRUE(dialogs().boxes.empty());  // not the empty first tab
    QTest::keyClick(f->Text10, Qt::Key_Escape);
    EXPECT_EQ(f->Text7->text(), "");

    f->SSTab1->setCurrentIndex(0);
    EXPECT_EQ(f->defaultButton(), f->Command1);
    EXPECT_EQ(f->cancelButton(), f->Command4);
}

TEST_F(Form43Test, ReturnsToTheMainMenu) {
    f->showWindow();
    ui::press(f->Command3);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form(QStringLiteral("Form1"))->isVisible());
}
