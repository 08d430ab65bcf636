/*
 * Line-parameter window with four calculators in side-by-side frames: the geometric mean distance
 * of three conductors, the DC resistance from length, section and material, inductance with
 * inductive reactance and capacitance with capacitive reactance from distance, radius and
 * frequency, and the K and C coefficients from resistance, reactance and operating voltage. Each
 * "Hesapla" runs one ui::Calculate with its own ui::Results, so a failure clears only that frame's
 * outputs. A successful step also copies its results as shown text into the next frame's inputs:
 * the distance to Text8, the resistance to Text18 and the radius to Text9, the reactance to
 * Text19. Menu items open conversion windows or run small calculators that write a section or
 * radius back.
 */
#include "protection/Form50.h"

#include "common/menu_formulas.h"
#include "common/number_format.h"
#include "common/value_lists.h"
#include "protection/line_parameters.h"
#include "protection/widgets/marks.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form50);

namespace lp = korvalis::lineparam;

namespace {

const QString kMissing = QStringLiteral("DEĞERLERİ GİRİNİZ...");
const QString kHesapla = QStringLiteral("Hesapla");

} // namespace

Form50::Form50() : ui::Form(QStringLiteral("Form50"), QStringLiteral("Enerji Nakil Hattı Hesaplamaları"), 15000, 7020) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_direnc = addItem(a, "mn_direnc", QStringLiteral("Direncin As ve Üs Katları Arası Dönüşümü Bölümünü Aç"));
    mn_gerilim = addItem(a, "mn_gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    aa = addMenu("aa", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(aa, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(aa, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    aaa = addMenu("aaa", QStringLiteral("Ek Hesaplamalar"));
    mn_KCCevır = addItem(aaa, "mn_KCCevır",
                         QStringLiteral("Mevcut K ve C Katsayısını Farklı İşletme Gerilimi için Çevirme"));
    aaas = addSubmenu(aaa, "aaas", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_kesit = addItem(aaas, "mn_kesit", QStringLiteral("İletkenlinin Kesitini Hesaplama"));
    mn_cokkesıt = addItem(aaas, "mn_cokkesıt", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));
    mn_capcevır = addItem(aaa, "mn_capcevır", QStringLiteral("İletkenin Kesitini Biliyorum, Çapına Çevireceğim"));

    // The mean distance, with the two arrangements.
    Frame1 = frame("Frame1", QStringLiteral("Hat İletkenler Arası Mesafe"), 120, 120, 3600, 6120);
    // Frame2 and the widgets below it are placed inside Frame1, so their coordinates start again
    // from that frame.
    Frame2 = frame("Frame2", QStringLiteral("Hat Yerleştiriliş Şekli"), 120, 240, 3360, 660, Frame1);
    Option1 = option("Option1", QStringLiteral("Simetrik"), 120, 300, 1500, 285, Frame2);
    Option2 = option("Option2", QStringLiteral("Asimetrik"), 1740, 300, 1500, 285, Frame2);
    // Both pictures share one rectangle; showArrangement shows only one of them.
    Image1 = add<ui::PictureBox>("Image1", 120, 960, 3360, 1800, Frame1);
    Image2 = add<ui::PictureBox>("Image2", 120, 960, 3360, 1800, Frame1);
    drawArrangements();
    // Label1 lies over the d12 row; the two are never visible together, since the symmetric layout
    // shows Label1 and hides the distance rows.
    Label1 = label("Label1",
                   QStringLiteral("Simetrik Hat Şeklinde İletkenler Arası Mesafe Eşittir. Bu Yüzden İki İletken Arası "
                                  "Mesafeyi Hesaplamada Kullanınız."),
                   120, 2880, 3360, 870, Frame1);
    Label2 = label("Label2", QStringLiteral("d12 Arası Mesefeyi Giriniz"), 120, 2820, 3360, 255, Frame1);
    Text1 = textBox("Text1", 120, 3090, 2400, 315, Frame1);
    Label3 = label("Label3", QStringLiteral("cm"), 2580, 3120, 600, 255, Frame1);
    Label4 = label("Label4", QStringLiteral("d23 Arası Mesefeyi Giriniz"), 120, 3480, 3360, 255, Frame1);
    Text2 = textBox("Text2", 120, 3750, 2400, 315, Frame1);
    Label5 = label("Label5", QStringLiteral("cm"), 2580, 3780, 600, 255, Frame1);
    Label6 = label("Label6", QStringLiteral("d13 Arası Mesefeyi Giriniz"), 120, 4140, 3360, 255, Frame1);
    Text3 = textBox("Text3", 120, 4410, 2400, 315, Frame1);
    Label7 = label("Label7", QStringLiteral("cm"), 2580, 4440, 600, 255, Frame1);
    Command1 = button("Command1", kHesapla, 120, 4860, 3360, 435, Frame1);
    Label8 = label("Label8", QStringLiteral("Hattın Geometrik Ortalaması"), 120, 5400, 3360, 255, Frame1);
    Text4 = textBox("Text4", 120, 5670, 2400, 315, Frame1);
    Label9 = label("Label9", QStringLiteral("cm"), 2580, 5700, 600, 255, Frame1);

    // The resistance.
    Frame3 = frame("Frame3", QStringLiteral("Hattın Doğru Akım Direnci"), 3840, 120, 3600, 6120);
    Frame4 = frame("Frame4", QStringLiteral("İletken Cinsi"), 120, 240, 3360, 660, Frame3);
    Option3 = option("Option3", QStringLiteral("Bakır"), 120, 300, 1500, 285, Frame4);
    Option4 = option("Option4", QStringLiteral("Alüminyum"), 1740, 300, 1500, 285, Frame4);
    // row puts the box 15 below its caption: caption at 1020 with height 255 gives a box at 1290,
    // and the unit label at 1320 sits 30 below the box top, the spacing used by every unit label
    // here.
    Text5 = row("Label10", QStringLiteral("Hat Uzunluğunu Giriniz"), "Text5", 1020, Frame3);
    label("Label11", QStringLiteral("m"), 2580, 1320, 600, 255, Frame3);
    Text6 = row("Label12", QStringLiteral("İletken Kesitini Giriniz"), "Text6", 1680, Frame3);
    label("Label13", QStringLiteral("mm²"), 2580, 1980, 600, 255, Frame3);
    Command2 = button("Command2", kHesapla, 120, 2400, 3360, 435, Frame3);
    Text7 = row("Label14", QStringLiteral("Hattın Doğru Akım Direnci"), "Text7", 2940, Frame3);
    Image8 = ui::OhmSign(this, "Image8", 2580, 3240, Frame3);

    // Inductance and capacitance.
    Frame5 = frame("Frame5", QStringLiteral("Endüktans ve Kapasitans"), 7560, 120, 3600, 6120);
    // A two-line caption of height 435 moves the box to 330 + 435 + 15 = 780; the unit label at
    // 840 keeps the 60 offset.
    Text8 = row("Label16", QStringLiteral("İletkenler Arası Mesafeyi veya Geometrik Ortalamayı Giriniz"), "Text8", 330,
                Frame5, 435);
    label("Label17", QStringLiteral("cm"), 2580, 840, 600, 255, Frame5);
    Text9 = row("Label18", QStringLiteral("İletkenin Yarıçapını Giriniz"), "Text9", 1110, Frame5);
    label("Label19", QStringLiteral("cm"), 2580, 1410, 600, 255, Frame5);
    Text10 = row("Label20", QStringLiteral("Frekansı Giriniz"), "Text10", 1770, Frame5);
    label("Label21", QStringLiteral("Hz"), 2580, 2070, 600, 255, Frame5);
    Command3 = button("Command3", kHesapla, 120, 2460, 3360, 435, Frame5);
    Text11 = row("Label22", QStringLiteral("Hattın Endüktansı"), "Text11", 3000, Frame5);
    Label23 = label("Label23", QStringLiteral("H / km"), 2580, 3300, 900, 255, Frame5);
    Text12 = row("Label24", QStringLiteral("Hattın Endüktif Reaktansı"), "Text12", 3660, Frame5);
    Image6 = protection::addUnitPicture(this, "Image6", QStringLiteral("Ω / km"), 2580, 3930, 900, 315, Frame5);
    Text16 = row("Label32", QStringLiteral("Hattın Kapasitansı"), "Text16", 4320, Frame5);
    Label33 = label("Label33", QStringLiteral("µF / km"), 2580, 4620, 900, 255, Frame5);
    Text17 = row("Label34", QStringLiteral("Hattın Kapasitif Reaktansı"), "Text17", 4980, Frame5);
    Image7 = protection::addUnitPicture(this, "Image7", QStringLiteral("MΩ·km"), 2580, 5250, 900, 315, Frame5);

    // K and C.
    Frame7 = frame("Frame7", QStringLiteral("K ve C Katsayısı Hesaplama"), 11280, 120, 3600, 6120);
    Text18 = row("Label36", QStringLiteral("İletkenin Doğru Akım Direncini Giriniz"), "Text18", 330, Frame7, 435);
    Image3 = ui::OhmSign(this, "Image3", 2580, 840, Frame7);
    Text19 = row("Label38", QStringLiteral("Hattın Endüktif Reaktansını Giriniz"), "Text19", 1110, Frame7);
    Image9 = protection::addUnitPicture(this, "Image9", QStringLiteral("Ω / km"), 2580, 1380, 900, 315, Frame7);
    Text20 = row("Label40", QStringLiteral("Hattın İşletme Gerilimini Giriniz"), "Text20", 1770, Frame7);
    label("Label41", QStringLiteral("kV"), 2580, 2070, 600, 255, Frame7);
    Command5 = button("Command5", kHesapla, 120, 2460, 3360, 435, Frame7);
    Text21 = row("Label42", QStringLiteral("K Katsayısı"), "Text21", 3000, Frame7);
    Image4 = protection::addUnitPicture(this, "Image4", QStringLiteral("×10^-4"), 2580, 3270, 900, 315, Frame7);
    Text22 = row("Label43", QStringLiteral("C Katsayısı"), "Text22", 3660, Frame7);
    Image5 = protection::addUnitPicture(this, "Image5", QStringLiteral("×10^-6"), 2580, 3930, 900, 315, Frame7);

    Command4 = button("Command4", QStringLiteral("Hepsini Temizle"), 120, 6360, 3600, 495);
    Command6 = mainMenuReturn("Command6", 11280, 6360, 3600, 495, QString());

    // The defaults go in before the key filters are attached and before any result set exists.
    writeDefaults();
    for (QLineEdit* box : {Text1, Text2, Text3, Text5, Text6, Text8, Text9, Text10, Text18, Text19, Text20})
        ui::NumericKeyFilter(box);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form50::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form50::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form50::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form50::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form50::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form50::Command6_Click);
    // These items open conversion windows as companions; the same three window names are passed
    // when returning to the main menu.
    ui::ConnectCompanionOpener(mn_direnc, QStringLiteral("Form10"), 0);
    ui::ConnectCompanionOpener(mn_gerilim, QStringLiteral("Form10"), 4);
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_alan, QStringLiteral("Form12"), 1);
    ui::ConnectCompanionOpener(mn_cokkesıt, QStringLiteral("Form25"), 12);
    connect(mn_kesit, &QAction::triggered, this, &Form50::mn_kesit_Click);
    connect(mn_capcevır, &QAction::triggered, this, &Form50::mn_capcevır_Click);
    connect(mn_KCCevır, &QAction::triggered, this, &Form50::mn_KCCevır_Click);
    // One result set per frame, so each button clears only its own outputs on failure.
    distance_ = new ui::Results(this, {.shown = {Text4}});
    resistance_ = new ui::Results(this, {.shown = {Text7}});
    inductance_ = new ui::Results(this, {.shown = {Text11, Text12, Text16, Text17}});
    coefficients_ = new ui::Results(this, {.shown = {Text21, Text22}});
}

// A caption above its box, the unit to the right of the box.
QLineEdit* Form50::row(const char* labelName, const QString& caption, const char* boxName, int top, QWidget* frame,
                       int labelHeight) {
    label(labelName, caption, 120, top, 3360, labelHeight, frame);
    return textBox(boxName, 120, top + labelHeight + 15, 2400, 315, frame);
}

// The two example arrangements: three conductors in a row, and three at the
// corners of a triangle, with the distances marked.
void Form50::drawArrangements() {
    // The row example is captioned asymmetric and goes in Image1, which shows when Option2 is
    // checked; conductors sit 1200 apart at y 900.
    ui::PictureBox& row = *Image1;
    row.text(120, 60, QStringLiteral("Asimetrik Hat Örneği"));
    const int y = 900, x1 = 480, x2 = 1680, x3 = 2880;
    for (auto [x, n] : {std::pair{x1, "1"}, std::pair{x2, "2"}, std::pair{x3, "3"}}) {
        row.circle(x, y, 90, Qt::black, true);
        // Each number is drawn 420 above its conductor and 60 to the left.
        row.text(x - 60, y - 420, QString::fromLatin1(n));
    }
    // d12 and d23 measure 300 below the conductors, d13 spans all three at 660 below.
    row.line(x1, y + 300, x2, y + 300);
    row.text(x1 + 420, y + 330, QStringLiteral("d12"));
    row.line(x2, y + 300, x3, y + 300);
    row.text(x2 + 420, y + 330, QStringLiteral("d23"));
    row.line(x1, y + 660, x3, y + 660);
    row.text(x2 - 180, y + 690, QStringLiteral("d13"));

    ui::PictureBox& tri = *Image2;
    tri.text(120, 60, QStringLiteral("Simetrik Hat Örneği"));
    // Corner 1 is the apex, 2 and 3 the base ends, with a 960-wide half base under the apex.
    const QPoint p1(1680, 480), p2(720, 1560), p3(2640, 1560);
    tri.line(p1.x(), p1.y(), p2.x(), p2.y());
    tri.line(p1.x(), p1.y(), p3.x(), p3.y());
    tri.line(p2.x(), p2.y(), p3.x(), p3.y());
    // Each number outside the triangle, clear of the sides that meet at its corner.
    struct Corner {
        QPoint at;
        const char* number;
        int dx;
    };
    // The left base corner's number goes 300 to its left, the other two 150 to the right.
    for (const Corner& c : {Corner{p1, "1", 150}, Corner{p2, "2", -300}, Corner{p3, "3", 150}}) {
        tri.circle(c.at.x(), c.at.y(), 90, Qt::black, true);
        tri.text(c.at.x() + c.dx, c.at.y() - 300, QString::fromLatin1(c.number));
    }
    tri.text(780, 840, QStringLiteral("d12"));
    tri.text(2280, 840, QStringLiteral("d13"));
    tri.text(1500, 1620, QStringLiteral("d23"));
}

void Form50::Form_Load() {
    // On the first load these checks emit toggled and show the symmetric layout; copper is
    // preselected.
    Option1->setChecked(true);
    Option3->setChecked(true);
    Image8->setToolTip(QStringLiteral("Ohm"));
    Image3->setToolTip(QStringLiteral("Ohm"));
}

void Form50::showArrangement(bool symmetric) {
    Image1->setVisible(!symmetric);
    Image2->setVisible(symmetric);
    Label1->setVisible(symmetric);
    // In the symmetric layout the three distance boxes, the button and the mean result are hidden,
    // and the one distance is typed straight into Text8.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                                                      Text1, Text2, Text3, Text4, Command1})
        w->setVisible(!symmetric);
}

void Form50::Option1_Click() { showArrangement(true); }
void Form50::Option2_Click() { showArrangement(false); }

void Form50::Command1_Click() {
    ui::Calculate({Text1, Text2, Text3}, kMissing, [this] {
        ui::setIfChanged(Text4, ui::Txt(lp::MeanDistance(ui::Num(Text1), ui::Num(Text2), ui::Num(Text3))));
        // The shown text is copied, so the inductance frame reads the same rounded distance the
        // user sees.
        ui::setIfChanged(Text8, Text4->text());
    }, distance_);
}

void Form50::Command2_Click() {
    ui::Calculate({Text5, Text6}, kMissing, [this] {
        double k = 0;
        // k stays 0 when neither material is checked; when both were checked, aluminium would win,
        // as it is tested last.
        if (Option3->isChecked())
            k = korvalis::ConductivityPresets::Copper;
        if (Option4->isChecked())
            k = korvalis::ConductivityPresets::Aluminium;
        ui::setIfChanged(Text7, ui::Txt(lp::DcResistance(ui::Num(Text5), ui::Num(Text6), k)));
        // The radius is worked out in mm and divided by 10 for Text9, which is in cm: 5.64 mm
        // becomes 0.564.
        ui::setIfChanged(Text9, ui::Txt(lp::ConductorRadiusMm(ui::Num(Text6)) / 10));
        ui::setIfChanged(Text18, Text7->text());
    }, resistance_);
}

// Each step reads the value the step before it shows.
void Form50::Command3_Click() {
    ui::Calculate({Text8, Text9, Text10}, kMissing, [this] {
        const double lg = lp::DistanceLog(ui::Num(Text8), ui::Num(Text9));
        ui::setIfChanged(Text11, ui::Txt(lp::Inductance(lg)));
        // The reactance uses Text11's shown inductance, not the unrounded value, so both results
        // agree with what is displayed.
        ui::setIfChanged(Text12, ui::Txt(lp::InductiveReactance(ui::Num(Text10), ui::Num(Text11))));
        // The same log is taken again from the boxes for the capacitance.
        const double lgAgain = lp::DistanceLog(ui::Num(Text8), ui::Num(Text9));
        ui::setIfChanged(Text16, ui::Txt(lp::Capacitance(lgAgain)));
        ui::setIfChanged(Text17, ui::Txt(lp::CapacitiveReactance(ui::Num(Text16), ui::Num(Text10))));
        // Only the inductive reactance is carried into the K and C frame.
        ui::setIfChanged(Text19, Text12->text());
    }, inductance_);
}

void Form50::Command5_Click() {
    ui::Calculate({Text18, Text19, Text20}, kMissing, [this] {
        ui::setIfChanged(Text21, ui::Txt(lp::KCoefficient(ui::Num(Text18), ui::Num(Text19), ui::Num(Text20))));
        // C uses only the resistance and the voltage; K also takes the reactance.
        ui::setIfChanged(Text22, ui::Txt(lp::CCoefficient(ui::Num(Text18), ui::Num(Text20))));
    }, coefficients_);
}

// The line length (m), the frequency (Hz) and the operating voltage (kV) a
// new window and "Hepsini Temizle" start from.
void Form50::writeDefaults() {
    Text5->setText(ui::Txt(1000));
    Text10->setText(ui::Txt(50));
    Text20->setText(ui::Txt(34.5));
}

void Form50::Command4_Click() {
    // The defaults are written after the clear, which would otherwise empty them with every other
    // box.
    ui::ClearAllTextBoxes(this);
    writeDefaults();
    // Results are cleared after the defaults, so the boxes end as on a new window.
    ui::Results::clearAll(this);
}

void Form50::Command6_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25")});
}

void Form50::mn_kesit_Click() {
    ui::MenuCalcRow row = ui::RoundedRow(
        korvalis::kPiLong, QStringLiteral("İletkenin Kesiti %1 mm²'dir.\nHesapladığınız İletkenin Kesiti Aktarılmıştır..."));
    // The section goes to Text6, the section box of the resistance frame, in mm² as calculated.
    row.writeBack = [this](double section) { Text6->setText(ui::Txt(section)); };
    ui::DiameterToSection(row);
}

void Form50::mn_capcevır_Click() {
    ui::MenuCalcRow row = ui::RoundedRow(
        korvalis::kPiLong, QStringLiteral("İletkenin Yarıçapı %1 mm'dir.\nHesapladığınız İletkenin Yarıçapı Aktarılmıştır..."));
    row.radius = true;
    // The radius comes back in mm and is written in cm for the inductance frame: 4 mm becomes 0.4.
    row.writeBack = [this](double radiusMm) { Text9->setText(ui::Txt(radiusMm / 10)); };
    ui::SectionToDiameter(row);
}

// All three questions are asked before any answer is read.
void Form50::mn_KCCevır_Click() {
    const QString coefficient = ui::PromptText(QStringLiteral("K veya C Katsayısını Giriniz..."));
    const QString present =
        ui::PromptText(QStringLiteral("Girdiğiniz K veya C Katsayısının Mevcut İşletme Gerilimini Giriniz..."));
    const QString wanted =
        ui::PromptText(QStringLiteral("Hesaplanmasını İstediğiniz K veya C Katsayısının İşletme Gerilimini Giriniz..."));
    // Each answer is parsed inside TryOrWarn, so one unreadable answer shows the missing-values
    // message and no coefficient.
    ui::TryOrWarn(kMissing, [&] {
        const double value = lp::CoefficientAtVoltage(ui::PositiveFromAnswer(coefficient),
                                                      ui::PositiveFromAnswer(present), ui::PositiveFromAnswer(wanted));
        ui::ShowResult(QStringLiteral("Hesaplanan Yeni K veya C Katsayısı: ") + ui::Txt(value));
    });
}
