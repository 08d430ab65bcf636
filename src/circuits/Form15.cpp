/*
 * Computes the series resistor of an LED, and the power that resistor must take, from the source
 * voltage and the LED's voltage and current. The LED values are either typed in or taken from a
 * list of LED kinds. The option buttons decide which of the two input groups is enabled. In list
 * mode Timer1 keeps Text2 and Text3 showing the chosen kind, and the calculation writes the kind's
 * values there as well. A successful calculation stores the current in currentAmps_ and arms the
 * report button, which Form_Load disarms.
 */
#include "circuits/Form15.h"

#include "circuits/led_resistor.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/picture_box.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

KORVALIS_REGISTER_FORM(Form15);

namespace {

// Form10, named both by the menu openers and on the way back to the main menu.
const QString kConverter = QStringLiteral("Form10");

// The example circuit: a source, the series resistor and the LED.
void exampleCircuit(QPainter& g, const QRect& r) {
    g.setPen(QPen(Qt::black, 1.5));
    g.setFont(ui::arialFont(7, true));
    const double w = r.width(), h = r.height();
    // Only the size of r is used, and drawing starts at the painter's origin with margins of 22 at
    // the sides, 18 at the top and 14 at the bottom. In an area 88 high the wires run at y 18 and
    // 74, and the source and LED sit around mid = 46.
    const double left = 22, right = w - 22, top = 18, bottom = h - 14, mid = (top + bottom) / 2;
    // Source on the left: the long plate is the plus pole.
    g.drawLine(QPointF(left, top), QPointF(left, mid - 6));
    // The 20-wide long plate sits 8 above the 10-wide short one, leaving the gap between the two
    // source wires.
    g.drawLine(QPointF(left - 10, mid - 6), QPointF(left + 10, mid - 6));
    g.drawLine(QPointF(left - 5, mid + 2), QPointF(left + 5, mid + 2));
    g.drawLine(QPointF(left, mid + 2), QPointF(left, bottom));
    g.drawText(QRectF(0, mid - 20, left - 6, 12), Qt::AlignRight, QStringLiteral("+"));
    g.drawText(QRectF(left + 12, mid - 8, 30, 14), Qt::AlignLeft, QStringLiteral("V"));
    // Resistor on the top wire.
    const double rx = w * 0.38;
    g.drawLine(QPointF(left, top), QPointF(rx, top));
    g.drawRect(QRectF(rx, top - 6, 40, 12));
    g.drawText(QRectF(rx, 0, 40, top - 7), Qt::AlignCenter, QStringLiteral("R"));
    g.drawLine(QPointF(rx + 40, top), QPointF(right, top));
    // LED on the right wire, pointing down, with its light.
    g.drawLine(QPointF(right, top), QPointF(right, mid - 8));
    g.setBrush(QColor(220, 30, 30));
    // The red triangle points down to mid + 6, where the bar drawn next closes the diode symbol.
    g.drawPolygon(QPolygonF({QPointF(right - 9, mid - 8), QPointF(right + 9, mid - 8), QPointF(right, mid + 6)}));
    g.setBrush(Qt::NoBrush);
    g.drawLine(QPointF(right - 9, mid + 6), QPointF(right + 9, mid + 6));
    g.drawLine(QPointF(right, mid + 6), QPointF(right, bottom));
    // Two light strokes, 4 above and 4 below mid, each slanting down to the left and ending in a
    // short head.
    for (double dy : {-4.0, 4.0}) {
        g.drawLine(QPointF(right - 12, mid + dy), QPointF(right - 20, mid + dy + 6));
        g.drawLine(QPointF(right - 20, mid + dy + 6), QPointF(right - 16, mid + dy + 6));
    }
    g.drawText(QRectF(right - 60, mid - 8, 36, 14), Qt::AlignRight, QStringLiteral("LED"));
    g.drawLine(QPointF(left, bottom), QPointF(right, bottom));
}

// A single LED as it comes: the red dome on its rim and the two legs, the
// longer one the anode.
void ledComponent(QPainter& g, const QRect& r) {
    const double w = r.width(), h = r.height();
    // The dome is 30% of the height wide, and the rim sits halfway down. The left leg runs to 2
    // from the bottom and the right one to 8, so the left leg is the longer.
    const double cx = w / 2, body = h * 0.3, top = 2, rim = top + h * 0.5;
    g.setPen(QPen(QColor(120, 120, 120), 1.5));
    g.drawLine(QPointF(cx - body * 0.35, rim), QPointF(cx - body * 0.35, h - 2));
    g.drawLine(QPointF(cx + body * 0.35, rim), QPointF(cx + body * 0.35, h - 8));
    g.setPen(QPen(QColor(140, 10, 10), 1));
    g.setBrush(QColor(220, 30, 30));
    QPainterPath dome;
    dome.moveTo(cx - body / 2, rim);
    dome.lineTo(cx - body / 2, top + body / 2);
    // Starting at 180 degrees and sweeping -180 draws the upper half circle from the left side
    // over to the right, joining the two straight sides.
    dome.arcTo(QRectF(cx - body / 2, top, body, body), 180, -180);
    dome.lineTo(cx + body / 2, rim);
    dome.closeSubpath();
    g.drawPath(dome);
    g.drawRect(QRectF(cx - body * 0.65, rim - 3, body * 1.3, 4));
}

} // namespace

Form15::Form15() : ui::Form(QStringLiteral("Form15"), QStringLiteral("LED'e Bağlanacak Seri Direncin Hesaplama"), 6840, 6855) {
    mn_Kavramlar = addMenu("mn_Kavramlar", QStringLiteral("Elektrik ve Elekronik Kavramlar Arası Dönüşümü Aç"));
    mn_Direnç = addItem(mn_Kavramlar, "mn_Direnç", QStringLiteral("Direnç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_Gerilim = addItem(mn_Kavramlar, "mn_Gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    mn_akım = addItem(mn_Kavramlar, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    Mn_Guc = addItem(mn_Kavramlar, "Mn_Guc", QStringLiteral("Güç As ve Üs Katları Arası Dönşümü Aç"));
    // Each number is the Form10 tab its item opens.
    const std::pair<QAction*, int> converterTabs[] = {{mn_Direnç, 0}, {mn_Gerilim, 4}, {mn_akım, 3}, {Mn_Guc, 5}};
    for (const auto& [item, tab] : converterTabs)
        ui::ConnectCompanionOpener(item, kConverter, tab);

    Label1 = label("Label1", QStringLiteral("Uygulanacak Kaynak Gerilimini Giriniz"), 240, 420, 3135, 240);
    Text1 = textBox("Text1", 240, 720, 2775, 375);
    Label7 = label("Label7", QStringLiteral("V"), 3075, 780, 255, 255);

    Option1 = add<ui::OptionButton>("Option1", 240, 1560, 3015, 480);
    Option1->setText(QStringLiteral("LED'in İhtiyaç Duyduğu Akım ve Gerilimi Biliyorum"));
    Option2 = add<ui::OptionButton>("Option2", 3360, 1560, 3255, 480);
    Option2->setText(QStringLiteral("LED'in İhtiyaç Duyduğu Akım ve Gerilimi Bilmiyorum"));

    Label2 = label("Label2", QStringLiteral("LED'in İhtiyaç Duyduğu Gerilimi Giriniz"), 240, 2100, 3135, 420);
    Text2 = textBox("Text2", 240, 2520, 2775, 390);
    Label8 = label("Label8", QStringLiteral("V"), 3075, 2580, 255, 255);
    Label6 = label("Label6", QStringLiteral("Uygun Olan LED'i Seçiniz"), 3480, 2280, 3255, 240);
    Combo1 = combo("Combo1", 3480, 2520, 3255, 360);
    std::vector<std::string> kinds;
    // The list is filled in LedKindTable order, so a list row is the index showKind passes to
    // LedKindAt.
    for (const auto& k : korvalis::LedKindTable())
        kinds.emplace_back(k.text);
    ui::fillList(Combo1, kinds);

    Label3 = label("Label3", QStringLiteral("LED'in İhtiyaç Duyduğu Akımı Giriniz"), 240, 3000, 3135, 240);
    Text3 = textBox("Text3", 240, 3240, 2775, 375);
    Label9 = label("Label9", QStringLiteral("mA"), 3075, 3300, 375, 255);
    // The note button belongs with the list and is enabled and disabled together with it.
    Command1 = button("Command1", QStringLiteral("Not"), 5835, 3020, 855, 375);
    Command2 = button("Command2", QStringLiteral("Hesapla"), 240, 3720, 6495, 495);

    Label4 = label("Label4", QStringLiteral("LED'e Bağlancak Seri Direncin Değeri"), 240, 4440, 6135, 240);
    Text4 = resultBox("Text4", 240, 4680, 6135, 375);
    Image3 = ui::OhmSign(this, "Image3", 6435, 4755);
    Label5 = label("Label5", QStringLiteral("LED'e Bağlancak Seri Direncin Minumum Olması Gereken Güç Değeri"), 240, 5280,
                   6135, 240);
    Text5 = resultBox("Text5", 240, 5520, 6135, 375);
    Label10 = label("Label10", QStringLiteral(" W"), 6405, 5580, 375, 255);

    Command4 = button("Command4", QStringLiteral("Temizle"), 240, 6120, 2055, 495);
    Command5 = button("Command5", QStringLiteral("Rapor Ver"), 2400, 6120, 2055, 495);
    Command3 = mainMenuReturn("Command3", 4560, 6120, 2175, 495);

    Image1 = add<ui::PaintedPicture>("Image1", 3480, 240, 3255, 1320);
    Image1->setPainter(exampleCircuit);
    // Image1 takes mouse events again so the tool tip set in Form_Load can appear.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents, false);  // it shows a tool tip
    Image2 = add<ui::PaintedPicture>("Image2", 4320, 2940, 1200, 720);
    Image2->setPainter(ledComponent);

    for (QLineEdit* box : {Text1, Text2, Text3})
        ui::NumericKeyFilter(box);

    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) sourceChosen(false); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) sourceChosen(true); });
    connect(Command1, &QPushButton::clicked, this, &Form15::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form15::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form15::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form15::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form15::Command5_Click);
    setDefaultButton(Command2);
    setCancelButton(Command4);

    // The guard holds the report button together with every input and choice the result depends
    // on.
    report_ = new ui::ReportGuard(Command5, {Text1, Text2, Text3, Option1, Option2, Combo1});
    results_ = new ui::Results(this, {.shown = {Text4, Text5}, .report = report_});
    // Timer1 runs Timer1_Timer through this lambda, which copies the listed kind's values into the
    // boxes.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
}

void Form15::Form_Load() {
    // Row 0 is chosen and Option1 is checked. Through sourceChosen(false) this enables the typed
    // boxes and disables the list and the note button.
    Combo1->setCurrentIndex(0);
    Option1->setChecked(true);
    Text1->setToolTip(QStringLiteral("LED'e Uygulanacak Volt'u Giriniz"));
    Text2->setToolTip(QStringLiteral("LED'in Kullanacağı Gerilimi Giriniz"));
    Text3->setToolTip(QStringLiteral("LED'in Kullandığı Akımı Giriniz"));
    Text4->setToolTip(QStringLiteral("LED'e Bağlanacak Direncin Ohm Cinsinden Değeri"));
    Text5->setToolTip(QStringLiteral("Direncin Üstüne Alması Gereken Güç Değeri"));
    Command1->setToolTip(QStringLiteral("Açıklama"));
    Command4->setToolTip(QStringLiteral("Hesabı Sil"));
    Image1->setToolTip(QStringLiteral("Örnek Devre Şeması"));
    report_->disarm();
}

// Typed LED values, or a kind from the list.
void Form15::sourceChosen(bool fromList) {
    const QList<QWidget*> typed{Text2, Text3}, list{Combo1, Command1};
    // Exactly one group is enabled: either the list with its note button, or Text2 and Text3.
    ui::applyLook({.enabled = fromList ? list : typed, .disabled = fromList ? typed : list});
}

// Returns the table entry itself, so the caller computes with its exact volts and milliamps rather
// than with the text shown.
const korvalis::LedKind& Form15::showKind(int row) {
    const korvalis::LedKind& led = korvalis::LedKindAt(row);
    ui::setIfChanged(Text2, ui::Txt(led.volts));
    ui::setIfChanged(Text3, ui::Txt(led.milliamps));
    return led;
}

// With nothing chosen in the list the boxes keep what they hold.
void Form15::Timer1_Timer() {
    // In typed mode the timer leaves the boxes alone, so what the user types is not overwritten.
    if (!Option2->isChecked())
        return;
    if (const std::optional<int> row = ui::Chosen(Combo1))
        showKind(*row);
}

void Form15::Command1_Click() {
    ui::ShowNote(QStringLiteral("Buradaki Değerler Başka Bir Programdan Alınmıştır.\n"
                                "Ayrıca Bu Değerler Form Üzerinde Gözükmektedir.\n"
                                "Doğru Olanı Dikkatle Seçiniz..."));
}

// In list mode the LED values come straight from the chosen row and are also written into Text2
// and Text3; otherwise they are read from those boxes. The source voltage is checked against the
// LED voltage before any result box is written.
void Form15::Command2_Click() {
    const bool ok = ui::Calculate({Text1, Text2, Text3}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [&] {
        double ledVolts = 0, milliamps = 0;
        if (Option2->isChecked()) {
            const korvalis::LedKind& led = showKind(ui::ChosenRow(Combo1));
            ledVolts = led.volts;
            milliamps = led.milliamps;
        } else {
            ledVolts = ui::Num(Text2);
            milliamps = ui::Num(Text3);
        }
        const double source = ui::Num(Text1);
        // No resistor lights this LED.
        if (korvalis::SourceBelowLed(source, ledVolts))
            ui::Refuse(QStringLiteral("LED'e Uygulanacak Gerilim LED'in Geriliminden Küçük Olamaz..."));
        ui::setIfChanged(Text4, ui::Txt(korvalis::LedSeriesResistance(source, ledVolts, milliamps)));
        // The power reads back Text3 and the just-written Text4, so it uses the resistance as
        // shown and must follow that write.
        ui::setIfChanged(Text5, ui::Txt(korvalis::LedResistorPower(ui::Num(Text3), ui::Num(Text4))));
        // The current is kept in amperes for the report, converted from the milliamps in Text3.
        currentAmps_ = korvalis::MilliampsToAmps(ui::Num(Text3));
    }, results_);
    // Only a calculation that Calculate reports as successful arms the report.
    if (ok)
        report_->arm();
}

void Form15::Command3_Click() { ui::ReturnToMainMenu(this, {kConverter}); }

// Empties the three inputs and the results. The option, the list row and currentAmps_ stay as they
// are.
void Form15::Command4_Click() {
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->clear();
    results_->clear();
}

void Form15::Command5_Click() {
    // The report lines are built at save time from the box texts, plus currentAmps_ from the last
    // successful calculation.
    ui::SaveTextReport(QStringLiteral("LED'e Bağlanacak Seri Direnç Hesabı"), [this] {
        return korvalis::LedReportLines({ui::s(Text1->text()), ui::s(Text2->text()), ui::s(Text3->text()),
                                         ui::s(Text4->text()), ui::s(Text5->text()), currentAmps_});
    });
}
