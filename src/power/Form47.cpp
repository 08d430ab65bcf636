/*
 * Two calculators on two tabs, wind turbine power and hydroelectric power, each with inputs, an
 * efficiency list, Calculate, Clear and Report buttons, one result box and a painted picture. The
 * wind tab works in either direction, as Option1 and Option2 choose; switching renames its
 * captions and units and clears the tab. Each Calculate stores the efficiency digits, plus on the
 * wind tab one intermediate value, in members the report reads later, and on success arms that
 * tab's ReportGuard. Form_Load must create the Results objects before it checks Option1, because
 * that check runs the clear. Two menu items convert a rotor area and ask for river data, and write
 * their answers into the input boxes.
 */
#include "power/Form47.h"

#include "common/number_format.h"
#include "common/value_lists.h"
#include "power/wind_hydro.h"
#include "ui/calculation.h"
#include "ui/default_buttons.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

KORVALIS_REGISTER_FORM(Form47);

namespace wind_hydro = korvalis::wind_hydro;

namespace {

// Indexes into the lists Form_Load fills: PercentList for the two efficiency lists, and the
// numbers 1 to 20 for the speed list, where index 11 holds 12.
constexpr int kWindEfficiencyDefault = 65;   // "%35"
constexpr int kHydroEfficiencyDefault = 40;  // "%60"
constexpr int kWindSpeedDefault = 11;        // "12"

void arrow(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        const double ang = std::atan2(to.y() - from.y(), to.x() - from.x());
        for (double side : {2.6, -2.6})
            p.drawLine(to, to - QPointF(6 * std::cos(ang + side / 6), 6 * std::sin(ang + side / 6)));
    }
}

// A name led by a line to what it names. On a coloured ground the name
// stands on a light patch of its own.
enum class Ground { Light, Coloured };
void leader(QPainter& p, QPointF at, QPointF text, const QString& caption, Ground ground = Ground::Light) {
    const QPointF baseline = text + QPointF(2, 4);
    if (ground == Ground::Coloured)
        ui::drawLabelOnPatch(p, baseline, caption);
    else
        p.drawText(baseline, caption);
    // The line stops a little short of the caption's letters.
    const QFontMetricsF fm(p.font());
    // tightBoundingRect is measured from the baseline origin, so it is moved to the baseline and
    // padded by 2 px on every side.
    const QRectF letters = fm.tightBoundingRect(caption).translated(baseline).adjusted(-2, -2, 2, 2);
    QPointF end = text;
    // Walks from the caption back toward at in steps of 2% of the line until the end leaves that
    // box. On a 100-px line whose box covers the last 9 px, the walk stops at t = 0.90 and the
    // line ends 10 px short. If at itself lies in the box, t runs down to about 0 and the line
    // shrinks to nearly nothing.
    for (double t = 1; t > 0 && letters.contains(end); t -= 0.02)
        end = at + t * (text - at);
    p.drawLine(at, end);
}

// A horizontal-axis wind turbine with its parts named.
void paintTurbine(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(225, 238, 250));
    // 31 rows tall so that r.bottom() itself is covered: QRect's bottom is top + height − 1.
    p.fillRect(QRect(r.left(), r.bottom() - 30, r.width(), 31), QColor(120, 170, 90));
    // The hub stands 42% across and 32% down. Each blade is 26% of the height long, so the rotor
    // spans 52% of the height.
    const double cx = r.left() + r.width() * 0.42, hubY = r.top() + r.height() * 0.32;
    const double blade = r.height() * 0.26;
    // Tower.
    QPainterPath tower;
    // A trapezoid 12 px wide just under the nacelle, widening to 24 px where it meets the ground
    // strip.
    tower.moveTo(cx - 6, hubY + 12);
    tower.lineTo(cx + 6, hubY + 12);
    tower.lineTo(cx + 12, r.bottom() - 30);
    tower.lineTo(cx - 12, r.bottom() - 30);
    tower.closeSubpath();
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(QColor(235, 235, 235));
    p.drawPath(tower);
    // Nacelle with gearbox and generator.
    const QRectF nacelle(cx - 10, hubY - 12, 62, 24);
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(nacelle, 6, 6);
    p.setBrush(QColor(160, 160, 200));
    p.drawRect(QRectF(cx + 4, hubY - 7, 18, 14));
    p.setBrush(QColor(200, 120, 120));
    p.drawRect(QRectF(cx + 26, hubY - 7, 18, 14));
    // Three blades around the hub.
    p.setBrush(Qt::white);
    // Blades at 90°, 210° and 330° around the hub at cx − 14. Sine is subtracted because screen y
    // grows downward, so the first blade points straight up. side is perpendicular to the blade,
    // which gives each blade a base 12 px wide.
    for (int k = 0; k < 3; ++k) {
        const double a = (90 + k * 120) * M_PI / 180;
        const QPointF tip(cx - 14 + blade * std::cos(a), hubY - blade * std::sin(a));
        const QPointF side(6 * std::sin(a), 6 * std::cos(a));
        QPainterPath b;
        b.moveTo(QPointF(cx - 14, hubY) + side);
        b.lineTo(tip);
        b.lineTo(QPointF(cx - 14, hubY) - side);
        b.closeSubpath();
        p.drawPath(b);
    }
    p.setBrush(Qt::darkGray);
    p.drawEllipse(QPointF(cx - 14, hubY), 5, 5);

    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::black);
    // Captions start 100 px from the right edge. The blade's leader meets the upright blade at 60%
    // of its length.
    const double right = r.right() - 100;
    leader(p, QPointF(cx - 12, hubY - blade * 0.6), QPointF(right, r.top() + 18),
           QStringLiteral("Kanat"));
    // The gearbox and generator leaders end at the top middle of their rectangles: cx + 4 + 9 and
    // cx + 26 + 9.
    leader(p, QPointF(cx + 13, hubY - 7), QPointF(right, hubY - 46), QStringLiteral("Dişli Kutusu"));
    leader(p, QPointF(cx + 35, hubY - 7), QPointF(right, hubY - 18), QStringLiteral("Jeneratör"));
    // The tower is named on its left: on the right the hub-height arrow
    // runs down beside it.
    const double towerY = r.bottom() - 80;
    p.drawLine(QPointF(cx - 9, towerY), QPointF(r.left() + 62, towerY));
    p.drawText(QPointF(r.left() + 34, towerY + 4), QStringLiteral("Kule"));
    // Rotor diameter and hub height.
    p.setPen(QPen(QColor(0, 0, 150), 1));
    const double x = r.left() + 18;
    // The arrow spans hubY ± blade, twice a blade's length, as the rotor diameter. Its caption is
    // rotated to read upward, starting 30 px below the hub.
    arrow(p, QPointF(x, hubY - blade), QPointF(x, hubY + blade));
    p.save();
    p.translate(x - 4, hubY + 30);
    p.rotate(-90);
    p.drawText(QPointF(0, 0), QStringLiteral("Rotor Çapı"));
    p.restore();
    // Hub height runs from the hub down to the top of the ground strip, 18 px right of the
    // nacelle's end at cx + 52.
    const double x2 = cx + 70;
    arrow(p, QPointF(x2, hubY), QPointF(x2, r.bottom() - 30));
    p.drawText(QPointF(x2 + 4, (hubY + r.bottom()) / 2), QStringLiteral("Göbek"));
    p.drawText(QPointF(x2 + 4, (hubY + r.bottom()) / 2 + 13), QStringLiteral("Yüksekliği"));
}

// A dam with its reservoir, penstock and power house in cross-section.
void paintDam(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(225, 238, 250));
    // Ground lies 20 px above the picture's bottom and the dam 28% across. The water surface is 14
    // px below the dam's crest.
    const double ground = r.bottom() - 20;
    const double damX = r.left() + r.width() * 0.28;
    const double top = r.top() + 40;
    const double water = top + 14;
    // Reservoir water up to the dam's face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 220));
    // The water reaches 10 px past damX, under the dam drawn next, so no gap shows between water
    // and dam face.
    p.drawRect(QRectF(r.left(), water, damX - r.left() + 10, ground - water));
    // The dam, wide at its foot.
    QPainterPath dam;
    dam.moveTo(damX, top);
    dam.lineTo(damX + 22, top);
    dam.lineTo(damX + 90, ground);
    dam.lineTo(damX, ground);
    dam.closeSubpath();
    p.setBrush(QColor(170, 170, 170));
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawPath(dam);
    // Ground.
    p.setBrush(QColor(140, 110, 70));
    p.drawRect(QRectF(r.left(), ground, r.width(), r.bottom() - ground + 1));
    // Penstock from the intake through the dam to the turbine.
    const QPointF intake(damX + 4, ground - 50), turbine(damX + 120, ground - 12);
    p.setPen(QPen(QColor(40, 60, 140), 6));
    p.drawLine(intake, QPointF(damX + 70, ground - 12));
    p.drawLine(QPointF(damX + 70, ground - 12), turbine);
    // Power house with turbine and generator; the tailwater leaves to the right.
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(QColor(235, 220, 190));
    const QRectF house(damX + 100, ground - 60, 70, 60);
    p.drawRect(house);
    p.setBrush(QColor(60, 60, 60));
    // The turbine wheel is centred 10 px right of the penstock's end. The generator block above it
    // spans ground − 48 to ground − 28.
    p.drawEllipse(turbine + QPointF(10, 0), 8, 8);
    p.setBrush(QColor(200, 120, 120));
    p.drawRect(QRectF(turbine.x() + 2, ground - 48, 16, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 220));
    // The tailwater is a 10-px strip from the house's right wall to the picture's edge, standing
    // on the ground line.
    p.drawRect(QRectF(house.right(), ground - 10, r.right() - house.right(), 10));

    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(r.left() + 6, water + 30), QStringLiteral("Rezervuar"));
    leader(p, QPointF(damX + 14, top + 10), QPointF(damX + 60, r.top() + 14), QStringLiteral("Baraj"));
    // The caption sits 12 px below the ground line, on the brown ground, so it goes on its own
    // light patch.
    leader(p, QPointF(damX + 45, ground - 30), QPointF(damX + 10, ground + 12), QStringLiteral("Cebri Boru"),
           Ground::Coloured);
    leader(p, QPointF(house.left() + 6, house.top()), QPointF(house.left() - 20, house.top() - 62),
           QStringLiteral("Santral"));
    leader(p, QPointF(turbine.x() + 18, ground - 44), QPointF(house.left() + 14, house.top() - 42),
           QStringLiteral("Jeneratör"));
    // From the turbine's lower right, clear of the generator above it.
    leader(p, turbine + QPointF(16, 6), QPointF(house.left() + 52, house.top() - 20), QStringLiteral("Türbin"));
    // The head, from the water surface down to the turbine: close to the
    // dam's face, named on its left, clear of the reservoir's name above.
    p.setPen(QPen(QColor(150, 0, 0), 1));
    // The arrow spans the water surface down to the turbine's height, 12 px left of the dam face.
    // Its caption is right-aligned 6 px left of the arrow, 14 px below the midpoint, on a patch
    // because it lies over the water.
    const double hx = damX - 12;
    arrow(p, QPointF(hx, water), QPointF(hx, turbine.y()));
    const QString head = QStringLiteral("H (Düşü)");
    ui::drawLabelOnPatch(p, QPointF(hx - 6 - p.fontMetrics().horizontalAdvance(head), (water + turbine.y()) / 2 + 14),
                         head);
}

} // namespace

Form47::Form47() : ui::Form(QStringLiteral("Form47"), QStringLiteral("Elektrik Üretim Hesaplamaları"), 9840, 6180) {
    QMenu* a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_guc = addItem(a, "mn_guc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    QMenu* b = addMenu("b", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(b, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    QMenu* c = addMenu("c", QStringLiteral("Ek Hesaplamalar"));
    mn_ROTOR = addItem(c, "mn_ROTOR", QStringLiteral("Rotor Alanını Rotor Çapına Çevireceğim"));
    mn_Debi = addItem(c, "mn_Debi", QStringLiteral("Ortalama Debi Hesabı"));

    // Page 0 is wind and page 1 hydro; DefaultButtonPerTab below uses these same indexes.
    SSTab1 = tabs("SSTab1", 120, 120, 9600, 5340);
    QWidget* wind = SSTab1->addPage(QStringLiteral("Rüzgar Türbin Hesaplama"));
    QWidget* hydro = SSTab1->addPage(QStringLiteral("Hidroelektrik Hesaplama"));

    // Tab 0: wind.
    Frame1 = frame("Frame1", QStringLiteral("Hesaplama Seçeneği"), 240, 540, 4800, 900, wind);
    Option1 = option("Option1", QStringLiteral("Rotor Çapına Göre Güç Hesabı"), 150, 270, 4500, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Güce Göre Rotor Çapı Hesabı"), 150, 570, 4500, 255, Frame1);
    // Label1, Label2, Label6 and Label7 start empty. showCalculation names them for the chosen
    // option, first when Form_Load checks Option1.
    Label1 = label("Label1", QString(), 240, 1665, 2400, 255, wind);
    Text1 = textBox("Text1", 2760, 1620, 1500, 315, wind);
    Label2 = label("Label2", QString(), 4320, 1665, 600, 255, wind);
    label("Label3", QStringLiteral("Verim"), 240, 2145, 2400, 255, wind);
    Combo2 = combo("Combo2", 2760, 2100, 1000, 315, wind);
    Command2 = button("Command2", QStringLiteral("Not"), 3840, 2085, 1080, 345, wind);
    label("Label4", QStringLiteral("Rüzgar Hızı"), 240, 2625, 2400, 255, wind);
    Combo1 = combo("Combo1", 2760, 2580, 1000, 315, wind);
    label("Label5", QStringLiteral("m/s"), 3840, 2625, 600, 255, wind);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 240, 3180, 1500, 495, wind);
    Command4 = button("Command4", QStringLiteral("Temizle"), 1860, 3180, 1500, 495, wind);
    Command8 = button("Command8", QStringLiteral("Rapor Ver"), 3480, 3180, 1560, 495, wind);
    Label6 = label("Label6", QString(), 240, 4005, 2400, 255, wind);
    Text2 = resultBox("Text2", 2760, 3960, 1500, 315, wind);
    Label7 = label("Label7", QString(), 4320, 4005, 600, 255, wind);
    auto* turbine = add<ui::PaintedPicture>("Image1", 5280, 540, 4080, 4560, wind);
    turbine->setPainter(paintTurbine);

    // Tab 1: hydro.
    label("Label10", QStringLiteral("Suyun Türbine Çarpma Yüksekliği"), 240, 705, 2400, 420, hydro);
    Text3 = textBox("Text3", 2760, 660, 1500, 315, hydro);
    label("Label9", QStringLiteral("m"), 4320, 705, 600, 255, hydro);
    label("Label13", QStringLiteral("Suyun Debisi"), 240, 1305, 2400, 255, hydro);
    Text5 = textBox("Text5", 2760, 1260, 1500, 315, hydro);
    label("Label14", QStringLiteral("m³/s"), 4320, 1305, 600, 255, hydro);
    label("Label8", QStringLiteral("Verim"), 240, 1905, 2400, 255, hydro);
    Combo3 = combo("Combo3", 2760, 1860, 1000, 315, hydro);
    Command5 = button("Command5", QStringLiteral("Not"), 3840, 1845, 1080, 345, hydro);
    Command6 = button("Command6", QStringLiteral("Hesapla"), 240, 2520, 1500, 495, hydro);
    Command7 = button("Command7", QStringLiteral("Temizle"), 1860, 2520, 1500, 495, hydro);
    Command9 = button("Command9", QStringLiteral("Rapor Ver"), 3480, 2520, 1560, 495, hydro);
    label("Label12", QStringLiteral("Hesaplanan Güç"), 240, 3345, 2400, 255, hydro);
    Text4 = resultBox("Text4", 2760, 3300, 1500, 315, hydro);
    label("Label11", QStringLiteral("kW"), 4320, 3345, 600, 255, hydro);
    auto* dam = add<ui::PaintedPicture>("Image2", 5280, 540, 4080, 4560, hydro);
    dam->setPainter(paintDam);

    Command3 = mainMenuReturn("Command3", 6960, 5580, 2760, 495, QString());

    // Only the typed inputs get the numeric filter; Text2 and Text4 are result boxes.
    for (QLineEdit* box : {Text1, Text3, Text5})
        ui::NumericKeyFilter(box);
    // toggled also fires for the button turned off, so without the check each switch would run
    // both handlers and end on the wrong captions.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form47::Command1_Click);
    connect(Command2, &QPushButton::clicked, this,
            [] { ui::ShowNote(QStringLiteral("Normal Seçilmesi gereken aralık %20 - %50 arası")); });
    connect(Command3, &QPushButton::clicked, this, &Form47::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form47::Command4_Click);
    connect(Command5, &QPushButton::clicked, this,
            [] { ui::ShowNote(QStringLiteral("Normal Seçilmesi gereken aralık %60 - %70 arası")); });
    connect(Command6, &QPushButton::clicked, this, &Form47::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form47::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form47::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form47::Command9_Click);
    ui::ConnectCompanionOpener(mn_guc, QStringLiteral("Form10"), 5);
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    connect(mn_ROTOR, &QAction::triggered, this, &Form47::mn_ROTOR_Click);
    connect(mn_Debi, &QAction::triggered, this, &Form47::mn_Debi_Click);
    // Each tab gets its own default (Calculate) and cancel (Clear) buttons. The two calls after
    // this one set them for tab 0, the tab Form_Load opens.
    ui::DefaultButtonPerTab(this, SSTab1, {{0, Command1, Command4}, {1, Command6, Command7}});
    setDefaultButton(Command1);
    setCancelButton(Command4);
}

void Form47::Form_Load() {
    // Both efficiency lists share one PercentList and differ only in their starting index.
    const std::vector<std::string> percents = korvalis::PercentList();
    ui::fillList(Combo2, percents);
    ui::fillList(Combo3, percents);
    Combo2->setCurrentIndex(kWindEfficiencyDefault);
    Combo3->setCurrentIndex(kHydroEfficiencyDefault);
    // Each report stands for its tab's last calculation while its inputs stand.
    windReport_ = new ui::ReportGuard(Command8, {Text1, Combo1, Combo2, Option1, Option2});
    hydroReport_ = new ui::ReportGuard(Command9, {Text3, Text5, Combo3});
    // Each tab's captions and units name its own calculation's boxes; the
    // calculation option renames the wind boxes only.
    const QList<QWidget*> windNames = controls({"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"});
    const QList<QWidget*> hydroNames = controls({"Label10", "Label9", "Label13", "Label14", "Label8", "Label12", "Label11"});
    windResults_ = new ui::Results(this, {.shown = {Text2}, .report = windReport_, .names = windNames});
    hydroResults_ = new ui::Results(this, {.shown = {Text4}, .report = hydroReport_, .names = hydroNames});
    // Checking Option1 runs Option1_Click, which presses Command4. Command4_Click then calls
    // windResults_->clear(), so both Results objects must already exist at this point.
    Option1->setChecked(true);
    // Wind speeds 1 to 20 m/s, each written by NumberToText; index k holds k + 1.
    std::vector<std::string> speeds;
    for (int v = 1; v <= 20; ++v)
        speeds.push_back(korvalis::NumberToText(v));
    ui::fillList(Combo1, speeds);
    Combo1->setCurrentIndex(kWindSpeedDefault);
    // Disarmed after Option1 and Combo1 were set while the wind guard already watched them. The
    // Report buttons are armed only after each tab's first successful Calculate.
    windReport_->disarm();
    hydroReport_->disarm();
    SSTab1->setCurrentIndex(0);
    Text5->setToolTip(QStringLiteral("Metreküp/Saniye"));
}

// Option1 (true): diameter in, in m, and power out, in kW. Option2 (false): wanted power in, in W,
// and diameter out, in m. Pressing Command4 clears Text1 and the wind result, because an old input
// would be in the other unit.
void Form47::showCalculation(bool fromDiameter) {
    Label1->setText(fromDiameter ? QStringLiteral("Rotor Çapını Giriniz") : QStringLiteral("İstenen Gücü Giriniz"));
    Label2->setText(fromDiameter ? QStringLiteral("m") : QStringLiteral(" W"));
    Label6->setText(fromDiameter ? QStringLiteral("Hesaplanan Güç") : QStringLiteral("Hesaplanan Rotor Çapı"));
    Label7->setText(fromDiameter ? QStringLiteral("kW") : QStringLiteral("m"));
    ui::press(Command4);
}

void Form47::Option1_Click() { showCalculation(true); }
void Form47::Option2_Click() { showCalculation(false); }

void Form47::Command1_Click() {
    // The efficiency is taken first, also by a calculation that then fails.
    WindEfficiency = ui::q(wind_hydro::PercentDigits(ui::s(Combo2->currentText())));
    // Text1 is the box that must be filled, with its warning, and windResults_ is the calculation
    // the result belongs to. The report is armed only when Calculate returns true.
    const bool ok = ui::Calculate(
        {Text1}, QStringLiteral("DEĞERİ GİRİNİZ..."),
        [&] {
            const std::string input = ui::s(Text1->text()), speed = ui::s(Combo1->currentText());
            if (Option1->isChecked()) {
                const wind_hydro::WindPower w = wind_hydro::PowerFromDiameter(input, speed, ui::s(WindEfficiency));
                // SweptArea is set only under Option1 and RequiredPower only under Option2;
                // Command8 reads the one that matches the option checked at report time.
                SweptArea = w.area;
                ui::setIfChanged(Text2, ui::q(w.power));
            } else {
                const wind_hydro::WindDiameter d = wind_hydro::DiameterForPower(input, speed, ui::s(WindEfficiency));
                RequiredPower = d.requiredPower;
                ui::setIfChanged(Text2, ui::q(d.diameter));
            }
        },
        windResults_);
    if (ok)
        windReport_->arm();
}

void Form47::Command4_Click() {
    Text1->setText(QString());
    windResults_->clear();
}

void Form47::Command8_Click() {
    // Read at click time and captured by value, so the report's lines follow the option checked
    // when the button was pressed.
    const bool fromDiameter = Option1->isChecked();
    ui::SaveTextReport(QStringLiteral("Rüzgar Türbinin Üreteceği Gücü Hesaplama"), [this, fromDiameter] {
        return wind_hydro::WindReportLines(fromDiameter, ui::s(Text1->text()), ui::s(Combo2->currentText()),
                                    ui::s(Combo1->currentText()), ui::s(WindEfficiency),
                                    fromDiameter ? SweptArea : RequiredPower, ui::s(Text2->text()));
    });
}

// Same order as the wind tab: the efficiency digits are taken before the check. Text3 (head) and
// Text5 (flow) must both be filled, and HydroPower receives efficiency, head and flow in that
// order.
void Form47::Command6_Click() {
    HydroEfficiency = ui::q(wind_hydro::PercentDigits(ui::s(Combo3->currentText())));
    const bool ok = ui::Calculate(
        {Text3, Text5}, QStringLiteral("DEĞERLERİ GİRİNİZ..."),
        [&] {
            ui::setIfChanged(Text4, ui::q(wind_hydro::HydroPower(ui::s(HydroEfficiency), ui::s(Text3->text()),
                                                          ui::s(Text5->text()))));
        },
        hydroResults_);
    if (ok)
        hydroReport_->arm();
}

// Clears both typed inputs and the result; the efficiency list keeps its choice.
void Form47::Command7_Click() {
    Text3->setText(QString());
    Text5->setText(QString());
    hydroResults_->clear();
}

void Form47::Command9_Click() {
    ui::SaveTextReport(QStringLiteral("Hidroelektrik Gücü Hesaplama"), [this] {
        return wind_hydro::HydroReportLines(ui::s(Text3->text()), ui::s(Text5->text()), ui::s(Combo3->currentText()),
                                     ui::s(HydroEfficiency), ui::s(Text4->text()));
    });
}

// Names the two companion windows the menus open, Form10 and Form12, along with the return to the
// main menu.
void Form47::Command3_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12")}); }

void Form47::mn_ROTOR_Click() {
    // Stays 0 unless the prompt and the conversion both finish; when TryOrWarn fails, the method
    // returns before any box or message.
    double diameter = 0;
    if (!ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [&] {
            diameter = wind_hydro::RotorDiameter(ui::PromptForPositive(
                QStringLiteral("Rotor Kanatlarının Süpürdüğü Alanı MetreKare (m²) Cinsinden Giriniz...")));
        }))
        return;
    // Only the diameter box takes the diameter: under the other option the
    // box holds the wanted power, which stays.
    if (Option1->isChecked())
        Text1->setText(ui::Txt(diameter));
    // The message shows the diameter under either option, even when Text1 was not written.
    ui::ShowResult(QStringLiteral("Rotorun Çapı ") + ui::Txt(diameter) + QStringLiteral(" metredir."));
}

void Form47::mn_Debi_Click() {
    const QString section =
        ui::PromptText(QStringLiteral("Akarsuyun Ortalama Kesit Alanını Metrekare (m²) Cinsinden Giriniz..."));
    const QString velocity =
        ui::PromptText(QStringLiteral("Akarsuyun Ortalama Hızını Metre/Saniye (m/s) Cinsinden Giriniz..."));
    // Both questions come first; a section or a speed of 0 or below is no
    // river, nor are two whose flow is 0 in a double, and the flow box keeps
    // what it held, also when the flow cannot be written.
    QString flow;
    if (!ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ"), [&] {
            flow = ui::Txt(ui::PositiveResult(
                wind_hydro::Flow(ui::PositiveFromAnswer(section), ui::PositiveFromAnswer(velocity))));
        }))
        return;
    // The flow goes into the hydro tab's flow box; Text4 changes only when Command6 runs.
    Text5->setText(flow);
    ui::ShowResult(QStringLiteral("Akarsuyun Ortalama Debisi ") + flow +
                   QStringLiteral(" Metreküp/Saniye'dir.\nHesapladığınız Debi Aktarılmıştır..."));
}
