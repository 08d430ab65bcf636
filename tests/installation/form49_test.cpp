/*
 * Tests Form49, the lighting calculation. fill() types the length, width, light height, required
 * illuminance and lamp flux. Text4 (working plane height, 0.85) and Text5 (soiling factor, 1.25)
 * keep their defaults, and Combo1 to Combo3 give the ceiling, wall and floor reflectances.
 * Command1 derives h, k, the table efficiency n, the total flux t, the lamp count Z in Text8 and
 * the resulting illuminance in Text9, and enables Command4's report. Command3 resets the inputs.
 * The tests check the arithmetic and rounding, how typed reflectances are read, and that a refused
 * or edited calculation leaves no report behind.
 */
#include "installation/Form49.h"
#include "support/failed_calculation.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"
#include "ui/report.h"

#include <QApplication>

namespace {

using testing_support::dialogs;

Form49* window() { return wh::openShown<Form49>(); }

// The parameters go to Text1, Text2, Text3, Text6 and Text7, in the order of the report's a, b, H,
// E and L.
void fill(Form49* f, const char* a, const char* b, const char* H, const char* E, const char* L) {
    wh::type(f->Text1, a);
    wh::type(f->Text2, b);
    wh::type(f->Text3, H);
    wh::type(f->Text6, E);
    wh::type(f->Text7, L);
}

TEST(Form49, LoadState) {
    Form49* f = window();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Aydınlatma Hesaplama"));
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("%80"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("%50"));
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("%10"));
    // Each reflectance list runs from %100 at index 0 down to %1 at index 99, so index i stands
    // for 100 - i percent.
    for (QComboBox* c : {f->Combo1, f->Combo2, f->Combo3}) {
        EXPECT_EQ(c->count(), 100);
        EXPECT_EQ(c->itemText(0), QStringLiteral("%100"));
        EXPECT_EQ(c->itemText(99), QStringLiteral("%1"));
    }
    EXPECT_EQ(f->Text4->text(), QStringLiteral("0.85"));
    EXPECT_EQ(f->Text5->text(), QStringLiteral("1.25"));
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->Label15->toolTip(), QStringLiteral("Lümen"));
    EXPECT_EQ(f->Label14->toolTip(), QStringLiteral("Lüks"));
    EXPECT_EQ(f->Text6->toolTip(), QStringLiteral("Birim Yüzeye Düşen Işık Akısı Miktarına Lüks Denir."));
    // Traced through the key filter, "1,5a.2" keeps the 1, takes the comma as the decimal point,
    // keeps the 5, drops the letter and the second point, and keeps the 2, giving "1.52".
    wh::type(f->Text1, "1,5a.2");
    EXPECT_EQ(f->Text1->text(), QStringLiteral("1.52"));
}

TEST(Form49, WorkedExampleAndItsReport) {
    Form49* f = window();
    fill(f, "10", "5", "3.85", "300", "3350");
    ui::press(f->Command1);
    EXPECT_TRUE(dialogs().boxes.empty());
    // T / L = 49342 / 3350 = 14.73 lamps, rounded up to 15. E' = 3350 x 15 x 0.38 / (1.25 x 50) =
    // 305.52, which shows as 306.
    EXPECT_EQ(f->Text8->text(), QStringLiteral("15"));  // 14.73 lamps, rounded up
    EXPECT_EQ(f->Text9->text(), QStringLiteral("306"));
    // The exact comparisons mean k is stored already rounded to 1.1 (from 1.11), and t as the
    // whole number 49342.
    EXPECT_EQ(f->k, 1.1);
    EXPECT_EQ(f->n, 0.38);
    EXPECT_EQ(f->t, 49342);
    ASSERT_TRUE(f->Command4->isEnabled());

    ui::setReportCharset("ISO-8859-9");
    const QString path = testing_support::tempDir() + QStringLiteral("/isik.txt");
    dialogs().answerSave(path);
    ui::press(f->Command4);
    ui::setReportCharset("");
    EXPECT_EQ(dialogs().last().fileName, QStringLiteral("Aydınlatma Hesabı"));
    EXPECT_EQ(wh::readBytes(path),
              wh::turkishBytes({
                  "Aydınlatma Hesabı:",
                  "",
                  "Tesisin Uzunluğu: 10 Metre",
                  "Tesisin Genişliği: 5 Metre",
                  "Işık Kaynağının Zeminden Yüksekliği: 3.85 Metre",
                  "Çalışma Düzeleminin Zeminden Yüksekliği: 0.85 Metre",
                  "Tesisin Kirlenme Faktörü: 1.25",
                  "Tesis İçin Gerekli Aydınlık Seviyesi: 300 LUX",
                  "Tesis'te Kullanacağınız Işık Kaynağının Verdiği Işık Akısı: 3350 Lümen",
                  "Tavan Yansıtma/Geçirme Kaysayısı: %80",
                  "Duvar Yansıtma/Geçirme Kaysayısı: %50",
                  "Zemin Yansıtma/Geçirme Kaysayısı: %10",
                  "",
                  "Işık Kaynağının Çalışma Düzelemine Olan Yüksekliği = Işık Kaynağının Zeminden Yüksekliği - "
                  "Çalışma Düzleminin Zeminden Yüksekliği",
                  "h = H - h1",
                  "h = 3.85 - 0.85",
                  "h = 3 metre",
                  "",
                  "Bölge İndeksi = (Uzunluk x Genişlik) / (Işık Kaynağının Çalışma Düzelemine Olan Yüksekliği x "
                  "(Uzunluk + Genişlik))",
                  "k = (a x b) / (h x (a + b))",
                  "k = (10 x 5) / (3 x (10 + 5 ))",
                  "k = 1.1",
                  "",
                  "Tesisin Aydınlanma Etkinlik Faktörü: n",
                  "Tavan Yansıtma/Geçirme Kaysayısı: %80",
                  "Duvar Yansıtma/Geçirme Kaysayısı: %50",
                  "Zemin Yansıtma/Geçirme Kaysayısı: %10",
                  "k = 1.1",
                  "Bu Değerlere Göre Tablodan Seçilir:",
                  "Seçilen Verim Değeri: n = 0.38",
                  "",
                  "Tesisin Alanı = Uzunluk x Genişlik",
                  "A = a x b",
                  "A = 50 metrekare",
                  "",
                  "Gerekli Toplam Işık Akısı = (Tesis İçin Gerekli Aydınlık Seviyesi x Alan x Tesisin Kirlenme "
                  "Faktörü) / Seçilen Verim Değeri",
                  "T = (E x A x d) / n",
                  "T = (300 x 50 x 1.25) / 0.38",
                  "T = 49342 Lümen",
                  "",
                  "Gerekli Işık Kaynağı Sayısı = Gerekli Toplam Işık Akısı / Tesis'te Kullanacağınız Işık "
                  "Kaynağının Verdiği Işık Akısı",
                  "Z = T / L",
                  "Z = 49342 / 3350",
                  "Z = 15 Adet",
                  "",
                  "Tesiste Olması Gereken Aydınlık Seviyesi = (Tesis'te Kullanacağınız Işık Kaynağının Verdiği Işık "
                  "Akısı x Gerekli Işık Kaynağı Sayısı x Seçilen Verim Değeri) / (Tesisin Kirlenme Faktörü x Alan)",
                  "E = (L x Z x n) / (d x A)",
                  "E = (3350 x 15 x 0.38) / (1.25 x 50 )",
                  "E = 306 LUX",
              }));
}

// The results are shown from their first digit, as every result box is.
TEST(Form49, ResultsShowTheirFirstDigit) {
    Form49* f = window();
    fill(f, "10", "5", "3.85", "300", "3350");
    ui::press(f->Command1);
    ASSERT_TRUE(dialogs().boxes.empty());
    for (QLineEdit* box : {f->Text8, f->Text9}) {
        EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    }
}

// 2.8 - 0.85 is computed in floating point, yet the report must print 1.95. The search also shows
// that report lines end in CR LF.
TEST(Form49, ReportWritesTheHeightInItsShortestForm) {
    Form49* f = window();
    fill(f, "10", "5", "2.8", "300", "3350");
    ui::press(f->Command1);
    ui::setReportCharset("UTF-8");
    const QString path = testing_support::tempDir() + QStringLiteral("/h.txt");
    dialogs().answerSave(path);
    ui::press(f->Command4);
    ui::setReportCharset("");
    EXPECT_NE(wh::readBytes(path).find("\r\nh = 1.95 metre\r\n"), std::string::npos);
}

// Z is T / L rounded up, and E' is computed from that rounded Z. For 3474.7 lm, 49342 / 3474.7 =
// 14.2 goes up to 15, and 3474.7 x 15 x 0.38 / 62.5 = 316.9 shows as 317. The 0.5 and 0.25 cases
// still give one lamp, with 599.98 shown as 600 and 1199.997 as 1200.
TEST(Form49, LampCountIsRoundedUpAndTheIlluminanceFollowsIt) {
    const struct {
        const char* flux;
        const char* z;
        const char* e;
    } cases[] = {
        {"3350", "15", "306"},     // 14.73
        {"98684", "1", "600"},     // 0.5
        {"197368", "1", "1200"},   // 0.25
        {"3474.7", "15", "317"},   // 14.2
    };
    for (const auto& c : cases) {
        Form49* f = window();
        fill(f, "10", "5", "3.85", "300", c.flux);
        ui::press(f->Command1);
        EXPECT_EQ(f->Text8->text(), QString::fromLatin1(c.z)) << c.flux;
        EXPECT_EQ(f->Text9->text(), QString::fromLatin1(c.e)) << c.flux;
    }
}

// A calculation that ends in a warning leaves no result beside it: while the
// warning is open and after it Z and E' are empty as on a fresh window and
// "Rapor Ver" is disabled; the inputs stay as typed, and the next good
// calculation gives the worked example again: h = 3.85 - 0.85 = 3 m,
// A = 10 x 5 = 50 m², k = 50 / (15 x 3) = 1.11 -> 1.1, row 2 (80 %, 50 %,
// 10 %) gives n = 0.38, T = 300 x 50 x 1.25 / 0.38 = 49342 lm,
// Z = 49342 / 3350 = 14.73 -> 15, E' = 3350 x 15 x 0.38 / (1.25 x 50) =
// 305.52 -> 306 lux. Failures paint only empty boxes; reflectances without
// a row of the table are refused with their own warning.
TEST(Form49, RefusedCalculations) {
    const QString kMissing = QStringLiteral("DEĞERLERİ GİRİNİZ...");
    const QString kNoFactor = QStringLiteral("Seçilen Yansıtma Oranları İçin Tabloda Faktör Yok...");
    struct Case {
        const char* what;
        int ceiling, wall, floor;
        const char *a, *H;
        QString message;
        QStringList red;
    } cases[] = {
        {"empty length", 20, 50, 90, "", "3.85", kMissing, {"Text1"}},
        {"equal heights", 20, 50, 90, "10", "0.85", kMissing, {}},
        {"light source just below the working plane", 20, 50, 90, "10", "0.84", kMissing, {}},
        {"light source on the floor", 20, 50, 90, "10", "0", kMissing, {}},
        {"no row for 20 %, 50 %, 30 %", 80, 50, 70, "10", "3.85", kNoFactor, {}},
        {"no row for 30 %, 100 %, 100 %", 70, 0, 0, "10", "3.85", kNoFactor, {}},
        {"no row, light source below the plane too", 80, 50, 70, "10", "0.5", kNoFactor, {}},
        {"no row, empty length too", 80, 50, 70, "", "3.85", kNoFactor, {}},
    };
    // Captures the two result texts and whether Command4 is enabled, so each case can be compared
    // with a fresh window.
    const auto shownResults = [](Form49* f) { return testing_support::shown({f->Text8, f->Text9}, {f->Command4}); };
    const testing_support::Shown fresh = shownResults(window());
    ASSERT_EQ(fresh.texts, QStringList({QString(), QString()}));
    ASSERT_EQ(fresh.enabled, QList<bool>{false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form49* f = window();
        // Every case first repeats the worked example, so a refusal has real results to remove.
        ui::press(f->Command3);
        fill(f, "10", "5", "3.85", "300", "3350");
        ui::press(f->Command1);
        ASSERT_EQ(f->Text8->text(), QStringLiteral("15"));
        ASSERT_EQ(f->Text9->text(), QStringLiteral("306"));
        ASSERT_TRUE(f->Command4->isEnabled());
        // The recorded boxes are cleared, so only this case's warning is counted.
        dialogs().reset();
        // Indices 20, 50 and 90 are 80 %, 50 % and 10 %, the worked example's row. 80, 50, 70 and
        // 70, 0, 0 have no row in the table.
        f->Combo1->setCurrentIndex(c.ceiling);
        f->Combo2->setCurrentIndex(c.wall);
        f->Combo3->setCurrentIndex(c.floor);
        wh::type(f->Text1, c.a);
        wh::type(f->Text3, c.H);
        QStringList red;
        // Presses Command1 and expects the message. The first callback checks, while the box is
        // open, that the results already look fresh. The second collects the inputs painted red.
        testing_support::expectWarned(f->Command1, c.message, [&] { EXPECT_EQ(shownResults(f), fresh); }, [&] {
            for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text7})
                if (wh::isRed(b))
                    red << b->objectName();
        });
        // Without a box, dialogs().last() has nothing to read, so the rest of the case is skipped.
        if (dialogs().boxes.empty())
            continue;
        EXPECT_EQ(dialogs().last().title, QStringLiteral("UYARI"));
        EXPECT_EQ(dialogs().last().icon, ui::MsgIcon::Exclamation);
        // Only the empty length paints a box red. When the reflectances have no row, that warning
        // comes first and nothing is painted, even with the length empty.
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(c.a));
        EXPECT_EQ(f->Text3->text(), QString::fromLatin1(c.H));

        ui::press(f->Command3);
        fill(f, "10", "5", "3.85", "300", "3350");
        ui::press(f->Command1);
        // The one box counted is the case's warning, so the repeated good calculation raised none.
        EXPECT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(f->Text8->text(), QStringLiteral("15"));
        EXPECT_EQ(f->Text9->text(), QStringLiteral("306"));
        EXPECT_TRUE(f->Command4->isEnabled());
    }
}

// Rows 9 and 10 of the table for a dark ceiling.
TEST(Form49, DarkCeilingRows) {
    Form49* f = window();
    fill(f, "10", "5", "3.85", "300", "3350");
    f->Combo1->setCurrentIndex(80);  // 20 %
    f->Combo2->setCurrentIndex(90);  // 10 %
    f->Combo3->setCurrentIndex(50);  // 50 %
    ui::press(f->Command1);
    EXPECT_EQ(f->n, 0.24);
    f->Combo2->setCurrentIndex(40);  // 60 %
    f->Combo3->setCurrentIndex(90);  // 10 %
    ui::press(f->Command1);
    EXPECT_EQ(f->n, 0.24);
    EXPECT_TRUE(f->Command4->isEnabled());
}

// The reflectance lists take a typed entry as well as a picked one. Typing
// never adds to the lists, and a typed entry is read like a listed one.
TEST(Form49, TypedReflectances) {
    const struct {
        const char* ceiling;
        double n;  // 0 when refused
    } cases[] = {
        {"%75", 0.38},       // 0.8: a bright ceiling, row 2
        {"%65", 0.31},       // 0.6: the middle band, row 6
        {"%120", 0.38},      // above the list still counts as bright
        {"%1e12", 0.38},     // however far above
        {"%1e13", 0.38},
        {"%abc", 0},         // unreadable
        {"%35", 0.31},       // 0.4, half to even: the middle band
        {"%25", 0.24},       // 0.2: a dark ceiling, row 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ceiling);
        Form49* f = window();
        ui::press(f->Command3);
        f->n = 0;
        fill(f, "10", "5", "3.85", "300", "3350");
        dialogs().reset();
        QLineEdit* edit = f->Combo1->lineEdit();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.ceiling));
        QTest::keyClick(edit, Qt::Key_Return);
        // The typed text shows as the current entry without being matched to a listed one.
        EXPECT_EQ(f->Combo1->currentText(), QString::fromLatin1(c.ceiling));
        for (QComboBox* list : {f->Combo1, f->Combo2, f->Combo3})
            EXPECT_EQ(list->count(), 100);
        ui::press(f->Command1);
        // For "%abc" the calculation is refused with a box and Text8 stays empty.
        if (c.n == 0) {
            EXPECT_EQ(dialogs().boxes.size(), 1u);
            EXPECT_EQ(f->Text8->text(), QString());
        } else {
            EXPECT_TRUE(dialogs().boxes.empty());
            EXPECT_EQ(f->n, c.n);
        }
        ui::press(f->Command3);
        // Command3 puts the ceiling back to %80, even after a typed entry.
        EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("%80"));
    }
}

// A typed reflectance that is the start of a longer entry ("%10" of "%100")
// is read as typed, whether the user confirms it with Enter or not.
TEST(Form49, TypedReflectanceIsNotCompletedToAnotherEntry) {
    const struct {
        int list;  // 0 ceiling, 1 wall, 2 floor
        const char* typed;
        bool enter;
        double n;
    } cases[] = {
        {2, "%10", false, 0.38},  // floor 10 %: row 2 (as %100: row 1, 0.41)
        {2, "%10", true, 0.38},
        {2, "%1", false, 0.38},   // floor 0.0
        {1, "%5", true, 0.32},    // wall 0.0: row 4 (as %50: row 2)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : ""));
        Form49* f = window();
        ui::press(f->Command3);
        fill(f, "10", "5", "3.85", "300", "3350");
        dialogs().reset();
        // c.list picks the ceiling, wall or floor box.
        QComboBox* list = QList<QComboBox*>{f->Combo1, f->Combo2, f->Combo3}[c.list];
        QLineEdit* edit = list->lineEdit();
        ASSERT_NE(edit, nullptr);
        // Completion works on the box that has the keyboard, as under a user's hands.
        QApplication::setActiveWindow(f);
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        if (c.enter)
            QTest::keyClick(edit, Qt::Key_Return);
        // Even when the text is the start of a longer entry, the box keeps what was typed.
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.typed));
        ui::press(f->Command1);
        EXPECT_TRUE(dialogs().boxes.empty());
        EXPECT_EQ(f->n, c.n);
    }
}

// Only the length is typed. Text4 and Text5 hold their defaults, so the boxes painted red are
// exactly the four inputs that are still empty.
TEST(Form49, EmptyInputsTurnRed) {
    Form49* f = window();
    wh::type(f->Text1, "10");
    const QStringList red =
        wh::redWhileWarned(f->Command1, {f->Text1, f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text7});
    EXPECT_EQ(red, QStringList({"Text2", "Text3", "Text6", "Text7"}));
    // Once the warning closes, the red boxes return to the window colour.
    EXPECT_TRUE(wh::isWindowColour(f->Text2));
}

TEST(Form49, EditingAReportedInputDisablesTheReportAndClearResets) {
    Form49* f = window();
    fill(f, "10", "5", "3.85", "300", "3350");
    ui::press(f->Command1);
    ASSERT_TRUE(f->Command4->isEnabled());
    // Changing an input after a calculation disables the report, because the report would pair new
    // inputs with old results.
    wh::type(f->Text1, "11");
    EXPECT_FALSE(f->Command4->isEnabled());
    ui::press(f->Command1);
    // Editing a reflectance list's text withdraws the report in the same way.
    f->Combo1->setEditText(QStringLiteral("%70"));
    EXPECT_FALSE(f->Command4->isEnabled());
    // Index 3 is %97, a change that Command3 must undo.
    f->Combo2->setCurrentIndex(3);
    ui::press(f->Command3);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("%80"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("%50"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("0.85"));
    EXPECT_EQ(f->Text5->text(), QStringLiteral("1.25"));
    // Command3 empties the inputs and both results, and resets the lists and Text4/Text5 to their
    // load values.
    for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text6, f->Text7, f->Text8, f->Text9})
        EXPECT_EQ(b->text(), QString()) << b->objectName().toStdString();
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->n, 0.38);  // the last calculation's values stay
}

// A result typed over withdraws the report until the next calculation: with
// Z typed as 20 the report would print the E of 15 lamps. The worked example
// (10 m x 5 m, h = 3 m, k = 1.1, n = 0.38, T = 49342 lm, L = 3350 lm) gives
// Z = 15 and E = 306 lx again.
TEST(Form49, AResultTypedOverDisablesTheReportUntilTheNextCalculation) {
    Form49* f = window();
    fill(f, "10", "5", "3.85", "300", "3350");
    for (QLineEdit* box : {f->Text8, f->Text9}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ui::press(f->Command1);
        ASSERT_TRUE(f->Command4->isEnabled());
        // Each pass types over one of the two results and then recalculates, so both boxes are
        // tried.
        wh::typeOver(box, "20");
        EXPECT_FALSE(f->Command4->isEnabled());
        ui::press(f->Command1);
        EXPECT_TRUE(f->Command4->isEnabled());
        EXPECT_EQ(f->Text8->text(), QStringLiteral("15"));
        EXPECT_EQ(f->Text9->text(), QStringLiteral("306"));
    }
}

TEST(Form49, UnitConverterAndReturn) {
    Form49* f = window();
    // mn_uzunluk opens Form12 on its first tab. Command2 then hides Form12 and Form49 and shows
    // Form1.
    f->mn_uzunluk->trigger();
    ui::Form* conv = ui::form("Form12");
    EXPECT_TRUE(conv->isVisible());
    EXPECT_EQ(conv->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
    ui::press(f->Command2);
    EXPECT_FALSE(conv->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui::form("Form1")->isVisible());
}

TEST(Form49, ReflectanceTableInTheViewer) {
    SKIP_UNLESS_REGISTERED("Form35");
    Form49* f = window();
    // Command5 is enabled straight after loading, unlike the report button.
    ASSERT_TRUE(f->Command5->isEnabled());
    ui::press(f->Command5);
    ui::Form* viewer = ui::form("Form35");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Yansıtma Geçirme Katsayı Tablosu"));
    EXPECT_EQ(viewer->frameGeometry().size(), QSize(ui::tw(11505), ui::tw(5580)));
    // Only Image3 may be shown among the viewer's panels.
    EXPECT_EQ(wh::shownAmong(viewer, {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Image1", "Image2", "Image3",
                                      "Image4"}),
              QSet<QString>{QStringLiteral("Image3")});
    ui::press(f->Command2);
    EXPECT_FALSE(viewer->isVisible());
}

TEST(Form49, OpensFromTheMainMenuAndReturns) {
    // Command21 on the main window opens Form49 and hides Form1. Command2 reverses both.
    ui::Form* f = wh::openFromMainMenu("Command21", "Form49");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ui::form("Form1")->isVisible());
    ui::press(wh::buttonOf("Form49", "Command2"));
    EXPECT_TRUE(ui::form("Form1")->isVisible());
    EXPECT_FALSE(f->isVisible());
}

} // namespace
