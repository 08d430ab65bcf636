/*
 * Builds a three-tab calculation form. The first tab gives an appliance's energy and cost, the
 * second bills low-voltage meter readings at one or three rates, and the third bills
 * medium-voltage readings through current and voltage transformers. The constructor lays out each
 * control by name on its tab page, then fetches the named ones back into members with box and
 * control, so the names in the layout tables and in those lookups must agree. Each Hesapla handler
 * runs its arithmetic inside ui::Calculate with that tab's input boxes and ui::Results, taking
 * every formula from the consumption functions. Transformer factors persist in members between
 * calculations, and the tariff radio buttons call layTariff to switch the second tab between its
 * one-rate and three-rate layouts.
 */
#include "installation/Form51.h"

#include "common/checked.h"
#include "installation/consumption.h"
#include "installation/widgets/small_pictures.h"
#include "ui/calculation.h"
#include "ui/default_buttons.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form51);

namespace consumption = korvalis::consumption;

namespace {
// The one warning text shared by all three Hesapla handlers; each passes it to ui::Calculate
// together with its own list of input boxes.
const QString kWarning = QStringLiteral("DEĞERLERİ GİRİNİZ...");
// selectDefaults puts Combo3 at this position, so Form_Load and Hepsini Temizle both restore it;
// counting from 0 it is the seventh entry of MvVoltageTransformerList.
constexpr int kVoltageDefault = 6;  // "34,5 / 0,1 kV"
// Tops of the first rate row's captions. rateRow also uses kLabelTopSingle to recognise that row
// and puts its boxes at 1740 instead of top + 450. layTariff moves Label48 and Label52 between the
// two tops.
constexpr int kLabelTopSingle = 1460, kLabelTopThree = 1280;
} // namespace

Form51::Form51() : ui::Form(QStringLiteral("Form51"), QStringLiteral("Basit Elektrik Tüketim Hesaplama"), 10920, 7740) {
    aaa = addMenu("aaa", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_guc = addItem(aaa, "mn_guc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    aa = addMenu("aa", QStringLiteral("Ek Hesaplamalar"));
    mn_akimtrhesapla = addItem(aa, "mn_akımtrhesapla", QStringLiteral("Akım Trafosu Hesaplama"));

    SSTab1 = tabs("SSTab1", 120, 120, 10680, 6960);
    QWidget* appliance = SSTab1->addPage(QStringLiteral("Cihaz Gücüne Göre Hesaplama"));
    QWidget* lv = SSTab1->addPage(QStringLiteral("AG Ölçüm: Tüketime Göre Hesaplama"));
    QWidget* mv = SSTab1->addPage(QStringLiteral("OG Ölçüm: Tüketime Göre Hesaplama"));

    // Tab 0: three inputs in a row, then the result grid.
    int n = 1;
    // Hands out Label1, Label2 and so on in creation order. The appliance tab takes Label1 to
    // Label42 this way (6 captions plus 4 labels for each of 9 result rows), which labels(1, 42)
    // below relies on.
    auto nextLabel = [&n] { return QByteArray("Label") + QByteArray::number(n++); };
    // Every caption made here has the fixed height 255 and also draws its name from nextLabel, so
    // it advances the same counter.
    auto caption = [&](const QString& text, int l, int t, int w, QWidget* page) {
        return label(nextLabel().constData(), text, l, t, w, 255, page);
    };
    caption(QStringLiteral("Cihazın Gücünü Giriniz"), 240, 480, 3240, appliance);
    Text1 = textBox("Text1", 240, 750, 2400, 315, appliance);
    caption(QStringLiteral(" W"), 2700, 780, 480, appliance);
    caption(QStringLiteral("Günlük Çalışma Zamanını Giriniz"), 3720, 480, 3240, appliance);
    Text2 = textBox("Text2", 3720, 750, 2400, 315, appliance);
    caption(QStringLiteral("Saat"), 6180, 780, 600, appliance);
    caption(QStringLiteral("Elektrik Birim Fiyatını Giriniz"), 7200, 480, 3240, appliance);
    Text3 = textBox("Text3", 7200, 750, 2400, 315, appliance);
    caption(QStringLiteral("TL / kWh"), 9660, 780, 900, appliance);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 240, 1260, 10200, 435, appliance);
    struct ResultRow {
        const char* caption;
        const char* energy;
        const char* cost;
        int column;  // 0 around the clock, 1 stated hours
        int row;
    };
    // The energy and cost box names here must be the energyBox and costBox names of
    // ApplianceSteps, because Command1_Click fills the boxes through those names.
    const ResultRow rows[] = {
        {"1 Saatlik Tüketim", "Text6", "Text7", 0, 0},
        {"1 Günlük Tüketim", "Text10", "Text11", 0, 1},
        {"Günlük Belirtilen Saat Kadar Tüketim", "Text8", "Text9", 1, 1},
        {"1 Haftalık Tüketim", "Text12", "Text13", 0, 2},
        {"Haftalık Belirtilen Saat Kadar Tüketim", "Text14", "Text15", 1, 2},
        {"1 Aylık Tüketim", "Text16", "Text17", 0, 3},
        {"Aylık Belirtilen Saat Kadar Tüketim", "Text18", "Text19", 1, 3},
        {"1 Yıllık Tüketim", "Text20", "Text21", 0, 4},
        {"Yıllık Belirtilen Saat Kadar Tüketim", "Text22", "Text23", 1, 4},
    };
    for (const ResultRow& r : rows) {
        // Each row is placed on a grid with two columns 5280 apart and rows 960 apart; for
        // example, column 1, row 3 gives left 5520 and top 4740.
        const int left = 240 + r.column * 5280, top = 1860 + r.row * 960;
        // A long period caption wraps onto a second line above its box.
        label(nextLabel().constData(), QString::fromUtf8(r.caption), left, top, 2400, 435, appliance)
            ->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // The box sits 450 below its caption, so it clears the two-line wrapped caption of height
        // 435.
        textBox(r.energy, left, top + 450, 1800, 315, appliance);
        caption(QStringLiteral("kWh"), left + 1860, top + 480, 540, appliance);
        label(nextLabel().constData(), QStringLiteral("Ücreti"), left + 2520, top, 1800, 435, appliance)
            ->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        textBox(r.cost, left + 2520, top + 450, 1800, 315, appliance);
        caption(QStringLiteral("TL"), left + 4380, top + 480, 420, appliance);
    }

    // Tab 1: tariff, current transformer, the rate rows and the results.
    Frame1 = frame("Frame1", QStringLiteral("Tarife Seçeneği"), 240, 480, 3480, 795, lv);
    // Both options are children of Frame1, so their coordinates are relative to the frame and Qt
    // keeps them mutually exclusive.
    Option1 = option("Option1", QStringLiteral("Normal Tarife"), 120, 300, 1560, 285, Frame1);
    Option2 = option("Option2", QStringLiteral("Puantlı Tarife"), 1800, 300, 1560, 285, Frame1);
    label("Label47", QStringLiteral("Akım Trafosu Dönüştürme Oranını Seçiniz"), 4080, 540, 4200, 255, lv);
    // Combo1 holds the low-voltage current transformers; it is filled further down.
    Combo1 = combo("Combo1", 4080, 840, 2400, 315, lv);

    struct RateRow {
        const char *qtyCaption, *qtyLabel, *tLabel, *tCaption, *qtyBox, *kwhLabel;
        const char *image, *note, *priceLabel, *priceCaption, *priceBox, *unitLabel;
        int top;
    };
    // The first row's two empty captions are filled by layTariff, which writes Label48 and Label52
    // for either tariff. The second and third rows carry the peak and night rates and are hidden
    // with the one-rate tariff.
    const RateRow rates[] = {
        {"", "Label48", "Label49", "T", "Text24", "Label50", "Image1", "Command11", "Label52", "", "Text25", "Label51",
         kLabelTopSingle},
        {"Puant Tarifesindeki Toplam Tüketilen Aktif Gücü Giriniz", "Label57", "Label56", "T2", "Text26", "Label55",
         "Image2", "Command12", "Label53", "Puant Tarifesi Elektrik Birim Fiyatını Giriniz", "Text27", "Label54", 2160},
        {"Gece Tarifesindeki Toplam Tüketilen Aktif Gücü Giriniz", "Label58", "Label59", "T3", "Text28", "Label60",
         "Image3", "Command13", "Label62", "Gece Tarifesi Elektrik Birim Fiyatını Giriniz", "Text29", "Label61", 3000},
    };
    // A metered consumption with its note button, and its price.
    auto rateRow = [this](const RateRow& r, QWidget* page) {
        // Only the first row is keyed on kLabelTopSingle and gets boxes at 1740. The others use
        // top + 450, which gives 2610 for the peak row and 3450 for the night row.
        const int boxTop = (r.top == kLabelTopSingle ? 1740 : r.top + 450);
        label(r.qtyLabel, QString::fromUtf8(r.qtyCaption), 600, r.top, 4080, 435, page);
        label(r.tLabel, QString::fromUtf8(r.tCaption), 180, boxTop + 30, 420, 255, page);
        textBox(r.qtyBox, 600, boxTop, 2400, 315, page);
        label(r.kwhLabel, QStringLiteral("kWh"), 3060, boxTop + 30, 540, 255, page);
        installation::BlueArrow(this, r.image, 3660, boxTop - 30, page);
        // The note buttons are only created here; their clicks are connected to Command11 to
        // Command14 further down.
        button(r.note, QStringLiteral("Not"), 4260, boxTop - 30, 780, 375, page);
        label(r.priceLabel, QString::fromUtf8(r.priceCaption), 5400, r.top, 4080, 435, page);
        textBox(r.priceBox, 5400, boxTop, 2400, 315, page);
        label(r.unitLabel, QStringLiteral("TL / kWh"), 7860, boxTop + 30, 960, 255, page);
    };
    for (const RateRow& r : rates)
        rateRow(r, lv);
    // Sits below the night row, whose boxes end at 3450 + 315 = 3765.
    Command2 = button("Command2", QStringLiteral("Hesapla"), 240, 3900, 10200, 435, lv);
    struct BillRow {
        const char* captionLabel;
        const char* caption;
        const char *energy, *kwh, *costHead, *costHeadCaption, *cost, *tl;
        int top;
    };
    // The first three rows (Label67 to Label78) are the per-rate results, which are hidden with
    // the one-rate tariff. The last row, Label63 to Label66, holds the total in both tariffs, and
    // layTariff renames Label66.
    const BillRow bills[] = {
        {"Label67", "Gündüz Tarifesinde Tüketilen Aktif Gücünüz", "Text32", "Label68", "Label69", "Ücreti", "Text33",
         "Label70", 4380},
        {"Label71", "Puant Tarifesinde Tüketilen Aktif Gücünüz", "Text34", "Label72", "Label73", "Ücreti", "Text35",
         "Label74", 5010},
        {"Label75", "Gece Tarifesinde Tüketilen Aktif Gücünüz", "Text36", "Label76", "Label77", "Ücreti", "Text37",
         "Label78", 5640},
        {"Label63", "Toplam Tüketilen Aktif Gücünüz", "Text30", "Label64", "Label66", "Ücreti", "Text31", "Label65",
         6270},
    };
    // An energy and its cost.
    auto billRow = [this](const BillRow& r, QWidget* page) {
        label(r.captionLabel, QString::fromUtf8(r.caption), 600, r.top, 4080, 255, page);
        textBox(r.energy, 600, r.top + 270, 2400, 315, page);
        label(r.kwh, QStringLiteral("kWh"), 3060, r.top + 300, 540, 255, page);
        label(r.costHead, QString::fromUtf8(r.costHeadCaption), 5400, r.top, 2400, 255, page);
        textBox(r.cost, 5400, r.top + 270, 2400, 315, page);
        label(r.tl, QStringLiteral("TL"), 7860, r.top + 300, 420, 255, page);
    };
    for (const BillRow& r : bills)
        billRow(r, lv);

    // Tab 2: medium-voltage metering.
    label("Label79", QStringLiteral("Akım Trafosu Dönüştürme Oranını Seçiniz"), 600, 540, 4200, 255, mv);
    Combo2 = combo("Combo2", 600, 840, 2400, 315, mv);
    label("Label80", QStringLiteral("Gerilim Trafosu Dönüştürme Oranını Seçiniz"), 5400, 540, 4200, 255, mv);
    Combo3 = combo("Combo3", 5400, 840, 2400, 315, mv);
    // The medium-voltage tab reuses the single-rate layout, so its boxes also sit at 1740.
    rateRow({"Toplam Tüketilen Aktif Gücü Giriniz", "Label89", "Label88", "T", "Text38", "Label87", "Image4",
             "Command14", "Label85", "Elektrik Birim Fiyatını Giriniz", "Text39", "Label86", kLabelTopSingle},
            mv);
    Command3 = button("Command3", QStringLiteral("Hesapla"), 240, 2400, 10200, 435, mv);
    // Only one result row is drawn, because the medium-voltage bill is always single-rate.
    billRow({"Label84", "Toplam Tüketilen Aktif Gücünüz", "Text40", "Label83", "Label81", "Ücreti", "Text41", "Label82",
             3000},
            mv);
    // These lookups only work after the layout above has created controls with these names.
    Text38 = box("Text38");
    Text39 = box("Text39");
    Text40 = box("Text40");
    Text41 = box("Text41");
    Image4 = control<ui::PaintedPicture>(QStringLiteral("Image4"));
    Command14 = control<ui::CommandButton>(QStringLiteral("Command14"));

    // No page is given, so these buttons sit on the form itself, below the tab control that ends
    // at 120 + 6960 = 7080.
    Command4 = button("Command4", QStringLiteral("Hepsini Temizle"), 5400, 7200, 2640, 435);
    Command5 = mainMenuReturn("Command5", 8160, 7200, 2640, 435, QString());

    // The names and the members are paired by position, and the loop's bound of 14 is the length
    // of both arrays.
    const char* const lvBoxes[] = {"Text24", "Text25", "Text26", "Text27", "Text28", "Text29", "Text30",
                                   "Text31", "Text32", "Text33", "Text34", "Text35", "Text36", "Text37"};
    QLineEdit** lvMembers[] = {&Text24, &Text25, &Text26, &Text27, &Text28, &Text29, &Text30,
                               &Text31, &Text32, &Text33, &Text34, &Text35, &Text36, &Text37};
    for (int i = 0; i < 14; ++i)
        *lvMembers[i] = box(lvBoxes[i]);
    Label48 = control<ui::Label>(QStringLiteral("Label48"));
    Label49 = control<ui::Label>(QStringLiteral("Label49"));
    Label52 = control<ui::Label>(QStringLiteral("Label52"));
    Label66 = control<ui::Label>(QStringLiteral("Label66"));
    Command11 = control<ui::CommandButton>(QStringLiteral("Command11"));
    Command12 = control<ui::CommandButton>(QStringLiteral("Command12"));
    Command13 = control<ui::CommandButton>(QStringLiteral("Command13"));
    Image1 = control<ui::PaintedPicture>(QStringLiteral("Image1"));
    Image2 = control<ui::PaintedPicture>(QStringLiteral("Image2"));
    Image3 = control<ui::PaintedPicture>(QStringLiteral("Image3"));

    // The rows of the peak and night rates and the three result rows, shown
    // only with the three-rate tariff.
    threeRateControls_ << controls({"Label53", "Label54", "Label55", "Label56", "Label57", "Text26", "Image2",
                                    "Command12", "Text27", "Label58", "Label59", "Label60", "Label61", "Label62",
                                    "Text28", "Text29", "Image3", "Command13", "Text32", "Text33", "Text34", "Text35",
                                    "Text36", "Text37"});
    // Label67 to Label78 are the labels of the day, peak and night result rows.
    for (int i = 67; i <= 78; ++i)
        threeRateControls_ << control<QWidget>(QStringLiteral("Label%1").arg(i));

    // Each combo lists the entries in list order, so the position ui::Chosen returns is the
    // position EntryAt takes.
    ui::fillList(Combo1, consumption::EntryTexts(consumption::LvCurrentTransformerList()));
    ui::fillList(Combo2, consumption::EntryTexts(consumption::MvCurrentTransformerList()));
    // The voltage ratios are stored texts with decimal commas, shown as they
    // stand under either symbol; their factors come from the position.
    ui::fillListVerbatim(Combo3, consumption::EntryTexts(consumption::MvVoltageTransformerList()));

    // Only the input boxes get the numeric key filter; the result boxes are left out.
    for (QLineEdit* b : {Text1, Text2, Text3, Text24, Text25, Text26, Text27, Text28, Text29, Text38, Text39})
        ui::NumericKeyFilter(b);
    QList<QWidget*> applianceResults;
    // The appliance results follow the order of ApplianceSteps, with the energy box then the cost
    // box of each step, 18 boxes in all.
    for (const consumption::ApplianceStep& step : consumption::ApplianceSteps())
        applianceResults << box(step.energyBox) << box(step.costBox);
    // Each tab's labels name its own boxes: Label1 to Label42 the
    // appliance's, Label47 to Label78 the low-voltage bill's (the tariff
    // renames them), Label79 to Label89 the medium-voltage bill's.
    auto labels = [this](int first, int last) {
        QList<QWidget*> names;
        for (int i = first; i <= last; ++i)
            names << control<QWidget>(QStringLiteral("Label%1").arg(i));
        return names;
    };
    // Each tab's Results gets the boxes its Hesapla fills and the labels of its own tab.
    applianceResults_ = new ui::Results(this, {.shown = applianceResults, .names = labels(1, 42)});
    // Text30 and Text31 hold the total in both tariffs; Text32 to Text37 are filled only with
    // three rates.
    lvResults_ = new ui::Results(this, {.shown = {Text30, Text31, Text32, Text33, Text34, Text35, Text36, Text37},
                                        .names = labels(47, 78)});
    mvResults_ = new ui::Results(this, {.shown = {Text40, Text41}, .names = labels(79, 89)});

    // toggled fires both when an option turns off and when it turns on. Acting only on the
    // turning-on signal lays out the tariff once for each switch.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form51::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form51::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form51::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form51::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form51::Command5_Click);
    connect(Command11, &QPushButton::clicked, this, &Form51::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &Form51::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &Form51::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &Form51::Command14_Click);
    connect(mn_guc, &QAction::triggered, this, &Form51::mn_guc_Click);
    connect(mn_akimtrhesapla, &QAction::triggered, this, &Form51::mn_akimtrhesapla_Click);
    ui::DefaultButtonPerTab(this, SSTab1, {{0, Command1, nullptr}, {1, Command2, nullptr}, {2, Command3, nullptr}});
    // Matches tab 0, which is the tab Form_Load opens on.
    setDefaultButton(Command1);
}

// The control names are plain ASCII, so a Latin-1 conversion gives the same text.
QLineEdit* Form51::box(const char* name) const { return control<QLineEdit>(QString::fromLatin1(name)); }

void Form51::Form_Load() {
    SSTab1->setCurrentIndex(0);
    // Defaults are set before Option1 is checked; checking Option1 then lays out the one-rate
    // tariff through its toggled signal.
    selectDefaults();
    Option1->setChecked(true);
}

void Form51::selectDefaults() {
    // Position 0 is "Akım Trafosu Yok" (factor 1) in Combo1 and "10/5" (factor 2) in Combo2.
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(kVoltageDefault);
}

// Switches the low-voltage tab between tariffs. It renames the first rate row as the day rate,
// moves its two captions between the two tops, shows or hides every control in threeRateControls_,
// and renames the total cost heading.
void Form51::layTariff(bool threeRates) {
    Label48->setText(threeRates ? QStringLiteral("Gündüz Tarifesindeki Toplam Tüketilen Aktif Gücü Giriniz")
                                : QStringLiteral("Toplam Tüketilen Aktif Gücü Giriniz"));
    Label49->setText(threeRates ? QStringLiteral("T1") : QStringLiteral("T"));
    Label52->setText(threeRates ? QStringLiteral("Gündüz Tarifesi Elektrik Birim Fiyatını Giriniz")
                                : QStringLiteral("Elektrik Birim Fiyatını Giriniz"));
    const int top = threeRates ? kLabelTopThree : kLabelTopSingle;
    SSTab1->place(Label48, 600, top, 4080, 435);
    SSTab1->place(Label52, 5400, top, 4080, 435);
    for (QWidget* w : threeRateControls_)
        w->setVisible(threeRates);
    Label66->setText(threeRates ? QStringLiteral("Toplam Ücret") : QStringLiteral("Ücreti"));
}

void Form51::Option1_Click() { layTariff(false); }
void Form51::Option2_Click() { layTariff(true); }

// Each cost is formed from its energy as the box shows it.
void Form51::Command1_Click() {
    // ui::Calculate receives the three inputs it requires, the warning and the work to run, and
    // then the Results to show.
    ui::Calculate({Text1, Text2, Text3}, kWarning, [this] {
        // The power is entered in W and kept in kW; for example, 2000 W becomes 2 kW.
        appliancePower = korvalis::Div(ui::Num(Text1), 1000);
        for (const consumption::ApplianceStep& step : consumption::ApplianceSteps()) {
            // The daily hours only matter for the stated-hours steps; StepEnergy ignores the value
            // for the around-the-clock ones, so 0 is passed to them.
            const double hours = step.statedHours ? ui::Num(Text2) : 0;
            // For example, at 2 kW and 5 hours a day, the weekly stated-hours step (factor 7)
            // gives 5 × 7 × 2 = 70 kWh.
            const double energy = consumption::StepEnergy(step, appliancePower, hours);
            ui::setIfChanged(box(step.energyBox), ui::Txt(energy));
            // CostOf prices the energy as it is shown, so the cost box equals the energy box times
            // the price.
            ui::setIfChanged(box(step.costBox), ui::Txt(consumption::CostOf(energy, ui::Num(Text3))));
        }
    }, applianceResults_);
}

// With nothing chosen in a transformer list its factor stays as the last
// calculation left it.
void Form51::Command2_Click() {
    ui::Calculate({Text24, Text25, Text26, Text27, Text28, Text29}, kWarning, [this] {
        if (const std::optional<int> at = ui::Chosen(Combo1))
            lvFactor = consumption::EntryAt(consumption::LvCurrentTransformerList(), *at).factor;
        // Both branches are tested separately, but the two options are exclusive, so only one of
        // them runs.
        if (Option1->isChecked()) {
            // For example, with factor 20 (100/5), a reading of 150 and a price of 2, the energy
            // is 3000 kWh and the cost is 6000.
            const consumption::Charge bill = consumption::SingleRateBill(lvFactor, {ui::Num(Text24), ui::Num(Text25)});
            ui::setIfChanged(Text30, ui::Txt(bill.energy));
            ui::setIfChanged(Text31, ui::Txt(bill.cost));
        }
        if (Option2->isChecked()) {
            // Unlike SingleRateBill, each rate's cost here is formed from its unrounded energy.
            const consumption::ThreeRateCharges bill = consumption::ThreeRateBill(
                lvFactor, {ui::Num(Text24), ui::Num(Text25)}, {ui::Num(Text26), ui::Num(Text27)},
                {ui::Num(Text28), ui::Num(Text29)});
            const struct {
                const consumption::Charge& charge;
                QLineEdit *energy, *cost;
            } rows[] = {{bill.day, Text32, Text33},
                        {bill.peak, Text34, Text35},
                        {bill.night, Text36, Text37},
                        {bill.total, Text30, Text31}};
            for (const auto& r : rows) {
                ui::setIfChanged(r.energy, ui::Txt(r.charge.energy));
                ui::setIfChanged(r.cost, ui::Txt(r.charge.cost));
            }
        }
    }, lvResults_);
}

void Form51::Command3_Click() {
    ui::Calculate({Text38, Text39}, kWarning, [this] {
        // A list with nothing chosen keeps the factor from the last calculation, as with Combo1.
        if (const std::optional<int> at = ui::Chosen(Combo2))
            mvCurrentFactor = consumption::EntryAt(consumption::MvCurrentTransformerList(), *at).factor;
        if (const std::optional<int> at = ui::Chosen(Combo3))
            mvVoltageFactor = consumption::EntryAt(consumption::MvVoltageTransformerList(), *at).factor;
        // For example, 34,5 kV (factor 345) with a 10/5 transformer (factor 2) gives a ratio of
        // 690, so a reading of 10 becomes 6900 kWh.
        const consumption::Charge bill = consumption::SingleRateBill(
            consumption::MediumVoltageRatio(mvCurrentFactor, mvVoltageFactor), {ui::Num(Text38), ui::Num(Text39)});
        ui::setIfChanged(Text40, ui::Txt(bill.energy));
        ui::setIfChanged(Text41, ui::Txt(bill.cost));
    }, mvResults_);
}

void Form51::Command4_Click() {
    // Clears the input boxes and then restores the defaults.
    ui::ClearAllTextBoxes(this);
    selectDefaults();
    // If the three-rate tariff was on, checking Option1 turns Option2 off and the toggled signal
    // lays out the one-rate tariff again. If Option1 was already checked, nothing is emitted and
    // the layout is already the one-rate one.
    Option1->setChecked(true);
    ui::Results::clearAll(this);
}

void Form51::Command5_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }

void Form51::Command11_Click() {
    // With three rates, the first row is the day rate, so its note follows the chosen tariff.
    ui::ShowNote(ui::q(Option2->isChecked() ? consumption::DayRateNote() : consumption::SingleRateNote()));
}
void Form51::Command12_Click() { ui::ShowNote(ui::q(consumption::PeakRateNote())); }
void Form51::Command13_Click() { ui::ShowNote(ui::q(consumption::NightRateNote())); }
void Form51::Command14_Click() { ui::ShowNote(ui::q(consumption::SingleRateNote())); }

void Form51::mn_guc_Click() { ui::OpenAsCompanion(QStringLiteral("Form10"), 5); }

// Picks the current transformers of both metering tabs from the
// installation's power: the low-voltage one from the current at 380 V, the
// medium-voltage one from the current at the primary voltage of the voltage
// transformer chosen on tab 2 (none chosen: that list stays). When none is
// large enough a list stays as it was. An installation of 0 or below draws
// no current to measure: refused, and the lists stay.
void Form51::mn_akimtrhesapla_Click() {
    ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [this] {
        // A value of 0 or below is refused, as the comment above states; TryOrWarn then shows its
        // warning.
        const double power = ui::PromptForPositive(QStringLiteral("Tesisin Kurulu Gücünü Giriniz..."));
        // For example, 100000 at 380 V gives 100000 / 658.18 = 151.93 A, which picks "200/5", the
        // first primary above 151.93.
        const double current = consumption::InstallationCurrent(power);
        const int lv = consumption::CurrentTransformerFor(consumption::LvCurrentTransformerList(), current);
        // With Combo3 empty these stay at 0, 0 and -1, and a 0 voltage leaves the medium-voltage
        // lines out of the message.
        double mvVolts = 0;
        double mvCurrent = 0;
        int mv = -1;
        if (const std::optional<int> vt = ui::Chosen(Combo3)) {
            mvVolts = consumption::PrimaryVolts(consumption::EntryAt(consumption::MvVoltageTransformerList(), *vt));
            // At 34500 V the same 100000 gives 1.67 A, which picks "10/5".
            mvCurrent = consumption::InstallationCurrent(power, mvVolts);
            mv = consumption::CurrentTransformerFor(consumption::MvCurrentTransformerList(), mvCurrent);
        }
        // A result of -1 means no transformer is large enough, so the combo is left as it was.
        if (lv >= 0)
            Combo1->setCurrentIndex(lv);
        if (mv >= 0)
            Combo2->setCurrentIndex(mv);
        ui::ShowResult(ui::q(consumption::CurrentTransformerMessage(current, lv, mvVolts, mvCurrent, mv)));
    });
}
