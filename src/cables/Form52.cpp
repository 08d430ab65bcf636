/*
 * Works out the current-carrying capacity a cable must have for a given load current, from
 * correction factors for temperature, grouping and, in the ground, soil thermal resistivity. The
 * constructor lays out the controls and ties each option to a rule that adapts the form: in air or
 * in the ground, PVC or XLPE, single- or multi-core cables, and how they are laid. Form_Load fills
 * the lists and picks the default options. Timer1 keeps the matching installation panel visible.
 * "Hesapla" reads the current choices, multiplies the factors and writes the required capacity;
 * "Rapor Ver" turns these values into a text report.
 */
#include "cables/Form52.h"

#include "cables/correction_factors.h"
#include "cables/correction_texts.h"
#include "cables/cross_section.h"
#include "cables/widgets/installation_drawings.h"
#include "common/calc_error.h"
#include "power/Form35.h"
#include "ui/calculation.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"

#include <QFrame>

KORVALIS_REGISTER_FORM(Form52);

using namespace korvalis::cables;
using ui::q;
using ui::s;

namespace {

// Where each installation picture stands: its panel (5 in air, 6 in the
// ground) and place in twips. A single-core and a multi-core picture of one
// method share a place.
struct Place {
    // image is the number in the picture's name and in the Images map; frame picks Frame5 or
    // Frame6 as the parent.
    int image, frame, left, top, width, height;
};
// Each row of panel 5 steps right by kStep from 480. For example, the third place on a row has
// left 480 + 2 * 1780 = 4040. The lower row starts at kLower and is taller (kLowerH).
constexpr int kW = 1650, kH = 1500, kStep = 1780, kRow2 = 1860, kLower = 3720, kLowerH = 2280;
const Place kPlaces[] = {
    {2, 5, 480, 240, kW, kH},              {19, 5, 480, 240, kW, kH},
    {3, 5, 480 + kStep, 240, kW, kH},      {20, 5, 480 + kStep, 240, kW, kH},
    {4, 5, 480 + 2 * kStep, 240, kW, kH},  {21, 5, 480 + 2 * kStep, 240, kW, kH},
    {5, 5, 480 + 3 * kStep, 240, kW, kH},  {22, 5, 480 + 3 * kStep, 240, kW, kH},
    {6, 5, 480 + 4 * kStep, 240, kW, kH},  {7, 5, 480 + 5 * kStep, 240, kW, kH},
    {23, 5, 480 + 5 * kStep, 240, kW, kH}, {14, 5, 480 + 6 * kStep, 240, kW, kH},
    {26, 5, 480 + 6 * kStep, 240, kW, kH}, {9, 5, 480 + 7 * kStep, 240, kW, kH},
    {8, 5, 480 + 8 * kStep, 240, kW, kH},  {10, 5, 480, kRow2, kW, kH},
    {11, 5, 480 + kStep, kRow2, kW, kH},   {12, 5, 480 + 2 * kStep, kRow2, kW, kH},
    {24, 5, 480 + 2 * kStep, kRow2, kW, kH}, {13, 5, 480 + 3 * kStep, kRow2, kW, kH},
    {25, 5, 480 + 3 * kStep, kRow2, kW, kH}, {15, 5, 480 + 4 * kStep, kRow2, kW, kH},
    {27, 5, 480 + 4 * kStep, kRow2, kW, kH}, {16, 5, 480 + 5 * kStep, kRow2, kW, kH},
    {28, 5, 480 + 5 * kStep, kRow2, kW, kH}, {17, 5, 480 + 6 * kStep, kRow2, kW, kH},
    {18, 5, 480 + 7 * kStep, kRow2, kW, kH},
    {29, 5, 480, kLower, kW, kLowerH},     {30, 5, 480 + kStep, kLower, kW, kLowerH},
    {31, 5, 480 + 2 * kStep, kLower, kW, kLowerH}, {32, 5, 480 + 3 * kStep, kLower, kW, kLowerH},
    {33, 5, 8100, kLower, kW, kLowerH},    {34, 5, 8100 + kStep, kLower, kW, kLowerH},
    {35, 5, 12160, kLower, kW, kLowerH},   {36, 5, 12160 + kStep, kLower, kW, kLowerH},
    {37, 6, 480, 360, 1650, 2400},         {38, 6, 2260, 360, 1650, 2400},
    {39, 6, 4540, 360, 2400, 2400},        {40, 6, 7580, 360, 2400, 2400},
};

// Builds the object name shared by a picture and its entry in Images, e.g. 19 gives "Image19".
QString imageName(int n) { return QStringLiteral("Image%1").arg(n); }

// A grouping the tables have no factor for cannot be calculated.
double groupingFactor(std::optional<double> factor) {
    // An empty optional reaches Command1_Click's steps as a CalcError, so the calculation stops
    // without writing a result.
    if (!factor)
        throw korvalis::CalcError("no grouping factor");
    return *factor;
}

} // namespace

// Each position and size here and below is in twips, like the places in kPlaces.
Form52::Form52() : ui::Form(QStringLiteral("Form52"), QStringLiteral("Kablo Akım Taşıma Düzeltme Faktörleri Bölümü"), 16755, 10575) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));

    Frame4 = frame("Frame4", QStringLiteral("Kablo Demetlerindeki Kesit Durumu"), 120, 120, 3960, 975);
    Option7 = option("Option7", QStringLiteral("Kablo Kesit Değerleri Birbirine Yakın"), 120, 300, 3720, 255, Frame4);
    Option8 = option("Option8", QStringLiteral("Kablo Kesit Değerleri Çok Farklı"), 120, 620, 3720, 255, Frame4);
    Frame1 = frame("Frame1", QStringLiteral("Kablo Serim Şekli"), 4200, 120, 2520, 975);
    Option1 = option("Option1", QStringLiteral("Havada"), 120, 300, 2280, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Toprakta"), 120, 620, 2280, 255, Frame1);
    Frame2 = frame("Frame2", QStringLiteral("İzalasyon Maddesi"), 6840, 120, 2520, 975);
    Option3 = option("Option3", QStringLiteral("PVC"), 120, 300, 2280, 255, Frame2);
    Option4 = option("Option4", QStringLiteral("XLPE"), 120, 620, 2280, 255, Frame2);
    Frame3 = frame("Frame3", QStringLiteral("Kablo Tipi"), 9480, 120, 2760, 975);
    Option5 = option("Option5", QStringLiteral("Tek Damarlı"), 120, 300, 2520, 255, Frame3);
    Option6 = option("Option6", QStringLiteral("Çok Damarlı"), 120, 620, 2520, 255, Frame3);
    label("Label67", QStringLiteral("Parelel Kablo Sayısını Seçiniz"), 12480, 180, 4155, 255);
    Combo3 = combo("Combo3", 12480, 480, 2400, 315);
    label("Label66", QStringLiteral("Adet"), 14985, 510, 615, 255);

    label("Label3", QStringLiteral("Cihazın/Tesisin Çektiği Akımı Giriniz"), 120, 1200, 3960, 255);
    Text1 = textBox("Text1", 120, 1470, 3000, 315);
    label("Label4", QStringLiteral("A"), 3180, 1500, 375, 255);
    Label1 = label("Label1", QStringLiteral(" Sıcaklığını Seçiniz"), 4200, 1200, 2760, 255);
    Combo1 = combo("Combo1", 4200, 1470, 2000, 315);
    label("Label2", QStringLiteral("°C"), 6260, 1500, 375, 255);
    Label6 = label("Label6", QStringLiteral(" Toprağın Isıl Direncini Seçiniz"), 7080, 1200, 3300, 255);
    Combo2 = combo("Combo2", 7080, 1470, 2000, 315);
    Label5 = label("Label5", QStringLiteral("K·m/W"), 9140, 1500, 735, 255);
    Image1 = add<ui::PaintedPicture>("Image1", 9960, 1425, 405, 405);
    Image1->setPainter(cables_ui::paintSoilTableSign);
    Command2 = button("Command2", QStringLiteral("Toprak Isıl Direnç Tablosu"), 10560, 1380, 2760, 495);

    // Builds the two overlapping arrangement panels before "Hesapla", so the Option9 to Option20
    // controls exist when the rules and the report guard below refer to them.
    buildPanels();

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 8400, 16515, 495);
    label("Label7", QStringLiteral("Cihaza/Tesise Çekilecek Kablonun Olması Gereken Akım Taşıma Kapasitesi"), 120,
          9030, 7200, 255);
    Text2 = resultBox("Text2", 7440, 8990, 2000, 315);
    label("Label8", QStringLiteral("A"), 9500, 9030, 375, 255);
    Command5 = button("Command5", QStringLiteral("Rapor Ver"), 120, 9480, 3600, 615);
    Command4 = button("Command4", QStringLiteral("Temizle"), 3840, 9480, 3600, 615);
    // Command6 and Command3 take the same place; setTwoModeButtons below pairs them as the two
    // modes of one button.
    Command6 = sectionClose("Command6", 11285, 9480, 5350, 615);
    Command3 = mainMenuReturn("Command3", 11285, 9480, 5350, 615, QString());

    // Polls Timer1_Timer, which keeps the arrangement panel in step with the air or ground choice.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    ui::NumericKeyFilter(Text1);

    // Each rule is tied to one option button, so choosing it adapts the labels, lists and pictures
    // that depend on it.
    rules_.on(Option1, [this] { showGround(false); });
    rules_.on(Option2, [this] { showGround(true); });
    rules_.on(Option3, [this] { fillTemperatures(false); });
    rules_.on(Option4, [this] { fillTemperatures(true); });
    rules_.on(Option5, [this] { showCores(true); });
    rules_.on(Option6, [this] { showCores(false); });
    // With very different sections, DifferentSectionsGroupingFactor takes only the cable count, so
    // neither arrangement panel is needed.
    rules_.on(Option8, [this] {
        Frame5->hide();
        Frame6->hide();
    });
    rules_.on(Option13, [this] { setSpacings(0); });
    rules_.on(Option14, [this] { setSpacings(1); });
    rules_.on(Option15, [this] { setSpacings(2); });

    connect(Command1, &QPushButton::clicked, this, &Form52::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form52::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form52::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form52::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form52::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form52::Command6_Click);
    ui::opensCompanion(mn_akım, QStringLiteral("Form10"), 3);
    setTwoModeButtons(Command3, Command6);
    setDefaultButton(Command1);
    setCancelButton(Command4);

    // The report button's guard is given every input that feeds the report.
    report_ = new ui::ReportGuard(Command5, {Text1, Combo1, Combo2, Combo3, Option1, Option2, Option3, Option4, Option7,
                                             Option8, Option9, Option10, Option11, Option12, Option13, Option14,
                                             Option15, Option16, Option17, Option18, Option19, Option20});
    // The temperature list's caption says whether the air's or the soil's is chosen.
    results_ = new ui::Results(this, {.shown = {Text2}, .report = report_, .names = {Label1}});
}

// Creates an option button of the form's own type and sets its caption after creating it.
QRadioButton* Form52::wrapped(const char* name, const QString& caption, int l, int t, int w, int h, QWidget* parent) {
    auto* o = add<ui::OptionButton>(name, l, t, w, h, parent);
    o->setText(caption);
    return o;
}

// Frame5 (laying in air) and Frame6 (laying in the ground) have the same place and size. Only one
// is meant to show at a time, as Timer1_Timer and the Option8 rule decide.
void Form52::buildPanels() {
    Frame5 = frame("Frame5", QString(), 120, 1980, 16515, 6300);
    Frame6 = frame("Frame6", QString(), 120, 1980, 16515, 6300);
    // The arrangement options are tall strips without a caption beside their pictures.
    Option9 = option("Option9", QString(), 120, 240, 300, 3240, Frame5);
    Option10 = option("Option10", QString(), 120, kLower, 300, kLowerH, Frame5);
    Option11 = option("Option11", QString(), 7740, kLower, 300, kLowerH, Frame5);
    Option12 = option("Option12", QString(), 11800, kLower, 300, kLowerH, Frame5);
    Option13 = option("Option13", QString(), 120, 360, 300, 2400, Frame6);
    Option14 = option("Option14", QString(), 4180, 360, 300, 2400, Frame6);
    Option15 = option("Option15", QString(), 7220, 360, 300, 2400, Frame6);
    struct LineAt {
        const char* name;
        QGroupBox* frame;
        int l, t, w, h;
        bool vertical;
    };
    for (const LineAt& l : {LineAt{"Line1", Frame5, 120, 3540, 16275, 30, false},
                            LineAt{"Line2", Frame5, 7620, 3660, 30, 2400, true},
                            LineAt{"Line3", Frame5, 11680, 3660, 30, 2400, true},
                            LineAt{"Line4", Frame6, 4060, 240, 30, 2640, true},
                            LineAt{"Line5", Frame6, 7100, 240, 30, 2640, true}}) {
        // Thin sunken frames act as separator lines between the groups of pictures and their
        // option strips.
        auto* line = add<QFrame>(l.name, l.l, l.t, l.w, l.h, l.frame);
        line->setFrameShape(l.vertical ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }
    Frame7 = frame("Frame7", QStringLiteral("Kablolar Arası Mesafeyi (a) Seçiniz"), 10200, 240, 6120, 2760, Frame6);
    Option16 = option("Option16", QStringLiteral("Kablolar Bitişik"), 120, 360, 5880, 255, Frame7);
    Option17 = option("Option17", QString(), 120, 840, 5880, 255, Frame7);
    Option18 = option("Option18", QString(), 120, 1320, 5880, 255, Frame7);
    Option19 = option("Option19", QString(), 120, 1800, 5880, 255, Frame7);
    Option20 = option("Option20", ui::InForce(QStringLiteral("0.5 metre")), 120, 2280, 5880, 255, Frame7);
    // Every picture is registered in Images by its number. Form_Load and showCores look pictures
    // up there by the numbers from InstallationPictures, so each such number needs an entry in
    // kPlaces.
    for (const Place& p : kPlaces) {
        const int image = p.image;
        auto* picture = add<ui::PaintedPicture>(imageName(image).toLatin1().constData(), p.left, p.top, p.width,
                                                p.height, p.frame == 5 ? Frame5 : Frame6);
        // The lambda captures the number by value, so each painter draws its own installation
        // after the loop has moved on.
        picture->setPainter([image](QPainter& g, const QRect& r) { cables_ui::paintInstallation(g, r, image); });
        // Pictures show their tooltips; they take no clicks.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        Images[image] = picture;
    }
}

// Combo1 is filled with the PVC temperatures before the options are chosen, matching the default
// of Option3.
void Form52::Form_Load() {
    ui::fillList(Combo1, TemperatureListItems(Insulation::Pvc));
    rules_.select(Option1);
    rules_.select(Option3);
    rules_.select(Option5);
    rules_.select(Option7);
    rules_.select(Option9);
    rules_.select(Option13);
    rules_.select(Option18);
    ui::fillList(Combo2, SoilResistivityListItems());
    ui::fillList(Combo3, ParallelCableList());
    // Combo2's list is filled just above, so index 3 exists when this sets it.
    Combo2->setCurrentIndex(3);
    Combo3->setCurrentIndex(0);
    // Disarmed after the defaults are set up; the report stays off until a successful "Hesapla"
    // arms it.
    report_->disarm();
    Text1->setToolTip(QStringLiteral("Cihazın/Tesisin Çektiği Akımı Amper Cinsinden Giriniz"));
    Text2->setToolTip(QStringLiteral("Kablonun Olması Gereken Akım Taşıma Kapasitesi. Sonuç: Amper"));
    Combo1->setToolTip(QStringLiteral("Sıcaklığı Santigrad Derece Cinsinden Seçiniz..."));
    Combo2->setToolTip(QStringLiteral("Toprağın Isıl Direncini Kelvin·Metre/Watt Cinsinden Seçiniz."));
    Combo3->setToolTip(QStringLiteral("Demet Halinde Ortamda Bulunan Kablo Sayısını Seçiniz."));
    // Tooltips go on through Images, so every listed picture must have been created by
    // buildPanels.
    for (const InstallationPicture& p : InstallationPictures())
        Images[p.image]->setToolTip(ui::InForce(q(p.tooltip)));
    for (const ArrangementTooltip& t : ArrangementTooltips())
        control<QRadioButton>(QStringLiteral("Option%1").arg(t.option))->setToolTip(q(t.tooltip));
}

// Shows the soil resistivity list, its sign and the table button only for cables in the ground,
// and relabels the temperature list. The default row is 2 in the ground and 4 in air.
void Form52::showGround(bool ground) {
    Label1->setText(ground ? QStringLiteral("Toprak Sıcaklığını Seçiniz") : QStringLiteral("Ortam Sıcaklığını Seçiniz"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, Label6, Combo2, Image1, Command2})
        w->setVisible(ground);
    Combo1->setCurrentIndex(ground ? 2 : 4);
}

// Refilling the list discards the earlier row, so row 4 is chosen again. The insulation name is
// kept for the report.
void Form52::fillTemperatures(bool xlpe) {
    ui::fillList(Combo1, TemperatureListItems(xlpe ? Insulation::Xlpe : Insulation::Pvc));
    Combo1->setCurrentIndex(4);
    IzalasyonMaddesi = xlpe ? QStringLiteral("XLPE") : QStringLiteral("PVC");
}

// Pictures marked Always stay as they are. Each other picture shows only when its kind matches: a
// SingleCore picture shows only when single is true, and any other only when it is false.
void Form52::showCores(bool single) {
    for (const InstallationPicture& p : InstallationPictures())
        if (p.shown != Shown::Always)
            Images[p.image]->setVisible((p.shown == Shown::SingleCore) == single);
}

// Options 17 to 19 take the spacing captions for the chosen laying. The 0.5 metre choice
// (Option20) appears only for laying 0, and the default spacing is Option18 there and Option17 for
// the others.
void Form52::setSpacings(int laying) {
    const auto captions = SpacingCaptions(laying);
    Option17->setText(ui::InForce(q(captions[0])));
    Option18->setText(ui::InForce(q(captions[1])));
    Option19->setText(ui::InForce(q(captions[2])));
    Option20->setVisible(laying == 0);
    rules_.select(laying == 0 ? Option18 : Option17);
}

// When the sections are very different, nothing is done here, so both panels stay hidden as the
// Option8 rule left them.
void Form52::Timer1_Timer() {
    if (!Option7->isChecked())
        return;
    const bool ground = Option2->isChecked();
    // Runs only while one of the two laying options is checked. setVisibleIfChanged touches a
    // panel only when its visibility has to change, since this runs on every poll.
    if (Option1->isChecked() || ground) {
        ui::setVisibleIfChanged(Frame5, !ground);
        ui::setVisibleIfChanged(Frame6, ground);
    }
}

void Form52::Command1_Click() {
    const auto steps = [this] {
        // Every factor comes from what is chosen now: a set or list with
        // nothing chosen, or a grouping the tables have no factor for, ends
        // in the warning, never in a result with a factor of an earlier run.
        KabloSayisi = ui::ChosenRow(Combo3) + 1;
        const int n = int(KabloSayisi);
        // Index 1 of the pair is Option2, so ground is true only for cables in the ground.
        const bool ground = ui::ChosenOption({Option1, Option2}) == 1;
        const Insulation insulation = ui::ChosenOption({Option3, Option4}) == 0 ? Insulation::Pvc : Insulation::Xlpe;
        SicaklikFaktoru = TemperatureFactor(ground, insulation, ui::ChosenRow(Combo1));
        const bool close = ui::ChosenOption({Option7, Option8}) == 0;
        if (!close)
            SerimFaktoru = groupingFactor(DifferentSectionsGroupingFactor(n));
        // In air the soil does not count: its list is read when a row is chosen.
        if (ground || ui::Chosen(Combo2))
            IsilDirencFaktoru = SoilResistivityFactor(ui::ChosenRow(Combo2));
        if (close && !ground) {
            const int arrangement = ui::ChosenOption({Option9, Option10, Option11, Option12});
            // Options 9 to 12 are numbered from 9, so arrangement index 0 looks up the tooltip of
            // Option9.
            SerimAciklamasi = q(TooltipOfArrangement(9 + arrangement));
            SerimFaktoru = groupingFactor(AirGroupingFactor(arrangement, n));
        } else if (close) {
            const int laying = ui::ChosenOption({Option13, Option14, Option15});
            SerimAciklamasi = q(TooltipOfArrangement(13 + laying));
            // Only cables laid directly in the ground have the 0.5 metre spacing.
            const int spacing = laying == 0 ? ui::ChosenOption({Option16, Option17, Option18, Option19, Option20})
                                            : ui::ChosenOption({Option16, Option17, Option18, Option19});
            const QRadioButton* spacings[5] = {Option16, Option17, Option18, Option19, Option20};
            KabloMesafesi = spacings[spacing]->text();
            SerimFaktoru = groupingFactor(GroundGroupingFactor(laying, spacing, n));
        }
        // For example, a temperature factor of 0.94 and a grouping factor of 0.80 give 0.752. In
        // the ground this is multiplied by the soil factor, so a soil factor of 1.0 leaves 0.752.
        ToplamFaktor = SicaklikFaktoru * SerimFaktoru;
        if (ground)
            ToplamFaktor *= IsilDirencFaktoru;
        // RequiredCapacity gets the entered current and the total factor. Text2 is rewritten only
        // when its text changes.
        ui::setIfChanged(Text2, ui::Txt(RequiredCapacity(ui::Num(Text1), ToplamFaktor)));
    };
    // Text1 is the only input checked here. The report is armed only when the steps finish without
    // a warning.
    if (ui::Calculate({Text1}, QStringLiteral("DEĞERLERİ GİRİNİZ VE FAKTÖRLERİ SEÇİNİZ..."), steps, results_))
        report_->arm();
}

// Picks the same default options as Form_Load and resets both lists to their load-time rows before
// clearing the result.
void Form52::Command4_Click() {
    Text1->setText(QString());
    for (QRadioButton* o : {Option1, Option3, Option5, Option7, Option9, Option13, Option18})
        rules_.select(o);
    Combo2->setCurrentIndex(3);
    Combo3->setCurrentIndex(0);
    results_->clear();
}

void Form52::Command2_Click() {
    // Opens the soil thermal resistivity table picture in the viewer panel.
    ShowViewerPanel(QStringLiteral("Image4"), 5300, 6720, QStringLiteral("Toprak Isıl Direnç Tablosu"));
}

// Closes this section's companion window and hides Form35 as well.
void Form52::Command6_Click() {
    ui::CloseCompanion(this);
    ui::form<Form35>()->hide();
}

void Form52::Command3_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}, {QStringLiteral("Form35")}); }

void Form52::Command5_Click() {
    // Gathers the texts on the form and the factors stored by the last "Hesapla". The lambda
    // captures this struct by value, so the report is built from these values even if the form
    // changes later.
    CorrectionReportInput in;
    in.sectionsClose = Option7->isChecked();
    in.inGround = Option2->isChecked();
    in.current = s(Text1->text());
    in.result = s(Text2->text());
    in.temperature = s(Combo1->currentText());
    in.soil = s(Combo2->currentText());
    in.parallel = s(Combo3->currentText());
    in.temperatureFactor = SicaklikFaktoru;
    in.groupingFactor = SerimFaktoru;
    in.soilFactor = IsilDirencFaktoru;
    in.cableCount = KabloSayisi;
    in.arrangement = s(SerimAciklamasi);
    in.spacing = s(KabloMesafesi);
    in.insulation = s(IzalasyonMaddesi);
    ui::SaveTextReport(QStringLiteral("Kablo Akım Taşıma Düzeltme"), [in] { return CorrectionReportLines(in); });
}
