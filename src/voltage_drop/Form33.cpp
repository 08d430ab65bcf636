/*
 * Computes the voltage drop, power loss, loss percentage and current check of a medium-voltage
 * line. Two polling timers keep the form in step with its options. Timer1 shows the frame, picture
 * and conductor list that match the line type and arrangement, and keeps pointers to their texts.
 * Timer2 looks up K, C, Iz and U into Coefficients for the chosen voltage, arrangement and
 * conductor. Command1 calculates from those coefficients and the two inputs, then arms the report,
 * and Command4 builds the report from the stored texts, the coefficients and the shown results.
 */
#include "voltage_drop/Form33.h"

#include "ui/calculation.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "voltage_drop/widgets/line_drawings.h"
#include "cables/widgets/calculator_parts.h"

KORVALIS_REGISTER_FORM(Form33);

using namespace korvalis::voltage_drop;

namespace {

// Returns the index of the first checked button, or -1 when none is checked; with {Option5,
// Option6, Option7} and Option6 checked it returns 1.
template <size_t N>
int checkedIndex(const std::array<QRadioButton*, N>& options) {
    for (size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return int(i);
    return -1;
}

} // namespace

Form33::Form33() : ui::Form(QStringLiteral("Form33"), QStringLiteral("Orta Gerilimde Gerilim Düşümü Hesaplama"), 10500, 7335) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_guc = addItem(a, "mn_guc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    b = addMenu("b", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(b, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    c = addMenu("c", QStringLiteral("Ek Hesaplamalar"));
    mn_gucc = addItem(c, "mn_gucc", QStringLiteral("Güçlerin Bir Birine Çevirilmesi Bölümünü Aç"));
    mn_akımtasımaduzeltme =
        addItem(c, "mn_akımtasımaduzeltme", QStringLiteral("Kablo Akım Taşıma Düzeltme Faktörleri Bölümünü Aç"));
    // Each menu item is paired with a companion form name and an integer handed to
    // ConnectCompanionOpener; Form30 and Form52 get -1.
    const std::pair<QAction*, std::pair<const char*, int>> companions[] = {
        {mn_guc, {"Form10", 5}}, {mn_akım, {"Form10", 3}}, {mn_uzunluk, {"Form12", 0}},
        {mn_gucc, {"Form30", -1}}, {mn_akımtasımaduzeltme, {"Form52", -1}},
    };
    for (const auto& [item, target] : companions)
        ui::ConnectCompanionOpener(item, QString::fromLatin1(target.first), target.second);

    Frame1 = frame("Frame1", QStringLiteral("Enerji Nakil Hattı Seçeneği"), 120, 60, 3435, 735);
    Option1 = option("Option1", QStringLiteral("Havai"), 180, 330, 1500, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Yeraltı"), 1800, 330, 1500, 255, Frame1);
    Frame2 = frame("Frame2", QStringLiteral("İşletme Gerilimi Seçeneği"), 120, 900, 3435, 1155);
    // The voltage options in the order of the voltage table, three to a column.
    const char* const voltageNames[kMvVoltageCount] = {"Option13", "Option3", "Option11", "Option12", "Option4"};
    // The index follows the voltage table, so voltage() can be passed straight to MvVoltage and
    // the lookup. Entries 0 to 2 go in the left column at x 180 and entries 3 and 4 in the right
    // column at x 1800, each with y = 300 + 270·(i mod 3): i = 4 gives 570.
    for (int i = 0; i < kMvVoltageCount; ++i)
        voltages_[size_t(i)] =
            option(voltageNames[i], ui::InForce(ui::q(MvVoltageCaption(i))),
                   i < 3 ? 180 : 1800, 300 + 270 * (i % 3), 1500, 255, Frame2);
    // The named members alias the array entries, so Option13 is voltage index 0 and Option4 is
    // index 4.
    Option13 = voltages_[0], Option3 = voltages_[1], Option11 = voltages_[2], Option12 = voltages_[3];
    Option4 = voltages_[4];

    // The overhead arrangements and the cable layings share one place; Timer1
    // shows the frame of the line type.
    Frame3 = frame("Frame3", QStringLiteral("Hat Tertibatı Şekli"), 120, 2160, 3435, 1155);
    // Frame4 has the same rectangle as Frame3, and Timer1 keeps only one of them visible; Frame5
    // and Frame6 overlap in the same way.
    Frame4 = frame("Frame4", QStringLiteral("Kablo Serim Şekli"), 120, 2160, 3435, 1155);
    auto caption = [](MvLineType t, int i) { return ui::q(MvArrangementCaption(t, i)); };
    Option5 = option("Option5", caption(MvLineType::Overhead, 0), 180, 300, 3150, 255, Frame3);
    Option6 = option("Option6", caption(MvLineType::Overhead, 1), 180, 570, 3150, 255, Frame3);
    Option7 = option("Option7", caption(MvLineType::Overhead, 2), 180, 840, 3150, 255, Frame3);
    Option10 = option("Option10", caption(MvLineType::Underground, 0), 180, 300, 3150, 255, Frame4);
    Option9 = option("Option9", caption(MvLineType::Underground, 1), 180, 570, 3150, 255, Frame4);
    Option8 = option("Option8", caption(MvLineType::Underground, 2), 180, 840, 3150, 255, Frame4);
    // The order of these arrays is the arrangement index given to MvArrangementText and
    // LookupMvCoefficients, so Option10 is laying 0 and Option8 is laying 2, the three-core case
    // that selects Combo3.
    overheadArrangements_ = {Option5, Option6, Option7};
    layings_ = {Option10, Option9, Option8};

    Frame5 = frame("Frame5", QStringLiteral("Seçilen ENH Şekli"), 3720, 60, 3255, 3255);
    Frame6 = frame("Frame6", QStringLiteral("Seçilen ENH Şekli"), 3720, 60, 3255, 3255);
    // Every picture of a frame gets the same rectangle, so the three pictures overlap and only the
    // one at the current arrangement index is shown.
    auto picture = [this](const char* name, QGroupBox* in, ui::PaintedPicture::Painter p) {
        auto* image = add<ui::PaintedPicture>(name, 120, 300, 3015, 2835, in);
        image->setPainter(std::move(p));
        return image;
    };
    Image2 = picture("Image2", Frame5, voltage_drop::DrawPostInsulators);
    Image6 = picture("Image6", Frame5, voltage_drop::DrawFlatStringInsulators);
    Image5 = picture("Image5", Frame5, voltage_drop::DrawFlagBracket);
    Image4 = picture("Image4", Frame6, voltage_drop::DrawFlatLaying);
    Image3 = picture("Image3", Frame6, voltage_drop::DrawTrefoilLaying);
    Image1 = picture("Image1", Frame6, voltage_drop::DrawThreeCoreCable);
    // These run parallel to overheadArrangements_ and layings_, and Timer1 indexes both with the
    // same arrangement value.
    overheadImages_ = {Image2, Image6, Image5};
    layingImages_ = {Image4, Image3, Image1};

    // Label1 and Label2, and Combo1 to Combo3, share one place; Timer1 shows the label of the line
    // type and the single list conductorList() returns.
    Label1 = label("Label1", QStringLiteral("Çelik Özlü Alüminyum İletken Kesitini Seçiniz"), 7140, 120, 3240, 450);
    Label2 = label("Label2", QStringLiteral("Bakır İletkenli XLPE Kablo Kesitini Seçiniz"), 7140, 120, 3240, 450);
    Combo1 = combo("Combo1", 7140, 600, 3240, 315);
    Combo2 = combo("Combo2", 7140, 600, 3240, 315);
    Combo3 = combo("Combo3", 7140, 600, 3240, 315);
    ui::fillList(Combo1, MvOverheadConductorItems());
    ui::fillList(Combo2, MvSingleCoreCableItems());
    ui::fillList(Combo3, MvThreeCoreCableItems());
    Label3 = label("Label3", QStringLiteral("Talep Gücünü Giriniz"), 7140, 1080, 3240, 255);
    Text1 = textBox("Text1", 7140, 1350, 2500, 345);
    Label4 = label("Label4", QStringLiteral("kVA"), 9720, 1410, 660, 255);
    Label5 = label("Label5", QStringLiteral("Eneji Nakil Hattı Uzunluğu"), 7140, 1800, 3240, 255);
    Text2 = textBox("Text2", 7140, 2070, 2500, 345);
    Label6 = label("Label6", QStringLiteral("km"), 9720, 2130, 660, 255);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 7140, 2640, 3240, 675);

    Label7 = label("Label7", QStringLiteral("Bağıl Gerilim Düşümü (%)"), 120, 3480, 3000, 255);
    Text3 = textBox("Text3", 120, 3750, 2400, 345);
    Label11 = label("Label11", QString(), 2640, 3780, 7740, 285);
    Label8 = label("Label8", QStringLiteral("Güç Kaybı"), 120, 4200, 3000, 255);
    Text4 = textBox("Text4", 120, 4470, 2400, 345);
    Label15 = label("Label15", QStringLiteral("kW"), 2640, 4530, 600, 255);
    Label9 = label("Label9", QStringLiteral("Güç Kaybı (Yüzde)"), 120, 4920, 3000, 255);
    Text5 = textBox("Text5", 120, 5190, 2400, 345);
    Label12 = label("Label12", QString(), 2640, 5220, 7740, 285);
    Label10 = label("Label10", QStringLiteral("Akım Taşıma Kapasitesi Kontrolü"), 120, 5640, 3600, 255);
    Text6 = textBox("Text6", 120, 5910, 2400, 345);
    Label13 = label("Label13", QString(), 2640, 5940, 7740, 285);
    Label14 = label("Label14", QString(), 120, 6330, 10260, 285);
    // Label13 holds the capacity sentence and keeps the default font.
    for (QLabel* verdict : {Label11, Label12, Label14})
        verdict->setFont(ui::arialFont(8.25, true));

    Command4 = button("Command4", QStringLiteral("Rapor Ver"), 120, 6720, 3300, 495);
    Command3 = button("Command3", QStringLiteral("Temizle"), 3600, 6720, 3300, 495);
    Command2 = mainMenuReturn("Command2", 7080, 6720, 3300, 495, QString());

    // Only the demand and length boxes get the numeric filter, because the result boxes are
    // written by code.
    ui::NumericKeyFilter(Text1);
    ui::NumericKeyFilter(Text2);
    connect(Command1, &QPushButton::clicked, this, &Form33::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form33::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form33::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form33::Command4_Click);

    // Everything the report prints: the selection, the inputs and the results.
    report_ = new ui::ReportGuard(Command4, {Option1, Option2, Option13, Option3, Option11, Option12, Option4,
                                             Option5, Option6, Option7, Option10, Option9, Option8, Combo1,
                                             Combo2, Combo3, Text1, Text2, Text3, Text4, Text5, Text6});
    // Results is given the boxes and labels a calculation fills, plus the report guard; Command3
    // clears them through it.
    results_ = new ui::Results(this, {.shown = {Text3, Text4, Text5, Text6, Label11, Label12, Label13, Label14},
                                      .report = report_});
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    Timer2 = new ui::PollingTimer(this, QStringLiteral("Timer2"), [this] { Timer2_Timer(); });
}

// Sets the defaults: the first item of each list, overhead line, Option4 (voltage index 4), and
// the first arrangement in both frames. Option10 and Option5 can both be checked because they sit
// in different frames. The report stays disarmed until a successful Hesapla arms it.
void Form33::Form_Load() {
    for (QComboBox* list : {Combo1, Combo2, Combo3})
        list->setCurrentIndex(0);
    for (QRadioButton* o : {Option1, Option4, Option10, Option5})
        o->setChecked(true);
    report_->disarm();
}

// Anything but Option2 counts as overhead, including when neither option is checked, so the timers
// test that case themselves.
MvLineType Form33::lineType() const { return Option2->isChecked() ? MvLineType::Underground : MvLineType::Overhead; }

int Form33::arrangement() const {
    // Reads only the frame of the current line type, so a selection left in the hidden frame has
    // no effect.
    return lineType() == MvLineType::Overhead ? checkedIndex(overheadArrangements_) : checkedIndex(layings_);
}

int Form33::voltage() const { return checkedIndex(voltages_); }

// Underground lines use Combo3 only for the three-core laying (Option8); the other two layings use
// the single-core list Combo2.
QComboBox* Form33::conductorList() const {
    if (lineType() == MvLineType::Overhead)
        return Combo1;
    return Option8->isChecked() ? Combo3 : Combo2;
}

void Form33::Timer1_Timer() {
    // With neither line type checked, nothing is switched and the stored texts stay as they were.
    if (!Option1->isChecked() && !Option2->isChecked())
        return;
    const MvLineType type = lineType();
    const bool overhead = type == MvLineType::Overhead;
    // Stored as a pointer; Command4 writes an empty string while it is still null.
    LineTypeText = &MvLineTypeText(type);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3, Frame5, Label1})
        ui::setVisibleIfChanged(w, overhead);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame4, Frame6, Label2})
        ui::setVisibleIfChanged(w, !overhead);
    const int arr = arrangement();
    // With no arrangement checked, the frames have already switched, but the pictures, the lists
    // and ArrangementText keep their last state.
    if (arr < 0)
        return;
    ArrangementText = &MvArrangementText(type, arr);
    const auto& images = overhead ? overheadImages_ : layingImages_;
    for (int i = 0; i < kMvArrangementCount; ++i)
        ui::setVisibleIfChanged(images[size_t(i)], i == arr);
    const QComboBox* shown = conductorList();
    for (QComboBox* list : {Combo1, Combo2, Combo3})
        ui::setVisibleIfChanged(list, list == shown);
}

void Form33::Timer2_Timer() {
    const int v = voltage();
    const int arr = arrangement();
    // Without a line type, a voltage and an arrangement there is nothing to look up, so
    // Coefficients is left untouched.
    if ((!Option1->isChecked() && !Option2->isChecked()) || v < 0 || arr < 0)
        return;
    // With no conductor chosen the voltage still follows its option; K, C and
    // Iz keep the values of the last conductor.
    if (const std::optional<int> conductor = ui::Chosen(conductorList()))
        Coefficients = LookupMvCoefficients(lineType(), v, arr, *conductor);
    else
        Coefficients.u = MvVoltage(v);
}

// ui::Calculate gets the two input boxes and the message, and its result decides whether the
// report is armed. Inside, the drop uses K with the demand S and length L, the loss uses C with S
// and L, and the current uses S and U.
void Form33::Command1_Click() {
    const bool done = ui::Calculate({Text1, Text2}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        const MvCoefficients& co = Coefficients;
        ui::setIfChanged(Text3, ui::Txt(MvVoltageDrop(co.k, ui::Num(Text1), ui::Num(Text2))));
        ui::setIfChanged(Text4, ui::Txt(MvPowerLoss(co.c, ui::Num(Text1), ui::Num(Text2))));
        // The percentage and the verdicts work on the rounded values as written.
        ui::setIfChanged(Text5, ui::Txt(MvLossPercent(ui::Num(Text4), ui::Num(Text1))));
        ui::setIfChanged(Text6, ui::Txt(MvCurrent(ui::Num(Text1), co.u)));
        // P is kept only for the report.
        P = MvActivePower(ui::Num(Text1));
        // The drop percentage is judged against 7 and the loss percentage against 5, both read
        // back from the rounded boxes.
        const korvalis::Verdict drop = korvalis::Judge(ui::Num(Text3), 7);
        ui::showVerdict(Label11, Text3, drop, ui::q(MvDropVerdict(drop)));
        const korvalis::Verdict loss = korvalis::Judge(ui::Num(Text5), 5);
        ui::showVerdict(Label12, Text5, loss, ui::q(MvLossVerdict(loss)));
        const MvLineType type = lineType();
        const std::string item = ui::s(conductorList()->currentText());
        ui::setIfChanged(Label13, ui::q(MvCapacitySentence(type, item, co.iz)));
        ConductorText = MvConductorText(type, item);
        I = MvCurrent(ui::Num(Text1), co.u);
        const korvalis::Verdict current = korvalis::Judge(I, co.iz);
        ui::showVerdict(Label14, Text6, current, ui::q(CurrentCapacityVerdict(current)));
        // All four verdict labels are made visible after each calculation.
        for (QLabel* l : {Label11, Label12, Label13, Label14})
            ui::setVisibleIfChanged(l, true);
    }, results_);
    if (done)
        report_->arm();
}

void Form33::Command3_Click() {
    Form_Load();
    for (QLineEdit* box : {Text1, Text2})
        ui::setIfChanged(box, QString());
    results_->clear();
}

// Passes the companion forms this form's menus can open.
void Form33::Command2_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form30"),
                                QStringLiteral("Form52")});
}

// The report text is built in the callback when it is saved. The line type and arrangement come
// from Timer1's pointers, and the coefficients are those Timer2 holds at that moment. P and
// ConductorText come from the last calculation, and the rest is read from the boxes and labels.
void Form33::Command4_Click() {
    ui::SaveTextReport(QStringLiteral("Orta Gerilimde Gerilim Düşümü Hesabı"), [this] {
        MvReportInput in;
        in.lineType = LineTypeText ? *LineTypeText : std::string();
        in.arrangement = ArrangementText ? *ArrangementText : std::string();
        in.conductor = ConductorText;
        in.u = Coefficients.u;
        in.k = Coefficients.k;
        in.c = Coefficients.c;
        in.p = P;
        in.s = ui::s(Text1->text());
        in.l = ui::s(Text2->text());
        in.drop = ui::s(Text3->text());
        in.loss = ui::s(Text4->text());
        in.lossPercent = ui::s(Text5->text());
        in.current = ui::s(Text6->text());
        in.dropVerdict = ui::s(Label11->text());
        in.lossVerdict = ui::s(Label12->text());
        in.capacity = ui::s(Label13->text());
        in.currentVerdict = ui::s(Label14->text());
        return MvLineReport(in);
    });
}
