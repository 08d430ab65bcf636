/*
 * Sizes a diesel generator in three ways, one per tab: from a demand power and four table factors,
 * from an inrush current and a block-loading ratio, and from one motor with its starting method.
 * Timer1_Timer keeps the block ratios and the starting-method factors in members and enables the
 * ratio lists that match the chosen option. Command5_Click and Command8_Click call it themselves
 * before calculating. Each tab has its own Results object and its own Temizle, which restores that
 * tab's defaults. The factor boxes open viewer panels, and HandOverDemand lets another window
 * write the demand power in.
 */
#include "power/Form34.h"

#include "common/number_format.h"
#include "common/value_lists.h"
#include "power/Form35.h"
#include "power/generator_sizing.h"
#include "power/widgets/clickable_box.h"
#include "power/widgets/table_picture.h"
#include "ui/calculation.h"
#include "ui/default_buttons.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/trig_boxes.h"

#include <optional>
#include <utility>

KORVALIS_REGISTER_FORM(Form34);

namespace sizing = korvalis::generator_sizing;

namespace {

// Unpicked factor boxes show this text. Command4_Click writes it back into all four boxes.
const QString kPick = QStringLiteral("SEÇMEK İÇİN TIKLA");

// The viewer panel each factor box opens, with the viewer's outer size.
struct FactorPanel {
    const char* panel;
    int height, width;
};
// The array is indexed by the factor box's position, so Text2 opens Frame1 and Text5 opens Frame4.
// FactorBox_Click receives that same index from the connection loop.
const FactorPanel kFactorPanels[] = {
    {"Frame1", 3345, 8955}, {"Frame2", 1845, 4470}, {"Frame3", 1845, 3990}, {"Frame4", 1845, 4590}};

// Rows of a tab: a caption on the left, the box or list, a unit after it.
constexpr int kCaptionLeft = 240, kCaptionWidth = 4680, kBoxLeft = 5040, kBoxWidth = 2295, kUnitLeft = 7440;

// This produces 100 entries, with "100" at index 0 down to "1" at index 99. selectWholeNumber
// relies on that order.
std::vector<std::string> wholeNumbersDown() {
    std::vector<std::string> out;
    for (int n = 100; n >= 1; --n)
        out.push_back(korvalis::NumberToText(n));
    return out;
}

// selectWholeNumber turns a value into a position: 65 gives index 100 - 65 = 35, which holds "65".
// Only values from 1 to 100 land on an entry.
constexpr int kRatioDefault = 65;       // %, the block-loading ratio lists
constexpr int kEfficiencyDefault = 90;  // %, the motor's efficiency list

// Entries are chosen by their position, never by their text, which shows
// the decimal symbol in force.
void selectCosPhiDefault(QComboBox* list) { list->setCurrentIndex(korvalis::kCosPhiDefaultIndex); }
// The whole-number lists run from 100 down to 1.
void selectWholeNumber(QComboBox* list, int n) { list->setCurrentIndex(100 - n); }

} // namespace

Form34::Form34() : ui::Form(QStringLiteral("Form34"), QStringLiteral("Trifaze Jeneratör Hesaplama"), 9840, 7320) {
    QMenu* a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    mn_guc = addItem(a, "mn_guc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    QMenu* b = addMenu("b", QStringLiteral("Ek Hesaplamalar"));
    mn_cos = addItem(b, "mn_cos", QStringLiteral("Seçilen Cosinüs Değeri ile ilgili Bilgiler"));
    mn_gucç = addItem(b, "mn_gucç", QStringLiteral("Güçlerin Bir Birine Çevirilmesi Bölümünü Aç"));
    mn_HPTOW = addItem(b, "mn_HPTOW", QStringLiteral("Beygirgücü (HP) Değerini Watt Değerine Çevirme"));

    SSTab1 = tabs("SSTab1", 120, 120, 9600, 6480);
    QWidget* t0 = SSTab1->addPage(QStringLiteral("Trifaze Dizel Jeneratör Hesaplayıcı"));
    QWidget* t1 = SSTab1->addPage(QStringLiteral("Demeraj Akımına Göre Hesaplama"));
    QWidget* t2 = SSTab1->addPage(QStringLiteral("Yol Verme Metoduna Göre Hesaplama"));

    // Captions and units sit 60 below their row top, which brings their 255-high text level with
    // the 345-high boxes.
    auto caption = [this](const char* name, const char* text, int top, QWidget* tab) {
        return label(name, QString::fromUtf8(text), kCaptionLeft, top + 60, kCaptionWidth, 255, tab);
    };
    auto unit = [this](const char* name, const char* text, int top, QWidget* tab) {
        return label(name, QString::fromUtf8(text), kUnitLeft, top + 60, 600, 255, tab);
    };
    // A factor box is a ClickableBox rather than an edit field. It starts with kPick and a hand
    // cursor, and a click opens its factor table.
    auto factorBox = [this](const char* name, int top, QWidget* tab) {
        auto* box = add<power::ClickableBox>(name, kBoxLeft, top, kBoxWidth, 345, tab);
        box->setText(kPick);
        box->setCursor(Qt::PointingHandCursor);
        return box;
    };

    // Tab 0: demand power and the four factors.
    Label1 = caption("Label1", "Tesisin/Cihazın Talep Gücünü Giriniz", 600, t0);
    Text1 = textBox("Text1", kBoxLeft, 600, kBoxWidth, 345, t0);
    Label2 = unit("Label2", "kVA", 600, t0);
    Label3 = caption("Label3", "Tesisin/Cihazın Güç Katsayısını Seçiniz", 1020, t0);
    Combo1 = combo("Combo1", kBoxLeft, 1020, 1215, 345, t0);
    Image1 = add<power::CosPhiPicture>("Image1", 6360, 1080, 495, 225, t0);
    Label4 = caption("Label4", "Dizel Motor Güç Düşüm Faktörünü Seçiniz", 1440, t0);
    Text2 = factorBox("Text2", 1440, t0);
    Label5 = caption("Label5", "Yük Güç Faktörünü Seçiniz", 1860, t0);
    Text3 = factorBox("Text3", 1860, t0);
    Label6 = caption("Label6", "Ortam Sıcaklığı Faktörünü Seçiniz", 2280, t0);
    Text4 = factorBox("Text4", 2280, t0);
    Label7 = caption("Label7", "Yükseklik (Rakım) Faktörünü Seçiniz", 2700, t0);
    Text5 = factorBox("Text5", 2700, t0);
    Command1 = button("Command1", QStringLiteral("Hesapla"), kBoxLeft, 3240, kBoxWidth, 495, t0);
    Label12 = caption("Label12", "Continuous Dizel Motor Gücü", 4020, t0);
    Text8 = resultBox("Text8", kBoxLeft, 4020, kBoxWidth, 345, t0);
    Label13 = unit("Label13", "kW", 4020, t0);
    Label14 = caption("Label14", "Continuous Dizel Jeneratör Gücü", 4440, t0);
    Text9 = resultBox("Text9", kBoxLeft, 4440, kBoxWidth, 345, t0);
    Label15 = unit("Label15", "kVA", 4440, t0);
    Command3 = button("Command3", QStringLiteral("Not"), 240, 5400, 1815, 495, t0);
    Command4 = button("Command4", QStringLiteral("Temizle"), kBoxLeft, 5400, kBoxWidth, 495, t0);

    // Tab 1: inrush current and block loading.
    Label16 = caption("Label16", "Tesisin/Cihazın Demeraj Akımını Giriniz", 600, t1);
    Text10 = textBox("Text10", kBoxLeft, 600, kBoxWidth, 345, t1);
    Label17 = unit("Label17", "A", 600, t1);
    Label18 = caption("Label18", "Tesisin/Cihazın Güç Katsayısını Seçiniz", 1020, t1);
    Combo2 = combo("Combo2", kBoxLeft, 1020, 1215, 345, t1);
    Image2 = add<power::CosPhiPicture>("Image2", 6360, 1080, 495, 225, t1);
    // ratioFrame returns nothing, so the frame is fetched back by name on the next line. The lists
    // and options are fetched further below.
    ratioFrame({"Frame1", "Option1", "Label19", "Combo3", "Label27", "Option2", "Label20", "Combo4", "Label28"}, 1500,
               t1);
    Frame1 = control<QGroupBox>(QStringLiteral("Frame1"));
    Command5 = button("Command5", QStringLiteral("Hesapla"), kBoxLeft, 3480, kBoxWidth, 495, t1);
    Label21 = caption("Label21", "Dizel Motor Gücü", 4140, t1);
    Text11 = resultBox("Text11", kBoxLeft, 4140, kBoxWidth, 345, t1);
    Label22 = unit("Label22", "kW", 4140, t1);
    Label23 = caption("Label23", "Dizel Jeneratör Gücü", 4560, t1);
    Text12 = resultBox("Text12", kBoxLeft, 4560, kBoxWidth, 345, t1);
    Label24 = unit("Label24", "kVA", 4560, t1);
    Command7 = button("Command7", QStringLiteral("Not"), 240, 5400, 1815, 495, t1);
    Command6 = button("Command6", QStringLiteral("Temizle"), kBoxLeft, 5400, kBoxWidth, 495, t1);

    // Tab 2: one motor and its starting method.
    Label8 = caption("Label8", "Alıcının Gücünü Giriniz", 600, t2);
    Text6 = textBox("Text6", kBoxLeft, 600, kBoxWidth, 345, t2);
    Label9 = unit("Label9", "kW", 600, t2);
    Label11 = caption("Label11", "Alıcının Verimini Seçiniz", 1020, t2);
    Combo5 = combo("Combo5", kBoxLeft, 1020, 1215, 345, t2);
    Label10 = label("Label10", QStringLiteral("%"), kBoxLeft + 1275, 1065, 300, 255, t2);
    Label29 = caption("Label29", "Alıcının Güç Katsayısını Seçiniz", 1440, t2);
    Combo6 = combo("Combo6", kBoxLeft, 1440, 1215, 345, t2);
    Image3 = add<power::CosPhiPicture>("Image3", 6360, 1500, 495, 225, t2);
    Label31 = caption("Label31", "Alıcının Yol Verme Metodunu Seçiniz", 1860, t2);
    Combo7 = combo("Combo7", kBoxLeft, 1860, 3015, 345, t2);
    // On this tab, Option4 and Combo9 take the brand role that Option1 and Combo3 take on tab 1,
    // and Option3 and Combo8 take the known-ratio role. Timer1_Timer pairs them the same way.
    ratioFrame({"Frame2", "Option4", "Label35", "Combo9", "Label33", "Option3", "Label34", "Combo8", "Label32"}, 2340,
               t2);
    Frame2 = control<QGroupBox>(QStringLiteral("Frame2"));
    Command8 = button("Command8", QStringLiteral("Hesapla"), kBoxLeft, 4320, kBoxWidth, 495, t2);
    Label39 = caption("Label39", "Dizel Motor Gücü", 4920, t2);
    Text13 = resultBox("Text13", kBoxLeft, 4920, kBoxWidth, 345, t2);
    Label38 = unit("Label38", "kW", 4920, t2);
    Label37 = caption("Label37", "Dizel Jeneratör Gücü", 5340, t2);
    Text7 = resultBox("Text7", kBoxLeft, 5340, kBoxWidth, 345, t2);
    Label36 = unit("Label36", "kVA", 5340, t2);
    Command9 = button("Command9", QStringLiteral("Not"), 240, 5850, 1815, 495, t2);
    Command10 = button("Command10", QStringLiteral("Temizle"), 2280, 5850, 1815, 495, t2);

    // Both buttons share one rectangle and are both handed to setTwoModeButtons.
    Command2 = mainMenuReturn("Command2", 6960, 6720, 2760, 495, QString());
    Command11 = sectionClose("Command11", 6960, 6720, 2760, 495);
    setTwoModeButtons(Command2, Command11);

    // These controls were created inside ratioFrame and are only reachable by name, so the members
    // are filled from the window's lookup.
    auto list = [this](const char* name) { return control<QComboBox>(QString::fromLatin1(name)); };
    auto choice = [this](const char* name) { return control<QRadioButton>(QString::fromLatin1(name)); };
    Combo3 = list("Combo3"), Combo4 = list("Combo4"), Combo8 = list("Combo8"), Combo9 = list("Combo9");
    Option1 = choice("Option1"), Option2 = choice("Option2"), Option3 = choice("Option3"), Option4 = choice("Option4");
    for (QLineEdit* box : {Text1, Text10, Text6})
        ui::NumericKeyFilter(box);
    // Each button is tied to its handler through one table, so a button and its handler are added
    // together.
    const std::pair<ui::CommandButton*, void (Form34::*)()> handlers[] = {
        {Command1, &Form34::Command1_Click}, {Command2, &Form34::Command2_Click},
        {Command3, &Form34::Command3_Click}, {Command4, &Form34::Command4_Click},
        {Command5, &Form34::Command5_Click}, {Command6, &Form34::Command6_Click},
        {Command7, &Form34::Command7_Click}, {Command8, &Form34::Command8_Click},
        {Command9, &Form34::Command9_Click}, {Command10, &Form34::Command10_Click},
        {Command11, &Form34::Command11_Click},
    };
    for (const auto& [b, handler] : handlers)
        connect(b, &QPushButton::clicked, this, handler);
    // The index k passed to FactorBox_Click matches the order of kFactorPanels. Each box is also
    // recorded as a target of Form35.
    power::ClickableBox* const factorBoxes[] = {Text2, Text3, Text4, Text5};
    for (int k = 0; k < 4; ++k) {
        connect(factorBoxes[k], &power::ClickableBox::clicked, this, [this, k] { FactorBox_Click(k); });
        ui::RecordTarget(QStringLiteral("Form35"), factorBoxes[k]);
    }
    ui::ConnectCompanionOpener(mn_akım, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(mn_guc, QStringLiteral("Form10"), 5);
    ui::ConnectCompanionOpener(mn_gucç, QStringLiteral("Form30"));
    connect(mn_cos, &QAction::triggered, this, &Form34::mn_cos_Click);
    connect(mn_HPTOW, &QAction::triggered, this, &Form34::mn_HPTOW_Click);
    // Each tab gets its own default and cancel buttons. The two calls that follow set tab 0's
    // pair, which is the tab Form_Load shows.
    ui::DefaultButtonPerTab(this, SSTab1, {{0, Command1, Command4}, {1, Command5, Command6}, {2, Command8, Command10}});
    setDefaultButton(Command1);
    setCancelButton(Command4);
    // The timer is created with false, and Form_Load switches it on only as its last step, after
    // every list is filled and given its default.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); }, false);
    demandResults_ = new ui::Results(this, {.shown = {Text8, Text9}});
    inrushResults_ = new ui::Results(this, {.shown = {Text11, Text12}});
    motorResults_ = new ui::Results(this, {.shown = {Text13, Text7}});
}

// The kva value is compared as text. When the new text equals what Text1 already shows, the
// results on tab 0 still match the demand and are kept. Otherwise the demand is written and those
// results are cleared.
void Form34::HandOverDemand(double kva) {
    const QString demand = ui::Txt(kva);
    if (Text1->text() == demand)
        return;  // the results stand for this demand
    ui::setIfChanged(Text1, demand);
    demandResults_->clear();
}

// The block-loading frame of tabs 1 and 2: the ratio from the engine brand,
// or a ratio the user knows.
void Form34::ratioFrame(const RatioNames& n, int top, QWidget* tab) {
    // Every control is placed inside the frame, so its coordinates are relative to the frame. The
    // boxes therefore sit 240 left of the window's box column to line up with it.
    QGroupBox* f = frame(n.frame, QStringLiteral("Jeneratör Blok Yüklenme Oranını Seçiniz"), 240, top, 9120, 1815, tab);
    option(n.unknown, QStringLiteral("Jeneratör Blok Yüklenmesini Bilmiyorum"), 120, 300, 5400, 285, f);
    label(n.brandLabel, QStringLiteral("Jeneraör Markasını Seçiniz"), 480, 690, 4200, 255, f);
    combo(n.brands, kBoxLeft - 240, 645, kBoxWidth, 345, f);
    label(n.brandUnit, QStringLiteral("%"), kUnitLeft - 240, 690, 300, 255, f);
    option(n.known, QStringLiteral("Jeneratör Blok Yüklenmesini Biliyorum"), 120, 1050, 5400, 285, f);
    label(n.ratioLabel, QStringLiteral("Uygun Jeneratör Blok Alma Değerini Seçiniz"), 480, 1440, 4200, 255, f);
    combo(n.ratios, kBoxLeft - 240, 1395, 1215, 345, f);
    label(n.ratioUnit, QStringLiteral("%"), kBoxLeft + 1035, 1440, 300, 255, f);
}

void Form34::Form_Load() {
    // The lists are filled before any default is selected, because selection works by position and
    // needs the entries to exist.
    const std::vector<std::string> cosines = korvalis::CosPhiList();
    for (QComboBox* list : {Combo1, Combo2, Combo6})
        ui::fillList(list, cosines);
    const std::vector<std::string> numbers = wholeNumbersDown();
    for (QComboBox* list : {Combo4, Combo5, Combo8})
        ui::fillList(list, numbers);
    // The brand lists and the starting-method list show the tables' entry text. Their positions
    // are what Timer1_Timer passes back to sizing::BrandBlockRatio and sizing::StartingMethodAt.
    for (QComboBox* list : {Combo3, Combo9})
        for (const sizing::BrandRatio& r : sizing::BrandBlockRatioTable())
            list->addItem(QString::fromUtf8(r.entry));
    for (const sizing::StartingMethod& m : sizing::StartingMethodTable())
        Combo7->addItem(QString::fromUtf8(m.entry));

    Text9->setToolTip(QStringLiteral("Continuous Güç: Sabit yük altında sürekli çalışma gücüdür."));
    Text10->setToolTip(QStringLiteral("Alıcıların İlk Çalıştığı Anda Etiket Değerinin Üzerinde Çektiği Yüksek Akım "
                                      "değerine Demeraj Akımı denir."));
    Text12->setToolTip(QStringLiteral("Standby Güç: Değişken yük altında sınırlı sürede çalışma gücüdür."));
    const QString blockTip =
        QStringLiteral("Blok Alma Oranı: Jeneratör İlk Çalışma Anında Üzerine Alabileceği Anlık Gücün Yüzde Oranıdır.");
    Frame1->setToolTip(blockTip);
    Frame2->setToolTip(blockTip);
    Combo5->setToolTip(QStringLiteral("Alıcının Etiketinde Yazan Verimlilik Değerini Seçiniz."));
    Combo6->setToolTip(QStringLiteral("Alıcının Etiketinde Yazan Cosinüs Değerini Seçiniz."));

    selectCosPhiDefault(Combo1);
    selectCosPhiDefault(Combo2);
    Combo3->setCurrentIndex(0);
    selectWholeNumber(Combo4, kRatioDefault);
    selectWholeNumber(Combo5, kEfficiencyDefault);
    selectCosPhiDefault(Combo6);
    Combo7->setCurrentIndex(0);
    Combo9->setCurrentIndex(0);
    selectWholeNumber(Combo8, kRatioDefault);
    // Both tabs start with the known-ratio option. Once the timer runs, it enables Combo4 and
    // Combo8 and disables the brand lists.
    Option2->setChecked(true);
    Option3->setChecked(true);
    SSTab1->setCurrentIndex(0);
    Timer1->setEnabled(true);
}

// The ratio lists follow the chosen option, and the window-level values
// follow the selections; a list with nothing chosen leaves its value as it was.
void Form34::Timer1_Timer() {
    // A brand is converted to a ratio only when one is chosen, so an empty selection keeps the
    // previous ratio.
    const auto brandRatio = [](const QComboBox* list, double& ratio) {
        if (const std::optional<int> brand = ui::Chosen(list))
            ratio = sizing::BrandBlockRatio(*brand);
    };
    // The four checks are separate ifs, not else branches, because each pair of options belongs to
    // a different tab and both tabs are updated on every tick.
    if (Option1->isChecked()) {
        ui::setEnabledIfChanged(Combo3, true);
        ui::setEnabledIfChanged(Combo4, false);
        brandRatio(Combo3, blockRatioInrush);
    }
    if (Option2->isChecked()) {
        ui::setEnabledIfChanged(Combo3, false);
        ui::setEnabledIfChanged(Combo4, true);
        blockRatioInrush = ui::Num(Combo4);
    }
    if (Option4->isChecked()) {
        ui::setEnabledIfChanged(Combo9, true);
        ui::setEnabledIfChanged(Combo8, false);
        brandRatio(Combo9, blockRatioMotor);
    }
    if (Option3->isChecked()) {
        ui::setEnabledIfChanged(Combo9, false);
        ui::setEnabledIfChanged(Combo8, true);
        blockRatioMotor = ui::Num(Combo8);
    }
    // The starting-method factors are copied into members so that Command8_Click can rebuild the
    // method after calling this function.
    if (const std::optional<int> m = ui::Chosen(Combo7)) {
        const sizing::StartingMethod& method = sizing::StartingMethodAt(*m);
        startCurrentFactor = method.currentFactor;
        startPowerFactor = method.powerFactor;
    }
}

void Form34::Command1_Click() {
    ui::Calculate(
        {Text1}, QStringLiteral("DEĞERLERİ GİRİNİZ VE TABLOLARDAN FAKTÖRLERİ SEÇİNİZ..."),
        [this] {
            // Only Text1 is checked by Calculate. The factor values come from the four clickable
            // boxes, and the warning text asks the user to pick them from the tables.
            const double s = ui::Num(Text1);
            Text8->setText(ui::Txt(sizing::EnginePowerFromDemand(s, ui::Num(Combo1), ui::Num(Text2)), 2));
            Text9->setText(ui::Txt(
                sizing::GeneratorPowerFromDemand(ui::Num(Text1), ui::Num(Text3), ui::Num(Text4), ui::Num(Text5)), 2));
        },
        demandResults_);
}

// The ratio is looked up from the selections as they stand at the press, so
// a choice made just before it counts even when no tick has run since.
void Form34::Command5_Click() {
    ui::Calculate(
        {Text10}, QStringLiteral("DEĞERİ GİRİNİZ..."),
        [this] {
            // The ratio is read again at the press (see the comment above), so the value from the
            // last tick is not used.
            Timer1_Timer();
            // The inrush power is kept in a member as well as being used for the engine power
            // below.
            inrushPower = sizing::InrushPower(ui::Num(Text10), ui::Num(Combo2));
            Text11->setText(ui::Txt(sizing::InrushEnginePower(inrushPower, blockRatioInrush), 2));
            // The generator power follows the engine power as written.
            Text12->setText(ui::Txt(sizing::GeneratorPowerFromEngine(ui::Num(Text11)), 2));
        },
        inrushResults_);
}

void Form34::Command8_Click() {
    ui::Calculate(
        {Text6}, QStringLiteral("DEĞERİ GİRİNİZ..."),
        [this] {
            Timer1_Timer();
            // The method is rebuilt from the stored factors with an empty entry text. Only the two
            // factors are supplied to the sizing call.
            const sizing::StartingMethod method{"", startCurrentFactor, startPowerFactor};
            const double starting =
                sizing::MotorStartingPower(ui::Num(Text6), ui::Num(Combo5), ui::Num(Combo6), method);
            // The starting power is raised through the block-loading ratio of tab 2, not through
            // the ratio of tab 1.
            const double engine = sizing::BlockPower(starting, blockRatioMotor);
            Text13->setText(ui::Txt(engine, 2));
            // Here the generator power follows the unrounded engine power.
            Text7->setText(ui::Txt(sizing::GeneratorPowerFromEngine(engine), 2));
        },
        motorResults_);
}

// Tab 0's reset puts kPick back into the factor boxes, restoring the unpicked state, and leaves
// the other tabs alone.
void Form34::Command4_Click() {
    Text1->setText(QString());
    for (QLineEdit* box : {Text2, Text3, Text4, Text5})
        box->setText(kPick);
    selectCosPhiDefault(Combo1);
    demandResults_->clear();
}

void Form34::Command6_Click() {
    Text10->setText(QString());
    selectCosPhiDefault(Combo2);
    Combo3->setCurrentIndex(0);
    selectWholeNumber(Combo4, kRatioDefault);
    // Checking Option2 here lets the timer re-enable Combo4 and disable Combo3 on its next tick.
    Option2->setChecked(true);
    inrushResults_->clear();
}

void Form34::Command10_Click() {
    Text6->setText(QString());
    selectWholeNumber(Combo5, kEfficiencyDefault);
    selectCosPhiDefault(Combo6);
    Combo7->setCurrentIndex(0);
    selectWholeNumber(Combo8, kRatioDefault);
    Combo9->setCurrentIndex(0);
    // Checking Option3 restores the known-ratio list Combo8 on tab 2, just as Option2 does for tab
    // 1.
    Option3->setChecked(true);
    motorResults_->clear();
}

void Form34::Command3_Click() {
    ui::ShowNote(QStringLiteral(
        "Hesaplama Yöntemi Teksan Jeneratörden Alınmıştır. Hesaplamada Alternatör Tahrik Verimi Yaklaşık Alınmıştır. "
        "Jeneratörler için Katalogta Verilen Continuous Güç Değeri Elektriksel Güç Olup Jeneratör Gücüdür. Farklı "
        "Çalışma Modları için Netice Değişir. Jeneratör Gücü Hesabı Çok Daha Fonksiyonel ve Detaylı Olup Yukarıdaki "
        "Hesaplama Kabaca Bir Değer Belirlemek Amacıyla Yapılmıştır. Jeneratör Seçiminde Her Firmanın Kendisine Göre "
        "Özellikleri Bulunduğundan Bu Hesaplamayı Firmanıza Yaptırmanız Daha Doğru Olacaktır. Ve Oluşabilecek "
        "problemlerden mesul değilim.\n"
        "Hesaplama yöntemini programıyla paylaşan mühendise teknik bilgi ve desteği için teşekkür ederim."));
}

void Form34::Command7_Click() {
    ui::ShowNote(
        QStringLiteral("Çıkan Sonuca göre İlgili Katalogtan bir üst Standart Stand-by gücünde jeneratör seçilmesi uygundur..."));
}

// Tabs 1 and 2 show the same note.
void Form34::Command9_Click() { Command7_Click(); }

// table runs from 0 to 3, as given by the connection loop, and selects the panel and the viewer
// size from kFactorPanels.
void Form34::FactorBox_Click(int table) {
    const FactorPanel& p = kFactorPanels[table];
    ShowViewerPanel(QString::fromLatin1(p.panel), p.height, p.width, QStringLiteral("Faktör Tablosu"));
}

// Form35 is hidden only when it is already loaded. Otherwise the lookup is skipped, so no hidden
// viewer is created just to be hidden.
void Form34::Command2_Click() {
    if (ui::Registry::isLoaded(QStringLiteral("Form35")))
        ui::form(QStringLiteral("Form35"))->hide();
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form30")});
}

// Only this window closes; a viewer it opened stays open.
void Form34::Command11_Click() { ui::CloseCompanion(this); }

// Each tab has its own power-factor list: tab 0 uses Combo1, tab 1 uses Combo2 and tab 2 uses
// Combo6. A tab index outside 0 to 2 shows nothing.
void Form34::mn_cos_Click() {
    QComboBox* lists[] = {Combo1, Combo2, Combo6};
    const int tab = SSTab1->currentIndex();
    if (tab >= 0 && tab < 3)
        ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), lists[tab]->currentText());
}

void Form34::mn_HPTOW_Click() { ui::HorsepowerToWatt(QStringLiteral("DEĞERİ GİRİNİZ..."), {}, true); }
