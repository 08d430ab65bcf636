/*
 * Builds one viewer window holding nine panels: four factor tables whose value cells can be
 * clicked, a fuse-rating panel with its own close button, and four table pictures. ShowViewerPanel
 * sizes, titles and shows that single window, then leaves only the chosen panel visible. Clicking
 * a factor cell copies its text into a named box of the Form34 window and hides the viewer, while
 * clicking a picture only hides it. The cells_ collection, filled as each cell is built, lets the
 * fitting pass gather every table's cells by their parent frame.
 */
#include "power/Form35.h"

#include "common/number_format.h"
#include "common/value_lists.h"
#include "power/viewer_tables.h"
#include "power/widgets/clickable_box.h"
#include "power/widgets/table_picture.h"
#include "ui/colors.h"
#include "ui/navigation.h"
#include "ui/registry.h"

#include <QApplication>
#include <QPalette>

KORVALIS_REGISTER_FORM(Form35);

namespace viewer = korvalis::viewer;

namespace {

constexpr unsigned kGrey = 0x808080;
constexpr unsigned kYellow = 0xFFFF;
// A cell is 285 tall and value rows start every 300, so adjacent rows keep a 15-unit gap; all
// coordinates here share the units of the form's other geometry.
constexpr int kCellHeight = 285;
constexpr int kHeadingRow = 600;
constexpr int kFirstValueRow = 900;
constexpr int kRowStep = 300;

// The colour is read each time a band or column is built.
QColor highlight() { return QApplication::palette().color(QPalette::Active, QPalette::Highlight); }

// Left edges of the columns of the one-row tables.
std::vector<int> stepColumns(int first, int step, size_t n) {
    // Example: stepColumns(840, 480, 7) gives 840, 1320, 1800, 2280, 2760, 3240, 3720.
    std::vector<int> x;
    for (size_t i = 0; i < n; ++i)
        x.push_back(first + int(i) * step);
    return x;
}

} // namespace

// The three build steps create every widget the connections below refer to, so they must run
// first; Command1, for instance, only exists once buildFusePanel has run.
Form35::Form35() : ui::Form(QStringLiteral("Form35"), QStringLiteral("Görünteleme Ekranı"), 8865, 2985) {
    // Its openers size it to the panel they show, which a picture fills.
    setNothingHiddenBelow();
    buildFactorTables();
    buildFusePanel();
    buildPictures();
    connect(Command1, &QPushButton::clicked, this, &Form35::Command1_Click);
    for (power::TablePicture* img : {Image1, Image2, Image3, Image4})
        connect(img, &power::TablePicture::clicked, this, &Form35::Image_Click);
    // One panel at a time; every opener chooses its own.
    for (QWidget* p : panels())
        p->setVisible(p == Frame1);
}

// The constructor and ShowViewerPanel both toggle visibility over this list, so a new panel must
// be added here to be shown and hidden with the others.
QList<QWidget*> Form35::panels() const {
    return {Frame1, Frame2, Frame3, Frame4, Frame5, Image1, Image2, Image3, Image4};
}

void Form35::Form_Load() {
    for (power::TablePicture* img : {Image1, Image2, Image3, Image4})
        img->setToolTip(QStringLiteral("Tabloyu Kapatmak için Tıklayınız..."));
}

// A heading label: yellow text on a band of the highlight colour.
ui::Label* Form35::band(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* frame) {
    // The background widget is created before the label, so the label, as the later sibling, is
    // drawn above it.
    auto* back = add<QWidget>("", l, t, w, h, frame);
    back->setAutoFillBackground(true);
    ui::setBackColor(back, highlight());
    ui::Label* lb = label(name, caption, l, t, w, h, frame);
    lb->setAlignment(Qt::AlignCenter);
    ui::setForeColor(lb, ui::vbColor(kYellow));
    return lb;
}

QLineEdit* Form35::headingCell(const std::string& name, const std::string& text, int l, int t, int w,
                               QWidget* frame) {
    // Heading cells are read-only displays: no focus and no click handler, only an entry in cells_
    // for the fitting pass.
    QLineEdit* box = resultBox(name.c_str(), l, t, w, kCellHeight, frame);
    box->setText(ui::InForce(ui::q(text)));
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::NoFocus);
    cells_.insert(box->objectName(), box);
    return box;
}

void Form35::valueCell(const std::string& name, const std::string& text, int l, int t, int w, bool grey,
                       const std::string& target, QWidget* frame) {
    // Unlike headings, value cells are clickable; their colours swap between the grey and yellow
    // schemes so neighbouring rows or columns stand apart.
    auto* box = add<power::ClickableBox>(name.c_str(), l, t, w, kCellHeight, frame);
    // A factor is shown, and so picked, with the decimal symbol in force.
    box->setText(ui::InForce(ui::q(text)));
    box->setAlignment(Qt::AlignCenter);
    box->setCursor(Qt::PointingHandCursor);
    box->setFocusPolicy(Qt::NoFocus);
    ui::setBackColor(box, ui::vbColor(grey ? kGrey : kYellow));
    ui::setForeColor(box, ui::vbColor(grey ? kYellow : kGrey));
    cells_.insert(box->objectName(), box);
    // The target box name is copied into the lambda when the cell is built, so each cell always
    // writes to the box its table names.
    connect(box, &power::ClickableBox::clicked, this,
            [this, box, to = ui::q(target)] { Cell_Click(box, to); });
}

void Form35::buildFactorTables() {
    // The derating table: altitudes across, temperatures down; the colours
    // alternate by row.
    const viewer::FactorTable& d = viewer::DieselDeratingTable();
    // Grid geometry: column c starts at 960 + 480·c and row r at 900 + 300·r, so c = 2, r = 3 puts
    // a cell at (1920, 1800); 460-wide cells leave 20 between columns.
    Frame1 = frame("Frame1", QStringLiteral("Dizel Motor Güç Düşüm Faktörü Tablosu"), 50, 50, 8760, 2830);
    Label1 = band("Label1", QStringLiteral("YÜKSEKLİK (RAKIM) ( m )"), 960, 240, 7665, 345, Frame1);
    auto* column = add<QWidget>("", 195, 900, 225, 1785, Frame1);
    column->setAutoFillBackground(true);
    ui::setBackColor(column, highlight());
    Label2 = label("Label2", QStringLiteral("S  I C A K L I K"), 240, 945, 135, 1695, Frame1);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::setForeColor(Label2, ui::vbColor(kYellow));
    for (size_t c = 0; c < d.columnHeadings.size(); ++c)
        headingCell(d.columnHeadings[c].name, d.columnHeadings[c].text, 960 + 480 * int(c), kHeadingRow, 460, Frame1);
    for (size_t r = 0; r < d.rowHeadings.size(); ++r) {
        const int top = kFirstValueRow + kRowStep * int(r);
        headingCell(d.rowHeadings[r].name, d.rowHeadings[r].text, 480, top, 460, Frame1);
        // Each row may have its own number of values; only the column headings row fixes the
        // heading positions.
        for (size_t c = 0; c < d.values[r].size(); ++c)
            valueCell(d.values[r][c].name, d.values[r][c].text, 960 + 480 * int(c), top, 460, r % 2 == 0, d.target,
                      Frame1);
    }

    // The one-row tables: the colours alternate by column.
    struct OneRow {
        QGroupBox** frame;
        const char* name;
        const char* caption;
        int width;
        const viewer::FactorTable& table;
        std::vector<int> columns;
        int cellWidth;
        ui::Label** heading;
        const char* headingName;
        const char* headingText;
        ui::Label** rowLabel;
        const char* rowLabelName;
    };
    // Each entry names the member pointers to fill, so the loop below can assign Frame2–Frame4 and
    // their labels without one block of code per table.
    const OneRow rows[] = {
        {&Frame2, "Frame2", "Yük Güç Faktörü Tablosu", 4300, viewer::LoadPowerFactorTable(),
         stepColumns(840, 480, 7), 460, &Label3, "Label3", "Güç faktörü", &Label4, "Label4"},
        {&Frame3, "Frame3", "Ortam Sıcaklığı Faktörü Tablosu", 3825, viewer::AmbientTemperatureFactorTable(),
         stepColumns(840, 480, 6), 460, &Label5, "Label5", "Ortam sıcaklığı( °C )", &Label6, "Label6"},
        // Its headings ("<1000") are the widest of the one-row tables: its
        // cells are wide enough to show them in the others' size.
        {&Frame4, "Frame4", "Yükseklik (Rakım) Faktörü Tablosu", 4420, viewer::AltitudeFactorTable(),
         stepColumns(840, 700, 5), 660, &Label8, "Label8", "Yükseklik( m )", &Label7, "Label7"},
    };
    for (const OneRow& t : rows) {
        QGroupBox* f = *t.frame = frame(t.name, QString::fromUtf8(t.caption), 50, 50, t.width, 1335);
        // The heading band spans from 840 to the right edge of the last cell; for Frame2 that is
        // 3720 + 460 = 4180, a width of 3340, and for Frame4 3640 + 660 = 4300.
        const int right = t.columns.back() + t.cellWidth;
        *t.heading = band(t.headingName, QString::fromUtf8(t.headingText), 840, 240, right - 840, 345, f);
        *t.rowLabel = band(t.rowLabelName, QStringLiteral("Faktör"), 120, kFirstValueRow, 660, kCellHeight, f);
        // Assumes each table has at least as many column headings and first-row values as its
        // columns vector has entries.
        for (size_t c = 0; c < t.columns.size(); ++c) {
            headingCell(t.table.columnHeadings[c].name, t.table.columnHeadings[c].text, t.columns[c], kHeadingRow,
                        t.cellWidth, f);
            valueCell(t.table.values[0][c].name, t.table.values[0][c].text, t.columns[c], kFirstValueRow,
                      t.cellWidth, c % 2 == 0, t.table.target, f);
        }
    }
    // Each table's cells in one size that leaves every text a margin.
    for (QGroupBox* table : {Frame1, Frame2, Frame3, Frame4}) {
        QList<QLineEdit*> cells;
        for (QLineEdit* cell : std::as_const(cells_))
            if (cell->parentWidget() == table)
                cells << cell;
        ui::fitCellTexts(cells);
    }
    // The power-factor heading carries the cos φ symbol after its words.
    Label3->setGeometry(ui::twipsRect(1670, 240, 1140, 345));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Image5 = add<power::CosPhiPicture>("Image5", 2870, 300, 495, 225, Frame2);
    ui::setForeColor(Image5, ui::vbColor(kYellow));
}

void Form35::buildFusePanel() {
    Frame5 = frame("Frame5", QString(), 0, -90, 9735, 3615);
    // The headings are one line each: in the regular face they fit the
    // width of their column.
    Frame5->setFont(ui::arialFont(8.25));
    Label9 = label("Label9", QStringLiteral("Tesisin/Cihazın İhtiyacı Olan Akım Değeri"), 120, 240, 2895, 255, Frame5);
    Text147 = resultBox("Text147", 120, 480, 3015, 285, Frame5);
    Label10 = label("Label10", QStringLiteral("A"), 3170, 480, 135, 255, Frame5);
    Label11 = label("Label11", QStringLiteral("1"), 3480, 480, 5775, 255, Frame5);
    Label12 = label("Label12", QStringLiteral("2"), 120, 960, 4695, 255, Frame5);
    Label13 = label("Label13", QStringLiteral("3"), 4920, 960, 4695, 255, Frame5);
    const QString byLine = QStringLiteral("Hattın Taşıyacağı Nominal Akıma göre Sigorta Değeri");
    Label14 = label("Label14", byLine, 120, 1320, 3855, 255, Frame5);
    Combo1 = combo("Combo1", 120, 1560, 3855, 360, Frame5);
    Label15 = label("Label15", byLine, 4920, 1320, 3855, 255, Frame5);
    Combo2 = combo("Combo2", 4920, 1560, 3855, 360, Frame5);
    Label17 = label("Label17", QStringLiteral("Tesisin/Cihazın Çektiği Akıma göre Sigorta Değeri"), 120, 2160, 3855,
                    255, Frame5);
    Combo3 = combo("Combo3", 120, 2400, 3855, 360, Frame5);
    Label16 = label("Label16", QStringLiteral("Aşırı Akım Katsayısına göre Sigorta Değeri"), 4920, 2160, 3855, 255,
                    Frame5);
    Combo4 = combo("Combo4", 4920, 2400, 3855, 360, Frame5);
    Command1 = button("Command1", closeCaption(), 5760, 3000, 3855, 495, Frame5);
    setLeavingButton(Command1);
    Command1->setFont(ui::arialFont(8.25, true));
    // Forced to one line and widened to 4695, the width of the half-panel labels Label12 and
    // Label13.
    for (ui::Label* l : {Label9, Label14, Label15, Label16, Label17}) {
        l->setWordWrap(false);
        l->resize(ui::tw(4695), l->height());
    }

    // All four lists share one rating series and start with nothing selected, so no value appears
    // chosen until the user picks one.
    const std::vector<std::string> ratings = korvalis::SeriesItems(korvalis::FuseRatingSeries());
    for (QComboBox* list : {Combo1, Combo2, Combo3, Combo4}) {
        ui::fillList(list, ratings);
        list->setCurrentIndex(-1);
    }

    struct LineRow {
        QFrame** line;
        const char* name;
        int l, t, w, h;
        QFrame::Shape shape;
    };
    // Three horizontal rules split the panel into bands; the vertical one divides the left and
    // right columns between tops 960 and 2880.
    const LineRow lines[] = {
        {&Line1, "Line1", 120, 1193, 9480, 15, QFrame::HLine},
        {&Line2, "Line2", 120, 2033, 9480, 15, QFrame::HLine},
        {&Line3, "Line3", 120, 2873, 9480, 15, QFrame::HLine},
        {&Line4, "Line4", 4793, 960, 15, 1920, QFrame::VLine},
    };
    for (const LineRow& r : lines) {
        *r.line = add<QFrame>(r.name, r.l, r.t, r.w, r.h, Frame5);
        (*r.line)->setFrameShape(r.shape);
        (*r.line)->setFrameShadow(QFrame::Plain);
    }
}

void Form35::buildPictures() {
    // The pictures are added without a frame, so they sit directly in the client area that
    // resizeEvent makes them fill.
    Image1 = add<power::TablePicture>("Image1", 0, 0, 7890, 4200);
    Image1->setTable(viewer::SoilResistivityPicture());
    Image2 = add<power::TablePicture>("Image2", 0, 0, 9150, 6240);
    Image2->setTable(viewer::SimultaneityFactorPicture());
    Image3 = add<power::TablePicture>("Image3", 0, -10, 11430, 5160);
    Image3->setTable(viewer::SurfaceReflectancePicture());
    Image4 = add<power::TablePicture>("Image4", 0, 0, 6645, 4830);
    Image4->setTable(viewer::SoilThermalResistivityPicture());
}

// Every picture is stretched to the whole client area on each resize, whatever size it was created
// with; only the visible one matters.
void Form35::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    for (power::TablePicture* img : {Image1, Image2, Image3, Image4})
        img->setGeometry(client()->rect());
}

// This button sits only on the fuse panel.
void Form35::Command1_Click() { ui::CloseCompanion(this); }

// The cell's text goes unchanged into the generator window's box, which
// reads it as a number only when it calculates.
void Form35::Cell_Click(QLineEdit* cell, const QString& target) {
    // The target box is found by object name in the Form34 window; the viewer is hidden
    // afterwards, not closed, so its widgets and cells stay built for the next opening.
    ui::control<QLineEdit>(QStringLiteral("Form34"), target)->setText(cell->text());
    hide();
}

void Form35::Image_Click() { hide(); }

// panel is expected to be the object name of one of the widgets in panels(); any other name leaves
// every panel hidden after the loop below.
Form35* ShowViewerPanel(const QString& panel, int outerHeightTwips, int outerWidthTwips, const QString& caption) {
    auto* v = ui::form<Form35>();
    QWidget* chosen = v->control<QWidget>(panel);
    // Sized before it is shown, so that a first opening centres it at its
    // new size; the frame, known once shown, is then taken into account.
    v->setOuterHeightTwips(outerHeightTwips);
    v->setOuterWidthTwips(outerWidthTwips);
    v->setWindowTitle(caption);
    v->showWindow();
    // Visibility is set after showing, so the same single window switches panels on each call
    // instead of keeping the previous one.
    for (QWidget* p : v->panels())
        p->setVisible(p == chosen);
    return v;
}
