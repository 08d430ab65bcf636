/*
 * Sizes a cable or overhead-line conductor from length, load, voltage, voltage-drop limit,
 * conductivity and parallel count, then shows the table rows, drops and heating checks for that
 * section. Command1_Click runs the calculation through ui::Calculate and stores the voltage,
 * parallel count, drop limit and section in members. It then starts the polling timers that fit
 * the mode: Timer2/Timer3 for copper cables, Timer4/Timer5 for aluminium, Timer6 for cable drops,
 * and Timer1 (with Timer3) for overhead lines. Each tick reads those stored values and the tab
 * lists to rewrite captions and verdicts. Temizle, and every option change through it, hides the
 * results and stops all timers; the fuse panel and the report read the same stored state.
 */
#include "cables/Form31.h"

#include "cables/cross_section_report.h"
#include "cables/fuse_rating.h"
#include "cables/overhead_lines.h"
#include "common/number_format.h"
#include "common/trigonometry.h"
#include "common/value_lists.h"
#include "power/Form35.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "ui/trig_boxes.h"

#include <QFrame>

KORVALIS_REGISTER_FORM(Form31);

using korvalis::Judge;
using korvalis::Verdict;
using namespace korvalis::cables;
using ui::q;
using ui::s;
namespace fuse = korvalis::fuse;

namespace {

// The controls of a cable tab, by role: copper list, aluminium list,
// section line, drop heading, drop box, drop verdict, heating heading,
// demand line, soil line, air line, soil verdict, air verdict.
const char* const kTabNames[5][12] = {
    {"Combo2", "Combo8", "Label7", "Label58", "Text6", "Label60", "Label14", "Label15", "Label16", "Label17", "Label18",
     "Label19"},
    {"Combo3", "Combo9", "Label12", "Label59", "Text8", "Label61", "Label25", "Label24", "Label23", "Label22", "Label21",
     "Label20"},
    {"Combo5", "Combo10", "Label39", "Label55", "Text9", "Label62", "Label37", "Label36", "Label35", "Label34", "Label33",
     "Label32"},
    {"Combo6", "Combo11", "Label40", "Label56", "Text10", "Label63", "Label41", "Label42", "Label43", "Label44",
     "Label45", "Label46"},
    {"Combo7", "Combo12", "Label47", "Label57", "Text11", "Label64", "Label48", "Label49", "Label50", "Label51",
     "Label52", "Label53"},
};
// Core kind of each cable tab, in kTabNames row order. Tabs 0 and 1 (2 and 3 cores) sit on SSTab1
// and serve single phase. Tabs 2 to 4 sit on SSTab2 and serve three phase.
const Cores kTabCores[5] = {Cores::Two, Cores::Three, Cores::Three, Cores::ThreePlusOne, Cores::Four};

// Turns the UTF-8 literals of the voltage and conductivity presets and the tab captions into
// QString.
QString fixed(const char* text) { return QString::fromUtf8(text); }

// The overhead lines are checked by the rules of the overhead voltage-drop
// calculation: its rows, its drop and its capacity sentence.
namespace overhead = korvalis::cables;
// The two overhead conductor kinds, passed to the row lookups, drop formula and capacity sentence
// in Timer1_Timer.
constexpr auto kAac = overhead::OverheadConductor::Aluminium;
constexpr auto kAlpek = overhead::OverheadConductor::Alpek;

// Switches every listed timer on or off. The results' clearing hook uses it to stop all six live
// checks together.
void setEnabledAll(std::initializer_list<ui::PollingTimer*> timers, bool on) {
    for (ui::PollingTimer* t : timers)
        t->setEnabled(on);
}

} // namespace

// 180 twips wider than the layout, so that the conductor frame's caption
// stands whole on its frame; what spans the window spans the new width.
Form31::Form31() : ui::Form(QStringLiteral("Form31"), QStringLiteral("Kablo ve İletken Kesit Hesaplama"), 9045, 11025) {
    // The menus come first, so mn_Cos already exists when the option rules and applyVoltage below
    // enable or disable it.
    buildMenus();

    // Below the window's top edge, which its caption stood on.
    Frame2 = frame("Frame2", QStringLiteral("Hat Cinsini Seçiniz"), 120, 60, 8835, 555);
    // Cable or overhead line: these two options only switch the mode through setCableMode; they do
    // not clear the form.
    Option11 = option("Option11", QStringLiteral("Kablo Kesiti Hesaplama"), 1800, 240, 2700, 255, Frame2);
    Option12 = option("Option12", QStringLiteral("Havai Hat Kesiti Hesaplama"), 5040, 240, 3000, 255, Frame2);
    Frame1 = frame("Frame1", QStringLiteral("Hesaplama Seçeneği"), 120, 720, 3615, 615);
    Option1 = option("Option1", QStringLiteral("Gücü Biliyorum"), 120, 240, 1695, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Akımı Biliyorum"), 1920, 240, 1575, 255, Frame1);
    // The helper returns a bundle of the frame and five options, copied into this form's own
    // fields. phase() reads them: Option4 or Option5 means single phase, Option6 or Option10 three
    // phase, and anything else direct current.
    voltages_ = ui::addVoltageOptions(this, 3840, 720);
    Frame3 = voltages_.frame;
    Option5 = voltages_.option5, Option6 = voltages_.option6, Option4 = voltages_.option4;
    Option10 = voltages_.option10, Option3 = voltages_.option3;
    const auto conductors =
        ui::addConductorOptions(this, 6360, 720, QStringLiteral("İletkenin Özİletkenlik (Sm/mm²) Sabiti"));
    Frame4 = conductors.frame;
    Option7 = conductors.option7, Option8 = conductors.option8, Option9 = conductors.option9;
    Text2 = conductors.text2;
    // The conductivity box takes at most four characters.
    Text2->setMaxLength(4);
    Command7 = conductors.command7;

    label("Label2", QStringLiteral("Hat Uzunluğunu Giriniz"), 120, 1455, 3135, 255);
    Text1 = textBox("Text1", 120, 1680, 3135, 300);
    label("Label10", QStringLiteral("m"), 3300, 1695, 375, 255);
    // Label5 and Label8 start empty; the Option1 and Option2 rules write the caption and unit for
    // a power or a current.
    Label5 = label("Label5", QString(), 120, 2160, 3135, 255);
    Text4 = textBox("Text4", 120, 2400, 3135, 300);
    Label8 = label("Label8", QString(), 3360, 2415, 375, 255);
    label("Label4", QStringLiteral("Gerilim Düşümü Limitinizi Giriniz"), 120, 2880, 3135, 255);
    Text3 = textBox("Text3", 120, 3120, 3135, 300);
    // The drop limit starts at 3 for cable mode. setCableMode and Temizle reset it to 3 for cables
    // and 5 for overhead lines.
    Text3->setMaxLength(3);
    Text3->setText(QStringLiteral("3"));
    label("Label11", QStringLiteral("%"), 3300, 3150, 375, 255);
    Image4 = ui::picture(this, "Image4", 120, 3480, 975, 420, ui::paintBentArrow);
    Command4 = button("Command4", QStringLiteral("Not"), 1200, 3555, 975, 375);
    Label1 = label("Label1", QStringLiteral("Cosinüs Seçiniz"), 3840, 3120, 1830, 255);
    Combo1 = combo("Combo1", 3840, 3360, 1830, 315);
    Image2 = ui::picture(this, "Image2", 5685, 3420, 495, 225, ui::paintCosPhi);
    Image5 = ui::picture(this, "Image5", 3840, 3735, 975, 420, ui::paintBentArrow);
    Command6 = button("Command6", QStringLiteral("Not"), 4905, 3780, 735, 375);
    label("Label9", QStringLiteral("Gerilimi Giriniz"), 120, 4215, 3135, 255);
    Text7 = textBox("Text7", 120, 4440, 3135, 300);
    label("Label13", QStringLiteral("V"), 3360, 4485, 375, 255);
    // The parallel-count caption, list, arrow and note are hidden together by setCableMode in
    // overhead mode.
    Label67 = label("Label67", QStringLiteral("Parelel Kablo Sayısını Seçiniz"), 3840, 4320, 3255, 255);
    Combo14 = combo("Combo14", 3840, 4560, 2175, 315);
    Label66 = label("Label66", QStringLiteral("Adet"), 6120, 4605, 495, 255);
    Image1 = ui::picture(this, "Image1", 6600, 4515, 525, 360, ui::paintRightArrow);
    Command11 = button("Command11", QStringLiteral("Not"), 7200, 4515, 975, 375);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 5040, 8835, 495);
    label("Label6", QStringLiteral("Hesaplanan Kesiti Değeri"), 120, 5760, 4215, 255);
    Text5 = resultBox("Text5", 120, 6000, 4215, 300);
    label("Label54", QStringLiteral("mm²"), 4395, 6030, 375, 255);
    Image3 = ui::picture(this, "Image3", 4800, 5955, 525, 360, ui::paintRightArrow);
    Command5 = button("Command5", QStringLiteral("Not"), 5400, 5955, 1095, 375);
    Command10 = button("Command10", QStringLiteral("Rapor Ver"), 6600, 5955, 2355, 375);
    // Hidden box that holds the demand current of the last Hesapla, either computed or as typed.
    // The report reads it as the current.
    Text12 = resultBox("Text12", 6600, 6000, 1335, 285);
    Text12->hide();

    // SSTab1, SSTab2 and SSTab3 share one place. Only one is shown at a time: SSTab1 for
    // single-phase cables, SSTab2 for three-phase cables, SSTab3 for overhead lines.
    SSTab1 = tabs("SSTab1", 120, 6480, 8835, 3135);
    SSTab1->addPage(QStringLiteral("2 Damarlı Kablolar"));
    SSTab1->addPage(QStringLiteral("3 Damarlı Kablolar"));
    SSTab2 = tabs("SSTab2", 120, 6480, 8835, 3135);
    SSTab2->addPage(QStringLiteral("3 Damarlı Kablolar"));
    SSTab2->addPage(QStringLiteral("3+1 Damarlı Kablolar"));
    SSTab2->addPage(QStringLiteral("4 Damarlı Kablolar"));
    // Tabs 0 and 1 go to pages 0 and 1 of SSTab1; tabs 2 to 4 go to pages 0 to 2 of SSTab2. For
    // example, i = 3 lands on SSTab2 page 1, the 3+1 core cables.
    for (int i = 0; i < 5; ++i)
        buildCableTab(i, i < 2 ? SSTab1 : SSTab2, i < 2 ? i : i - 2, kTabNames[i]);
    SSTab3 = tabs("SSTab3", 120, 6480, 8835, 3135);
    buildOverheadTabs();

    auto* line1 = add<QFrame>("Line1", 120, 9675, 8820, 30);
    label("Label65", QStringLiteral("Sigortanın Aşırı Akım Katsayısı Seçiniz"), 120, 9720, 4215, 255);
    Combo13 = combo("Combo13", 120, 9975, 4215, 315);
    Command9 = button("Command9", QStringLiteral("Sigorta Değeri Hesapla"), 4440, 9840, 4515, 495);
    auto* line2 = add<QFrame>("Line2", 120, 10380, 8820, 30);
    // Both separators are drawn as sunken horizontal lines.
    for (QFrame* line : {line1, line2})
        line->setFrameShape(QFrame::HLine), line->setFrameShadow(QFrame::Sunken);
    Command3 = button("Command3", QStringLiteral("Temizle"), 120, 10440, 4335, 495);
    // Command2 and Command8 share one place. Form_Load hides Command8, and setTwoModeButtons pairs
    // the two.
    Command2 = mainMenuReturn("Command2", 4560, 10440, 4395, 495);
    Command8 = sectionClose("Command8", 4560, 10440, 4395, 495);

    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(SSTab1), static_cast<QWidget*>(SSTab2),
                       static_cast<QWidget*>(SSTab3)})
        w->setFont(ui::arialFont(8.25, true));
    // Tab order runs through length, load, limit and parallel count, and ends on Hesapla.
    setTabOrder(Text1, Text4);
    setTabOrder(Text4, Text3);
    setTabOrder(Text3, Combo14);
    setTabOrder(Combo14, Command1);

    // Command1_Click decides which timers run. Timer6 checks cable drops, Timer2 and Timer3 cover
    // copper data and heating, Timer4 and Timer5 aluminium. Timer1 is the overhead check, run
    // together with Timer3.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); }, false);
    Timer2 = new ui::PollingTimer(this, QStringLiteral("Timer2"), [this] { Timer2_Timer(); }, false);
    Timer3 = new ui::PollingTimer(this, QStringLiteral("Timer3"), [this] { Timer3_Timer(); }, false);
    Timer4 = new ui::PollingTimer(this, QStringLiteral("Timer4"), [this] { Timer4_Timer(); }, false);
    Timer5 = new ui::PollingTimer(this, QStringLiteral("Timer5"), [this] { Timer5_Timer(); }, false);
    Timer6 = new ui::PollingTimer(this, QStringLiteral("Timer6"), [this] { Timer6_Timer(); }, false);

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text7})
        ui::NumericKeyFilter(box);

    // Every calculation, voltage and conductor option clears first.
    auto clearThen = [this](std::function<void()> presets) {
        // Each wrapped handler presses Temizle before its presets. A result computed under the old
        // options is therefore never left on screen after an option change.
        return [this, presets] {
            ui::press(Command3);
            presets();
        };
    };
    // Power known: the load box is captioned as a power in watts.
    rules_.on(Option1, clearThen([this] {
        Label5->setText(QStringLiteral("Gücü Giriniz"));
        Label8->setText(QStringLiteral(" W"));
    }));
    // Current known: the load box is captioned as a current in amperes, and the cosine information
    // menu is enabled.
    rules_.on(Option2, clearThen([this] {
        Label5->setText(QStringLiteral("Akımı Giriniz"));
        Label8->setText(QStringLiteral("A"));
        mn_Cos->setEnabled(true);
    }));
    // The voltage presets also clear first, then set the voltage box and the cosine controls
    // through applyVoltage.
    ui::onVoltagePresets(rules_, voltages_, [this](const char* volts, bool editable, bool ac) {
        ui::press(Command3);
        applyVoltage(volts, editable, ac);
    });
    // Option7 and Option8 fill a fixed, read-only conductivity. Option9 leaves the box for the
    // user to type.
    rules_.on(Option7, clearThen([this] { applyConductor("56", false); }));
    rules_.on(Option8, clearThen([this] { applyConductor("35", false); }));
    rules_.on(Option9, clearThen([this] { applyConductor("", true); }));
    rules_.on(Option11, [this] { setCableMode(true); });
    rules_.on(Option12, [this] { setCableMode(false); });

    connect(Command1, &QPushButton::clicked, this, &Form31::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form31::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form31::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &Form31::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form31::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &Form31::Command10_Click);
    connect(Command4, &QPushButton::clicked, this, [] { ui::ShowNote(q(LimitNote())); });
    connect(Command5, &QPushButton::clicked, this, [] { ui::ShowNote(q(SectionNote())); });
    connect(Command6, &QPushButton::clicked, this, [] { ui::ShowNote(q(PowerFactorNote())); });
    connect(Command11, &QPushButton::clicked, this, [] { ui::ShowNote(q(ParallelCableNote())); });
    connect(Command7, &QPushButton::clicked, this, [] { ui::ShowNote(q(ConductivityNote())); });
    // Hesapla is the default button and Temizle the cancel button.
    setTwoModeButtons(Command2, Command8);
    setDefaultButton(Command1);
    setCancelButton(Command3);

    // The report follows the last "Hesapla": a changed input it prints disables it.
    report_ = new ui::ReportGuard(Command10, {Text1, Text2, Text3, Text4, Text7, Combo1, Combo14, Option1, Option2,
                                              Option3, Option4, Option5, Option6, Option10, Option7, Option8, Option9});

    // What "Hesapla" shows: the section, and the result tabs with the lines it
    // shows on them, kept up to date by the timers it starts. A failed
    // "Hesapla" and "Temizle" put them out of sight and stop the live checks;
    // the lines keep their texts for the next "Hesapla" to rewrite.
    QList<QWidget*> resultLines = {SSTab1, SSTab2, SSTab3, cableTabs[0].air};
    // Each tab's demand and verdict lines join the hidden list, and so does tab 0's air line.
    // Command1_Click shows that air line again only for copper.
    for (const CableTab& t : cableTabs)
        resultLines << t.demand << t.soilVerdict << t.airVerdict;
    // The load's caption and unit say whether a power or a current was typed.
    results_ = new ui::Results(this, {.shown = {Text5},
                                      .hidden = resultLines,
                                      .report = report_,
                                      .more = [this] {
                                          // A cleared form has no section left to describe. So the
                                          // hook stops every live check and disables the fuse
                                          // button.
                                          setEnabledAll({Timer1, Timer2, Timer3, Timer4, Timer5, Timer6}, false);
                                          Command9->setEnabled(false);
                                      },
                                      .names = {Label5, Label8}});
}

void Form31::buildMenus() {
    const auto converters = ui::addConverterMenus(this);
    // The shared converter menus come back as a bundle; its items are copied into this form's
    // fields.
    a = converters.a, aa = converters.aa;
    mn_güç = converters.power, mn_gerilim = converters.voltage, mn_akım = converters.current;
    mn_uzunluk = converters.length, mn_alan = converters.area;
    aaa = addMenu("aaa", QStringLiteral("Ek Hesaplamalar"));
    mn_Cos = addItem(aaa, "mn_Cos", QStringLiteral("Seçilen Cosinüs Değeri ile ilgili Bilgiler"));
    mn_HPtoKW = addItem(aaa, "mn_HPtoKW", QStringLiteral("Beygirgücü (HP) Değerini Watt Değerine Çevirme"));
    Mn_GUCC = addItem(aaa, "Mn_GUCC", QStringLiteral("Güçlerin Bir Birine Çevirilmesi Bölümünü Aç"));
    mn_gerd = addItem(aaa, "mn_gerd", QStringLiteral("Kablolu Elektrik Hatlarında Gerilim Düşümü Bölümünü Aç"));
    mn_kabloakımduzelt =
        addItem(aaa, "mn_kabloakımduzelt", QStringLiteral("Kablo Akım Taşıma Düzeltme Faktörleri Bölümünü Aç"));
    mn_havai = addItem(aaa, "mn_havai", QStringLiteral("Havai Elektrik Hatlarında Gerilim Düşümü Bölümünü Aç"));

    // These four items open companion windows by name. The same names appear in the list
    // Command2_Click passes back to the main menu.
    ui::opensCompanion(Mn_GUCC, QStringLiteral("Form30"));
    ui::opensCompanion(mn_gerd, QStringLiteral("Form24"));
    ui::opensCompanion(mn_kabloakımduzelt, QStringLiteral("Form52"));
    ui::opensCompanion(mn_havai, QStringLiteral("Form32"));
    connect(mn_Cos, &QAction::triggered, this, &Form31::mn_cos_Click);
    connect(mn_HPtoKW, &QAction::triggered, this, &Form31::mn_HPtoKW_Click);
}

// Fills cableTabs[index] with the twelve controls named in names, on page `page` of `tabs`. The
// copper and aluminium lists lie on top of each other; Command1_Click shows the one for the chosen
// material.
void Form31::buildCableTab(int index, ui::TabControl* tabs, int page, const char* const names[12]) {
    QWidget* p = tabs->page(page);
    CableTab& t = cableTabs[index];
    t.cores = kTabCores[index];
    // Only the 2-core and 3-core tabs of SSTab1 count as single phase.
    t.singlePhase = index < 2;
    t.copper = combo(names[0], 120, 600, 2895, 315, p);
    t.copper->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    t.aluminium = combo(names[1], 120, 600, 2895, 315, p);
    t.section = label(names[2], QString(), 3120, 645, 5400, 255, p);
    t.section->setFont(ui::arialFont(8.25, true));
    label(names[3], QStringLiteral("Kablonun Gerilim Düşümü Hesabı :"), 120, 1080, 2955, 255, p)
        ->setFont(ui::arialFont(8.25, true));
    t.drop = resultBox(names[4], 3120, 1040, 1335, 350, p);
    t.dropVerdict = label(names[5], QString(), 4560, 1080, 4000, 480, p);
    label(names[6], QStringLiteral("Kablonun Isınma Bakımından Kontrolü :"), 120, 1440, 4000, 255, p)
        ->setFont(ui::arialFont(8.25, true));
    t.demand = label(names[7], QString(), 120, 1800, 8400, 255, p);
    t.soil = label(names[8], QString(), 120, 2160, 4000, 480, p);
    t.air = label(names[9], QString(), 120, 2640, 4000, 480, p);
    t.soilVerdict = label(names[10], QString(), 4200, 2160, 4300, 480, p);
    t.airVerdict = label(names[11], QString(), 4200, 2640, 4300, 480, p);
}

// The aluminium page has one list. The ALPEK page has two lists at one spot: Combo16 for single
// phase and Combo17 for three phase. chooseOverhead and Timer1 show one of them.
void Form31::buildOverheadTabs() {
    QWidget* aac = SSTab3->addPage(QStringLiteral("Alüminyum İletkenler"));
    QWidget* alpek = SSTab3->addPage(QStringLiteral("ALPEK (AER) Kablolar"));
    auto headings = [this](QWidget* page, const char* drop, const char* heat) {
        label(drop, QStringLiteral("İletkenin Gerilim Düşümü Hesabı :"), 120, 1080, 2955, 255, page)
            ->setFont(ui::arialFont(8.25, true));
        label(heat, QStringLiteral("İletkenin Isınma Bakımından Kontrolü :"), 120, 1440, 4000, 255, page)
            ->setFont(ui::arialFont(8.25, true));
    };
    Combo15 = combo("Combo15", 120, 600, 2895, 315, aac);
    Text13 = resultBox("Text13", 3120, 1035, 1335, 350, aac);
    Label68 = label("Label68", QString(), 4560, 1080, 4000, 255, aac);
    headings(aac, "Label69", "Label73");
    Label72 = label("Label72", QString(), 120, 1800, 8400, 255, aac);
    Label71 = label("Label71", QString(), 120, 2160, 8400, 255, aac);
    Label70 = label("Label70", QString(), 120, 2520, 8400, 255, aac);
    Combo16 = combo("Combo16", 120, 600, 2895, 315, alpek);
    Combo17 = combo("Combo17", 120, 600, 2895, 315, alpek);
    Text14 = resultBox("Text14", 3120, 1035, 1335, 350, alpek);
    Label79 = label("Label79", QString(), 4560, 1080, 4000, 255, alpek);
    headings(alpek, "Label78", "Label74");
    Label75 = label("Label75", QString(), 120, 1800, 8400, 255, alpek);
    Label76 = label("Label76", QString(), 120, 2160, 8400, 255, alpek);
    Label77 = label("Label77", QString(), 120, 2520, 8400, 255, alpek);
}

// Sets the state the window opens in: report and fuse buttons off, result tabs hidden, lists
// filled, starting options selected.
void Form31::Form_Load() {
    Command10->setEnabled(false);
    Command9->setEnabled(false);
    Command8->hide();
    for (QWidget* t : {SSTab1, SSTab2, SSTab3})
        t->hide();
    ui::fillList(Combo13, fuse::OvercurrentFactorList());
    // The overcurrent factor list opens on its second item.
    Combo13->setCurrentIndex(1);
    ui::fillList(Combo14, ParallelCableList());
    // Item 0 means one cable, since Command1_Click uses index + 1 as the parallel count.
    Combo14->setCurrentIndex(0);
    for (const CableTab& t : cableTabs) {
        ui::fillList(t.copper, SectionListItems(Material::Copper, t.cores));
        t.copper->setCurrentIndex(0);
    }
    for (const CableTab& t : cableTabs) {
        ui::fillList(t.aluminium, SectionListItems(Material::Aluminium, t.cores));
        t.aluminium->setCurrentIndex(0);
    }
    ui::fillList(Combo15, AacConductorTableNames());
    ui::fillList(Combo16, AlpekCableSizes(false));
    ui::fillList(Combo17, AlpekCableSizes(true));
    // The overhead lists open with nothing chosen. Until a row is picked, Timer1 leaves aac_ and
    // alpek_ as they are.
    for (QComboBox* list : {Combo15, Combo16, Combo17})
        list->setCurrentIndex(-1);
    ui::fillList(Combo1, korvalis::CosPhiList());
    // Opens with power known, the Option6 voltage, the copper conductor and cable mode.
    for (QRadioButton* o : {Option1, Option6, Option7, Option11})
        rules_.select(o);
    Combo1->setCurrentIndex(korvalis::kCosPhiDefaultIndex);
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Command6->setToolTip(QStringLiteral("Açıklama"));
    Command4->setToolTip(QStringLiteral("Açıklama"));
    Text1->setToolTip(QStringLiteral("Uzunluğu Metre Cinsinden Giriniz..."));
    Text3->setToolTip(QStringLiteral("Gerilim Düşümü Limitinizi Yüzde(%1-3) Cinsinden Giriniz..."));
    // The voltage is written after the option selections, so this is the value the window opens
    // with.
    Text7->setText(QStringLiteral("380"));
    Text1->setFocus();
}

// Cosine controls and their menu item show only for AC. The voltage box is read-only unless the
// preset allows typing.
void Form31::applyVoltage(const char* volts, bool editable, bool ac) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Combo1, Command6, Image2, Image5})
        w->setVisible(ac);
    mn_Cos->setEnabled(ac);
    Text7->setText(fixed(volts));
    Text7->setReadOnly(!editable);
}

void Form31::applyConductor(const char* k, bool editable) {
    Text2->setReadOnly(!editable);
    Text2->setText(fixed(k));
}

// Cable mode shows the parallel count, selects copper and sets the limit to 3. Overhead mode
// resets the count to one cable, hides it, selects aluminium (the only conductor the overhead
// branch of Command1_Click uses) and sets the limit to 5.
void Form31::setCableMode(bool cable) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label66, Label67, Image1, Command11})
        w->setVisible(cable);
    if (cable) {
        Combo14->show();
        rules_.select(Option7);
        Text3->setText(QStringLiteral("3"));
    } else {
        Combo14->setCurrentIndex(0);
        Combo14->hide();
        rules_.select(Option8);
        Text3->setText(QStringLiteral("5"));
    }
}

Phase Form31::phase() const {
    if (Option4->isChecked() || Option5->isChecked())
        return Phase::Single;
    if (Option6->isChecked() || Option10->isChecked())
        return Phase::Three;
    return Phase::Direct;
}

// Only Option1 means a power; every other state is treated as a known current.
Known Form31::known() const { return Option1->isChecked() ? Known::Power : Known::Current; }

// Clears length and load, resets the limit for the current mode and the parallel count to one.
// results_ then hides the result lines and runs the clearing hook. Voltage, conductivity and
// cosine stay.
void Form31::Command3_Click() {
    Text1->setText(QString());
    if (Option11->isChecked())
        Text3->setText(QStringLiteral("3"));
    if (Option12->isChecked())
        Text3->setText(QStringLiteral("5"));
    Text4->setText(QString());
    Combo14->setCurrentIndex(0);
    results_->clear();
}

void Form31::Command1_Click() {
    const auto steps = [this] {
        // Runs inside ui::Calculate over the five required boxes. If it fails, Command1_Click
        // returns before any timer or tab is touched.
        Gerilim = ui::Num(Text7);
        // Index + 1 gives the count: item 0 means 1 cable. With nothing chosen, the previous
        // ParelelSayisi stays.
        if (const auto i = ui::Chosen(Combo14))
            ParelelSayisi = *i + 1;
        // The limit and its text are stored here. The timers judge drops against this stored
        // value, not the live box.
        DusumLimiti = ui::Num(Text3);
        DusumLimitiText = Text3->text();
        const Phase ph = phase();
        const Known kn = known();
        // The cosine enters the section formula only for a known current in three phase; otherwise
        // 0 is passed.
        const double cosForSection = kn == Known::Current && ph == Phase::Three ? ui::Num(Combo1) : 0;
        const double total =
            TotalSection(kn, ph, ui::Num(Text1), ui::Num(Text4), ui::Num(Text2), DusumLimiti, Gerilim, cosForSection);
        // The total section is split over the parallel cables; the per-cable value is what the
        // lists are searched for.
        lastSection_ = SectionPerCable(kn, ph, total, ParelelSayisi);
        Text5->setText(ui::Txt(lastSection_));
        // A typed power becomes a demand current with the chosen cosine, or 1 for DC. A typed
        // current is used as typed.
        const QString current = kn == Known::Power
                                    ? ui::Txt(DemandCurrent(ph, ui::Num(Text4), Gerilim,
                                                            ph == Phase::Direct ? 1 : ui::Num(Combo1)))
                                    : Text4->text();
        const QString caption = q(DemandCaption(s(current)));
        // The demand caption goes only to tabs of the present phase; for DC none are written.
        for (const CableTab& t : cableTabs)
            if (ph != Phase::Direct && t.singlePhase == (ph == Phase::Single))
                t.demand->setText(caption);
        Text12->setText(current);
    };
    if (!ui::Calculate({Text1, Text2, Text3, Text4, Text7}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), steps, results_))
        return;

    const Phase ph = phase();
    const bool ac = ph != Phase::Direct;
    // The cable tables hold copper and aluminium only, so a typed conductivity (Option9) gets the
    // section but no tabs.
    if (Option11->isChecked() && !Option9->isChecked()) {
        const bool cu = copper();
        // Copper runs Timer2 and Timer3, aluminium Timer4 and Timer5. Timer6 checks cable drops
        // for both, and the overhead Timer1 is stopped.
        Timer1->setEnabled(false);
        Timer6->setEnabled(true);
        Timer2->setEnabled(cu);
        Timer3->setEnabled(cu);
        if (!cu) {
            Timer5->setEnabled(true);
            Timer4->setEnabled(true);
        }
        for (const CableTab& t : cableTabs) {
            t.copper->setEnabled(cu), t.copper->setVisible(cu);
            t.aluminium->setEnabled(!cu), t.aluminium->setVisible(!cu);
        }
        // Tab 0's air lines show only for copper, because the 2-core aluminium cable has no air
        // capacity.
        cableTabs[0].air->setVisible(cu);
        cableTabs[0].airVerdict->setVisible(cu);
        const QString family = cu ? QStringLiteral("NYY") : QStringLiteral("NAYY");
        const char* captions[5] = {"2", "3", "3", "3+1", "4"};
        // For example, tab 3 with aluminium gets "3+1 Damarlı NAYY Kablolar" on SSTab2 page 1.
        for (int i = 0; i < 5; ++i)
            (i < 2 ? SSTab1 : SSTab2)
                ->setTabText(i < 2 ? i : i - 2, fixed(captions[i]) + QStringLiteral(" Damarlı ") + family +
                                                    QStringLiteral(" Kablolar"));
        if (ac) {
            const bool single = ph == Phase::Single;
            SSTab1->setVisible(single);
            SSTab2->setVisible(!single);
            SSTab3->hide();
            // Preselects the list rows that match the per-cable section, so the timers read the
            // right cables.
            searchLists(single, cu ? Material::Copper : Material::Aluminium, lastSection_);
        }
    }
    // The overhead check runs only with the aluminium conductor, which setCableMode selects for
    // overhead mode.
    if (Option12->isChecked() && Option8->isChecked()) {
        Timer1->setEnabled(true);
        Timer2->setEnabled(false);
        Timer3->setEnabled(true);
        Timer6->setEnabled(false);
        if (ac)
            chooseOverhead(ph == Phase::Single);
    }
    // Every tab shows its demand and soil verdict. Tab 0's air verdict is left to the
    // copper/aluminium choice above.
    for (int i = 0; i < 5; ++i) {
        cableTabs[i].demand->show();
        cableTabs[i].soilVerdict->show();
        if (i > 0)
            cableTabs[i].airVerdict->show();
    }
    // The fuse panel describes a cable of the tabs: cable mode, AC, copper or aluminium.
    Command9->setEnabled(Option11->isChecked() && ac && !Option9->isChecked());
    // Arms the report for the inputs just used; a later change to any guarded input disables it
    // again.
    report_->arm();
}

// Only tabs of the requested phase are searched. A negative index, meaning no matching row, leaves
// that list's choice as it was.
void Form31::searchLists(bool singlePhase, Material material, double section) {
    for (const CableTab& t : cableTabs) {
        if (t.singlePhase != singlePhase)
            continue;
        QComboBox* list = material == Material::Copper ? t.copper : t.aluminium;
        const int index = SectionListIndex(SectionListItems(material, t.cores), section);
        if (index >= 0)
            list->setCurrentIndex(index);
    }
}

// Shows the overhead tabs and the ALPEK list for the phase, then picks the rows for lastSection_.
// A negative index leaves a list unchanged.
void Form31::chooseOverhead(bool singlePhase) {
    SSTab1->hide();
    SSTab2->hide();
    SSTab3->show();
    Combo16->setVisible(singlePhase);
    Combo17->setVisible(!singlePhase);
    if (const int i = AacIndexForSection(lastSection_); i >= 0)
        Combo15->setCurrentIndex(i);
    if (const int i = AlpekIndexForSection(lastSection_, !singlePhase); i >= 0)
        (singlePhase ? Combo16 : Combo17)->setCurrentIndex(i);
}

// One tick of a cable-data timer: the values of every list of the material,
// then the captions for the parallel count of the last "Hesapla".
void Form31::cableDataTick(Material material) {
    // The values are written into the Copper or Aluminium array, one entry per tab, and are read
    // later by heatingTick, Timer6 and the fuse panel.
    auto& values = material == Material::Copper ? Copper : Aluminium;
    std::array<QString, 5> designations;
    for (int i = 0; i < 5; ++i) {
        const CableTab& t = cableTabs[i];
        const QComboBox* list = material == Material::Copper ? t.copper : t.aluminium;
        // A list with nothing chosen keeps the values of its last cable.
        const auto chosen = ui::Chosen(list);
        if (!chosen)
            continue;
        const CableData cable = CableAt(material, t.cores, *chosen);
        designations[i] = ui::InForce(q(cable.designation));
        values[i].soil = cable.soil;
        // A cable without an air value keeps the air capacity of the last cable that had one.
        if (cable.air)
            values[i].air = *cable.air;
        values[i].r = cable.r;
        values[i].x = cable.x;
    }
    const int n = ParelelSayisi;
    // A parallel count outside 1 to 6 leaves every caption as it was.
    if (n < 1 || n > 6)
        return;
    for (int i = 0; i < 5; ++i)
        ui::setIfChanged(cableTabs[i].section, q(SelectedSectionCaption(s(designations[i]), n)));
    for (int i = 0; i < 5; ++i) {
        const CableTab& t = cableTabs[i];
        // Capacities are multiplied by the parallel count. For example, 2 cables with a soil value
        // of 100 give a caption showing 200.
        ui::setIfChanged(t.soil, q(CableCapacityCaption(true, s(ui::Txt(n * values[i].soil)))));
        // Aluminium tab 0 gets no air caption, matching its hidden air line.
        if (material == Material::Copper || i > 0)
            ui::setIfChanged(t.air, q(CableCapacityCaption(false, s(ui::Txt(n * values[i].air)))));
    }
}

void Form31::Timer2_Timer() { cableDataTick(Material::Copper); }
void Form31::Timer4_Timer() { cableDataTick(Material::Aluminium); }

void Form31::heatingTick(Material material) {
    // Nothing is judged without a load or on DC, because heating is checked only for AC tabs.
    if (Text4->text().isEmpty() || phase() == Phase::Direct)
        return;
    ui::TrySilently([&] {
        const Phase ph = phase();
        // The cosine is passed only when a power was typed; a typed current needs none.
        const double current = HeatingCurrent(known(), ph, ui::Num(Text4), Gerilim,
                                              known() == Known::Power ? ui::Num(Combo1) : 0);
        const auto& values = material == Material::Copper ? Copper : Aluminium;
        const double n = ParelelSayisi;
        for (int i = 0; i < 5; ++i) {
            const CableTab& t = cableTabs[i];
            if (t.singlePhase != (ph == Phase::Single))
                continue;
            // The demand current is judged against the parallel total. For example, 120 A against
            // 2 × 70 = 140 A gives a verdict of 120 against 140.
            const Verdict soil = Judge(current, n * values[i].soil);
            ui::showVerdict(t.soilVerdict, nullptr, soil, q(HeatingVerdictCaption(soil)));
            if (material == Material::Aluminium && i == 0)
                continue;  // the 2-core aluminium cable has no capacity in air
            const Verdict air = Judge(current, n * values[i].air);
            ui::showVerdict(t.airVerdict, nullptr, air, q(HeatingVerdictCaption(air)));
        }
    });
}

void Form31::Timer3_Timer() { heatingTick(Material::Copper); }
void Form31::Timer5_Timer() { heatingTick(Material::Aluminium); }

// Needs both length and load, and AC.
void Form31::Timer6_Timer() {
    if (Text1->text().isEmpty() || Text4->text().isEmpty())
        return;
    const Phase ph = phase();
    if (ph == Phase::Direct)
        return;
    // Drops are computed only with a fixed conductivity. The verdict loop below still runs and
    // judges whatever the drop boxes hold.
    if (Option7->isChecked() || Option8->isChecked()) {
        ui::TrySilently([&] {
            TanFi = korvalis::TangentFromCosine(ui::Num(Combo1));
            const double length = ui::Num(Text1);
            const double power = known() == Known::Power
                                     ? ui::Num(Text4)
                                     : PowerFromCurrent(ph, ui::Num(Text4), Gerilim, ui::Num(Combo1));
            const auto& values = copper() ? Copper : Aluminium;
            for (int i = 0; i < 5; ++i)
                if (cableTabs[i].singlePhase == (ph == Phase::Single))
                    ui::setIfChanged(cableTabs[i].drop,
                                     ui::Txt(CableDropPercent(ph, values[i].r, values[i].x, Gerilim, ParelelSayisi,
                                                              length, power, TanFi)));
        });
    }
    for (const CableTab& t : cableTabs) {
        if (t.singlePhase != (ph == Phase::Single))
            continue;
        ui::TrySilently([&] {
            // Judges the box's text against the limit stored at the last Hesapla, shown with that
            // limit's text as typed.
            const Verdict v = Judge(ui::Num(t.drop), DusumLimiti);
            ui::showVerdict(t.dropVerdict, t.drop, v, q(DropVerdictCaption(v, s(DusumLimitiText))));
        });
    }
}

void Form31::Timer1_Timer() {
    if (Text1->text().isEmpty() || Text4->text().isEmpty())
        return;
    const Phase ph = phase();
    ui::TrySilently([&] {
        // The tangent is stored before the DC check, so it is updated even when nothing else is.
        TanFi = korvalis::TangentFromCosine(ui::Num(Combo1));
        if (ph == Phase::Direct)
            return;
        const bool three = ph == Phase::Three;
        ui::setVisibleIfChanged(Combo16, !three);
        ui::setVisibleIfChanged(Combo17, three);
        const QComboBox* alpekList = three ? Combo17 : Combo16;
        const auto overheadPhase = three ? overhead::OverheadPhase::Three : overhead::OverheadPhase::Single;
        // A list with nothing chosen keeps the coefficients of its last row.
        if (const auto i = ui::Chosen(Combo15))
            overhead::LookupOverheadRow(overhead::OverheadCaseIndex(kAac, overheadPhase), *i, aac_);
        if (const auto i = ui::Chosen(alpekList))
            overhead::LookupOverheadRow(overhead::OverheadCaseIndex(kAlpek, overheadPhase), *i, alpek_);
        if (!Option12->isChecked())
            return;
        const double cosPhi = ui::Num(Combo1);
        double power = 0, current = 0;
        QString currentText;
        if (known() == Known::Power) {
            power = ui::Num(Text4);
            current = DemandCurrent(ph, power, Gerilim, cosPhi);
            currentText = ui::Txt(current);
        } else {
            current = ui::Num(Text4);
            // A typed current is turned back into a power for the overhead drop formula.
            power = PowerFromTypedCurrent(three, current, Gerilim, cosPhi);
            currentText = Text4->text();
        }
        const double length = ui::Num(Text1);
        const QString demand = q(DemandCaption(s(currentText)));
        ui::setIfChanged(Text13, ui::Txt(overhead::OverheadPercentDrop(kAac, length, power, TanFi, aac_.k, aac_.m)));
        ui::setIfChanged(Label72, demand);
        ui::setIfChanged(Label71, q(overhead::OverheadCapacitySentence(kAac, s(Combo15->currentText()), aac_.iz)));
        const Verdict aac = Judge(current, aac_.iz);
        ui::showVerdict(Label70, nullptr, aac, q(HeatingVerdictCaption(aac)));
        ui::setIfChanged(Text14, ui::Txt(overhead::OverheadPercentDrop(kAlpek, length, power, TanFi, alpek_.k, alpek_.m)));
        ui::setIfChanged(Label75, demand);
        ui::setIfChanged(Label76, q(overhead::OverheadCapacitySentence(kAlpek, s(alpekList->currentText()), alpek_.iz)));
        const Verdict alpek = Judge(current, alpek_.iz);
        ui::showVerdict(Label77, nullptr, alpek, q(HeatingVerdictCaption(alpek)));
    });
    // The drops are judged, from what the boxes hold, against the limit the
    // section was sized with.
    for (auto [box, verdict] : {std::pair{Text13, Label68}, std::pair{Text14, Label79}})
        ui::TrySilently([&] {
            const Verdict v = Judge(ui::Num(box), DusumLimiti);
            ui::showVerdict(verdict, box, v, q(DropVerdictCaption(v, s(DusumLimitiText))));
        });
}

// Maps the visible tab to its cableTabs index: SSTab1 page i gives i, SSTab2 page j gives 2 + j.
// For example, SSTab2 page 2 gives 4; DC gives -1.
int Form31::tabOnTopIndex() const {
    switch (phase()) {
    case Phase::Single: return SSTab1->currentIndex();
    case Phase::Three: return 2 + SSTab2->currentIndex();
    case Phase::Direct: break;
    }
    return -1;
}

const Form31::CableTab* Form31::tabOnTop() const {
    const int i = tabOnTopIndex();
    // Any index outside 0 to 4, such as -1 on DC, yields nullptr, and the fuse panel is then
    // cleared.
    return i >= 0 && i < 5 ? &cableTabs[i] : nullptr;
}

void Form31::Command9_Click() { fillFusePanel(); }

// Opens the Form35 viewer panel and stores the overcurrent factor. The rest fills only in cable
// mode.
void Form31::fillFusePanel() {
    Form35* v = ShowViewerPanel(QStringLiteral("Frame5"), 3960, 9795, QStringLiteral("Sigorta Değeri Hesaplama"));
    if (const auto i = ui::Chosen(Combo13))
        AsiriAkimKatsayisi = fuse::OvercurrentFactor(*i);
    if (!Option11->isChecked())
        return;

    QLabel* captions[3] = {v->Label11, v->Label12, v->Label13};
    QComboBox* lists[4] = {v->Combo1, v->Combo2, v->Combo3, v->Combo4};
    const CableTab* tab = tabOnTop();
    // With no tab on top, the filling is skipped and the panel is cleared below.
    const bool filled = tab && ui::TrySilently([&] {
        const bool cu = copper();
        const bool noAir = !cu && tab->cores == Cores::Two;
        IhtiyacAkimi = known() == Known::Power
                           ? ui::Txt(DemandCurrent(phase(), ui::Num(Text4), Gerilim, ui::Num(Combo1)))
                           : Text4->text();
        const double demand = ui::Num(IhtiyacAkimi);
        // The tab's offset in cableTabs picks the matching entry of the material's value array.
        const CableValues& values = (cu ? Copper : Aluminium)[tab - cableTabs.data()];
        ToplamTopraktaAkim = ParelelSayisi * values.soil;
        // Without an air capacity, the air total keeps its earlier value; its list and caption are
        // hidden.
        if (!noAir)
            ToplamHavadaAkim = ParelelSayisi * values.air;
        captions[0]->setText(tab->section->text());
        captions[1]->setText(tab->soil->text());
        captions[2]->setText(noAir ? QString() : tab->air->text());  // no air capacity, no caption
        v->Combo2->setVisible(!noAir);
        v->Label15->setVisible(!noAir);
        // The viewer's lists hold FuseRatingSeries, which the rules index.
        lists[0]->setCurrentIndex(fuse::RatingByCapacity(ToplamTopraktaAkim));
        lists[1]->setCurrentIndex(fuse::RatingByCapacity(ToplamHavadaAkim));
        lists[2]->setCurrentIndex(fuse::RatingByLoad(demand));
        lists[3]->setCurrentIndex(fuse::RatingByOvercurrentFactor(demand, AsiriAkimKatsayisi));
        v->Text147->setText(IhtiyacAkimi);
    });
    if (!filled) {
        // Values that cannot be formed leave no earlier press on the panel.
        v->Text147->setText(QString());
        for (QLabel* c : captions)
            c->setText(QString());
        for (QComboBox* list : lists)
            list->setCurrentIndex(-1);
    }
}

// The voltage is written inside the report's guard: one that cannot be
// written ends in the report's warning, and no file is written.
void Form31::Command10_Click() {
    // Builds the report from the boxes' present texts together with the voltage and parallel count
    // stored by the last Hesapla.
    ui::SaveTextReport(QStringLiteral("Kesit Hesabı"), [this] {
        CrossSectionReportInput in;
        in.known = known();
        in.phase = phase();
        in.u = s(ui::Txt(Gerilim));
        in.length = s(Text1->text());
        in.load = s(Text4->text());
        in.limit = s(Text3->text());
        in.cosPhi = s(Combo1->currentText());
        in.k = s(Text2->text());
        in.parallel = s(Combo14->currentText());
        in.n = korvalis::NumberToText(ParelelSayisi);
        in.section = s(Text5->text());
        in.current = s(Text12->text());
        return CrossSectionReportLines(in);
    });
}

// Passes the companion windows this one can reach, and separately Form35, the fuse panel's viewer.
void Form31::Command2_Click() {
    ui::ReturnToMainMenu(this,
                         {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form24"),
                          QStringLiteral("Form30"), QStringLiteral("Form52"), QStringLiteral("Form32")},
                         {QStringLiteral("Form35")});
}

// Closes the companion and also hides the Form35 viewer that fillFusePanel shows.
void Form31::Command8_Click() {
    ui::CloseCompanion(this);
    ui::form<Form35>()->hide();
}

void Form31::mn_cos_Click() { ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), Combo1->currentText()); }

void Form31::mn_HPtoKW_Click() {
    // The converted watts go into the load box as a power.
    ui::HorsepowerToWatt(QStringLiteral("DEĞERİ GİRİNİZ..."), [this](const QString& watts) {
        Option1->setChecked(true);  // clears only when the current was the known quantity
        Text4->setText(watts);
    });
}
