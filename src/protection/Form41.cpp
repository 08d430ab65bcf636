/*
 * Builds the medium-voltage three-phase short-circuit window: input frames for the network, the
 * power transformer and the customer transformer, a list of power lines filled through the Form42
 * companion window, and a column of result boxes. Command1 records the voltage and power a new
 * line list starts from and opens the line window, which later writes the line entries into List1
 * and the summed R and X as text into Label13 and Label14. "Hesapla" runs calculate(), which
 * refuses while the voltage and power boxes differ from the recorded start, then fills every
 * result and presses Command3 for the impulse current from the stored current ik1_. results_
 * covers every result and drops ik1_ when it clears; impulse_ covers Text19 alone.
 */
#include "protection/Form41.h"

#include "common/checked.h"
#include "common/value_lists.h"
#include "protection/Form42.h"
#include "protection/mv_short_circuit.h"
#include "protection/widgets/marks.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form41);

namespace mv = korvalis::mvsc;

Form41::Form41() : ui::Form(QStringLiteral("Form41"), QStringLiteral("Orta Gerilim 3 Faz Kısa Devre Hesabı"), 12720, 8280) {
    // Each frame's rows start at top 300 and step by 390; inputRow puts the caption and unit 30
    // below the box top so their text lines up with the box.
    Frame1 = frame("Frame1", QStringLiteral("Şalt Merkezi Bilgileri Giriniz"), 120, 60, 6240, 1860);
    Text1 = inputRow("Label1", QStringLiteral("Şebeke Yüksek Gerilim Değerini Giriniz"), "Text1", "Label2",
                     QStringLiteral("kV"), 300, Frame1);
    Text2 = inputRow("Label3", QStringLiteral("Şebeke Orta Gerilim Değerini Giriniz"), "Text2", "Label4",
                     QStringLiteral("kV"), 690, Frame1);
    Text3 = inputRow("Label5", QStringLiteral("Şebeke Gücü Giriniz"), "Text3", "Label6", QStringLiteral("MVA"), 1080,
                     Frame1);
    Text4 = inputRow("Label7", QStringLiteral("Şebekenin Başlangıç Kısa Devre Gücünü Giriniz"), "Text4", "Label8",
                     QStringLiteral("MVA"), 1470, Frame1);
    Frame2 = frame("Frame2", QStringLiteral("Güç Transformatörü Bilgileri Giriniz"), 120, 1980, 6240, 1470);
    Text5 = inputRow("Label16", QStringLiteral("Güç Trafo'sunun Gücünü Giriniz"), "Text5", "Label15",
                     QStringLiteral("MVA"), 300, Frame2);
    Text6 = inputRow("Label19", QStringLiteral("Trafo Bakır Kayıbını Giriniz"), "Text6", "Label18", QStringLiteral("kW"),
                     690, Frame2);
    Text7 = inputRow("Label21", QStringLiteral("Trafo Bağıl Kısa Devre Gerilimini Giriniz"), "Text7", "Label20",
                     QStringLiteral("%uk"), 1080, Frame2);
    Frame3 = frame("Frame3", QStringLiteral("Müşteri Transformatörü Bilgileri Giriniz"), 120, 3510, 6240, 1470);
    // The customer rows are made as Text10 (power), Text9 (copper loss), Text8 (relative
    // short-circuit voltage); calculate passes them to TransformerAt in that order, not in
    // box-number order.
    Text10 = inputRow("Label27", QStringLiteral("Trafo'nun Gücünü Giriniz"), "Text10", "Label28", QStringLiteral("MVA"),
                      300, Frame3);
    Text9 = inputRow("Label24", QStringLiteral("Trafo Bakır Kayıbını Giriniz"), "Text9", "Label25", QStringLiteral("kW"),
                     690, Frame3);
    Text8 = inputRow("Label22", QStringLiteral("Trafo Bağıl Kısa Devre Gerilimini Giriniz"), "Text8", "Label23",
                     QStringLiteral("%Uk"), 1080, Frame3);
    label("Label9", QStringLiteral("Enerji Nakil Hatlarını Ekleyiniz"), 120, 5100, 6240, 255);
    List1 = add<QListWidget>("List1", 120, 5400, 6240, 1560);
    Command1 = button("Command1", QStringLiteral("Listeye Enerji Nakil Hattı Ekle"), 120, 7020, 6240, 435);
    // Label13 and Label14 hold the summed line resistance and reactance written by the line
    // window; calculate reads them back with ui::Num, so they are never shown.
    Label13 = label("Label13", QString(), 120, 7500, 1200, 255);
    Label14 = label("Label14", QString(), 1440, 7500, 1200, 255);
    Label13->setVisible(false);
    Label14->setVisible(false);

    Text11 = resultRow("Label29", QStringLiteral("Dağıtım Merkezi/KÖK Binasından Bakıldığında Toplam Empedans"), "Text11",
                       nullptr, QString(), 120);
    Text12 = resultRow("Label31", QStringLiteral("Kısa Devre Akımı"), "Text12", "Label32", QStringLiteral("kA"), 600);
    Text13 = resultRow("Label33", QStringLiteral("Müşteri ENH Sonundan Bakıldığında Toplam Empedans"), "Text13", nullptr,
                       QString(), 1020);
    Text14 = resultRow("Label35", QStringLiteral("Kısa Devre Akımı"), "Text14", "Label34", QStringLiteral("kA"), 1500);
    Text15 = resultRow("Label37", QStringLiteral("AG Barasından Bakıldığında Toplam Empedans"), "Text15", nullptr,
                       QString(), 1920);
    Text16 = resultRow("Label39", QStringLiteral("Kısa Devre Akımı"), "Text16", "Label40", QStringLiteral("kA"), 2400);
    Text17 = resultRow("Label41", QStringLiteral("Jeneratörden Uzak Kısa Devre Hesabı"), "Text17", nullptr, QString(),
                       2820, false);
    // The far-from-generator verdict caption; Form_Load hides it and calculate shows it, and
    // results_ hides it again when it clears.
    Label26 = label("Label26", QString(), 6600, 3180, 6000, 255);
    Text18 = resultRow("Label44", QStringLiteral("Dağıtım Merkezi/KÖK Binası %R / %X Değeri"), "Text18", nullptr,
                       QString(), 3540);
    Text20 = resultRow("Label45",
                       QStringLiteral("Dağıtım Merkezi/KÖK Binasında Bulunan Kesicinin Kısa Devre Açma Gücü"), "Text20",
                       "Label46", QStringLiteral("MVA"), 3960);
    // Text21 stays writable: calculate proposes a peak factor there, the user may change it, and
    // Command3 reads whatever the box then holds.
    Text21 = resultRow("Label12", QStringLiteral("%R / %X Değerine Göre Darbe Katsayısını Giriniz"), "Text21", nullptr,
                       QString(), 4620, false);
    Text19 = resultRow("Label43", QStringLiteral("Darbe Kısa Devre Akımı "), "Text19", "Label17", QStringLiteral("kA"),
                       5100);
    Command3 = button("Command3", QStringLiteral("Darbe Kısa Devre Akımını Hesapla"), 6600, 5580, 6000, 435);
    Command2 = button("Command2", QStringLiteral("Hesapla"), 120, 7620, 6240, 495);
    Command5 = button("Command5", QStringLiteral("Temizle"), 6600, 7620, 2940, 495);
    // "Hesapla" is Command2 and the default button, so Enter runs the calculation; Command4 only
    // leads back to the main menu.
    Command4 = mainMenuReturn("Command4", 9660, 7620, 2940, 495, QString());

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text21})
        ui::NumericKeyFilter(box);
    connect(Command1, &QPushButton::clicked, this, &Form41::Command1_Click);
    ui::RecordTarget(QStringLiteral("Form42"), Command1);
    connect(Command2, &QPushButton::clicked, this, &Form41::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form41::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form41::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form41::Command5_Click);
    setDefaultButton(Command2);
    // A failed calculation leaves no result of earlier inputs, nor the
    // current the impulse button would go on from.
    results_ = new ui::Results(this, {.shown = {Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19,
                                                Text20, Text21},
                                      .hidden = {Label26},
                                      .more = [this] { ik1_.reset(); }});
    // A failed impulse calculation clears only Text19 through this set, leaving the results of the
    // last "Hesapla" in place.
    impulse_ = new ui::Results(this, {.shown = {Text19}});
}

// The caption spans x 120 to 4080, the box 4140 to 5400 and the unit starts at 5460, all measured
// inside the given frame.
QLineEdit* Form41::inputRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                            const QString& unit, int top, QWidget* frame) {
    label(labelName, caption, 120, top + 30, 3960, 255, frame);
    label(unitName, unit, 5460, top + 30, 660, 255, frame);
    return textBox(boxName, 4140, top, 1260, 315, frame);
}

// A null unitName gives a row without a unit label, as for the impedance and ratio rows; readOnly
// picks a result box over a typable one.
QLineEdit* Form41::resultRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                             const QString& unit, int top, bool readOnly) {
    label(labelName, caption, 6600, top, 4140, 435);
    if (unitName)
        label(unitName, unit, 12180, top + 30, 480, 255);
    return readOnly ? resultBox(boxName, 10800, top, 1320, 315) : textBox(boxName, 10800, top, 1320, 315);
}

// The verdict caption is hidden on each load, so none shows until a calculation decides it again.
void Form41::Form_Load() {
    Label26->setVisible(false);
    Command1->setToolTip(QStringLiteral("Orta Gerilim Değerini ve Şebeke Gücünü Giriniz...Ve Bu İki Değeri Girmeden Hat "
                                        "Ekleyemezsiniz..."));
}

// A list starts only with both values readable and a voltage above 0;
// otherwise nothing changes.
void Form41::Command1_Click() {
    // Emptiness is tested before parsing so either empty box gets the missing-input warning with
    // both boxes named, rather than a parse failure.
    if (Text2->text().isEmpty() || Text3->text().isEmpty()) {
        ui::MissingInputWarning({Text2, Text3}, QStringLiteral("Orta Gerilim Değerini ve Şebeke Gücünü Giriniz...\nBu "
                                                               "İki Değeri Girmeden Hat Ekleyemezsiniz..."));
        return;
    }
    // The first step reads only the power; the voltage is read in the second, where a value of 0
    // or less throws and the voltage message is shown instead.
    ListStart start{};
    if (!ui::Calculate({Text2, Text3},
                       QStringLiteral("Orta Gerilim Değerini ve Şebeke Gücünü Giriniz...\nVe Bu İki Değeri Girmeden "
                                      "Hat Ekleyemezsiniz..."),
                       [&] { start.power = ui::Num(Text3); }))
        return;
    // Every line of the list would be refused for this voltage: say so now.
    if (!ui::Calculate({Text2},
                       QStringLiteral("Orta Gerilim Değeri Geçersiz...\nSıfırdan Büyük Bir Orta Gerilim Değeri "
                                      "Girmeden Hat Ekleyemezsiniz..."),
                       [&] {
                           start.voltage = ui::Num(Text2);
                           if (start.voltage <= 0)
                               throw korvalis::CalcError("no usable medium voltage");
                       }))
        return;
    // Sums of an earlier list are cleared now, so calculate never combines them with lines of the
    // new list.
    Label13->setText(QString());
    Label14->setText(QString());
    // The start is stored only after both steps passed; a refused start keeps the earlier one and
    // the lines that went with it.
    list_ = start;
    // Visibility is read before OpenAsCompanion, which would make the window visible and hide
    // whether it was already open.
    auto* lines = ui::form<Form42>();
    // Lines typed into an open line window and not sent yet stay in it.
    const bool listOpen = lines->isVisible();
    // The line window receives the voltage and power as text; its add button refuses a line while
    // Label10 reads 0.
    lines->Label10->setText(Text2->text());
    lines->Label11->setText(Text3->text());
    List1->clear();
    ui::OpenAsCompanion(QStringLiteral("Form42"));
    // A window that was closed is emptied by its own clear button (list, boxes, sums and conductor
    // name), so it starts fresh for the new list.
    if (!listOpen)
        ui::press(lines->Command4);
}

void Form41::Command2_Click() {
    // The line list is one of the missing inputs: red with the empty boxes
    // while the warning is open.
    const auto onFailure = [this] {
        results_->clear();
        if (List1->count() == 0)
            ui::setBackColor(List1, ui::vbColor(korvalis::WarningRed));
    };
    if (!ui::Calculate({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10},
                       QStringLiteral("Değerleri Giriniz ve ENH Ekleyiniz..."), [this] { calculate(); }, onFailure)) {
        // Reached after the warning, so List1 returns to the window colour whether or not
        // onFailure painted it.
        ui::setBackColor(List1, ui::systemWindowColor());
        return;
    }
    // On success, the impulse step runs with the ik1_ and peak factor just written; if it fails,
    // only Text19 is cleared.
    ui::press(Command3);
}

// Derives everything from the recorded voltage u: zq from u and the initial short-circuit power,
// then impedances at the centre (lines and network), the line end (plus power transformer) and the
// LV busbar (plus customer transformer), each with its current. Any throw ends the run and
// Command2's failure handler clears all results.
void Form41::calculate() {
    // The lines stand for the voltage and power their list was started with:
    // while either box shows another value (or none), nothing is calculated
    // until a new list starts from what the boxes show.
    if (!list_ || ui::Num(Text2) != list_->voltage || ui::Num(Text3) != list_->power)
        throw korvalis::CalcError("no line list for the voltage and power shown");
    const double u = list_->voltage;
    const double zq = mv::NetworkReactance(u, ui::Num(Text4));
    const double sumR = ui::Num(Label13->text()), sumX = ui::Num(Label14->text());
    const double z1 = mv::CentreImpedance(sumR, sumX, zq);
    ui::setIfChanged(Text11, ui::Txt(z1));
    const double ik1 = mv::FaultCurrentKa(u, z1);
    // Stored before the later steps; if one of them throws, results_ clears and its extra step
    // resets ik1_, so no current of a failed run survives.
    ik1_ = ik1;
    ui::setIfChanged(Text12, ui::Txt(ik1));
    const mv::Transformer power = mv::TransformerAt(u, ui::Num(Text5), ui::Num(Text6), ui::Num(Text7));
    const mv::Transformer customer = mv::TransformerAt(u, ui::Num(Text10), ui::Num(Text9), ui::Num(Text8));
    const double z2 = mv::LineEndImpedance(sumR, sumX, zq, power);
    ui::setIfChanged(Text13, ui::Txt(z2));
    ui::setIfChanged(Text14, ui::Txt(mv::FaultCurrentKa(u, z2)));
    // BusbarImpedance takes the path impedance and u, while BusbarCurrentKa below takes only z3.
    const double z3 = mv::BusbarImpedance(mv::BusbarPathImpedance(sumR, sumX, zq, power, customer), u);
    ui::setIfChanged(Text15, ui::Txt(z3));
    ui::setIfChanged(Text16, ui::Txt(mv::BusbarCurrentKa(z3)));
    // The ratio uses zq and the summed line reactance; the verdict chosen from it sets both the
    // caption and the marking of Text17.
    const double q = mv::FarFromGeneratorRatio(zq, sumX);
    ui::setIfChanged(Text17, ui::Txt(q));
    Label26->setVisible(true);
    const korvalis::Verdict verdict = mv::FarFromGenerator(q);
    protection::showVerdict(Label26, Text17, verdict, ui::q(mv::FarFromGeneratorCaption(verdict)));
    ui::setIfChanged(Text18, ui::Txt(mv::ResistanceToReactance(sumR, sumX, zq)));
    // The breaking power uses the centre current ik1, not the line-end or busbar currents.
    ui::setIfChanged(Text20, ui::Txt(mv::BreakingPower(u, ik1)));
    ui::setIfChanged(Text21, ui::Txt(mv::PeakFactor(sumR, sumX, zq)));
}

void Form41::Command3_Click() {
    ui::Calculate({Text21}, QStringLiteral("Önce Hesaplama Yapınız ve Darbe Katsayısını Giriniz..."), [this] {
        // The factor is read first, so an unreadable factor and a missing current both end in the
        // same message, and impulse_ clears Text19.
        const double kappa = ui::Num(Text21);
        // ik1_ is empty before the first successful "Hesapla", after a failed one and after
        // "Temizle".
        if (!ik1_)
            throw korvalis::CalcError("no short-circuit current yet");
        ui::setIfChanged(Text19, ui::Txt(mv::ImpulseCurrentKa(kappa, *ik1_)));
    }, impulse_);
}

// The inputs and the line list emptied, the results as the fresh window
// shows them (no current kept for the impulse button either); the sums of
// the last list stay, but the calculation needs a new list.
void Form41::Command5_Click() {
    ui::ClearAllTextBoxes(this);
    List1->clear();
    // With no start, the first check of calculate throws even though Label13 and Label14 still
    // hold numbers.
    list_.reset();
    results_->clear();
}

void Form41::Command4_Click() { ui::ReturnToMainMenu(this); }
