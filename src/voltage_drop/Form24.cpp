/*
 * Computes the voltage drop of a cable line from its length, section, load, voltage, conductivity,
 * parallel cable count and power factor, and checks the chosen section's heating against the load
 * current. The constructor lays out the widgets and ties each option to a preset rule. Form_Load
 * fills the lists and selects the default options, which runs those rules. "Hesapla" runs
 * calculate() through ui::Calculate, which stores the voltage, parallel count, table capacities
 * and check currents in the window's fields and records in checkedRun_ which options produced
 * them. Timer2 and Timer3 then poll that state to show the heating lines and verdicts, and the
 * report reads the same fields.
 */
#include "voltage_drop/Form24.h"

#include "cables/cross_section_report.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/value_lists.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "ui/trig_boxes.h"
#include "voltage_drop/cable_voltage_drop.h"

KORVALIS_REGISTER_FORM(Form24);

using korvalis::Judge;
using korvalis::Verdict;
using namespace korvalis::cables;
using namespace korvalis::voltage_drop;
using ui::q;
using ui::s;


// 180 twips wider than the layout, so that the conductor frame's caption
// stands whole on its frame; what spans the window spans the new width.
Form24::Form24() : ui::Form(QStringLiteral("Form24"), QStringLiteral("Kablolu Elektrik Hatlarında Gerilim Düşümü"), 9075, 7935) {
    // buildMenus creates mn_cos before any voltage rule can run applyVoltage, which enables or
    // disables that item.
    buildMenus();

    Frame1 = frame("Frame1", QStringLiteral("Hesaplama Seçeneği"), 120, 120, 3615, 615);
    Option1 = option("Option1", QStringLiteral("Gücü Biliyorum"), 120, 240, 1695, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Akımı Biliyorum"), 1920, 240, 1575, 255, Frame1);
    label("Label2", QStringLiteral("Hat Uzunluğunu Giriniz"), 120, 840, 3135, 255);
    Text1 = textBox("Text1", 120, 1080, 3135, 300);
    label("Label10", QStringLiteral("m"), 3300, 1095, 375, 255);
    label("Label4", QStringLiteral("Kablonun Kesitini Seçiniz"), 120, 1500, 3135, 255);
    // Combo2 (copper sections) and Combo3 (aluminium sections) share one place; applyConductor
    // shows exactly one of them, and calculate and the report read the one that matches Option8.
    Combo2 = combo("Combo2", 120, 1740, 3135, 315);
    Combo3 = combo("Combo3", 120, 1740, 3135, 315);
    label("Label11", QStringLiteral("mm²"), 3300, 1770, 450, 255);
    // Label5 and Label8 start empty; the Option1 and Option2 rules write the load caption and its
    // unit into them.
    Label5 = label("Label5", QString(), 120, 2160, 3135, 255);
    Text4 = textBox("Text4", 120, 2400, 3135, 300);
    Label8 = label("Label8", QString(), 3360, 2415, 375, 255);
    label("Label9", QStringLiteral("Gerilimi Giriniz"), 120, 2820, 3135, 255);
    Text7 = textBox("Text7", 120, 3060, 3135, 300);
    label("Label13", QStringLiteral("V"), 3360, 3075, 375, 255);

    const auto voltages = ui::addVoltageOptions(this, 3840, 120);
    Frame3 = voltages.frame;
    Option5 = voltages.option5, Option6 = voltages.option6, Option4 = voltages.option4;
    Option10 = voltages.option10, Option3 = voltages.option3;
    Label1 = label("Label1", QStringLiteral("Cosinüs Seçiniz"), 3840, 2520, 1830, 255);
    Combo1 = combo("Combo1", 3840, 2760, 1830, 315);
    Image3 = ui::picture(this, "Image3", 5685, 2820, 495, 225, ui::paintCosPhi);
    Image2 = ui::picture(this, "Image2", 3840, 3135, 975, 420, ui::paintBentArrow);
    Command6 = button("Command6", QStringLiteral("Not"), 4905, 3180, 735, 375);

    const auto conductors =
        ui::addConductorOptions(this, 6360, 120, QStringLiteral("İletkenin Özİletkenlik (Sm/mm2) Sabiti"));
    Frame4 = conductors.frame;
    Option7 = conductors.option7, Option8 = conductors.option8, Option9 = conductors.option9;
    Text2 = conductors.text2;
    Command7 = conductors.command7;
    label("Label67", QStringLiteral("Parelel Kablo Sayısını Seçiniz"), 6360, 3000, 2595, 255);
    // Row i of this list gives i + 1 parallel cables in calculate, so row 0 is one cable.
    Combo4 = combo("Combo4", 6360, 3240, 1500, 315);
    label("Label66", QStringLiteral("Adet"), 7920, 3285, 615, 255);
    Image1 = ui::picture(this, "Image1", 6360, 3630, 525, 360, ui::paintRightArrow);
    Command11 = button("Command11", QStringLiteral("Not"), 6960, 3615, 975, 375);

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 4140, 8835, 495);
    Command1->setFont(ui::arialFont(8.25, true));
    label("Label6", QStringLiteral("Gerilim Düşümü"), 120, 4800, 3135, 255);
    Text5 = resultBox("Text5", 120, 5040, 3135, 300);
    label("Label7", QStringLiteral("Yüzde (%) Olarak Gerilim Düşümü"), 3840, 4800, 2895, 255);
    Text6 = resultBox("Text6", 3840, 5040, 2415, 300);
    Label12 = label("Label12", QString(), 6360, 5010, 2595, 480);
    // Text3 lies hidden under Text5 and holds the load current as text: the computed demand
    // current when power is known, the typed current otherwise. The report prints it.
    Text3 = resultBox("Text3", 120, 5040, 1335, 285);
    Text3->hide();
    Label14 = label("Label14", QStringLiteral("Kablonun Isınma Bakımından Kontrolü :"), 120, 5580, 4000, 255);
    Label14->setFont(ui::arialFont(8.25, true));
    // Label15 carries the demand-current caption that calculate writes; Timer2 shows it in every
    // case.
    Label15 = label("Label15", QString(), 120, 5880, 8835, 255);
    Label16 = label("Label16", QString(), 120, 6180, 4320, 480);
    Label18 = label("Label18", QString(), 4560, 6180, 4395, 480);
    Label17 = label("Label17", QString(), 120, 6660, 4320, 480);
    Label19 = label("Label19", QString(), 4560, 6660, 4395, 480);
    Command3 = button("Command3", QStringLiteral("Temizle"), 120, 7320, 2835, 495);
    Command5 = button("Command5", QStringLiteral("Rapor Ver"), 3120, 7320, 2835, 495);
    // Command2 and Command4 share one place; setTwoModeButtons pairs them and Form_Load hides
    // Command4.
    Command2 = mainMenuReturn("Command2", 6120, 7320, 2835, 495);
    Command4 = sectionClose("Command4", 6120, 7320, 2835, 495);

    // Timer2 is created with false as its last argument and Form_Load disables it too. Only
    // Command1_Click enables it, and clearing the results disables it again, so the heating lines
    // are managed only after a calculation.
    Timer2 = new ui::PollingTimer(this, QStringLiteral("Timer2"), [this] { Timer2_Timer(); }, false);
    Timer3 = new ui::PollingTimer(this, QStringLiteral("Timer3"), [this] { Timer3_Timer(); });
    // The conductivity box Text2 is filtered like the length, load and voltage boxes, because
    // Option9 lets the user type into it.
    for (QLineEdit* box : {Text1, Text2, Text4, Text7})
        ui::NumericKeyFilter(box);

    // The load caption and unit follow the known quantity; known() reads the same Option1.
    rules_.on(Option1, [this] {
        Label5->setText(QStringLiteral("Gücü Giriniz"));
        Label8->setText(QStringLiteral(" W"));
    });
    rules_.on(Option2, [this] {
        Label5->setText(QStringLiteral("Akımı Giriniz"));
        Label8->setText(QStringLiteral("A"));
    });
    ui::onVoltagePresets(rules_, voltages,
                                [this](const char* volts, bool editable, bool ac) { applyVoltage(volts, editable, ac); });
    // 56 and 35 are written into the conductivity box and locked for the copper and aluminium
    // options, while Option9 empties it for typing. Only Option8 shows the aluminium list, so an
    // own conductivity uses the copper sections.
    rules_.on(Option7, [this] { applyConductor("56", false, true); });
    rules_.on(Option8, [this] { applyConductor("35", false, false); });
    rules_.on(Option9, [this] { applyConductor("", true, true); });

    connect(Command1, &QPushButton::clicked, this, &Form24::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form24::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form24::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form24::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form24::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, [] { ui::ShowNote(q(PowerFactorNote())); });
    connect(Command7, &QPushButton::clicked, this, [] { ui::ShowNote(q(ConductivityNote())); });
    connect(Command11, &QPushButton::clicked, this, [] { ui::ShowNote(q(ParallelCableNote())); });
    setTwoModeButtons(Command2, Command4);
    // Enter calculates; Esc clears nothing, "Temizle" is pressed on purpose only.
    setDefaultButton(Command1);

    // The report follows the last "Hesapla": a changed input or option it prints disables it.
    report_ = new ui::ReportGuard(Command5, {Text1, Text2, Text4, Text7, Combo1, Combo2, Combo3, Combo4, Option1,
                                             Option2, Option3, Option4, Option5, Option6, Option10, Option7, Option8,
                                             Option9});
    // Clearing the results also runs more, which stops Timer2 and drops checkedRun_. Timer3 then
    // blanks the heating verdicts whenever a table conductor is chosen.
    results_ = new ui::Results(
        this, {.shown = {Text5, Text6, Label12, Label15, Label16, Label17, Label18, Label19},
               .hidden = {Label12, Label14, Label15, Label16, Label17, Label18, Label19},
               .report = report_,
               .more =
                   [this] {
                       Timer2->setEnabled(false);
                       checkedRun_.reset();
                   },
               // The load box is a power in W or a current in A.
               .names = {Label5, Label8}});
}

void Form24::buildMenus() {
    const auto converters = ui::addConverterMenus(this);
    a = converters.a, aa = converters.aa;
    mn_güç = converters.power, mn_gerilim = converters.voltage, mn_akım = converters.current;
    mn_uzunluk = converters.length, mn_alan = converters.area;
    aaaaa = addMenu("aaaaa", QStringLiteral("Ek Hesaplamalar"));
    nbgdcfgd = addSubmenu(aaaaa, "nbgdcfgd", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_İletkenKesit = addItem(nbgdcfgd, "mn_İletkenKesit", QStringLiteral("İletkenlinin Kesitini Hesaplama"));
    mn_cokkesit = addItem(nbgdcfgd, "mn_cokkesit", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));
    mn_cos = addItem(aaaaa, "mn_cos", QStringLiteral("Seçilen Cosinüs Değeri ile ilgili Bilgiler"));
    mn_HPtoKW = addItem(aaaaa, "mn_HPtoKW", QStringLiteral("Beygirgücü (HP) Değerini Watt Değerine Çevirme"));
    mn_gucc = addItem(aaaaa, "mn_gucc", QStringLiteral("Güçlerin Bir Birine Çevirilmesi Bölümünü Aç"));
    mn_kesH = addItem(aaaaa, "mn_kesH", QStringLiteral("Kablo Kesit Hesaplama Bölümünü Aç"));
    mn_kabloakımduzelt =
        addItem(aaaaa, "mn_kabloakımduzelt", QStringLiteral("Kablo Akım Taşıma Düzeltme Faktörleri Bölümünü Aç"));

    // Each item opens the named companion form; the extra 12 is passed only for Form25.
    ui::opensCompanion(mn_cokkesit, QStringLiteral("Form25"), 12);
    ui::opensCompanion(mn_gucc, QStringLiteral("Form30"));
    ui::opensCompanion(mn_kesH, QStringLiteral("Form31"));
    ui::opensCompanion(mn_kabloakımduzelt, QStringLiteral("Form52"));
    // This is the diameter-to-section calculator, with 3.14 as the row's constant and its own
    // failure text.
    connect(mn_İletkenKesit, &QAction::triggered, this, [] {
        ui::MenuCalcRow row = ui::KesitRow(3.14);
        row.failure = QStringLiteral("DEĞERİ GİRİNİZ");
        ui::DiameterToSection(row);
    });
    connect(mn_cos, &QAction::triggered, this,
            [this] { ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), Combo1->currentText()); });
    // The converted watts are preceded by selecting Option1, so the value written into Text4 is
    // read as a power and the caption shows W.
    connect(mn_HPtoKW, &QAction::triggered, this, [this] {
        ui::HorsepowerToWatt(QStringLiteral("DEĞERİ GİRİNİZ..."), [this](const QString& watts) {
            rules_.select(Option1);
            Text4->setText(watts);
        });
    });
}

void Form24::Form_Load() {
    ui::fillList(Combo4, ParallelCableList());
    Combo4->setCurrentIndex(0);
    // The report starts disarmed; only a successful "Hesapla" arms it.
    report_->disarm();
    Timer2->setEnabled(false);
    // The heating lines stay hidden until Timer2 runs after a calculation.
    for (QWidget* w : {Label14, Label15, Label16, Label17, Label18, Label19})
        w->hide();
    ui::fillList(Combo1, korvalis::CosPhiList());
    // Selecting the defaults runs their rules: the power caption, Option6's voltage preset, and
    // copper with conductivity 56 and the copper list.
    for (QRadioButton* o : {Option1, Option6, Option7})
        rules_.select(o);
    Combo1->setCurrentIndex(korvalis::kCosPhiDefaultIndex);
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Command6->setToolTip(QStringLiteral("Açıklama"));
    Text1->setToolTip(QStringLiteral("Uzunluğu Metre Cinsinden Giriniz..."));
    Text5->setToolTip(QStringLiteral("SONUÇ-Volt..."));
    Text6->setToolTip(QStringLiteral("SONUÇ-Yüzde Değeri..."));
    Combo2->setToolTip(QStringLiteral("Kesiti MilimetreKare Cinsinden Giriniz..."));
    Command4->hide();
    // The 3-core sections of either material, as the cable table gives them.
    ui::fillList(Combo2, SectionListItems(Material::Copper, Cores::Three));
    ui::fillList(Combo3, SectionListItems(Material::Aluminium, Cores::Three));
    // Both section lists start on their first row, so ui::Chosen finds a row in calculate.
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
}

// Writes the preset voltage and locks or frees its box. The power-factor widgets and the cosine
// menu item show only for alternating current, since calculate uses no cosine list value on direct
// current.
void Form24::applyVoltage(const char* volts, bool editable, bool ac) {
    Text7->setText(QString::fromUtf8(volts));
    Text7->setEnabled(editable);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Combo1, Image3, Command6, Image2})
        w->setVisible(ac);
    mn_cos->setEnabled(ac);
}

// When copperList is true, Combo2 is shown and Combo3 hidden; otherwise the reverse, so exactly
// one section list is visible.
void Form24::applyConductor(const char* k, bool editable, bool copperList) {
    Text2->setText(QString::fromUtf8(k));
    Text2->setEnabled(editable);
    Combo2->setVisible(copperList);
    Combo3->setVisible(!copperList);
}

// Option4 or Option5 gives single phase and Option6 or Option10 three phase; any other state,
// Option3 included, is direct current.
Phase Form24::phase() const {
    if (Option4->isChecked() || Option5->isChecked())
        return Phase::Single;
    if (Option6->isChecked() || Option10->isChecked())
        return Phase::Three;
    return Phase::Direct;
}

// Any state but Option1 checked counts as current known.
Known Form24::known() const { return Option1->isChecked() ? Known::Power : Known::Current; }

void Form24::Command1_Click() {
    // Timer2 is enabled before the inputs are checked, so it is enabled even when ui::Calculate
    // refuses them.
    Timer2->setEnabled(true);
    // On a failure what the user typed stays to be completed; no result stands beside it.
    if (!ui::Calculate({Text1, Text2, Text4, Text7}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] { calculate(); },
                       results_))
        return;
    // The report is armed only after a successful calculation.
    report_->arm();
}

void Form24::calculate() {
    // Gerilim is also the voltage the report prints as in.u.
    Gerilim = ui::Num(Text7);
    // A list with nothing chosen keeps the count and the capacities of the last calculation.
    if (const std::optional<int> i = ui::Chosen(Combo4))
        ParelelSayisi = *i + 1;
    // The chosen row's soil and air capacities are stored for the capacity lines and for Timer3's
    // verdicts.
    if (const std::optional<int> i = ui::Chosen(Combo2)) {
        const CableData cu = CableAt(Material::Copper, Cores::Three, *i);
        CuToprakta = cu.soil, CuHavada = *cu.air;
    }
    if (const std::optional<int> i = ui::Chosen(Combo3)) {
        const CableData al = CableAt(Material::Aluminium, Cores::Three, *i);
        AlToprakta = al.soil, AlHavada = *al.air;
    }
    const bool cu = Option7->isChecked(), al = Option8->isChecked();
    // With no conductor option checked, calculate returns after storing the voltage and table
    // values, and writes no result.
    if (!cu && !al && !Option9->isChecked())
        return;
    const Phase ph = phase();
    const Known kn = known();
    const bool ac = ph != Phase::Direct;
    const double k = ui::Num(Text2);
    // Only Option8 reads the aluminium list; Option7 and Option9 read Combo2.
    const double section = ui::Num(al ? Combo3 : Combo2);
    const double load = ui::Num(Text4);
    // The cosine reaches CableLineDrop only when current is known on alternating current; with
    // power known or on direct current it passes 0.
    const double cosPhi = kn == Known::Current && ac ? ui::Num(Combo1) : 0;
    const CableDrop drop = CableLineDrop(kn, ph, ui::Num(Text1), load, k, section, ParelelSayisi, Gerilim, cosPhi);
    Text5->setText(ui::Txt(drop.volts));
    Text6->setText(ui::Txt(drop.percent));

    QString current = Text4->text();
    if (kn == Known::Power) {
        // With power known, the demand current comes from DemandCurrent, using cos φ 1 on direct
        // current. It is stored as the check current only for a table conductor on alternating
        // current.
        const double i = DemandCurrent(ph, load, Gerilim, ac ? ui::Num(Combo1) : 1);
        current = ui::Txt(i);
        if (ac && cu)
            ToprakAkimi = i, CuHavaAkimi = i;
        if (ac && al)
            ToprakAkimi = i, AlHavaAkimi = i;
    } else {
        // With current known, the typed value is the check current for both soil and air.
        GirilenAkim = load;
    }
    Label15->setText(q(DemandCaption(s(current))));
    Text3->setText(current);
    // The capacity lines and verdicts are written only by a run that shows
    // them (a conductor of the table on alternating current); otherwise they
    // are emptied, so that an option showing them later shows nothing of
    // another calculation.
    if ((cu || al) && ac) {
        // The capacity lines scale by the parallel count: 2 cables with a soil capacity of 100
        // show 200.
        const double n = ParelelSayisi;
        Label16->setText(q(SectionCapacityCaption(true, s(ui::Txt(n * (cu ? CuToprakta : AlToprakta))))));
        Label17->setText(q(SectionCapacityCaption(false, s(ui::Txt(n * (cu ? CuHavada : AlHavada))))));
        // checkedRun_ records the known quantity and material that wrote the check currents;
        // Timer3 compares it with the current options.
        checkedRun_ = CheckedRun{kn, cu ? Material::Copper : Material::Aluminium};
    } else {
        Label16->setText(QString());
        Label17->setText(QString());
        checkedRun_.reset();
    }
    // The verdict reads the percentage back from Text6, so it judges the displayed rounding; "5"
    // is the limit written into the caption.
    const Verdict v = PercentVerdict(ui::Num(Text6));
    ui::showVerdict(Label12, Text6, v, q(DropVerdictCaption(v, "5")));
}

void Form24::Command3_Click() {
    // Text2 is not cleared here, because reselecting Option7 rewrites it with 56.
    for (QLineEdit* box : {Text1, Text4, Text7})
        box->setText(QString());
    // The presets are written again also where the option was selected already.
    for (QRadioButton* o : {Option1, Option6, Option7})
        rules_.select(o);
    // Clearing the results also stops Timer2 and drops checkedRun_.
    results_->clear();
}

void Form24::Timer2_Timer() {
    // Heating lines are shown only for a table conductor (not Option9) on alternating current (not
    // Option3, which phase() counts as direct). The demand-current line Label15 is shown in every
    // case.
    const bool all = !Option9->isChecked() && !Option3->isChecked();
    for (QWidget* w : {Label14, Label16, Label17, Label18, Label19})
        ui::setVisibleIfChanged(w, all);
    ui::setVisibleIfChanged(Label15, true);
}

void Form24::Timer3_Timer() {
    // With Option9 the verdict labels are left as they are; Timer2 keeps them hidden.
    if (Option9->isChecked())
        return;
    const Material material = Option8->isChecked() ? Material::Aluminium : Material::Copper;
    const Known kn = known();
    // If no run stored the currents, or that run differs from the present options, both verdicts
    // are blanked. A switched material or known quantity therefore never judges against another
    // run's values.
    if (!checkedRun_ || checkedRun_->known != kn || checkedRun_->material != material) {
        ui::setIfChanged(Label18, QString());
        ui::setIfChanged(Label19, QString());
        return;
    }
    const bool cu = material == Material::Copper;
    // The stored demand current is used when power is known; otherwise the typed current serves
    // for both soil and air.
    const double soilCurrent = kn == Known::Power ? ToprakAkimi : GirilenAkim;
    const double airCurrent = kn == Known::Power ? (cu ? CuHavaAkimi : AlHavaAkimi) : GirilenAkim;
    const double n = ParelelSayisi;
    // Capacities scale by the parallel count: two cables with an air capacity of 40 are judged
    // against 80.
    const Verdict soil = Judge(soilCurrent, n * (cu ? CuToprakta : AlToprakta));
    const Verdict air = Judge(airCurrent, n * (cu ? CuHavada : AlHavada));
    ui::setIfChanged(Label18, q(HeatingVerdictCaption(soil)));
    ui::setIfChanged(Label19, q(HeatingVerdictCaption(air)));
    // AtLimit leaves the colour untouched, Below turns green and any other verdict red; the colour
    // is set only when it differs.
    for (auto [label, v] : {std::pair{Label18, soil}, std::pair{Label19, air}})
        if (v != Verdict::AtLimit) {
            const QColor colour = ui::vbColor(v == Verdict::Below ? korvalis::VerdictGreen : korvalis::VerdictRed);
            if (ui::foreColor(label) != colour)
                ui::setForeColor(label, colour);
        }
}

void Form24::Command2_Click() {
    // The main-menu return is given the names of the companion forms this window's menus can open.
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25"),
                                QStringLiteral("Form30"), QStringLiteral("Form31"), QStringLiteral("Form52")});
}

void Form24::Command4_Click() { ui::CloseCompanion(this); }

// The voltage is written inside the report's guard: one that cannot be
// written ends in the report's warning, and no file is written.
void Form24::Command5_Click() {
    // in.u is the stored voltage of the last "Hesapla" and in.typedU the box's text; in.n is the
    // stored parallel count and in.parallel the list's text.
    ui::SaveTextReport(QStringLiteral("Kablolu Hatlarda Gerilim Düşümü Hesabı"), [this] {
        CableDropReportInput in;
        in.known = known();
        in.phase = phase();
        in.u = s(ui::Txt(Gerilim));
        in.typedU = s(Text7->text());
        in.length = s(Text1->text());
        in.load = s(Text4->text());
        // The section comes from whichever list matches Option8, as in calculate.
        in.section = s((Option8->isChecked() ? Combo3 : Combo2)->currentText());
        in.cosPhi = s(Combo1->currentText());
        in.k = s(Text2->text());
        in.parallel = s(Combo4->currentText());
        in.n = s(ui::Txt(ParelelSayisi));
        in.volts = s(Text5->text());
        in.percent = s(Text6->text());
        in.verdict = s(Label12->text());
        in.current = s(Text3->text());
        return CableDropReportLines(in);
    });
}
