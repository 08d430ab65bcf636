/*
 * Builds a window of auxiliary electrical calculations on a thirteen-page tab control, wires each
 * page's calculate and clear buttons, and adds menus that open companion converter forms or run
 * single-value prompts. Ten pages come from the kOptionTabs table: each gets a frame of radio
 * options taken from aux::OptionRows(), up to two input boxes and one result box, and the checked
 * option both relabels the boxes and picks the aux formula. The plate capacitor page and the two
 * direct-current pages are built by hand, and their handlers call named aux functions directly.
 * Several pages carry a small drawing, painted by the helpers in the anonymous namespace through
 * ui::PaintedPicture.
 */
#include "converters/Form25.h"

#include "common/menu_formulas.h"
#include "converters/aux_calculations.h"
#include "ui/calculation.h"
#include "ui/controls.h"
#include "ui/default_buttons.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/picture_box.h"
#include "ui/registry.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <optional>

KORVALIS_REGISTER_FORM(Form25);

namespace aux = korvalis::auxiliary;

// One box: its caption label, the box, its unit mark and ohm-sign picture,
// each by name and member (written once, through KM), and the fixed texts
// of caption and unit. Options fill in the texts of boxes without them.
struct Form25::ColumnBox {
    const char* label = nullptr;
    // Each control comes with a pointer to a Form25 member; field() stores the new widget through
    // it, so the named member and the table entry refer to the same control.
    ui::Label* Form25::*labelMember = nullptr;
    const char* text = nullptr;
    QLineEdit* Form25::*boxMember = nullptr;
    const char* unit = nullptr;
    ui::Label* Form25::*unitMember = nullptr;
    const char* ohm = nullptr;
    QLabel* Form25::*ohmMember = nullptr;
    // caption and unitText may be null; the box is then created with empty texts, and the look of
    // the checked option fills them in.
    const char* caption = nullptr;
    const char* unitText = nullptr;
};

// A control's name and the member that keeps it.
#define KM(n) #n, &Form25::n
// No such control.
#define NONE nullptr, nullptr

namespace {

const QString kValues = QStringLiteral("DEĞERLERİ GİRİNİZ...");
const QString kValue = QStringLiteral("DEĞERİ GİRİNİZ...");
// applyLook compares a look's unit against this sign to choose between the ohm picture and the
// plain unit label.
const QString kOhm = QStringLiteral("Ω");

// Column positions of the tabs, in twips from the tab control's corner.
constexpr int kLeft = 240;
// Rows in a column are this far apart; each row is a caption label with a 300-twip box below it.
constexpr int kRowPitch = 600;
constexpr int kBoxHeight = 300;
constexpr int kButtonHeight = 495;

// The tab captions in tab order; the calculate and clear buttons of each tab.
struct TabRow {
    const char* caption;
    const char* calculate;
    ui::CommandButton* Form25::*calculateMember;
    const char* clear;
    ui::CommandButton* Form25::*clearMember;
};
// The order of this array is the order of the pages. The constructor adds pages in this order, so
// an entry's index is its page index. kOptionTabs, the hand-built pages 9 to 11 and the per-tab
// default buttons all rely on that.
const TabRow kTabs[] = {
    {"Akım Yoğunluğu", KM(Command1), KM(Command2)},
    {"Endüktif Reaktans", KM(Command6), KM(Command7)},
    {"Kapasitif Reaktans", KM(Command9), KM(Command11)},
    {"Kapasite", KM(Command12), KM(Command13)},
    {"Kondansatörde Depo Edilen Enerji", KM(Command15), KM(Command16)},
    {"Akım Kanunu", KM(Command3), KM(Command5)},
    {"Frekans", KM(Command27), KM(Command28)},
    {"Bobinde Depo Edilen Enerji", KM(Command23), KM(Command24)},
    {"Anten Boyu Hesabı", KM(Command8), KM(Command10)},
    {"Düzlem Plakalı Kondansatör Tasarımı", KM(Command14), KM(Command17)},
    {"Doğru Akımda Bobin", KM(Command18), KM(Command19)},
    {"Doğru Akımda Kondansatör", KM(Command20), KM(Command21)},
    {"Çok İletkenlilerde Kesit Hesaplama", KM(Command22), KM(Command25)},
};

// Describes one page built by buildOptionTabs. A null frame means the page has no options and uses
// a fixed formula. A second box whose text is null is left out.
struct OptionTabDesign {
    int tab;
    const char* frame;
    QGroupBox* Form25::*frameMember;
    const char* frameCaption;
    Form25::ColumnBox first, second, result;
    // Text put in the second box when it is built and again on clear; the reactance pages start
    // the frequency box at 50.
    const char* secondDefault;
    const char* message;
};

const char* const kChoose = "Hesaplamak İstediğinizi Seçiniz";

// Covers pages 0 to 8 and 12. Page 7 has no frame, and page 8 has no second box, so its result
// goes on row 1.
const OptionTabDesign kOptionTabs[] = {
    {0, KM(Frame1), kChoose, {KM(Label1), KM(Text1), KM(Label55)}, {KM(Label2), KM(Text2), KM(Label56)},
     {KM(Label3), KM(Text3), KM(Label57)}, "", "DEĞERLERİ GİRİNİZ..."},
    {1, KM(Frame2), kChoose, {KM(Label4), KM(Text4), KM(Label58), KM(Image7), nullptr, "H"},
     {KM(Label5), KM(Text5), KM(Label59), NONE, "Şebeke Frekansını Giriniz", "Hz"},
     {KM(Label6), KM(Text6), KM(Label60), KM(Image8), nullptr, "H"}, "50", "DEĞERLERİ GİRİNİZ..."},
    {2, KM(Frame3), kChoose, {KM(Label7), KM(Text7), KM(Label62), KM(Image9), nullptr, "F"},
     {KM(Label8), KM(Text8), KM(Label61), NONE, "Şebeke Frekansını Giriniz", "Hz"},
     {KM(Label9), KM(Text9), KM(Label63), KM(Image10), nullptr, "F"}, "50", "DEĞERLERİ GİRİNİZ..."},
    {3, KM(Frame4), kChoose, {KM(Label10), KM(Text10), KM(Label76)}, {KM(Label11), KM(Text11), KM(Label77)},
     {KM(Label12), KM(Text12), KM(Label83)}, "", "DEĞERLERİ GİRİNİZ..."},
    {4, KM(Frame5), "Bildiğiniz Değerleri Seçiniz", {KM(Label13), KM(Text13), KM(Label85)}, {KM(Label14), KM(Text14), KM(Label86)},
     {KM(Label15), KM(Text15), KM(Label84), NONE, "Kondansatörün Depo Ettiği Enerji", "Jül (W·s)"}, "",
     "DEĞERLERİ GİRİNİZ..."},
    {5, KM(Frame7), kChoose, {KM(Label22), KM(Text22), KM(Label87)}, {KM(Label23), KM(Text23), KM(Label88)},
     {KM(Label24), KM(Text24), KM(Label89)}, "", "DEĞERLERİ GİRİNİZ..."},
    {6, KM(Frame6), kChoose, {KM(Label19), KM(Text19), KM(Label90)}, {KM(Label20), KM(Text20), KM(Label91)},
     {KM(Label21), KM(Text21), KM(Label92)}, "", "DEĞERLERİ GİRİNİZ..."},
    {7, NONE, nullptr, {KM(Label16), KM(Text16), KM(Label94), NONE, "Bobinin Endüktansını Giriniz", "H"},
     {KM(Label17), KM(Text17), KM(Label95), NONE, "Bobinden Geçen Akımı Giriniz", "A"},
     {KM(Label18), KM(Text18), KM(Label93), NONE, "Bobinde Depo Edilen Enerji", "Jül (W·s)"}, "",
     "DEĞERLERİ GİRİNİZ..."},
    {8, KM(Frame8), kChoose, {KM(Label25), KM(Text25), KM(Label96)}, {}, {KM(Label26), KM(Text26), KM(Label97)}, "",
     "DEĞERİ GİRİNİZ..."},
    {12, KM(Frame9), "Hesaplama Seçeneğini Seçiniz", {KM(Label49), KM(Text46), KM(Label50)},
     {KM(Label52), KM(Text47), KM(Label51), NONE, "İletkendeki Tel Sayısını Giriniz", "Adet"},
     {KM(Label54), KM(Text48), KM(Label53)}, "", "DEĞERLERİ GİRİNİZ..."},
};

// The option members in the order of aux::OptionRows(), filled as the
// options are created.
QRadioButton* Form25::* const kOptionMembers[] = {
    &Form25::Option1,  &Form25::Option2,  &Form25::Option3,  &Form25::Option4,  &Form25::Option5,  &Form25::Option6,
    &Form25::Option7,  &Form25::Option8,  &Form25::Option9,  &Form25::Option10, &Form25::Option11, &Form25::Option12,
    &Form25::Option13, &Form25::Option17, &Form25::Option18, &Form25::Option19, &Form25::Option14, &Form25::Option15,
    &Form25::Option16, &Form25::Option20, &Form25::Option21, &Form25::Option22, &Form25::Option23,
};

// --- The drawings -----------------------------------------------------------

void begin(QPainter& p) {
    // Every drawing starts from the same antialiased 1.5-pixel black pen and small bold Arial
    // font, set before each paint.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setFont(ui::arialFont(8, true));
}

// A zig-zag resistor from a to b (horizontal or vertical).
void resistor(QPainter& p, QPointF a, QPointF b, const QString& name) {
    // The line is split into eight steps d. The first and last steps are straight, and six corner
    // points sit at the middle of the steps between them, alternating sides by n, which is d
    // turned a quarter and scaled by 0.8. In the switched circuit, from (108,22) to (176,22), d is
    // (8.5,0) and n is (0,6.8), so the first corner is at (120.75,28.8).
    const QPointF d = (b - a) / 8;
    const QPointF n(-d.y() * 0.8, d.x() * 0.8);
    QPainterPath path(a);
    path.lineTo(a + d);
    for (int i = 1; i < 7; ++i)
        path.lineTo(a + d * (i + 0.5) + (i % 2 ? n : -n));
    path.lineTo(b - d);
    path.lineTo(b);
    p.drawPath(path);
    p.drawText(QRectF((a + b) / 2 + QPointF(-6, -24), QSizeF(30, 16)), name);
}

// A coil of four turns from a (top) to b (bottom).
void coil(QPainter& p, QPointF a, QPointF b, const QString& name) {
    // Qt measures arc angles in sixteenths of a degree. Each turn starts at 90 degrees and sweeps
    // -180, so it is a half circle bulging to the right with a diameter of one quarter of the
    // height. From 22 to 98 each turn is 19 pixels.
    const double step = (b.y() - a.y()) / 4;
    for (int i = 0; i < 4; ++i)
        p.drawArc(QRectF(a.x() - step / 2, a.y() + i * step, step, step), 90 * 16, -180 * 16);
    p.drawText(QRectF(a.x() + step / 2 + 6, (a.y() + b.y()) / 2 - 8, 30, 16), name);
}

// A capacitor across the vertical line a (top) to b (bottom).
void capacitor(QPainter& p, QPointF a, QPointF b, const QString& name) {
    // The two plates are 24 pixels wide and 8 apart, centred on the midpoint of the line. The
    // leads stop at the plates.
    const QPointF m = (a + b) / 2;
    p.drawLine(a, m - QPointF(0, 4));
    p.drawLine(m + QPointF(0, 4), b);
    p.drawLine(m + QPointF(-12, -4), m + QPointF(12, -4));
    p.drawLine(m + QPointF(-12, 4), m + QPointF(12, 4));
    p.drawText(QRectF(m.x() + 16, m.y() - 8, 30, 16), name);
}

// Source, two-way switch "a"/"b", series resistor and the element under
// test: the circuit drawings of the two direct-current tabs.
void switchedCircuit(QPainter& p, bool withCoil) {
    // Fixed pixel coordinates that fit the 220 by 110 picture made in buildDcTab. The return line
    // runs along bottom.
    const double top = 22, bottom = 98, left = 22, right = 196;
    // Battery on the left.
    p.drawLine(QPointF(left, top), QPointF(left, 52));
    // The long plate at y 52 and the short one at y 60 mark the battery. The lead resumes below
    // the short plate.
    p.drawLine(QPointF(left - 12, 52), QPointF(left + 12, 52));
    p.drawLine(QPointF(left - 6, 60), QPointF(left + 6, 60));
    p.drawLine(QPointF(left, 60), QPointF(left, bottom));
    p.drawText(QRectF(left + 16, 48, 20, 16), QStringLiteral("V"));  // clear of the long plate's end
    // Switch: the contact "a" leads to the source, "b" to the return line.
    const QPointF a(left + 48, top), b(left + 48, top + 24), pivot(left + 86, top);
    p.drawLine(QPointF(left, top), a);
    p.drawEllipse(a, 2.5, 2.5);
    p.drawEllipse(b, 2.5, 2.5);
    p.drawEllipse(pivot, 2.5, 2.5);
    // The blade leaves the pivot and ends just past contact "a", so the switch is drawn resting on
    // "a".
    p.drawLine(pivot, a + QPointF(4, -6));
    // Contact "b" drops straight to the return line, so moving to "b" closes the loop without the
    // source.
    p.drawLine(b, QPointF(b.x(), bottom));
    p.drawText(QRectF(a.x() - 12, a.y() - 18, 12, 14), QStringLiteral("a"));
    p.drawText(QRectF(b.x() - 14, b.y() - 4, 12, 14), QStringLiteral("b"));
    // Resistor, then the coil or the capacitor down to the return line.
    resistor(p, pivot, QPointF(right - 20, top), QStringLiteral("R"));
    // A short straight lead joins the resistor's end to the element's vertical line at x = right.
    p.drawLine(QPointF(right - 20, top), QPointF(right, top));
    if (withCoil)
        coil(p, QPointF(right, top), QPointF(right, bottom), QStringLiteral("L"));
    else
        capacitor(p, QPointF(right, top), QPointF(right, bottom), QStringLiteral("C"));
    // The return line closes the loop from the battery's lower lead to the element's lower end.
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
}

void plateCapacitor(QPainter& p) {
    // Side view: two plates of area S, the dielectric between them.
    const QRectF upper(40, 34, 140, 10), lower(40, 104, 140, 10);
    // The dielectric block is filled first and spans y 44 to 104, exactly the gap between the
    // plates, which are drawn over its edges.
    p.setBrush(QColor(225, 225, 160));
    p.drawRect(QRectF(40, 44, 140, 60));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(upper);
    p.drawRect(lower);
    // The brush is cleared so the leads, dimension line and text that follow are not filled.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(110, 34), QPointF(110, 6));
    p.drawLine(QPointF(110, 114), QPointF(110, 144));
    p.drawText(QRectF(46, 14, 60, 18), QStringLiteral("S"));
    p.drawText(QRectF(40, 64, 140, 20), Qt::AlignCenter, QStringLiteral("ε"));
    // The distance between the plates.
    const double x = 200;
    p.drawLine(QPointF(x, 44), QPointF(x, 104));
    for (double y : {44.0, 104.0}) {
        // A point above the middle gets its arrowhead's tails below it, and a point below gets
        // them above, so both heads point outward to the plates.
        const double dir = y < 70 ? 6 : -6;
        p.drawLine(QPointF(x - 4, y + dir), QPointF(x, y));
        p.drawLine(QPointF(x + 4, y + dir), QPointF(x, y));
    }
    p.drawText(QRectF(x + 6, 66, 20, 16), QStringLiteral("d"));
}

void strandedConductor(QPainter& p) {
    const QPointF c(60, 55);
    const double r = 14;
    // The outer ring's radius is 3r + 4, which is 46 for r = 14. It encloses the outer strands,
    // whose far edges lie at 3r, with 4 pixels to spare.
    p.drawEllipse(c, 3 * r + 4, 3 * r + 4);
    p.setBrush(QColor(205, 127, 50));
    p.drawEllipse(c, r, r);
    // Six strands sit 60 degrees apart at a distance of 2r from the centre, so each one touches
    // the centre strand.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawEllipse(c + QPointF(2 * r * std::cos(a), 2 * r * std::sin(a)), r, r);
    }
    p.setBrush(Qt::NoBrush);
    // The diameter of one strand, led out to its mark.
    const QPointF s = c + QPointF(2 * r, 0);
    // The leader starts at the near edge of the right-hand strand, so it crosses one whole strand
    // diameter before leading out to the "d" mark.
    p.drawLine(s - QPointF(r, 0), QPointF(150, s.y()));
    p.drawText(QRectF(140, s.y() - 18, 20, 16), QStringLiteral("d"));
}

// A drawing of the given size in pixels, painted whenever it shows.
ui::PaintedPicture* picture(ui::Form* f, const char* name, QSize size, std::function<void(QPainter&)> paint, int left,
                            int top, QWidget* parent) {
    // The size is given in pixels and turned into twips for the form's layout, while the painter
    // draws in pixels.
    auto* picture = f->add<ui::PaintedPicture>(name, left, top, ui::toTwips(size.width()),
                                               ui::toTwips(size.height()), parent);
    // The wrapper calls begin() before every paint, so each drawing finds the same pen and font
    // whatever the previous paint left.
    picture->setPainter([paint = std::move(paint)](QPainter& p, const QRect&) {
        begin(p);
        paint(p);
    });
    return picture;
}

} // namespace

// The construction order matters. The pages must all exist before any page is built, because the
// builders fetch pages by index. The buttons of every page must exist before the per-tab default
// pairs are collected.
Form25::Form25()
    : ui::Form(QStringLiteral("Form25"), QStringLiteral("Elektrikte Kullanılan Yardımcı Hesaplamalar"), 12390, 5100) {
    buildMenus();
    SSTab1 = tabs("SSTab1", 120, 120, 12160, 4215);
    SSTab1->setTabsInRows();
    // Page i gets kTabs[i]'s caption, which is what makes kTabs indices and page indices the same.
    for (const TabRow& t : kTabs)
        SSTab1->addPage(QString::fromUtf8(t.caption));
    // Controls on a page start below the rows of tab captions.
    const int top = ui::toTwips(SSTab1->pageOffset().y()) + 75;
    // Pages 0 to 8 and 12 come from the table, and pages 9 to 11 are built by hand below.
    buildOptionTabs(top);
    buildPlateTab(SSTab1->page(9), top);
    buildCoilTab(SSTab1->page(10), top);
    buildCapacitorTab(SSTab1->page(11), top);

    // The two buttons share one rectangle; setTwoModeButtons receives both of them.
    Command4 = mainMenuReturn("Command4", 9500, 4440, 2655, 495);
    Command31 = sectionClose("Command31", 9500, 4440, 2655, 495);
    connect(Command4, &QPushButton::clicked, this, &Form25::Command4_Click);
    connect(Command31, &QPushButton::clicked, this, &Form25::Command31_Click);
    setTwoModeButtons(Command4, Command31);

    // Each page index is paired with that page's calculate and clear buttons, read back through
    // the member pointers filled while the pages were built.
    QList<ui::TabButtons> pairs;
    for (int i = 0; i < int(std::size(kTabs)); ++i)
        pairs.append({i, this->*kTabs[i].calculateMember, this->*kTabs[i].clearMember});
    ui::DefaultButtonPerTab(this, SSTab1, pairs);
    // The first page's buttons are the default and cancel buttons at the start.
    setDefaultButton(Command1);
    setCancelButton(Command2);
}

// Lays out a caption above a box, with an optional unit label and ohm picture to the right of the
// box, and records all of them both in the form's members and in the returned Field. Result boxes
// are made read-only-style through resultBox and get no numeric key filter.
Form25::Field Form25::field(QWidget* page, const ColumnBox& c, int left, int top, int labelWidth, int boxWidth,
                            bool result, int labelHeight) {
    Field f;
    f.caption = this->*c.labelMember = label(c.label, QString::fromUtf8(c.caption), left, top, labelWidth, labelHeight, page);
    // The box starts directly under the caption, so a taller caption pushes the box down by the
    // same amount.
    const int boxTop = top + labelHeight;
    f.box = this->*c.boxMember = result ? resultBox(c.text, left, boxTop, boxWidth, kBoxHeight, page)
                                        : textBox(c.text, left, boxTop, boxWidth, kBoxHeight, page);
    if (!result)
        ui::NumericKeyFilter(f.box);
    // The unit label sits 75 twips right of the box and 45 below its top. The ohm picture shares
    // that spot 15 twips higher, so only one of the two is shown at a time.
    if (c.unit)
        f.unit = this->*c.unitMember =
            label(c.unit, QString::fromUtf8(c.unitText), left + boxWidth + 75, boxTop + 45, 1500, 240, page);
    if (c.ohm) {
        f.ohm = this->*c.ohmMember = ui::OhmSign(this, c.ohm, left + boxWidth + 75, boxTop + 30, page);
        // When the box has a unit label too, the ohm picture starts hidden and applyLook decides
        // later. With no unit label the picture is the only mark and shows at once.
        f.ohm->setVisible(!c.unit);
    }
    return f;
}

// For each table entry, this creates the option frame and its options, then the fields and
// buttons. Signals are connected only once every OptionTab sits in optionTabs_.
void Form25::buildOptionTabs(int top) {
    const auto& rows = aux::OptionRows();
    const int fieldLeft = 4500, labelWidth = 4400, boxWidth = 2700, buttonLeft = 9120;
    for (const OptionTabDesign& d : kOptionTabs) {
        QWidget* page = SSTab1->page(d.tab);
        OptionTab t;
        t.tab = d.tab;
        t.message = QString::fromUtf8(d.message);
        t.secondDefault = QString::fromUtf8(d.secondDefault);

        int left = kLeft;
        if (d.frame) {
            // Counts how many rows of aux::OptionRows() belong to this page, which sets the
            // frame's height.
            int n = 0;
            for (const auto& r : rows)
                n += r.tab == d.tab;
            // The frame is 420 twips plus 390 per option, and options stand at 330 plus 390 each.
            // With three options the frame is 1590 high, with options at 330, 720 and 1110.
            auto* frame = this->*d.frameMember =
                this->frame(d.frame, QString::fromUtf8(d.frameCaption), kLeft, top, 4020, 420 + n * 390, page);
            int k = 0;
            for (size_t i = 0; i < rows.size(); ++i) {
                const auto& r = rows[i];
                if (r.tab != d.tab)
                    continue;
                // Row i of aux::OptionRows() is stored through kOptionMembers[i], so that array
                // must keep the same order as the rows and have at least as many entries.
                QRadioButton* o = this->*kOptionMembers[i] =
                    option(r.option, QString::fromUtf8(r.text), 150, 330 + k++ * 390, 3780, 300, frame);
                // Each option keeps a pointer to its row, which holds the formula and the looks of
                // the three boxes. The rows must outlive the form.
                t.options.emplace_back(o, &r);
            }
            left = fieldLeft;
        } else {
            // The page without options always computes with aux::CoilEnergy, and its fields start
            // at the page's left edge instead of right of a frame.
            t.fixed = &aux::CoilEnergy;
            left = kLeft;
        }

        auto make = [&](const ColumnBox& c, int row, bool result) {
            return field(page, c, left, top + row * kRowPitch, labelWidth, boxWidth, result);
        };
        t.first = make(d.first, 0, false);
        int row = 1;
        // Only a second box with a text name is built. Otherwise the result moves up to row 1, and
        // the Field stays empty, which calculateOptionTab and clearOptionTab check through its
        // box.
        if (d.second.text) {
            t.second = make(d.second, row++, false);
            t.second.box->setText(t.secondDefault);
        }
        t.result = make(d.result, row, true);
        // The options rename the boxes, inputs and result alike: a result
        // never stands beside inputs of another quantity.
        QList<QWidget*> names;
        for (const Field* f : {&t.first, &t.second, &t.result})
            for (QWidget* w : std::initializer_list<QWidget*>{f->caption, f->unit, f->ohm})
                if (w)
                    names << w;
        // Every caption, unit label and ohm picture of the page goes to ui::Results together with
        // the result box.
        t.results = new ui::Results(this, {.shown = {t.result.box}, .names = names});

        const TabRow& tr = kTabs[d.tab];
        // With a frame, the buttons stand at 9120. On the frameless page they stand at 4800, just
        // right of the fields at kLeft.
        const int bl = d.frame ? buttonLeft : fieldLeft + 300;
        t.calculate = this->*tr.calculateMember =
            button(tr.calculate, QStringLiteral("Hesapla"), bl, top + 240, 2400, kButtonHeight, page);
        t.clear = this->*tr.clearMember =
            button(tr.clear, QStringLiteral("Temizle"), bl, top + 240 + 660, 2400, kButtonHeight, page);
        // No element may be added to optionTabs_ after the loop below, because a reallocation
        // would move the elements that its lambdas hold by reference.
        optionTabs_.push_back(std::move(t));
    }
    // The stranded-conductor drawing goes on page 12, the cross-section page, below that page's
    // fields.
    Image4 = picture(this, "Image4", QSize(170, 110), strandedConductor, kLeft + 900, top + 1380, SSTab1->page(12));

    // Pointers stay valid: the vector is complete.
    for (OptionTab& t : optionTabs_) {
        connect(t.calculate, &QPushButton::clicked, this, [this, &t] { calculateOptionTab(t); });
        connect(t.clear, &QPushButton::clicked, this, [this, &t] { clearOptionTab(t); });
        for (auto& [o, r] : t.options)
            connect(o, &QRadioButton::toggled, this, [this, &t, r = r](bool on) {
                // Switching options fires toggled twice: false for the old option and true for the
                // new one. Only the newly checked option relabels the boxes.
                if (!on)
                    return;
                applyLook(t.first, r->first);
                applyLook(t.second, r->second);
                applyLook(t.result, r->result);
            });
    }
}

// Stacks fields straight down, pitch twips apart, all with the same widths, caption height and
// input-or-result kind.
void Form25::column(QWidget* page, const std::vector<ColumnBox>& boxes, int left, int top, int pitch,
                    int labelWidth, int boxWidth, int labelHeight, bool result) {
    for (const ColumnBox& c : boxes) {
        field(page, c, left, top, labelWidth, boxWidth, result, labelHeight);
        top += pitch;
    }
}

// Lays out, top to bottom: surface and distance inputs, the dielectric caption and combo on the
// third row, and the capacitance result 120 twips below the fourth row (1920 twips under top). The
// buttons sit in the middle and the drawing on the right.
void Form25::buildPlateTab(QWidget* page, int top) {
    const int labelWidth = 4800, boxWidth = 2700;
    column(page,
           {{KM(Label27), KM(Text27), KM(Label64), NONE, "Kondansatör Plakalarının Yüzeyi", "m²"},
            {KM(Label28), KM(Text28), KM(Label65), NONE, "Kondansatör Plakaları Arasındaki Mesafe", "m"}},
           kLeft, top, kRowPitch, labelWidth, boxWidth, 240, false);

    Label29 = label("Label29", QStringLiteral("Kondansatörde Kullanılan Dielektrik Maddeyi Seçiniz"), kLeft,
                    top + 2 * kRowPitch, labelWidth, 240, page);
    Combo1 = combo("Combo1", kLeft, top + 2 * kRowPitch + 240, boxWidth, 315, page);
    // Items follow the order of aux::DielectricPermittivityTable(). Command14_Click passes the
    // chosen index straight to aux::DielectricPermittivity, so the two must keep the same order.
    for (const aux::Dielectric& d : aux::DielectricPermittivityTable())
        Combo1->addItem(QString::fromUtf8(d.name));
    Combo1->setPlaceholderText(QStringLiteral("Dielektrik Maddeyi Seçiniz"));

    column(page,
           {{KM(Label30), KM(Text29), KM(Label66), NONE, "Kondansatörün Kapasitesi", "F"}},
           kLeft, top + 3 * kRowPitch + 120, kRowPitch, labelWidth, boxWidth, 240, true);
    // Only Text29 is tracked as the result here; captions on this page never change.
    plateResults_ = new ui::Results(this, {.shown = {Text29}});

    // The calculate button is built and connected here and also read through kTabs[9] when the
    // default buttons are paired in the constructor.
    Command14 = button("Command14", QStringLiteral("HESAPLA"), 5400, top + 240, 2400, kButtonHeight, page);
    Command17 = button("Command17", QStringLiteral("Temizle"), 5400, top + 240 + 660, 2400, kButtonHeight, page);
    connect(Command14, &QPushButton::clicked, this, &Form25::Command14_Click);
    connect(Command17, &QPushButton::clicked, this, &Form25::Command17_Click);
    Image1 = picture(this, "Image1", QSize(230, 150), plateCapacitor, 8280, top + 120, page);
}

// The coil and the capacitor on a direct voltage: inputs on the left,
// results in the middle, heading, circuit drawing and buttons on the right.
struct Form25::DcTab {
    const char* heading;
    ui::Label* Form25::*headingMember;
    const char* headingText;
    std::vector<ColumnBox> inputs, outputs;
    // inputLabelWidth sets the caption width of the input column. outputLeft, outputLabelWidth,
    // outputPitch and outputLabelHeight place the result column, whose captions may run to two
    // lines.
    int inputLabelWidth, outputLeft, outputLabelWidth, outputPitch, outputLabelHeight;
    bool coil;
    const char* image;
    ui::PaintedPicture* Form25::*imageMember;
    const char* calculate;
    ui::CommandButton* Form25::*calculateMember;
    const char* clear;
    ui::CommandButton* Form25::*clearMember;
    void (Form25::*onCalculate)();
    void (Form25::*onClear)();
    ui::Results* Form25::*resultsMember;
};

// The heading, drawing and buttons share the column at 8640 twips. Inputs stand at kLeft 600 twips
// apart, and outputs stand at outputLeft with their own pitch.
void Form25::buildDcTab(QWidget* page, int top, const DcTab& d) {
    const int side = 8640;
    this->*d.headingMember = label(d.heading, QString::fromUtf8(d.headingText), side, top, 3300, 480, page);
    column(page, d.inputs, kLeft, top, kRowPitch, d.inputLabelWidth, 2100, 240, false);
    // The outputs are built as result boxes and collected below for ui::Results, read back through
    // their member pointers.
    column(page, d.outputs, d.outputLeft, top, d.outputPitch, d.outputLabelWidth, 2700, d.outputLabelHeight, true);
    QList<QWidget*> outputs;
    for (const ColumnBox& c : d.outputs)
        outputs << this->*c.boxMember;
    this->*d.resultsMember = new ui::Results(this, {.shown = outputs});
    // The same circuit drawing serves both pages; the coil flag selects the coil or the capacitor
    // as the element.
    this->*d.imageMember = picture(this, d.image, QSize(220, 110),
                                   [coil = d.coil](QPainter& p) { switchedCircuit(p, coil); }, side, top + 540, page);
    // Both buttons are 1560 twips wide and stand side by side with a 120-twip gap, at top + 2280.
    // That is level with the last of five outputs 570 apart.
    auto* calculate = button(d.calculate, QStringLiteral("Hesapla"), side, top + 2280, 1560, kButtonHeight, page);
    auto* clear = button(d.clear, QStringLiteral("Temizle"), side + 1680, top + 2280, 1560, kButtonHeight, page);
    connect(calculate, &QPushButton::clicked, this, d.onCalculate);
    connect(clear, &QPushButton::clicked, this, d.onClear);
    this->*d.calculateMember = calculate;
    this->*d.clearMember = clear;
}

void Form25::buildCoilTab(QWidget* page, int top) {
    // The outputs are three results 840 twips apart with 480-twip captions, room for the two-line
    // texts. The resistance input has no unit label, so its ohm picture Image5 shows from the
    // start.
    const DcTab d{
        KM(Label31), "Doğru Akım Devresinde Bobinli Devrede Akımın Yükselişi ve Azalışı",
        {{KM(Label32), KM(Text30), KM(Label67), NONE, "Bobine Uygulanan Gerilimi Giriniz", "V"},
         {KM(Label33), KM(Text31), KM(Label68), NONE, "Bobinin Endüktansını Giriniz", "H"},
         {KM(Label34), KM(Text32), NONE, KM(Image5), "Bobinin Direncini Giriniz"},
         {KM(Label35), KM(Text33), KM(Label70), NONE, "Zamanı Giriniz", "s"}},
        {{KM(Label36), KM(Text34), KM(Label71), NONE, "Anahtar \"a\" Konumuna Alındığı Andan İtibaren Akımın Yükseldiği Değer", "A"},
         {KM(Label37), KM(Text35), KM(Label72), NONE, "Anahtar \"b\" Konumuna Alındığı Andan İtibaren Akımın Azaldığı Değer", "A"},
         {KM(Label38), KM(Text36), KM(Label73), NONE, "Devrenin Zaman Sabitesi", "s"}},
        3600, 3960, 4440, 840, 480, true, KM(Image2), KM(Command18), KM(Command19), &Form25::Command18_Click, &Form25::Command19_Click, &Form25::coilResults_};
    buildDcTab(page, top, d);
    // The time box starts at 1; Command19_Click restores the same value.
    Text33->setText(QStringLiteral("1"));
}

void Form25::buildCapacitorTab(QWidget* page, int top) {
    // Five outputs 570 twips apart with 225-twip captions fit in the same height the coil page
    // uses. Image6 is the only mark beside the resistance box.
    const DcTab d{
        KM(Label39), "Doğru Akımda Kondansatörün Şarjı ve DeŞarjı",
        {{KM(Label40), KM(Text37), KM(Label74), NONE, "Kondansatöre Uygulanan Gerilimi Giriniz", "V"},
         {KM(Label41), KM(Text38), KM(Label75), NONE, "Kondansatörün Kapasitesini Giriniz", "F"},
         {KM(Label42), KM(Text39), NONE, KM(Image6), "Devrenin Direncini Giriniz"},
         {KM(Label43), KM(Text40), KM(Label69), NONE, "Zamanı Giriniz", "s"}},
        {{KM(Label44), KM(Text41), KM(Label78), NONE, "Kondansatörün Şarj Olduğu Andaki Gerilimi", "V"},
         {KM(Label45), KM(Text42), KM(Label79), NONE, "Kondansatörün DeŞarj Olduğu Andaki Gerilim", "V"},
         {KM(Label46), KM(Text43), KM(Label80), NONE, "Kondansatörün Şarj Olduğu Andaki Akımı", "A"},
         {KM(Label47), KM(Text44), KM(Label81), NONE, "Kondansatörün DeŞarj Olduğu Andaki Akımı", "A"},
         {KM(Label48), KM(Text45), KM(Label82), NONE, "Devrenin Zaman Sabitesi", "s"}},
        3900, 4260, 4200, 570, 225, false, KM(Image3), KM(Command20), KM(Command21), &Form25::Command20_Click, &Form25::Command21_Click, &Form25::capacitorResults_};
    buildDcTab(page, top, d);
    Text40->setText(QStringLiteral("1"));
}

// Builds three top menus. The first two hold items that open companion converter forms on a given
// tab, and the third holds prompts that compute a single value.
void Form25::buildMenus() {
    asaddfsfds = addMenu("asaddfsfds", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    qwrfdsf = addMenu("qwrfdsf", QStringLiteral("Birimler Arası Çevirimi Aç"));
    pekjöıd = addMenu("pekjöıd", QStringLiteral("Ek Hesaplamalar"));

    struct Link {
        QAction** member;
        QMenu* menu;
        const char* name;
        const char* caption;
        const char* target;
        int tab;
    };
    // Each link names a companion form and the tab to open on it; the Form12 entries open its
    // length and area tabs.
    const Link links[] = {
        {&mn_direnc, asaddfsfds, "mn_direnc", "Direncin As ve Üs Katları Arası Dönüşümü Bölümünü Aç", "Form10", 0},
        {&mn_kondansator, asaddfsfds, "mn_kondansator", "Kondansatörün As ve Üs Katları Arası Dönüşümü Bölümünü Aç",
         "Form10", 1},
        {&mn_bobin, asaddfsfds, "mn_bobin", "Bobinin As ve Üs Katları Arası Dönüşümü Bölümünü Aç", "Form10", 2},
        {&mn_akım, asaddfsfds, "mn_akım", "Akımın As ve Üs Katları Arası Dönüşümü Bölümünü Aç", "Form10", 3},
        {&mn_gerilim, asaddfsfds, "mn_gerilim", "Gerilimin As ve Üs Katları Arası Dönüşümü Bölümünü Aç", "Form10", 4},
        {&mn_uzunluk, qwrfdsf, "mn_uzunluk", "Uzunluk Ölçümleri Çevirisini Aç", "Form12", 0},
        {&mn_alan, qwrfdsf, "mn_alan", "Alan Ölçümleri Çevirisini Aç", "Form12", 1},
    };
    for (const Link& l : links) {
        *l.member = addItem(l.menu, l.name, QString::fromUtf8(l.caption));
        const QString target = QString::fromLatin1(l.target);
        // A converter not built into the program leaves its items disabled.
        (*l.member)->setEnabled(ui::Registry::has(target));
        // The opener receives the tab index together with the target form's name.
        ui::ConnectCompanionOpener(*l.member, target, l.tab);
    }

    // These items compute without opening another form; each is handled by its own click handler
    // below.
    mn_BoİletTer = addItem(pekjöıd, "mn_BoİletTer", QStringLiteral("Bobinin İletkenliği-Süseptans(Bobinin Direncinin Tersi)"));
    mn_EndBul = addItem(pekjöıd, "mn_EndBul",
                        QStringLiteral("Bobinin Süseptansını Biliyorum Bobinin Endüktif Reaktansını Bulacağım"));
    mn_KesitHesap = addItem(pekjöıd, "mn_KesitHesap", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_CapHesap = addItem(pekjöıd, "mn_CapHesap", QStringLiteral("İletken Kesitini İletkenin Çapına Dönüştürme"));
    mn_Anten = addItem(pekjöıd, "mn_Anten", QStringLiteral("Anten Boyu Hesabının Çeyreği ve Radyatör Boyu "));
    connect(mn_BoİletTer, &QAction::triggered, this, &Form25::mn_BoİletTer_Click);
    connect(mn_EndBul, &QAction::triggered, this, &Form25::mn_EndBul_Click);
    connect(mn_KesitHesap, &QAction::triggered, this, &Form25::mn_KesitHesap_Click);
    connect(mn_CapHesap, &QAction::triggered, this, &Form25::mn_CapHesap_Click);
    connect(mn_Anten, &QAction::triggered, this, &Form25::mn_Anten_Click);
}

// Runs after construction, so the handlers of the option toggles are already connected.
void Form25::Form_Load() {
    // The first dielectric is preselected, so the plate page can be calculated without touching
    // the combo first.
    Combo1->setCurrentIndex(0);
    // Checking these options fires their toggled handlers, which give the boxes the captions and
    // units of the preselected choices.
    for (QRadioButton* o : {Option1, Option4, Option6, Option8, Option11, Option14, Option17, Option20, Option22})
        o->setChecked(true);
    SSTab1->setCurrentIndex(0);
    const QString hz = QStringLiteral("Frekansın Hz Değerini Giriniz");
    Text5->setToolTip(hz);
    Text8->setToolTip(hz);
    Text15->setToolTip(QStringLiteral("Sonuç = Jül"));
    Text18->setToolTip(QStringLiteral("Sonuç = Jül"));
    Text16->setToolTip(QStringLiteral("Endüktansı Henri Cinsinden Giriniz"));
    Text17->setToolTip(QStringLiteral("Akımı Amper Cinsinden Giriniz"));
    // Each page's clear button gets the same tooltip.
    for (QPushButton* b : {Command10, Command19, Command2, Command7, Command17, Command11, Command13, Command16,
                           Command24, Command28, Command21, Command5})
        b->setToolTip(QStringLiteral("Hesabı Sil"));
    Text27->setToolTip(QStringLiteral("S'yi Metrekare Cinsinden Giriniz"));
    Text28->setToolTip(QStringLiteral("d'yi Metre Cinsinden Giriniz"));
    Text29->setToolTip(QStringLiteral("SONUÇ = FARAD"));
}

// Captions and tooltips change only when the look supplies them, so a look can leave a box's
// caption as it was.
void Form25::applyLook(Field& f, const aux::BoxLook& look) {
    // Page 8 has no second box, and its empty Field ends here.
    if (!f.box)
        return;
    if (look.caption)
        ui::setIfChanged(f.caption, QString::fromUtf8(look.caption));
    if (look.tooltip)
        f.box->setToolTip(QString::fromUtf8(look.tooltip));
    // A look without a unit leaves the unit label and ohm picture exactly as they were.
    if (!look.unit)
        return;
    const QString unit = QString::fromUtf8(look.unit);
    // The ohm sign is drawn as a picture only where the field has one. A field without it shows
    // the sign as text in its unit label. For example, "Ω" on the Text4 field hides Label58 and
    // shows Image7.
    const bool ohm = unit == kOhm && f.ohm;
    if (!ohm)
        ui::setIfChanged(f.unit, unit);
    ui::setVisibleIfChanged(f.unit, !ohm);
    if (f.ohm)
        ui::setVisibleIfChanged(f.ohm, ohm);
}

// The formula comes from the checked option, or from the fixed formula on the page without
// options. The first and, where present, second boxes are the ones passed to ui::Calculate as
// required.
void Form25::calculateOptionTab(OptionTab& t) {
    QList<QLineEdit*> required{t.first.box};
    if (t.second.box)
        required << t.second.box;
    ui::Calculate(required, t.message, [&] {
        auto compute = t.fixed;
        for (const auto& [o, r] : t.options)
            if (o->isChecked())
                compute = r->compute;
        // With no option checked and no fixed formula, the result box is left untouched.
        if (!compute)
            return;
        const double first = ui::Num(t.first.box);
        // A page without a second box passes 0 as the formula's second argument.
        const double second = t.second.box ? ui::Num(t.second.box) : 0;
        ui::setIfChanged(t.result.box, ui::Txt(compute(first, second)));
    }, t.results);
}

void Form25::clearOptionTab(OptionTab& t) {
    t.first.box->clear();
    // The second box goes back to its default, such as 50 Hz, rather than being emptied.
    if (t.second.box)
        t.second.box->setText(t.secondDefault);
    t.results->clear();
}

// ui::Chosen reads Combo1's selection. After a clear the index is -1, and with nothing chosen the
// click ends before the input message is shown.
void Form25::Command14_Click() {
    // With no dielectric chosen there is nothing to compute and nothing to say.
    const std::optional<int> dielectric = ui::Chosen(Combo1);
    if (!dielectric)
        return;
    // The surface is read from Text27 and the distance from Text28, and the chosen dielectric's
    // permittivity is passed along with them.
    ui::Calculate({Text27, Text28}, QStringLiteral("DEĞERLERİ GİRİNİZ VE DİELEKTRİK MADDE CİNSİNİ SEÇİNİZ..."), [&] {
        ui::setIfChanged(Text29, ui::Txt(aux::PlateCapacitance(ui::Num(Text27), ui::Num(Text28),
                                                              aux::DielectricPermittivity(*dielectric))));
    }, plateResults_);
}

void Form25::Command17_Click() {
    Text27->clear();
    Text28->clear();
    // An index of -1 shows the combo's placeholder, so the next calculation waits for a new
    // choice.
    Combo1->setCurrentIndex(-1);
    plateResults_->clear();
}

// Voltage, inductance, resistance and time are all required. The time constant uses only
// inductance and resistance, while both currents use all four values.
void Form25::Command18_Click() {
    ui::Calculate({Text30, Text31, Text32, Text33}, kValues, [&] {
        ui::setIfChanged(Text36, ui::Txt(aux::CoilTimeConstant(ui::Num(Text31), ui::Num(Text32))));
        ui::setIfChanged(Text34, ui::Txt(aux::CoilRisingCurrent(ui::Num(Text30), ui::Num(Text31), ui::Num(Text32),
                                                                ui::Num(Text33))));
        ui::setIfChanged(Text35, ui::Txt(aux::CoilDecayingCurrent(ui::Num(Text30), ui::Num(Text31), ui::Num(Text32),
                                                                  ui::Num(Text33))));
    }, coilResults_);
}

void Form25::Command19_Click() {
    for (QLineEdit* b : {Text30, Text31, Text32})
        b->clear();
    // The time box is reset to 1 instead of emptied, like its initial value.
    Text33->setText(QStringLiteral("1"));
    coilResults_->clear();
}

// The order of steps matters. Text45 must be written first, because the four values after it read
// the time constant back from that box.
void Form25::Command20_Click() {
    ui::Calculate({Text37, Text38, Text39, Text40}, kValues, [&] {
        ui::setIfChanged(Text45, ui::Txt(aux::CapacitorTimeConstant(ui::Num(Text39), ui::Num(Text38))));
        // The later values use the time constant as it is shown.
        ui::setIfChanged(Text41, ui::Txt(aux::CapacitorChargingVoltage(ui::Num(Text37), ui::Num(Text45),
                                                                       ui::Num(Text40))));
        ui::setIfChanged(Text43, ui::Txt(aux::CapacitorChargingCurrent(ui::Num(Text37), ui::Num(Text39),
                                                                       ui::Num(Text45), ui::Num(Text40))));
        ui::setIfChanged(Text42, ui::Txt(aux::CapacitorDischargingVoltage(ui::Num(Text37), ui::Num(Text45),
                                                                          ui::Num(Text40))));
        ui::setIfChanged(Text44, ui::Txt(aux::CapacitorDischargingCurrent(ui::Num(Text37), ui::Num(Text39),
                                                                          ui::Num(Text45), ui::Num(Text40))));
    }, capacitorResults_);
}

// Like Command19_Click, this empties the inputs but gives the time box back its starting value of
// 1.
void Form25::Command21_Click() {
    for (QLineEdit* b : {Text37, Text38, Text39})
        b->clear();
    Text40->setText(QStringLiteral("1"));
    capacitorResults_->clear();
}

// Both companion converter forms are named along with this form when going back to the main menu.
void Form25::Command4_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12")}); }

// This is the second mode of the shared button spot set up in the constructor.
void Form25::Command31_Click() { ui::CloseCompanion(this); }

// The prompted inductive reactance is inverted into susceptance, so 50 ohms gives 0.02.
// ui::TryOrWarn receives the single-value message kValue.
void Form25::mn_BoİletTer_Click() {
    ui::TryOrWarn(kValue, [] {
        const double b = aux::Reciprocal(ui::PromptForPositive(QStringLiteral("Endüktif Reaktans(Ohm) Giriniz(XL)")));
        ui::ShowResult(ui::q(aux::SusceptanceText(b)));
    });
}

void Form25::mn_EndBul_Click() {
    ui::TryOrWarn(kValue, [] {
        // This is the inverse of mn_BoİletTer_Click: the susceptance is inverted back into
        // inductive reactance, so 0.02 gives 50 ohms.
        const double xl = aux::Reciprocal(ui::PromptForPositive(QStringLiteral("Bobinin Süseptansını Giriniz")));
        ui::ShowResult(ui::q(aux::CoilReactanceText(xl)));
    });
}

// The cross-section prompt uses the short pi constant korvalis::kPiShort.
void Form25::mn_KesitHesap_Click() { ui::DiameterToSection(ui::KesitRow(korvalis::kPiShort)); }

// The diameter prompt uses the same short pi; the computed diameter replaces the %1 in the result
// text.
void Form25::mn_CapHesap_Click() {
    ui::MenuCalcRow cap;
    cap.pi = korvalis::kPiShort;
    cap.resultText = QStringLiteral("Hesaplanan İletkenin Çapı %1 Milimetre(mm)'dir...");
    ui::SectionToDiameter(cap);
}

// The prompted antenna length goes through aux::QuarterAntenna, and aux::AntennaText formats the
// lengths it returns.
void Form25::mn_Anten_Click() {
    ui::TryOrWarn(kValue, [] {
        const auto lengths = aux::QuarterAntenna(ui::PromptForPositive(QStringLiteral("Hesaplanan Anten Boyunu (Metre) Giriniz")));
        ui::ShowResult(ui::q(aux::AntennaText(lengths)));
    });
}
