#include "power/Form35.h"
#include "power/viewer_tables.h"
#include "power/widgets/table_picture.h"
#include "platform/settings_store.h"
#include "support/fake_dialogs.h"
#include "support/window_helpers.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QScreen>

namespace {

namespace viewer = korvalis::viewer;

QStringList shownPanels(Form35* v) {
    QStringList out;
    for (QWidget* p : v->panels())
        if (!p->isHidden())
            out << p->objectName();
    return out;
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The four factor tables in panel order.
const viewer::FactorTable* const kFactorTables[] = {&viewer::DieselDeratingTable(), &viewer::LoadPowerFactorTable(),
                                                    &viewer::AmbientTemperatureFactorTable(),
                                                    &viewer::AltitudeFactorTable()};

QLineEdit* generatorBox(const char* name) { return ui::control<QLineEdit>(QStringLiteral("Form34"), QString::fromLatin1(name)); }

} // namespace

TEST(Form35, LoadsWithItsCaptionTooltipsAndOnePanel) {
    auto* v = ui::form<Form35>();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Görünteleme Ekranı"));
    for (QWidget* img : {static_cast<QWidget*>(v->Image1), static_cast<QWidget*>(v->Image2),
                         static_cast<QWidget*>(v->Image3), static_cast<QWidget*>(v->Image4)})
        EXPECT_EQ(img->toolTip(), QStringLiteral("Tabloyu Kapatmak için Tıklayınız..."));
    EXPECT_EQ(shownPanels(v).size(), 1);
    EXPECT_EQ(v->Frame1->title(), QStringLiteral("Dizel Motor Güç Düşüm Faktörü Tablosu"));
    EXPECT_EQ(v->Frame4->title(), QStringLiteral("Yükseklik (Rakım) Faktörü Tablosu"));
    EXPECT_EQ(v->Label2->text(), QStringLiteral("S  I C A K L I K"));
    // The pictures stand at their own pixel sizes.
    EXPECT_EQ(v->Image1->size(), QSize(526, 280));
    EXPECT_EQ(v->Image2->size(), QSize(610, 416));
    EXPECT_EQ(v->Image3->size(), QSize(762, 344));
    EXPECT_EQ(v->Image4->size(), QSize(443, 322));
}

// Every cell of the four tables is a read-only box with its text; only the
// value cells carry the two colour schemes.
// The soil picture's resistivities are numbers like its factors: both show
// the decimal symbol in force.
TEST(Form35, SoilPictureNumbersFollowTheDecimalSymbol) {
    platform::ApplyNumberSymbols(QStringLiteral(","));
    const viewer::TablePicture& soil = ui::form<Form35>()->Image4->table();
    ASSERT_EQ(soil.blocks.size(), 1u);
    const std::vector<std::vector<std::string>> rows = {
        {"1", "1,18"}, {"1,5", "1,1"}, {"2", "1,05"}, {"2,5", "1"}, {"3", "0,96"}};
    EXPECT_EQ(soil.blocks[0].rows, rows);
    EXPECT_EQ(soil.title, "Toprak Isıl Direnç Tablosu");
}

TEST(Form35, CellsShowTheTablesInTheirColours) {
    auto* v = ui::form<Form35>();
    const QColor grey = ui::vbColor(0x808080), yellow = ui::vbColor(0xFFFF);
    int values = 0;
    for (const viewer::FactorTable* t : kFactorTables) {
        for (const auto& h : t->columnHeadings) {
            QLineEdit* box = v->cell(ui::q(h.name));
            ASSERT_NE(box, nullptr) << h.name;
            EXPECT_EQ(box->text(), ui::q(h.text));
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_NE(ui::backColor(box), grey);
        }
        for (size_t r = 0; r < t->values.size(); ++r)
            for (size_t c = 0; c < t->values[r].size(); ++c) {
                QLineEdit* box = v->cell(ui::q(t->values[r][c].name));
                ASSERT_NE(box, nullptr) << t->values[r][c].name;
                EXPECT_EQ(box->text(), ui::q(t->values[r][c].text));
                EXPECT_TRUE(box->isReadOnly());
                EXPECT_EQ(box->parentWidget()->objectName(), ui::q(t->panel));
                // The derating table alternates by row, the others by column.
                const bool greyBack = (t->panel == "Frame1" ? r : c) % 2 == 0;
                EXPECT_EQ(ui::backColor(box), greyBack ? grey : yellow) << t->values[r][c].name;
                EXPECT_EQ(ui::foreColor(box), greyBack ? yellow : grey) << t->values[r][c].name;
                ++values;
            }
    }
    EXPECT_EQ(values, 114);
    EXPECT_EQ(v->cell("Text115")->text(), QStringLiteral("0.84"));
}

// A cell's text never touches its box: each table's cells share one font
// that leaves a margin on either side.
TEST(Form35, EveryCellLeavesItsTextAMargin) {
    auto* v = ui::form<Form35>();
    for (const viewer::FactorTable* t : kFactorTables) {
        QList<QLineEdit*> cells;
        for (const auto& h : t->columnHeadings)
            cells << v->cell(ui::q(h.name));
        for (const auto& row : t->values)
            for (const auto& value : row)
                cells << v->cell(ui::q(value.name));
        for (QLineEdit* box : cells) {
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 4, ui::textRoom(box)) << box->objectName().toStdString();
            EXPECT_EQ(box->font(), cells.front()->font()) << box->objectName().toStdString();
        }
    }
}

TEST(Form35, FusePanelListsHoldTheRatingsWithNothingSelected) {
    auto* v = ui::form<Form35>();
    const QStringList ratings = QStringList{"1", "2", "3", "4", "6", "10", "16", "20", "25", "32", "40", "50", "63",
                                            "80", "100", "125", "160", "200", "225", "250", "300", "400", "500",
                                            "630", "800", "1000", "1250", "1600", "2000", "2500"};
    for (QComboBox* list : {v->Combo1, v->Combo2, v->Combo3, v->Combo4}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, ratings);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->parentWidget(), v->Frame5);
    }
    EXPECT_TRUE(v->Text147->isReadOnly());
    EXPECT_EQ(v->Text147->text(), QString());
    EXPECT_EQ(v->Label11->text(), QStringLiteral("1"));
    EXPECT_EQ(v->Label12->text(), QStringLiteral("2"));
    EXPECT_EQ(v->Label13->text(), QStringLiteral("3"));
    EXPECT_EQ(v->Label15->text(), QStringLiteral("Hattın Taşıyacağı Nominal Akıma göre Sigorta Değeri"));
    EXPECT_EQ(v->Command1->text(), QStringLiteral("Bu Bölümü Kapat"));
    EXPECT_EQ(v->Frame5->title(), QString());
}

// Each opener's panel, size and caption; a switch needs no hiding first, and
// exactly one panel shows whatever was shown before.
TEST(Form35, ShowViewerPanelSwitchesPanelSizeAndCaption) {
    struct Case {
        const char* panel;
        int height, width;
        const char* caption;
    };
    const Case cases[] = {
        {"Frame1", 3345, 8955, "Faktör Tablosu"},
        {"Frame2", 1845, 4470, "Faktör Tablosu"},
        {"Frame3", 1845, 3990, "Faktör Tablosu"},
        {"Frame4", 1845, 4590, "Faktör Tablosu"},
        {"Frame5", 3960, 9795, "Sigorta Değeri Hesaplama"},
        {"Image1", 4650, 7980, "Toprak Özgül Direnç Tablosu"},
        {"Image2", 6675, 9240, "Eşzamanlılık Katsayıları Tablosu"},
        {"Image3", 5580, 11505, "Yansıtma Geçirme Katsayı Tablosu"},
        {"Image4", 5300, 6720, "Toprak Isıl Direnç Tablosu"},
        {"Frame2", 1845, 4470, "Faktör Tablosu"},
    };
    for (const Case& c : cases) {
        Form35* v = ShowViewerPanel(QString::fromLatin1(c.panel), c.height, c.width, QString::fromUtf8(c.caption));
        testing_support::processEvents();
        EXPECT_TRUE(v->isVisible());
        EXPECT_EQ(shownPanels(v), QStringList{QString::fromLatin1(c.panel)});
        EXPECT_EQ(v->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(v->frameGeometry().height(), ui::tw(c.height)) << c.panel;
        EXPECT_EQ(v->frameGeometry().width(), ui::tw(c.width)) << c.panel;
    }
}

// A picture fills the window its opener's size gives, so that its frame is
// whole and nothing stays empty below it, also when another panel came
// first; a viewer the user moved half off the screen comes back inside it.
TEST(Form35, PicturesFillTheViewerAndComeBackInsideTheScreen) {
    struct Case {
        const char* panel;
        int height, width;
    };
    const Case cases[] = {{"Image2", 6675, 9240}, {"Image3", 5580, 11505}, {"Image1", 4650, 7980},
                          {"Image4", 5300, 6720}, {"Image3", 5580, 11505}};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Form35* v = ShowViewerPanel(QString::fromLatin1(c.panel), c.height, c.width, QStringLiteral("Tablo"));
        testing_support::processEvents();
        // Down to the window's bottom edge: no strip stays empty under it.
        const QWidget* picture = v->findChild<QWidget*>(QString::fromLatin1(c.panel));
        EXPECT_EQ(picture->geometry(), v->client()->rect());
        EXPECT_EQ(picture->mapTo(v, picture->rect().bottomRight()), v->rect().bottomRight());
        EXPECT_TRUE(screen.contains(v->frameGeometry()));
        v->move(screen.right() - v->width() / 3, screen.bottom() - v->height() / 3);
        ui::press(v->Command1);
    }
}

// The three one-row factor tables write their cells in one size, the
// window's own (the sixteen columns of the derating table leave its cells
// room only for a smaller one).
TEST(Form35, OneRowTablesShareTheWindowsCellFont) {
    auto* v = ui::form<Form35>();
    const double points = v->font().pointSizeF();
    for (const viewer::FactorTable* t :
         {&viewer::LoadPowerFactorTable(), &viewer::AmbientTemperatureFactorTable(), &viewer::AltitudeFactorTable()}) {
        for (const auto& row : t->values)
            for (const auto& value : row)
                EXPECT_EQ(v->cell(ui::q(value.name))->font().pointSizeF(), points) << value.name;
        for (const auto& heading : t->columnHeadings)
            EXPECT_EQ(v->cell(ui::q(heading.name))->font().pointSizeF(), points) << heading.name;
    }
}

// Closing never resets: the fuse panel keeps what its filler wrote and the
// user's selections, and a picture still shows after another panel.
TEST(Form35, ClosingKeepsWhatThePanelsShow) {
    Form35* v = ShowViewerPanel(QStringLiteral("Frame5"), 3960, 9795, QStringLiteral("Sigorta Değeri Hesaplama"));
    v->Text147->setText(QStringLiteral("32.5"));
    v->Label11->setText(QStringLiteral("Seçilen Kesit 6 mm²"));
    v->Combo2->setVisible(false);
    v->Label15->setVisible(false);
    v->Combo3->setCurrentIndex(7);
    ui::press(v->Command1);
    EXPECT_FALSE(v->isVisible());
    ShowViewerPanel(QStringLiteral("Image1"), 4650, 7980, QStringLiteral("Toprak Özgül Direnç Tablosu"));
    click(v->Image1);
    EXPECT_FALSE(v->isVisible());
    ShowViewerPanel(QStringLiteral("Frame5"), 3960, 9795, QStringLiteral("Sigorta Değeri Hesaplama"));
    EXPECT_EQ(v->Text147->text(), QStringLiteral("32.5"));
    EXPECT_EQ(v->Label11->text(), QStringLiteral("Seçilen Kesit 6 mm²"));
    EXPECT_TRUE(v->Combo2->isHidden());
    EXPECT_TRUE(v->Label15->isHidden());
    EXPECT_EQ(v->Combo3->currentText(), QStringLiteral("20"));
}

TEST(Form35, EveryPictureClosesTheViewerWhenClicked) {
    const char* pictures[] = {"Image1", "Image2", "Image3", "Image4"};
    for (const char* name : pictures) {
        Form35* v = ShowViewerPanel(QString::fromLatin1(name), 5000, 9000, QStringLiteral("Tablo"));
        click(v->findChild<QWidget*>(QString::fromLatin1(name)));
        EXPECT_FALSE(v->isVisible()) << name;
        EXPECT_EQ(shownPanels(v), QStringList{QString::fromLatin1(name)});
    }
}

// A picked cell goes into the generator window as it stands, trailing zeros
// kept, and the viewer closes.
TEST(Form35, PickedCellGoesIntoTheGeneratorWindow) {
    SKIP_UNLESS_REGISTERED("Form34");
    struct Case {
        const char* panel;
        const char* cell;
        const char* target;
        const char* text;
    };
    const Case cases[] = {
        {"Frame1", "Text35", "Text2", "0.97"},  // 0 °C, 2600 m
        {"Frame1", "Text34", "Text2", "0.96"},  // 0 °C, 2800 m
        {"Frame1", "Text38", "Text2", "1.00"},  // 0 °C, 200 m
        {"Frame1", "Text115", "Text2", "0.84"}, // 50 °C, 2600 m
        {"Frame2", "Text130", "Text3", "0.80"},
        {"Frame2", "Text132", "Text3", "1.00"},
        {"Frame3", "Text134", "Text4", "1.04"},
        {"Frame4", "Text154", "Text5", "0.86"},
    };
    for (const Case& c : cases) {
        Form35* v = ShowViewerPanel(QString::fromLatin1(c.panel), 3345, 8955, QStringLiteral("Faktör Tablosu"));
        click(v->cell(QString::fromLatin1(c.cell)));
        EXPECT_EQ(generatorBox(c.target)->text(), QString::fromLatin1(c.text)) << c.cell;
        EXPECT_FALSE(v->isVisible()) << c.cell;
    }
}

TEST(Form35, HeadingsAndLabelsDoNothing) {
    SKIP_UNLESS_REGISTERED("Form34");
    const QString before = generatorBox("Text2")->text();
    const char* inert[] = {"Text15", "Text70", "Text149", "Text125", "Text140"};
    for (const char* name : inert) {
        Form35* v = ShowViewerPanel(QStringLiteral("Frame1"), 3345, 8955, QStringLiteral("Faktör Tablosu"));
        click(v->cell(QString::fromLatin1(name)));
        click(v->Label1);
        EXPECT_TRUE(v->isVisible()) << name;
    }
    for (const char* box : {"Text2", "Text3", "Text4", "Text5"})
        EXPECT_EQ(generatorBox(box)->text(), before);
}

// With a factor table shown there is no close button; the fuse panel's lists
// take a selection and nothing reacts.
TEST(Form35, FactorTablesHaveNoCloseButtonAndTheListsDoNothing) {
    Form35* v = ShowViewerPanel(QStringLiteral("Frame3"), 1845, 3990, QStringLiteral("Faktör Tablosu"));
    EXPECT_FALSE(v->Command1->isVisible());
    ShowViewerPanel(QStringLiteral("Frame5"), 3960, 9795, QStringLiteral("Sigorta Değeri Hesaplama"));
    v->Combo1->setCurrentIndex(3);
    v->Combo4->setCurrentIndex(29);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->Text147->text(), QString());
    EXPECT_EQ(v->Label11->text(), QStringLiteral("1"));
    EXPECT_TRUE(testing_support::dialogs().boxes.empty());
}
