/*
 * Computes air-core coils on two tabs. The first tab handles a single-layer coil, using Nagaoka's
 * coefficient and an empirical formula, and gives the largest wire that fits. The second gives a
 * multi-layer honeycomb coil's inductance and largest wire. Each tab has its own calculate button
 * and Results object, while one clear button empties both. On the first tab the list of length
 * ratios serves both as a reference table and as a result: the calculation selects the row its
 * coefficient comes from.
 */
#include "circuits/Form43.h"

#include "circuits/air_core_coil.h"
#include "ui/calculation.h"
#include "ui/default_buttons.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"

#include <QPainter>

KORVALIS_REGISTER_FORM(Form43);

namespace {

// A winding seen from the side: one loop per turn on a cylinder, with the
// two leads; the honeycomb coil is short and deep, several layers thick.
void coilPicture(QPainter& g, const QRect& r, bool honeycomb) {
    const double w = r.width(), h = r.height();
    // The honeycomb spans 30% to 70% of the width with a loop radius of 40% of the height, against
    // 12% to 88% and 30% for the single layer. It draws 4 layers of 7 turns; the single layer
    // draws one layer of 9.
    const double x0 = w * (honeycomb ? 0.3 : 0.12), x1 = w * (honeycomb ? 0.7 : 0.88);
    const double cy = h / 2, ry = h * (honeycomb ? 0.4 : 0.3);
    const int layers = honeycomb ? 4 : 1, turns = honeycomb ? 7 : 9;
    g.setPen(QPen(QColor(150, 150, 150), 1));
    g.drawEllipse(QRectF(x0 - 4, cy - ry * 0.55, 8, ry * 1.1));  // the former's end
    for (int layer = 0; layer < layers; ++layer) {
        // Each inner layer shrinks by 13% of ry and darkens in red, so layer 3 has radius 0.61 ry
        // and red 124.
        const double radius = ry * (1 - 0.13 * layer);
        g.setPen(QPen(QColor(184 - 20 * layer, 100, 30), 2));
        for (int t = 0; t < turns; ++t) {
            // Turns are spread evenly from x0 to x1 inclusive; turns - 1 is 6 or 8, never zero.
            const double x = x0 + (x1 - x0) * t / (turns - 1);
            // Arc angles are in sixteenths of a degree, so starting at 90 degrees and sweeping 180
            // draws the left half of each loop.
            g.drawArc(QRectF(x - 4, cy - radius, 8, 2 * radius), 90 * 16, 180 * 16);
        }
    }
    g.setPen(QPen(QColor(184, 100, 30), 2));
    // The leads leave the bottom of the outer loop at each end and splay 8 outwards to the bottom
    // edge.
    g.drawLine(QPointF(x0, cy + ry), QPointF(x0 - 8, h - 2));
    g.drawLine(QPointF(x1, cy + ry), QPointF(x1 + 8, h - 2));
}

// Captions shared by both tabs.
const QString kMicroHenry = QStringLiteral("Bobinin mikroHenri Cinsinden Değeri");
const QString kEmpirical = QStringLiteral("Yarı Empirik (Gözlemsel) Formülüne Göre :");
const QString kMaxWire = QStringLiteral("Maksimum Olabilecek Tel Çapı");
}

Form43::Form43() : ui::Form(QStringLiteral("Form43"), QStringLiteral("Hava Nüveli Bobin Hesaplama"), 10110, 4725) {
    SSTab1 = tabs("SSTab1", 120, 120, 9855, 3735);
    QWidget* single = SSTab1->addPage(QStringLiteral("Düz Sarım Tek Katmanlı Bobin"));
    QWidget* honeycomb = SSTab1->addPage(QStringLiteral("Petek Bobin"));

    // Single-layer coil.
    Image1 = add<ui::PaintedPicture>("Image1", 240, 480, 1680, 840, single);
    Image1->setPainter([](QPainter& g, const QRect& r) { coilPicture(g, r, false); });
    Label1 = label("Label1", QStringLiteral("Bobinin Yarıçapını Giriniz"), 2040, 780, 2460, 240, single);
    Text1 = textBox("Text1", 2040, 1020, 1935, 315, single);
    Label2 = label("Label2", QStringLiteral("cm"), 4035, 1050, 375, 255, single);
    Label3 = label("Label3", QStringLiteral("Bobinin Uzunluğunu Giriniz"), 4560, 780, 2820, 240, single);
    Text2 = textBox("Text2", 4560, 1020, 2055, 315, single);
    Label4 = label("Label4", QStringLiteral("cm"), 6675, 1050, 375, 255, single);
    Label5 = label("Label5", QStringLiteral("Toplam Sarım Sayısını Giriniz"), 7440, 570, 2175, 450, single);
    Text3 = textBox("Text3", 7440, 1020, 2175, 315, single);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 1380, 9615, 615, single);
    Combo1 = combo("Combo1", 6480, 1500, 2295, 315, single);
    // The items keep their decimal comma under either symbol: they are the
    // table's texts, not numbers the list writes.
    std::vector<std::string> ratios;
    for (const auto& row : korvalis::NagaokaCoefficientTable())
        ratios.push_back(row.text);
    ui::fillListVerbatim(Combo1, ratios);
    // Index -1 leaves the list blank until a calculation selects the row its coefficient comes
    // from.
    Combo1->setCurrentIndex(-1);
    Label8 = label("Label8", QStringLiteral("Hantaro Nagaoka Formülüne Göre :"), 120, 2070, 3000, 240, single);
    Label6 = label("Label6", kMicroHenry, 120, 2325, 3000, 240, single);
    Text4 = resultBox("Text4", 120, 2580, 2655, 405, single);
    Label24 = label("Label24", QStringLiteral("µH"), 2820, 2655, 300, 255, single);
    // These captions start where the text in their box starts, 60 twips in:
    // the left caption, as wide as its box and unit, then stands apart from
    // the middle one instead of running on into it.
    Label10 = label("Label10", kEmpirical, 3180, 2070, 3420, 240, single);
    Label12 = label("Label12", kMicroHenry, 3180, 2325, 3420, 240, single);
    Text6 = resultBox("Text6", 3120, 2580, 3015, 405, single);
    Label25 = label("Label25", QStringLiteral("µH"), 6180, 2655, 300, 255, single);
    Label11 = label("Label11", kMaxWire, 6600, 2325, 3000, 240, single);
    Text5 = resultBox("Text5", 6600, 2580, 2775, 405, single);
    Label9 = label("Label9", QStringLiteral("cm"), 9420, 2655, 375, 255, single);

    // Multi-layer (honeycomb) coil.
    Image2 = add<ui::PaintedPicture>("Image2", 240, 480, 2160, 1320, honeycomb);
    Image2->setPainter([](QPainter& g, const QRect& r) { coilPicture(g, r, true); });
    Label7 = label("Label7", QStringLiteral("Bobinin Yarıçapını Giriniz"), 2640, 540, 2955, 240, honeycomb);
    Text7 = textBox("Text7", 2640, 780, 2295, 315, honeycomb);
    Label13 = label("Label13", QStringLiteral("cm"), 4995, 810, 375, 255, honeycomb);
    Label14 = label("Label14", QStringLiteral("Bobinin Uzunluğunu Giriniz"), 5640, 540, 3000, 240, honeycomb);
    Text8 = textBox("Text8", 5640, 780, 2295, 315, honeycomb);
    Label15 = label("Label15", QStringLiteral("cm"), 7995, 810, 375, 255, honeycomb);
    Label16 = label("Label16", QStringLiteral("Bobinin Sarım Kalınlığını Giriniz"), 2640, 1260, 2955, 240, honeycomb);
    Text9 = textBox("Text9", 2640, 1500, 2295, 315, honeycomb);
    Label17 = label("Label17", QStringLiteral("cm"), 4995, 1530, 375, 255, honeycomb);
    Label18 = label("Label18", QStringLiteral("Toplam Sarım Sayısını Giriniz"), 5640, 1260, 3000, 240, honeycomb);
    Text10 = textBox("Text10", 5640, 1500, 2295, 315, honeycomb);
    Command2 = button("Command2", QStringLiteral("Hesapla"), 120, 1860, 9615, 615, honeycomb);
    Label20 = label("Label20", kEmpirical, 120, 2670, 4800, 240, honeycomb);
    Label22 = label("Label22", kMicroHenry, 120, 2925, 4800, 240, honeycomb);
    Text11 = resultBox("Text11", 120, 3180, 3015, 405, honeycomb);
    Label23 = label("Label23", QStringLiteral("µH"), 3180, 3255, 300, 255, honeycomb);
    Label21 = label("Label21", kMaxWire, 5760, 2925, 3000, 240, honeycomb);
    Text12 = resultBox("Text12", 5760, 3180, 2895, 405, honeycomb);
    Label19 = label("Label19", QStringLiteral("cm"), 8700, 3255, 375, 255, honeycomb);

    Command4 = button("Command4", QStringLiteral("Temizle"), 120, 3960, 2295, 615);
    Command3 = mainMenuReturn("Command3", 7680, 3960, 2295, 615, QString());

    for (QLineEdit* box : {Text1, Text2, Text3, Text7, Text8, Text9, Text10})
        ui::NumericKeyFilter(box);
    connect(Command1, &QPushButton::clicked, this, &Form43::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form43::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form43::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form43::Command4_Click);
    setDefaultButton(Command1);
    setCancelButton(Command4);
    // Command1 is paired with tab 0 and Command2 with tab 1, with no second button for either tab.
    ui::DefaultButtonPerTab(this, SSTab1, {{0, Command1, nullptr}, {1, Command2, nullptr}});
    // The list shows the row of the last calculation: a result too.
    singleResults_ = new ui::Results(this, {.shown = {Text4, Text5, Text6, Combo1}});
    multiResults_ = new ui::Results(this, {.shown = {Text11, Text12}});
}

// Opens on the single-layer tab.
void Form43::Form_Load() { SSTab1->setCurrentIndex(0); }

// Turns the radius and length into a ratio and looks up the Nagaoka coefficient, selecting its row
// in the list. It then writes the three results, passing 3 to Txt. ratio_ must be set before the
// lookup, which reads it.
void Form43::Command1_Click() {
    ui::Calculate({Text1, Text2, Text3}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        const double r = ui::Num(Text1), l = ui::Num(Text2);
        ratio_ = korvalis::CoilRatio(r, l);
        // The list shows the item the coefficient comes from, or the nearer
        // one when the coefficient lies between two.
        const korvalis::NagaokaLookup k = korvalis::NagaokaCoefficientFor(ratio_);
        Combo1->setCurrentIndex(k.item);
        coefficient_ = k.coefficient;
        // The turn count is needed only from here on, by all three formulas.
        const double n = ui::Num(Text3);
        ui::setIfChanged(Text4, ui::Txt(korvalis::NagaokaInductance(coefficient_, r, l, n), 3));
        ui::setIfChanged(Text5, ui::Txt(korvalis::SingleLayerMaxWireDiameter(l, n), 3));
        ui::setIfChanged(Text6, ui::Txt(korvalis::SingleLayerEmpiricalInductance(r, l, n), 3));
    }, singleResults_);
}

// The honeycomb inductance uses all four inputs, but the largest wire uses only the length,
// thickness and turns.
void Form43::Command2_Click() {
    ui::Calculate({Text7, Text8, Text9, Text10}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        const double r = ui::Num(Text7), l = ui::Num(Text8), c = ui::Num(Text9), n = ui::Num(Text10);
        ui::setIfChanged(Text11, ui::Txt(korvalis::MultiLayerInductance(r, l, c, n), 3));
        ui::setIfChanged(Text12, ui::Txt(korvalis::MultiLayerMaxWireDiameter(l, c, n), 3));
    }, multiResults_);
}

// Returns to the main menu with no companion form named.
void Form43::Command3_Click() { ui::ReturnToMainMenu(this); }

// The boxes of both tabs, and the results of both calculations as a failed
// calculation leaves them: no coil ratio of the last calculation stays
// chosen beside empty boxes.
void Form43::Command4_Click() {
    // Clears the text boxes of both tabs, then Results::clearAll resets the results, including
    // Combo1, which singleResults_ holds.
    ui::ClearAllTextBoxes(this);
    ui::Results::clearAll(this);
}
